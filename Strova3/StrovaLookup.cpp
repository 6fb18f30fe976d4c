/*
 * Keeps a named array of owned items in which the slot index is the code being looked up and a
 * slot may be empty. The number of slots is set at construction and does not change afterwards.
 * Archive and the reading constructor mirror each other field by field, so a change to one needs
 * the same change in the other. A lookup read from a file has no parent model until Relink
 * supplies it, and Archive takes its context from that model, so Relink must come first.
 */
#include "StrovaLookup.h"
#include "StrovaLookupItem.h"
#include "StrovaLookupString.h"
#include "StrovaLookupTable.h"
#include "StrovaModel.h"
#include "StrovaContext.h"
#include "SKVString.h"
#include "cSetStrovaLookup.h"
#include "Extra.hpp"
#include "RecordFields.hpp"

#include <cstring>

// The parent model must not be null: it supplies the context, and the new lookup adds itself to
// the model's set. A size of 0 or less gives a lookup without slots.
StrovaLookup::StrovaLookup(char *newName, int size, StrovaModel *newParentModel)
    : StrovaHistoryObject(newParentModel->Context()), name(new SKVString(newName)), parentModel(newParentModel),
      count(size > 0 ? size : 0), lookups(nullptr)
{
    isA = S_StrovaLookup;
    if (count > 0)
        lookups = new StrovaLookupItem *[static_cast<size_t>(count)]();
    *parentModel->lookups += this;
}

// A slot count that the rest of the file cannot hold (an int a slot at the
// least) is refused before the slots are made: the lookup stays without
// slots and the read is marked failed. Unknown item codes leave their slots
// empty and read nothing more for them.
StrovaLookup::StrovaLookup(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), name(new SKVString()), parentModel(nullptr), count(0), lookups(nullptr)
{
    isA = S_StrovaLookup;
    ReadId(context, archiveFile);
    ReadRecordName(context, archiveFile, name);
    int stored = 0;
    bool endedBefore = RecordEndedBefore(archiveFile);
    myfscanf(context, archiveFile, &stored);
    if (stored == 0) {
        CheckRecordEnd(context, archiveFile, endedBefore);
        return;
    }
    if (!myfcountfits(context, archiveFile, stored, 4, 2)) {
        myfreadfailure(context);
        return;
    }
    // Set only once the count has been accepted, so after either early return the destructor and
    // NthItem see 0 slots and leave the null array alone.
    count = stored;
    lookups = new StrovaLookupItem *[static_cast<size_t>(count)]();
    // If reading fails inside slot 2 of 5, the loop stops before slot 3; slots 3 and 4 stay null
    // and Count() still gives 5.
    for (int code = 0; code < count && !myfreadfailed(context); code++) {
        int kind = 0;
        endedBefore = RecordEndedBefore(archiveFile);
        myfscanf(context, archiveFile, &kind);
        if (kind == S_StrovaLookupString)
            lookups[code] = new StrovaLookupString(context, archiveFile);
        else if (kind == S_StrovaLookupTable)
            lookups[code] = new StrovaLookupTable(context, archiveFile);
        else
            CheckRecordEnd(context, archiveFile, endedBefore);
    }
}

StrovaLookup::~StrovaLookup()
{
    for (int code = 0; code < count; code++)
        delete lookups[code];
    delete[] lookups;
    delete name;
    lookups = nullptr;
    name = nullptr;
    count = 0;
}

SKVString *StrovaLookup::LookupName()
{
    return name;
}

void StrovaLookup::SetName(char *newName)
{
    name->Replace(newName);
}

StrovaModel *StrovaLookup::ParentModel()
{
    return parentModel;
}

STROVABOOL StrovaLookup::IsNamed(char *possibleName)
{
    char *own = name->String();
    if (possibleName == nullptr || own == nullptr)
        return 0;
    return strcmp(own, possibleName) == 0 ? 1 : 0;
}

int StrovaLookup::Count()
{
    return count;
}

// Null can mean an index out of range or an empty slot; compare with Count() to tell them apart.
StrovaLookupItem *StrovaLookup::NthItem(int zeroBasedIndex)
{
    if (zeroBasedIndex < 0 || zeroBasedIndex >= count)
        return nullptr;
    return lookups[zeroBasedIndex];
}

// Outside the slots the caller keeps the item; an item already in its slot
// stays there untouched.
void StrovaLookup::SetNthItem(int zeroBasedIndex, StrovaLookupItem *newItem)
{
    if (zeroBasedIndex < 0 || zeroBasedIndex >= count)
        return;
    // Without this test the delete below would destroy the very item being stored. A null newItem
    // empties the slot.
    if (lookups[zeroBasedIndex] == newItem)
        return;
    delete lookups[zeroBasedIndex];
    lookups[zeroBasedIndex] = newItem;
}

STROVABOOL StrovaLookup::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaLookup)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaLookup::Archive(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    myfcomment(context, archiveFile, "; Lookup");
    myfprintf(context, archiveFile, uniqueID);
    WriteRecordName(context, archiveFile, name->String());
    myfprintf(context, archiveFile, count);
    for (int code = 0; code < count; code++) {
        StrovaLookupItem *item = lookups[code];
        if (item == nullptr) {
            // The 0 holds the empty slot's place, so later items keep their codes when read back.
            myfprintf(context, archiveFile, 0);
            continue;
        }
        myfprintf(context, archiveFile, static_cast<int>(item->IsA()));
        item->Archive(context, archiveFile);
    }
}

void StrovaLookup::Relink(StrovaObject *model)
{
    parentModel = static_cast<StrovaModel *>(model);
}
