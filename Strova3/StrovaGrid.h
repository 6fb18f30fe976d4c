#ifndef STROVAGRID_H
#define STROVAGRID_H

#include "StrovaHistoryObject.h"
#include "StrovaCoordinateSystem.h"
#include <cstdio>

class StrovaContext;
class StrovaGridAxis;
class StrovaCoordinateSystemAxis;
class cSetStrovaGridAxis;

// The lattice of nodes that geometries, properties, surfaces and wellbores lay
// their values on: one to three axes in the order I, J, K (I varies fastest).
class StrovaGrid : public StrovaHistoryObject
{
public:
    virtual ~StrovaGrid();
    StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn, int i_lowbound,
               int i_count);
    StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn, float i_origin,
               float i_step, int i_lowbound, int i_count);
    StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn, int i_lowbound,
               int i_count, int j_lowbound, int j_count);
    StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn,
               StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound, int i_count,
               StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step, int j_lowbound, int j_count);
    StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn, int i_lowbound,
               int i_count, int j_lowbound, int j_count, int k_lowbound, int k_count);
    StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn,
               StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound, int i_count,
               StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step, int j_lowbound, int j_count,
               int k_lowbound, int k_count);
    StrovaGrid(StrovaContext *context, StrovaCoordinateSystem::Orientation displayOrientationIn,
               StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound, int i_count,
               StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step, int j_lowbound, int j_count,
               float k_origin, float k_step, int k_lowbound, int k_count);
    int Dimensions();
    int NodeCount(STROVABOOL cellCentered);
    int Vertices();
    StrovaGridAxis *Axis(int zeroBasedOrdinal);
    StrovaCoordinateSystem::Orientation DisplayOrientation();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    STROVABOOL IsRegular(int which);

private:
    // The owners write the grid inside their own records and read it back.
    friend class StrovaGeometry;
    friend class StrovaBlockUnit;
    friend class StrovaIJSurface;
    friend class StrovaWellbore;
    friend class StrovaWellboreSampling;
    friend struct StrovaTestAccess;

    StrovaGrid(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);
    // The argument is the model; its coordinate system resolves the axes.
    virtual void Relink(StrovaObject *parentModel);

    StrovaCoordinateSystem::Orientation displayOrientation;
    cSetStrovaGridAxis *axes;

    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
};

#endif
