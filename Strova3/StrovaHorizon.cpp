#include "StrovaHorizon.h"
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

namespace {

const char *TextOf(SKVString *name)
{
    const char *text = name != nullptr ? name->String() : nullptr;
    return text != nullptr ? text : "";
}

int IdentifierOf(StrovaObject *object)
{
    return object != nullptr ? object->Identifier() : 0;
}

} // namespace

StrovaHorizon::StrovaHorizon(char *horizonNameIn, StrovaModel *parentModelIn)
    : StrovaLogicalOrderEntry(parentModelIn->Context()),
      horizonName(new SKVString(horizonNameIn)),
      parentModel(parentModelIn),
      surfaces(new cSetStrovaBlockUnitHorizonSurface()),
      unitAboveID(0),
      unitBelowID(0),
      eventDescrAboveID(0),
      eventDescrBelowID(0)
{
    isA = S_StrovaHorizon;
    *parentModel->horizons += this;
}

StrovaHorizon::StrovaHorizon(StrovaContext *context, FILE *archiveFile)
    : StrovaLogicalOrderEntry(context),
      horizonName(new SKVString()),
      parentModel(nullptr),
      surfaces(new cSetStrovaBlockUnitHorizonSurface()),
      unitAboveID(0),
      unitBelowID(0),
      eventDescrAboveID(0),
      eventDescrBelowID(0)
{
    isA = S_StrovaHorizon;
    ReadId(context, archiveFile);
    ReadRecordName(context, archiveFile, horizonName);
    context->StrovaProgress(TextOf(horizonName));

    int version = context->ReadFileVersion();
    if (version < 30)
    {
        myfscanf(context, archiveFile, &unitAboveID);
        myfscanf(context, archiveFile, &unitBelowID);
        if (version >= 28)
        {
            myfscanf(context, archiveFile, &eventDescrAboveID);
            myfscanf(context, archiveFile, &eventDescrBelowID);
        }
    }

    bool endedBefore = RecordEndedBefore(archiveFile);
    surfaces->UnArchive(context, archiveFile);
    CheckRecordEnd(context, archiveFile, endedBefore);
}

StrovaHorizon::~StrovaHorizon()
{
    delete horizonName;
    delete surfaces;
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

STROVABOOL StrovaHorizon::DropStrovaBlockUnitHorizonSurface(StrovaBlockUnitHorizonSurface *unitToDrop)
{
    return *surfaces -= unitToDrop;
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

// Files older than version 30 hold no logical order: each horizon names its
// neighbours instead. A unit above that the order no longer knows is written
// as the one this horizon was read with, so an old file saved again at its
// own version keeps that link.
void StrovaHorizon::Archive(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    context->StrovaProgress(TextOf(horizonName));
    myfcomment(context, archiveFile, "; Horizon");
    myfprintf(context, archiveFile, Identifier());
    WriteRecordName(context, archiveFile, horizonName->String());

    int version = context->FileVersion();
    if (version < 30)
    {
        StrovaLogicalOrder *order = parentModel->LogicalOrder();
        StrovaUnit *above = order->UnitAbove(this);
        myfprintf(context, archiveFile, above != nullptr ? above->Identifier() : unitAboveID);
        myfprintf(context, archiveFile, IdentifierOf(order->UnitBelow(this)));
        if (version >= 28)
        {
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
