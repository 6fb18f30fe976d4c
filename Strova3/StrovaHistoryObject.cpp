#include "StrovaHistoryObject.h"
#include "StrovaHistory.h"
#include "cBagStrovaHistory.h"

StrovaHistoryObject::StrovaHistoryObject(StrovaContext *context)
    : StrovaObject(context),
      objectChanges(nullptr),
      objectRelated(nullptr)
{
}

// Each record drops this object and so takes itself out of our bag; the
// extra removal here guarantees progress even if the two sides disagree.
StrovaHistoryObject::~StrovaHistoryObject()
{
    if (objectChanges != nullptr)
    {
        while (objectChanges->Count() > 0)
        {
            StrovaHistory *record = objectChanges->NthObject(0);
            record->RemoveObjectChanged(this);
            *objectChanges -= record;
        }
        delete objectChanges;
        objectChanges = nullptr;
    }
    if (objectRelated != nullptr)
    {
        while (objectRelated->Count() > 0)
        {
            StrovaHistory *record = objectRelated->NthObject(0);
            record->RemoveRelatedObject(this);
            *objectRelated -= record;
        }
        delete objectRelated;
        objectRelated = nullptr;
    }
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
