#include "StrovaTrimLoop.h"
#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaEdgeSet.h"
#include "StrovaModel.h"
#include "StrovaTrimEdge.h"
#include "StrovaWireframe.h"
#include "StrovaWireframeOwner.h"
#include "cSetStrovaTrimEdge.h"

namespace {

// The context a new loop takes its identifier from. Without wireframe data in
// memory the owner has no wireframe to take the loop, so nothing is built.
StrovaContext *ContextForNewLoop(StrovaWireframeOwner *ownerIn)
{
    StrovaModel *model = ownerIn != nullptr ? ownerIn->ParentModel() : nullptr;
    if (model == nullptr || !model->IsWireframeLoaded())
        throw "the owner has no wireframe: its model's wireframe data are not loaded";
    return model->Context();
}

} // namespace

StrovaTrimLoop::StrovaTrimLoop(StrovaWireframeOwner *ownerIn, char *loopClassIn)
    : StrovaObject(ContextForNewLoop(ownerIn)), loopEdges(nullptr), loopClass(nullptr), faceHint(-1), owner(nullptr),
      ownerSet(nullptr), propertyID(0)
{
    owner = ownerIn->Wireframe();
    if (owner == nullptr)
        throw "the owner has no wireframe: its model's wireframe data are not loaded";
    loopEdges = new cSetStrovaTrimEdge();
    loopClass = new SKVString(loopClassIn);
    isA = S_StrovaTrimLoop;
    owner->LoadForNewObject(uniqueID);
    owner->AddTrimLoop(this);
}

// Belongs to no wireframe until the wireframe, or its edge set, relinks it.
StrovaTrimLoop::StrovaTrimLoop(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), loopEdges(new cSetStrovaTrimEdge()), loopClass(nullptr), faceHint(-1), owner(nullptr),
      ownerSet(nullptr), propertyID(0)
{
    isA = S_StrovaTrimLoop;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaTrimLoop::StrovaTrimLoop(StrovaContext *context, cSetStrovaTrimEdge *loopEdgesIn)
    : StrovaObject(context), loopEdges(loopEdgesIn != nullptr ? loopEdgesIn : new cSetStrovaTrimEdge()),
      loopClass(new SKVString()), faceHint(-1), owner(nullptr), ownerSet(nullptr), propertyID(0)
{
    isA = S_StrovaTrimLoop;
    for (int i = 0; i < loopEdges->Count(); i++) {
        StrovaTrimEdge *edge = loopEdges->NthObject(i);
        if (edge != nullptr)
            edge->ownerLoop = this;
    }
}

StrovaTrimLoop::~StrovaTrimLoop()
{
    delete loopClass;
    delete loopEdges;
}

// The wireframe relinks its free loops, and an edge set its own, with the
// wireframe as parent.
void StrovaTrimLoop::Relink(StrovaObject *parent)
{
    owner = dynamic_cast<StrovaWireframe *>(parent);
    for (int i = 0; i < loopEdges->Count(); i++) {
        StrovaTrimEdge *edge = loopEdges->NthObject(i);
        if (edge != nullptr)
            edge->ownerLoop = this;
    }
}

void StrovaTrimLoop::Archive(StrovaContext *context, FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Files before kLoopClassFrom hold no class: the loop reads with an empty one.
template <class Walk>
void StrovaTrimLoop::Fields(Walk &w)
{
    const int version = w.Version();
    w.Comment("; trim loop");
    if (Since(version, kTrimLoopIdsFrom)) {
        if constexpr (Walk::kReading)
            ReadId(w.Context(), w.File());
        else
            w.Field(uniqueID);
    }
    if (Since(version, kLoopClassFrom))
        w.String(loopClass);
    else if constexpr (Walk::kReading)
        loopClass = new SKVString();
    if (Since(version, kFaceHintFrom))
        w.Field(faceHint);
    if (Since(version, kLoopPropertyFrom))
        w.Field(propertyID);
    w.Set(*loopEdges);
}

StrovaWireframe *StrovaTrimLoop::Owner()
{
    return owner;
}

StrovaEdgeSet *StrovaTrimLoop::OwnerSet()
{
    return ownerSet;
}

StrovaProperty *StrovaTrimLoop::OwnerProperty(StrovaModel *model)
{
    if (propertyID == 0 || model == nullptr)
        return nullptr;
    return model->GlobalPropertyIdentifiedBy(propertyID);
}

SKVString *StrovaTrimLoop::LoopClass()
{
    return loopClass;
}

void StrovaTrimLoop::SetLoopClass(char *newClass)
{
    SKVString *replacement = new SKVString(newClass);
    delete loopClass;
    loopClass = replacement;
}

int StrovaTrimLoop::FaceHint()
{
    return faceHint;
}

void StrovaTrimLoop::SetFaceHint(int hint)
{
    faceHint = hint;
}

void StrovaTrimLoop::AddLoopEdge(StrovaTrimEdge *existingEdge)
{
    if (existingEdge == nullptr)
        return;
    *loopEdges += existingEdge;
    existingEdge->ownerLoop = this;
}

// Stubs must not hand out what was deleted: the load number of the wireframe
// moves on.
void StrovaTrimLoop::DropLoopEdge(StrovaTrimEdge *existingEdge)
{
    if (existingEdge == nullptr)
        return;
    if (!(*loopEdges -= existingEdge)) {
        existingEdge->ownerLoop = nullptr;
        return;
    }
    StrovaWireframe *wireframe = owner;
    if (wireframe == nullptr && ownerSet != nullptr)
        wireframe = ownerSet->Owner();
    if (wireframe != nullptr)
        wireframe->loadNo++;
}

StrovaTrimEdge *StrovaTrimLoop::NthLoopEdge(int zeroBasedOrdinal)
{
    return loopEdges->NthObject(zeroBasedOrdinal);
}

int StrovaTrimLoop::CountOfLoopEdge()
{
    return loopEdges->Count();
}

// Each edge must end at the very vertex the next one starts at, and the last
// one at the first one's start. Ends that do not resolve compare equal.
STROVABOOL StrovaTrimLoop::IsLoop(StrovaModel *model)
{
    int edges = loopEdges->Count();
    if (edges < 2)
        return 0;
    StrovaTrimEdge *first = loopEdges->NthObject(0);
    StrovaTrimEdge *reached = first;
    for (int i = 1; i < edges; i++) {
        StrovaTrimEdge *next = loopEdges->NthObject(i);
        if (reached == nullptr || next == nullptr)
            return 0;
        if (reached->EndingPoint(model) != next->StartingPoint(model))
            return 0;
        reached = next;
    }
    if (reached == nullptr || first == nullptr)
        return 0;
    return reached->EndingPoint(model) == first->StartingPoint(model) ? 1 : 0;
}

STROVABOOL StrovaTrimLoop::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaTrimLoop)
        return 1;
    return StrovaObject::IsOfType(thisType);
}
