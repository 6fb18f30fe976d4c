#include "cSetStrovaWireframe.h"

#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaEdgeSet.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaMacroVolume.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaFaultIntersection.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineStub.h"
#include "StrovaProperty.h"
#include "StrovaSection.h"
#include "StrovaSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaTrimVertex.h"
#include "StrovaTrimVertexStub.h"
#include "StrovaWireframe.h"
#include "StrovaWireframeOwner.h"
#include "StrovaWireframeStub.h"
#include "cSetStrovaPolyLine.h"
#include "cSetStrovaPolyLineStub.h"
#include "cSetStrovaTrimEdge.h"
#include "cSetStrovaTrimLoop.h"
#include "cSetStrovaTrimVertex.h"
#include "RecordWalk.hpp"
#include "cSetStrova.inl"

#include <vector>

#include <cstdlib>
#include <memory>
#include <new>

STROVA_SET_ELEMENTS(StrovaWireframe, true)

namespace {

// The saved list grows by this many entries at a time.
const int kCompatibleGrowth = 2000;

} // namespace

cSetStrovaWireframe::cSetStrovaWireframe()
    : savedCompatible(nullptr), compatibleAllocated(0), compatibleCount(0), objects(nullptr), allocated(10), count(0),
      oldPolyLines(nullptr), oldTrimVertexes(nullptr), isRadiating(false), retired(nullptr)
{
    objects = StrovaOwningSet::NewSlots<StrovaWireframe>(allocated);
}

// Besides the wireframes, whatever a file of the older layout left that a
// relink never placed: it belongs to no one else. The users' stubs are not
// touched: their holders may have dropped them already.
cSetStrovaWireframe::~cSetStrovaWireframe()
{
    StrovaOwningSet::DeleteAll(objects, count);
    StrovaOwningSet::FreeSlots(objects);
    delete retired;
    delete oldPolyLines;
    delete oldTrimVertexes;
    for (int i = 0; i < compatibleCount; i++) {
        delete savedCompatible[i]->wireframeObj;
        delete savedCompatible[i];
    }
    std::free(savedCompatible);
}

STROVA_SET_APPEND(cSetStrovaWireframe, StrovaWireframe)
STROVA_SET_CORE(cSetStrovaWireframe, StrovaWireframe)
STROVA_SET_OBJECT_NAMED(cSetStrovaWireframe, StrovaWireframe)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaWireframe, StrovaWireframe)
STROVA_SET_ARCHIVE(cSetStrovaWireframe, StrovaWireframe, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaWireframe, StrovaWireframe)

void cSetStrovaWireframe::UnArchiveIdentifiers(StrovaContext *context, FILE *archiveFile)
{
    int records = StrovaOwningSet::ReadCount<StrovaWireframe>(context, archiveFile);
    std::unique_ptr<StrovaWireframe> scratch;
    for (int i = 0; i < records && StrovaOwningSet::MoreRecords(context, archiveFile); i++) {
        if (scratch == nullptr) {
            scratch.reset(new StrovaWireframe(context, archiveFile));
        } else {
            RecordReader reader(context, archiveFile, context->ReadFileVersion());
            scratch->Fields(reader);
        }
    }
}
STROVA_SET_PASS_ON(cSetStrovaWireframe, StrovaWireframe, UnloadWireframe, UnloadWireframe, (), ())
STROVA_SET_PASS_ON(cSetStrovaWireframe, StrovaWireframe, CopyWireframeData, CopyWireframeData, (char *oldPathName),
                   (oldPathName))
STROVA_SET_PASS_ON(cSetStrovaWireframe, StrovaWireframe, DropWireframeMemory, DropWireframeMemory, (), ())
STROVA_SET_PASS_ON(cSetStrovaWireframe, StrovaWireframe, UpdateWireframeData, UpdateWireframeData, (), ())
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaWireframe, StrovaWireframe, WireframeFileTruncated)
STROVA_SET_RELINQUISH(cSetStrovaWireframe, StrovaWireframe)

void cSetStrovaWireframe::Relink(StrovaObject *parent)
{
    for (int i = 0; i < count; i++) {
        if (objects[i] != nullptr)
            objects[i]->Relink(parent);
    }
    FindWireframeForCompatibles();
}

STROVABOOL cSetStrovaWireframe::Retire(StrovaWireframe *existingObject)
{
    int ndx = StrovaOwningSet::Find(objects, count, existingObject);
    if (existingObject == nullptr || ndx < 0)
        return 0;
    StrovaOwningSet::Take(objects, count, ndx);
    // Its data go (the new load number tells every stub), its data file is
    // scheduled for deletion and it is never loaded again.
    existingObject->DeleteWireframe();
    existingObject->DetachOwner();
    if (retired == nullptr)
        retired = new cSetStrovaWireframe();
    *retired += existingObject;
    return 1;
}

// ---------------------------------------------------------------------------
// The old layout's two lists: every polyline, then every trim vertex, of the
// wireframes not deleted, wireframe by wireframe. The model has the data of
// every such wireframe read before it writes.

namespace {
// The count of every element of the sets, then each element written in turn.
template <class Set, class Write>
void ArchiveAcross(StrovaContext *context, FILE *archiveFile, const std::vector<Set *> &sets, Write write)
{
    int total = 0;
    for (Set *set : sets) {
        for (int n = 0; n < set->Count(); n++) {
            if (set->NthObject(n) != nullptr)
                total++;
        }
    }
    myfprintf(context, archiveFile, total);
    for (Set *set : sets) {
        for (int n = 0; n < set->Count(); n++) {
            if (set->NthObject(n) != nullptr)
                write(set->NthObject(n));
        }
    }
}
} // namespace

void cSetStrovaWireframe::ArchiveCompatiblePolyLines(StrovaContext *context, FILE *archiveFile)
{
    std::vector<cSetStrovaPolyLine *> sets;
    for (int i = 0; i < count; i++) {
        if (objects[i] != nullptr && !objects[i]->isDeleted)
            sets.push_back(objects[i]->polyLines);
    }
    ArchiveAcross(context, archiveFile, sets, [archiveFile](StrovaPolyLine *line) { line->Archive(archiveFile); });
}

void cSetStrovaWireframe::ArchiveCompatibleTrimVertexes(StrovaContext *context, FILE *archiveFile)
{
    std::vector<cSetStrovaTrimVertex *> sets;
    for (int i = 0; i < count; i++) {
        if (objects[i] != nullptr && !objects[i]->isDeleted)
            sets.push_back(objects[i]->trimVertexes);
    }
    ArchiveAcross(context, archiveFile, sets,
                  [context, archiveFile](StrovaTrimVertex *vertex) { vertex->Archive(context, archiveFile); });
}

void cSetStrovaWireframe::UnArchiveCompatiblePolyLines(StrovaContext *context, FILE *archiveFile)
{
    delete oldPolyLines;
    oldPolyLines = nullptr;
    oldPolyLines = new cSetStrovaPolyLine();
    oldPolyLines->UnArchive(context, archiveFile);
}

void cSetStrovaWireframe::UnArchiveCompatibleTrimVertexes(StrovaContext *context, FILE *archiveFile)
{
    delete oldTrimVertexes;
    oldTrimVertexes = nullptr;
    oldTrimVertexes = new cSetStrovaTrimVertex();
    oldTrimVertexes->UnArchive(context, archiveFile);
}

// ---------------------------------------------------------------------------
// Edge sets and trim loops of the old layout, handed in by their users

void cSetStrovaWireframe::SaveCompatibleEdgeSet(StrovaEdgeSet *edgeSet, StrovaObject *user, StrovaWireframeStub *stub)
{
    SaveTriplet(edgeSet, user, stub);
}

void cSetStrovaWireframe::SaveCompatibleTrimLoop(StrovaTrimLoop *trimLoop, StrovaObject *user,
                                                 StrovaWireframeStub *stub)
{
    SaveTriplet(trimLoop, user, stub);
}

void cSetStrovaWireframe::SaveTriplet(StrovaObject *wireframeObj, StrovaObject *userObj, StrovaWireframeStub *stub)
{
    if (compatibleCount == compatibleAllocated) {
        int grown = compatibleAllocated + kCompatibleGrowth;
        void *slots = std::realloc(savedCompatible, sizeof(Triplet *) * static_cast<size_t>(grown));
        if (slots == nullptr)
            throw std::bad_alloc();
        savedCompatible = static_cast<Triplet **>(slots);
        compatibleAllocated = grown;
    }
    savedCompatible[compatibleCount++] = new Triplet{wireframeObj, userObj, stub};
}

// ---------------------------------------------------------------------------
// Placing the old objects

// Nothing to do unless a file of the older layout was read; saved entries
// then wait for a later relink. Otherwise every old object goes to a
// wireframe (or, with no wireframe in the model, is deleted) and the
// conversion state is released.
void cSetStrovaWireframe::FindWireframeForCompatibles()
{
    if (oldPolyLines == nullptr)
        return;

    // The edge sets and trim loops, with the polylines and trim vertices they use.
    for (int i = 0; i < compatibleCount; i++) {
        Triplet *entry = savedCompatible[i];
        if (entry->wireframeObj != nullptr && PlaceSaved(entry))
            entry->wireframeObj = nullptr;
    }

    // The polylines no edge uses follow their end vertices.
    for (int i = 0; i < oldPolyLines->Count(); i++) {
        StrovaPolyLine *line = oldPolyLines->NthObject(i);
        if (line != nullptr)
            CopyFromVertex(line);
    }

    // The rest goes to the first wireframe, or with none is deleted.
    StrovaWireframe *first = FirstWireframe();
    for (int i = 0; i < oldPolyLines->Count(); i++) {
        StrovaPolyLine *line = oldPolyLines->NthObject(i);
        if (line == nullptr || line->owner != nullptr)
            continue;
        if (first != nullptr) {
            line->Relink(first);
            first->AddPolyLine(line);
            ExtendFromWireframe(first, line);
        } else {
            oldPolyLines->objects[i] = nullptr;
            delete line;
        }
    }
    if (oldTrimVertexes != nullptr) {
        for (int i = 0; i < oldTrimVertexes->Count(); i++) {
            StrovaTrimVertex *vertex = oldTrimVertexes->NthObject(i);
            if (vertex == nullptr || vertex->owner != nullptr)
                continue;
            if (first != nullptr) {
                vertex->Relink(first);
                first->AddTrimVertex(vertex);
            } else {
                oldTrimVertexes->objects[i] = nullptr;
                delete vertex;
            }
        }
    }

    // Every old object now belongs to a wireframe or is gone.
    oldPolyLines->GiveUpObjects();
    delete oldPolyLines;
    oldPolyLines = nullptr;
    if (oldTrimVertexes != nullptr) {
        oldTrimVertexes->GiveUpObjects();
        delete oldTrimVertexes;
        oldTrimVertexes = nullptr;
    }

    // An entry left unplaced has no wireframe to go to: its object is
    // deleted, and its user's stub forgets it and points nowhere.
    for (int i = 0; i < compatibleCount; i++) {
        Triplet *entry = savedCompatible[i];
        if (entry->wireframeObj != nullptr) {
            StrovaWireframeStub *stub = entry->stub;
            if (stub != nullptr && stub->IsA() == S_StrovaEdgeSetStub)
                static_cast<StrovaEdgeSetStub *>(stub)->actualEdgeSet = nullptr;
            else if (stub != nullptr && stub->IsA() == S_StrovaTrimLoopStub)
                static_cast<StrovaTrimLoopStub *>(stub)->actualLoop = nullptr;
            if (stub != nullptr)
                stub->loadNo = -1;
            delete entry->wireframeObj;
        }
        delete entry;
    }
    compatibleCount = 0;
}

// An old edge set goes to the wireframe of owner (made when it has none),
// with the entry's user as its business owner; a user that lacks the
// relation to an owner gives its edge set to the first wireframe.
bool cSetStrovaWireframe::PlaceEdgeSet(Triplet *entry, StrovaWireframeOwner *owner)
{
    StrovaWireframe *wireframe = owner != nullptr ? owner->Wireframe() : FirstWireframe();
    if (wireframe == nullptr)
        return false;
    StrovaEdgeSet *edgeSet = static_cast<StrovaEdgeSet *>(entry->wireframeObj);
    edgeSet->Relink(wireframe);
    wireframe->AddEdgeSet(edgeSet);
    if (entry->stub != nullptr)
        entry->stub->SetWireframe(wireframe);
    edgeSet->SetStrovaBusinessOwner(entry->userObj);
    ExtendFromWireframe(wireframe, edgeSet);
    return true;
}

StrovaWireframe *cSetStrovaWireframe::FirstWireframe()
{
    return count > 0 ? objects[0] : nullptr;
}

// The wireframe an entry goes to is that of its user or of an object its user
// belongs to; false when there is none to go to.
bool cSetStrovaWireframe::PlaceSaved(Triplet *entry)
{
    StrovaObject *user = entry->userObj;
    if (user == nullptr)
        return false;
    switch (user->IsA()) {
    case S_StrovaSection:
    case S_StrovaReferenceSurface:
    case S_StrovaSurface:
        // A surface's outline goes to the surface's own wireframe.
        return PlaceEdgeSet(entry, static_cast<StrovaSurface *>(user));
    case S_StrovaBlockUnitSide: {
        StrovaMacroVolume *volume = static_cast<StrovaBlockUnitSide *>(user)->parentVolume;
        return PlaceEdgeSet(entry, volume != nullptr ? volume->ParentBlockUnit() : nullptr);
    }
    case S_StrovaMacroVolume:
        return PlaceEdgeSet(entry, static_cast<StrovaMacroVolume *>(user)->ParentBlockUnit());
    case S_StrovaBlockUnitHorizonSurface: {
        StrovaBlockUnitHorizonSurface *surface = static_cast<StrovaBlockUnitHorizonSurface *>(user);
        if (surface->BlockUnitAboveMe() != nullptr)
            return PlaceEdgeSet(entry, surface->BlockUnitAboveMe());
        if (surface->BlockUnitBelowMe() != nullptr)
            return PlaceEdgeSet(entry, surface->BlockUnitBelowMe());
        return PlaceEdgeSet(entry, surface);
    }
    case S_StrovaGeobodySurface: {
        StrovaGeobodyVolume *volume = static_cast<StrovaGeobodySurface *>(user)->parentVolume;
        StrovaGeobodyPart *part = volume != nullptr ? volume->ParentPart() : nullptr;
        return PlaceEdgeSet(entry, part != nullptr ? part->Body() : nullptr);
    }
    case S_StrovaGeobodyVolume: {
        StrovaGeobodyPart *part = static_cast<StrovaGeobodyVolume *>(user)->ParentPart();
        return PlaceEdgeSet(entry, part != nullptr ? part->Body() : nullptr);
    }
    case S_StrovaProperty: {
        // A property's loop goes to the wireframe of the surface it lies on.
        StrovaProperty *property = static_cast<StrovaProperty *>(user);
        StrovaSurface *surface = property->ParentSurface();
        StrovaWireframe *wireframe = surface != nullptr ? surface->Wireframe() : FirstWireframe();
        if (wireframe == nullptr)
            return false;
        StrovaTrimLoop *loop = static_cast<StrovaTrimLoop *>(entry->wireframeObj);
        loop->Relink(wireframe);
        wireframe->AddTrimLoop(loop);
        if (entry->stub != nullptr)
            entry->stub->SetWireframe(wireframe);
        loop->propertyID = property->Identifier();
        ExtendFromWireframe(wireframe, loop);
        return true;
    }
    case S_StrovaFaultIntersection: {
        // An intersection's loop goes to its major section's wireframe.
        StrovaSection *major = static_cast<StrovaFaultIntersection *>(user)->MajorSection();
        StrovaWireframe *wireframe = major != nullptr ? major->Wireframe() : FirstWireframe();
        if (wireframe == nullptr)
            return false;
        StrovaTrimLoop *loop = static_cast<StrovaTrimLoop *>(entry->wireframeObj);
        loop->Relink(wireframe);
        wireframe->AddTrimLoop(loop);
        if (entry->stub != nullptr)
            entry->stub->SetWireframe(wireframe);
        ExtendFromWireframe(wireframe, loop);
        return true;
    }
    default:
        return false;
    }
}

// An old polyline's end as an old trim vertex while its stub names no
// wireframe, otherwise as the stub finds it.
StrovaTrimVertex *cSetStrovaWireframe::OldEnd(StrovaTrimVertexStub *stub)
{
    if (stub == nullptr)
        return nullptr;
    if (stub->wireframeId < 1)
        return oldTrimVertexes != nullptr ? oldTrimVertexes->ObjectIdentifiedBy(stub->objectId) : nullptr;
    return stub->TrimVertex(count > 0 ? objects[0]->ParentModel() : nullptr, 0);
}

// The end as the polyline's stub finds it in the wireframes the placement fills.
StrovaTrimVertex *cSetStrovaWireframe::ResolvedEnd(StrovaPolyLine *polyLine, StrovaTrimVertexStub *stub)
{
    if (stub == nullptr)
        return nullptr;
    StrovaWireframe *wireframe = polyLine->owner;
    return stub->TrimVertex(wireframe != nullptr ? wireframe->ParentModel() : nullptr, 0);
}

void cSetStrovaWireframe::ExtendFromWireframe(StrovaWireframe *wireframe, StrovaTrimVertexStub *stub)
{
    if (stub == nullptr || oldTrimVertexes == nullptr)
        return;
    StrovaTrimVertex *vertex = oldTrimVertexes->ObjectIdentifiedBy(stub->objectId);
    if (vertex == nullptr)
        return;
    if (vertex->owner == nullptr) {
        vertex->Relink(wireframe);
        wireframe->AddTrimVertex(vertex);
    }
    stub->SetWireframe(vertex->owner);
}

void cSetStrovaWireframe::ExtendFromWireframe(StrovaWireframe *wireframe, StrovaPolyLine *polyLine)
{
    ExtendFromWireframe(wireframe, polyLine->leftVertex);
    ExtendFromWireframe(wireframe, polyLine->rightVertex);
    // Each end lists the polyline.
    StrovaContext *context = wireframe->context;
    StrovaTrimVertex *ends[] = {ResolvedEnd(polyLine, polyLine->leftVertex),
                                ResolvedEnd(polyLine, polyLine->rightVertex)};
    for (StrovaTrimVertex *end : ends) {
        if (end != nullptr && end->lines != nullptr)
            *end->lines += new StrovaPolyLineStub(context, polyLine);
    }
}

void cSetStrovaWireframe::ExtendFromWireframe(StrovaWireframe *wireframe, StrovaTrimEdge *edge)
{
    if (edge == nullptr || edge->polyLine == nullptr || oldPolyLines == nullptr)
        return;
    StrovaPolyLine *line = oldPolyLines->ObjectIdentifiedBy(edge->polyLine->BestIdentifier());
    if (line == nullptr)
        return;
    if (line->owner == nullptr) {
        line->Relink(wireframe);
        wireframe->AddPolyLine(line);
        ExtendFromWireframe(wireframe, line);
    }
    edge->polyLine->SetWireframe(line->owner);

    // The edge's own copies of the polyline's end stubs.
    StrovaContext *context = wireframe->context;
    if (edge->leftVertexLocalOwner)
        delete edge->leftVertex;
    if (edge->rightVertexLocalOwner)
        delete edge->rightVertex;
    edge->leftVertex = line->leftVertex != nullptr ? new StrovaTrimVertexStub(context, line->leftVertex) : nullptr;
    edge->leftVertexLocalOwner = edge->leftVertex != nullptr ? 1 : 0;
    edge->rightVertex = line->rightVertex != nullptr ? new StrovaTrimVertexStub(context, line->rightVertex) : nullptr;
    edge->rightVertexLocalOwner = edge->rightVertex != nullptr ? 1 : 0;
}

void cSetStrovaWireframe::ExtendFromWireframe(StrovaWireframe *wireframe, StrovaTrimLoop *loop)
{
    if (loop == nullptr || loop->loopEdges == nullptr)
        return;
    for (int i = 0; i < loop->loopEdges->Count(); i++)
        ExtendFromWireframe(wireframe, loop->loopEdges->NthObject(i));
}

void cSetStrovaWireframe::ExtendFromWireframe(StrovaWireframe *wireframe, cSetStrovaTrimLoop *loops)
{
    if (loops == nullptr)
        return;
    for (int i = 0; i < loops->Count(); i++)
        ExtendFromWireframe(wireframe, loops->NthObject(i));
}

void cSetStrovaWireframe::ExtendFromWireframe(StrovaWireframe *wireframe, StrovaEdgeSet *edgeSet)
{
    if (edgeSet == nullptr)
        return;
    ExtendFromWireframe(wireframe, edgeSet->interiorLoops);
    ExtendFromWireframe(wireframe, edgeSet->boundaryLoops);
}

// An old polyline goes to the wireframe of its left end vertex, else of its
// right one, pulling the other end in; from a placed polyline the placement
// spreads along the polylines listed at its ends.
void cSetStrovaWireframe::CopyFromVertex(StrovaPolyLine *polyLine)
{
    if (polyLine == nullptr || polyLine->owner != nullptr)
        return;
    StrovaTrimVertexStub *sides[2][2] = {{polyLine->leftVertex, polyLine->rightVertex},
                                         {polyLine->rightVertex, polyLine->leftVertex}};
    for (auto &side : sides) {
        StrovaTrimVertex *vertex = OldEnd(side[0]);
        if (vertex == nullptr || vertex->owner == nullptr)
            continue;
        StrovaWireframe *wireframe = vertex->owner;
        polyLine->Relink(wireframe);
        wireframe->AddPolyLine(polyLine);
        side[0]->SetWireframe(wireframe);
        ExtendFromWireframe(wireframe, side[1]);
        break;
    }
    if (polyLine->owner == nullptr)
        return;
    StrovaTrimVertex *left = ResolvedEnd(polyLine, polyLine->leftVertex);
    StrovaTrimVertex *right = ResolvedEnd(polyLine, polyLine->rightVertex);
    if (isRadiating) {
        // Within a walk: the left end next, then the right one, then back
        // to where the walk was.
        if (right != nullptr)
            radiating.push_back({right, 0});
        if (left != nullptr)
            radiating.push_back({left, 0});
        return;
    }
    RadiateFrom(left);
    RadiateFrom(right);
}

void cSetStrovaWireframe::RadiateFrom(StrovaTrimVertex *vertex)
{
    if (vertex == nullptr)
        return;
    radiating.push_back({vertex, 0});
    if (!isRadiating)
        Radiate();
}

// Each vertex on the list has its listed polylines placed in turn; a polyline
// placed puts its own ends on top, so the walk goes depth first.
void cSetStrovaWireframe::Radiate()
{
    isRadiating = true;
    while (!radiating.empty()) {
        Radiating &top = radiating.back();
        cSetStrovaPolyLineStub *lines = top.vertex->lines;
        if (lines == nullptr || top.next >= lines->Count() || oldPolyLines == nullptr) {
            radiating.pop_back();
            continue;
        }
        StrovaPolyLineStub *stub = lines->NthObject(top.next++);
        StrovaPolyLine *line = stub != nullptr ? oldPolyLines->ObjectIdentifiedBy(stub->objectId) : nullptr;
        if (line != nullptr && line->owner == nullptr)
            CopyFromVertex(line);
    }
    isRadiating = false;
}
