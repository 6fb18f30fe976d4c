#ifndef STROVATRIMLOOPSTUB_H
#define STROVATRIMLOOPSTUB_H

#include "StrovaWireframeStub.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaTrimLoop;

// Refers to a free trim loop of a wireframe; a loop taken into an edge set is no longer found.
class StrovaTrimLoopStub : public StrovaWireframeStub
{
public:
    virtual ~StrovaTrimLoopStub();
    // Equal when both identifiers match, whatever either remembers.
    STROVABOOL Equals(StrovaTrimLoopStub *other);
    // Compares the object identifier only, not the wireframe.
    STROVABOOL Equals(StrovaTrimLoop *other);
    StrovaTrimLoop *TrimLoop(StrovaModel *model, STROVABOOL loadIfNeeded);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    friend class cSetStrovaTrimLoopStub;
    friend class cSetStrovaWireframe;
    friend class StrovaProperty;
    friend class StrovaFaultIntersection;
    friend struct StrovaTestAccess;

    StrovaTrimLoopStub(StrovaContext *context, FILE *archiveFile);
    StrovaTrimLoopStub(StrovaContext *context, int wireframeIdIn, int objectIdIn);
    StrovaTrimLoopStub(StrovaContext *context, StrovaTrimLoop *LoopIn);

    StrovaTrimLoop *actualLoop;
};

#endif
