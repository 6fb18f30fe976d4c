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
    // An IJ surface that goes first makes its crossings forget it.
    friend class StrovaIJSurface;

    virtual void Archive(FILE *archiveFile);
    StrovaWellboreSurface(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);
    // The IJ surface is being deleted: the crossing keeps no surface and names none.
    void ForgetSurface();
    // The context the record is written with.
    StrovaContext *WritingContext();

    StrovaWellbore *wellbore;
    StrovaIJSurface *surface;
    float u;
    float v;
    float md;
    // The surface as read, meaningful only until Relink; written back while
    // the crossing has no surface.
    int surfaceID;
    // 1 when the record was read from a layout that names the owning surface
    // rather than the IJ surface.
    STROVABOOL namesSurface;
    // The context the crossing was made or read in.
    StrovaContext *recordContext;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
