/*
 * Gives an object two lists of the change records that name it, one for changes to it and one for
 * changes it is related to. StrovaHistory fills and empties these lists through the private Add
 * and Remove methods, and a dying object asks each listed record to drop it. The lists refer to
 * records without owning them.
 */
#include "StrovaHistoryObject.h"
#include "StrovaHistory.h"
#include "cBagStrovaHistory.h"

StrovaHistoryObject::StrovaHistoryObject(StrovaContext *context)
    : StrovaObject(context), objectChanges(nullptr), objectRelated(nullptr)
{
}

namespace {

// Each record drops the object and so takes itself out of the bag; the
// extra removal here guarantees progress even if the two sides disagree.
void LeaveRecords(StrovaHistoryObject *object, cBagStrovaHistory *&records,
                  void (StrovaHistory::*drop)(StrovaHistoryObject *))
{
    if (records == nullptr)
        return;
    // The first record is taken each time instead of counting up, because the drop call comes back
    // to this object and shrinks this very bag.
    while (records->Count() > 0) {
        StrovaHistory *record = records->NthObject(0);
        (record->*drop)(object);
        *records -= record;
    }
    delete records;
    records = nullptr;
}

} // namespace

StrovaHistoryObject::~StrovaHistoryObject()
{
    // List and drop method must match: RemoveObjectChanged clears only the changed side of a link,
    // RemoveRelatedObject only the related side.
    LeaveRecords(this, objectChanges, &StrovaHistory::RemoveObjectChanged);
    LeaveRecords(this, objectRelated, &StrovaHistory::RemoveRelatedObject);
}

STROVABOOL StrovaHistoryObject::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaHistoryObject)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

StrovaHistory *StrovaHistoryObject::NthObjectChanges(int zeroBasedOrdinal)
{
    if (objectChanges == nullptr)
        return nullptr;
    return objectChanges->NthObject(zeroBasedOrdinal);
}

StrovaHistory *StrovaHistoryObject::NthRelatedChanges(int zeroBasedOrdinal)
{
    if (objectRelated == nullptr)
        return nullptr;
    return objectRelated->NthObject(zeroBasedOrdinal);
}

void StrovaHistoryObject::AddObjectChanged(StrovaHistory *changeRecord)
{
    // The bag is made with the first record, so an object that was never named has none.
    if (objectChanges == nullptr)
        objectChanges = new cBagStrovaHistory();
    *objectChanges += changeRecord;
}

void StrovaHistoryObject::AddRelatedChange(StrovaHistory *changeRecord)
{
    if (objectRelated == nullptr)
        objectRelated = new cBagStrovaHistory();
    *objectRelated += changeRecord;
}

void StrovaHistoryObject::RemoveObjectChanged(StrovaHistory *changeRecord)
{
    if (objectChanges != nullptr)
        *objectChanges -= changeRecord;
}

void StrovaHistoryObject::RemoveRelatedChange(StrovaHistory *changeRecord)
{
    if (objectRelated != nullptr)
        *objectRelated -= changeRecord;
}
