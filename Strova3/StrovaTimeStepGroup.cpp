/*
 * Keeps a named time step of a property group: a bag of properties and a lock flag that can be
 * passed on to them. A step made in memory joins its group at once, while one read from a file
 * gets its group in Relink. The record stores properties by identifier, so reading only collects
 * the numbers, and Relink later turns them into entries of the bag.
 */
#include "StrovaTimeStepGroup.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"
#include "SKVString.h"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaGeobodyPart.h"
#include "StrovaIdTree.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaSurface.h"
#include "cBagInt.h"
#include "cBagStrovaProperty.h"
#include "cSetStrovaTimeStepGroup.h"

// groupIn must not be null: its context goes to the base class, and its timeSteps collection takes
// the new step once the members are set.
StrovaTimeStepGroup::StrovaTimeStepGroup(const char *timeStepNameIn, StrovaPropertyGroup *groupIn)
    : StrovaHistoryObject(groupIn->Context()), timeStepName(new SKVString(timeStepNameIn)), group(groupIn),
      properties(new cBagStrovaProperty()), isLocked(0), propertyID(nullptr)
{
    isA = S_StrovaTimeStepGroup;
    *groupIn->timeSteps += this;
}

// A stored count the rest of the file cannot hold fails the read before
// anything is made for it.
StrovaTimeStepGroup::StrovaTimeStepGroup(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), timeStepName(new SKVString()), group(nullptr), properties(new cBagStrovaProperty()),
      isLocked(0), propertyID(nullptr)
{
    isA = S_StrovaTimeStepGroup;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
    // Registration waits until Fields has run, so the step is entered with its record already
    // read; a context without the collection is passed over.
    if (context->timeStepGroups != nullptr)
        context->timeStepGroups->Add(this);
}

StrovaTimeStepGroup::~StrovaTimeStepGroup()
{
    delete timeStepName;
    timeStepName = nullptr;
    delete properties;
    properties = nullptr;
    delete propertyID;
    propertyID = nullptr;
}

SKVString *StrovaTimeStepGroup::TimeStepName()
{
    return timeStepName;
}

void StrovaTimeStepGroup::SetTimeStepName(char *newTimeStepName)
{
    // The string object is changed in place, so a pointer obtained from TimeStepName stays valid.
    timeStepName->Replace(newTimeStepName);
}

StrovaPropertyGroup *StrovaTimeStepGroup::ParentGroup()
{
    return group;
}

int StrovaTimeStepGroup::StrovaPropertyCount()
{
    return properties->Count();
}

void StrovaTimeStepGroup::AddProperty(StrovaProperty *toAdd)
{
    *properties += toAdd;
}

StrovaProperty *StrovaTimeStepGroup::NthStrovaProperty(int zeroBasedOrdinal)
{
    return properties->NthObject(zeroBasedOrdinal);
}

STROVABOOL StrovaTimeStepGroup::RemoveStrovaProperty(StrovaProperty *unitToDrop)
{
    return *properties -= unitToDrop;
}

STROVABOOL StrovaTimeStepGroup::TestLock()
{
    return isLocked;
}

void StrovaTimeStepGroup::SetLock()
{
    // The lock reaches the properties in the bag at this moment; AddProperty does not pass it on
    // to later ones.
    isLocked = 1;
    for (int i = 0; i < properties->Count(); i++) {
        StrovaProperty *property = properties->NthObject(i);
        if (property != nullptr)
            property->SetLock();
    }
}

void StrovaTimeStepGroup::ResetLock()
{
    // Clears the step's own flag alone; the properties keep whatever lock they have.
    isLocked = 0;
}

STROVABOOL StrovaTimeStepGroup::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaTimeStepGroup)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaTimeStepGroup::Archive(FILE *archiveFile)
{
    // The context comes from the group, so a step that was read from a file must be relinked
    // before it is written.
    StrovaContext *context = group->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// The reader keeps the property identifiers until Relink.
template <class Walk>
void StrovaTimeStepGroup::Fields(Walk &w)
{
    w.Comment("; StrovaTimeStepGroup");
    if constexpr (Walk::kReading)
        ReadId(w.Context(), w.File());
    else
        w.Field(uniqueID);
    w.Name(timeStepName);
    // Older layouts have no lock field, and a step read from one keeps the 0 set by the
    // constructor. Where the field exists, a stored 5 becomes 1, so TestLock answers 0 or 1.
    if (Since(w.Version(), kPropertyLockFrom)) {
        w.Field(isLocked);
        if constexpr (Walk::kReading)
            isLocked = isLocked != 0 ? 1 : 0;
    }
    // When writing, the count and the identifiers come from the bag through the lambda; when
    // reading, they land in propertyID and the bag stays empty.
    w.Identifiers(
        propertyID, properties->Count(), [this](int i) { return IdentifierOf(properties->NthObject(i)); }, 4, 2);
}

// The group's own owner is asked first; a property of another owner is
// looked for across the whole model before its identifier is dropped.
void StrovaTimeStepGroup::Relink(StrovaObject *parent)
{
    if (parent != nullptr && parent->IsOfType(S_StrovaPropertyGroup))
        group = static_cast<StrovaPropertyGroup *>(parent);
    // No pending list means the step was made in memory or is already linked; returning here keeps
    // a second call from adding the properties again.
    if (propertyID == nullptr)
        return;
    StrovaModel *model = nullptr;
    if (group != nullptr) {
        StrovaContext *context = group->Context();
        // The model being read is preferred, and the group's own model serves when the context
        // names none.
        model = context != nullptr ? context->unarchivingModel : nullptr;
        if (model == nullptr)
            model = group->OwnerModel();
    }
    for (int i = 0; i < propertyID->Count(); i++) {
        int identifier = propertyID->NthObject(i);
        StrovaProperty *found = nullptr;
        if (group != nullptr) {
            // Just the first owner that exists is asked, in this order: a group with a block unit
            // does not try a geobody part or a surface.
            if (group->ParentBlockUnit() != nullptr)
                found = group->ParentBlockUnit()->PropertyIdentifiedBy(identifier);
            else if (group->ParentGeobodyPart() != nullptr)
                found = group->ParentGeobodyPart()->PropertyIdentifiedBy(identifier);
            else if (group->ParentSurface() != nullptr)
                found = group->ParentSurface()->PropertyIdentifiedBy(identifier);
        }
        if (found == nullptr)
            found = StrovaPropertyGroup::FindProperty(model, identifier);
        // An unmatched identifier is skipped without failing the rest: from 3, 8 and 5 with 8
        // unknown, properties 3 and 5 are added.
        if (found != nullptr)
            *properties += found;
    }
    delete propertyID;
    propertyID = nullptr;
}
