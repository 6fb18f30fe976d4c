/*
 * Keeps two sets for one volume of a geobody part: its surfaces with their roles, and stubs of its
 * K layer edge sets. Archive and Relink deal with the surfaces, while the K layers travel in the
 * wireframe file together with the surfaces' own shares. Both directions of that file run through
 * ShareFields, which keeps K layers first and surfaces second. Context and model are reached
 * through the parent part, which a volume read from a file gets only in Relink.
 */
#include "StrovaGeobodyVolume.h"
#include "EdgeSetStubs.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaIdTree.h"
#include "StrovaModel.h"
#include "StrovaSurface.h"
#include "cSetStrovaEdgeSetStub.h"
#include "cSetStrovaGeobodySurface.h"
#include "cSetStrovaWireframe.h"

#include <vector>

namespace {

// Supplies the base class with its context, so a part outside a model throws before either set is
// allocated.
StrovaContext *ContextOfPart(StrovaGeobodyPart *part)
{
    StrovaGeobody *body = part != nullptr ? part->Body() : nullptr;
    StrovaModel *model = body != nullptr ? body->ParentModel() : nullptr;
    if (model == nullptr)
        throw "a geobody volume needs a part of a geobody of a model";
    return model->Context();
}

} // namespace

StrovaGeobodyVolume::StrovaGeobodyVolume(StrovaGeobodyPart *parentPartIn)
    : StrovaHistoryObject(ContextOfPart(parentPartIn)), parentPart(parentPartIn),
      surfaces(new cSetStrovaGeobodySurface()), kLayerEdges(new cSetStrovaEdgeSetStub())
{
    isA = S_StrovaGeobodyVolume;
}

StrovaGeobodyVolume::StrovaGeobodyVolume(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), parentPart(nullptr), surfaces(new cSetStrovaGeobodySurface()),
      kLayerEdges(new cSetStrovaEdgeSetStub())
{
    isA = S_StrovaGeobodyVolume;
    ReadId(context, archiveFile);
    surfaces->UnArchive(context, archiveFile);
    // Comes after ReadId, so the volume is added under its stored identifier. The context may have
    // no such tree, and then the volume is not registered.
    if (context->geobodyVolumes != nullptr)
        context->geobodyVolumes->Add(this);
}

StrovaGeobodyVolume::~StrovaGeobodyVolume()
{
    delete surfaces;
    delete kLayerEdges;
}

StrovaModel *StrovaGeobodyVolume::Model()
{
    StrovaGeobody *body = parentPart != nullptr ? parentPart->Body() : nullptr;
    return body != nullptr ? body->ParentModel() : nullptr;
}

void StrovaGeobodyVolume::AddGeobodySurface(StrovaSurface *existingSurface, StrovaGeobodySurface::Role role)
{
    // Shares in the wireframe file are walked in set order and must line up with the surfaces, so
    // this call has to precede any change to the set. DropGeobodySurface keeps the same order.
    StrovaModel::LoadWireframeBeforeSharesChange(Model());
    if (existingSurface == nullptr)
        return;
    *surfaces += new StrovaGeobodySurface(this, existingSurface, role);
}

void StrovaGeobodyVolume::DropGeobodySurface(StrovaSurface *existingSurface)
{
    StrovaModel::LoadWireframeBeforeSharesChange(Model());
    if (existingSurface == nullptr)
        return;
    // The same surface can be held more than once, for instance as TOP and as SIDE, and each entry
    // goes. Walking from the end means a removal does not shift the entries still to be visited:
    // with A, B, A, dropping A removes index 2, keeps 1 and removes 0.
    for (int i = surfaces->Count() - 1; i >= 0; i--) {
        StrovaGeobodySurface *held = surfaces->NthObject(i);
        if (held != nullptr && held->Surface() == existingSurface)
            *surfaces -= i;
    }
}

void StrovaGeobodyVolume::DropGeobodySurface(StrovaGeobodySurface *existingSurface)
{
    StrovaModel::LoadWireframeBeforeSharesChange(Model());
    if (existingSurface == nullptr)
        return;
    *surfaces -= existingSurface;
}

int StrovaGeobodyVolume::SurfaceCount()
{
    return surfaces->Count();
}

StrovaGeobodySurface *StrovaGeobodyVolume::NthGeobodySurface(int zeroBasedOrdinal)
{
    return surfaces->NthObject(zeroBasedOrdinal);
}

StrovaGeobodySurface *StrovaGeobodyVolume::GeobodySurfaceIdentifiedBy(int id)
{
    return surfaces->ObjectIdentifiedBy(id);
}

StrovaGeobodyPart *StrovaGeobodyVolume::ParentPart()
{
    return parentPart;
}

// Needs a parent part that belongs to a model, because ContextOfPart throws otherwise. The set
// receives a stub rather than the edge set itself, and the edge set then names this volume as its
// business owner.
void StrovaGeobodyVolume::AddKLayerEdge(StrovaEdgeSet *existingEdgeSet)
{
    if (existingEdgeSet == nullptr)
        return;
    *kLayerEdges += new StrovaEdgeSetStub(ContextOfPart(parentPart), existingEdgeSet);
    existingEdgeSet->SetStrovaBusinessOwner(this);
}

// The set holds stubs, so the one naming this edge set is looked up first and then deleted as in
// the other overload.
STROVABOOL StrovaGeobodyVolume::DeleteKLayerEdge(StrovaEdgeSet *existingEdgeSet)
{
    return EdgeSetStubs::Delete(kLayerEdges, EdgeSetStubs::Naming(kLayerEdges, existingEdgeSet));
}

STROVABOOL StrovaGeobodyVolume::DeleteKLayerEdge(StrovaEdgeSetStub *existingEdgeSet)
{
    return EdgeSetStubs::Delete(kLayerEdges, existingEdgeSet);
}

StrovaEdgeSetStub *StrovaGeobodyVolume::NthKLayerEdge(int zeroBasedOrdinal)
{
    return kLayerEdges->NthObject(zeroBasedOrdinal);
}

int StrovaGeobodyVolume::KLayerEdgeCount()
{
    return kLayerEdges->Count();
}

STROVABOOL StrovaGeobodyVolume::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaGeobodyVolume)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaGeobodyVolume::Archive(FILE *archiveFile)
{
    StrovaContext *context = Model()->Context();
    myfcomment(context, archiveFile, "; StrovaGeobodyVolume");
    myfprintf(context, archiveFile, Identifier());
    surfaces->Archive(context, archiveFile);
}

void StrovaGeobodyVolume::Relink(StrovaObject *parentObject)
{
    StrovaGeobodyPart *part = dynamic_cast<StrovaGeobodyPart *>(parentObject);
    if (part != nullptr)
        parentPart = part;
    // The parent part is set before this so that surfaces climbing through this volume can reach
    // the model.
    surfaces->Relink(this);
}

void StrovaGeobodyVolume::DropWireframeMemory()
{
    // An empty set replaces the deleted one because the other methods use kLayerEdges without a
    // null test.
    delete kLayerEdges;
    kLayerEdges = new cSetStrovaEdgeSetStub();
    surfaces->DropWireframeMemory();
}

void StrovaGeobodyVolume::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    // The caller's model comes first, since a volume not yet relinked cannot find its own. With
    // neither, nothing is read and the file position does not move.
    if (model == nullptr)
        model = Model();
    if (model == nullptr)
        return;
    StrovaContext *context = model->Context();
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    ShareFields(reader, model);
}

void StrovaGeobodyVolume::RelinkWireframeData(StrovaObject *parentObject)
{
    surfaces->RelinkWireframeData(parentObject);
}

void StrovaGeobodyVolume::ArchiveWireframeData(FILE *archiveFile)
{
    StrovaContext *context = Model()->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    // The writing path makes no use of the model argument; WriteActualEdgeSet finds the model
    // itself.
    ShareFields(writer, nullptr);
}

// The K layers, stubs from kWireframeRecordsFrom and edge-set records before
// (which a reader hands to the model's wireframe set), then the surfaces'
// shares.
template <class Walk>
void StrovaGeobodyVolume::ShareFields(Walk &w, StrovaModel *model)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    if constexpr (Walk::kReading) {
        delete kLayerEdges;
        kLayerEdges = new cSetStrovaEdgeSetStub();
    }
    if (Since(w.Version(), kWireframeRecordsFrom)) {
        w.Set(*kLayerEdges);
    } else if constexpr (Walk::kReading) {
        int stored = 0;
        w.Field(stored);
        // An edge-set record takes at least its two loop counts.
        if (!myfcountfits(context, archiveFile, stored, 8, 4)) {
            // A count that cannot fit is reported as a read failure before the loop, so a damaged
            // number does not drive the allocations below.
            myfreadfailure(context);
            return;
        }
        cSetStrovaWireframe *wireframes = StrovaGeobody::WireframesOf(model);
        // With a stored count of 3 and a failure in the second record, the first stub stays in the
        // set, the unfinished edge set is deleted and the surfaces' shares are not read.
        for (int i = 0; i < stored && !w.Failed(); i++) {
            StrovaEdgeSet *edgeSet = new StrovaEdgeSet(context, archiveFile);
            if (w.Failed()) {
                delete edgeSet;
                return;
            }
            StrovaEdgeSetStub *stub = new StrovaEdgeSetStub(context, edgeSet);
            wireframes->SaveCompatibleEdgeSet(edgeSet, this, stub);
            *kLayerEdges += stub;
        }
    } else {
        WriteActualEdgeSet(context, archiveFile);
    }
    if constexpr (Walk::kReading) {
        if (w.Failed())
            return;
        // A surface read from a file has no parent volume until Relink. Setting it here lets code
        // that runs while the shares are read climb from the surface to this volume.
        for (int i = 0; i < surfaces->Count(); i++) {
            if (StrovaGeobodySurface *surface = surfaces->NthObject(i))
                surface->parentVolume = this;
        }
        surfaces->UnArchiveWireframeData(model, archiveFile);
    } else {
        surfaces->ArchiveWireframeData(archiveFile);
    }
}

// The edge sets the stubs resolve to; a stub that resolves to none is left out.
void StrovaGeobodyVolume::WriteActualEdgeSet(StrovaContext *context, FILE *archiveFile)
{
    StrovaModel *model = Model();
    // The count is written ahead of the records, so the stubs are all resolved first. Three stubs
    // of which one resolves to nothing give a count of 2 and two records, which is what the
    // reading loop expects.
    std::vector<StrovaEdgeSet *> found;
    for (int i = 0; i < kLayerEdges->Count(); i++) {
        StrovaEdgeSetStub *stub = kLayerEdges->NthObject(i);
        StrovaEdgeSet *edgeSet = stub != nullptr ? stub->EdgeSet(model, 1) : nullptr;
        if (edgeSet != nullptr)
            found.push_back(edgeSet);
    }
    myfprintf(context, archiveFile, static_cast<int>(found.size()));
    for (StrovaEdgeSet *edgeSet : found)
        edgeSet->Archive(archiveFile);
}
