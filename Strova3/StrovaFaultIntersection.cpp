#include "StrovaFaultIntersection.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaModel.h"
#include "StrovaSection.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "cSetStrovaFaultIntersection.h"

namespace {

int IdentifierOr(StrovaSection *section, int stored)
{
    return section != nullptr ? section->Identifier() : stored;
}

} // namespace

StrovaFaultIntersection::StrovaFaultIntersection(StrovaModel *model, StrovaSection *majorSectionIn,
                                                 StrovaSection *minorSectionIn)
    : StrovaHistoryObject(model->Context()), parentModel(model), majorSection(majorSectionIn),
      minorSection(minorSectionIn), edges(nullptr), loopId(0), context(model->Context()),
      majorId(IdentifierOr(majorSectionIn, 0)), minorId(IdentifierOr(minorSectionIn, 0)), sectionEdges(nullptr)
{
    isA = S_StrovaFaultIntersection;
    StrovaModel::LoadWireframeBeforeSharesChange(parentModel);
    *parentModel->faultIntersections += this;
}

// The sections stay unknown until Relink.
StrovaFaultIntersection::StrovaFaultIntersection(StrovaContext *contextIn, FILE *archiveFile)
    : StrovaHistoryObject(contextIn), parentModel(nullptr), majorSection(nullptr), minorSection(nullptr),
      edges(nullptr), loopId(0), context(contextIn), majorId(0), minorId(0), sectionEdges(nullptr)
{
    isA = S_StrovaFaultIntersection;
    ReadId(context, archiveFile);
    myfscanf(context, archiveFile, &majorId);
    myfscanf(context, archiveFile, &minorId);
}

// The edge sets the stubs name belong to their wireframes.
StrovaFaultIntersection::~StrovaFaultIntersection()
{
    delete edges;
    delete sectionEdges;
    edges = nullptr;
    sectionEdges = nullptr;
}

StrovaModel *StrovaFaultIntersection::ParentModel()
{
    return parentModel;
}

StrovaSection *StrovaFaultIntersection::MajorSection()
{
    return majorSection;
}

StrovaSection *StrovaFaultIntersection::MinorSection()
{
    return minorSection;
}

// A null section is stored as 0, which names no section: it reads back as null.
void StrovaFaultIntersection::SetMajorSection(StrovaSection *newMajorSection)
{
    majorSection = newMajorSection;
    majorId = IdentifierOr(newMajorSection, 0);
}

void StrovaFaultIntersection::SetMinorSection(StrovaSection *newMinorSection)
{
    minorSection = newMinorSection;
    minorId = IdentifierOr(newMinorSection, 0);
}

// The edge set lives in the major section's wireframe: without that section
// there is nowhere to make or find it.
StrovaEdgeSetStub *StrovaFaultIntersection::EdgesObj()
{
    if (parentModel == nullptr || !parentModel->IsWireframeLoaded() || majorSection == nullptr)
        return nullptr;
    if (edges == nullptr)
        AutoEdgeSet();
    return edges;
}

StrovaEdgeSet *StrovaFaultIntersection::Edges()
{
    if (parentModel == nullptr || !parentModel->IsWireframeLoaded() || majorSection == nullptr)
        return nullptr;
    if (edges == nullptr)
        AutoEdgeSet();
    StrovaEdgeSet *edgeSet = edges != nullptr ? edges->EdgeSet(parentModel, 1) : nullptr;
    if (edgeSet == nullptr) {
        // The wireframe was reloaded without it: a new empty one takes its place.
        delete edges;
        edges = nullptr;
        if (AutoEdgeSet() != nullptr)
            edgeSet = edges->EdgeSet(parentModel, 1);
    }
    return edgeSet;
}

STROVABOOL StrovaFaultIntersection::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaFaultIntersection)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaFaultIntersection::Archive(FILE *archiveFile)
{
    myfcomment(context, archiveFile, "; FaultIntersection");
    myfprintf(context, archiveFile, uniqueID);
    myfprintf(context, archiveFile, IdentifierOr(majorSection, majorId));
    myfprintf(context, archiveFile, IdentifierOr(minorSection, minorId));
}

// An identifier that names no section leaves the link null and is kept.
void StrovaFaultIntersection::Relink(StrovaObject *parent)
{
    parentModel = static_cast<StrovaModel *>(parent);
    if (parentModel == nullptr)
        return;
    majorSection = parentModel->SectionIdentifiedBy(majorId);
    minorSection = parentModel->SectionIdentifiedBy(minorId);
}

// Each entry replaces what its intersection held of the wireframe data read
// before; an entry naming no intersection is read and dropped.
void StrovaFaultIntersection::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    StrovaContext *context = model->Context();
    int version = context->ReadFileVersion();
    int entries = 0;
    myfscanf(context, archiveFile, &entries);
    // An entry takes at least two values.
    if (!myfcountfits(context, archiveFile, entries, 8, 4)) {
        myfreadfailure(context);
        return;
    }
    RecordReader reader(context, archiveFile, version);
    for (int n = 0; n < entries && !myfreadfailed(context); n++) {
        int identifier = 0;
        StrovaEdgeSetStub *stub = nullptr;
        int loop = 0;
        WireframeEntryFields(reader, identifier, stub, loop);
        if (reader.Failed()) {
            delete stub;
            return;
        }
        StrovaFaultIntersection *intersection = model->FaultIntersectionIdentifiedBy(identifier);
        if (intersection == nullptr) {
            delete stub;
            continue;
        }
        delete intersection->edges;
        delete intersection->sectionEdges;
        intersection->edges = nullptr;
        intersection->sectionEdges = nullptr;
        intersection->loopId = 0;
        if (Since(version, kFaultIntersectionEdgesFrom)) {
            intersection->edges = stub;
        } else {
            intersection->sectionEdges = stub;
            intersection->loopId = loop;
        }
    }
}

// Below the version that holds the intersection's own edge set, the entry
// says only that there is none: loop 0.
void StrovaFaultIntersection::ArchiveWireframeData(FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    int identifier = uniqueID;
    StrovaEdgeSetStub *ownEdges = edges;
    int loop = 0;
    WireframeEntryFields(writer, identifier, ownEdges, loop);
}

// An entry: the intersection's identifier, then a flag, 1 when the stub of
// its own edge set follows. Before kFaultIntersectionEdgesFrom the flag is
// the identifier of a loop of a section's edge set, or, from
// kWireframeRecordsFrom on, 1 with that edge set's stub and the loop's
// identifier after it. The reader stops at a flag it could not read.
template <class Walk>
void StrovaFaultIntersection::WireframeEntryFields(Walk &w, int &identifier, StrovaEdgeSetStub *&stub, int &loop)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    auto stubField = [&] {
        if constexpr (Walk::kReading)
            stub = new StrovaEdgeSetStub(context, archiveFile);
        else
            stub->Archive(context, archiveFile);
    };
    w.Comment("; FaultIntersection");
    w.Field(identifier);
    if (Since(version, kFaultIntersectionEdgesFrom)) {
        int flag = stub != nullptr ? 1 : 0;
        w.Field(flag);
        if (!w.Failed() && flag == 1)
            stubField();
        return;
    }
    w.Field(loop);
    if (!w.Failed() && Since(version, kWireframeRecordsFrom) && loop == 1) {
        stubField();
        w.Field(loop);
    }
}

template void StrovaFaultIntersection::WireframeEntryFields(RecordReader &, int &, StrovaEdgeSetStub *&, int &);
template void StrovaFaultIntersection::WireframeEntryFields(RecordWriter &, int &, StrovaEdgeSetStub *&, int &);

// Old wireframe data name a trim loop of a section's edge set; the
// intersection gets an edge set of its own with a copy of that loop.
void StrovaFaultIntersection::RelinkWireframeData(StrovaObject *parent)
{
    (void)parent;
    // A stub on the section's edge set when that set holds the loop; null otherwise.
    auto stubOnLoopHolder = [this](StrovaSection *section) -> StrovaEdgeSetStub * {
        if (section == nullptr || section->ParentModel() == nullptr)
            return nullptr;
        StrovaEdgeSet *edgeSet = section->Edges();
        if (edgeSet == nullptr || edgeSet->TrimLoopIdentifiedBy(loopId) == nullptr)
            return nullptr;
        return new StrovaEdgeSetStub(section->ParentModel()->Context(), edgeSet);
    };
    if (sectionEdges == nullptr && loopId != 0) {
        sectionEdges = stubOnLoopHolder(majorSection);
        if (sectionEdges == nullptr)
            sectionEdges = stubOnLoopHolder(minorSection);
    }
    if (sectionEdges == nullptr || loopId == 0 || parentModel == nullptr || majorSection == nullptr)
        return;
    StrovaEdgeSet *holder = sectionEdges->EdgeSet(parentModel, 1);
    if (holder == nullptr)
        return;
    StrovaTrimLoop *oldLoop = holder->TrimLoopIdentifiedBy(loopId);
    if (oldLoop == nullptr)
        return;
    if (AutoEdgeSet() == nullptr)
        return;
    StrovaEdgeSet *own = edges->EdgeSet(parentModel, 1);
    if (own == nullptr)
        return;
    StrovaTrimLoop *loop = new StrovaTrimLoop(majorSection, oldLoop->LoopClass()->String());
    own->AddBoundaryLoop(loop);
    for (int n = 0;; n++) {
        StrovaTrimEdge *oldEdge = oldLoop->NthLoopEdge(n);
        if (oldEdge == nullptr)
            break;
        // An edge whose polyline is gone has nothing to be copied along.
        StrovaPolyLine *line = oldEdge->PolyLine(parentModel);
        if (line != nullptr)
            loop->AddLoopEdge(new StrovaTrimEdge(line, oldEdge->Direction()));
    }
}

StrovaEdgeSetStub *StrovaFaultIntersection::AutoEdgeSet()
{
    if (majorSection == nullptr || parentModel == nullptr)
        return nullptr;
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(majorSection);
    edgeSet->SetStrovaBusinessOwner(majorSection);
    delete edges;
    edges = new StrovaEdgeSetStub(parentModel->Context(), edgeSet);
    return edges;
}
