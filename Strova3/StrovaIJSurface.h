#ifndef STROVAIJSURFACE_H
#define STROVAIJSURFACE_H

#include "StrovaHistoryObject.h"
#include "StrovaCoordinateSystem.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaSurface;
class StrovaGrid;
class StrovaTripletArray;
class StrovaCoordinateSystemAxis;
class StrovaSurfaceCell;
class StrovaSurfaceToGrid;
class StrovaStairSteppedFault;
class StrovaWellboreSurface;
class cBagStrovaSurfaceCell;
class cBagStrovaSurfaceToGrid;
class cBagStrovaStairSteppedFault;
class cBagStrovaWellboreSurface;

// One grid patch of a surface: a two-axis grid and the X, Y, Z of its nodes,
// node (i, j) at entry (i - I low bound) + I count * (j - J low bound). It also
// refers, without owning them, to the objects of other parts of the model that
// lie on it.
class StrovaIJSurface : public StrovaHistoryObject
{
public:
    // Each enters the surface's list of IJ surfaces, which owns it from then on.
    StrovaIJSurface(StrovaSurface *surfaceIn, StrovaCoordinateSystem::Orientation orientation,
                    StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound, int i_count,
                    StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step, int j_lowbound, int j_count,
                    float missingValue);
    StrovaIJSurface(StrovaSurface *surfaceIn, StrovaCoordinateSystem::Orientation orientation,
                    StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound, int i_count,
                    StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step, int j_lowbound, int j_count,
                    float missingValue, float *values);
    StrovaIJSurface(StrovaSurface *surfaceIn, StrovaCoordinateSystem::Orientation orientation, int i_lowbound,
                    int i_count, int j_lowbound, int j_count, float missingValue);
    // tripletArray holds all X, then all Y, then all Z; null leaves the coordinates empty.
    StrovaIJSurface(StrovaSurface *surfaceIn, StrovaCoordinateSystem::Orientation orientation, int i_lowbound,
                    int i_count, int j_lowbound, int j_count, float missingValue, float *tripletArray);
    StrovaGrid *Grid();
    StrovaTripletArray *Geometry();
    int SurfaceCellCount();
    StrovaSurfaceCell *NthSurfaceCell(int zeroBasedOrdinal);
    int SurfaceGridCount();
    StrovaSurfaceToGrid *NthSurfaceGrid(int zeroBasedOrdinal);
    int StairSteppedFaultCount();
    StrovaStairSteppedFault *NthStairSteppedFault(int zeroBasedOrdinal);
    STROVABOOL AnyFileTruncated();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual ~StrovaIJSurface();
    StrovaModel *ParentModel();
    StrovaSurface *ParentSurface();
    // 0 when the coordinate array has no Z values.
    float ZValueAt(int i, int j);

protected:
    friend class StrovaSurface;
    friend class cSetStrovaIJSurface;
    friend struct StrovaTestAccess;

    StrovaIJSurface(StrovaContext *context, FILE *archiveFile);
    void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *surfaceIn);

private:
    // The objects that lie on the IJ surface register and unregister themselves.
    friend class StrovaSurfaceCell;
    friend class cSetStrovaSurfaceCell;
    friend class StrovaSurfaceToGrid;
    friend class StrovaWellboreSurface;
    friend class StrovaStairSteppedFault;

    void AddSurfaceCell(StrovaSurfaceCell *surfaceCellIn);
    void DropSurfaceCell(StrovaSurfaceCell *surfaceCellIn);
    void AddSurfaceToGrid(StrovaSurfaceToGrid *surfaceToGridIn);
    void DropSurfaceToGrid(StrovaSurfaceToGrid *surfaceToGridIn);
    void AddWellboreSurface(StrovaWellboreSurface *wellboreSurfaceIn);
    void DropWellboreSurface(StrovaWellboreSurface *wellboreSurfaceIn);
    void AddStairSteps(StrovaStairSteppedFault *stairStepsIn);
    // For the fault's destructor: a deleted fault must not stay in the bag.
    void DropStairSteps(StrovaStairSteppedFault *stairStepsIn);
    // Empties the surface-cell bag without touching the cells, before a model is deleted.
    void DropBags();
    // Has every cell in the surface-cell bag forget this IJ surface; the bag stays.
    void ForgetSurfaceCells();
    // Schedules the coordinate array's data file for deletion.
    void Dispose();
    // The grid and coordinate-array records, which old surface records carry
    // inline for their first IJ surface.
    void ArchiveInline(FILE *archiveFile);
    // What an old surface record carries when the surface has no IJ surface:
    // an empty plain grid and a coordinate array without values.
    static void ArchiveEmptyInline(StrovaContext *context, FILE *archiveFile);
    // The building constructors' coordinate array over the grid just made,
    // and their last step: entering the surface's list.
    void MakeCoordinates(float missingValue);
    void JoinSurface();

    StrovaSurface *parentSurface;
    StrovaGrid *surfaceGrid;
    StrovaTripletArray *surfaceGeometry;
    cBagStrovaSurfaceCell *surfaceCell;
    cBagStrovaSurfaceToGrid *surfaceToGrid;
    cBagStrovaStairSteppedFault *stairSteps;
    cBagStrovaWellboreSurface *surfaceWellbore;
    // The context of the model the IJ surface was made or read in.
    StrovaContext *recordContext;

    template <class Walk>
    void Fields(Walk &w, bool withIdentifier);
};

#endif
