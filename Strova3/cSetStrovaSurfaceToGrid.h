/*
 * Declares an owning array of surface-to-grid records, found by position or identifier. An element
 * added belongs to the set until it is removed or the set goes: no Relinquish is offered to hand
 * one over, so the same pointer must not be put in two sets.
 */
#ifndef CSETSTROVASURFACETOGRID_H
#define CSETSTROVASURFACETOGRID_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaSurfaceToGrid;

// A geometry's owning set of surface-to-grid records, in insertion order.
class cSetStrovaSurfaceToGrid
{
public:
    // Declared by hand because the deleted copy constructor below suppresses the implicit default
    // one.
    cSetStrovaSurfaceToGrid();
    ~cSetStrovaSurfaceToGrid();
    void operator+=(StrovaSurfaceToGrid *newObject);
    STROVABOOL operator-=(StrovaSurfaceToGrid *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaSurfaceToGrid *NthObject(int ordinal);
    StrovaSurfaceToGrid *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaSurfaceToGrid **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaSurfaceToGrid(const cSetStrovaSurfaceToGrid &other) = delete;
    cSetStrovaSurfaceToGrid &operator=(const cSetStrovaSurfaceToGrid &other) = delete;
};

#endif
