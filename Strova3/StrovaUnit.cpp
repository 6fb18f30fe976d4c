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
    ReadId(context, archiveFile);
    ReadNamedRecordNameFitted(context, archiveFile, unitName);

    ReadNeighbourIds(context, archiveFile, kUnitEventsFrom, &horizonAboveID, &horizonBelowID, &eventDescrAboveID,
                     &eventDescrBelowID);

    ReadClosingSet(context, archiveFile, groups);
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

// Files before kLogicalOrderFrom hold no logical order: each unit names its
// neighbours instead, as the model's order gives them now.
void StrovaUnit::Archive(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    WriteNamedRecordHead(context, archiveFile, "; Unit", Identifier(), unitName);

    int version = context->FileVersion();
    if (Before(version, kLogicalOrderFrom)) {
        StrovaLogicalOrder *order = parentModel->LogicalOrder();
        myfprintf(context, archiveFile, IdentifierOf(order->HorizonAbove(this)));
        myfprintf(context, archiveFile, IdentifierOf(order->HorizonBelow(this)));
        if (Since(version, kUnitEventsFrom)) {
            StrovaEventDescr *above = order->EventAbove(this);
            StrovaEventDescr *below = order->EventBelow(this);
            // A file before kEventNeighboursFrom holds only the events that
            // pass FullEvents: naming any other would leave a dangling
            // identifier.
            if (Before(version, kEventNeighboursFrom)) {
                if (above != nullptr && !above->FullEvents(parentModel))
                    above = nullptr;
                if (below != nullptr && !below->FullEvents(parentModel))
                    below = nullptr;
            }
            myfprintf(context, archiveFile, IdentifierOf(above));
            myfprintf(context, archiveFile, IdentifierOf(below));
        }
    }

    groups->Archive(context, archiveFile);
}

void StrovaUnit::Relink(StrovaObject *parent)
{
    StrovaModel *model = dynamic_cast<StrovaModel *>(parent);
    if (model != nullptr)
        parentModel = model;
    groups->Relink(this);
}
