#ifndef STROVAPOLYLINENODEUV_H
#define STROVAPOLYLINENODEUV_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaIJSurface;

// Where a polyline node lies on one IJ surface.
class StrovaPolyLineNodeUV : public StrovaObject
{
public:
    StrovaPolyLineNodeUV(StrovaContext *context, StrovaIJSurface *faceIn, float u, float v);
    void SetUVValue(float u, float v);
    float U();
    float V();
    StrovaIJSurface *Face();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaPolyLineNodeUV;
    friend struct StrovaLetGo;
    friend struct StrovaTestAccess;

    StrovaPolyLineNodeUV(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *model);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);

    float uValue;
    float vValue;
    StrovaIJSurface *face;
    // Identifier read from the file, resolved by Relink.
    int faceID;
    // 1 while faceID is that of the surface, as files before IJ surfaces store it.
    STROVABOOL faceIDNamesSurface;

    // The record, for its writer and reader.
    template <class Walk>
    void Fields(Walk &w);
};

#endif
