/*
 * Refers to an edge set by wireframe and object identifier and remembers the pointer once it is
 * known. EdgeSet has the base class resolve the wireframe, then reuses the remembered pointer or
 * looks the set up again by identifier.
 */
#include "StrovaEdgeSetStub.h"
#include "StrovaEdgeSet.h"
#include "StrovaWireframe.h"

StrovaEdgeSetStub::StrovaEdgeSetStub(StrovaContext *context, FILE *archiveFile)
    : StrovaWireframeStub(context, archiveFile), actualEdgeSet(nullptr)
{
    isA = S_StrovaEdgeSetStub;
}

StrovaEdgeSetStub::StrovaEdgeSetStub(StrovaContext *context, int wireframeIdIn, int objectIdIn)
    : StrovaWireframeStub(context, wireframeIdIn, objectIdIn), actualEdgeSet(nullptr)
{
    isA = S_StrovaEdgeSetStub;
}

// An edge set in no wireframe gives wireframe identifier 0, which never resolves.
StrovaEdgeSetStub::StrovaEdgeSetStub(StrovaContext *context, StrovaEdgeSet *edgeSetIn)
    : StrovaWireframeStub(context, edgeSetIn != nullptr ? edgeSetIn->Owner() : nullptr,
                          edgeSetIn != nullptr ? edgeSetIn->Identifier() : 0),
      actualEdgeSet(edgeSetIn)
{
    isA = S_StrovaEdgeSetStub;
    // The pointer was handed in rather than looked up, so the load number that goes with it is
    // noted here, as EdgeSet does after a lookup.
    if (wireframeObj != nullptr)
        loadNo = wireframeObj->LoadNo();
}

StrovaEdgeSetStub::~StrovaEdgeSetStub() {}

STROVABOOL StrovaEdgeSetStub::Equals(StrovaEdgeSetStub *other)
{
    if (other == nullptr)
        return 0;
    return wireframeId == other->wireframeId && objectId == other->objectId ? 1 : 0;
}

STROVABOOL StrovaEdgeSetStub::Equals(StrovaEdgeSet *other)
{
    if (other == nullptr)
        return 0;
    return other->Identifier() == objectId ? 1 : 0;
}

StrovaEdgeSet *StrovaEdgeSetStub::EdgeSet(StrovaModel *model, STROVABOOL loadIfNeeded)
{
    STROVABOOL keep = actualEdgeSet != nullptr ? 1 : 0;
    StrovaWireframe *wireframe = ResolveWireframe(model, loadIfNeeded, keep);
    // A zero in keep after the call means the remembered pointer must go. This comes before the
    // null test so that a failed resolve cannot leave it behind.
    if (!keep)
        actualEdgeSet = nullptr;
    if (wireframe == nullptr)
        return nullptr;
    if (actualEdgeSet == nullptr) {
        // If nothing is found the pointer stays null, and the next call searches again.
        actualEdgeSet = wireframe->EdgeSetIdentifiedBy(objectId);
        loadNo = wireframe->LoadNo();
    }
    return actualEdgeSet;
}

STROVABOOL StrovaEdgeSetStub::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaEdgeSetStub)
        return 1;
    return StrovaWireframeStub::IsOfType(thisType);
}
