/*
 * Keeps a named list of property groups for a model, with a lock flag, and stores the list by
 * identifier rather than by content. A group made in memory joins its model's set in the
 * constructor, while one read from a file has no parent and holds bare identifiers until Relink
 * turns them into pointers. The Fields template serves both the reading constructor and Archive,
 * so the order of the stored items is the same in both directions. Relink needs the property
 * groups to be in the context's identifier tree already, because it finds them there.
 */
#include "StrovaModelPropertyGroup.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaIdTree.h"
#include "StrovaModel.h"
#include "StrovaPropertyGroup.h"
#include "cBagInt.h"
#include "cBagStrovaPropertyGroup.h"
#include "cSetStrovaModelPropertyGroup.h"

#include <cstring>
#include <vector>

namespace {

} // namespace

StrovaModelPropertyGroup::StrovaModelPropertyGroup(char *groupNameIn, StrovaModel *modelIn)
    : StrovaHistoryObject(modelIn->Context()), parentModel(modelIn), groupName(new SKVString(groupNameIn)),
      groups(new cBagStrovaPropertyGroup()), isLocked(0), propertyGroupsID(nullptr)
{
    isA = S_StrovaModelPropertyGroup;
    *modelIn->propertyGroup += this;
}

// A stored count the rest of the file cannot hold fails the read before
// anything is made for it.
StrovaModelPropertyGroup::StrovaModelPropertyGroup(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), parentModel(nullptr), groupName(new SKVString()),
      groups(new cBagStrovaPropertyGroup()), isLocked(0), propertyGroupsID(nullptr)
{
    isA = S_StrovaModelPropertyGroup;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
    // Comes after Fields, so that the object enters the tree with its stored identifier and not
    // the one its constructor was given.
    if (context->modelPropertyGroups != nullptr)
        context->modelPropertyGroups->Add(this);
}

StrovaModelPropertyGroup::~StrovaModelPropertyGroup()
{
    delete groupName;
    groupName = nullptr;
    delete groups;
    groups = nullptr;
    delete propertyGroupsID;
    propertyGroupsID = nullptr;
}

SKVString *StrovaModelPropertyGroup::GroupName()
{
    return groupName;
}

void StrovaModelPropertyGroup::SetGroupName(char *newGroupName)
{
    groupName->Replace(newGroupName);
}

// The comparison is exact and case-sensitive. A null on either side is no match, so a group
// without a name does not match a null name either.
STROVABOOL StrovaModelPropertyGroup::IsNamed(char *possibleName)
{
    char *own = groupName->String();
    if (possibleName == nullptr || own == nullptr)
        return 0;
    return strcmp(own, possibleName) == 0 ? 1 : 0;
}

int StrovaModelPropertyGroup::GroupCount()
{
    return groups->Count();
}

void StrovaModelPropertyGroup::AddGroup(StrovaPropertyGroup *toAdd)
{
    *groups += toAdd;
}

StrovaPropertyGroup *StrovaModelPropertyGroup::NthGroup(int zeroBasedOrdinal)
{
    return groups->NthObject(zeroBasedOrdinal);
}

STROVABOOL StrovaModelPropertyGroup::RemoveGroup(StrovaPropertyGroup *groupToDrop)
{
    return *groups -= groupToDrop;
}

STROVABOOL StrovaModelPropertyGroup::TestLock()
{
    return isLocked;
}

// The lock is passed on to the groups held at this moment. AddGroup does not look at isLocked, so
// a group added later keeps its own state.
void StrovaModelPropertyGroup::SetLock()
{
    isLocked = 1;
    for (int i = 0; i < groups->Count(); i++) {
        StrovaPropertyGroup *group = groups->NthObject(i);
        if (group != nullptr)
            group->SetLock();
    }
}

// Clears the flag of this object alone; the property groups that SetLock locked are not touched.
void StrovaModelPropertyGroup::ResetLock()
{
    isLocked = 0;
}

STROVABOOL StrovaModelPropertyGroup::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaModelPropertyGroup)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaModelPropertyGroup::Archive(FILE *archiveFile)
{
    // The context is taken from parentModel, which a group read from a file gets only in Relink,
    // so Relink has to come before Archive.
    StrovaContext *context = parentModel->Context();
    context->StrovaProgress(groupName->NonNullString());
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// The reader keeps the group identifiers until Relink. Before
// kModelGroupOwnersFrom only groups of block units are stored.
template <class Walk>
void StrovaModelPropertyGroup::Fields(Walk &w)
{
    const int version = w.Version();
    w.Comment("; StrovaModelPropertyGroup");
    // Reading goes through ReadId because it also moves the context's counter past the stored
    // identifier: after reading 41, the next new object gets 42 or more.
    if constexpr (Walk::kReading)
        ReadId(w.Context(), w.File());
    else
        w.Field(uniqueID);
    w.Name(groupName);
    // Reading can report progress only once the name is known; when writing, Archive has already
    // reported it.
    if constexpr (Walk::kReading)
        w.Context()->StrovaProgress(groupName->NonNullString());
    // In older files the flag is absent and isLocked keeps the 0 set by the constructor. When
    // read, a nonzero flag is reduced to 1.
    if (Since(version, kPropertyLockFrom)) {
        w.Field(isLocked);
        if constexpr (Walk::kReading)
            isLocked = isLocked != 0 ? 1 : 0;
    }
    // Collected before anything is written, because the number of identifiers must match those
    // that pass the filter: three groups, one without a block unit, give a count of 2 in an old
    // version. When reading, it stays empty.
    std::vector<StrovaPropertyGroup *> stored;
    if constexpr (!Walk::kReading) {
        bool blockUnitsOnly = Before(version, kModelGroupOwnersFrom);
        for (int i = 0; i < groups->Count(); i++) {
            StrovaPropertyGroup *group = groups->NthObject(i);
            if (group != nullptr && (!blockUnitsOnly || group->ParentBlockUnit() != nullptr))
                stored.push_back(group);
        }
    }
    w.Identifiers(
        propertyGroupsID, static_cast<int>(stored.size()), [&stored](int i) { return IdentifierOf(stored[i]); }, 4, 2);
}

// The groups are found in the load's tree of every property group read,
// whatever their owners.
void StrovaModelPropertyGroup::Relink(StrovaObject *parent)
{
    if (parent != nullptr && parent->IsOfType(S_StrovaModel))
        parentModel = static_cast<StrovaModel *>(parent);
    // Null once the identifiers have been resolved, so a second Relink does not add the groups
    // again.
    if (propertyGroupsID == nullptr)
        return;
    StrovaContext *context = parentModel != nullptr ? parentModel->Context() : nullptr;
    StrovaIdTree *read = context != nullptr ? context->propertyGroups : nullptr;
    // Identifiers that are not in the tree, or that belong to another kind of object, are skipped;
    // the rest keep their stored order.
    for (int i = 0; read != nullptr && i < propertyGroupsID->Count(); i++) {
        StrovaObject *found = read->Find(propertyGroupsID->NthObject(i));
        if (found != nullptr && found->IsOfType(S_StrovaPropertyGroup))
            *groups += static_cast<StrovaPropertyGroup *>(found);
    }
    delete propertyGroupsID;
    propertyGroupsID = nullptr;
}
