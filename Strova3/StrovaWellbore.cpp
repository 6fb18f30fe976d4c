#include "StrovaWellbore.h"

#include "Extra.hpp"
#include "RecordFields.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaWellboreCell.h"
#include "StrovaWellboreSampling.h"
#include "StrovaWellboreSurface.h"
#include "cBagStrovaWellboreCell.h"
#include "cSetStrovaWellbore.h"
#include "cSetStrovaWellboreSampling.h"
#include "cSetStrovaWellboreSurface.h"

StrovaWellbore::StrovaWellbore(StrovaCoordinateSystem::Orientation orientation, StrovaModel *parentModelIn,
                               char *wellboreNameIn, float missingValue, int i_lowbound, int i_count)
    : StrovaHistoryObject(parentModelIn->Context()), wellboreName(new SKVString(wellboreNameIn)),
      parentModel(parentModelIn), sampling(nullptr), surfaceIntersections(nullptr), cellIntersections(nullptr),
      wellboreGrid(nullptr), wellboreGeometry(nullptr)
{
    Begin(orientation, i_lowbound, i_count);
    wellboreGeometry = new StrovaQuadrupletArray(parentModel->Context(), wellboreGrid, missingValue, parentModel);
}

StrovaWellbore::StrovaWellbore(StrovaCoordinateSystem::Orientation orientation, StrovaModel *parentModelIn,
                               char *wellboreNameIn, float missingValue, float *quadrupletArray, int i_lowbound,
                               int i_count)
    : StrovaHistoryObject(parentModelIn->Context()), wellboreName(new SKVString(wellboreNameIn)),
      parentModel(parentModelIn), sampling(nullptr), surfaceIntersections(nullptr), cellIntersections(nullptr),
      wellboreGrid(nullptr), wellboreGeometry(nullptr)
{
    Begin(orientation, i_lowbound, i_count);
    wellboreGeometry = new StrovaQuadrupletArray(wellboreGrid, missingValue, quadrupletArray, parentModel);
}

// What both building constructors do before the trajectory is made: the
// grid, the empty lists, and joining the model.
void StrovaWellbore::Begin(StrovaCoordinateSystem::Orientation orientation, int i_lowbound, int i_count)
{
    isA = S_StrovaWellbore;
    wellboreGrid = new StrovaGrid(parentModel->Context(), orientation, i_lowbound, i_count);
    sampling = new cSetStrovaWellboreSampling();
    surfaceIntersections = new cSetStrovaWellboreSurface();
    cellIntersections = new cBagStrovaWellboreCell();
    *parentModel->wellbores += this;
}

// The model is set by Relink. A record cut short leaves the fields read so
// far; the model's reader then fails the open.
StrovaWellbore::StrovaWellbore(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), wellboreName(new SKVString()), parentModel(nullptr),
      sampling(new cSetStrovaWellboreSampling()), surfaceIntersections(new cSetStrovaWellboreSurface()),
      cellIntersections(new cBagStrovaWellboreCell()), wellboreGrid(nullptr), wellboreGeometry(nullptr)
{
    isA = S_StrovaWellbore;
    wellboreGrid = new StrovaGrid(context, archiveFile);
    ReadId(context, archiveFile);
    wellboreGeometry = new StrovaQuadrupletArray(context, archiveFile);
    ReadNamedRecordName(context, archiveFile, wellboreName);
    if (myfreadfailed(context))
        return;
    sampling->UnArchive(context, archiveFile);
    ReadClosingSet(context, archiveFile, surfaceIntersections);
}

// The cells naming the wellbore belong to geometries; they are dropped there,
// so that none is left pointing at a deleted wellbore. (A model being deleted
// has its geometries let go of their cells first.)
StrovaWellbore::~StrovaWellbore()
{
    delete wellboreName;
    wellboreName = nullptr;
    delete sampling;
    sampling = nullptr;
    delete surfaceIntersections;
    surfaceIntersections = nullptr;
    while (cellIntersections->Count() > 0) {
        StrovaWellboreCell *cell = cellIntersections->NthObject(0);
        *cellIntersections -= cell;
        StrovaGeometry *geometry = cell != nullptr ? cell->Geometry() : nullptr;
        // The geometry's data file still lists the cell until it is written again.
        if (geometry != nullptr && geometry->DropStrovaWellboreCell(cell))
            geometry->MarkChanged();
    }
    delete cellIntersections;
    cellIntersections = nullptr;
    delete wellboreGrid;
    wellboreGrid = nullptr;
    delete wellboreGeometry;
    wellboreGeometry = nullptr;
}

SKVString *StrovaWellbore::WellboreName()
{
    return wellboreName;
}

void StrovaWellbore::SetWellboreName(char *newName)
{
    wellboreName->Replace(newName);
}

StrovaModel *StrovaWellbore::ParentModel()
{
    return parentModel;
}

StrovaGrid *StrovaWellbore::WellboreGrid()
{
    return wellboreGrid;
}

StrovaQuadrupletArray *StrovaWellbore::WellboreGeometry()
{
    return wellboreGeometry;
}

int StrovaWellbore::WellboreSamplingCount()
{
    return sampling->Count();
}

StrovaWellboreSampling *StrovaWellbore::NthStrovaWellboreSampling(int zeroBasedOrdinal)
{
    return sampling->NthObject(zeroBasedOrdinal);
}

// The set finds only its own elements, so another wellbore's sampling is left alone.
STROVABOOL StrovaWellbore::DropStrovaWellboreSampling(StrovaWellboreSampling *unitToDrop)
{
    if (unitToDrop == nullptr)
        return 0;
    return *sampling -= unitToDrop;
}

int StrovaWellbore::WellboreSurfaceCount()
{
    return surfaceIntersections->Count();
}

StrovaWellboreSurface *StrovaWellbore::NthStrovaWellboreSurface(int zeroBasedOrdinal)
{
    return surfaceIntersections->NthObject(zeroBasedOrdinal);
}

STROVABOOL StrovaWellbore::DropStrovaWellboreSurface(StrovaWellboreSurface *surfaceToDrop)
{
    if (surfaceToDrop == nullptr)
        return 0;
    return *surfaceIntersections -= surfaceToDrop;
}

cBagStrovaWellboreCell *StrovaWellbore::CellIntersections()
{
    return cellIntersections;
}

STROVABOOL StrovaWellbore::AnyFileTruncated()
{
    if (wellboreGeometry != nullptr && wellboreGeometry->FileTruncated())
        return 1;
    return sampling->AnyFileTruncated();
}

STROVABOOL StrovaWellbore::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaWellbore)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaWellbore::Archive(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    context->StrovaProgress(wellboreName->NonNullString());
    myfcomment(context, archiveFile, "; Wellbore");
    wellboreGrid->Archive(context, archiveFile);
    myfprintf(context, archiveFile, uniqueID);
    wellboreGeometry->Archive(archiveFile);
    WriteRecordName(context, archiveFile, wellboreName->String());
    sampling->Archive(context, archiveFile);
    surfaceIntersections->Archive(context, archiveFile);
}

void StrovaWellbore::Relink(StrovaObject *parentObject)
{
    StrovaModel *model = dynamic_cast<StrovaModel *>(parentObject);
    if (model != nullptr)
        parentModel = model;
    wellboreGrid->Relink(parentModel);
    wellboreGeometry->Relink(parentModel);
    wellboreGeometry->SetGrid(wellboreGrid);
    sampling->Relink(this);
    surfaceIntersections->Relink(this);
}

void StrovaWellbore::Dispose()
{
    wellboreGeometry->StrovaDeleteFile();
    sampling->Dispose();
}
