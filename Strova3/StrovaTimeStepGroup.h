#ifndef STROVATIMESTEPGROUP_H
#define STROVATIMESTEPGROUP_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class SKVString;
class StrovaProperty;
class StrovaPropertyGroup;
class cBagStrovaProperty;
class cBagInt;

// One named time step of a property group; it refers to the properties of
// that step and owns none of them.
class StrovaTimeStepGroup : public StrovaHistoryObject
{
public:
    StrovaTimeStepGroup(const char *timeStepNameIn, StrovaPropertyGroup *groupIn);
    virtual ~StrovaTimeStepGroup();
    SKVString *TimeStepName();
    void SetTimeStepName(char *newTimeStepName);
    StrovaPropertyGroup *ParentGroup();
    int StrovaPropertyCount();
    void AddProperty(StrovaProperty *toAdd);
    StrovaProperty *NthStrovaProperty(int zeroBasedOrdinal);
    STROVABOOL RemoveStrovaProperty(StrovaProperty *unitToDrop);
    STROVABOOL TestLock();
    void SetLock();
    void ResetLock();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // Time steps are read, written and relinked by their group's time-step list.
    friend class cSetStrovaTimeStepGroup;
    friend struct StrovaTestAccess;

    StrovaTimeStepGroup(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);

    SKVString *timeStepName;
    StrovaPropertyGroup *group;
    cBagStrovaProperty *properties;
    STROVABOOL isLocked;
    // The stored property identifiers, only between reading and relink.
    cBagInt *propertyID;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
