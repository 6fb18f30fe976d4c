#ifndef STROVAPOLYLINESTUB_H
#define STROVAPOLYLINESTUB_H

#include "StrovaWireframeStub.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaPolyLine;

// Refers to a polyline of a wireframe (the ends of a trim edge, the lines meeting at a trim vertex).
class StrovaPolyLineStub : public StrovaWireframeStub
{
public:
    virtual ~StrovaPolyLineStub();
    // Equal when both identifiers match, whatever either remembers.
    STROVABOOL Equals(StrovaPolyLineStub *other);
    // Compares the object identifier only, not the wireframe.
    STROVABOOL Equals(StrovaPolyLine *other);
    StrovaPolyLine *PolyLine(StrovaModel *model, STROVABOOL loadIfNeeded);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    friend class cSetStrovaPolyLineStub;
    friend class cSetStrovaWireframe;
    friend class StrovaPolyLine;
    friend class StrovaTrimEdge;
    friend struct StrovaTestAccess;

    StrovaPolyLineStub(StrovaContext *context, FILE *archiveFile);
    StrovaPolyLineStub(StrovaContext *context, int wireframeIdIn, int objectIdIn);
    StrovaPolyLineStub(StrovaContext *context, StrovaPolyLine *lineIn);

    StrovaPolyLine *actualLine;
};

#endif
