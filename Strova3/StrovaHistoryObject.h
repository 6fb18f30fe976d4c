#ifndef STROVAHISTORYOBJECT_H
#define STROVAHISTORYOBJECT_H

#include "StrovaObject.h"

class StrovaHistory;
class cBagStrovaHistory;

// A model object that change records can name; it refers to those records
// and, when deleted, takes itself out of every one of them.
class StrovaHistoryObject : public StrovaObject
{
public:
    StrovaHistoryObject(StrovaContext *context);
    virtual ~StrovaHistoryObject();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    StrovaHistory *NthObjectChanges(int zeroBasedOrdinal);
    StrovaHistory *NthRelatedChanges(int zeroBasedOrdinal);

private:
    friend class StrovaHistory;
    friend struct StrovaTestAccess;

    // The record side keeps both directions in step; only it calls these.
    void AddObjectChanged(StrovaHistory *changeRecord);
    void AddRelatedChange(StrovaHistory *changeRecord);
    void RemoveObjectChanged(StrovaHistory *changeRecord);
    void RemoveRelatedChange(StrovaHistory *changeRecord);

    cBagStrovaHistory *objectChanges;
    cBagStrovaHistory *objectRelated;
};

#endif
