#ifndef STROVAPOLYLINE_H
#define STROVAPOLYLINE_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaWireframe;
class StrovaWireframeOwner;
class StrovaPolyLineNode;
class StrovaPolyLineStub;
class StrovaTrimVertex;
class StrovaTrimVertexStub;
class cSetStrovaPolyLineNode;

// A line of a wireframe from one trim vertex to another through its inner
// nodes. The end vertices belong to their wireframes; the polyline refers to
// them through stubs, and each end vertex lists a stub of the polyline.
class StrovaPolyLine : public StrovaObject
{
public:
    virtual ~StrovaPolyLine();
    StrovaPolyLine(StrovaWireframeOwner *ownerIn, StrovaTrimVertex *leftVertexIn, StrovaTrimVertex *rightVertexIn);
    virtual STROVABOOL Equals(StrovaPolyLineStub *other);
    virtual STROVABOOL Equals(StrovaPolyLine *other);
    StrovaWireframe *Owner();
    StrovaModel *ParentModel();
    cSetStrovaPolyLineNode *PolyLineNodes();
    StrovaTrimVertexStub *LeftVertexObj();
    StrovaTrimVertexStub *RightVertexObj();
    // Resolve the end stubs with the polyline's model, loading wireframes when needed.
    StrovaTrimVertex *LeftVertex();
    StrovaTrimVertex *RightVertex();
    // 0 is the left end, 1 to InnerNodeCount() the inner nodes, one more the right end.
    StrovaPolyLineNode *Traverse(int zeroBasedOrdinal);
    int InnerNodeCount();
    StrovaPolyLineNode *NthInnerNode(int zeroBasedNdx);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaPolyLine;
    friend class cSetStrovaWireframe;
    friend struct StrovaTestAccess;

    StrovaPolyLine(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);
    virtual void Archive(FILE *archiveFile);
    // The record of a stub of this polyline: its wireframe's identifier, then its own.
    virtual void ArchiveStub(FILE *archiveFile);

    cSetStrovaPolyLineNode *polyLineNodes;
    StrovaTrimVertexStub *leftVertex;
    StrovaTrimVertexStub *rightVertex;
    StrovaWireframe *owner;

    // The record, for its writer and reader.
    template <class Walk>
    void Fields(Walk &w);
};

#endif
