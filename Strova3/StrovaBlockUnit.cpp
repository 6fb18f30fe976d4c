/*
 * Builds, reads, saves and takes apart the part of a block that belongs to one unit. It owns a set
 * of geometries and a set of macro volumes, and reaches its properties through the geometries. A
 * new block unit joins its block and unit in the constructor; one read from a file holds
 * identifiers until Relink turns them into pointers. Fields walks the record for both reading and
 * writing, and the file version decides where grid, colour and properties lie. When the whole
 * model goes, PrepareModelDelete has to run before the destructor, which otherwise unlinks the
 * block unit from the rest of the model.
 */
#include "StrovaBlockUnit.h"
#include "LetGo.hpp"
#include "ModelAxes.hpp"
#include "FileFormat.hpp"
#include "StrovaBlock.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaColor.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGrid.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaIdTree.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaUnit.h"
#include "cBagInt.h"
#include "cBagStrovaBlockUnit.h"
#include "cBagStrovaGeobodyPart.h"
#include "cBagStrovaPropertyGroup.h"
#include "cSetStrovaBlockUnit.h"
#include "cSetStrovaGeometry.h"
#include "cSetStrovaMacroVolume.h"
#include "cSetStrovaProperty.h"
#include "Extra.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"

namespace {

// Runs in the base class initializer, before the block unit has fields of its own, so the block
// and its model must already exist.
StrovaContext *ContextOfBlock(StrovaBlock *block)
{
    return block->ParentModel()->Context();
}

StrovaCoordinateSystemAxis *ModelAxis(StrovaBlock *block, int ndx)
{
    return ModelSystemAxis(block->ParentModel(), ndx);
}

} // namespace

// ---------------------------------------------------------------------------
// Building

// Every field empty; the constructors fill what their form gives.
#define STROVA_BLOCK_UNIT_FIELDS(blockIn, unitIn)                                                                      \
    block(blockIn), unit(unitIn), surfaceAboveMe(nullptr), surfaceBelowMe(nullptr),                                    \
        macroVolumes(new cSetStrovaMacroVolume()), propertyGroups(new cBagStrovaPropertyGroup()),                      \
        gridGeometries(new cSetStrovaGeometry()), blockID(IdentifierOf(blockIn)), unitID(IdentifierOf(unitIn)),        \
        surfaceAboveMeID(0), surfaceBelowMeID(0), propertyGroupsID(nullptr),                                           \
        geobodyParts(new cBagStrovaGeobodyPart()), color(nullptr), colorFromGeometry(false), modelDeleting(false),     \
        readModel(nullptr)

// Joins the block and the unit; the grid-building forms then add their geometry.
#define STROVA_BLOCK_UNIT_JOIN()                                                                                       \
    isA = S_StrovaBlockUnit;                                                                                           \
    StrovaModel::LoadWireframeBeforeSharesChange(ParentModel());                                                       \
    *block->blockUnits += this;                                                                                        \
    if (unit != nullptr)                                                                                               \
        unit->AddBlockUnit(this);

// Starts without a geometry: the caller adds one with AddGeometry, or Archive makes a default one
// if the file version requires it.
StrovaBlockUnit::StrovaBlockUnit(StrovaBlock *parentBlock, StrovaUnit *parentUnit)
    : StrovaWireframeOwner(ContextOfBlock(parentBlock)), STROVA_BLOCK_UNIT_FIELDS(parentBlock, parentUnit)
{
    STROVA_BLOCK_UNIT_JOIN();
    // Comes after the join, when the block unit is already a member of its block and unit.
    AddMacroVolume();
}

StrovaBlockUnit::StrovaBlockUnit(StrovaCoordinateSystem::Orientation orientation, StrovaBlock *parentBlock,
                                 StrovaUnit *parentUnit, float i_origin, float i_step, int i_lowbound, int i_count,
                                 float j_origin, float j_step, int j_lowbound, int j_count, float k_origin,
                                 float k_step, int k_lowbound, int k_count, float missingValue)
    : StrovaWireframeOwner(ContextOfBlock(parentBlock)), STROVA_BLOCK_UNIT_FIELDS(parentBlock, parentUnit)
{
    StrovaGrid *grid = new StrovaGrid(ContextOfBlock(block), orientation, ModelAxis(block, 0), i_origin, i_step,
                                      i_lowbound, i_count, ModelAxis(block, 1), j_origin, j_step, j_lowbound, j_count,
                                      k_origin, k_step, k_lowbound, k_count);
    STROVA_BLOCK_UNIT_JOIN();
    // The grid is handed to the geometry and not kept here; BlockUnitGrid asks the geometry for
    // it.
    AddGeometry(new StrovaGeometry(block->ParentModel(), grid, missingValue));
    AddMacroVolume();
}

StrovaBlockUnit::StrovaBlockUnit(StrovaCoordinateSystem::Orientation orientation, StrovaBlock *parentBlock,
                                 StrovaUnit *parentUnit, float i_origin, float i_step, int i_lowbound, int i_count,
                                 float j_origin, float j_step, int j_lowbound, int j_count, int k_lowbound, int k_count,
                                 float missingValue)
    : StrovaWireframeOwner(ContextOfBlock(parentBlock)), STROVA_BLOCK_UNIT_FIELDS(parentBlock, parentUnit)
{
    // K has no origin or step here, and no reference surface is given to the geometry either.
    StrovaGrid *grid =
        new StrovaGrid(ContextOfBlock(block), orientation, ModelAxis(block, 0), i_origin, i_step, i_lowbound, i_count,
                       ModelAxis(block, 1), j_origin, j_step, j_lowbound, j_count, k_lowbound, k_count);
    STROVA_BLOCK_UNIT_JOIN();
    AddGeometry(new StrovaGeometry(block->ParentModel(), grid, missingValue));
    AddMacroVolume();
}

StrovaBlockUnit::StrovaBlockUnit(StrovaCoordinateSystem::Orientation orientation, StrovaBlock *parentBlock,
                                 StrovaUnit *parentUnit, float i_origin, float i_step, int i_lowbound, int i_count,
                                 float j_origin, float j_step, int j_lowbound, int j_count, int k_lowbound, int k_count,
                                 float missingValue, StrovaReferenceSurface *topSurfaceIn, float topOffsetIn,
                                 StrovaReferenceSurface *bottomSurfaceIn, float bottomOffsetIn)
    : StrovaWireframeOwner(ContextOfBlock(parentBlock)), STROVA_BLOCK_UNIT_FIELDS(parentBlock, parentUnit)
{
    StrovaGrid *grid =
        new StrovaGrid(ContextOfBlock(block), orientation, ModelAxis(block, 0), i_origin, i_step, i_lowbound, i_count,
                       ModelAxis(block, 1), j_origin, j_step, j_lowbound, j_count, k_lowbound, k_count);
    STROVA_BLOCK_UNIT_JOIN();
    // The layers are tied to two surfaces, a top and a bottom one, and each has an offset of its
    // own.
    AddGeometry(new StrovaGeometry(block->ParentModel(), grid, missingValue, topSurfaceIn, topOffsetIn, bottomSurfaceIn,
                                   bottomOffsetIn));
    AddMacroVolume();
}

StrovaBlockUnit::StrovaBlockUnit(StrovaCoordinateSystem::Orientation orientation, StrovaBlock *parentBlock,
                                 StrovaUnit *parentUnit, float i_origin, float i_step, int i_lowbound, int i_count,
                                 float j_origin, float j_step, int j_lowbound, int j_count, int k_lowbound, int k_count,
                                 float missingValue, StrovaReferenceSurface *referenceSurfaceIn,
                                 float referenceOffsetIn, float thicknessIn, StrovaGeometry::StrovaLapType onOffLapIn)
    : StrovaWireframeOwner(ContextOfBlock(parentBlock)), STROVA_BLOCK_UNIT_FIELDS(parentBlock, parentUnit)
{
    StrovaGrid *grid =
        new StrovaGrid(ContextOfBlock(block), orientation, ModelAxis(block, 0), i_origin, i_step, i_lowbound, i_count,
                       ModelAxis(block, 1), j_origin, j_step, j_lowbound, j_count, k_lowbound, k_count);
    STROVA_BLOCK_UNIT_JOIN();
    // The geometry hangs on a single surface here: an offset and a thickness stand in for the
    // second one, and the lap type is passed along.
    AddGeometry(new StrovaGeometry(block->ParentModel(), grid, missingValue, referenceSurfaceIn, referenceOffsetIn,
                                   thicknessIn, onOffLapIn));
    AddMacroVolume();
}

#undef STROVA_BLOCK_UNIT_JOIN

// ---------------------------------------------------------------------------
// Reading

// Before kGeometrySetsFrom the record begins with the grid of its one
// geometry; between kColorsFrom and kOwnerColorsFrom the colour lives in the
// geometries' data (the reader waits for geometry 0's, the writer hands it to
// them).
template <class Walk>
void StrovaBlockUnit::Fields(Walk &w)
{
    // The statements below are the file layout for both directions, so moving one changes what is
    // written and what is expected on reading. Where the two differ, Walk::kReading picks the
    // branch at compile time.
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    StrovaGrid *oldGrid = nullptr;
    // On reading, the grid comes before the geometry that will use it, so it waits in oldGrid.
    // Writing takes the grid of geometry 0, which is why Archive makes sure there is one for such
    // versions.
    if (Before(version, kGeometrySetsFrom)) {
        if constexpr (Walk::kReading)
            oldGrid = new StrovaGrid(context, archiveFile);
        else
            GridGeometry(0)->grid->Archive(context, archiveFile);
    }
    // The writer shows its progress before the grid (Archive).
    if constexpr (Walk::kReading)
        context->StrovaProgress("Block Unit");

    if constexpr (Walk::kReading)
        ReadId(context, archiveFile);
    else
        w.Field(uniqueID);
    // A link travels as an identifier next to its pointer. Reading yields the identifier alone,
    // and Relink looks up the object once the model is complete.
    w.KeptLink(blockID, block);
    w.KeptLink(unitID, unit);
    w.KeptLink(surfaceAboveMeID, surfaceAboveMe);
    w.KeptLink(surfaceBelowMeID, surfaceBelowMe);
    w.Identifiers(
        propertyGroupsID, propertyGroups->Count(), [this](int i) { return propertyGroups->NthObject(i)->Identifier(); },
        4, 2);

    // Reading just notes that the colour is still to come, since it is not in this record;
    // TakeColorFrom fetches it later and ends the wait.
    if (Since(version, kColorsFrom) && Before(version, kOwnerColorsFrom)) {
        if constexpr (Walk::kReading)
            colorFromGeometry = true;
        else
            GiveColorTo(gridGeometries, color, colorFromGeometry);
    }

    if (Since(version, kGeometrySetsFrom))
        w.Set(*gridGeometries);
    else if constexpr (!Walk::kReading)
        GridGeometry(0)->Archive(archiveFile);
    else if (!myfreadfailed(context)) {
        // Skipped after a failed read, in which case the grid read above is still in oldGrid and
        // is cleaned up below.
        StrovaGeometry *geometry = new StrovaGeometry(context, archiveFile);
        // Records from kGeometryFilesFrom on carry the grid once more: the
        // block unit's copy is the one kept.
        if (geometry->grid != nullptr && geometry->grid != oldGrid) {
            // The copy and the kept grid can carry the same identifier, so the tree entry goes
            // only if it points to this very object; deleting by identifier alone could remove the
            // kept grid's entry.
            if (context->grids != nullptr && context->grids->Find(geometry->grid->Identifier()) == geometry->grid)
                context->grids->Delete(geometry->grid);
            delete geometry->grid;
        }
        geometry->SetGrid(oldGrid);
        // The geometry has the grid now; without this reset the cleanup below would delete a grid
        // in use.
        oldGrid = nullptr;
        *gridGeometries += geometry;
    }
    if constexpr (Walk::kReading) {
        // True only when no geometry took the grid, as after a failed read. It leaves the
        // identifier tree first, so that the tree does not hold a deleted object.
        if (oldGrid != nullptr) {
            if (context->grids != nullptr && context->grids->Find(oldGrid->Identifier()) == oldGrid)
                context->grids->Delete(oldGrid);
            delete oldGrid;
        }
        // Geometries that came in through the set walk did not pass through AddGeometry, so their
        // back link is set here.
        for (int i = 0; i < gridGeometries->Count(); i++) {
            if (gridGeometries->NthObject(i) != nullptr)
                gridGeometries->NthObject(i)->parentBlockUnit = this;
        }
    }

    // Before kMacroVolumeSetsFrom (never written) one volume's record, read
    // into a volume only for a block unit read into a model, which gives the
    // volume its context.
    if (Since(version, kMacroVolumeSetsFrom))
        w.Set(*macroVolumes);
    else if constexpr (Walk::kReading) {
        if (readModel == nullptr)
            myfreadfailure(context);
        else if (!myfreadfailed(context))
            AddMacroVolume()->PartialRead(context, archiveFile);
    }

    // The properties lie beside the geometries, geometry by geometry.
    if (Since(version, kOwnerPropertiesFrom) && Before(version, kOwnerPropertiesDroppedFrom)) {
        if constexpr (Walk::kReading) {
            // A passing holder only: distribution ends by emptying it, so its destructor has no
            // properties left to delete.
            cSetStrovaProperty read;
            read.UnArchive(context, archiveFile);
            DistributeProperties(context, &read);
        } else
            ArchivePropertiesOf(context, archiveFile, gridGeometries);
    }

    if (Since(version, kOwnerColorsFrom))
        w.Flagged(color);
}

StrovaBlockUnit::StrovaBlockUnit(StrovaContext *context, FILE *archiveFile)
    : StrovaWireframeOwner(context), STROVA_BLOCK_UNIT_FIELDS(nullptr, nullptr)
{
    isA = S_StrovaBlockUnit;
    // There is no block yet, so ParentModel falls back on this model until Relink. The macro
    // volume added below depends on it.
    readModel = context->unarchivingModel;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);

    // A block unit is never without a macro volume; a record that held none
    // gets one, a failed read is dropped anyway.
    if (macroVolumes->Count() == 0 && readModel != nullptr && !myfreadfailed(context))
        AddMacroVolume();
}

#undef STROVA_BLOCK_UNIT_FIELDS

// Each property goes to the first geometry with the identifier it was saved
// with; files before kPropertyGeometryIdFrom name none and hold one
// geometry. What no geometry takes is deleted, and the load's identifier
// tree must not keep it.
void StrovaBlockUnit::DistributeProperties(StrovaContext *context, cSetStrovaProperty *read)
{
    // The version alone decides whether the saved geometry identifiers can be used; it is the
    // version of the file being read, not of one being written.
    HandOutProperties(context, read, gridGeometries, Since(context->ReadFileVersion(), kPropertyGeometryIdFrom));
}

void StrovaBlockUnit::HandOutProperties(StrovaContext *context, cSetStrovaProperty *read,
                                        cSetStrovaGeometry *geometries, bool named)
{
    for (int i = 0; i < read->Count(); i++) {
        StrovaProperty *property = read->NthObject(i);
        if (property == nullptr)
            continue;
        // With geometries 12 and 15, a property saved with 15 joins the second, and one saved with
        // 20 finds none and is deleted. When named is false, the first geometry takes them all.
        StrovaGeometry *geometry = named ? GeometryIn(geometries, property->geometryId) : geometries->NthObject(0);
        if (geometry != nullptr) {
            *geometry->properties += property;
            continue;
        }
        // Compares the pointer as well as the identifier, so an entry that belongs to another
        // property with the same identifier stays in the tree.
        if (context->properties != nullptr && context->properties->Find(property->Identifier()) == property)
            context->properties->Delete(property);
        delete property;
    }
    // By now each property belongs to a geometry or is deleted, so the set must give them up
    // without touching them.
    read->RelinquishAll();
}

void StrovaBlockUnit::ArchivePropertiesOf(StrovaContext *context, FILE *archiveFile, cSetStrovaGeometry *geometries)
{
    // Gathers the properties into one set because the record has a single list: geometries with 2
    // and 3 properties are written as one set of 5.
    cSetStrovaProperty written;
    for (int i = 0; i < geometries->Count(); i++) {
        StrovaGeometry *geometry = geometries->NthObject(i);
        for (int p = 0; geometry != nullptr && p < geometry->PropertyCount(); p++)
            written += geometry->NthStrovaProperty(p);
    }
    written.Archive(context, archiveFile);
    // The geometries still own these properties; without this the local set would take them along
    // when it goes out of scope.
    written.RelinquishAll();
}

StrovaGeometry *StrovaBlockUnit::DefaultGeometry(StrovaModel *model)
{
    StrovaGrid *grid = new StrovaGrid(model->Context(), StrovaCoordinateSystem::LDF, 0, 10, 0, 10, 0, 10);
    return new StrovaGeometry(model, grid, -9999.0f);
}

void StrovaBlockUnit::GiveColorTo(cSetStrovaGeometry *geometries, StrovaColor *color, bool waiting)
{
    // An owner still waiting for geometry 0's colour does not know it yet:
    // the data the save carries over keep theirs.
    if (waiting)
        return;
    // The owner keeps its colour and deletes it itself, so geometries get a reference and not the
    // pointer. An owner without a colour clears theirs.
    for (int i = 0; i < geometries->Count(); i++) {
        StrovaGeometry *geometry = geometries->NthObject(i);
        if (geometry == nullptr)
            continue;
        if (color != nullptr)
            geometry->SetColor(*color);
        else
            geometry->SetColor(static_cast<StrovaColor *>(nullptr));
    }
}

void StrovaBlockUnit::TakeColorFrom(StrovaGeometry *geometry, cSetStrovaGeometry *geometries, StrovaColor *&color,
                                    bool &waiting)
{
    // Only geometry 0 can end the wait. If it has no colour yet, waiting stays set, so a later
    // call can still deliver one.
    if (!waiting || geometry == nullptr || geometry != geometries->NthObject(0) || geometry->color == nullptr)
        return;
    delete color;
    // Data carried over by a save that writes the colour into them again
    // keep it.
    StrovaModel *model = geometry->parentModel;
    // Without a model there is no version to ask for; the 0 is never compared, because the next
    // test checks the model first.
    int writing = model != nullptr ? model->Context()->FileVersion() : 0;
    if (model != nullptr && model->savingModel && Since(writing, kColorsFrom) && Before(writing, kOwnerColorsFrom)) {
        color = new StrovaColor(*geometry->color);
    } else {
        // The pointer moves to the owner, and clearing it in the geometry keeps the two from
        // deleting the same colour.
        color = geometry->color;
        geometry->color = nullptr;
    }
    waiting = false;
}

StrovaGeometry *StrovaBlockUnit::GeometryIn(cSetStrovaGeometry *geometries, int identifier)
{
    // A linear walk in set order: if two geometries share an identifier, the first one wins. An
    // empty place is skipped, and no match gives null.
    for (int i = 0; i < geometries->Count(); i++) {
        StrovaGeometry *geometry = geometries->NthObject(i);
        if (geometry != nullptr && geometry->IsIdentifiedBy(identifier))
            return geometry;
    }
    return nullptr;
}

int StrovaBlockUnit::PropertyCountIn(cSetStrovaGeometry *geometries)
{
    // Empty places count as nothing, so geometries with 2 and 3 properties and a null between them
    // give 5.
    int total = 0;
    for (int i = 0; i < geometries->Count(); i++) {
        if (geometries->NthObject(i) != nullptr)
            total += geometries->NthObject(i)->PropertyCount();
    }
    return total;
}

StrovaProperty *StrovaBlockUnit::PropertyIn(cSetStrovaGeometry *geometries, int identifier)
{
    // Asks geometry after geometry and stops at the first hit; a property is found only through
    // the geometry that holds it.
    for (int i = 0; i < geometries->Count(); i++) {
        StrovaGeometry *geometry = geometries->NthObject(i);
        StrovaProperty *found = geometry != nullptr ? geometry->PropertyIdentifiedBy(identifier) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Deleting

StrovaBlockUnit::~StrovaBlockUnit()
{
    // When the model itself is going, the groups, horizons and units walked here may already be
    // gone, so the unlinking is skipped.
    if (!modelDeleting) {
        // Groups of other owners may refer to the geometries' properties.
        StrovaPropertyGroup::ForgetOwner(ParentModel(), this);
        // Done while the set still exists, because letting go needs live geometries.
        for (int i = 0; i < gridGeometries->Count(); i++)
            StrovaLetGo::Geometry(ParentModel(), gridGeometries->NthObject(i));
        Unlink();
    }
    delete gridGeometries;
    delete macroVolumes;
    delete propertyGroups;
    delete propertyGroupsID;
    delete color;
    gridGeometries = nullptr;
    macroVolumes = nullptr;
    propertyGroups = nullptr;
    propertyGroupsID = nullptr;
    color = nullptr;
    // Each part takes itself out of this list; taking it out here as well
    // ends the walk whatever the part does.
    while (geobodyParts->Count() > 0) {
        // Takes the first part each time, as the list shrinks during the walk. With three parts,
        // an index that counts up would remove the first, then the third, and leave the second.
        StrovaGeobodyPart *part = geobodyParts->NthObject(0);
        if (part != nullptr)
            part->DropBlockUnit(this);
        *geobodyParts -= part;
    }
    // Deleted after the loop, because a part reaches back into this list from DropBlockUnit.
    delete geobodyParts;
    geobodyParts = nullptr;
}

void StrovaBlockUnit::Unlink()
{
    // Takes the block unit out of the unit's list, so that the unit does not go on answering with
    // a deleted object.
    if (unit != nullptr && unit->blockUnits != nullptr)
        *unit->blockUnits -= this;
    unit = nullptr;
    StrovaModel *model = ParentModel();
    if (model == nullptr)
        return;
    // Walks the surfaces of all horizons instead of the two known here, since others may name this
    // block unit too.
    for (int h = 0; h < model->HorizonCount(); h++) {
        StrovaHorizon *horizon = model->NthStrovaHorizon(h);
        for (int s = 0; horizon != nullptr && s < horizon->BlockUnitHorizonSurfaceCount(); s++) {
            StrovaBlockUnitHorizonSurface *surface = horizon->NthStrovaBlockUnitHorizonSurface(s);
            if (surface == nullptr)
                continue;
            if (surface->BlockUnitAboveMe() == this)
                surface->SetBlockUnitAboveMe(nullptr);
            // Tested apart from the side above, because one surface could name this block unit on
            // both sides.
            if (surface->BlockUnitBelowMe() == this)
                surface->SetBlockUnitBelowMe(nullptr);
        }
    }
}

void StrovaBlockUnit::PrepareModelDelete()
{
    // Read by the destructor. The geometries are told as well, so this must run while the set is
    // intact.
    modelDeleting = true;
    for (int i = 0; i < gridGeometries->Count(); i++) {
        if (gridGeometries->NthObject(i) != nullptr)
            gridGeometries->NthObject(i)->PrepareModelDelete();
    }
}

void StrovaBlockUnit::Dispose()
{
    gridGeometries->Dispose();
}

// ---------------------------------------------------------------------------
// Links

StrovaUnit *StrovaBlockUnit::Unit()
{
    return unit;
}

StrovaBlock *StrovaBlockUnit::Block()
{
    return block;
}

StrovaModel *StrovaBlockUnit::ParentModel()
{
    // The block answers once it is known. Between reading and Relink the model being read answers,
    // and without either the result is null, which callers such as Unlink test for.
    return block != nullptr ? block->ParentModel() : readModel;
}

StrovaBlockUnitHorizonSurface *StrovaBlockUnit::SurfaceAboveMe()
{
    return surfaceAboveMe;
}

StrovaBlockUnitHorizonSurface *StrovaBlockUnit::SurfaceBelowMe()
{
    return surfaceBelowMe;
}

// A surface cleared on purpose is written as none; only a surface that a
// file named and the model lacks keeps its identifier.
void StrovaBlockUnit::SetSurfaceAboveMe(StrovaBlockUnitHorizonSurface *existingSurface)
{
    surfaceAboveMe = existingSurface;
    // Identifier and pointer change together: a surface with identifier 42 stores 42, and null
    // stores 0, which Relink takes to mean no surface.
    surfaceAboveMeID = existingSurface != nullptr ? existingSurface->Identifier() : 0;
}

void StrovaBlockUnit::SetSurfaceBelowMe(StrovaBlockUnitHorizonSurface *existingSurface)
{
    surfaceBelowMe = existingSurface;
    surfaceBelowMeID = existingSurface != nullptr ? existingSurface->Identifier() : 0;
}

// ---------------------------------------------------------------------------
// Macro volumes

StrovaMacroVolume *StrovaBlockUnit::AddMacroVolume()
{
    // Comes before the new volume exists, so that the wireframe data is read into the volumes it
    // was saved from.
    StrovaModel::LoadWireframeBeforeSharesChange(ParentModel());
    StrovaMacroVolume *volume = new StrovaMacroVolume(this);
    *macroVolumes += volume;
    // The set keeps the volume, so the caller may fill it but must not delete it.
    return volume;
}

// Only a volume of this block unit is deleted.
void StrovaBlockUnit::DropMacroVolume(StrovaMacroVolume *existingVolume)
{
    StrovaModel::LoadWireframeBeforeSharesChange(ParentModel());
    // The set's answer tells whether it held the volume; null or another block unit's volume ends
    // here without a change.
    if (existingVolume == nullptr || !(*macroVolumes -= existingVolume))
        return;
    // Dropping the last volume brings in a new one at once, so a caller that empties the block
    // unit still finds a count of 1.
    if (macroVolumes->Count() == 0)
        AddMacroVolume();
}

StrovaMacroVolume *StrovaBlockUnit::NthMacroVolume(int zeroBasedOrdinal)
{
    return macroVolumes->NthObject(zeroBasedOrdinal);
}

StrovaMacroVolume *StrovaBlockUnit::MacroVolumeIdentifiedBy(int id)
{
    return macroVolumes->ObjectIdentifiedBy(id);
}

StrovaBlockUnitSide *StrovaBlockUnit::BlockUnitSideIdentifiedBy(int id)
{
    // Sides belong to the macro volumes, so each volume is asked in turn until one knows the
    // identifier.
    for (int i = 0; i < macroVolumes->Count(); i++) {
        StrovaMacroVolume *volume = macroVolumes->NthObject(i);
        StrovaBlockUnitSide *found = volume != nullptr ? volume->BlockUnitSideIdentifiedBy(id) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

int StrovaBlockUnit::CountOfVolumes()
{
    return macroVolumes->Count();
}

// ---------------------------------------------------------------------------
// Property groups and geobody parts

void StrovaBlockUnit::AddPropertyGroup(StrovaPropertyGroup *existingPropertyGroup)
{
    if (existingPropertyGroup != nullptr)
        *propertyGroups += existingPropertyGroup;
}

STROVABOOL StrovaBlockUnit::DeletePropertyGroup(StrovaPropertyGroup *existingPropertyGroup)
{
    if (existingPropertyGroup == nullptr)
        return 0;
    // The unit's model comes first, and a block unit without a unit asks its block. Without a
    // model, only the list here changes.
    StrovaModel *model = unit != nullptr ? unit->ParentModel() : ParentModel();
    if (model != nullptr)
        model->DeletePropertyGroup(existingPropertyGroup);
    return *propertyGroups -= existingPropertyGroup;
}

StrovaPropertyGroup *StrovaBlockUnit::NthPropertyGroup(int zeroBasedOrdinal)
{
    return propertyGroups->NthObject(zeroBasedOrdinal);
}

int StrovaBlockUnit::CountOfPropertyGroup()
{
    return propertyGroups->Count();
}

int StrovaBlockUnit::CountOfGeobodies()
{
    return geobodyParts->Count();
}

StrovaGeobodyPart *StrovaBlockUnit::NthPart(int zeroBasedOrdinal)
{
    return geobodyParts->NthObject(zeroBasedOrdinal);
}

// ---------------------------------------------------------------------------
// Geometries and properties

StrovaGrid *StrovaBlockUnit::BlockUnitGrid(int zeroBasedOrdinal)
{
    StrovaGeometry *geometry = GridGeometry(zeroBasedOrdinal);
    // An ordinal without a geometry gives null, so callers must test the result.
    return geometry != nullptr ? geometry->Grid() : nullptr;
}

StrovaGeometry *StrovaBlockUnit::GridGeometry(int zeroBasedOrdinal)
{
    return gridGeometries->NthObject(zeroBasedOrdinal);
}

int StrovaBlockUnit::GeometryCount()
{
    return gridGeometries->Count();
}

void StrovaBlockUnit::AddGeometry(StrovaGeometry *newGeometry)
{
    // Null is ignored, so a caller cannot put an empty place into the set through this method.
    if (newGeometry == nullptr)
        return;
    *gridGeometries += newGeometry;
    // The geometry needs this link to find its block unit; for geometries read from a file, Fields
    // and Relink set it.
    newGeometry->parentBlockUnit = this;
}

// A geometry that is not this block unit's keeps its file and its properties.
void StrovaBlockUnit::DropGeometry(StrovaGeometry *toDrop)
{
    // Matching identifiers are not enough: the geometry found here must be the very object passed
    // in. Another block unit's geometry 7 fails the test even if this one has a 7 of its own.
    if (toDrop == nullptr || GeometryWithId(toDrop->Identifier()) != toDrop)
        return;
    // The others let go and the file is deleted while the geometry is still in the set; removing
    // it comes last, as the pointer should not be used after that.
    StrovaLetGo::Geometry(ParentModel(), toDrop);
    toDrop->StrovaDeleteFile();
    *gridGeometries -= toDrop;
}

int StrovaBlockUnit::PropertyCount()
{
    return PropertyCountIn(gridGeometries);
}

StrovaGeometry *StrovaBlockUnit::GeometryIdentifiedBy(int identifier)
{
    return gridGeometries->ObjectIdentifiedBy(identifier);
}

StrovaGeometry *StrovaBlockUnit::GeometryWithId(int identifier)
{
    return GeometryIn(gridGeometries, identifier);
}

STROVABOOL StrovaBlockUnit::AnyFileTruncated()
{
    return gridGeometries->AnyFileTruncated();
}

StrovaProperty *StrovaBlockUnit::PropertyIdentifiedBy(int id)
{
    return PropertyIn(gridGeometries, id);
}

// ---------------------------------------------------------------------------
// Colour

void StrovaBlockUnit::SetColor(StrovaColor &colorIn)
{
    // A colour set by the caller ends the wait for geometry 0, whose colour would otherwise
    // replace it when it arrives.
    colorFromGeometry = false;
    // Passing the block unit its own colour must not delete the object being copied.
    if (&colorIn == color)
        return;
    // Copies before deleting, so the old colour is still in place if the copy throws.
    StrovaColor *copy = new StrovaColor(colorIn);
    delete color;
    color = copy;
}

void StrovaBlockUnit::SetColor(StrovaColor *colorIn)
{
    colorFromGeometry = false;
    // Without this test, passing the present colour would delete it and then keep the dead
    // pointer.
    if (colorIn == color)
        return;
    delete color;
    // Takes the object over without a copy: it must come from new and have no other owner. Null
    // leaves the block unit without a colour.
    color = colorIn;
}

StrovaColor *StrovaBlockUnit::Color()
{
    return color;
}

void StrovaBlockUnit::AdoptGeometryColor(StrovaGeometry *geometry)
{
    // Has no effect unless a read left the colour pending and the argument is geometry 0, so it
    // may be called for whichever geometry has just been loaded.
    TakeColorFrom(geometry, gridGeometries, color, colorFromGeometry);
}

STROVABOOL StrovaBlockUnit::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaBlockUnit)
        return 1;
    return StrovaWireframeOwner::IsOfType(thisType);
}

// ---------------------------------------------------------------------------
// Model file

void StrovaBlockUnit::Archive(FILE *archiveFile)
{
    StrovaModel *model = ParentModel();
    StrovaContext *context = model->Context();
    // This is the version being written, which may be older than the newest one; Fields picks the
    // layout by it.
    int version = context->FileVersion();
    myfcomment(context, archiveFile, "; Block Unit");
    context->StrovaProgress("Block Unit");

    // Files before kEmptyGeometrySetsFrom cannot hold a block unit without
    // geometry; the one made for them stays.
    if (GeometryCount() == 0 && Before(version, kEmptyGeometrySetsFrom))
        AddGeometry(DefaultGeometry(model));
    RecordWriter writer(context, archiveFile, version);
    Fields(writer);
}

void StrovaBlockUnit::Relink(StrovaObject *parentObject)
{
    // Another kind of parent leaves the block as it is, and the model then comes from the earlier
    // block or from readModel.
    if (parentObject != nullptr && parentObject->IsOfType(S_StrovaBlock))
        block = static_cast<StrovaBlock *>(parentObject);
    StrovaModel *model = ParentModel();
    if (model != nullptr) {
        // An identifier that names no unit leaves the block unit in none;
        // it is written back as read.
        unit = model->UnitIdentifiedBy(unitID);
        // The reading constructor had no unit to join, so the block unit enters the unit's list
        // here.
        if (unit != nullptr)
            unit->AddBlockUnit(this);
        // Zero means no surface. An identifier the model does not know gives a null pointer, but
        // the identifier stays for the next save.
        if (surfaceAboveMeID != 0)
            surfaceAboveMe = model->HorizonSurfaceIdentifiedBy(surfaceAboveMeID);
        if (surfaceBelowMeID != 0)
            surfaceBelowMe = model->HorizonSurfaceIdentifiedBy(surfaceBelowMeID);
        if (propertyGroupsID != nullptr) {
            // The search asks for property groups by type, which is what the static_cast relies
            // on. An identifier that finds nothing is dropped with the list below, unlike those of
            // the unit and the surfaces.
            for (int i = 0; i < propertyGroupsID->Count(); i++) {
                StrovaHistoryObject *found =
                    StrovaHistory::FindObject(model, S_StrovaPropertyGroup, propertyGroupsID->NthObject(i));
                if (found != nullptr)
                    AddPropertyGroup(static_cast<StrovaPropertyGroup *>(found));
            }
        }
    }
    delete propertyGroupsID;
    // The null keeps a second Relink from adding the same groups again.
    propertyGroupsID = nullptr;
    // The block answers for the model from now on.
    readModel = nullptr;

    // The children come after the links above, since they may ask this block unit for its model.
    macroVolumes->Relink(this);
    // Repeated for geometries that joined the set after the record was read, and done before they
    // are relinked themselves.
    for (int i = 0; i < gridGeometries->Count(); i++) {
        if (gridGeometries->NthObject(i) != nullptr)
            gridGeometries->NthObject(i)->parentBlockUnit = this;
    }
    gridGeometries->Relink(this);
    // Succeeds only if geometry 0 already has its colour in memory; otherwise the wait goes on
    // until its data are loaded.
    AdoptGeometryColor(GridGeometry(0));
}

// ---------------------------------------------------------------------------
// The macro volumes' share of the model wireframe file

void StrovaBlockUnit::DropWireframeMemory()
{
    // This and the next three methods go straight to the macro volumes, so a change to that set
    // shifts this block unit's share of the file. That is why AddMacroVolume and DropMacroVolume
    // load the data first.
    macroVolumes->DropWireframeMemory();
}

void StrovaBlockUnit::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    macroVolumes->UnArchiveWireframeData(model, archiveFile);
}

void StrovaBlockUnit::RelinkWireframeData(StrovaObject *parentObject)
{
    macroVolumes->RelinkWireframeData(parentObject);
}

void StrovaBlockUnit::ArchiveWireframeData(FILE *archiveFile)
{
    macroVolumes->ArchiveWireframeData(archiveFile);
}
