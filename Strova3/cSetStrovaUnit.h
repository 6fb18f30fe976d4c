/*
 * Declares an array of pointers to units that can be searched, saved, loaded and relinked as one.
 */
#ifndef CSETSTROVAUNIT_H
#define CSETSTROVAUNIT_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaUnit;

// The model's owning set of units, in insertion order.
class cSetStrovaUnit
{
public:
    cSetStrovaUnit();
    ~cSetStrovaUnit();
    // The set becomes responsible for deleting the unit, so it must come from new and must not sit
    // in another owning set at the same time.
    void operator+=(StrovaUnit *newObject);
    STROVABOOL operator-=(StrovaUnit *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaUnit *NthObject(int ordinal);
    StrovaUnit *ObjectNamed(char *nameIn);
    StrovaUnit *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaUnit **objects;
    // Capacity of objects in slots; count tells how many of them are in use.
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaUnit(const cSetStrovaUnit &other) = delete;
    cSetStrovaUnit &operator=(const cSetStrovaUnit &other) = delete;
};

#endif
