#ifndef STROVAPROPERTYGROUP_H
#define STROVAPROPERTYGROUP_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class SKVString;
class StrovaModel;
class StrovaUnit;
class StrovaBlockUnit;
class StrovaGeobody;
class StrovaGeobodyPart;
class StrovaSurface;
class StrovaProperty;
class StrovaTimeStepGroup;
class cSetStrovaTimeStepGroup;
class cSetStrovaProperty;

// A named group of properties of one block unit, geobody part, surface or of
// the model, sorted into time steps. It owns the time steps, not the properties.
class StrovaPropertyGroup : public StrovaHistoryObject
{
public:
    StrovaPropertyGroup(char *groupNameIn, StrovaBlockUnit *blockUnitIn);
    StrovaPropertyGroup(char *groupNameIn, StrovaGeobodyPart *partIn);
    StrovaPropertyGroup(char *groupNameIn, StrovaSurface *surfaceIn);
    StrovaPropertyGroup(char *groupNameIn, StrovaModel *modelIn);
    virtual ~StrovaPropertyGroup();
    SKVString *GroupName();
    void SetGroupName(char *newGroupName);
    StrovaUnit *ParentUnit();
    StrovaBlockUnit *ParentBlockUnit();
    StrovaGeobody *ParentBody();
    StrovaGeobodyPart *ParentGeobodyPart();
    StrovaSurface *ParentSurface();
    int TimeStepCount();
    StrovaTimeStepGroup *NthTimeStepGroup(int zeroBasedOrdinal);
    STROVABOOL DropStrovaTimeStepGroup(StrovaTimeStepGroup *timeStep);
    int StrovaPropertyCount();
    StrovaProperty *NthStrovaProperty(int zeroBasedOrdinal);
    STROVABOOL RemoveStrovaProperty(StrovaProperty *unitToDrop);
    void AddProperty(StrovaProperty *toAdd);
    STROVABOOL TestLock();
    void SetLock();
    void ResetLock();
    StrovaContext *Context();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // Groups are read, written and relinked by their owners' group lists.
    friend class cSetStrovaPropertyGroup;
    friend struct StrovaTestAccess;

    StrovaPropertyGroup(StrovaContext *contextIn, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);

    SKVString *groupName;
    StrovaModel *model;
    StrovaUnit *unit;
    StrovaBlockUnit *blockUnit;
    StrovaGeobody *body;
    StrovaGeobodyPart *bodyPart;
    StrovaSurface *surface;
    cSetStrovaTimeStepGroup *timeSteps;
    STROVABOOL isLocked;
    StrovaContext *context;
    int blockUnitID;
    // Holds properties only while an old group record is read and relinked,
    // or while a version 9 record is written.
    cSetStrovaProperty *properties;
};

#endif
