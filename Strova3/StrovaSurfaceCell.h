#ifndef STROVASURFACECELL_H
#define STROVASURFACECELL_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;
class StrovaIJSurface;

// Records that one face of one cell of a grid geometry lies on an IJ surface,
// on which side, with eight u, v values. The geometry owns it; the IJ surface
// only refers to it.
class StrovaSurfaceCell : public StrovaObject
{
public:
    // Stored as a 32-bit integer.
    enum SurfaceSide
    {
        FRONT = 0,
        BACK = 1
    };

    StrovaGeometry *Geometry();
    StrovaIJSurface *Surface();
    SurfaceSide Side();
    int CellFaceNumber();
    // Null for a cell without UV values; otherwise UVArrayLength() entries, kept by the cell.
    float *UVArray();
    int UVArrayLength();
    // The indexes come from the counts of axes 0 and 1 of the grid of the geometry given.
    void CellIndex(StrovaGeometry *geometryIn, int &i, int &j, int &k);
    // Writes i, j and k as far as arraySize allows.
    void CellIndex(StrovaGeometry *geometryIn, int *returnArray, int arraySize);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual ~StrovaSurfaceCell();

private:
    friend class StrovaGeometry;
    friend class cSetStrovaSurfaceCell;
    friend struct StrovaTestAccess;
    // An IJ surface that goes first makes its cells forget it.
    friend class StrovaIJSurface;

    // Keeps uvsIn and releases it as an array with itself.
    StrovaSurfaceCell(StrovaGeometry *geometryIn, StrovaIJSurface *surfaceIn, int cellNumberIn, int cellFaceNumberIn,
                      SurfaceSide sideIn, float *uvsIn);
    StrovaSurfaceCell(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *object);
    virtual void Archive(FILE *archiveFile);

    StrovaGeometry *geometry;
    StrovaIJSurface *surface;
    // i + I * j + I * J * k, with I and J the counts of axes 0 and 1 of the geometry's grid.
    int cellNumber;
    int cellFaceNumber;
    SurfaceSide side;
    float *uvs;
    // Identifier from the record, resolved by Relink.
    int surfaceID;
    // 1 when the record was read from a layout that names the owning surface
    // rather than the IJ surface.
    STROVABOOL namesSurface;
    // The context the cell was made or read in, for writing a cell that has
    // lost its IJ surface.
    StrovaContext *recordContext;

    // The context the record is written with.
    StrovaContext *WritingContext();

    template <class Walk>
    void Fields(Walk &w);
};

#endif
