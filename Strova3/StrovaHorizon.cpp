/*
 * Represents a horizon by its name and its set of block unit horizon surfaces, and hands counting,
 * lookup, relinking and wireframe data on to that set. One Fields template lays out the record for
 * both reading and writing, so the two directions share a single field order. A horizon read from
 * a file has no model until Relink supplies one, and Archive needs it. Dropping a surface first
 * clears the links to it across the model and then takes it out of the set.
 */
#include "StrovaHorizon.h"
#include "LetGo.hpp"
#include "StrovaPropertyGroup.h"
#include "FileFormat.hpp"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaGeobody.h"
#include "StrovaModel.h"
#include "StrovaContext.h"
#include "StrovaLogicalOrder.h"
#include "StrovaUnit.h"
#include "StrovaEventDescr.h"
#include "SKVString.h"
#include "cSetStrovaBlockUnitHorizonSurface.h"
#include "cSetStrovaHorizon.h"
#include "Extra.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"

// The parent model must not be null, since its context is used before the body runs.
StrovaHorizon::StrovaHorizon(char *horizonNameIn, StrovaModel *parentModelIn)
    : StrovaLogicalOrderEntry(parentModelIn->Context()), horizonName(new SKVString(horizonNameIn)),
      parentModel(parentModelIn), surfaces(&ownSurfaces), unitAboveID(0), unitBelowID(0), eventDescrAboveID(0),
      eventDescrBelowID(0)
{
    isA = S_StrovaHorizon;
    // Runs while the model still has its old set of horizons; the next line changes that set.
    StrovaModel::LoadWireframeBeforeSharesChange(parentModel);
    *parentModel->horizons += this;
}

StrovaHorizon::StrovaHorizon(StrovaContext *context, FILE *archiveFile)
    : StrovaLogicalOrderEntry(context), horizonName(nullptr), parentModel(nullptr), surfaces(&ownSurfaces),
      unitAboveID(0), unitBelowID(0), eventDescrAboveID(0), eventDescrBelowID(0)
{
    isA = S_StrovaHorizon;
    // Reading goes by the version of the file being read and Archive by the version being written,
    // so a horizon can be read in one layout and saved in another.
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaHorizon::~StrovaHorizon()
{
    delete horizonName;
    // The pointer leads to ownSurfaces, a member of this object, so the set is emptied but not
    // deleted. This happens before the members themselves are destroyed.
    surfaces->EmptySelf();
    horizonName = nullptr;
    surfaces = nullptr;
}

SKVString *StrovaHorizon::HorizonName()
{
    return horizonName;
}

void StrovaHorizon::SetHorizonName(char *newHorizonName)
{
    horizonName->Replace(newHorizonName);
}

StrovaModel *StrovaHorizon::ParentModel()
{
    return parentModel;
}

int StrovaHorizon::BlockUnitHorizonSurfaceCount()
{
    return surfaces->Count();
}

StrovaBlockUnitHorizonSurface *StrovaHorizon::NthStrovaBlockUnitHorizonSurface(int zeroBasedOrdinal)
{
    return surfaces->NthObject(zeroBasedOrdinal);
}

StrovaBlockUnitHorizonSurface *StrovaHorizon::HorizonSurfaceIdentifiedBy(int identifier)
{
    return surfaces->ObjectIdentifiedBy(identifier);
}

StrovaIJSurface *StrovaHorizon::SurfaceIJIdentifiedBy(int identifier)
{
    // The surfaces are asked in their order in the set and the first match is returned; null
    // entries are passed over. The two lookups below work the same way.
    for (int n = 0; n < surfaces->Count(); n++) {
        StrovaBlockUnitHorizonSurface *surface = surfaces->NthObject(n);
        StrovaIJSurface *found = surface != nullptr ? surface->SurfaceIJIdentifiedBy(identifier) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaTriangulatedSurface *StrovaHorizon::SurfaceTriangulatedIdentifiedBy(int identifier)
{
    for (int n = 0; n < surfaces->Count(); n++) {
        StrovaBlockUnitHorizonSurface *surface = surfaces->NthObject(n);
        StrovaTriangulatedSurface *found =
            surface != nullptr ? surface->SurfaceTriangulatedIdentifiedBy(identifier) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaProperty *StrovaHorizon::PropertyIdentifiedBy(int identifier)
{
    for (int n = 0; n < surfaces->Count(); n++) {
        StrovaBlockUnitHorizonSurface *surface = surfaces->NthObject(n);
        StrovaProperty *found = surface != nullptr ? surface->PropertyIdentifiedBy(identifier) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

// A surface of another horizon is left alone; nothing keeps a link to one dropped.
STROVABOOL StrovaHorizon::DropStrovaBlockUnitHorizonSurface(StrovaBlockUnitHorizonSurface *unitToDrop)
{
    StrovaModel::LoadWireframeBeforeSharesChange(parentModel);
    // The identifier finds a candidate and the pointer comparison proves it is this very surface,
    // so another horizon's surface with an equal identifier is refused before any link to it is
    // cleared.
    if (unitToDrop == nullptr || surfaces->ObjectIdentifiedBy(unitToDrop->Identifier()) != unitToDrop)
        return 0;
    // Must come before the removal, because the search through the model works with the surface
    // itself.
    ForgetSurface(unitToDrop);
    return *surfaces -= unitToDrop;
}

void StrovaHorizon::ForgetSurface(StrovaBlockUnitHorizonSurface *surface)
{
    // Before Relink there is no model, and so nowhere to look for links.
    if (surface == nullptr || parentModel == nullptr)
        return;
    // Model property groups and other owners' time steps let go of its groups and properties.
    StrovaPropertyGroup::ForgetOwner(parentModel, surface);
    StrovaLetGo::Surface(parentModel, surface);
    for (int b = 0; b < parentModel->BlockCount(); b++) {
        StrovaBlock *block = parentModel->NthStrovaBlock(b);
        for (int n = 0; block != nullptr && n < block->BlockUnitCount(); n++) {
            StrovaBlockUnit *blockUnit = block->NthStrovaBlockUnit(n);
            if (blockUnit == nullptr)
                continue;
            // Both sides of each block unit are tested and the search does not stop at a match,
            // since more than one unit may refer to the same surface.
            if (blockUnit->SurfaceAboveMe() == surface)
                blockUnit->SetSurfaceAboveMe(nullptr);
            if (blockUnit->SurfaceBelowMe() == surface)
                blockUnit->SetSurfaceBelowMe(nullptr);
        }
    }
    // Geobodies hold their links inside themselves, so each is asked to clear its own.
    for (int g = 0; g < parentModel->GeobodyCount(); g++) {
        StrovaGeobody *geobody = parentModel->NthStrovaGeobody(g);
        if (geobody != nullptr)
            geobody->ForgetSurface(surface);
    }
}

STROVABOOL StrovaHorizon::AnyFileTruncated()
{
    return surfaces->AnyFileTruncated();
}

STROVABOOL StrovaHorizon::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaHorizon)
        return 1;
    return StrovaLogicalOrderEntry::IsOfType(thisType);
}

STROVABOOL StrovaHorizon::IsNamed(char *possibleName)
{
    return *horizonName == possibleName;
}

int StrovaHorizon::UnitAboveID()
{
    // Stays 0 when the horizon is read from a file at kLogicalOrderFrom or later, whose records do
    // not name neighbours.
    return unitAboveID;
}

int StrovaHorizon::UnitBelowID()
{
    return unitBelowID;
}

void StrovaHorizon::Archive(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Files before kLogicalOrderFrom hold no logical order: each horizon names its
// neighbours instead; the reader keeps their identifiers for the order's
// rebuild. A unit above that the order no longer knows is written as the one
// this horizon was read with, so an old file saved again at its own version
// keeps that link.
template <class Walk>
void StrovaHorizon::Fields(Walk &w)
{
    const int version = w.Version();
    w.Comment("; Horizon");
    // The branch not taken is discarded at compile time, so each walker needs only the calls made
    // in its own branch. When writing, the walk is given a copy and cannot alter the horizon's
    // identifier.
    if constexpr (Walk::kReading)
        ReadId(w.Context(), w.File());
    else {
        int identifier = Identifier();
        w.Field(identifier);
    }
    w.ProgressName(horizonName);

    // Records before kHorizonEventsFrom hold two unit links. From there up to kLogicalOrderFrom
    // two event links follow them, and later records hold neither.
    if (Before(version, kLogicalOrderFrom)) {
        StrovaUnit *unitAbove = nullptr;
        StrovaUnit *unitBelow = nullptr;
        StrovaEventDescr *eventAbove = nullptr;
        StrovaEventDescr *eventBelow = nullptr;
        // Only a writer can ask the order, as a horizon being read has no parentModel yet. For a
        // reader the four pointers stay null.
        if constexpr (!Walk::kReading) {
            StrovaLogicalOrder *order = parentModel->LogicalOrder();
            unitAbove = order->UnitAbove(this);
            unitBelow = order->UnitBelow(this);
            if (Since(version, kHorizonEventsFrom)) {
                eventAbove = order->EventAbove(this);
                eventBelow = order->EventBelow(this);
            }
        }
        w.KeptLink(unitAboveID, unitAbove);
        w.Link(unitBelowID, unitBelow);
        // This test has to match the one above: that one looks the events up, this one gives them
        // their place in the record.
        if (Since(version, kHorizonEventsFrom)) {
            w.Link(eventDescrAboveID, eventAbove);
            w.Link(eventDescrBelowID, eventBelow);
        }
    }

    // The surfaces come after the links in every version, so any new field belongs before this
    // call.
    w.ClosingSet(*surfaces);
}

void StrovaHorizon::Relink(StrovaObject *parent)
{
    // A parent that is not a model gives null here, and the model known so far is kept.
    StrovaModel *model = dynamic_cast<StrovaModel *>(parent);
    if (model != nullptr)
        parentModel = model;
    // Done after parentModel is set, so a surface that asks this horizon for its model gets the
    // current one.
    surfaces->Relink(this);
}

void StrovaHorizon::DropWireframeMemory()
{
    surfaces->DropWireframeMemory();
}

void StrovaHorizon::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    surfaces->UnArchiveWireframeData(model, archiveFile);
}

void StrovaHorizon::RelinkWireframeData(StrovaObject *parent)
{
    // Unlike Relink, this passes on the caller's parent and not the horizon.
    surfaces->RelinkWireframeData(parent);
}

void StrovaHorizon::ArchiveWireframeData(FILE *archiveFile)
{
    surfaces->ArchiveWireframeData(archiveFile);
}

void StrovaHorizon::Dispose()
{
    // Only the surfaces are disposed of; the name stays until the destructor runs.
    surfaces->Dispose();
}
