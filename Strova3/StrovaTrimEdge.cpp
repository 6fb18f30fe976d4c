#include "StrovaTrimEdge.h"
#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaEdgeSet.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPolyLineStub.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaTrimVertexStub.h"
#include "StrovaWireframe.h"

namespace {

// A new edge takes its identifier from the context of its polyline's model;
// a polyline in no wireframe has none.
StrovaContext *ContextForNewEdge(StrovaPolyLine *polyLineIn)
{
    StrovaModel *model = polyLineIn != nullptr ? polyLineIn->ParentModel() : nullptr;
    if (model == nullptr)
        throw "a trim edge needs a polyline";
    return model->Context();
}

StrovaContext *ContextOf(StrovaPolyLine *line)
{
    StrovaModel *model = line->ParentModel();
    return model != nullptr ? model->Context() : nullptr;
}

} // namespace

// The edge keeps copies of the polyline's end stubs, resolved as the polyline's
// are, so that deleting the polyline never leaves it holding the polyline's own.
StrovaTrimEdge::StrovaTrimEdge(StrovaPolyLine *polyLineIn, _StrovaLineDirection directionIn)
    : StrovaObject(ContextForNewEdge(polyLineIn)), polyLine(nullptr), leftVertex(nullptr), leftVertexLocalOwner(0),
      rightVertex(nullptr), rightVertexLocalOwner(0), ownerLoop(nullptr), direction(directionIn)
{
    StrovaContext *context = ContextOf(polyLineIn);
    isA = S_StrovaTrimEdge;
    polyLine = new StrovaPolyLineStub(context, polyLineIn);
    StrovaTrimVertexStub *left = polyLineIn->LeftVertexObj();
    if (left != nullptr) {
        leftVertex = new StrovaTrimVertexStub(context, left);
        leftVertex->CopyFrom(left);
        leftVertexLocalOwner = 1;
    }
    StrovaTrimVertexStub *right = polyLineIn->RightVertexObj();
    if (right != nullptr) {
        rightVertex = new StrovaTrimVertexStub(context, right);
        rightVertex->CopyFrom(right);
        rightVertexLocalOwner = 1;
    }
}

// Files older than the edge's own identifier give it a new one; those that hold
// no end stubs leave the ends to FixupStubs.
StrovaTrimEdge::StrovaTrimEdge(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), polyLine(nullptr), leftVertex(nullptr), leftVertexLocalOwner(0), rightVertex(nullptr),
      rightVertexLocalOwner(0), ownerLoop(nullptr), direction(S_RIGHT_TO_LEFT)
{
    isA = S_StrovaTrimEdge;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaTrimEdge::~StrovaTrimEdge()
{
    delete polyLine;
    if (leftVertexLocalOwner)
        delete leftVertex;
    leftVertex = nullptr;
    if (rightVertexLocalOwner)
        delete rightVertex;
    rightVertex = nullptr;
}

void StrovaTrimEdge::Relink(StrovaObject *parent)
{
    StrovaObject::Relink(parent);
}

void StrovaTrimEdge::Archive(StrovaContext *context, FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Before kWireframeRecordsFrom the edge names its polyline by identifier
// (version 27 adds two spare ints); from then on it holds the polyline's stub.
template <class Walk>
void StrovaTrimEdge::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    w.Comment("; Trim Edge");
    if (Since(version, kTrimEdgeIdsFrom)) {
        if constexpr (Walk::kReading)
            ReadId(context, archiveFile);
        else
            w.Field(uniqueID);
    }
    if (Before(version, kWireframeRecordsFrom)) {
        int lineId = 0;
        if constexpr (!Walk::kReading)
            lineId = polyLine != nullptr ? polyLine->BestIdentifier() : 0;
        w.Field(lineId);
        if constexpr (Walk::kReading)
            polyLine = new StrovaPolyLineStub(context, 0, lineId);
        if (Since(version, kSpareIntsFrom)) {
            int spare = 0;
            w.Field(spare);
            w.Field(spare);
        }
    } else if constexpr (Walk::kReading)
        polyLine = new StrovaPolyLineStub(context, archiveFile);
    else if (polyLine != nullptr)
        polyLine->Archive(context, archiveFile);
    else {
        int none = 0;
        w.Field(none);
        w.Field(none);
    }
    if (Since(version, kTrimEdgeIdsFrom)) {
        if constexpr (Walk::kReading) {
            leftVertex = new StrovaTrimVertexStub(context, archiveFile);
            leftVertexLocalOwner = 1;
            rightVertex = new StrovaTrimVertexStub(context, archiveFile);
            rightVertexLocalOwner = 1;
        } else {
            // An end never brought into line has nothing to name yet.
            if (leftVertex == nullptr) {
                leftVertex = new StrovaTrimVertexStub(context, 0, 0);
                leftVertexLocalOwner = 1;
            }
            if (rightVertex == nullptr) {
                rightVertex = new StrovaTrimVertexStub(context, 0, 0);
                rightVertexLocalOwner = 1;
            }
            leftVertex->Archive(context, archiveFile);
            rightVertex->Archive(context, archiveFile);
        }
    }
    int stored = static_cast<int>(direction);
    w.Field(stored);
    // Any value but left to right runs from the right end.
    if constexpr (Walk::kReading)
        direction = stored == S_LEFT_TO_RIGHT ? S_LEFT_TO_RIGHT : S_RIGHT_TO_LEFT;
}

void StrovaTrimEdge::FixupStubs(StrovaPolyLine *line)
{
    if (line == nullptr)
        return;
    // One end: a stub of the edge's own that names another vertex takes the
    // line's over, a missing one is made from it. True when the end changed.
    // A stub the edge does not own is never written into: it gets one of its own.
    auto bringInLine = [line](StrovaTrimVertexStub *&end, STROVABOOL &ownsEnd, StrovaTrimVertexStub *lineEnd) {
        if (lineEnd == nullptr)
            return false;
        bool differs = end == nullptr || end->ObjectId() != lineEnd->ObjectId();
        if (end != nullptr && ownsEnd) {
            if (differs)
                end->CopyFrom(lineEnd);
            return differs;
        }
        StrovaContext *context = ContextOf(line);
        if (context == nullptr)
            return false;
        end = new StrovaTrimVertexStub(context, lineEnd);
        end->CopyFrom(lineEnd);
        ownsEnd = 1;
        return differs;
    };
    bool changed = bringInLine(leftVertex, leftVertexLocalOwner, line->LeftVertexObj());
    changed = bringInLine(rightVertex, rightVertexLocalOwner, line->RightVertexObj()) || changed;
    if (!changed || ownerLoop == nullptr)
        return;
    StrovaWireframe *wireframe = ownerLoop->Owner();
    if (wireframe == nullptr && ownerLoop->OwnerSet() != nullptr)
        wireframe = ownerLoop->OwnerSet()->Owner();
    if (wireframe != nullptr)
        wireframe->MarkWireframeChanged();
}

_StrovaLineDirection StrovaTrimEdge::Direction()
{
    return direction;
}

StrovaTrimVertex *StrovaTrimEdge::StartingPoint(StrovaModel *model)
{
    return EndPoint(model, direction == S_LEFT_TO_RIGHT);
}

StrovaTrimVertex *StrovaTrimEdge::EndingPoint(StrovaModel *model)
{
    return EndPoint(model, direction != S_LEFT_TO_RIGHT);
}

StrovaTrimVertex *StrovaTrimEdge::EndPoint(StrovaModel *model, bool leftEnd)
{
    StrovaPolyLine *line = polyLine != nullptr ? polyLine->PolyLine(model, 1) : nullptr;
    if (line == nullptr)
        return nullptr;
    StrovaTrimVertex *end = leftEnd ? line->LeftVertex() : line->RightVertex();
    FixupStubs(line);
    return end;
}

int StrovaTrimEdge::NodeCount()
{
    StrovaPolyLine *line = polyLine != nullptr ? polyLine->PolyLine(nullptr, 0) : nullptr;
    if (line == nullptr)
        return 0;
    int nodes = line->InnerNodeCount();
    FixupStubs(line);
    return nodes;
}

StrovaPolyLineNode *StrovaTrimEdge::NthNode(int zeroBasedOrdinal)
{
    StrovaPolyLine *line = polyLine != nullptr ? polyLine->PolyLine(nullptr, 0) : nullptr;
    if (line == nullptr)
        return nullptr;
    int ndx = zeroBasedOrdinal;
    if (direction != S_LEFT_TO_RIGHT)
        ndx = line->InnerNodeCount() - zeroBasedOrdinal - 1;
    StrovaPolyLineNode *node = line->NthInnerNode(ndx);
    FixupStubs(line);
    return node;
}

StrovaPolyLine *StrovaTrimEdge::PolyLine(StrovaModel *model)
{
    StrovaPolyLine *line = polyLine != nullptr ? polyLine->PolyLine(model, 1) : nullptr;
    if (line != nullptr)
        FixupStubs(line);
    return line;
}

StrovaTrimLoop *StrovaTrimEdge::ParentLoop()
{
    return ownerLoop;
}

StrovaTrimVertexStub *StrovaTrimEdge::StartingPointObj()
{
    return direction == S_LEFT_TO_RIGHT ? leftVertex : rightVertex;
}

StrovaTrimVertexStub *StrovaTrimEdge::EndingPointObj()
{
    return direction == S_LEFT_TO_RIGHT ? rightVertex : leftVertex;
}

StrovaPolyLineStub *StrovaTrimEdge::PolyLineObj()
{
    return polyLine;
}

// A polyline without inner nodes lies on the surface when both its ends do;
// otherwise its first inner node decides.
STROVABOOL StrovaTrimEdge::SurfaceOnEdge(StrovaIJSurface &surf)
{
    if (polyLine == nullptr)
        return 0;
    StrovaPolyLine *line = polyLine->PolyLine(surf.ParentModel(), 1);
    if (line == nullptr)
        return 0;
    FixupStubs(line);
    if (line->InnerNodeCount() == 0) {
        StrovaTrimVertex *left = line->LeftVertex();
        StrovaTrimVertex *right = line->RightVertex();
        if (left == nullptr || right == nullptr)
            return 0;
        return left->SurfaceOnNode(surf) && right->SurfaceOnNode(surf) ? 1 : 0;
    }
    StrovaPolyLineNode *first = line->NthInnerNode(0);
    return first != nullptr ? first->SurfaceOnNode(surf) : 0;
}

STROVABOOL StrovaTrimEdge::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaTrimEdge)
        return 1;
    return StrovaObject::IsOfType(thisType);
}
