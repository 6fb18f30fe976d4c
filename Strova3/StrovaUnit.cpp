#include "StrovaUnit.h"
#include "FileFormat.hpp"
#include "StrovaModel.h"
#include "StrovaContext.h"
#include "StrovaLogicalOrder.h"
#include "StrovaHorizon.h"
#include "StrovaEventDescr.h"
#include "SKVString.h"
#include "StrovaBlockUnit.h"
#include "StrovaPropertyGroup.h"
#include "cBagStrovaBlockUnit.h"
#include "cSetStrovaPropertyGroup.h"
#include "cSetStrovaUnit.h"
#include "Extra.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"

StrovaUnit::StrovaUnit(char *newUnitName, StrovaModel *newParentModel)
    : StrovaLogicalOrderEntry(newParentModel->Context()), unitName(new SKVString(newUnitName)),
      parentModel(newParentModel), blockUnits(nullptr), groups(&ownGroups), horizonAboveID(0), horizonBelowID(0),
      eventDescrAboveID(0), eventDescrBelowID(0)
{
    isA = S_StrovaUnit;
    *parentModel->units += this;
}

StrovaUnit::StrovaUnit(StrovaContext *context, FILE *archiveFile)
    : StrovaLogicalOrderEntry(context), unitName(nullptr), parentModel(nullptr), blockUnits(nullptr),
      groups(&ownGroups), horizonAboveID(0), horizonBelowID(0), eventDescrAboveID(0), eventDescrBelowID(0)
{
    isA = S_StrovaUnit;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

// The block units (their blocks own them) only forget the unit, keeping its
// identifier; the logical order is not touched: the model takes a dropped
// unit out of its order.
StrovaUnit::~StrovaUnit()
{
    for (int i = 0; blockUnits != nullptr && i < blockUnits->Count(); i++) {
        StrovaBlockUnit *blockUnit = blockUnits->NthObject(i);
        if (blockUnit != nullptr && blockUnit->unit == this)
            blockUnit->unit = nullptr;
    }
    delete unitName;
    delete blockUnits;
    groups->EmptySelf();
    unitName = nullptr;
    blockUnits = nullptr;
    groups = nullptr;
}

SKVString *StrovaUnit::UnitName()
{
    return unitName;
}

void StrovaUnit::SetUnitName(char *newUnitName)
{
    unitName->Replace(newUnitName);
}

StrovaModel *StrovaUnit::ParentModel()
{
    return parentModel;
}

int StrovaUnit::PropertyGroupCount()
{
    return groups->Count();
}

StrovaPropertyGroup *StrovaUnit::NthStrovaPropertyGroup(int zeroBasedOrdinal)
{
    return groups->NthObject(zeroBasedOrdinal);
}

StrovaPropertyGroup *StrovaUnit::PropertyGroupIdentifiedBy(int identifier)
{
    return groups->ObjectIdentifiedBy(identifier);
}

// The group is deleted: no block unit and no model group may go on naming it.
STROVABOOL StrovaUnit::DropStrovaPropertyGroup(StrovaPropertyGroup *unitToDrop)
{
    if (unitToDrop == nullptr)
        return 0;
    bool held = false;
    for (int i = 0; i < groups->Count() && !held; i++)
        held = groups->NthObject(i) == unitToDrop;
    if (!held)
        return 0;
    StrovaPropertyGroup::ForgetGroup(parentModel, unitToDrop);
    return *groups -= unitToDrop;
}

void StrovaUnit::AddBlockUnit(StrovaBlockUnit *existingBlockUnit)
{
    if (existingBlockUnit == nullptr)
        return;
    if (blockUnits == nullptr)
        blockUnits = new cBagStrovaBlockUnit();
    *blockUnits += existingBlockUnit;
}

// The block unit's files are scheduled even when it is not in this unit.
STROVABOOL StrovaUnit::DeleteBlockUnit(StrovaBlockUnit *existingBlockUnit)
{
    if (existingBlockUnit == nullptr)
        return 0;
    existingBlockUnit->Dispose();
    return blockUnits != nullptr ? (*blockUnits -= existingBlockUnit) : 0;
}

StrovaBlockUnit *StrovaUnit::NthBlockUnit(int zeroBasedOrdinal)
{
    return blockUnits != nullptr ? blockUnits->NthObject(zeroBasedOrdinal) : nullptr;
}

STROVABOOL StrovaUnit::IsNamed(char *possibleName)
{
    return *unitName == possibleName;
}

STROVABOOL StrovaUnit::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaUnit)
        return 1;
    return StrovaLogicalOrderEntry::IsOfType(thisType);
}

void StrovaUnit::Archive(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Files before kLogicalOrderFrom hold no logical order: each unit names its
// neighbours instead. The writer takes them from the model's order as it is
// now; the reader keeps their identifiers for the order's rebuild.
template <class Walk>
void StrovaUnit::Fields(Walk &w)
{
    const int version = w.Version();
    w.Comment("; Unit");
    if constexpr (Walk::kReading)
        ReadId(w.Context(), w.File());
    else {
        int identifier = Identifier();
        w.Field(identifier);
    }
    w.ProgressName(unitName);

    if (Before(version, kLogicalOrderFrom)) {
        StrovaHorizon *horizonAbove = nullptr;
        StrovaHorizon *horizonBelow = nullptr;
        StrovaEventDescr *eventAbove = nullptr;
        StrovaEventDescr *eventBelow = nullptr;
        if constexpr (!Walk::kReading) {
            StrovaLogicalOrder *order = parentModel->LogicalOrder();
            horizonAbove = order->HorizonAbove(this);
            horizonBelow = order->HorizonBelow(this);
            if (Since(version, kUnitEventsFrom)) {
                eventAbove = order->EventAbove(this);
                eventBelow = order->EventBelow(this);
                // A file before kEventNeighboursFrom holds only the events
                // that pass FullEvents: naming any other would leave a
                // dangling identifier.
                if (Before(version, kEventNeighboursFrom)) {
                    if (eventAbove != nullptr && !eventAbove->FullEvents(parentModel))
                        eventAbove = nullptr;
                    if (eventBelow != nullptr && !eventBelow->FullEvents(parentModel))
                        eventBelow = nullptr;
                }
            }
        }
        w.Link(horizonAboveID, horizonAbove);
        w.Link(horizonBelowID, horizonBelow);
        if (Since(version, kUnitEventsFrom)) {
            w.Link(eventDescrAboveID, eventAbove);
            w.Link(eventDescrBelowID, eventBelow);
        }
    }

    w.ClosingSet(*groups);
}

void StrovaUnit::Relink(StrovaObject *parent)
{
    StrovaModel *model = dynamic_cast<StrovaModel *>(parent);
    if (model != nullptr)
        parentModel = model;
    groups->Relink(this);
}
