#include "StrovaBlockUnitSide.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaIdTree.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaSection.h"
#include "cSetStrovaWireframe.h"

StrovaBlockUnitSide::StrovaBlockUnitSide(StrovaSection *existingSection)
    : StrovaHistoryObject(existingSection->ParentModel()->Context()), section(existingSection), parentVolume(nullptr),
      edges(nullptr), sectionID(existingSection->Identifier()), recordContext(existingSection->ParentModel()->Context())
{
    isA = S_StrovaBlockUnitSide;
}

StrovaBlockUnitSide::StrovaBlockUnitSide(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), section(nullptr), parentVolume(nullptr), edges(nullptr), sectionID(0),
      recordContext(context)
{
    isA = S_StrovaBlockUnitSide;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

// The edge set stays in its wireframe.
StrovaBlockUnitSide::~StrovaBlockUnitSide()
{
    delete edges;
    edges = nullptr;
}

StrovaSection *StrovaBlockUnitSide::Section()
{
    return section;
}

StrovaModel *StrovaBlockUnitSide::WireframeModel()
{
    StrovaModel *model = section != nullptr ? section->ParentModel() : nullptr;
    return model != nullptr && model->IsWireframeLoaded() ? model : nullptr;
}

StrovaEdgeSetStub *StrovaBlockUnitSide::EdgesObj()
{
    if (WireframeModel() == nullptr)
        return nullptr;
    if (edges == nullptr)
        AutoEdgeSet();
    return edges;
}

StrovaEdgeSet *StrovaBlockUnitSide::Edges()
{
    StrovaModel *model = WireframeModel();
    if (model == nullptr)
        return nullptr;
    StrovaEdgeSet *edgeSet = edges != nullptr ? edges->EdgeSet(model, 1) : nullptr;
    if (edgeSet == nullptr) {
        // No stub yet, or its wireframe or edge set is gone.
        delete edges;
        edges = nullptr;
        edgeSet = AutoEdgeSet()->EdgeSet(model, 1);
    }
    return edgeSet;
}

STROVABOOL StrovaBlockUnitSide::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaBlockUnitSide)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaBlockUnitSide::Archive(FILE *archiveFile)
{
    RecordWriter writer(recordContext, archiveFile, recordContext->FileVersion());
    Fields(writer);
}

// A side whose section is gone still names the section it was read or built
// with. Of the versions before kInlineEdgeSetsDroppedFrom only the oldest
// written one is ever written.
template <class Walk>
void StrovaBlockUnitSide::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    w.Comment("; block unit side");
    if (Since(version, kVolumeIdsFrom)) {
        if constexpr (Walk::kReading)
            ReadId(context, archiveFile);
        else
            w.Field(uniqueID);
    }
    if (Before(version, kInlineEdgeSetsDroppedFrom)) {
        if constexpr (Walk::kReading)
            ReadInlineEdgeSet(context->unarchivingModel, archiveFile);
        else
            ArchiveInlineEdgeSet(archiveFile);
    }
    if (w.Failed())
        return;
    if constexpr (Walk::kReading) {
        // Before kSideSectionListDroppedFrom, never written, a list of
        // sections of which the last one counts.
        if (Before(version, kSideSectionListDroppedFrom)) {
            int listed = 0;
            w.Field(listed);
            if (!myfcountfits(context, archiveFile, listed, 4, 2)) {
                myfreadfailure(context);
                return;
            }
            for (int n = 0; n < listed && !w.Failed(); n++)
                w.Field(sectionID);
        } else
            w.Field(sectionID);
        if (context->blockUnitSides != nullptr)
            context->blockUnitSides->Add(this);
    } else {
        int identifier = section != nullptr ? section->Identifier() : sectionID;
        w.Field(identifier);
    }
}

void StrovaBlockUnitSide::Relink(StrovaObject *parentObject)
{
    parentVolume = static_cast<StrovaMacroVolume *>(parentObject);
    StrovaModel *model = parentVolume != nullptr ? parentVolume->ParentModel() : nullptr;
    section = model != nullptr ? model->SectionIdentifiedBy(sectionID) : nullptr;
}

void StrovaBlockUnitSide::DropWireframeMemory()
{
    delete edges;
    edges = nullptr;
}

void StrovaBlockUnitSide::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    StrovaContext *context = model != nullptr ? model->Context() : recordContext;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    ShareFields(reader, model);
}

void StrovaBlockUnitSide::RelinkWireframeData(StrovaObject *parentObject)
{
    (void)parentObject;
}

void StrovaBlockUnitSide::ArchiveWireframeData(FILE *archiveFile)
{
    RecordWriter writer(recordContext, archiveFile, recordContext->FileVersion());
    ShareFields(writer, nullptr);
}

// Before kWireframeRecordsFrom the side holds its edge set itself; from then
// on a stub of it.
template <class Walk>
void StrovaBlockUnitSide::ShareFields(Walk &w, StrovaModel *model)
{
    if constexpr (Walk::kReading) {
        delete edges;
        edges = nullptr;
    }
    if (Before(w.Version(), kWireframeRecordsFrom)) {
        if constexpr (Walk::kReading)
            ReadInlineEdgeSet(model, w.File());
        else
            ArchiveInlineEdgeSet(w.File());
        return;
    }
    w.FlaggedStub(edges);
}

StrovaEdgeSetStub *StrovaBlockUnitSide::AutoEdgeSet()
{
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(section);
    edgeSet->SetStrovaBusinessOwner(this);
    edges = new StrovaEdgeSetStub(section->ParentModel()->Context(), edgeSet);
    return edges;
}

// The old layouts cannot name an edge set: they hold it. One the stub does not
// resolve to is replaced by a new empty one in the block unit's wireframe; with
// no wireframe at hand, an empty record stands in.
void StrovaBlockUnitSide::ArchiveInlineEdgeSet(FILE *archiveFile)
{
    StrovaModel *model = parentVolume != nullptr ? parentVolume->ParentModel() : nullptr;
    StrovaEdgeSet *edgeSet = edges != nullptr ? edges->EdgeSet(model, 1) : nullptr;
    StrovaBlockUnit *blockUnit = parentVolume != nullptr ? parentVolume->ParentBlockUnit() : nullptr;
    if (edgeSet == nullptr && blockUnit != nullptr && blockUnit->Wireframe() != nullptr) {
        delete edges;
        edgeSet = new StrovaEdgeSet(blockUnit);
        edgeSet->SetStrovaBusinessOwner(this);
        edges = new StrovaEdgeSetStub(model->Context(), edgeSet);
    }
    if (edgeSet != nullptr)
        edgeSet->Archive(archiveFile);
    else
        StrovaMacroVolume::ArchiveEmptyEdgeSet(recordContext, archiveFile);
}

// Without a model being read there is no wireframe set to place it.
void StrovaBlockUnitSide::ReadInlineEdgeSet(StrovaModel *model, FILE *archiveFile)
{
    StrovaContext *context = recordContext;
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(context, archiveFile);
    if (myfreadfailed(context) || model == nullptr) {
        delete edgeSet;
        return;
    }
    delete edges;
    edges = new StrovaEdgeSetStub(context, edgeSet);
    model->wireframes->SaveCompatibleEdgeSet(edgeSet, this, edges);
}
