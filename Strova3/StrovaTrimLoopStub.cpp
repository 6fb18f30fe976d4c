/*
 * Stands in for a trim loop by a wireframe identifier and an object identifier, and turns the pair
 * into a pointer on request. TrimLoop has the base class resolve the wireframe, looks the loop up
 * there and remembers it in actualLoop, with the wireframe's load number recorded beside it.
 */
#include "StrovaTrimLoopStub.h"
#include "StrovaTrimLoop.h"
#include "StrovaWireframe.h"

StrovaTrimLoopStub::StrovaTrimLoopStub(StrovaContext *context, FILE *archiveFile)
    : StrovaWireframeStub(context, archiveFile), actualLoop(nullptr)
{
    isA = S_StrovaTrimLoopStub;
}

StrovaTrimLoopStub::StrovaTrimLoopStub(StrovaContext *context, int wireframeIdIn, int objectIdIn)
    : StrovaWireframeStub(context, wireframeIdIn, objectIdIn), actualLoop(nullptr)
{
    isA = S_StrovaTrimLoopStub;
}

// A loop in no wireframe gives wireframe identifier 0, which never resolves.
StrovaTrimLoopStub::StrovaTrimLoopStub(StrovaContext *context, StrovaTrimLoop *LoopIn)
    : StrovaWireframeStub(context, LoopIn != nullptr ? LoopIn->Owner() : nullptr,
                          LoopIn != nullptr ? LoopIn->Identifier() : 0),
      actualLoop(LoopIn)
{
    isA = S_StrovaTrimLoopStub;
    // The loop is remembered from the start here, so its wireframe's load number is recorded now,
    // as TrimLoop does after a lookup.
    if (wireframeObj != nullptr)
        loadNo = wireframeObj->LoadNo();
}

StrovaTrimLoopStub::~StrovaTrimLoopStub() {}

STROVABOOL StrovaTrimLoopStub::Equals(StrovaTrimLoopStub *other)
{
    if (other == nullptr)
        return 0;
    return wireframeId == other->wireframeId && objectId == other->objectId ? 1 : 0;
}

STROVABOOL StrovaTrimLoopStub::Equals(StrovaTrimLoop *other)
{
    if (other == nullptr)
        return 0;
    return other->Identifier() == objectId ? 1 : 0;
}

// Only the wireframe's free loops are searched: a loop taken into an edge
// set is no longer found.
StrovaTrimLoop *StrovaTrimLoopStub::TrimLoop(StrovaModel *model, STROVABOOL loadIfNeeded)
{
    // keep goes in as whether a loop is remembered. If it is 0 after the call, the remembered loop
    // is forgotten and looked up again below.
    STROVABOOL keep = actualLoop != nullptr ? 1 : 0;
    StrovaWireframe *wireframe = ResolveWireframe(model, loadIfNeeded, keep);
    if (!keep)
        actualLoop = nullptr;
    if (wireframe == nullptr)
        return nullptr;
    if (actualLoop == nullptr) {
        // When nothing is found actualLoop stays null, so the next call searches again.
        actualLoop = wireframe->TrimLoopIdentifiedBy(objectId);
        loadNo = wireframe->LoadNo();
    }
    return actualLoop;
}

STROVABOOL StrovaTrimLoopStub::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaTrimLoopStub)
        return 1;
    return StrovaWireframeStub::IsOfType(thisType);
}
