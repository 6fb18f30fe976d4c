/*
 * Holds a volume's sides, interior sections and edge-set stubs, and moves them to and from two
 * places: the volume's own record and its share of the model's wireframe data. One template for
 * each place, Fields and ShareFields, serves reading and writing, so both directions follow one
 * field order. Reading a record leaves section identifiers and, for old layouts, whole edge sets
 * behind; Relink, which needs the parent block unit, turns them into section pointers and stubs.
 * DropWireframeMemory empties the stubs, and UnArchiveWireframeData fills them again.
 */
#include "StrovaMacroVolume.h"
#include "EdgeSetStubs.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaContext.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaIdTree.h"
#include "StrovaModel.h"
#include "StrovaSection.h"
#include "StrovaWireframe.h"
#include "cBagInt.h"
#include "cBagStrovaSection.h"
#include "cSetStrovaBlockUnitSide.h"
#include "cSetStrovaEdgeSet.h"
#include "cSetStrovaEdgeSetStub.h"
#include "cSetStrovaWireframe.h"

// Makes the five sets at once, so other methods use them without a null check; top and bottom stay
// null until set. The block unit must already have a model, as the context comes from it.
StrovaMacroVolume::StrovaMacroVolume(StrovaBlockUnit *parentBUin)
    : StrovaHistoryObject(parentBUin->ParentModel()->Context()), parentBU(parentBUin),
      blockUnitSides(new cSetStrovaBlockUnitSide()), interiorSections(new cBagStrovaSection()), topEdges(nullptr),
      bottomEdges(nullptr), kLayerEdges(new cSetStrovaEdgeSetStub()), iLayerEdges(new cSetStrovaEdgeSetStub()),
      jLayerEdges(new cSetStrovaEdgeSetStub()), interiorSectionIDs(nullptr), oldEdgeSets(nullptr), oldTopEdge(nullptr),
      oldBottomEdge(nullptr), recordContext(parentBUin->ParentModel()->Context())
{
    isA = S_StrovaMacroVolume;
}

// The sets start null and Fields makes them. parentBU stays null until Relink, so ParentModel
// gives null up to then.
StrovaMacroVolume::StrovaMacroVolume(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), parentBU(nullptr), blockUnitSides(nullptr), interiorSections(nullptr),
      topEdges(nullptr), bottomEdges(nullptr), kLayerEdges(nullptr), iLayerEdges(nullptr), jLayerEdges(nullptr),
      interiorSectionIDs(nullptr), oldEdgeSets(nullptr), oldTopEdge(nullptr), oldBottomEdge(nullptr),
      recordContext(context)
{
    isA = S_StrovaMacroVolume;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
    if (context->macroVolumes != nullptr)
        context->macroVolumes->Add(this);
}

// Edge sets read from an old file and never relinked are still the volume's.
StrovaMacroVolume::~StrovaMacroVolume()
{
    delete topEdges;
    delete bottomEdges;
    delete blockUnitSides;
    delete interiorSections;
    delete kLayerEdges;
    delete iLayerEdges;
    delete jLayerEdges;
    delete interiorSectionIDs;
    delete oldEdgeSets;
    delete oldTopEdge;
    delete oldBottomEdge;
}

// Before kMacroVolumeSetsFrom the record is part of its block unit's, without
// the end edge sets (the horizon surfaces hold them). A reader replaces every
// set, so a volume made by its block unit takes such a record whole.
template <class Walk>
void StrovaMacroVolume::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    w.Comment("; Macro Volume");
    if (Since(version, kVolumeIdsFrom)) {
        if constexpr (Walk::kReading)
            ReadId(context, archiveFile);
        else
            w.Field(uniqueID);
    }
    // Interior sections not found when the volume was relinked are written
    // as they were read, after the ones found.
    int found = 0;
    int unresolved = 0;
    if constexpr (Walk::kReading) {
        delete interiorSectionIDs;
        interiorSectionIDs = nullptr;
    } else {
        found = interiorSections->Count();
        unresolved = interiorSectionIDs != nullptr ? interiorSectionIDs->Count() : 0;
    }
    // With 2 sections found and 1 identifier unresolved, 3 are written: n = 0 and 1 come from
    // interiorSections, and n = 2 takes entry 2 - 2 = 0 of interiorSectionIDs. A reader gets all 3
    // as identifiers and leaves it to Relink to look them up.
    w.Identifiers(
        interiorSectionIDs, found + unresolved,
        [&](int n) {
            return n < found ? IdentifierOf(interiorSections->NthObject(n)) : interiorSectionIDs->NthObject(n - found);
        },
        4, 2);
    if constexpr (Walk::kReading) {
        if (interiorSections == nullptr)
            interiorSections = new cBagStrovaSection();
        delete blockUnitSides;
        blockUnitSides = new cSetStrovaBlockUnitSide();
        cSetStrovaEdgeSetStub **layers[] = {&kLayerEdges, &iLayerEdges, &jLayerEdges};
        for (cSetStrovaEdgeSetStub **layer : layers) {
            delete *layer;
            *layer = new cSetStrovaEdgeSetStub();
        }
        // Leaves only now, after every set has been made: methods such as Relink and CountOfSides
        // use them without a null check, even on a volume whose read failed.
        if (myfreadfailed(context))
            return;
    }
    w.Set(*blockUnitSides);

    // The old layout holds the edge sets inline: the K layer's, then the ends.
    if (Before(version, kInlineEdgeSetsDroppedFrom)) {
        if constexpr (Walk::kReading) {
            // Held here only until Relink, as the wireframe set that takes them is reached through
            // the model, which a volume under construction from a file does not have yet.
            if (!myfreadfailed(context)) {
                delete oldEdgeSets;
                oldEdgeSets = new cSetStrovaEdgeSet();
                oldEdgeSets->UnArchive(context, archiveFile);
            }
        } else {
            WriteActualEdgeSet(archiveFile);
        }
    }
    if (Since(version, kMacroVolumeSetsFrom) && Before(version, kInlineEdgeSetsDroppedFrom)) {
        if constexpr (Walk::kReading) {
            // Top before bottom, as the writer below has it; changing one side alone would
            // exchange the ends of the volume.
            oldTopEdge = ReadFlaggedEdgeSet(context, archiveFile);
            oldBottomEdge = ReadFlaggedEdgeSet(context, archiveFile);
        } else {
            WriteActualEdgeSet(archiveFile, topEdges);
            WriteActualEdgeSet(archiveFile, bottomEdges);
        }
    }
}

void StrovaMacroVolume::PartialRead(StrovaContext *context, FILE *archiveFile)
{
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaBlockUnit *StrovaMacroVolume::ParentBlockUnit()
{
    return parentBU;
}

StrovaModel *StrovaMacroVolume::ParentModel()
{
    return parentBU != nullptr ? parentBU->ParentModel() : nullptr;
}

void StrovaMacroVolume::AddBlockUnitSide(StrovaBlockUnitSide *existingSide)
{
    // Comes before the set changes: UnArchiveWireframeData passes its file to this same set, so a
    // side added first would already be there when the data is read. DropBlockUnitSide keeps the
    // same order.
    StrovaModel::LoadWireframeBeforeSharesChange(ParentModel());
    if (existingSide == nullptr)
        return;
    *blockUnitSides += existingSide;
    existingSide->parentVolume = this;
}

// Only a side of this volume is deleted.
void StrovaMacroVolume::DropBlockUnitSide(StrovaBlockUnitSide *existingSide)
{
    StrovaModel::LoadWireframeBeforeSharesChange(ParentModel());
    if (existingSide == nullptr)
        return;
    *blockUnitSides -= existingSide;
}

StrovaBlockUnitSide *StrovaMacroVolume::NthBlockUnitSide(int zeroBasedOrdinal)
{
    return blockUnitSides->NthObject(zeroBasedOrdinal);
}

StrovaBlockUnitSide *StrovaMacroVolume::BlockUnitSideIdentifiedBy(int id)
{
    return blockUnitSides->ObjectIdentifiedBy(id);
}

void StrovaMacroVolume::AddInteriorSection(StrovaSection *existingSection)
{
    if (existingSection != nullptr)
        *interiorSections += existingSection;
}

void StrovaMacroVolume::DropInteriorSection(StrovaSection *existingSection)
{
    if (existingSection != nullptr)
        *interiorSections -= existingSection;
}

StrovaSection *StrovaMacroVolume::NthInteriorSection(int zeroBasedOrdinal)
{
    return interiorSections->NthObject(zeroBasedOrdinal);
}

// Dereferences the edge set, so callers check for null first. The stub belongs to the caller,
// which puts it in a layer or at an end.
StrovaEdgeSetStub *StrovaMacroVolume::NewStub(StrovaEdgeSet *edgeSet)
{
    StrovaEdgeSetStub *stub = new StrovaEdgeSetStub(recordContext, edgeSet);
    edgeSet->SetStrovaBusinessOwner(this);
    return stub;
}

void StrovaMacroVolume::AddKLayerEdge(StrovaEdgeSet *existingEdgeSet)
{
    if (existingEdgeSet != nullptr)
        *kLayerEdges += NewStub(existingEdgeSet);
}

STROVABOOL StrovaMacroVolume::DeleteKLayerEdge(StrovaEdgeSet *existingEdgeSet)
{
    return EdgeSetStubs::Delete(kLayerEdges, EdgeSetStubs::Naming(kLayerEdges, existingEdgeSet));
}

STROVABOOL StrovaMacroVolume::DeleteKLayerEdge(StrovaEdgeSetStub *existingEdgeSet)
{
    return EdgeSetStubs::Delete(kLayerEdges, existingEdgeSet);
}

StrovaEdgeSetStub *StrovaMacroVolume::NthKLayerEdge(int zeroBasedOrdinal)
{
    return kLayerEdges->NthObject(zeroBasedOrdinal);
}

void StrovaMacroVolume::AddILayerEdge(StrovaEdgeSet *existingEdgeSet)
{
    if (existingEdgeSet != nullptr)
        *iLayerEdges += NewStub(existingEdgeSet);
}

STROVABOOL StrovaMacroVolume::DeleteILayerEdge(StrovaEdgeSet *existingEdgeSet)
{
    return EdgeSetStubs::Delete(iLayerEdges, EdgeSetStubs::Naming(iLayerEdges, existingEdgeSet));
}

STROVABOOL StrovaMacroVolume::DeleteILayerEdge(StrovaEdgeSetStub *existingEdgeSet)
{
    return EdgeSetStubs::Delete(iLayerEdges, existingEdgeSet);
}

StrovaEdgeSetStub *StrovaMacroVolume::NthILayerEdge(int zeroBasedOrdinal)
{
    return iLayerEdges->NthObject(zeroBasedOrdinal);
}

void StrovaMacroVolume::AddJLayerEdge(StrovaEdgeSet *existingEdgeSet)
{
    if (existingEdgeSet != nullptr)
        *jLayerEdges += NewStub(existingEdgeSet);
}

STROVABOOL StrovaMacroVolume::DeleteJLayerEdge(StrovaEdgeSet *existingEdgeSet)
{
    return EdgeSetStubs::Delete(jLayerEdges, EdgeSetStubs::Naming(jLayerEdges, existingEdgeSet));
}

STROVABOOL StrovaMacroVolume::DeleteJLayerEdge(StrovaEdgeSetStub *existingEdgeSet)
{
    return EdgeSetStubs::Delete(jLayerEdges, existingEdgeSet);
}

StrovaEdgeSetStub *StrovaMacroVolume::NthJLayerEdge(int zeroBasedOrdinal)
{
    return jLayerEdges->NthObject(zeroBasedOrdinal);
}

// A null edge set leaves the volume without a top.
void StrovaMacroVolume::SetTopEdge(StrovaEdgeSet *topEdge)
{
    delete topEdges;
    topEdges = topEdge != nullptr ? NewStub(topEdge) : nullptr;
}

void StrovaMacroVolume::SetBottomEdge(StrovaEdgeSet *bottomEdge)
{
    delete bottomEdges;
    bottomEdges = bottomEdge != nullptr ? NewStub(bottomEdge) : nullptr;
}

StrovaEdgeSetStub *StrovaMacroVolume::TopEdgesObj()
{
    return topEdges;
}

StrovaEdgeSetStub *StrovaMacroVolume::BottomEdgesObj()
{
    return bottomEdges;
}

// Resolves the stub through the parent model at each call. Null without a top, and also when the
// stub resolves to nothing.
StrovaEdgeSet *StrovaMacroVolume::TopEdges()
{
    return topEdges != nullptr ? topEdges->EdgeSet(ParentModel(), 1) : nullptr;
}

StrovaEdgeSet *StrovaMacroVolume::BottomEdges()
{
    return bottomEdges != nullptr ? bottomEdges->EdgeSet(ParentModel(), 1) : nullptr;
}

int StrovaMacroVolume::CountOfSides()
{
    return blockUnitSides->Count();
}

STROVABOOL StrovaMacroVolume::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaMacroVolume)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

// Writes at the context's FileVersion, while readers take ReadFileVersion, so a volume read in one
// layout can be written in another.
void StrovaMacroVolume::Archive(FILE *archiveFile)
{
    RecordWriter writer(recordContext, archiveFile, recordContext->FileVersion());
    Fields(writer);
}

void StrovaMacroVolume::Relink(StrovaObject *parentObject)
{
    parentBU = static_cast<StrovaBlockUnit *>(parentObject);
    blockUnitSides->Relink(this);
    // Needs parentBU, set above. Without a model nothing can be looked up: the identifiers and old
    // edge sets stay with the volume, for a later Relink or the destructor.
    StrovaModel *model = ParentModel();
    if (model == nullptr)
        return;

    // With identifiers 5, 8 and 9 read and no section 8 in the model, 5 and 9 go to
    // interiorSections and the bag is replaced by one holding 8, which Fields writes after the
    // found ones. When all are found the pointer ends null, which Fields counts as 0 unresolved.
    if (interiorSectionIDs != nullptr) {
        cBagInt *unresolved = new cBagInt();
        for (int n = 0; n < interiorSectionIDs->Count(); n++) {
            int identifier = interiorSectionIDs->NthObject(n);
            StrovaSection *found = model->SectionIdentifiedBy(identifier);
            if (found != nullptr)
                *interiorSections += found;
            else
                *unresolved += identifier;
        }
        delete interiorSectionIDs;
        interiorSectionIDs = nullptr;
        if (unresolved->Count() > 0)
            interiorSectionIDs = unresolved;
        else
            delete unresolved;
    }

    // Edge sets of the old layout go to the model's wireframe set, which
    // places them in the block unit's wireframe.
    if (oldEdgeSets != nullptr) {
        for (int n = 0; n < oldEdgeSets->Count(); n++) {
            StrovaEdgeSet *edgeSet = oldEdgeSets->NthObject(n);
            if (edgeSet == nullptr)
                continue;
            StrovaEdgeSetStub *stub = new StrovaEdgeSetStub(recordContext, edgeSet);
            model->wireframes->SaveCompatibleEdgeSet(edgeSet, this, stub);
            *kLayerEdges += stub;
        }
        // The edge sets have been handed on, so the set must let go of them before it is deleted,
        // or it would delete them too.
        oldEdgeSets->GiveUpObjects();
        delete oldEdgeSets;
        oldEdgeSets = nullptr;
    }
    // An end read from an old record replaces the stub held so far. Clearing the pointer
    // afterwards keeps the destructor from deleting an edge set already handed on, and a second
    // Relink from handing it on again.
    if (oldTopEdge != nullptr) {
        delete topEdges;
        topEdges = new StrovaEdgeSetStub(recordContext, oldTopEdge);
        model->wireframes->SaveCompatibleEdgeSet(oldTopEdge, this, topEdges);
        oldTopEdge = nullptr;
    }
    if (oldBottomEdge != nullptr) {
        delete bottomEdges;
        bottomEdges = new StrovaEdgeSetStub(recordContext, oldBottomEdge);
        model->wireframes->SaveCompatibleEdgeSet(oldBottomEdge, this, bottomEdges);
        oldBottomEdge = nullptr;
    }
}

// Frees the end stubs but keeps the side and layer set objects, so that ShareFields and the add
// methods still find them.
void StrovaMacroVolume::DropWireframeMemory()
{
    delete topEdges;
    topEdges = nullptr;
    delete bottomEdges;
    bottomEdges = nullptr;
    EmptyLayers();
    blockUnitSides->DropWireframeMemory();
}

void StrovaMacroVolume::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    StrovaContext *context = model != nullptr ? model->Context() : recordContext;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    ShareFields(reader, model);
}

void StrovaMacroVolume::RelinkWireframeData(StrovaObject *parentObject)
{
    blockUnitSides->RelinkWireframeData(parentObject);
}

void StrovaMacroVolume::ArchiveWireframeData(FILE *archiveFile)
{
    RecordWriter writer(recordContext, archiveFile, recordContext->FileVersion());
    ShareFields(writer, nullptr);
}

// Edge sets are records of their own before kWireframeRecordsFrom (a reader
// hands them to the model's wireframe set) and stubs from then on.
template <class Walk>
void StrovaMacroVolume::ShareFields(Walk &w, StrovaModel *model)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    if constexpr (Walk::kReading) {
        // Edge sets left from the volume's record are dropped, since a later Relink would put
        // their stubs in place of the ends read here and add to the K layer.
        delete oldEdgeSets;
        oldEdgeSets = nullptr;
        delete oldTopEdge;
        oldTopEdge = nullptr;
        delete oldBottomEdge;
        oldBottomEdge = nullptr;
    }

    // Top and bottom, each behind a flag that is 1 when its edge set follows.
    StrovaEdgeSetStub **ends[] = {&topEdges, &bottomEdges};
    // For the flags 1 and 0, the first followed by its edge set, the top gets a stub and the
    // bottom stays null. The old stub is deleted before the flag is read, so a failed read leaves
    // no stale end.
    for (StrovaEdgeSetStub **end : ends) {
        if constexpr (Walk::kReading) {
            delete *end;
            *end = nullptr;
            int flag = 0;
            w.Field(flag);
            if (flag != 1 || w.Failed())
                continue;
            if (Before(version, kWireframeRecordsFrom))
                *end = ReadCompatibleEdgeSet(model, archiveFile);
            else
                *end = new StrovaEdgeSetStub(context, archiveFile);
        } else {
            WriteActualEdgeSet(archiveFile, *end);
        }
    }
    if (w.Failed())
        return;
    if constexpr (Walk::kReading) {
        // The sides' share lies between the ends and the layers, in both directions. The layers
        // are emptied even when reading the sides failed, and stay empty for versions from which
        // no layer is read.
        blockUnitSides->UnArchiveWireframeData(model, archiveFile);
        EmptyLayers();
        if (w.Failed())
            return;
    } else {
        blockUnitSides->ArchiveWireframeData(archiveFile);
    }

    // The K layer, which readers look for from kKLayerEdgesFrom on while
    // the writer writes it at every version.
    if (Since(version, kKLayerEdgesFrom) || !Walk::kReading) {
        if (Since(version, kWireframeRecordsFrom)) {
            w.Set(*kLayerEdges);
        } else if constexpr (Walk::kReading) {
            // The count is checked against the rest of the file before the loop, so one that
            // cannot fit marks the read failed and no record is tried. The loop stops at the first
            // failed record.
            int edgeSetCount = 0;
            w.Field(edgeSetCount);
            // An edge-set record takes at least its two loop counts.
            if (!myfcountfits(context, archiveFile, edgeSetCount, 8, 4)) {
                myfreadfailure(context);
                return;
            }
            for (int n = 0; n < edgeSetCount && !w.Failed(); n++) {
                StrovaEdgeSetStub *stub = ReadCompatibleEdgeSet(model, archiveFile);
                if (stub != nullptr)
                    *kLayerEdges += stub;
            }
        } else {
            WriteActualEdgeSet(archiveFile);
        }
    }
    if (Since(version, kIJLayerEdgesFrom)) {
        w.Set(*iLayerEdges);
        w.Set(*jLayerEdges);
    }
}

// The K layer as the old layouts hold it: the edge sets the stubs resolve to,
// counted; a stub that resolves to nothing is left out.
void StrovaMacroVolume::WriteActualEdgeSet(FILE *archiveFile)
{
    StrovaContext *context = recordContext;
    StrovaModel *model = ParentModel();
    cSetStrovaEdgeSet resolved;
    // Resolves first and writes after, as the count precedes the records and must equal their
    // number: of 3 different edge sets named by stubs, 1 of them not found, the file gets the
    // count 2 and then 2 records.
    for (int n = 0; n < kLayerEdges->Count(); n++) {
        StrovaEdgeSetStub *stub = kLayerEdges->NthObject(n);
        StrovaEdgeSet *edgeSet = stub != nullptr ? stub->EdgeSet(model, 1) : nullptr;
        if (edgeSet != nullptr)
            resolved += edgeSet;
    }
    myfprintf(context, archiveFile, resolved.Count());
    for (int n = 0; n < resolved.Count(); n++)
        resolved.NthObject(n)->Archive(archiveFile);
    // The edge sets stay in their wireframes.
    resolved.GiveUpObjects();
}

// Writes an end the way ShareFields reads it: a flag, then a stub or an edge-set record. A null
// stub gives the flag 0 alone.
void StrovaMacroVolume::WriteActualEdgeSet(FILE *archiveFile, StrovaEdgeSetStub *stub)
{
    StrovaContext *context = recordContext;
    if (stub == nullptr) {
        myfprintf(context, archiveFile, 0);
        return;
    }
    // The stub is written without being resolved, so one whose edge set cannot be found is kept in
    // this layout, while the older layout below writes 0 for it.
    if (Since(context->FileVersion(), kWireframeRecordsFrom)) {
        myfprintf(context, archiveFile, 1);
        stub->ArchiveStub(context, archiveFile);
        return;
    }
    StrovaEdgeSet *edgeSet = stub->EdgeSet(ParentModel(), 1);
    myfprintf(context, archiveFile, edgeSet != nullptr ? 1 : 0);
    if (edgeSet != nullptr)
        edgeSet->Archive(archiveFile);
}

void StrovaMacroVolume::ForgetSection(StrovaSection *existingSection)
{
    if (existingSection == nullptr)
        return;
    // Runs on after a match, so that several sides with the same section are all cleared.
    for (int n = 0; n < blockUnitSides->Count(); n++) {
        StrovaBlockUnitSide *side = blockUnitSides->NthObject(n);
        if (side != nullptr && side->section == existingSection)
            side->section = nullptr;
    }
    *interiorSections -= existingSection;
}

// Below a horizon surface of an old file lies the block unit above it, above
// it the block unit below. The edge set goes to the wireframe of the block
// unit above, else below, through the model's wireframe set, which places it
// there with the old polylines it uses once the whole file is read; both
// stubs name that wireframe already.
void StrovaMacroVolume::ShareHorizonEdgeSet(StrovaEdgeSet *edgeSet, StrovaMacroVolume *volumeAbove,
                                            StrovaMacroVolume *volumeBelow)
{
    StrovaMacroVolume *holder = volumeAbove != nullptr ? volumeAbove : volumeBelow;
    StrovaModel *model = holder != nullptr ? holder->ParentModel() : nullptr;
    // A model that is not null proves that parentBU is not null either, as ParentModel goes
    // through it.
    StrovaWireframe *wireframe = model != nullptr ? holder->parentBU->Wireframe() : nullptr;
    // This method takes over the edge set, so it deletes one it cannot place, as when both volumes
    // are null.
    if (wireframe == nullptr) {
        delete edgeSet;
        return;
    }
    // Both stubs are set before the hand-over below, which passes the holder's stub along. With
    // two volumes, the bottom of the upper one and the top of the lower one name the same
    // wireframe and edge set.
    if (volumeAbove != nullptr)
        volumeAbove->SetSharedEdge(&volumeAbove->bottomEdges, wireframe, edgeSet);
    if (volumeBelow != nullptr)
        volumeBelow->SetSharedEdge(&volumeBelow->topEdges, wireframe, edgeSet);
    model->wireframes->SaveCompatibleEdgeSet(edgeSet, holder,
                                             holder == volumeAbove ? volumeAbove->bottomEdges : volumeBelow->topEdges);
}

// The stub is built from the two identifiers, as the edge set is not placed in the wireframe yet.
// The first argument must be the address of one of this volume's own end pointers, whose old stub
// is deleted.
void StrovaMacroVolume::SetSharedEdge(StrovaEdgeSetStub **end, StrovaWireframe *wireframe, StrovaEdgeSet *edgeSet)
{
    delete *end;
    *end = new StrovaEdgeSetStub(recordContext, wireframe->Identifier(), edgeSet->Identifier());
    edgeSet->SetStrovaBusinessOwner(this);
}

// An empty edge-set record as the layouts before edge-set identifiers hold it.
void StrovaMacroVolume::ArchiveEmptyEdgeSet(StrovaContext *context, FILE *archiveFile)
{
    myfcomment(context, archiveFile, "; edge set");
    myfprintf(context, archiveFile, 0);
    myfprintf(context, archiveFile, 0);
}

StrovaEdgeSet *StrovaMacroVolume::ReadFlaggedEdgeSet(StrovaContext *context, FILE *archiveFile)
{
    // Once a read has failed, nothing more is taken from the file. The flag starts at 0, so a
    // value that was not stored counts as no edge set.
    if (myfreadfailed(context))
        return nullptr;
    int flag = 0;
    myfscanf(context, archiveFile, &flag);
    if (flag != 1 || myfreadfailed(context))
        return nullptr;
    return ReadEdgeSetRecord(context, archiveFile);
}

StrovaEdgeSet *StrovaMacroVolume::ReadEdgeSetRecord(StrovaContext *context, FILE *archiveFile)
{
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(context, archiveFile);
    // A constructor returns no result, so the context's failure mark is asked; a half-read edge
    // set is deleted here. On success the caller owns the edge set.
    if (myfreadfailed(context)) {
        delete edgeSet;
        return nullptr;
    }
    return edgeSet;
}

StrovaEdgeSetStub *StrovaMacroVolume::ReadCompatibleEdgeSet(StrovaModel *model, FILE *archiveFile)
{
    StrovaContext *context = model != nullptr ? model->Context() : recordContext;
    StrovaEdgeSet *edgeSet = ReadEdgeSetRecord(context, archiveFile);
    // A null model leaves nowhere to put the edge set, but its record has been read by now, so the
    // file stands after it. Deleting null does nothing.
    if (edgeSet == nullptr || model == nullptr) {
        delete edgeSet;
        return nullptr;
    }
    StrovaEdgeSetStub *stub = new StrovaEdgeSetStub(context, edgeSet);
    model->wireframes->SaveCompatibleEdgeSet(edgeSet, this, stub);
    return stub;
}

// Keeps the three set objects, since ShareFields and the add methods use them unchecked.
void StrovaMacroVolume::EmptyLayers()
{
    kLayerEdges->EmptySelf();
    iLayerEdges->EmptySelf();
    jLayerEdges->EmptySelf();
}
