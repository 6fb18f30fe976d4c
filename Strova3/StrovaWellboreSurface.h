#ifndef STROVAWELLBORESURFACE_H
#define STROVAWELLBORESURFACE_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaWellbore;
class StrovaIJSurface;

// Where a wellbore crosses an IJ surface: surface parameters and measured depth.
class StrovaWellboreSurface : public StrovaObject
{
public:
    StrovaWellboreSurface(StrovaWellbore *wellboreIn, StrovaIJSurface *surfaceIn, float uIn, float vIn, float mdIn);
    StrovaWellbore *Wellbore();
    StrovaIJSurface *Surface();
    float U();
    float V();
    float MD();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual ~StrovaWellboreSurface();

private:
    friend class cSetStrovaWellboreSurface;
    friend struct StrovaTestAccess;

    virtual void Archive(FILE *archiveFile);
    StrovaWellboreSurface(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);

    StrovaWellbore *wellbore;
    StrovaIJSurface *surface;
    float u;
    float v;
    float md;
    // The surface as read, meaningful only until Relink.
    int surfaceID;
};

#endif
