#include "StrovaPolyLine.h"
#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaModel.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPolyLineStub.h"
#include "StrovaTrimVertex.h"
#include "StrovaTrimVertexStub.h"
#include "StrovaWireframe.h"
#include "StrovaWireframeOwner.h"
#include "cSetStrovaPolyLineNode.h"
#include "cSetStrovaPolyLineStub.h"

#include <initializer_list>

namespace {

const char *const kNoWireframe = "the owner has no wireframe: its model's wireframe data are not loaded";

// The context of the owner's model, checked before anything is made: an
// owner whose model's wireframe data are not in memory has no wireframe.
StrovaContext *ContextOf(StrovaWireframeOwner *owner)
{
    StrovaModel *model = owner != nullptr ? owner->ParentModel() : nullptr;
    if (model == nullptr || !model->IsWireframeLoaded())
        throw kNoWireframe;
    return model->Context();
}

} // namespace

StrovaPolyLine::StrovaPolyLine(StrovaWireframeOwner *ownerIn, StrovaTrimVertex *leftVertexIn,
                               StrovaTrimVertex *rightVertexIn)
    : StrovaObject(ContextOf(ownerIn)), polyLineNodes(nullptr), leftVertex(nullptr), rightVertex(nullptr),
      owner(nullptr)
{
    isA = S_StrovaPolyLine;
    StrovaWireframe *wireframe = ownerIn->Wireframe();
    if (wireframe == nullptr)
        throw kNoWireframe;
    StrovaContext *context = ownerIn->ParentModel()->Context();
    polyLineNodes = new cSetStrovaPolyLineNode(this);
    owner = wireframe;
    owner->LoadForNewObject(uniqueID);
    owner->AddPolyLine(this);
    // Each end: a stub of the vertex, and a stub of this polyline in the
    // vertex's list (twice in one list when both ends are one vertex).
    auto attach = [this, context](StrovaTrimVertex *vertex) {
        StrovaTrimVertexStub *end = new StrovaTrimVertexStub(context, vertex);
        if (vertex != nullptr) {
            if (vertex->lines == nullptr)
                vertex->lines = new cSetStrovaPolyLineStub();
            *vertex->lines += new StrovaPolyLineStub(context, this);
        }
        return end;
    };
    leftVertex = attach(leftVertexIn);
    rightVertex = attach(rightVertexIn);
}

// Before wireframe records the ends are vertex identifiers, read into stubs
// that name no wireframe.
StrovaPolyLine::StrovaPolyLine(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), polyLineNodes(nullptr), leftVertex(nullptr), rightVertex(nullptr), owner(nullptr)
{
    isA = S_StrovaPolyLine;
    polyLineNodes = new cSetStrovaPolyLineNode(this);
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

// The end vertices and their lists of polyline stubs are left alone.
StrovaPolyLine::~StrovaPolyLine()
{
    delete polyLineNodes;
    delete leftVertex;
    delete rightVertex;
}

STROVABOOL StrovaPolyLine::Equals(StrovaPolyLineStub *other)
{
    if (other == nullptr)
        return 0;
    return other->Equals(this);
}

STROVABOOL StrovaPolyLine::Equals(StrovaPolyLine *other)
{
    return other == this ? 1 : 0;
}

StrovaWireframe *StrovaPolyLine::Owner()
{
    return owner;
}

StrovaModel *StrovaPolyLine::ParentModel()
{
    return owner != nullptr ? owner->ParentModel() : nullptr;
}

cSetStrovaPolyLineNode *StrovaPolyLine::PolyLineNodes()
{
    return polyLineNodes;
}

StrovaTrimVertexStub *StrovaPolyLine::LeftVertexObj()
{
    return leftVertex;
}

StrovaTrimVertexStub *StrovaPolyLine::RightVertexObj()
{
    return rightVertex;
}

StrovaTrimVertex *StrovaPolyLine::LeftVertex()
{
    return leftVertex != nullptr ? leftVertex->TrimVertex(ParentModel(), 1) : nullptr;
}

StrovaTrimVertex *StrovaPolyLine::RightVertex()
{
    return rightVertex != nullptr ? rightVertex->TrimVertex(ParentModel(), 1) : nullptr;
}

StrovaPolyLineNode *StrovaPolyLine::Traverse(int zeroBasedOrdinal)
{
    int inner = InnerNodeCount();
    if (zeroBasedOrdinal == 0)
        return LeftVertex();
    if (zeroBasedOrdinal >= 1 && zeroBasedOrdinal <= inner)
        return NthInnerNode(zeroBasedOrdinal - 1);
    if (zeroBasedOrdinal == inner + 1)
        return RightVertex();
    return nullptr;
}

int StrovaPolyLine::InnerNodeCount()
{
    return polyLineNodes->Count();
}

StrovaPolyLineNode *StrovaPolyLine::NthInnerNode(int zeroBasedNdx)
{
    return polyLineNodes->NthObject(zeroBasedNdx);
}

STROVABOOL StrovaPolyLine::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaPolyLine)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

// The parent is the wireframe that read the polyline or took it over.
void StrovaPolyLine::Relink(StrovaObject *parent)
{
    owner = parent != nullptr && parent->IsOfType(S_StrovaWireframe) ? static_cast<StrovaWireframe *>(parent) : nullptr;
    polyLineNodes->Relink(ParentModel());
}

// Written with the context of the polyline's model; one in no model's
// wireframe has no context to write with.
void StrovaPolyLine::Archive(FILE *archiveFile)
{
    StrovaModel *model = ParentModel();
    if (model == nullptr)
        return;
    StrovaContext *context = model->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Before wireframe records the ends are the vertices' identifiers alone (an
// end without a stub is written as 0); from then on each is a stub's record,
// 0 and 0 for an end without one.
template <class Walk>
void StrovaPolyLine::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    w.Comment("; PolyLine");
    if constexpr (Walk::kReading)
        ReadId(context, archiveFile);
    else
        w.Field(uniqueID);
    if (Before(version, kWireframeRecordsFrom)) {
        for (StrovaTrimVertexStub **end : {&leftVertex, &rightVertex}) {
            int vertexId = 0;
            if constexpr (!Walk::kReading)
                vertexId = *end != nullptr ? (*end)->BestIdentifier() : 0;
            w.Field(vertexId);
            if constexpr (Walk::kReading)
                *end = new StrovaTrimVertexStub(context, 0, vertexId);
        }
        if (Since(version, kSpareIntsFrom)) {
            for (int i = 0; i < 4; i++) {
                int spare = 0;
                w.Field(spare);
            }
        }
    } else {
        for (StrovaTrimVertexStub **end : {&leftVertex, &rightVertex}) {
            if constexpr (Walk::kReading)
                *end = new StrovaTrimVertexStub(context, archiveFile);
            else if (*end != nullptr)
                (*end)->ArchiveStub(context, archiveFile);
            else {
                int none = 0;
                w.Field(none);
                w.Field(none);
            }
        }
    }
    w.Set(*polyLineNodes);
}

void StrovaPolyLine::ArchiveStub(FILE *archiveFile)
{
    StrovaModel *model = ParentModel();
    if (model == nullptr)
        return;
    StrovaContext *context = model->Context();
    myfprintf(context, archiveFile, owner->Identifier());
    myfprintf(context, archiveFile, uniqueID);
}
