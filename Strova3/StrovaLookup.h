#ifndef STROVALOOKUP_H
#define STROVALOOKUP_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class SKVString;
class StrovaModel;
class StrovaLookupItem;

// Gives meaning to the codes of byte and short property values: one slot per
// code, counted from 0, each empty or holding one item that the lookup owns.
// The model owns its lookups.
class StrovaLookup : public StrovaHistoryObject
{
public:
    StrovaLookup(char *newName, int size, StrovaModel *newParentModel);
    virtual ~StrovaLookup();
    SKVString *LookupName();
    void SetName(char *newName);
    StrovaModel *ParentModel();
    STROVABOOL IsNamed(char *possibleName);
    int Count();
    StrovaLookupItem *NthItem(int zeroBasedIndex);
    void SetNthItem(int zeroBasedIndex, StrovaLookupItem *newItem);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // Read, written and relinked by the model's set of lookups.
    friend class cSetStrovaLookup;
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    StrovaLookup(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *model);

    SKVString *name;
    StrovaModel *parentModel;
    int count;
    // count slots, slot c for code c; null for an empty slot.
    StrovaLookupItem **lookups;
};

#endif
