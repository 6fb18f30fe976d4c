#ifndef STROVATRIMEDGE_H
#define STROVATRIMEDGE_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaIJSurface;
class StrovaPolyLine;
class StrovaPolyLineNode;
class StrovaPolyLineStub;
class StrovaTrimLoop;
class StrovaTrimVertex;
class StrovaTrimVertexStub;

// Direction of a trim edge along its polyline; stored as an int. Any value
// other than S_LEFT_TO_RIGHT runs from the right end.
typedef enum
{
    S_RIGHT_TO_LEFT = 0,
    S_LEFT_TO_RIGHT = 1
} _StrovaLineDirection;

// A polyline used in one direction as a piece of a trim loop. The edge owns its
// polyline stub; its end stubs are the polyline's own until the edge gets copies
// of its own (the flags say which).
class StrovaTrimEdge : public StrovaObject
{
public:
    virtual ~StrovaTrimEdge();
    StrovaTrimEdge(StrovaPolyLine *polyLineIn, _StrovaLineDirection directionIn);
    _StrovaLineDirection Direction();
    StrovaTrimVertex *StartingPoint(StrovaModel *model);
    StrovaTrimVertex *EndingPoint(StrovaModel *model);
    // Resolved without a model and without loading.
    int NodeCount();
    StrovaPolyLineNode *NthNode(int zeroBasedOrdinal);
    StrovaPolyLine *PolyLine(StrovaModel *model);
    StrovaTrimLoop *ParentLoop();
    StrovaTrimVertexStub *StartingPointObj();
    StrovaTrimVertexStub *EndingPointObj();
    StrovaPolyLineStub *PolyLineObj();
    STROVABOOL SurfaceOnEdge(StrovaIJSurface &surf);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaTrimEdge;
    friend class cSetStrovaWireframe;
    // A loop makes itself the parent of the edges it takes.
    friend class StrovaTrimLoop;
    friend struct StrovaTestAccess;

    StrovaTrimEdge(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);
    // Brings the end stubs into line with those of the resolved polyline.
    void FixupStubs(StrovaPolyLine *line);
    // The polyline's left or right end vertex, resolved with the model.
    StrovaTrimVertex *EndPoint(StrovaModel *model, bool leftEnd);
    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);

    StrovaPolyLineStub *polyLine;
    StrovaTrimVertexStub *leftVertex;
    STROVABOOL leftVertexLocalOwner;
    StrovaTrimVertexStub *rightVertex;
    STROVABOOL rightVertexLocalOwner;
    StrovaTrimLoop *ownerLoop;
    _StrovaLineDirection direction;
};

#endif
