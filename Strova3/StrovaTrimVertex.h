#ifndef STROVATRIMVERTEX_H
#define STROVATRIMVERTEX_H

#include "StrovaPolyLineNode.h"
#include <cstdio>

class StrovaContext;
class StrovaWireframe;
class StrovaWireframeOwner;
class StrovaPolyLineStub;
class StrovaTrimVertexStub;
class cSetStrovaPolyLineStub;

// A polyline node where polylines end and meet; it lists a stub of every
// polyline that ends here.
class StrovaTrimVertex : public StrovaPolyLineNode
{
public:
    StrovaTrimVertex(StrovaWireframeOwner *ownerIn, double x, double y, double z);
    StrovaTrimVertex(StrovaWireframeOwner *ownerIn, float x, float y, float z);
    virtual ~StrovaTrimVertex();
    StrovaPolyLineStub *NthPolyLine(int zeroBasedOrdinal);
    virtual StrovaWireframe *Owner();
    virtual STROVABOOL Equals(StrovaTrimVertexStub *other);
    virtual STROVABOOL Equals(StrovaTrimVertex *other);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaTrimVertex;
    friend class cSetStrovaWireframe;
    // A new polyline appends a stub of itself to each end vertex's list.
    friend class StrovaPolyLine;
    friend struct StrovaTestAccess;

    StrovaTrimVertex(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);

    cSetStrovaPolyLineStub *lines;
    StrovaWireframe *owner;

    // The record, for its writer and reader; the node's part is the base's.
    template <class Walk>
    void Fields(Walk &w);
};

#endif
