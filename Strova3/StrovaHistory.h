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
    // Appends itself to the model's history, which owns it from then on; copies
    // both texts (either may be null) and stamps the current time.
    StrovaHistory(StrovaModel *parentModelIn, char *changeDescriptionIn, char *parsableDescriptionIn);
    // Names the object as changed (or related) by this record, and the record in
    // the object's own list; null does nothing. The record refers to its objects and
    // owns none; deleting an object takes it out of every record.
    void AddObjectChanged(StrovaHistoryObject *newObjectChanged);
    void AddRelatedObject(StrovaHistoryObject *newRelatedObject);
    // Links a later record: the forward link here and the matching backward link
    // in it; null does nothing.
    void AddRelatedHistory(StrovaHistory *newRelatedHistory);
    // Each undoes its Add on both sides; null does nothing.
    void RemoveObjectChanged(StrovaHistoryObject *newObjectChanged);
    void RemoveRelatedObject(StrovaHistoryObject *newRelatedObject);
    void RemoveRelatedHistory(StrovaHistory *newRelatedHistory);
    // The model whose history holds the record.
    StrovaModel *ParentModel();
    // The free-text description, the description meant for programs and the time
    // of creation as ctime text; owned by the record.
    SKVString *ChangeDescription();
    SKVString *ParsableDescription();
    SKVString *TimeStamp();
    // The n-th later record, earlier record, changed object and related object,
    // from 0; null past the end. None is owned by this record.
    StrovaHistory *NthForwardRelatedHistory(int zeroBasedOrdinal);
    StrovaHistory *NthBackwardRelatedHistory(int zeroBasedOrdinal);
    StrovaHistoryObject *NthChangedObject(int zeroBasedOrdinal);
    StrovaHistoryObject *NthRelatedObject(int zeroBasedOrdinal);
    // Unlinks the record from its objects and from its earlier and later records,
    // but leaves it in the model's history: drop it through the model's
    // DropStrovaHistory rather than deleting it.
    virtual ~StrovaHistory();
    // True for S_StrovaHistory and the base classes' codes.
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
