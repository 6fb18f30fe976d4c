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

StrovaHorizon::StrovaHorizon(char *horizonNameIn, StrovaModel *parentModelIn)
    : StrovaLogicalOrderEntry(parentModelIn->Context()), horizonName(new SKVString(horizonNameIn)),
      parentModel(parentModelIn), surfaces(&ownSurfaces), unitAboveID(0), unitBelowID(0), eventDescrAboveID(0),
      eventDescrBelowID(0)
{
    isA = S_StrovaHorizon;
    StrovaModel::LoadWireframeBeforeSharesChange(parentModel);
    *parentModel->horizons += this;
}

StrovaHorizon::StrovaHorizon(StrovaContext *context, FILE *archiveFile)
    : StrovaLogicalOrderEntry(context), horizonName(nullptr), parentModel(nullptr), surfaces(&ownSurfaces),
      unitAboveID(0), unitBelowID(0), eventDescrAboveID(0), eventDescrBelowID(0)
{
    isA = S_StrovaHorizon;
    ReadId(context, archiveFile);
    ReadNamedRecordNameFitted(context, archiveFile, horizonName);

    ReadNeighbourIds(context, archiveFile, kHorizonEventsFrom, &unitAboveID, &unitBelowID, &eventDescrAboveID,
                     &eventDescrBelowID);

    ReadClosingSet(context, archiveFile, surfaces);
}

StrovaHorizon::~StrovaHorizon()
{
    delete horizonName;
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
    if (unitToDrop == nullptr || surfaces->ObjectIdentifiedBy(unitToDrop->Identifier()) != unitToDrop)
        return 0;
    ForgetSurface(unitToDrop);
    return *surfaces -= unitToDrop;
}

void StrovaHorizon::ForgetSurface(StrovaBlockUnitHorizonSurface *surface)
{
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
            if (blockUnit->SurfaceAboveMe() == surface)
                blockUnit->SetSurfaceAboveMe(nullptr);
            if (blockUnit->SurfaceBelowMe() == surface)
                blockUnit->SetSurfaceBelowMe(nullptr);
        }
    }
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
    return unitAboveID;
}

int StrovaHorizon::UnitBelowID()
{
    return unitBelowID;
}

// Files before kLogicalOrderFrom hold no logical order: each horizon names its
// neighbours instead. A unit above that the order no longer knows is written
// as the one this horizon was read with, so an old file saved again at its
// own version keeps that link.
void StrovaHorizon::Archive(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    WriteNamedRecordHead(context, archiveFile, "; Horizon", Identifier(), horizonName);

    int version = context->FileVersion();
    if (Before(version, kLogicalOrderFrom)) {
        StrovaLogicalOrder *order = parentModel->LogicalOrder();
        StrovaUnit *above = order->UnitAbove(this);
        myfprintf(context, archiveFile, above != nullptr ? above->Identifier() : unitAboveID);
        myfprintf(context, archiveFile, IdentifierOf(order->UnitBelow(this)));
        if (Since(version, kHorizonEventsFrom)) {
            myfprintf(context, archiveFile, IdentifierOf(order->EventAbove(this)));
            myfprintf(context, archiveFile, IdentifierOf(order->EventBelow(this)));
        }
    }

    surfaces->Archive(context, archiveFile);
}

void StrovaHorizon::Relink(StrovaObject *parent)
{
    StrovaModel *model = dynamic_cast<StrovaModel *>(parent);
    if (model != nullptr)
        parentModel = model;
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
    surfaces->RelinkWireframeData(parent);
}

void StrovaHorizon::ArchiveWireframeData(FILE *archiveFile)
{
    surfaces->ArchiveWireframeData(archiveFile);
}

void StrovaHorizon::Dispose()
{
    surfaces->Dispose();
}
