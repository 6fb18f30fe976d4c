#include "StrovaEventDescr.h"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaModel.h"
#include "StrovaContext.h"
#include "StrovaLogicalOrder.h"
#include "StrovaSection.h"
#include "SKVString.h"
#include "cBagStrovaSection.h"
#include "cBagInt.h"
#include "Extra.hpp"
#include "RecordFields.hpp"

namespace {

// The nearest horizon or event on one side, as files of versions 26 to 29
// store it. The identifier written before the neighbour's names nothing; it
// is drawn from the counter all the same, as the layout has always done.
void ArchiveNeighbour(StrovaContext *context, FILE *archiveFile, StrovaLogicalOrderEntry *neighbour)
{
    int none = 0;
    if (neighbour == nullptr) {
        myfprintf(context, archiveFile, none);
        return;
    }
    int present = 1;
    myfprintf(context, archiveFile, present);
    myfcomment(context, archiveFile, "; StrovaEvent");
    myfprintf(context, archiveFile, context->NextId());
    myfprintf(context, archiveFile, neighbour->IsOfType(S_StrovaHorizon) ? neighbour->Identifier() : none);
    myfprintf(context, archiveFile, neighbour->IsOfType(S_StrovaEventDescr) ? neighbour->Identifier() : none);
}

void ReadNeighbour(StrovaContext *context, FILE *archiveFile, int *horizonID, int *eventDescrID)
{
    int present = 0;
    myfscanf(context, archiveFile, &present);
    if (present == 0)
        return;
    int discarded = 0;
    int horizon = 0;
    int event = 0;
    myfscanf(context, archiveFile, &discarded);
    myfscanf(context, archiveFile, &horizon);
    myfscanf(context, archiveFile, &event);
    if (horizon != 0)
        *horizonID = horizon;
    if (event != 0)
        *eventDescrID = event;
}

} // namespace

StrovaEventDescr::StrovaEventDescr(StrovaContext *context, char *name, EventType eventTypeIn)
    : StrovaLogicalOrderEntry(context), eventType(eventTypeIn), eventDescrName(new SKVString(name)),
      sections(new cBagStrovaSection()), sectionIds(nullptr), horizonAboveID(0), horizonBelowID(0),
      eventDescrAboveID(0), eventDescrBelowID(0)
{
    isA = S_StrovaEventDescr;
}

// Files before kEventNamesFrom store no name: it reads back empty.
StrovaEventDescr::StrovaEventDescr(StrovaContext *context, FILE *archiveFile)
    : StrovaEventDescr(context, nullptr, UNCONFORMITY)
{
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader, nullptr);
}

StrovaEventDescr::~StrovaEventDescr()
{
    delete sections;
    delete sectionIds;
    delete eventDescrName;
    sections = nullptr;
    sectionIds = nullptr;
    eventDescrName = nullptr;
}

StrovaEventDescr::EventType StrovaEventDescr::Type()
{
    return eventType;
}

SKVString *StrovaEventDescr::EventDescrName()
{
    return eventDescrName;
}

void StrovaEventDescr::SetEventDescrName(char *newEventDescrName)
{
    eventDescrName->Replace(newEventDescrName);
}

// A null section would leave the record nothing to write.
void StrovaEventDescr::AddSection(StrovaSection *existingSection)
{
    if (existingSection != nullptr)
        *sections += existingSection;
}

void StrovaEventDescr::DropSection(StrovaSection *existingSection)
{
    *sections -= existingSection;
}

int StrovaEventDescr::SectionCount()
{
    return sections->Count();
}

StrovaSection *StrovaEventDescr::NthSection(int zeroBasedOrdinal)
{
    return sections->NthObject(zeroBasedOrdinal);
}

STROVABOOL StrovaEventDescr::FullEvents(StrovaModel *model)
{
    if (model == nullptr)
        return 0;
    StrovaLogicalOrder *order = model->LogicalOrder();
    return order->UnconformityEventAbove(this) != nullptr && order->UnconformityEventBelow(this) != nullptr ? 1 : 0;
}

STROVABOOL StrovaEventDescr::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaEventDescr)
        return 1;
    return StrovaLogicalOrderEntry::IsOfType(thisType);
}

void StrovaEventDescr::Archive(StrovaModel *model, StrovaContext *context, FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer, model);
}

// The writer takes the neighbours of versions 26 to 29 from the model's
// logical order; the reader keeps their identifiers for the order's rebuild.
template <class Walk>
void StrovaEventDescr::Fields(Walk &w, StrovaModel *model)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    w.Comment("; EventDescr");
    if constexpr (Walk::kReading)
        ReadId(context, archiveFile);
    else {
        int identifier = Identifier();
        w.Field(identifier);
    }
    if (Since(version, kEventNamesFrom))
        w.String(eventDescrName);
    if (Since(version, kEventNeighboursFrom) && Before(version, kLogicalOrderFrom)) {
        if constexpr (Walk::kReading) {
            ReadNeighbour(context, archiveFile, &horizonAboveID, &eventDescrAboveID);
            ReadNeighbour(context, archiveFile, &horizonBelowID, &eventDescrBelowID);
        } else {
            StrovaLogicalOrder *order = model->LogicalOrder();
            ArchiveNeighbour(context, archiveFile, order->UnconformityEventAbove(this));
            ArchiveNeighbour(context, archiveFile, order->UnconformityEventBelow(this));
        }
    }
    if (w.Failed())
        return;

    // The section list: the reader checks that the record ends with its last
    // identifier, which the walk's Identifiers does not, so it reads the list
    // itself.
    if constexpr (Walk::kReading) {
        bool endedBefore = RecordEndedBefore(archiveFile);
        int sectionCount = 0;
        myfscanf(context, archiveFile, &sectionCount);
        // Each stored identifier takes at least two bytes of a text file and
        // four of a binary one: a count the rest of the file cannot hold is
        // damage.
        if (!myfcountfits(context, archiveFile, sectionCount, 4, 2)) {
            myfreadfailure(context);
            return;
        }
        for (int i = 0; i < sectionCount; i++) {
            if (i == sectionCount - 1)
                endedBefore = RecordEndedBefore(archiveFile);
            int identifier = 0;
            myfscanf(context, archiveFile, &identifier);
            if (sectionIds == nullptr)
                sectionIds = new cBagInt();
            *sectionIds += identifier;
        }
        CheckRecordEnd(context, archiveFile, endedBefore);
    } else {
        int sectionCount = sections->Count();
        w.Field(sectionCount);
        for (int i = 0; i < sectionCount; i++) {
            int identifier = sections->NthObject(i)->Identifier();
            w.Field(identifier);
        }
    }
}

// Identifiers that name no section of the model are left out.
void StrovaEventDescr::Relink(StrovaObject *parent)
{
    StrovaModel *model = dynamic_cast<StrovaModel *>(parent);
    if (sectionIds == nullptr)
        return;
    if (model != nullptr) {
        for (int i = 0; i < sectionIds->Count(); i++) {
            StrovaSection *section = model->SectionIdentifiedBy(sectionIds->NthObject(i));
            if (section != nullptr)
                *sections += section;
        }
    }
    delete sectionIds;
    sectionIds = nullptr;
}
