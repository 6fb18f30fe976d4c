#ifndef STROVASURFACETOGRID_H
#define STROVASURFACETOGRID_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;
class StrovaIJSurface;
class cSetStrovaSurfaceToGrid;

// The grid nodes (I, J pairs) that an IJ surface crosses within a geometry.
// The geometry makes, replaces and removes these records; the surface refers
// to them through a bag.
class StrovaSurfaceToGrid : public StrovaObject
{
public:
    StrovaGeometry *Geometry();
    StrovaIJSurface *Surface();
    // The record's own lists, not copies.
    int *IList();
    int *JList();
    int IListLength();
    int JListLength();
    int ListLength();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    // Takes the record off its surface's bag, not out of the geometry's set.
    virtual ~StrovaSurfaceToGrid();

private:
    friend class StrovaGeometry;
    friend class cSetStrovaSurfaceToGrid;
    // A deleted IJ surface takes itself out of its records.
    friend class StrovaIJSurface;
    friend struct StrovaTestAccess;

    // Keeps both lists (new[] storage) and frees them with itself.
    StrovaSurfaceToGrid(StrovaGeometry *geometryIn, StrovaIJSurface *surfaceIn, int *iListIn, int *jListIn,
                        int listLengthIn);
    // Frees the current lists and keeps the new ones.
    void SetList(int *iListIn, int *jListIn, int listLengthIn);
    virtual void Archive(FILE *archiveFile);
    StrovaSurfaceToGrid(StrovaContext *context, FILE *archiveFile);
    // The parent is the owning geometry; the stored identifier names the surface.
    virtual void Relink(StrovaObject *parent);

    StrovaGeometry *geometry;
    StrovaIJSurface *surface;
    int *iList;
    int *jList;
    int listLength;
    // As read from a record, until Relink resolves it into surface.
    int surfaceID;

    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
};

#endif
