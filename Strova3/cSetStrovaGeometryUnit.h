/*
 * Declares the owning array of geometry units, with removal by address or position and a save and
 * restore pair working on an open file. The units have no lookup by name.
 */
#ifndef CSETSTROVAGEOMETRYUNIT_H
#define CSETSTROVAGEOMETRYUNIT_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometryUnit;
class StrovaObject;

// A geometry's owning set of geometry units, in insertion order.
class cSetStrovaGeometryUnit
{
public:
    cSetStrovaGeometryUnit();
    ~cSetStrovaGeometryUnit();
    void operator+=(StrovaGeometryUnit *newObject);
    STROVABOOL operator-=(StrovaGeometryUnit *existingObject);
    STROVABOOL operator-=(int ndx);
    // The pointer returned is borrowed: the set still owns the unit, so the caller must not delete
    // it.
    StrovaGeometryUnit *NthObject(int ordinal);
    StrovaGeometryUnit *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaGeometryUnit **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaGeometryUnit(const cSetStrovaGeometryUnit &other) = delete;
    cSetStrovaGeometryUnit &operator=(const cSetStrovaGeometryUnit &other) = delete;
};

#endif
