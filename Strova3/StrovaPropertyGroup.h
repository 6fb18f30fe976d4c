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
    // A new time step joins the group's list and looks its properties up
    // across the model when it is relinked.
    friend class StrovaTimeStepGroup;
    // Owners that drop a property or a group have every other object of the
    // model let go of it.
    friend class StrovaGeometry;
    friend class StrovaSurface;
    friend class StrovaUnit;
    friend class StrovaGeobody;
    friend class StrovaModel;
    friend class StrovaBlockUnit;
    friend class StrovaGeobodyPart;
    friend class StrovaHorizon;

    StrovaPropertyGroup(StrovaContext *contextIn, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);

    // Takes the property out of every time step of every property group of
    // the model; the property itself is left alone.
    static void ForgetProperty(StrovaModel *modelIn, StrovaProperty *property);
    // Takes the group out of every model property group and out of the lists
    // of every block unit and geobody part of the model; it is not deleted.
    static void ForgetGroup(StrovaModel *modelIn, StrovaPropertyGroup *group);
    // Before an owner of groups or properties (unit, block unit, geobody,
    // geobody part, surface) is deleted without the model: every other object
    // of the model lets go of its groups and of its properties, and groups of
    // a block unit or part that goes lose that link.
    static void ForgetOwner(StrovaModel *modelIn, StrovaObject *owner);
    // The property with that identifier anywhere in the model, or null.
    static StrovaProperty *FindProperty(StrovaModel *modelIn, int identifier);
    // The model of whichever owner the group has, or null.
    StrovaModel *OwnerModel();
    // 1 when some time step of the group refers to the property.
    STROVABOOL RefersTo(StrovaProperty *property);
    // The old record's properties, once each (also across the groups written
    // before this one), in place of the time steps.
    void ArchiveOldLayout(FILE *archiveFile);
    // Properties read with an old record that no geometry can take: deleted,
    // and the load's identifier tree forgets them.
    void DeleteReadProperties();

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

    template <class Walk>
    void Fields(Walk &w);
};

#endif
