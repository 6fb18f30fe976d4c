#ifndef STROVAREFERENCESURFACE_H
#define STROVAREFERENCESURFACE_H

#include "StrovaSurface.h"
#include "StrovaCoordinateSystem.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaCoordinateSystemAxis;

// A surface in the model's list of reference surfaces, which grid geometries
// read node depths from. The public constructors enter it in that list; the
// model owns it from then on.
class StrovaReferenceSurface : public StrovaSurface
{
public:
    // The I and J axes are axes 0 and 1 of the model's coordinate system.
    StrovaReferenceSurface(StrovaModel *model, StrovaCoordinateSystem::Orientation orientation, float i_origin,
                           float i_step, int i_lowbound, int i_count, float j_origin, float j_step, int j_lowbound,
                           int j_count, float missingValue, SurfaceType typeIn);
    StrovaReferenceSurface(StrovaModel *model, StrovaCoordinateSystem::Orientation orientation, float i_origin,
                           float i_step, int i_lowbound, int i_count, float j_origin, float j_step, int j_lowbound,
                           int j_count, float missingValue, float *values, SurfaceType typeIn);
    StrovaReferenceSurface(StrovaModel *model, StrovaCoordinateSystem::Orientation orientation, int i_lowbound,
                           int i_count, int j_lowbound, int j_count, float missingValue, SurfaceType typeIn);
    // Plain axes with low bounds 0 and counts 0.
    StrovaReferenceSurface(StrovaModel *model, StrovaCoordinateSystem::Orientation orientation, float missingValue,
                           SurfaceType typeIn);
    StrovaReferenceSurface(StrovaModel *model, StrovaCoordinateSystem::Orientation orientation, int i_lowbound,
                           int i_count, int j_lowbound, int j_count, float missingValue, float *tripletArray,
                           SurfaceType typeIn);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    friend class cSetStrovaReferenceSurface;
    friend struct StrovaTestAccess;

    // For the horizon surface: the surface only, neither its type code nor an
    // entry in the model's list.
    StrovaReferenceSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation,
                           StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound,
                           int i_count, StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step,
                           int j_lowbound, int j_count, float missingValue, SurfaceType typeIn);
    StrovaReferenceSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation,
                           StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound,
                           int i_count, StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step,
                           int j_lowbound, int j_count, float missingValue, float *values, SurfaceType typeIn);
    StrovaReferenceSurface(StrovaContext *context, FILE *archiveFile);
    void Archive(FILE *archiveFile);

private:
    // The horizon surface's reader: the surface record only, with no identifier
    // and no type code; the integer only selects this constructor.
    friend class StrovaBlockUnitHorizonSurface;

    StrovaReferenceSurface(StrovaContext *context, FILE *archiveFile, int flag);
};

#endif
