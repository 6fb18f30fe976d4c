/*
 * Declares the container for wellbore properties, which adds to lookup, archiving and relinking
 * two calls that concern the set as a whole, Dispose and AnyFileTruncated.
 */
#ifndef CSETSTROVAWELLBOREPROPERTY_H
#define CSETSTROVAWELLBOREPROPERTY_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaWellboreProperty;

// A wellbore sampling's owning set of properties, in insertion order.
class cSetStrovaWellboreProperty
{
public:
    cSetStrovaWellboreProperty();
    ~cSetStrovaWellboreProperty();
    void operator+=(StrovaWellboreProperty *newObject);
    STROVABOOL operator-=(StrovaWellboreProperty *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaWellboreProperty *NthObject(int ordinal);
    StrovaWellboreProperty *ObjectNamed(char *nameIn);
    StrovaWellboreProperty *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    // Supplies the parent object, for which UnArchive has no parameter, so a set that was just
    // read still needs this call to learn its parent.
    void Relink(StrovaObject *parent);
    // Passes Dispose on to the properties; it is separate from EmptySelf, which is the call for
    // emptying the set.
    void Dispose();
    STROVABOOL AnyFileTruncated();

protected:
    StrovaWellboreProperty **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaWellboreProperty(const cSetStrovaWellboreProperty &other) = delete;
    cSetStrovaWellboreProperty &operator=(const cSetStrovaWellboreProperty &other) = delete;
};

#endif
