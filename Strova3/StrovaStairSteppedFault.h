#ifndef STROVASTAIRSTEPPEDFAULT_H
#define STROVASTAIRSTEPPEDFAULT_H

#include "StrovaObject.h"
#include "StrovaIJKCellPair.hpp"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;
class StrovaIJSurface;

// A fault traced through a grid geometry as pairs of neighbouring cells on
// either side of one IJ surface. Its geometry makes, replaces and owns it.
class StrovaStairSteppedFault : public StrovaObject
{
public:
    StrovaGeometry *Geometry();
    StrovaIJSurface *Surface();
    int CellPairCount();
    // Points into the fault's own array.
    StrovaIJKCellPair *NthCellPair(int zeroBasedOrdinal);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual ~StrovaStairSteppedFault();

private:
    friend class StrovaGeometry;
    friend class cSetStrovaStairSteppedFault;
    friend struct StrovaTestAccess;
    // A deleted IJ surface clears `surface` of the faults it lists.
    friend class StrovaIJSurface;

    // Keeps and from then on owns the caller's array; attaches itself to nothing.
    StrovaStairSteppedFault(StrovaGeometry *geometryIn, StrovaIJSurface *surfaceIn, StrovaIJKCellPair *pairsIn,
                            int countIn);
    // Frees the current array and keeps the new one.
    void SetList(StrovaIJKCellPair *pairsIn, int countIn);
    virtual void Archive(FILE *archiveFile);
    StrovaStairSteppedFault(StrovaContext *context, FILE *archiveFile);
    // The argument is the geometry; registers the fault with its IJ surface.
    virtual void Relink(StrovaObject *parent);

    StrovaGeometry *geometry;
    StrovaIJSurface *surface;
    StrovaIJKCellPair *pairs;
    int count;
    // The IJ surface's identifier between reading and relinking.
    int surfaceID;
    // The context the fault was made or read with, for a record written
    // while it has no geometry.
    StrovaContext *recordContext;

    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
};

#endif
