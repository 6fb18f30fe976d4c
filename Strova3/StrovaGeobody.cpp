/*
 * Keeps a named body of the model together with the property groups and parts it owns. Most calls
 * go downwards: lookups, archiving, wireframe data and disposal are passed to the part set, and
 * the parts pass them on to their volumes and geometries. A body read from an archive has no model
 * until Relink, or until the reading of wireframe data, supplies one, and its parts reach the
 * model through it. Dropping a group, a part or a surface first clears the links that other
 * objects hold to it.
 */
#include "StrovaGeobody.h"

#include "Extra.hpp"
#include "RecordFields.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaModel.h"
#include "StrovaPropertyGroup.h"
#include "cBagStrovaPropertyGroup.h"
#include "cSetStrovaGeobody.h"
#include "cSetStrovaGeobodyPart.h"
#include "cSetStrovaPropertyGroup.h"

#include <cstring>

StrovaGeobody::StrovaGeobody(char *newBodyName, StrovaModel *newParentModel)
    : StrovaWireframeOwner(newParentModel->Context()), bodyName(new SKVString(newBodyName)),
      parentModel(newParentModel), groups(new cSetStrovaPropertyGroup()), bodyParts(new cSetStrovaGeobodyPart())
{
    isA = S_StrovaGeobody;
    // Wireframe data are stored in set order, so they are brought in before the new geobody
    // changes the model's set. The model must not be null: the base class initializer has already
    // used it.
    StrovaModel::LoadWireframeBeforeSharesChange(parentModel);
    *parentModel->geoBodies += this;
}

StrovaGeobody::StrovaGeobody(StrovaContext *context, FILE *archiveFile)
    : StrovaWireframeOwner(context), bodyName(nullptr), parentModel(nullptr), groups(new cSetStrovaPropertyGroup()),
      bodyParts(new cSetStrovaGeobodyPart())
{
    isA = S_StrovaGeobody;
    // The reads follow the order in which Archive writes: identifier, name, groups, parts. After a
    // failure the remaining sets stay empty but allocated, so the destructor and the counting
    // methods still work on the object.
    ReadId(context, archiveFile);
    bodyName = new SKVString(context, archiveFile);
    if (myfreadfailed(context))
        return;
    groups->UnArchive(context, archiveFile);
    if (myfreadfailed(context))
        return;
    ReadClosingSet(context, archiveFile, bodyParts);
}

StrovaGeobody::~StrovaGeobody()
{
    delete bodyName;
    delete groups;
    // A part's destructor may ask for the model through its body, so parentModel has to stay valid
    // until the parts are gone.
    delete bodyParts;
    bodyName = nullptr;
    groups = nullptr;
    bodyParts = nullptr;
}

SKVString *StrovaGeobody::BodyName()
{
    return bodyName;
}

void StrovaGeobody::SetBodyName(char *newBodyName)
{
    // The string object itself stays in place, so a pointer got earlier from BodyName() shows the
    // new name.
    bodyName->Replace(newBodyName);
}

StrovaModel *StrovaGeobody::ParentModel()
{
    return parentModel;
}

int StrovaGeobody::PropertyGroupCount()
{
    return groups->Count();
}

StrovaPropertyGroup *StrovaGeobody::NthStrovaPropertyGroup(int zeroBasedOrdinal)
{
    return groups->NthObject(zeroBasedOrdinal);
}

StrovaPropertyGroup *StrovaGeobody::PropertyGroupIdentifiedBy(int identifier)
{
    return groups->ObjectIdentifiedBy(identifier);
}

// The group is deleted: no part and no model group may go on naming it.
STROVABOOL StrovaGeobody::DropStrovaPropertyGroup(StrovaPropertyGroup *unitToDrop)
{
    if (unitToDrop == nullptr)
        return 0;
    // Ownership is checked before anything is touched: a group that belongs to another owner gives
    // 0 and keeps all its links.
    bool held = false;
    for (int i = 0; i < groups->Count() && !held; i++)
        held = groups->NthObject(i) == unitToDrop;
    if (!held)
        return 0;
    for (int i = 0; i < bodyParts->Count(); i++) {
        StrovaGeobodyPart *part = bodyParts->NthObject(i);
        if (part != nullptr)
            *part->propertyGroups -= unitToDrop;
    }
    // Block units and the parts of other geobodies may list it too.
    StrovaPropertyGroup::ForgetGroup(parentModel, unitToDrop);
    // This comes last because removal ends the group's life, and the steps above still need the
    // pointer.
    return *groups -= unitToDrop;
}

// Only a part of this geobody is disposed of.
STROVABOOL StrovaGeobody::DeleteBodyPart(StrovaGeobodyPart *existingBodyPart)
{
    // The data must be in memory while the set still matches the stored order; a part removed
    // first would shift the entries of the parts after it.
    StrovaModel::LoadWireframeBeforeSharesChange(parentModel);
    if (existingBodyPart == nullptr)
        return 0;
    for (int i = 0; i < bodyParts->Count(); i++) {
        if (bodyParts->NthObject(i) == existingBodyPart) {
            // Disposal comes before removal, while the pointer is still good. Returning at once
            // also means that the loop never goes on with shifted ordinals.
            existingBodyPart->Dispose();
            return *bodyParts -= i;
        }
    }
    return 0;
}

int StrovaGeobody::GeobodyPartCount()
{
    return bodyParts->Count();
}

StrovaGeobodyPart *StrovaGeobody::NthBodyPart(int zeroBasedOrdinal)
{
    return bodyParts->NthObject(zeroBasedOrdinal);
}

STROVABOOL StrovaGeobody::IsNamed(char *possibleName)
{
    if (possibleName == nullptr)
        return 0;
    // The comparison is exact and case-sensitive: "Salt" does not match "salt".
    return std::strcmp(bodyName->NonNullString(), possibleName) == 0 ? 1 : 0;
}

StrovaGeometry *StrovaGeobody::GeometryIdentifiedBy(int identifier)
{
    return bodyParts->GeometryIdentifiedBy(identifier);
}

// Parts are asked in set order and the first match wins; null entries are passed over. The volume
// and surface lookups below work the same way.
StrovaProperty *StrovaGeobody::PropertyIdentifiedBy(int identifier)
{
    for (int i = 0; i < bodyParts->Count(); i++) {
        StrovaGeobodyPart *part = bodyParts->NthObject(i);
        StrovaProperty *found = part != nullptr ? part->PropertyIdentifiedBy(identifier) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaGeobodyVolume *StrovaGeobody::GeobodyVolumeIdentifiedBy(int identifier)
{
    for (int i = 0; i < bodyParts->Count(); i++) {
        StrovaGeobodyPart *part = bodyParts->NthObject(i);
        StrovaGeobodyVolume *found = part != nullptr ? part->GeobodyVolumeIdentifiedBy(identifier) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaGeobodySurface *StrovaGeobody::GeobodySurfaceIdentifiedBy(int identifier)
{
    for (int i = 0; i < bodyParts->Count(); i++) {
        StrovaGeobodyPart *part = bodyParts->NthObject(i);
        StrovaGeobodySurface *found = part != nullptr ? part->GeobodySurfaceIdentifiedBy(identifier) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

STROVABOOL StrovaGeobody::AnyFileTruncated()
{
    return bodyParts->AnyFileTruncated();
}

STROVABOOL StrovaGeobody::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaGeobody)
        return 1;
    return StrovaWireframeOwner::IsOfType(thisType);
}

// The archive constructor reads these fields back in the same order, so a change here needs the
// same change there. The context comes from the model, so the geobody must have one before it is
// saved.
void StrovaGeobody::Archive(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    myfcomment(context, archiveFile, "; StrovaGeobody");
    myfprintf(context, archiveFile, Identifier());
    bodyName->Archive(context, archiveFile);
    groups->Archive(context, archiveFile);
    bodyParts->Archive(context, archiveFile);
}

void StrovaGeobody::Relink(StrovaObject *parentObject)
{
    // A parent of another type, or null, leaves the present model in place. The model is set
    // before the parts are relinked because they look up their groups and block units through it.
    StrovaModel *model = dynamic_cast<StrovaModel *>(parentObject);
    if (model != nullptr)
        parentModel = model;
    groups->Relink(this);
    bodyParts->Relink(this);
}

// The parts stay in the set; only their geometries are told to dispose.
void StrovaGeobody::Dispose()
{
    for (int i = 0; i < bodyParts->Count(); i++) {
        StrovaGeobodyPart *part = bodyParts->NthObject(i);
        if (part != nullptr)
            part->Dispose();
    }
}

void StrovaGeobody::DropWireframeMemory()
{
    bodyParts->DropWireframeMemory();
}

// The wireframe data may be read before the geobodies are relinked (while a
// model with delayed loading off is opened); the old edge sets they hold are
// placed in this geobody's wireframe, which the parts' objects reach through
// their parents.
void StrovaGeobody::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    // A geobody that already has its model keeps it.
    if (parentModel == nullptr)
        parentModel = model;
    for (int i = 0; i < bodyParts->Count(); i++) {
        // The parts do the same for their volumes, which completes the chain from volume to part
        // to geobody to model before the entries are read.
        if (StrovaGeobodyPart *part = bodyParts->NthObject(i))
            part->body = this;
    }
    bodyParts->UnArchiveWireframeData(model, archiveFile);
}

void StrovaGeobody::RelinkWireframeData(StrovaObject *parentObject)
{
    bodyParts->RelinkWireframeData(parentObject);
}

void StrovaGeobody::ArchiveWireframeData(FILE *archiveFile)
{
    bodyParts->ArchiveWireframeData(archiveFile);
}

void StrovaGeobody::ForgetSurface(StrovaSurface *droppedSurface)
{
    if (droppedSurface == nullptr)
        return;
    // The search does not stop at the first hit, since several geobody surfaces may name the same
    // dropped surface. The null tests inside the loop conditions make a null part or volume count
    // as empty.
    for (int p = 0; p < bodyParts->Count(); p++) {
        StrovaGeobodyPart *part = bodyParts->NthObject(p);
        for (int v = 0; part != nullptr && v < part->CountOfVolumes(); v++) {
            StrovaGeobodyVolume *volume = part->NthGeobodyVolume(v);
            for (int s = 0; volume != nullptr && s < volume->SurfaceCount(); s++) {
                StrovaGeobodySurface *surface = volume->NthGeobodySurface(s);
                if (surface == nullptr || surface->surface != droppedSurface)
                    continue;
                // Its edge set lay in the dropped surface's wireframe.
                surface->surface = nullptr;
                // The stub is deleted and its pointer cleared together, so the surface is left
                // with no edge set to refer to. Surfaces that name something else keep theirs.
                delete surface->edges;
                surface->edges = nullptr;
            }
        }
    }
}

void StrovaGeobody::PrepareModelDelete()
{
    // This has to run before the geobodies are deleted: it sets the flag that stops the part
    // destructors from reaching into groups and block units.
    for (int i = 0; i < bodyParts->Count(); i++) {
        StrovaGeobodyPart *part = bodyParts->NthObject(i);
        if (part != nullptr)
            part->PrepareModelDelete();
    }
}

cSetStrovaWireframe *StrovaGeobody::WireframesOf(StrovaModel *model)
{
    // This is the model's own set, not a copy, and a null model gives null.
    return model != nullptr ? model->wireframes : nullptr;
}
