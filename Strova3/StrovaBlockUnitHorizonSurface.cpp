/*
 * Builds, saves and restores a horizon's surface piece, which lies between a block unit above and
 * one below. The constructors for new surfaces take the model and axes from the horizon, then
 * share one joining step that enters the surface in the horizon's set. A surface read from a file
 * goes through two stages: the reading constructor gathers only identifiers, and Relink later
 * turns them into pointers through the model. Until Relink has run, the horizon and both block
 * unit pointers are null. Saving and loading share one field walk, so the two orders cannot drift
 * apart.
 */
#include "StrovaBlockUnitHorizonSurface.h"

#include "ModelAxes.hpp"
#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEdgeSet.h"
#include "StrovaHorizon.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "cSetStrovaBlockUnitHorizonSurface.h"

namespace {

// Axis 0 serves the i direction and axis 1 the j direction. This is a free function taking the
// horizon because it runs while the base class is being built, before the surface's own
// parentHorizon is set.
StrovaCoordinateSystemAxis *SystemAxis(StrovaHorizon *horizon, int n)
{
    return ModelSystemAxis(horizon->ParentModel(), n);
}

// Takes a null block unit and answers null, so Relink can pass either neighbour without checking
// it first.
StrovaMacroVolume *FirstVolume(StrovaBlockUnit *blockUnit)
{
    return blockUnit != nullptr ? blockUnit->NthMacroVolume(0) : nullptr;
}

} // namespace

// The horizon must not be null and must know its model: both are used in the base initializer,
// before any check could run.
StrovaBlockUnitHorizonSurface::StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation,
                                                             StrovaHorizon *parentHorizon, float i_origin, float i_step,
                                                             int i_lowbound, int i_count, float j_origin, float j_step,
                                                             int j_lowbound, int j_count, float missingValue,
                                                             StrovaSurface::SurfaceType typeIn)
    : StrovaReferenceSurface(parentHorizon->ParentModel(), orientation, SystemAxis(parentHorizon, 0), i_origin, i_step,
                             i_lowbound, i_count, SystemAxis(parentHorizon, 1), j_origin, j_step, j_lowbound, j_count,
                             missingValue, typeIn)
{
    JoinHorizon(parentHorizon);
}

StrovaBlockUnitHorizonSurface::StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation,
                                                             StrovaHorizon *parentHorizon, float i_origin, float i_step,
                                                             int i_lowbound, int i_count, float j_origin, float j_step,
                                                             int j_lowbound, int j_count, float missingValue,
                                                             float *valueTriplets, StrovaSurface::SurfaceType typeIn)
    : StrovaReferenceSurface(parentHorizon->ParentModel(), orientation, SystemAxis(parentHorizon, 0), i_origin, i_step,
                             i_lowbound, i_count, SystemAxis(parentHorizon, 1), j_origin, j_step, j_lowbound, j_count,
                             missingValue, valueTriplets, typeIn)
{
    JoinHorizon(parentHorizon);
}

// Passes zero for origin and step in both directions, so only the index bounds and counts describe
// the grid at this point.
StrovaBlockUnitHorizonSurface::StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation,
                                                             StrovaHorizon *parentHorizon, int i_lowbound, int i_count,
                                                             int j_lowbound, int j_count, float missingValue,
                                                             StrovaSurface::SurfaceType typeIn)
    : StrovaReferenceSurface(parentHorizon->ParentModel(), orientation, SystemAxis(parentHorizon, 0), 0, 0, i_lowbound,
                             i_count, SystemAxis(parentHorizon, 1), 0, 0, j_lowbound, j_count, missingValue, typeIn)
{
    JoinHorizon(parentHorizon);
}

// Starts with zero counts as well as zero origins and steps, for a surface whose grid extent is
// not given here.
StrovaBlockUnitHorizonSurface::StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation,
                                                             StrovaHorizon *parentHorizon, float missingValue,
                                                             StrovaSurface::SurfaceType typeIn)
    : StrovaReferenceSurface(parentHorizon->ParentModel(), orientation, SystemAxis(parentHorizon, 0), 0, 0, 0, 0,
                             SystemAxis(parentHorizon, 1), 0, 0, 0, 0, missingValue, typeIn)
{
    JoinHorizon(parentHorizon);
}

StrovaBlockUnitHorizonSurface::StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::Orientation orientation,
                                                             StrovaHorizon *parentHorizon, int i_lowbound, int i_count,
                                                             int j_lowbound, int j_count, float missingValue,
                                                             float *valueTriplets, StrovaSurface::SurfaceType typeIn)
    : StrovaReferenceSurface(parentHorizon->ParentModel(), orientation, SystemAxis(parentHorizon, 0), 0, 0, i_lowbound,
                             i_count, SystemAxis(parentHorizon, 1), 0, 0, j_lowbound, j_count, missingValue,
                             valueTriplets, typeIn)
{
    JoinHorizon(parentHorizon);
}

// Common end of the constructors that make a new surface. It runs after the base constructor, so
// the type tag set here replaces whatever the base left, and the surface enters the horizon's set
// only once its own fields hold defined values.
void StrovaBlockUnitHorizonSurface::JoinHorizon(StrovaHorizon *horizon)
{
    parentHorizon = horizon;
    unitAboveMe = nullptr;
    unitBelowMe = nullptr;
    unitAboveID = 0;
    unitBelowID = 0;
    isA = S_StrovaBlockUnitHorizonSurface;
    *horizon->surfaces += this;
}

// The base class reads its part of the record first, then Fields reads the rest. Unlike
// JoinHorizon, this does not enter the surface in a horizon's set, and neither does Relink.
StrovaBlockUnitHorizonSurface::StrovaBlockUnitHorizonSurface(StrovaContext *context, FILE *archiveFile)
    : StrovaReferenceSurface(context, archiveFile, 0), parentHorizon(nullptr), unitAboveMe(nullptr),
      unitBelowMe(nullptr), unitAboveID(0), unitBelowID(0)
{
    isA = S_StrovaBlockUnitHorizonSurface;
    // After a failed base read the file position means nothing, so the walk is skipped and the
    // links stay null with identifiers 0, which Relink takes as no neighbour.
    if (myfreadfailed(context))
        return;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaHorizon *StrovaBlockUnitHorizonSurface::ParentHorizon()
{
    return parentHorizon;
}

StrovaBlockUnit *StrovaBlockUnitHorizonSurface::BlockUnitAboveMe()
{
    return unitAboveMe;
}

StrovaBlockUnit *StrovaBlockUnitHorizonSurface::BlockUnitBelowMe()
{
    return unitBelowMe;
}

// A cleared link keeps the identifier, which the record then names.
void StrovaBlockUnitHorizonSurface::SetBlockUnitAboveMe(StrovaBlockUnit *existingUnit)
{
    // Only this side of the link changes; the block unit's own surface pointer is set separately.
    // For example, linking a unit with identifier 7 and then passing null leaves the pointer null
    // but unitAboveID at 7, so a save still names 7.
    unitAboveMe = existingUnit;
    if (existingUnit != nullptr)
        unitAboveID = existingUnit->Identifier();
}

void StrovaBlockUnitHorizonSurface::SetBlockUnitBelowMe(StrovaBlockUnit *existingUnit)
{
    unitBelowMe = existingUnit;
    if (existingUnit != nullptr)
        unitBelowID = existingUnit->Identifier();
}

STROVABOOL StrovaBlockUnitHorizonSurface::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaBlockUnitHorizonSurface)
        return 1;
    return StrovaReferenceSurface::IsOfType(thisType);
}

void StrovaBlockUnitHorizonSurface::Archive(FILE *archiveFile)
{
    StrovaModel *model = ParentModel();
    // Falls back on the horizon's model when the surface itself gives none. With neither, nothing
    // is written at all, since the context comes from the model.
    if (model == nullptr && parentHorizon != nullptr)
        model = parentHorizon->ParentModel();
    if (model == nullptr)
        return;
    StrovaContext *context = model->Context();
    myfcomment(context, archiveFile, "; Block Unit Horizon Surface");
    StrovaSurface::Archive(archiveFile);
    // Writing goes by the context's FileVersion, while the reading constructor goes by
    // ReadFileVersion, so a file can be loaded in one layout and saved in another.
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// The surface's record comes first. Files before
// kHorizonSurfaceEdgeSetDroppedFrom hold an edge set after it, which only the
// reader knows: a save never writes those versions. A cleared link is
// written as the identifier it keeps.
template <class Walk>
void StrovaBlockUnitHorizonSurface::Fields(Walk &w)
{
    // Being a compile-time choice, this keeps the reading calls out of the writer's instantiation.
    // The order is fixed: old edge set if the version has one, own identifier, unit above, unit
    // below.
    if constexpr (Walk::kReading) {
        if (Before(w.Version(), kHorizonSurfaceEdgeSetDroppedFrom)) {
            edges.reset(StrovaMacroVolume::ReadEdgeSetRecord(w.Context(), w.File()));
            if (w.Failed())
                return;
        }
        ReadId(w.Context(), w.File());
    } else
        w.Field(uniqueID);
    w.KeptLink(unitAboveID, unitAboveMe);
    w.KeptLink(unitBelowID, unitBelowMe);
}

template void StrovaBlockUnitHorizonSurface::Fields(RecordReader &);
template void StrovaBlockUnitHorizonSurface::Fields(RecordWriter &);

// The parent must really be a horizon, as the cast is unchecked. Identifiers are looked up in the
// model, so the block units have to be known to it by now; identifier 0 or a missing model gives a
// null neighbour.
void StrovaBlockUnitHorizonSurface::Relink(StrovaObject *parentObject)
{
    parentHorizon = static_cast<StrovaHorizon *>(parentObject);
    StrovaModel *model = parentHorizon != nullptr ? parentHorizon->ParentModel() : nullptr;
    unitAboveMe = model != nullptr && unitAboveID != 0 ? model->BlockUnitIdentifiedBy(unitAboveID) : nullptr;
    unitBelowMe = model != nullptr && unitBelowID != 0 ? model->BlockUnitIdentifiedBy(unitBelowID) : nullptr;
    // The base is handed the model as its parent, not the horizon.
    StrovaSurface::Relink(model);
    // Without a neighbouring block unit the edge set of a very old file has
    // nothing to bound.
    if (edges != nullptr)
        StrovaMacroVolume::ShareHorizonEdgeSet(edges.release(), FirstVolume(unitAboveMe), FirstVolume(unitBelowMe));
}
