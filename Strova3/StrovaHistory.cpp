/*
 * Keeps the change records of a model and the links between them and the objects they name. Each
 * link is held on both sides: the Add methods enter it twice, and the Remove methods and the
 * destructor take out both entries. A record read from a file starts with bare type codes and
 * identifiers; Relink resolves them through FindObject, makes the links with the same Add methods
 * and then discards the numbers. A record that was read must therefore be relinked before it is
 * archived.
 */
#include "StrovaHistory.h"
#include "StrovaModel.h"
#include "StrovaContext.h"
#include "StrovaIdTree.h"
#include "SKVString.h"
#include "cBagStrovaHistory.h"
#include "cBagStrovaHistoryObject.h"
#include "cBagInt.h"
#include "cSetStrovaHistory.h"
#include "Extra.hpp"

#include "StrovaBlock.h"
#include "StrovaUnit.h"
#include "StrovaHorizon.h"
#include "StrovaSection.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaWellbore.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaSurface.h"
#include "StrovaReferenceSurface.h"
#include "StrovaLookup.h"
#include "StrovaGeobody.h"
#include "StrovaIJSurface.h"
#include "StrovaEventDescr.h"
#include "StrovaFaultIntersection.h"
#include "StrovaWireframe.h"

#include <time.h>

namespace {

// A stored count that the rest of the file cannot hold is damage: refusing
// it keeps a bad file from driving a huge allocation or a long loop.
bool ReadStoredCount(StrovaContext *context, FILE *archiveFile, int *count, int valuesPerEntry)
{
    *count = 0;
    myfscanf(context, archiveFile, count);
    // Both size arguments grow with the values per entry: a list with type codes passes 8 and 4, a
    // list of identifiers alone 4 and 2. A refused count is reset to 0, so a caller that loops
    // over it does nothing.
    if (!myfcountfits(context, archiveFile, *count, 4L * valuesPerEntry, 2L * valuesPerEntry)) {
        *count = 0;
        myfreadfailure(context);
        return false;
    }
    return true;
}

// A stored list: its count, then per entry a type code (only when types is
// given) and an identifier. False when the count is refused.
bool ReadStoredList(StrovaContext *context, FILE *archiveFile, cBagInt *types, cBagInt *ids)
{
    int count;
    if (!ReadStoredCount(context, archiveFile, &count, types != nullptr ? 2 : 1))
        return false;
    for (int i = 0; i < count; i++) {
        // Set to 0 for each entry, so a read that stores nothing cannot repeat the previous
        // entry's values.
        int type = 0;
        int identifier = 0;
        // The list of forward links has no type codes, because its entries can only be history
        // records.
        if (types != nullptr)
            myfscanf(context, archiveFile, &type);
        myfscanf(context, archiveFile, &identifier);
        // One type and one identifier go in per entry, because Relink pairs the two bags by
        // position.
        if (types != nullptr)
            *types += type;
        *ids += identifier;
    }
    return true;
}

// The writing side of a list of objects: count, then type code and identifier each.
void ArchiveObjectList(StrovaContext *context, FILE *archiveFile, cBagStrovaHistoryObject *objects)
{
    // A missing bag is written as count 0, so the list still takes its place in the record and the
    // reader stays in step.
    int count = objects != nullptr ? objects->Count() : 0;
    myfprintf(context, archiveFile, count);
    for (int i = 0; i < count; i++) {
        StrovaHistoryObject *object = objects->NthObject(i);
        myfprintf(context, archiveFile, static_cast<int>(object->IsA()));
        myfprintf(context, archiveFile, object->Identifier());
    }
}

// A bag not made yet holds nothing.
template <class Bag>
auto NthOf(Bag *bag, int ordinal) -> decltype(bag->NthObject(ordinal))
{
    return bag != nullptr ? bag->NthObject(ordinal) : nullptr;
}

StrovaHistoryObject *FromTree(StrovaIdTree *tree, int objectId)
{
    if (tree == nullptr)
        return nullptr;
    // The cast gives null both when nothing was found and when the object found is not a
    // StrovaHistoryObject, so callers have one failure case to handle.
    return dynamic_cast<StrovaHistoryObject *>(tree->Find(objectId));
}

void ArchiveText(StrovaContext *context, FILE *archiveFile, SKVString *text)
{
    if (text != nullptr) {
        text->Archive(context, archiveFile);
        return;
    }
    // An empty string stands in for a missing text, because the reading constructor takes three
    // texts whatever they hold and would otherwise read the next field as text.
    SKVString none;
    none.Archive(context, archiveFile);
}

} // namespace

// The parent model must not be null: its context is needed before the body runs, and its history
// set at the end.
StrovaHistory::StrovaHistory(StrovaModel *parentModelIn, char *changeDescriptionIn, char *parsableDescriptionIn)
    : StrovaHistoryObject(parentModelIn->Context()), changeDescription(nullptr), parsableDescription(nullptr),
      timeStamp(nullptr), objectsChanged(nullptr), relatedObjects(nullptr), forwardRelatedChanges(nullptr),
      backwardRelatedChanges(nullptr), parentModel(parentModelIn), forwardHistory(nullptr), objectTypes(nullptr),
      objectIds(nullptr), relatedTypes(nullptr), relatedIds(nullptr)
{
    isA = S_StrovaHistory;
    // A null text becomes an empty SKVString, so the text getters have an object to return in
    // either case.
    changeDescription = changeDescriptionIn != nullptr ? new SKVString(changeDescriptionIn) : new SKVString();
    parsableDescription = parsableDescriptionIn != nullptr ? new SKVString(parsableDescriptionIn) : new SKVString();
    CreateLinkBags();

    // ctime_r needs room for at least 26 characters and ends its text with a newline, which is
    // passed on as part of the stamp. It returns null for a time it cannot express, and the stamp
    // is then empty.
    char stamp[64];
    time_t now = time(nullptr);
    if (ctime_r(&now, stamp) != nullptr)
        timeStamp = new SKVString(stamp);
    else
        timeStamp = new SKVString();

    // Joined last, so a failure above never leaves a half-built record owned by the model.
    *parentModel->history += this;
}

StrovaHistory::StrovaHistory(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), changeDescription(nullptr), parsableDescription(nullptr), timeStamp(nullptr),
      objectsChanged(nullptr), relatedObjects(nullptr), forwardRelatedChanges(nullptr), backwardRelatedChanges(nullptr),
      parentModel(nullptr), forwardHistory(nullptr), objectTypes(nullptr), objectIds(nullptr), relatedTypes(nullptr),
      relatedIds(nullptr)
{
    isA = S_StrovaHistory;
    // The reads mirror Archive: identifier, three texts, forward links, changed objects, related
    // objects. The model is not known yet, so the links can only be kept as numbers here.
    ReadId(context, archiveFile);
    changeDescription = new SKVString(context, archiveFile);
    parsableDescription = new SKVString(context, archiveFile);
    timeStamp = new SKVString(context, archiveFile);

    forwardHistory = new cBagInt();
    objectTypes = new cBagInt();
    objectIds = new cBagInt();
    relatedTypes = new cBagInt();
    relatedIds = new cBagInt();
    // The five bags already exist at this point, so a record whose texts failed to read can still
    // be relinked, as one without links.
    if (myfreadfailed(context))
        return;

    // A refused count ends the record: what follows it cannot be trusted.
    if (ReadStoredList(context, archiveFile, nullptr, forwardHistory) &&
        ReadStoredList(context, archiveFile, objectTypes, objectIds))
        ReadStoredList(context, archiveFile, relatedTypes, relatedIds);
}

StrovaHistory::~StrovaHistory()
{
    delete changeDescription;
    delete parsableDescription;
    delete timeStamp;
    changeDescription = nullptr;
    parsableDescription = nullptr;
    timeStamp = nullptr;

    // Each object named here forgets this record on the matching side.
    auto releaseObjects = [this](cBagStrovaHistoryObject *&objects,
                                 void (StrovaHistoryObject::*forget)(StrovaHistory *)) {
        if (objects == nullptr)
            return;
        // The forget methods change only the object's own bag, not the one being walked, so the
        // count and positions hold during the loop.
        for (int i = 0; i < objects->Count(); i++)
            (objects->NthObject(i)->*forget)(this);
        delete objects;
        objects = nullptr;
    };
    releaseObjects(objectsChanged, &StrovaHistoryObject::RemoveObjectChanged);
    releaseObjects(relatedObjects, &StrovaHistoryObject::RemoveRelatedChange);

    // Only the other record's bag changes here, except for a link to
    // itself, which touches the bag that is not being walked.
    auto unlinkRecords = [this](cBagStrovaHistory *records, cBagStrovaHistory *StrovaHistory::*opposite) {
        if (records == nullptr)
            return;
        for (int i = 0; i < records->Count(); i++) {
            // If A links forward to B, destroying A takes it out of B's backward bag, and
            // destroying B takes it out of A's forward bag, so neither keeps a pointer to a
            // deleted record.
            cBagStrovaHistory *theirs = records->NthObject(i)->*opposite;
            if (theirs != nullptr)
                *theirs -= this;
        }
    };
    // Both walks come before both deletes: a record linked to itself reaches its own other bag
    // here, and that bag must still exist.
    unlinkRecords(forwardRelatedChanges, &StrovaHistory::backwardRelatedChanges);
    unlinkRecords(backwardRelatedChanges, &StrovaHistory::forwardRelatedChanges);
    delete forwardRelatedChanges;
    delete backwardRelatedChanges;
    forwardRelatedChanges = nullptr;
    backwardRelatedChanges = nullptr;

    // Other records may name this one as a changed or related object. Those links are undone by
    // the base class destructor, which runs after this one.
    DeleteStoredValues();
}

// Bags are made on first need, so a record read but not yet relinked can
// still be linked without crashing.
void StrovaHistory::CreateLinkBags()
{
    // Each bag is tested separately, so a repeated call keeps the links already made and adds only
    // what is absent.
    if (objectsChanged == nullptr)
        objectsChanged = new cBagStrovaHistoryObject();
    if (relatedObjects == nullptr)
        relatedObjects = new cBagStrovaHistoryObject();
    if (forwardRelatedChanges == nullptr)
        forwardRelatedChanges = new cBagStrovaHistory();
    if (backwardRelatedChanges == nullptr)
        backwardRelatedChanges = new cBagStrovaHistory();
}

void StrovaHistory::DeleteStoredValues()
{
    // Runs at the end of Relink and again in the destructor. Because the pointers are set to null,
    // the second run deletes nothing, and a second Relink finds no numbers from which to add the
    // same links again.
    delete forwardHistory;
    delete objectTypes;
    delete objectIds;
    delete relatedTypes;
    delete relatedIds;
    forwardHistory = nullptr;
    objectTypes = nullptr;
    objectIds = nullptr;
    relatedTypes = nullptr;
    relatedIds = nullptr;
}

void StrovaHistory::AddObjectChanged(StrovaHistoryObject *newObjectChanged)
{
    if (newObjectChanged == nullptr)
        return;
    CreateLinkBags();
    *objectsChanged += newObjectChanged;
    // The pointer's type selects the base class method of the same name, which enters this record
    // in the object's own list. That holds even when the object is itself a StrovaHistory.
    newObjectChanged->AddObjectChanged(this);
}

void StrovaHistory::AddRelatedObject(StrovaHistoryObject *newRelatedObject)
{
    if (newRelatedObject == nullptr)
        return;
    CreateLinkBags();
    *relatedObjects += newRelatedObject;
    newRelatedObject->AddRelatedChange(this);
}

void StrovaHistory::AddRelatedHistory(StrovaHistory *newRelatedHistory)
{
    if (newRelatedHistory == nullptr)
        return;
    CreateLinkBags();
    // The other record may not have been relinked yet, so its bags are made here too; both
    // additions below need them.
    newRelatedHistory->CreateLinkBags();
    *forwardRelatedChanges += newRelatedHistory;
    *newRelatedHistory->backwardRelatedChanges += this;
}

void StrovaHistory::RemoveObjectChanged(StrovaHistoryObject *newObjectChanged)
{
    if (newObjectChanged == nullptr)
        return;
    if (objectsChanged != nullptr)
        *objectsChanged -= newObjectChanged;
    // Called even if this record did not list the object, so an entry left only on the object's
    // side is cleared as well.
    newObjectChanged->RemoveObjectChanged(this);
}

void StrovaHistory::RemoveRelatedObject(StrovaHistoryObject *newRelatedObject)
{
    if (newRelatedObject == nullptr)
        return;
    if (relatedObjects != nullptr)
        *relatedObjects -= newRelatedObject;
    newRelatedObject->RemoveRelatedChange(this);
}

void StrovaHistory::RemoveRelatedHistory(StrovaHistory *newRelatedHistory)
{
    if (newRelatedHistory == nullptr)
        return;
    // Undoes only a link that runs forward from this record. Where the other record is the earlier
    // one, the call has to be made on that record.
    if (forwardRelatedChanges != nullptr)
        *forwardRelatedChanges -= newRelatedHistory;
    if (newRelatedHistory->backwardRelatedChanges != nullptr)
        *newRelatedHistory->backwardRelatedChanges -= this;
}

StrovaModel *StrovaHistory::ParentModel()
{
    return parentModel;
}

SKVString *StrovaHistory::ChangeDescription()
{
    return changeDescription;
}

SKVString *StrovaHistory::ParsableDescription()
{
    return parsableDescription;
}

SKVString *StrovaHistory::TimeStamp()
{
    return timeStamp;
}

StrovaHistory *StrovaHistory::NthForwardRelatedHistory(int zeroBasedOrdinal)
{
    return NthOf(forwardRelatedChanges, zeroBasedOrdinal);
}

StrovaHistory *StrovaHistory::NthBackwardRelatedHistory(int zeroBasedOrdinal)
{
    return NthOf(backwardRelatedChanges, zeroBasedOrdinal);
}

StrovaHistoryObject *StrovaHistory::NthChangedObject(int zeroBasedOrdinal)
{
    return NthOf(objectsChanged, zeroBasedOrdinal);
}

StrovaHistoryObject *StrovaHistory::NthRelatedObject(int zeroBasedOrdinal)
{
    return NthOf(relatedObjects, zeroBasedOrdinal);
}

STROVABOOL StrovaHistory::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaHistory)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaHistory::Archive(FILE *archiveFile)
{
    // The context comes from the model, and a record read from a file has no model until Relink
    // sets it.
    StrovaContext *context = parentModel->Context();
    myfcomment(context, archiveFile, "; StrovaHistory");
    myfprintf(context, archiveFile, uniqueID);
    ArchiveText(context, archiveFile, changeDescription);
    ArchiveText(context, archiveFile, parsableDescription);
    ArchiveText(context, archiveFile, timeStamp);

    // Only forward links are stored. The backward ones are rebuilt from them, since
    // AddRelatedHistory fills both sides during Relink.
    int count = forwardRelatedChanges != nullptr ? forwardRelatedChanges->Count() : 0;
    myfprintf(context, archiveFile, count);
    for (int i = 0; i < count; i++)
        myfprintf(context, archiveFile, forwardRelatedChanges->NthObject(i)->Identifier());

    // Both lists have the same layout, so their order alone tells the reader which holds the
    // changed objects and which the related ones.
    ArchiveObjectList(context, archiveFile, objectsChanged);
    ArchiveObjectList(context, archiveFile, relatedObjects);
}

void StrovaHistory::Relink(StrovaObject *object)
{
    // The argument has to be the model itself and not null: the cast does not check it, and the
    // lookups below call into it.
    parentModel = static_cast<StrovaModel *>(object);
    CreateLinkBags();

    // A record made by the public constructor has no stored numbers, so for it Relink only sets
    // the model. Where a lookup gives null, the Add methods ignore it and that link is left out.
    if (forwardHistory != nullptr) {
        for (int i = 0; i < forwardHistory->Count(); i++)
            AddRelatedHistory(parentModel->HistoryIdentifiedBy(forwardHistory->NthObject(i)));
    }
    // Type codes outside the known range name nothing and are passed over.
    auto relinkObjects = [this](cBagInt *types, cBagInt *ids, void (StrovaHistory::*link)(StrovaHistoryObject *)) {
        if (types == nullptr || ids == nullptr)
            return;
        // The shorter bag sets the limit, so a type without an identifier is not used.
        for (int i = 0; i < types->Count() && i < ids->Count(); i++) {
            int type = types->NthObject(i);
            // The range is tested before the cast because the number comes straight from a file. A
            // code within the range for which FindObject has no case yields null, and nothing is
            // linked.
            if (type >= S_TOMBSTONE && type <= S_StrovaLogicalOrderEntry)
                (this->*link)(FindObject(parentModel, static_cast<_StrovaObjectType>(type), ids->NthObject(i)));
        }
    };
    relinkObjects(objectTypes, objectIds, &StrovaHistory::AddObjectChanged);
    relinkObjects(relatedTypes, relatedIds, &StrovaHistory::AddRelatedObject);
    DeleteStoredValues();
}

StrovaHistoryObject *StrovaHistory::FindObject(StrovaModel *model, _StrovaObjectType objectType, int objectId)
{
    if (model == nullptr)
        return nullptr;
    StrovaContext *context = model->Context();
    // The model answers for these types through its own lookups. The others leave the switch by
    // the default branch and are sought in the context's trees below.
    switch (objectType) {
    case S_StrovaModel:
        // The identifier plays no part here, since the model passed in is itself the answer.
        return model;
    case S_StrovaBlock:
        return model->BlockIdentifiedBy(objectId);
    case S_StrovaUnit:
        return model->UnitIdentifiedBy(objectId);
    case S_StrovaHorizon:
        return model->HorizonIdentifiedBy(objectId);
    case S_StrovaSection:
        return model->SectionIdentifiedBy(objectId);
    case S_StrovaBlockUnit:
        return model->BlockUnitIdentifiedBy(objectId);
    case S_StrovaBlockUnitHorizonSurface:
        return model->HorizonSurfaceIdentifiedBy(objectId);
    case S_StrovaWellbore:
        return model->WellboreIdentifiedBy(objectId);
    case S_StrovaCoordinateSystem:
        return model->CoordinateSystemIdentifiedBy(objectId);
    case S_StrovaSurface:
        return model->SurfaceIdentifiedBy(objectId);
    case S_StrovaReferenceSurface:
        return model->ReferenceSurfaceIdentifiedBy(objectId);
    case S_StrovaLookup:
        return model->LookupIdentifiedBy(objectId);
    case S_StrovaHistory:
        return model->HistoryIdentifiedBy(objectId);
    case S_StrovaGeobody:
        return model->GeobodyIdentifiedBy(objectId);
    case S_StrovaIJSurface:
        // Reference surfaces' IJ surfaces too, which the model's lookup leaves out.
        return model->RelinkIJSurfaceIdentifiedBy(objectId);
    case S_StrovaEventDescr:
        return model->EventDescrIdentifiedBy(objectId);
    case S_StrovaFaultIntersection:
        return model->FaultIntersectionIdentifiedBy(objectId);
    case S_StrovaWireframe:
        return model->WireframeIdentifiedBy(objectId);
    default:
        break;
    }
    // Tested only now, because the lookups above go through the model and work without this
    // pointer.
    if (context == nullptr)
        return nullptr;
    switch (objectType) {
    // A tree that does not exist gives null from FromTree, the same answer as an identifier that
    // is not in it.
    case S_StrovaBlockUnitSide:
        return FromTree(context->blockUnitSides, objectId);
    case S_StrovaProperty:
        return FromTree(context->properties, objectId);
    case S_StrovaPropertyGroup:
        return FromTree(context->propertyGroups, objectId);
    case S_StrovaWellboreProperty:
        return FromTree(context->wellboreProperties, objectId);
    case S_StrovaGrid:
        return FromTree(context->grids, objectId);
    case S_StrovaGeometry:
        return FromTree(context->geometries, objectId);
    case S_StrovaMacroVolume:
        return FromTree(context->macroVolumes, objectId);
    case S_StrovaModelPropertyGroup:
        return FromTree(context->modelPropertyGroups, objectId);
    case S_StrovaTimeStepGroup:
        return FromTree(context->timeStepGroups, objectId);
    case S_StrovaGeobodyPart:
        return FromTree(context->geobodyParts, objectId);
    case S_StrovaGeobodyVolume:
        return FromTree(context->geobodyVolumes, objectId);
    default:
        // A further object type that records are to name needs a case in one of the two switches;
        // without it the link is written to the file but lost on Relink.
        return nullptr;
    }
}
