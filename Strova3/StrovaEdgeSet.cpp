/*
 * Holds the boundary and interior trim loops of one outline within a wireframe, and names the
 * object outlined by type code and identifier, which are looked up in a model on request. One
 * template, Fields, walks the record for both the reading constructor and Archive, so the two
 * share a single layout. A set read from a file stays unlinked until Relink gives it its wireframe
 * and points its loops back at it. Loops enter either list through TakeOver, which first detaches
 * them from their previous holder.
 */
#include "StrovaEdgeSet.h"
#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaContext.h"
#include "StrovaFaultIntersection.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaTrimLoop.h"
#include "StrovaWireframe.h"
#include "StrovaWireframeOwner.h"
#include "cSetStrovaTrimEdge.h"
#include "cSetStrovaTrimLoop.h"

#include <initializer_list>

namespace {

// The context a new edge set takes its identifier from. Without wireframe
// data in memory the owner has no wireframe to take it, so nothing is built.
StrovaContext *ContextForNewEdgeSet(StrovaWireframeOwner *ownerIn)
{
    StrovaModel *model = ownerIn != nullptr ? ownerIn->ParentModel() : nullptr;
    if (model == nullptr || !model->IsWireframeLoaded())
        throw "the owner has no wireframe: its model's wireframe data are not loaded";
    return model->Context();
}

} // namespace

// The base class is initialised first, so ContextForNewEdgeSet throws for a null owner, a missing
// model or unloaded data before the later initialiser for recordContext dereferences ownerIn and
// its model.
StrovaEdgeSet::StrovaEdgeSet(StrovaWireframeOwner *ownerIn)
    : StrovaObject(ContextForNewEdgeSet(ownerIn)), boundaryLoops(nullptr), interiorLoops(nullptr), owner(nullptr),
      ownerIsA(S_TOMBSTONE), ownerId(0), recordContext(ownerIn->ParentModel()->Context())
{
    owner = ownerIn->Wireframe();
    // Tested before the lists are allocated: a constructor that throws does not run its own
    // destructor, so lists made earlier would leak.
    if (owner == nullptr)
        throw "the owner has no wireframe: its model's wireframe data are not loaded";
    boundaryLoops = new cSetStrovaTrimLoop();
    interiorLoops = new cSetStrovaTrimLoop();
    isA = S_StrovaEdgeSet;
    owner->LoadForNewObject(uniqueID);
    owner->AddEdgeSet(this);
}

// Type code 0 marks an edge set read but not yet relinked.
StrovaEdgeSet::StrovaEdgeSet(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), boundaryLoops(new cSetStrovaTrimLoop()), interiorLoops(new cSetStrovaTrimLoop()),
      owner(nullptr), ownerIsA(S_TOMBSTONE), ownerId(0), recordContext(context)
{
    isA = S_TOMBSTONE;
    // Reading goes by the version of the file being read, writing by the context's FileVersion, so
    // a set read from an older file is written in the output's layout.
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaEdgeSet::~StrovaEdgeSet()
{
    delete boundaryLoops;
    delete interiorLoops;
}

// Only an edge set not relinked yet takes the wireframe; its loops get the
// wireframe too, and this edge set as theirs.
void StrovaEdgeSet::Relink(StrovaObject *parent)
{
    // A set made in memory already has its final type code, and a relinked one got it on the first
    // call, so for both this call changes nothing.
    if (isA != S_TOMBSTONE)
        return;
    isA = S_StrovaEdgeSet;
    owner = dynamic_cast<StrovaWireframe *>(parent);
    boundaryLoops->Relink(parent);
    interiorLoops->Relink(parent);
    cSetStrovaTrimLoop *lists[] = {boundaryLoops, interiorLoops};
    for (cSetStrovaTrimLoop *loops : lists) {
        for (int i = 0; i < loops->Count(); i++) {
            StrovaTrimLoop *loop = loops->NthObject(i);
            // TakeOver finds the lists to remove a loop from through this pointer, so a loop
            // without it could end up held by two lists.
            if (loop != nullptr)
                loop->ownerSet = this;
        }
    }
}

void StrovaEdgeSet::Archive(FILE *archiveFile)
{
    StrovaContext *context = recordContext;
    // The model's context is preferred; recordContext serves a set with no wireframe or one whose
    // wireframe has no model.
    StrovaModel *model = owner != nullptr ? owner->ParentModel() : nullptr;
    if (model != nullptr)
        context = model->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Files older than kEdgeSetLoopsFrom hold plain edge lists, which the reader
// makes into one loop each; the writer, which never writes those versions,
// writes loops at every version.
template <class Walk>
void StrovaEdgeSet::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    w.Comment("; edge set");
    if (Since(version, kEdgeSetIdsFrom)) {
        if constexpr (Walk::kReading)
            ReadId(context, archiveFile);
        else
            w.Field(uniqueID);
    }
    if (Since(version, kBusinessOwnersFrom)) {
        int type = 0;
        int identifier = 0;
        if constexpr (!Walk::kReading) {
            type = static_cast<int>(ownerIsA);
            identifier = ownerId;
        }
        // Both numbers are read even when the code proves unusable, so that the next field starts
        // at the right place.
        w.Field(type);
        w.Field(identifier);
        // A code that names no kind names no owner.
        if constexpr (Walk::kReading) {
            // The identifier is accepted only together with a usable code. A stored pair of 0 and
            // 57 fails the first comparison, so ownerIsA and ownerId both keep the 0 they were
            // constructed with.
            if (type > S_TOMBSTONE && type <= S_StrovaLogicalOrderEntry) {
                ownerIsA = static_cast<_StrovaObjectType>(type);
                ownerId = identifier;
            }
        }
    }
    if constexpr (Walk::kReading) {
        if (Before(version, kEdgeSetLoopsFrom)) {
            // The old record holds the boundary edges first, then the interior ones. Each list
            // gets its one loop without a test for an empty edge list.
            for (cSetStrovaTrimLoop *loops : {boundaryLoops, interiorLoops}) {
                cSetStrovaTrimEdge *edges = new cSetStrovaTrimEdge();
                edges->UnArchive(context, archiveFile);
                *loops += new StrovaTrimLoop(context, edges);
            }
            // The old record ends here; going on to the loop sets below would consume data that
            // belongs to whatever follows it.
            return;
        }
    }
    w.Set(*boundaryLoops);
    w.Set(*interiorLoops);
}

// A free loop leaves its wireframe's loops, and a loop of an edge set that
// edge set's lists, without being deleted, so that one list alone owns it.
void StrovaEdgeSet::TakeOver(StrovaTrimLoop *loop)
{
    // The loop must not be null; both callers check. Adding an interior loop that is now a
    // boundary loop of this same set also passes through here: it leaves boundaryLoops first and
    // is then added to interiorLoops, so it moves rather than being held twice.
    if (loop->owner != nullptr) {
        loop->owner->trimLoops->Relinquish(loop);
        loop->owner = nullptr;
    }
    if (loop->ownerSet != nullptr) {
        // A loop knows its edge set but not which of the two lists holds it, so both are asked to
        // let go.
        loop->ownerSet->boundaryLoops->Relinquish(loop);
        loop->ownerSet->interiorLoops->Relinquish(loop);
    }
    loop->ownerSet = this;
}

void StrovaEdgeSet::AddBoundaryLoop(StrovaTrimLoop *existingLoop)
{
    if (existingLoop == nullptr)
        return;
    TakeOver(existingLoop);
    *boundaryLoops += existingLoop;
}

void StrovaEdgeSet::DropBoundaryLoop(StrovaTrimLoop *existingLoop)
{
    if (existingLoop == nullptr)
        return;
    // Only the false branch may still touch the loop, because a true result means it has been
    // deleted.
    if (!(*boundaryLoops -= existingLoop)) {
        existingLoop->ownerSet = nullptr;
        return;
    }
    // Stubs must not hand out what was deleted.
    if (owner != nullptr)
        owner->loadNo++;
}

StrovaTrimLoop *StrovaEdgeSet::NthBoundaryLoop(int zeroBasedOrdinal)
{
    return boundaryLoops->NthObject(zeroBasedOrdinal);
}

void StrovaEdgeSet::AddInteriorLoop(StrovaTrimLoop *existingLoop)
{
    if (existingLoop == nullptr)
        return;
    TakeOver(existingLoop);
    *interiorLoops += existingLoop;
}

void StrovaEdgeSet::DropInteriorLoop(StrovaTrimLoop *existingLoop)
{
    if (existingLoop == nullptr)
        return;
    if (!(*interiorLoops -= existingLoop)) {
        existingLoop->ownerSet = nullptr;
        return;
    }
    // The load number rises for the same reason as in DropBoundaryLoop: edge set stubs note it
    // beside the pointer they remember.
    if (owner != nullptr)
        owner->loadNo++;
}

StrovaTrimLoop *StrovaEdgeSet::NthInteriorLoop(int zeroBasedOrdinal)
{
    return interiorLoops->NthObject(zeroBasedOrdinal);
}

StrovaTrimLoop *StrovaEdgeSet::TrimLoopIdentifiedBy(int identifier)
{
    StrovaTrimLoop *found = boundaryLoops->ObjectIdentifiedBy(identifier);
    if (found == nullptr)
        found = interiorLoops->ObjectIdentifiedBy(identifier);
    return found;
}

StrovaObject *StrovaEdgeSet::StrovaBusinessOwner(StrovaModel *model)
{
    if (model == nullptr)
        return nullptr;
    // The lookup is repeated on each call, as no pointer to the business owner is kept. Kinds
    // without a case give null even if Fields accepts their code: S_StrovaLogicalOrderEntry passes
    // the range test there, is written back unchanged, and still finds nothing here. A new kind of
    // business owner needs its own case.
    switch (ownerIsA) {
    case S_StrovaSection:
        return model->SectionIdentifiedBy(ownerId);
    case S_StrovaBlockUnitSide:
        return model->BlockUnitSideIdentifiedBy(ownerId);
    case S_StrovaBlockUnitHorizonSurface:
        return model->HorizonSurfaceIdentifiedBy(ownerId);
    case S_StrovaReferenceSurface:
        return model->ReferenceSurfaceIdentifiedBy(ownerId);
    case S_StrovaMacroVolume:
        return model->MacroVolumeIdentifiedBy(ownerId);
    case S_StrovaGeobodySurface:
        return model->GeobodySurfaceIdentifiedBy(ownerId);
    case S_StrovaGeobodyVolume:
        return model->GeobodyVolumeIdentifiedBy(ownerId);
    case S_StrovaFaultIntersection:
        return model->FaultIntersectionIdentifiedBy(ownerId);
    default:
        return nullptr;
    }
}

int StrovaEdgeSet::CountOfBoundaryLoop()
{
    return boundaryLoops->Count();
}

int StrovaEdgeSet::CountOfInteriorLoop()
{
    return interiorLoops->Count();
}

StrovaWireframe *StrovaEdgeSet::Owner()
{
    // Null for a set read from a file until Relink has run.
    return owner;
}

STROVABOOL StrovaEdgeSet::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaEdgeSet)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

void StrovaEdgeSet::SetStrovaBusinessOwner(StrovaObject *businessOwner)
{
    // Only the type code and identifier are recorded, so the set does not own or point to the
    // object. Null resets both to 0, the state of a set with no business owner.
    ownerIsA = businessOwner != nullptr ? businessOwner->IsA() : S_TOMBSTONE;
    ownerId = businessOwner != nullptr ? businessOwner->Identifier() : 0;
    if (owner != nullptr)
        owner->MarkWireframeChanged();
}
