/*
 * Holds one part of a geobody: its grid geometries, its volumes, and links to property groups and
 * block units. Each constructor first calls BeginPart, which makes the empty sets; those given a
 * geobody also join its part set there and then add a first volume. A single Fields template
 * describes the record for both saving and reading. What is read holds only identifiers for groups
 * and block units, and Relink turns these into links once the model can be reached. Links to block
 * units are kept on both sides, so adding, dropping and destroying a part must update both.
 */
#include "StrovaGeobodyPart.h"

#include "LetGo.hpp"
#include "ModelAxes.hpp"
#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaColor.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGrid.h"
#include "StrovaHistory.h"
#include "StrovaIdTree.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "cBagInt.h"
#include "cBagStrovaBlockUnit.h"
#include "cBagStrovaGeobodyPart.h"
#include "cBagStrovaPropertyGroup.h"
#include "cSetStrovaGeobodyPart.h"
#include "cSetStrovaGeobodyVolume.h"
#include "cSetStrovaGeometry.h"
#include "cSetStrovaProperty.h"

namespace {

// The constructors call this while initializing the base class, before any member is set, so a bad
// argument throws before the part has joined any set. What is thrown is a string literal, to be
// caught as const char *.
StrovaContext *ContextOfBody(StrovaGeobody *body)
{
    StrovaModel *model = body != nullptr ? body->ParentModel() : nullptr;
    if (model == nullptr)
        throw "a geobody part needs a geobody of a model";
    return model->Context();
}

} // namespace

// The constructors have no member initializers of their own, so every pointer and flag gets its
// first value here. It must run before AddGeometry or AddGeobodyVolume, which use the sets made
// here.
void StrovaGeobodyPart::BeginPart(StrovaGeobody *parentBody)
{
    body = parentBody;
    bodyVolumes = new cSetStrovaGeobodyVolume();
    propertyGroups = new cBagStrovaPropertyGroup();
    gridGeometries = new cSetStrovaGeometry();
    propertyGroupsID = nullptr;
    blockUnits = new cBagStrovaBlockUnit();
    blockUnitsID = nullptr;
    color = nullptr;
    colorFromGeometry = false;
    modelDeleting = false;
    isA = S_StrovaGeobodyPart;
    // The archive constructor passes null: such a part joins no geobody here and gets its body
    // later, from Relink or from the geobody's wireframe reading.
    if (body != nullptr) {
        StrovaModel::LoadWireframeBeforeSharesChange(Model());
        *body->bodyParts += this;
    }
}

// The k axis gets only index bounds here, with no origin or step. The constructor that takes
// k_origin and k_step therefore builds its grid itself.
StrovaGrid *StrovaGeobodyPart::NewGrid(StrovaCoordinateSystem::Orientation orientation, float i_origin, float i_step,
                                       int i_lowbound, int i_count, float j_origin, float j_step, int j_lowbound,
                                       int j_count, int k_lowbound, int k_count)
{
    return new StrovaGrid(Model()->Context(), orientation, ModelSystemAxis(Model(), 0), i_origin, i_step, i_lowbound,
                          i_count, ModelSystemAxis(Model(), 1), j_origin, j_step, j_lowbound, j_count, k_lowbound,
                          k_count);
}

StrovaGeobodyPart::StrovaGeobodyPart(StrovaGeobody *parentBody) : StrovaHistoryObject(ContextOfBody(parentBody))
{
    BeginPart(parentBody);
    // The part starts without a geometry but with one volume, a minimum that DropGeobodyVolume
    // also keeps.
    AddGeobodyVolume();
}

StrovaGeobodyPart::StrovaGeobodyPart(StrovaCoordinateSystem::Orientation orientation, StrovaGeobody *parentBody,
                                     float i_origin, float i_step, int i_lowbound, int i_count, float j_origin,
                                     float j_step, int j_lowbound, int j_count, float k_origin, float k_step,
                                     int k_lowbound, int k_count, float missingValue)
    : StrovaHistoryObject(ContextOfBody(parentBody))
{
    BeginPart(parentBody);
    StrovaGrid *grid = new StrovaGrid(Model()->Context(), orientation, ModelSystemAxis(Model(), 0), i_origin, i_step,
                                      i_lowbound, i_count, ModelSystemAxis(Model(), 1), j_origin, j_step, j_lowbound,
                                      j_count, k_origin, k_step, k_lowbound, k_count);
    // The geometry is handed over to the part, whose set keeps it and whose destructor deletes
    // that set.
    AddGeometry(new StrovaGeometry(Model(), grid, missingValue));
    AddGeobodyVolume();
}

StrovaGeobodyPart::StrovaGeobodyPart(StrovaCoordinateSystem::Orientation orientation, StrovaGeobody *parentBody,
                                     float i_origin, float i_step, int i_lowbound, int i_count, float j_origin,
                                     float j_step, int j_lowbound, int j_count, int k_lowbound, int k_count,
                                     float missingValue)
    : StrovaHistoryObject(ContextOfBody(parentBody))
{
    BeginPart(parentBody);
    StrovaGrid *grid = NewGrid(orientation, i_origin, i_step, i_lowbound, i_count, j_origin, j_step, j_lowbound,
                               j_count, k_lowbound, k_count);
    // Without reference surfaces and without k spacing, the geometry gets nothing from this call
    // that places its k layers in depth.
    AddGeometry(new StrovaGeometry(Model(), grid, missingValue));
    AddGeobodyVolume();
}

StrovaGeobodyPart::StrovaGeobodyPart(StrovaCoordinateSystem::Orientation orientation, StrovaGeobody *parentBody,
                                     float i_origin, float i_step, int i_lowbound, int i_count, float j_origin,
                                     float j_step, int j_lowbound, int j_count, int k_lowbound, int k_count,
                                     float missingValue, StrovaReferenceSurface *topSurfaceIn, float topOffsetIn,
                                     StrovaReferenceSurface *bottomSurfaceIn, float bottomOffsetIn)
    : StrovaHistoryObject(ContextOfBody(parentBody))
{
    BeginPart(parentBody);
    StrovaGrid *grid = NewGrid(orientation, i_origin, i_step, i_lowbound, i_count, j_origin, j_step, j_lowbound,
                               j_count, k_lowbound, k_count);
    // The geometry is bounded by two surfaces, each with an offset of its own.
    AddGeometry(
        new StrovaGeometry(Model(), grid, missingValue, topSurfaceIn, topOffsetIn, bottomSurfaceIn, bottomOffsetIn));
    AddGeobodyVolume();
}

StrovaGeobodyPart::StrovaGeobodyPart(StrovaCoordinateSystem::Orientation orientation, StrovaGeobody *parentBody,
                                     float i_origin, float i_step, int i_lowbound, int i_count, float j_origin,
                                     float j_step, int j_lowbound, int j_count, int k_lowbound, int k_count,
                                     float missingValue, StrovaReferenceSurface *referenceSurfaceIn,
                                     float referenceOffsetIn, float thicknessIn,
                                     StrovaGeometry::StrovaLapType onOffLapIn)
    : StrovaHistoryObject(ContextOfBody(parentBody))
{
    BeginPart(parentBody);
    StrovaGrid *grid = NewGrid(orientation, i_origin, i_step, i_lowbound, i_count, j_origin, j_step, j_lowbound,
                               j_count, k_lowbound, k_count);
    // One surface with an offset and a thickness takes the place of a top and bottom pair; the lap
    // type goes along with them.
    AddGeometry(new StrovaGeometry(Model(), grid, missingValue, referenceSurfaceIn, referenceOffsetIn, thicknessIn,
                                   onOffLapIn));
    AddGeobodyVolume();
}

StrovaGeobodyPart::StrovaGeobodyPart(StrovaContext *context, FILE *archiveFile) : StrovaHistoryObject(context)
{
    // With no body, Model() gives null until one is set, so the context has to come from the
    // argument.
    BeginPart(nullptr);
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaGeobodyPart::~StrovaGeobodyPart()
{
    // Groups of any owner may refer to the geometries' properties.
    if (!modelDeleting) {
        // This runs while the body is still linked, because Model() goes through it. During a
        // model delete it is skipped, since the groups may already be gone.
        StrovaPropertyGroup::ForgetOwner(Model(), this);
        for (int i = 0; i < gridGeometries->Count(); i++)
            StrovaLetGo::Geometry(Model(), gridGeometries->NthObject(i));
    }
    delete gridGeometries;
    delete bodyVolumes;
    delete propertyGroups;
    // The identifier lists exist only between reading and Relink; after that these pointers are
    // null and the delete does nothing.
    delete propertyGroupsID;
    if (!modelDeleting) {
        // AddBlockUnit entered this part in each unit's own list, so the part must be taken out
        // there or the unit would keep a dangling pointer. When the model is being deleted, the
        // units may have been deleted first and are not touched.
        for (int i = 0; i < blockUnits->Count(); i++) {
            StrovaBlockUnit *blockUnit = blockUnits->NthObject(i);
            if (blockUnit != nullptr)
                *blockUnit->geobodyParts -= this;
        }
    }
    delete blockUnits;
    delete blockUnitsID;
    delete color;
}

StrovaModel *StrovaGeobodyPart::Model()
{
    // The model is looked up through the body each time and not stored, so a change of body takes
    // effect at once. The result is null for a part that has been read but not yet linked.
    return body != nullptr ? body->ParentModel() : nullptr;
}

StrovaGeobody *StrovaGeobodyPart::Body()
{
    return body;
}

StrovaGeobodyVolume *StrovaGeobodyPart::AddGeobodyVolume()
{
    // The volumes' wireframe entries follow set order, so stored data are loaded before the count
    // changes.
    StrovaModel::LoadWireframeBeforeSharesChange(Model());
    StrovaGeobodyVolume *volume = new StrovaGeobodyVolume(this);
    *bodyVolumes += volume;
    return volume;
}

void StrovaGeobodyPart::DropGeobodyVolume(StrovaGeobodyVolume *existingVolume)
{
    StrovaModel::LoadWireframeBeforeSharesChange(Model());
    // The removal gives 0 for a volume this part does not hold, and the method then leaves without
    // adding anything.
    if (existingVolume == nullptr || !(*bodyVolumes -= existingVolume))
        return;
    // A part is not left without a volume: dropping the only one takes the count from 1 to 0, and
    // a new volume brings it back to 1. A pointer to the dropped volume must not be used for the
    // new one.
    if (bodyVolumes->Count() == 0)
        AddGeobodyVolume();
}

StrovaGeobodyVolume *StrovaGeobodyPart::NthGeobodyVolume(int zeroBasedOrdinal)
{
    return bodyVolumes->NthObject(zeroBasedOrdinal);
}

void StrovaGeobodyPart::AddPropertyGroup(StrovaPropertyGroup *existingPropertyGroup)
{
    if (existingPropertyGroup != nullptr)
        *propertyGroups += existingPropertyGroup;
}

STROVABOOL StrovaGeobodyPart::DeletePropertyGroup(StrovaPropertyGroup *existingPropertyGroup)
{
    if (existingPropertyGroup == nullptr)
        return 0;
    StrovaModel *model = Model();
    if (model != nullptr)
        model->DeletePropertyGroup(existingPropertyGroup);
    return *propertyGroups -= existingPropertyGroup;
}

StrovaPropertyGroup *StrovaGeobodyPart::NthPropertyGroup(int zeroBasedOrdinal)
{
    return propertyGroups->NthObject(zeroBasedOrdinal);
}

void StrovaGeobodyPart::AddBlockUnit(StrovaBlockUnit *existingBlockUnit)
{
    // The test comes first because the unit's own list is changed as well. Both lists are updated
    // here, and DropBlockUnit and the destructor undo both.
    if (existingBlockUnit == nullptr)
        return;
    *blockUnits += existingBlockUnit;
    *existingBlockUnit->geobodyParts += this;
}

STROVABOOL StrovaGeobodyPart::DropBlockUnit(StrovaBlockUnit *existingBlockUnit)
{
    if (existingBlockUnit == nullptr)
        return 0;
    // The result tells whether this part listed the unit. The unit's side is cleared in either
    // case.
    STROVABOOL had = *blockUnits -= existingBlockUnit;
    *existingBlockUnit->geobodyParts -= this;
    return had;
}

int StrovaGeobodyPart::BlockUnitCount()
{
    return blockUnits->Count();
}

StrovaBlockUnit *StrovaGeobodyPart::NthBlockUnit(int zeroBasedOrdinal)
{
    return blockUnits->NthObject(zeroBasedOrdinal);
}

StrovaGeometry *StrovaGeobodyPart::GridGeometry(int zeroBasedOrdinal)
{
    return gridGeometries->NthObject(zeroBasedOrdinal);
}

StrovaGeometry *StrovaGeobodyPart::GeometryIdentifiedBy(int identifier)
{
    return GeometryWithId(identifier);
}

int StrovaGeobodyPart::GeometryCount()
{
    return gridGeometries->Count();
}

void StrovaGeobodyPart::AddGeometry(StrovaGeometry *newGeometry)
{
    // Geometries read from an archive do not pass through here; Relink sets their
    // parentGeobodyPart instead.
    if (newGeometry == nullptr)
        return;
    *gridGeometries += newGeometry;
    newGeometry->parentGeobodyPart = this;
}

// Only a geometry of this part is disposed of.
void StrovaGeobodyPart::DropGeometry(StrovaGeometry *toDrop)
{
    // The identifier finds the candidate and the pointer decides: a geometry of another part with
    // the same identifier is refused. The argument is dereferenced, so it must still be a live
    // object.
    if (toDrop == nullptr || GeometryWithId(toDrop->Identifier()) != toDrop)
        return;
    // References held elsewhere are released first, then the file is deleted, and only then does
    // the geometry leave the set, because the first two steps still need it.
    StrovaLetGo::Geometry(Model(), toDrop);
    toDrop->StrovaDeleteFile();
    *gridGeometries -= toDrop;
}

int StrovaGeobodyPart::PropertyCount()
{
    // Properties belong to the geometries and the part has no set of its own, so both this count
    // and PropertyIdentifiedBy work on the geometry set.
    return StrovaBlockUnit::PropertyCountIn(gridGeometries);
}

int StrovaGeobodyPart::CountOfPropertyGroup()
{
    return propertyGroups->Count();
}

int StrovaGeobodyPart::CountOfVolumes()
{
    return bodyVolumes->Count();
}

void StrovaGeobodyPart::SetColor(StrovaColor &colorIn)
{
    // The copy is made before the old colour is deleted because the argument may be that very
    // colour, as in SetColor(*Color()); deleting first would copy from freed memory.
    StrovaColor *copy = new StrovaColor(colorIn);
    delete color;
    color = copy;
    colorFromGeometry = false;
}

void StrovaGeobodyPart::SetColor(StrovaColor *colorIn)
{
    // The part takes ownership of the pointer, so the caller must not delete it. Passing the
    // colour already held changes nothing but the flag, and null removes the colour.
    if (colorIn != color) {
        delete color;
        color = colorIn;
    }
    // A colour set by a call belongs to the part and no longer counts as one that comes with the
    // geometries.
    colorFromGeometry = false;
}

StrovaColor *StrovaGeobodyPart::Color()
{
    return color;
}

StrovaProperty *StrovaGeobodyPart::PropertyIdentifiedBy(int id)
{
    return StrovaBlockUnit::PropertyIn(gridGeometries, id);
}

StrovaGeobodyVolume *StrovaGeobodyPart::GeobodyVolumeIdentifiedBy(int id)
{
    return bodyVolumes->ObjectIdentifiedBy(id);
}

StrovaGeobodySurface *StrovaGeobodyPart::GeobodySurfaceIdentifiedBy(int id)
{
    // Surfaces are held by the volumes, so each volume is asked in set order until one knows the
    // identifier.
    for (int i = 0; i < bodyVolumes->Count(); i++) {
        StrovaGeobodyVolume *volume = bodyVolumes->NthObject(i);
        StrovaGeobodySurface *found = volume != nullptr ? volume->GeobodySurfaceIdentifiedBy(id) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

STROVABOOL StrovaGeobodyPart::AnyFileTruncated()
{
    return gridGeometries->AnyFileTruncated();
}

STROVABOOL StrovaGeobodyPart::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaGeobodyPart)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaGeobodyPart::Archive(FILE *archiveFile)
{
    // The part must be linked to a model here. The context's FileVersion, not the version last
    // read, selects the layout, so a model can be saved in an older form.
    StrovaContext *context = Model()->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// The reader stops at the first part that fails and joins the context's list
// only when the whole record was read.
template <class Walk>
void StrovaGeobodyPart::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    // The choice is made at compile time, so each form of the template holds only its own side.
    // The writer's preparations stand before the first field because they change the geometries
    // that are written below.
    if constexpr (Walk::kReading)
        context->StrovaProgress("Geobody Part");
    else {
        // Old layouts require a geometry; it stays after the save.
        if (Before(version, kEmptyGeometrySetsFrom) && gridGeometries->Count() == 0)
            AddGeometry(StrovaBlockUnit::DefaultGeometry(Model()));
        // These versions keep the colour with the geometries' data.
        if (Since(version, kColorsFrom) && Before(version, kOwnerColorsFrom))
            StrovaBlockUnit::GiveColorTo(gridGeometries, color, colorFromGeometry);
    }

    w.Comment("; StrovaGeobodyPart");
    if constexpr (Walk::kReading)
        ReadId(context, archiveFile);
    else {
        int identifier = Identifier();
        w.Field(identifier);
    }
    // Reading fills propertyGroupsID and leaves the bag empty until Relink. Writing takes the
    // identifiers from the linked groups, each of which is dereferenced, so the bag must hold no
    // null.
    w.Identifiers(
        propertyGroupsID, propertyGroups->Count(), [this](int i) { return propertyGroups->NthObject(i)->Identifier(); },
        4, 2);
    if (w.Failed())
        return;
    // The geometries come before the properties because a property read further down is handed to
    // the geometry it names, which must exist by then.
    w.Set(*gridGeometries);
    if (w.Failed())
        return;
    w.Set(*bodyVolumes);
    if (w.Failed())
        return;
    // Only layouts between these two versions hold this block; in the others the block unit
    // identifiers follow the volumes directly. Reader and writer test the same condition, which
    // keeps them in step.
    if (Since(version, kOwnerPropertiesFrom) && Before(version, kOwnerPropertiesDroppedFrom)) {
        if constexpr (Walk::kReading) {
            // Each property goes back to the geometry it names; one naming
            // none goes with the working set, and out of the tree that found it.
            cSetStrovaProperty read;
            read.UnArchive(context, archiveFile);
            StrovaBlockUnit::HandOutProperties(context, &read, gridGeometries, true);
            if (w.Failed())
                return;
        } else
            StrovaBlockUnit::ArchivePropertiesOf(context, archiveFile, gridGeometries);
    }
    w.Identifiers(
        blockUnitsID, blockUnits->Count(), [this](int i) { return blockUnits->NthObject(i)->Identifier(); }, 4, 2);
    if (w.Failed())
        return;
    // There are three cases. From kOwnerColorsFrom on, the colour is stored in this record;
    // between kColorsFrom and that version it travels with the geometries; before kColorsFrom the
    // record says nothing about it.
    if (Since(version, kOwnerColorsFrom))
        w.Flagged(color);
    else if constexpr (Walk::kReading) {
        // The flag notes that the colour is still to be fetched from a geometry, which Relink does
        // through AdoptGeometryColor.
        if (Since(version, kColorsFrom))
            colorFromGeometry = true;
    }
    if constexpr (Walk::kReading) {
        // The list may be absent, and the part is then read without being noted there.
        if (context->geobodyParts != nullptr)
            context->geobodyParts->Add(this);
    }
}

void StrovaGeobodyPart::Relink(StrovaObject *parentObject)
{
    StrovaGeobody *parentBody = dynamic_cast<StrovaGeobody *>(parentObject);
    // The body is set first because Model(), and with it every lookup below, depends on it.
    if (parentBody != nullptr)
        body = parentBody;
    StrovaModel *model = Model();

    if (propertyGroupsID != nullptr) {
        for (int i = 0; model != nullptr && i < propertyGroupsID->Count(); i++) {
            StrovaHistoryObject *found =
                StrovaHistory::FindObject(model, S_StrovaPropertyGroup, propertyGroupsID->NthObject(i));
            // An identifier that finds no group is passed over. The cast relies on the search
            // having been asked for property groups only.
            if (found != nullptr)
                AddPropertyGroup(static_cast<StrovaPropertyGroup *>(found));
        }
        delete propertyGroupsID;
        // With the list gone, a second Relink skips this block and does not add the same groups
        // again. The block unit list below is handled the same way.
        propertyGroupsID = nullptr;
    }

    bodyVolumes->Relink(this);
    // The geometries get their parent before their own Relink runs, so they can already reach this
    // part during it.
    for (int i = 0; i < gridGeometries->Count(); i++) {
        StrovaGeometry *geometry = gridGeometries->NthObject(i);
        if (geometry != nullptr)
            geometry->parentGeobodyPart = this;
    }
    gridGeometries->Relink(this);

    if (blockUnitsID != nullptr) {
        for (int i = 0; model != nullptr && i < blockUnitsID->Count(); i++) {
            StrovaBlockUnit *blockUnit = model->BlockUnitIdentifiedBy(blockUnitsID->NthObject(i));
            if (blockUnit != nullptr)
                AddBlockUnit(blockUnit);
        }
        delete blockUnitsID;
        blockUnitsID = nullptr;
    }

    // This comes last, after the geometries have been relinked. The first geometry is the one
    // offered as the source of the colour.
    AdoptGeometryColor(GridGeometry(0));
}

void StrovaGeobodyPart::AdoptGeometryColor(StrovaGeometry *geometry)
{
    StrovaBlockUnit::TakeColorFrom(geometry, gridGeometries, color, colorFromGeometry);
}

StrovaGeometry *StrovaGeobodyPart::GeometryWithId(int identifier)
{
    // No match gives a result that differs from any live geometry, which is what DropGeometry
    // relies on to refuse a foreign one.
    return StrovaBlockUnit::GeometryIn(gridGeometries, identifier);
}

void StrovaGeobodyPart::Dispose()
{
    // Only the geometries are disposed of; the volumes, links and colour remain until the part is
    // destroyed.
    gridGeometries->Dispose();
}

void StrovaGeobodyPart::PrepareModelDelete()
{
    // From now on the destructor leaves groups and block units alone, so this may be called only
    // when the whole model is going away.
    modelDeleting = true;
    for (int i = 0; i < gridGeometries->Count(); i++) {
        StrovaGeometry *geometry = gridGeometries->NthObject(i);
        if (geometry != nullptr)
            geometry->PrepareModelDelete();
    }
}

void StrovaGeobodyPart::DropWireframeMemory()
{
    // Wireframe data hang on the volumes alone, so the geometries have no share in this or in the
    // three methods below.
    bodyVolumes->DropWireframeMemory();
}

void StrovaGeobodyPart::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    for (int i = 0; i < bodyVolumes->Count(); i++) {
        // The volumes may not have been relinked yet, and they need this link to reach the geobody
        // and its model while their entries are read.
        if (StrovaGeobodyVolume *volume = bodyVolumes->NthObject(i))
            volume->parentPart = this;
    }
    bodyVolumes->UnArchiveWireframeData(model, archiveFile);
}

void StrovaGeobodyPart::RelinkWireframeData(StrovaObject *parentObject)
{
    bodyVolumes->RelinkWireframeData(parentObject);
}

void StrovaGeobodyPart::ArchiveWireframeData(FILE *archiveFile)
{
    bodyVolumes->ArchiveWireframeData(archiveFile);
}
