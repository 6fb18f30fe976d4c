#ifndef STROVABLOCKUNITHORIZONSURFACE_H
#define STROVABLOCKUNITHORIZONSURFACE_H

#include "StrovaReferenceSurface.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaSurface.h"
#include "StrovaEdgeSet.h"
#include <cstdio>
#include <memory>

class StrovaContext;
class StrovaHorizon;
class StrovaBlockUnit;
class StrovaEdgeSet;

// A horizon's surface between the block unit above it and the block unit
// below it. Neither side sets the other's link.
class StrovaBlockUnitHorizonSurface : public StrovaReferenceSurface
{
public:
    StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation, StrovaHorizon *parentHorizon,
                                  float i_origin, float i_step, int i_lowbound, int i_count, float j_origin,
                                  float j_step, int j_lowbound, int j_count, float missingValue,
                                  StrovaSurface::SurfaceType typeIn);
    StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation, StrovaHorizon *parentHorizon,
                                  float i_origin, float i_step, int i_lowbound, int i_count, float j_origin,
                                  float j_step, int j_lowbound, int j_count, float missingValue, float *valueTriplets,
                                  StrovaSurface::SurfaceType typeIn);
    StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation, StrovaHorizon *parentHorizon,
                                  int i_lowbound, int i_count, int j_lowbound, int j_count, float missingValue,
                                  StrovaSurface::SurfaceType typeIn);
    StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation, StrovaHorizon *parentHorizon,
                                  float missingValue, StrovaSurface::SurfaceType typeIn);
    StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation, StrovaHorizon *parentHorizon,
                                  int i_lowbound, int i_count, int j_lowbound, int j_count, float missingValue,
                                  float *valueTriplets, StrovaSurface::SurfaceType typeIn);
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
    // The fields every building constructor sets, and the horizon's set joined.
    void JoinHorizon(StrovaHorizon *horizon);

    StrovaHorizon *parentHorizon;
    StrovaBlockUnit *unitAboveMe;
    StrovaBlockUnit *unitBelowMe;
    // Read from the file, and kept while the link is unknown or cleared.
    int unitAboveID;
    int unitBelowID;
    // Read from very old files and handed over by Relink; owned until then,
    // so that it goes with a surface that is never relinked.
    std::unique_ptr<StrovaEdgeSet> edges;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
