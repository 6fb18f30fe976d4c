/*
 * Refers to a polyline by wireframe and object identifier and remembers the pointer once it is
 * found. PolyLine first has the base class resolve the wireframe, then looks the line up in it;
 * loadNo records which load of the wireframe the remembered pointer belongs to.
 */
#include "StrovaPolyLineStub.h"
#include "StrovaPolyLine.h"
#include "StrovaWireframe.h"

StrovaPolyLineStub::StrovaPolyLineStub(StrovaContext *context, FILE *archiveFile)
    : StrovaWireframeStub(context, archiveFile), actualLine(nullptr)
{
    isA = S_StrovaPolyLineStub;
}

StrovaPolyLineStub::StrovaPolyLineStub(StrovaContext *context, int wireframeIdIn, int objectIdIn)
    : StrovaWireframeStub(context, wireframeIdIn, objectIdIn), actualLine(nullptr)
{
    isA = S_StrovaPolyLineStub;
}

// A polyline in no wireframe gives wireframe identifier 0, which never resolves.
StrovaPolyLineStub::StrovaPolyLineStub(StrovaContext *context, StrovaPolyLine *lineIn)
    : StrovaWireframeStub(context, lineIn != nullptr ? lineIn->Owner() : nullptr,
                          lineIn != nullptr ? lineIn->Identifier() : 0),
      actualLine(lineIn)
{
    isA = S_StrovaPolyLineStub;
    // The line handed in is remembered from the start, so its load number is recorded here, as
    // PolyLine does after a lookup.
    if (wireframeObj != nullptr)
        loadNo = wireframeObj->LoadNo();
}

StrovaPolyLineStub::~StrovaPolyLineStub() {}

STROVABOOL StrovaPolyLineStub::Equals(StrovaPolyLineStub *other)
{
    if (other == nullptr)
        return 0;
    return wireframeId == other->wireframeId && objectId == other->objectId ? 1 : 0;
}

STROVABOOL StrovaPolyLineStub::Equals(StrovaPolyLine *other)
{
    if (other == nullptr)
        return 0;
    return other->Identifier() == objectId ? 1 : 0;
}

StrovaPolyLine *StrovaPolyLineStub::PolyLine(StrovaModel *model, STROVABOOL loadIfNeeded)
{
    // Tells ResolveWireframe whether a line is remembered. If keep is zero after the call, the
    // pointer is dropped and the line is looked up again by identifier.
    STROVABOOL keep = actualLine != nullptr ? 1 : 0;
    StrovaWireframe *wireframe = ResolveWireframe(model, loadIfNeeded, keep);
    if (!keep)
        actualLine = nullptr;
    if (wireframe == nullptr)
        return nullptr;
    if (actualLine == nullptr) {
        actualLine = wireframe->PolyLineIdentifiedBy(objectId);
        // Set together with actualLine, so that the number and the pointer describe the same load.
        loadNo = wireframe->LoadNo();
    }
    return actualLine;
}

STROVABOOL StrovaPolyLineStub::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaPolyLineStub)
        return 1;
    return StrovaWireframeStub::IsOfType(thisType);
}
