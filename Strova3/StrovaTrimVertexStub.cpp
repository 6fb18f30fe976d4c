/*
 * Stands for a trim vertex by its wireframe and object identifiers and finds the vertex when
 * asked. A stub made from a vertex remembers the pointer at once; one made from a file, from
 * identifiers or from another stub starts without it and gets it in TrimVertex. The pointer and
 * the wireframe's load number are kept in step, in CopyFrom too.
 */
#include "StrovaTrimVertexStub.h"
#include "StrovaModel.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframe.h"

namespace {

// A stub draws its identifier where the vertex's wireframe's model does;
// without one there is no context to draw it from.
StrovaContext *ContextOf(StrovaTrimVertex *vertex)
{
    // Each link is tested in turn, so a null vertex, a vertex without a wireframe and a wireframe
    // without a model all end in the same throw.
    StrovaWireframe *wireframe = vertex != nullptr ? vertex->Owner() : nullptr;
    StrovaModel *model = wireframe != nullptr ? wireframe->ParentModel() : nullptr;
    if (model == nullptr)
        throw "a trim-vertex stub needs a vertex in a wireframe of a model";
    return model->Context();
}

} // namespace

StrovaTrimVertexStub::StrovaTrimVertexStub(StrovaContext *context, FILE *archiveFile)
    : StrovaWireframeStub(context, archiveFile), actualVertex(nullptr)
{
    isA = S_StrovaTrimVertexStub;
}

StrovaTrimVertexStub::StrovaTrimVertexStub(StrovaContext *context, int wireframeIdIn, int objectIdIn)
    : StrovaWireframeStub(context, wireframeIdIn, objectIdIn), actualVertex(nullptr)
{
    isA = S_StrovaTrimVertexStub;
}

// ContextOf runs before the constructor delegated to, so a null vertex throws here. The
// constructor that is given a context accepts null and uses object identifier 0.
StrovaTrimVertexStub::StrovaTrimVertexStub(StrovaTrimVertex *vertexIn)
    : StrovaTrimVertexStub(ContextOf(vertexIn), vertexIn)
{
}

// A vertex in no wireframe gives wireframe identifier 0, which never resolves.
StrovaTrimVertexStub::StrovaTrimVertexStub(StrovaContext *context, StrovaTrimVertex *vertexIn)
    : StrovaWireframeStub(context, vertexIn != nullptr ? vertexIn->Owner() : nullptr,
                          vertexIn != nullptr ? vertexIn->Identifier() : 0),
      actualVertex(vertexIn)
{
    isA = S_StrovaTrimVertexStub;
    if (wireframeObj != nullptr)
        loadNo = wireframeObj->LoadNo();
}

// Copies just the two identifiers, so the new stub has to find the vertex for itself. A null stub
// gives 0 for both.
StrovaTrimVertexStub::StrovaTrimVertexStub(StrovaContext *context, StrovaTrimVertexStub *other)
    : StrovaWireframeStub(context, other != nullptr ? other->wireframeId : 0, other != nullptr ? other->objectId : 0),
      actualVertex(nullptr)
{
    isA = S_StrovaTrimVertexStub;
}

StrovaTrimVertexStub::~StrovaTrimVertexStub() {}

void StrovaTrimVertexStub::CopyFrom(StrovaTrimVertexStub *other)
{
    if (other == nullptr || other == this)
        return;
    // Only the reference is taken over; the stub's own identifier is left alone.
    wireframeId = other->wireframeId;
    objectId = other->objectId;
    loadNo = other->loadNo;
    wireframeObj = other->wireframeObj;
    actualVertex = other->actualVertex;
}

STROVABOOL StrovaTrimVertexStub::Equals(StrovaTrimVertexStub *other)
{
    if (other == nullptr)
        return 0;
    return wireframeId == other->wireframeId && objectId == other->objectId ? 1 : 0;
}

STROVABOOL StrovaTrimVertexStub::Equals(StrovaTrimVertex *other)
{
    if (other == nullptr)
        return 0;
    return other->Identifier() == objectId ? 1 : 0;
}

StrovaTrimVertex *StrovaTrimVertexStub::TrimVertex(StrovaModel *model, STROVABOOL loadIfNeeded)
{
    // If keep is 0 after the call, the remembered vertex is forgotten and searched for again. If
    // it is still 1 and a wireframe came back, the remembered vertex is returned without a lookup.
    STROVABOOL keep = actualVertex != nullptr ? 1 : 0;
    StrovaWireframe *wireframe = ResolveWireframe(model, loadIfNeeded, keep);
    if (!keep)
        actualVertex = nullptr;
    if (wireframe == nullptr)
        return nullptr;
    if (actualVertex == nullptr) {
        actualVertex = wireframe->TrimVertexIdentifiedBy(objectId);
        loadNo = wireframe->LoadNo();
    }
    return actualVertex;
}

STROVABOOL StrovaTrimVertexStub::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaTrimVertexStub)
        return 1;
    return StrovaWireframeStub::IsOfType(thisType);
}
