#ifndef STROVAEDGESETSTUB_H
#define STROVAEDGESETSTUB_H

#include "StrovaWireframeStub.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaEdgeSet;

// Refers to an edge set of a wireframe: the outline of a surface or of a structural object.
class StrovaEdgeSetStub : public StrovaWireframeStub
{
public:
    virtual ~StrovaEdgeSetStub();
    // Equal when both identifiers match, whatever either remembers.
    STROVABOOL Equals(StrovaEdgeSetStub *other);
    // Compares the object identifier only, not the wireframe.
    STROVABOOL Equals(StrovaEdgeSet *other);
    StrovaEdgeSet *EdgeSet(StrovaModel *model, STROVABOOL loadIfNeeded);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    friend class cSetStrovaEdgeSetStub;
    friend class cSetStrovaWireframe;
    friend class StrovaSurface;
    friend class StrovaBlockUnitSide;
    friend class StrovaMacroVolume;
    friend class StrovaGeobodySurface;
    friend class StrovaGeobodyVolume;
    friend class StrovaFaultIntersection;
    friend struct StrovaTestAccess;
    // Reads the stubs holders walk (RecordWalk.hpp).
    friend class RecordReader;

    StrovaEdgeSetStub(StrovaContext *context, FILE *archiveFile);
    StrovaEdgeSetStub(StrovaContext *context, int wireframeIdIn, int objectIdIn);
    StrovaEdgeSetStub(StrovaContext *context, StrovaEdgeSet *edgeSetIn);

    StrovaEdgeSet *actualEdgeSet;
};

#endif
