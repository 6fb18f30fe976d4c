#ifndef STROVAUNIT_H
#define STROVAUNIT_H

#include "StrovaLogicalOrderEntry.h"
#include "cSetStrovaPropertyGroup.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaBlockUnit;
class StrovaPropertyGroup;
class SKVString;
class cBagStrovaBlockUnit;
class cSetStrovaPropertyGroup;

// A stratigraphic unit. It lists the block units that lie in it (their blocks
// own them) and owns the property groups of itself and of those block units.
class StrovaUnit : public StrovaLogicalOrderEntry
{
public:
    StrovaUnit(char *newUnitName, StrovaModel *newParentModel);
    virtual ~StrovaUnit();
    SKVString *UnitName();
    void SetUnitName(char *newUnitName);
    StrovaModel *ParentModel();
    int PropertyGroupCount();
    StrovaPropertyGroup *NthStrovaPropertyGroup(int zeroBasedOrdinal);
    StrovaPropertyGroup *PropertyGroupIdentifiedBy(int identifier);
    STROVABOOL DropStrovaPropertyGroup(StrovaPropertyGroup *unitToDrop);
    void AddBlockUnit(StrovaBlockUnit *existingBlockUnit);
    STROVABOOL DeleteBlockUnit(StrovaBlockUnit *existingBlockUnit);
    StrovaBlockUnit *NthBlockUnit(int zeroBasedOrdinal);
    STROVABOOL IsNamed(char *possibleName);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // The order's rebuild of old files reads the stored horizon identifiers.
    friend class cSetStrovaUnit;
    friend class StrovaLogicalOrder;
    // A deleted block unit leaves the unit's list.
    friend class StrovaBlockUnit;
    // A new block-unit property group joins the unit's list.
    friend class StrovaPropertyGroup;
    friend struct StrovaTestAccess;

    StrovaUnit(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    // The argument is the model.
    virtual void Relink(StrovaObject *parent);

    SKVString *unitName;
    StrovaModel *parentModel;
    // Made with the first block unit: most units of a large model have none.
    cBagStrovaBlockUnit *blockUnits;
    cSetStrovaPropertyGroup *groups;
    // What groups points to: a set within the unit costs no allocation of
    // its own, and an empty set holds no block.
    cSetStrovaPropertyGroup ownGroups;
    // Neighbours as files older than version 30 stored them.
    int horizonAboveID;
    int horizonBelowID;
    // Stored by files of versions 25 to 29; nothing reads them.
    int eventDescrAboveID;
    int eventDescrBelowID;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
