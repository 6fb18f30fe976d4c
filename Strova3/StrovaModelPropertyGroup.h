#ifndef STROVAMODELPROPERTYGROUP_H
#define STROVAMODELPROPERTYGROUP_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class SKVString;
class StrovaModel;
class StrovaPropertyGroup;
class cBagStrovaPropertyGroup;
class cBagInt;

// A named model-wide group that refers to property groups of any owner.
class StrovaModelPropertyGroup : public StrovaHistoryObject
{
public:
    StrovaModelPropertyGroup(char *groupNameIn, StrovaModel *modelIn);
    virtual ~StrovaModelPropertyGroup();
    SKVString *GroupName();
    void SetGroupName(char *newGroupName);
    STROVABOOL IsNamed(char *possibleName);
    int GroupCount();
    void AddGroup(StrovaPropertyGroup *toAdd);
    StrovaPropertyGroup *NthGroup(int zeroBasedOrdinal);
    STROVABOOL RemoveGroup(StrovaPropertyGroup *groupToDrop);
    STROVABOOL TestLock();
    void SetLock();
    void ResetLock();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // Read, written and relinked by the model's list of model property groups.
    friend class cSetStrovaModelPropertyGroup;
    friend struct StrovaTestAccess;

    StrovaModelPropertyGroup(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);

    StrovaModel *parentModel;
    SKVString *groupName;
    cBagStrovaPropertyGroup *groups;
    STROVABOOL isLocked;
    // The stored group identifiers, only between reading and relink.
    cBagInt *propertyGroupsID;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
