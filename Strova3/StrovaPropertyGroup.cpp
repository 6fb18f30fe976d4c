#include "StrovaPropertyGroup.h"
#include "ModelWalk.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"
#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaContext.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeometry.h"
#include "StrovaHorizon.h"
#include "StrovaIdTree.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaSurface.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaUnit.h"
#include "cSetStrovaGeobodyPart.h"
#include "cSetStrovaModelPropertyGroup.h"
#include "cSetStrovaProperty.h"
#include "cSetStrovaPropertyGroup.h"
#include "cSetStrovaTimeStepGroup.h"

#include <cstring>
#include <unordered_set>

namespace {

const char kDefaultStepName[] = "Default Group";

// Calls visit(group) for every property group of the model: those of the
// units, of the geobodies, of every surface and the model's own.
template <class Visit>
void EachGroupOf(StrovaModel *model, Visit visit)
{
    if (model == nullptr)
        return;
    for (int i = 0; i < model->UnitCount(); i++) {
        StrovaUnit *unit = model->NthStrovaUnit(i);
        for (int g = 0; unit != nullptr && g < unit->PropertyGroupCount(); g++)
            visit(unit->NthStrovaPropertyGroup(g));
    }
    for (int i = 0; i < model->GeobodyCount(); i++) {
        StrovaGeobody *body = model->NthStrovaGeobody(i);
        for (int g = 0; body != nullptr && g < body->PropertyGroupCount(); g++)
            visit(body->NthStrovaPropertyGroup(g));
    }
    EachSurface(model, [&visit](StrovaSurface *surface) {
        for (int g = 0; surface != nullptr && g < surface->CountOfPropertyGroup(); g++)
            visit(surface->NthPropertyGroup(g));
    });
    for (int g = 0; g < model->StrovaPropertyGroupCount(); g++)
        visit(model->NthStrovaPropertyGroup(g));
}

bool StepRefersTo(StrovaTimeStepGroup *step, StrovaProperty *property)
{
    for (int p = 0; step != nullptr && p < step->StrovaPropertyCount(); p++) {
        if (step->NthStrovaProperty(p) == property)
            return true;
    }
    return false;
}

StrovaContext *ContextOf(StrovaModel *model)
{
    return model != nullptr ? model->Context() : nullptr;
}

StrovaContext *ContextOf(StrovaBlockUnit *blockUnit)
{
    return blockUnit != nullptr ? ContextOf(blockUnit->ParentModel()) : nullptr;
}

StrovaContext *ContextOf(StrovaGeobodyPart *part)
{
    StrovaGeobody *body = part != nullptr ? part->Body() : nullptr;
    return body != nullptr ? ContextOf(body->ParentModel()) : nullptr;
}

StrovaContext *ContextOf(StrovaSurface *surface)
{
    return surface != nullptr ? ContextOf(surface->ParentModel()) : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Building

#define STROVA_PROPERTY_GROUP_FIELDS(contextIn, nameIn)                                                                \
    groupName(new SKVString(nameIn)), model(nullptr), unit(nullptr), blockUnit(nullptr), body(nullptr),                \
        bodyPart(nullptr), surface(nullptr), timeSteps(new cSetStrovaTimeStepGroup()), isLocked(0),                    \
        context(contextIn), blockUnitID(0), properties(nullptr)

StrovaPropertyGroup::StrovaPropertyGroup(char *groupNameIn, StrovaBlockUnit *blockUnitIn)
    : StrovaHistoryObject(ContextOf(blockUnitIn)), STROVA_PROPERTY_GROUP_FIELDS(ContextOf(blockUnitIn), groupNameIn)
{
    isA = S_StrovaPropertyGroup;
    blockUnit = blockUnitIn;
    unit = blockUnitIn->Unit();
    if (unit != nullptr)
        *unit->groups += this;
    blockUnitIn->AddPropertyGroup(this);
}

StrovaPropertyGroup::StrovaPropertyGroup(char *groupNameIn, StrovaGeobodyPart *partIn)
    : StrovaHistoryObject(ContextOf(partIn)), STROVA_PROPERTY_GROUP_FIELDS(ContextOf(partIn), groupNameIn)
{
    isA = S_StrovaPropertyGroup;
    bodyPart = partIn;
    body = partIn->Body();
    if (body != nullptr)
        *body->groups += this;
    partIn->AddPropertyGroup(this);
}

StrovaPropertyGroup::StrovaPropertyGroup(char *groupNameIn, StrovaSurface *surfaceIn)
    : StrovaHistoryObject(ContextOf(surfaceIn)), STROVA_PROPERTY_GROUP_FIELDS(ContextOf(surfaceIn), groupNameIn)
{
    isA = S_StrovaPropertyGroup;
    surface = surfaceIn;
    surfaceIn->AddPropertyGroup(this);
}

StrovaPropertyGroup::StrovaPropertyGroup(char *groupNameIn, StrovaModel *modelIn)
    : StrovaHistoryObject(ContextOf(modelIn)), STROVA_PROPERTY_GROUP_FIELDS(ContextOf(modelIn), groupNameIn)
{
    isA = S_StrovaPropertyGroup;
    model = modelIn;
    *modelIn->localGroups += this;
}

// Owner links wait for Relink. An old record (before kPropertyGroupStepsFrom) holds
// the group's properties in place of time steps: they are kept here, with
// the one time step they go to, until Relink hands them to the block unit.
StrovaPropertyGroup::StrovaPropertyGroup(StrovaContext *contextIn, FILE *archiveFile)
    : StrovaHistoryObject(contextIn), STROVA_PROPERTY_GROUP_FIELDS(contextIn, nullptr)
{
    isA = S_StrovaPropertyGroup;
    RecordReader reader(contextIn, archiveFile, contextIn->ReadFileVersion());
    Fields(reader);
    if (contextIn->propertyGroups != nullptr)
        contextIn->propertyGroups->Add(this);
}

// Properties still held from an old record (a load that failed before the
// relink) were never handed on and go with the group.
StrovaPropertyGroup::~StrovaPropertyGroup()
{
    delete timeSteps;
    timeSteps = nullptr;
    delete groupName;
    groupName = nullptr;
    delete properties;
    properties = nullptr;
}

// ---------------------------------------------------------------------------
// Names, owners and time steps

SKVString *StrovaPropertyGroup::GroupName()
{
    return groupName;
}

void StrovaPropertyGroup::SetGroupName(char *newGroupName)
{
    groupName->Replace(newGroupName);
}

StrovaUnit *StrovaPropertyGroup::ParentUnit()
{
    return unit;
}

StrovaBlockUnit *StrovaPropertyGroup::ParentBlockUnit()
{
    return blockUnit;
}

StrovaGeobody *StrovaPropertyGroup::ParentBody()
{
    return body;
}

StrovaGeobodyPart *StrovaPropertyGroup::ParentGeobodyPart()
{
    return bodyPart;
}

StrovaSurface *StrovaPropertyGroup::ParentSurface()
{
    return surface;
}

int StrovaPropertyGroup::TimeStepCount()
{
    return timeSteps->Count();
}

StrovaTimeStepGroup *StrovaPropertyGroup::NthTimeStepGroup(int zeroBasedOrdinal)
{
    return timeSteps->NthObject(zeroBasedOrdinal);
}

STROVABOOL StrovaPropertyGroup::DropStrovaTimeStepGroup(StrovaTimeStepGroup *timeStep)
{
    if (timeStep == nullptr)
        return 0;
    return *timeSteps -= timeStep;
}

int StrovaPropertyGroup::StrovaPropertyCount()
{
    StrovaTimeStepGroup *first = timeSteps->NthObject(0);
    return first != nullptr ? first->StrovaPropertyCount() : 0;
}

StrovaProperty *StrovaPropertyGroup::NthStrovaProperty(int zeroBasedOrdinal)
{
    StrovaTimeStepGroup *first = timeSteps->NthObject(0);
    return first != nullptr ? first->NthStrovaProperty(zeroBasedOrdinal) : nullptr;
}

STROVABOOL StrovaPropertyGroup::RemoveStrovaProperty(StrovaProperty *unitToDrop)
{
    STROVABOOL removed = 0;
    for (int i = 0; i < timeSteps->Count(); i++) {
        StrovaTimeStepGroup *step = timeSteps->NthObject(i);
        if (step != nullptr && step->RemoveStrovaProperty(unitToDrop))
            removed = 1;
    }
    return removed;
}

// The name is compared whole and case-sensitively: "default group" is another step.
void StrovaPropertyGroup::AddProperty(StrovaProperty *toAdd)
{
    StrovaTimeStepGroup *target = nullptr;
    for (int i = 0; i < timeSteps->Count() && target == nullptr; i++) {
        StrovaTimeStepGroup *step = timeSteps->NthObject(i);
        char *name = step != nullptr ? step->TimeStepName()->String() : nullptr;
        if (name != nullptr && strcmp(name, kDefaultStepName) == 0)
            target = step;
    }
    if (target == nullptr)
        target = new StrovaTimeStepGroup(kDefaultStepName, this);
    target->AddProperty(toAdd);
}

STROVABOOL StrovaPropertyGroup::TestLock()
{
    return isLocked;
}

void StrovaPropertyGroup::SetLock()
{
    isLocked = 1;
    for (int i = 0; i < timeSteps->Count(); i++) {
        StrovaTimeStepGroup *step = timeSteps->NthObject(i);
        if (step != nullptr)
            step->SetLock();
    }
}

void StrovaPropertyGroup::ResetLock()
{
    isLocked = 0;
}

StrovaContext *StrovaPropertyGroup::Context()
{
    return context;
}

STROVABOOL StrovaPropertyGroup::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaPropertyGroup)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

// ---------------------------------------------------------------------------
// The record

void StrovaPropertyGroup::Archive(FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// The owner is a block unit or a geobody part; the reader keeps its
// identifier until Relink.
template <class Walk>
void StrovaPropertyGroup::Fields(Walk &w)
{
    const int version = w.Version();
    w.Comment("; Block Unit Property Group");
    if constexpr (Walk::kReading)
        ReadId(w.Context(), w.File());
    else
        w.Field(uniqueID);
    w.Name(groupName);
    if (Since(version, kPropertyLockFrom)) {
        w.Field(isLocked);
        if constexpr (Walk::kReading)
            isLocked = isLocked != 0 ? 1 : 0;
    }
    StrovaObject *owner = blockUnit;
    if (owner == nullptr)
        owner = bodyPart;
    w.Link(blockUnitID, owner);
    if (w.Failed())
        return;
    if (Since(version, kPropertyGroupStepsFrom)) {
        w.Set(*timeSteps);
    } else if constexpr (Walk::kReading) {
        new StrovaTimeStepGroup(kDefaultStepName, this);
        properties = new cSetStrovaProperty();
        properties->UnArchive(w.Context(), w.File());
    } else {
        ArchiveOldLayout(w.File());
    }
}

// The model writes the units' groups in model order, so a property that an
// earlier group holds was written there already.
void StrovaPropertyGroup::ArchiveOldLayout(FILE *archiveFile)
{
    std::unordered_set<StrovaProperty *> taken;
    std::unordered_set<StrovaPropertyGroup *> earlier;
    StrovaModel *owner = unit != nullptr ? unit->ParentModel() : nullptr;
    bool reached = false;
    for (int i = 0; owner != nullptr && !reached && i < owner->UnitCount(); i++) {
        StrovaUnit *each = owner->NthStrovaUnit(i);
        for (int g = 0; each != nullptr && !reached && g < each->PropertyGroupCount(); g++) {
            StrovaPropertyGroup *group = each->NthStrovaPropertyGroup(g);
            if (group == this)
                reached = true;
            else if (group != nullptr)
                earlier.insert(group);
        }
    }
    if (!reached)
        earlier.clear();

    properties = new cSetStrovaProperty();
    for (int i = 0; i < timeSteps->Count(); i++) {
        StrovaTimeStepGroup *step = timeSteps->NthObject(i);
        for (int p = 0; step != nullptr && p < step->StrovaPropertyCount(); p++) {
            StrovaProperty *property = step->NthStrovaProperty(p);
            if (property == nullptr || taken.count(property) != 0)
                continue;
            taken.insert(property);
            bool writtenBefore = false;
            for (StrovaPropertyGroup *group : earlier) {
                if (group->RefersTo(property)) {
                    writtenBefore = true;
                    break;
                }
            }
            if (!writtenBefore)
                *properties += property;
        }
    }
    properties->Archive(context, archiveFile);
    properties->RelinquishAll();
    delete properties;
    properties = nullptr;
}

STROVABOOL StrovaPropertyGroup::RefersTo(StrovaProperty *property)
{
    for (int i = 0; i < timeSteps->Count(); i++) {
        if (StepRefersTo(timeSteps->NthObject(i), property))
            return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Relinking

void StrovaPropertyGroup::Relink(StrovaObject *parent)
{
    if (parent == nullptr) {
        DeleteReadProperties();
        return;
    }
    if (parent->IsOfType(S_StrovaUnit)) {
        unit = static_cast<StrovaUnit *>(parent);
        StrovaModel *owner = unit->ParentModel();
        blockUnit = owner != nullptr ? owner->BlockUnitIdentifiedBy(blockUnitID) : nullptr;
        timeSteps->Relink(this);
        if (properties != nullptr) {
            StrovaGeometry *geometry = blockUnit != nullptr ? blockUnit->GridGeometry(0) : nullptr;
            StrovaTimeStepGroup *first = timeSteps->NthObject(0);
            if (geometry == nullptr || first == nullptr) {
                DeleteReadProperties();
                return;
            }
            for (int i = 0; i < properties->Count(); i++) {
                StrovaProperty *property = properties->NthObject(i);
                if (property == nullptr)
                    continue;
                *geometry->properties += property;
                first->AddProperty(property);
            }
            properties->RelinquishAll();
            delete properties;
            properties = nullptr;
        }
        return;
    }
    if (parent->IsOfType(S_StrovaGeobody)) {
        body = static_cast<StrovaGeobody *>(parent);
        bodyPart = body->bodyParts->ObjectIdentifiedBy(blockUnitID);
        timeSteps->Relink(this);
    } else if (parent->IsOfType(S_StrovaSurface)) {
        surface = static_cast<StrovaSurface *>(parent);
        timeSteps->Relink(this);
    } else if (parent->IsOfType(S_StrovaModel)) {
        model = static_cast<StrovaModel *>(parent);
        timeSteps->Relink(this);
    }
    // Only a unit's old group can hand its properties on.
    DeleteReadProperties();
}

void StrovaPropertyGroup::DeleteReadProperties()
{
    if (properties == nullptr)
        return;
    for (int i = 0; i < properties->Count(); i++) {
        StrovaProperty *property = properties->NthObject(i);
        if (property != nullptr && context->properties != nullptr &&
            context->properties->Find(property->Identifier()) == property)
            context->properties->Delete(property);
    }
    delete properties;
    properties = nullptr;
}

// ---------------------------------------------------------------------------
// Keeping the model's references sound

StrovaModel *StrovaPropertyGroup::OwnerModel()
{
    if (model != nullptr)
        return model;
    if (unit != nullptr)
        return unit->ParentModel();
    if (blockUnit != nullptr)
        return blockUnit->ParentModel();
    if (body != nullptr)
        return body->ParentModel();
    if (surface != nullptr)
        return surface->ParentModel();
    return nullptr;
}

void StrovaPropertyGroup::ForgetProperty(StrovaModel *modelIn, StrovaProperty *property)
{
    if (property == nullptr)
        return;
    EachGroupOf(modelIn, [property](StrovaPropertyGroup *group) {
        if (group != nullptr)
            group->RemoveStrovaProperty(property);
    });
}

void StrovaPropertyGroup::ForgetGroup(StrovaModel *modelIn, StrovaPropertyGroup *group)
{
    if (group == nullptr)
        return;
    if (group->blockUnit != nullptr)
        group->blockUnit->DeletePropertyGroup(group);
    if (group->bodyPart != nullptr)
        group->bodyPart->DeletePropertyGroup(group);
    if (modelIn == nullptr)
        return;
    modelIn->DeletePropertyGroup(group);
    for (int i = 0; i < modelIn->BlockCount(); i++) {
        StrovaBlock *block = modelIn->NthStrovaBlock(i);
        for (int j = 0; block != nullptr && j < block->BlockUnitCount(); j++) {
            StrovaBlockUnit *each = block->NthStrovaBlockUnit(j);
            if (each != nullptr)
                each->DeletePropertyGroup(group);
        }
    }
    for (int i = 0; i < modelIn->GeobodyCount(); i++) {
        StrovaGeobody *geobody = modelIn->NthStrovaGeobody(i);
        for (int j = 0; geobody != nullptr && j < geobody->GeobodyPartCount(); j++) {
            StrovaGeobodyPart *part = geobody->NthBodyPart(j);
            if (part != nullptr)
                part->DeletePropertyGroup(group);
        }
    }
}

namespace {

// The geometry's properties and those of its refinements.
void ForgetGeometryProperties(StrovaModel *model, StrovaGeometry *geometry,
                              void (*forget)(StrovaModel *, StrovaProperty *))
{
    if (geometry == nullptr)
        return;
    for (int p = 0; p < geometry->PropertyCount(); p++)
        forget(model, geometry->NthStrovaProperty(p));
    for (int n = 0; n < geometry->LGRCount(); n++)
        ForgetGeometryProperties(model, geometry->NthLGR(n), forget);
}

} // namespace

void StrovaPropertyGroup::ForgetOwner(StrovaModel *modelIn, StrovaObject *owner)
{
    if (modelIn == nullptr || owner == nullptr)
        return;
    if (owner->IsOfType(S_StrovaUnit)) {
        StrovaUnit *each = static_cast<StrovaUnit *>(owner);
        for (int g = 0; g < each->PropertyGroupCount(); g++)
            ForgetGroup(modelIn, each->NthStrovaPropertyGroup(g));
    } else if (owner->IsOfType(S_StrovaGeobody)) {
        StrovaGeobody *each = static_cast<StrovaGeobody *>(owner);
        for (int g = 0; g < each->PropertyGroupCount(); g++)
            ForgetGroup(modelIn, each->NthStrovaPropertyGroup(g));
        for (int i = 0; i < each->GeobodyPartCount(); i++)
            ForgetOwner(modelIn, each->NthBodyPart(i));
    } else if (owner->IsOfType(S_StrovaSurface)) {
        StrovaSurface *each = static_cast<StrovaSurface *>(owner);
        for (int g = 0; g < each->CountOfPropertyGroup(); g++)
            ForgetGroup(modelIn, each->NthPropertyGroup(g));
        for (int p = 0; p < each->PropertyCount(); p++)
            ForgetProperty(modelIn, each->NthStrovaProperty(p));
    } else if (owner->IsOfType(S_StrovaBlockUnit)) {
        StrovaBlockUnit *each = static_cast<StrovaBlockUnit *>(owner);
        for (int i = 0; i < each->GeometryCount(); i++)
            ForgetGeometryProperties(modelIn, each->GridGeometry(i), &ForgetProperty);
        EachGroupOf(modelIn, [each](StrovaPropertyGroup *group) {
            if (group != nullptr && group->blockUnit == each)
                group->blockUnit = nullptr;
        });
    } else if (owner->IsOfType(S_StrovaGeobodyPart)) {
        StrovaGeobodyPart *each = static_cast<StrovaGeobodyPart *>(owner);
        for (int i = 0; i < each->GeometryCount(); i++)
            ForgetGeometryProperties(modelIn, each->GridGeometry(i), &ForgetProperty);
        EachGroupOf(modelIn, [each](StrovaPropertyGroup *group) {
            if (group != nullptr && group->bodyPart == each)
                group->bodyPart = nullptr;
        });
    }
}

// The owner's own lists come first at relink; this covers properties of
// other owners: every geometry of the model (blocks, geobodies and its own)
// and every surface.
StrovaProperty *StrovaPropertyGroup::FindProperty(StrovaModel *modelIn, int identifier)
{
    if (modelIn == nullptr)
        return nullptr;
    StrovaProperty *found = nullptr;
    if (modelIn->IndexedPropertyIdentifiedBy(identifier, &found))
        return found;
    found = modelIn->GlobalPropertyIdentifiedBy(identifier);
    for (int i = 0; found == nullptr && i < modelIn->BlockCount(); i++) {
        StrovaBlock *block = modelIn->NthStrovaBlock(i);
        for (int j = 0; found == nullptr && block != nullptr && j < block->BlockUnitCount(); j++) {
            StrovaBlockUnit *each = block->NthStrovaBlockUnit(j);
            if (each != nullptr)
                found = each->PropertyIdentifiedBy(identifier);
        }
    }
    for (int i = 0; found == nullptr && i < modelIn->GeobodyCount(); i++) {
        StrovaGeobody *geobody = modelIn->NthStrovaGeobody(i);
        if (geobody != nullptr)
            found = geobody->PropertyIdentifiedBy(identifier);
    }
    for (int i = 0; found == nullptr && i < modelIn->HorizonCount(); i++) {
        StrovaHorizon *horizon = modelIn->NthStrovaHorizon(i);
        for (int s = 0; found == nullptr && horizon != nullptr && s < horizon->BlockUnitHorizonSurfaceCount(); s++) {
            StrovaBlockUnitHorizonSurface *each = horizon->NthStrovaBlockUnitHorizonSurface(s);
            if (each != nullptr)
                found = each->PropertyIdentifiedBy(identifier);
        }
    }
    return found;
}
