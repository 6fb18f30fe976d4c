#ifndef STROVAPOLYLINENODEUVT_H
#define STROVAPOLYLINENODEUVT_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaTriangulatedSurface;

// Where a polyline node lies on one face of a triangulated surface. A read one
// knows its surface by identifier only and finds it on first use.
class StrovaPolyLineNodeUVT : public StrovaObject
{
public:
    StrovaPolyLineNodeUVT(StrovaContext *context, StrovaTriangulatedSurface *faceIn, int faceNdxIn, float u, float v);
    void SetUVValue(int faceNdxIn, float u, float v);
    float U();
    float V();
    int FaceNdx();
    STROVABOOL CompareFace(StrovaTriangulatedSurface *toCompare);
    StrovaTriangulatedSurface *Face(StrovaModel *model);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaPolyLineNodeUVT;
    friend struct StrovaLetGo;
    friend struct StrovaTestAccess;

    StrovaPolyLineNodeUVT(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);

    float uValue;
    float vValue;
    int faceNdx;
    StrovaTriangulatedSurface *face;
    // 0 for one made from a surface until it is first written.
    int faceID;
};

#endif
