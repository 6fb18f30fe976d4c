#ifndef STROVAHISTORY_H
#define STROVAHISTORY_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class StrovaModel;
class SKVString;
class cBagStrovaHistory;
class cBagStrovaHistoryObject;
class cBagInt;

// One change record of a model: what changed, what it relates to, and
// links to later records (matched by backward links in them).
class StrovaHistory : public StrovaHistoryObject
{
public:
    StrovaHistory(StrovaModel *parentModelIn, char *changeDescriptionIn, char *parsableDescriptionIn);
    void AddObjectChanged(StrovaHistoryObject *newObjectChanged);
    void AddRelatedObject(StrovaHistoryObject *newRelatedObject);
    void AddRelatedHistory(StrovaHistory *newRelatedHistory);
    void RemoveObjectChanged(StrovaHistoryObject *newObjectChanged);
    void RemoveRelatedObject(StrovaHistoryObject *newRelatedObject);
    void RemoveRelatedHistory(StrovaHistory *newRelatedHistory);
    StrovaModel *ParentModel();
    SKVString *ChangeDescription();
    SKVString *ParsableDescription();
    SKVString *TimeStamp();
    StrovaHistory *NthForwardRelatedHistory(int zeroBasedOrdinal);
    StrovaHistory *NthBackwardRelatedHistory(int zeroBasedOrdinal);
    StrovaHistoryObject *NthChangedObject(int zeroBasedOrdinal);
    StrovaHistoryObject *NthRelatedObject(int zeroBasedOrdinal);
    virtual ~StrovaHistory();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaHistory;
    friend class StrovaWireframe;
    // Block units resolve their property groups through FindObject.
    friend class StrovaBlockUnit;
    // Geobody parts resolve their property groups, geobody surfaces their surfaces.
    friend class StrovaGeobodyPart;
    friend class StrovaGeobodySurface;
    friend struct StrovaTestAccess;

    StrovaHistory(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *object);
    static StrovaHistoryObject *FindObject(StrovaModel *model, _StrovaObjectType objectType, int objectId);

    void CreateLinkBags();
    void DeleteStoredValues();

    SKVString *changeDescription;
    SKVString *parsableDescription;
    SKVString *timeStamp;
    cBagStrovaHistoryObject *objectsChanged;
    cBagStrovaHistoryObject *relatedObjects;
    cBagStrovaHistory *forwardRelatedChanges;
    cBagStrovaHistory *backwardRelatedChanges;
    StrovaModel *parentModel;
    cBagInt *forwardHistory;
    cBagInt *objectTypes;
    cBagInt *objectIds;
    cBagInt *relatedTypes;
    cBagInt *relatedIds;
};

#endif
