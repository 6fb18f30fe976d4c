#ifndef STROVATRIMVERTEXSTUB_H
#define STROVATRIMVERTEXSTUB_H

#include "StrovaWireframeStub.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaTrimVertex;

// Refers to a trim vertex of a wireframe: the ends of polylines and trim edges.
class StrovaTrimVertexStub : public StrovaWireframeStub
{
public:
    virtual ~StrovaTrimVertexStub();
    // Equal when both identifiers match, whatever either remembers.
    STROVABOOL Equals(StrovaTrimVertexStub *other);
    // Compares the object identifier only, not the wireframe.
    STROVABOOL Equals(StrovaTrimVertex *other);
    StrovaTrimVertex *TrimVertex(StrovaModel *model, STROVABOOL loadIfNeeded);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    friend class cSetStrovaWireframe;
    friend class StrovaPolyLine;
    friend class StrovaTrimEdge;
    friend struct StrovaTestAccess;

    StrovaTrimVertexStub(StrovaContext *context, FILE *archiveFile);
    StrovaTrimVertexStub(StrovaContext *context, int wireframeIdIn, int objectIdIn);
    StrovaTrimVertexStub(StrovaTrimVertex *vertexIn);
    StrovaTrimVertexStub(StrovaContext *context, StrovaTrimVertexStub *other);
    // As from the vertex alone, drawing the identifier from the context given
    // (a new polyline's), which a vertex in no wireframe cannot supply.
    StrovaTrimVertexStub(StrovaContext *context, StrovaTrimVertex *vertexIn);
    // Takes over both identifiers, the remembered wireframe, load number and vertex.
    void CopyFrom(StrovaTrimVertexStub *other);

    StrovaTrimVertex *actualVertex;
};

#endif
