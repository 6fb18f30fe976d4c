#include "StrovaWireframeStub.h"
#include "Extra.hpp"
#include "StrovaContext.h"
#include "StrovaModel.h"
#include "StrovaWireframe.h"

StrovaWireframeStub::StrovaWireframeStub(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), wireframeId(0), objectId(0), loadNo(-1), wireframeObj(nullptr)
{
    isA = S_StrovaWireframeStub;
    myfscanf(context, archiveFile, &wireframeId);
    myfscanf(context, archiveFile, &objectId);
}

StrovaWireframeStub::StrovaWireframeStub(StrovaContext *context, int wireframeIdIn, int objectIdIn)
    : StrovaObject(context), wireframeId(wireframeIdIn), objectId(objectIdIn), loadNo(-1), wireframeObj(nullptr)
{
    isA = S_StrovaWireframeStub;
}

StrovaWireframeStub::StrovaWireframeStub(StrovaContext *context, StrovaWireframe *wireframeIn, int objectIdIn)
    : StrovaObject(context), wireframeId(wireframeIn != nullptr ? wireframeIn->Identifier() : 0), objectId(objectIdIn),
      loadNo(-1), wireframeObj(wireframeIn)
{
    isA = S_StrovaWireframeStub;
}

StrovaWireframeStub::~StrovaWireframeStub() {}

int StrovaWireframeStub::WireframeId()
{
    return wireframeId;
}

int StrovaWireframeStub::ObjectId()
{
    return objectId;
}

// Identifiers start at 1, so a stub naming wireframe 0 has none to find.
StrovaWireframe *StrovaWireframeStub::Wireframe(StrovaModel *model)
{
    if (wireframeObj == nullptr && model != nullptr && wireframeId != 0)
        wireframeObj = model->WireframeIdentifiedBy(wireframeId);
    return wireframeObj;
}

int StrovaWireframeStub::BestIdentifier()
{
    return objectId;
}

STROVABOOL StrovaWireframeStub::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaWireframeStub)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

void StrovaWireframeStub::Archive(StrovaContext *context, FILE *archiveFile)
{
    ArchiveStub(context, archiveFile);
}

// Two ints and nothing else, in text files too: holders embed the record in their own.
void StrovaWireframeStub::ArchiveStub(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, wireframeId);
    myfprintf(context, archiveFile, objectId);
}

void StrovaWireframeStub::SetWireframe(StrovaWireframe *wireframeIn)
{
    wireframeObj = wireframeIn;
    wireframeId = wireframeIn != nullptr ? wireframeIn->Identifier() : 0;
    loadNo = wireframeIn != nullptr ? wireframeIn->LoadNo() : -1;
}

// A remembered object is good only while its wireframe's data stay loaded
// under the load number it was found with: every read and every drop of the
// data, and every object dropped from them, moves that number on.
StrovaWireframe *StrovaWireframeStub::ResolveWireframe(StrovaModel *model, STROVABOOL loadIfNeeded,
                                                       STROVABOOL &keepRemembered)
{
    StrovaWireframe *wireframe = Wireframe(model);
    if (wireframe == nullptr) {
        keepRemembered = 0;
        return nullptr;
    }
    if (!wireframe->IsWireframeLoaded()) {
        keepRemembered = 0;
        if (loadIfNeeded)
            wireframe->LoadWireframe();
    }
    if (keepRemembered && wireframe->LoadNo() != loadNo)
        keepRemembered = 0;
    return wireframe;
}
