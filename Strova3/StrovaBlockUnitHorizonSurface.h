#ifndef STROVABLOCKUNITHORIZONSURFACE_H
#define STROVABLOCKUNITHORIZONSURFACE_H

#include "StrovaReferenceSurface.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaSurface.h"
#include <cstdio>

class StrovaContext;
class StrovaHorizon;
class StrovaBlockUnit;
class StrovaEdgeSet;

// A horizon's surface between the block unit above it and the block unit
// below it. Neither side sets the other's link.
class StrovaBlockUnitHorizonSurface : public StrovaReferenceSurface
{
public:
    StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation, StrovaHorizon *parentHorizon, float i_origin, float i_step, int i_lowbound, int i_count, float j_origin, float j_step, int j_lowbound, int j_count, float missingValue, StrovaSurface::SurfaceType typeIn);
    StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation, StrovaHorizon *parentHorizon, float i_origin, float i_step, int i_lowbound, int i_count, float j_origin, float j_step, int j_lowbound, int j_count, float missingValue, float *valueTriplets, StrovaSurface::SurfaceType typeIn);
    StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation, StrovaHorizon *parentHorizon, int i_lowbound, int i_count, int j_lowbound, int j_count, float missingValue, StrovaSurface::SurfaceType typeIn);
    StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation, StrovaHorizon *parentHorizon, float missingValue, StrovaSurface::SurfaceType typeIn);
    StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation, StrovaHorizon *parentHorizon, int i_lowbound, int i_count, int j_lowbound, int j_count, float missingValue, float *valueTriplets, StrovaSurface::SurfaceType typeIn);
    StrovaHorizon *ParentHorizon();
    StrovaBlockUnit *BlockUnitAboveMe();
    StrovaBlockUnit *BlockUnitBelowMe();
    void SetBlockUnitAboveMe(StrovaBlockUnit *existingUnit);
    void SetBlockUnitBelowMe(StrovaBlockUnit *existingUnit);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaBlockUnitHorizonSurface;
    friend struct StrovaTestAccess;

    StrovaBlockUnitHorizonSurface(StrovaContext *context, FILE *archiveFile);
    void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);

    StrovaHorizon *parentHorizon;
    StrovaBlockUnit *unitAboveMe;
    StrovaBlockUnit *unitBelowMe;
    // Read from the file and consumed by Relink; the edge set only from very old files.
    int unitAboveID;
    int unitBelowID;
    StrovaEdgeSet *edges;
};

#endif
