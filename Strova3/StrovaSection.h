#ifndef STROVASECTION_H
#define STROVASECTION_H

#include "StrovaSurface.h"
#include "StrovaCoordinateSystem.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaCoordinateSystemAxis;
class SKVString;

// A named surface of the model (a fault, an unconformity or any other kind);
// event descriptions and block-unit sides refer to it.
class StrovaSection : public StrovaSurface
{
public:
    virtual ~StrovaSection();
    StrovaSection(StrovaCoordinateSystem::Orientation orientation, char *newSectionName, StrovaModel *parentModel,
                  StrovaSurface::SurfaceType typeIn, int i_lowbound, int i_count, int j_lowbound, int j_count,
                  float missingValue);
    StrovaSection(StrovaCoordinateSystem::Orientation orientation, char *newSectionName, StrovaModel *parentModel,
                  StrovaSurface::SurfaceType typeIn, float missingValue);
    // The node coordinates are copied: all X, then all Y, then all Z.
    StrovaSection(StrovaCoordinateSystem::Orientation orientation, char *newSectionName, StrovaModel *parentModel,
                  StrovaSurface::SurfaceType typeIn, int i_lowbound, int i_count, int j_lowbound, int j_count,
                  float missingValue, float *tripletArray);
    StrovaSection(StrovaCoordinateSystem::Orientation orientation, char *newSectionName, StrovaModel *modelIn,
                  StrovaSurface::SurfaceType type, StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step,
                  int i_lowbound, int i_count, StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step,
                  int j_lowbound, int j_count, float missingValue);
    SKVString *SectionName();
    void SetSectionName(char *newSectionName);
    virtual StrovaModel *ParentModel();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    STROVABOOL IsNamed(char *possibleName);

private:
    friend class cSetStrovaSection;
    friend struct StrovaTestAccess;

    StrovaSection(StrovaContext *context, FILE *archiveFile);
    void Archive(FILE *archiveFile);
    // The argument is the model.
    virtual void Relink(StrovaObject *parent);

    SKVString *sectionName;
    StrovaModel *parentModel;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
