/*
 * Declares an owning array of time-step groups with lookup by position, name or identifier.
 * UnArchive is given no parent; that arrives separately through Relink, so loading a set takes
 * both calls, in that order.
 */
#ifndef CSETSTROVATIMESTEPGROUP_H
#define CSETSTROVATIMESTEPGROUP_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaTimeStepGroup;

// A property group's owning set of time-step groups, in insertion order.
class cSetStrovaTimeStepGroup
{
public:
    cSetStrovaTimeStepGroup();
    ~cSetStrovaTimeStepGroup();
    void operator+=(StrovaTimeStepGroup *newObject);
    STROVABOOL operator-=(StrovaTimeStepGroup *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaTimeStepGroup *NthObject(int ordinal);
    // A string literal does not convert to char * in C++11 and later, so pass a writable buffer.
    StrovaTimeStepGroup *ObjectNamed(char *nameIn);
    StrovaTimeStepGroup *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaTimeStepGroup **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaTimeStepGroup(const cSetStrovaTimeStepGroup &other) = delete;
    cSetStrovaTimeStepGroup &operator=(const cSetStrovaTimeStepGroup &other) = delete;
};

#endif
