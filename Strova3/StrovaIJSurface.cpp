/*
 * Builds, saves, reads back and takes apart one grid patch of a surface. The building constructors
 * make the grid, then the coordinate array over it, then enter the surface's list; reading fills
 * grid and array first and waits for Relink to supply the surface and model. The Fields template
 * serves both reading and writing, and ArchiveEmptyInline has to match its order by hand. Objects
 * lying on the patch register in four bags, which the destructor walks to clear their links back
 * before it frees anything.
 */
#include "StrovaIJSurface.h"

#include "SurfaceForms.hpp"
#include "StrovaSurfaceToGrid.h"
#include "StrovaStairSteppedFault.h"
#include "StrovaWellboreSurface.h"

#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "Extra.hpp"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaModel.h"
#include "StrovaSurface.h"
#include "StrovaSurfaceCell.h"
#include "StrovaTripletArray.h"
#include "cBagStrovaStairSteppedFault.h"
#include "cBagStrovaSurfaceCell.h"
#include "cBagStrovaSurfaceToGrid.h"
#include "cBagStrovaWellboreSurface.h"
#include "cSetStrovaIJSurface.h"

namespace {

// Null in gives null out, so the constructors can call this and ContextOf in their initializer
// lists, before any check of the surface is possible.
StrovaModel *ModelOf(StrovaSurface *surface)
{
    return surface != nullptr ? surface->ParentModel() : nullptr;
}

StrovaContext *ContextOf(StrovaSurface *surface)
{
    StrovaModel *model = ModelOf(surface);
    return model != nullptr ? model->Context() : nullptr;
}

} // namespace

StrovaIJSurface::StrovaIJSurface(StrovaSurface *surfaceIn, StrovaCoordinateSystem::Orientation orientation,
                                 StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound,
                                 int i_count, StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step,
                                 int j_lowbound, int j_count, float missingValue)
    : StrovaHistoryObject(ContextOf(surfaceIn)), parentSurface(surfaceIn), surfaceGrid(nullptr),
      surfaceGeometry(nullptr), surfaceCell(new cBagStrovaSurfaceCell()), surfaceToGrid(new cBagStrovaSurfaceToGrid()),
      stairSteps(new cBagStrovaStairSteppedFault()), surfaceWellbore(new cBagStrovaWellboreSurface()),
      recordContext(ContextOf(surfaceIn))
{
    // The order is fixed: MakeCoordinates hands surfaceGrid to the coordinate array, so the grid
    // must exist first, and JoinSurface comes last so that the list receives an IJ surface with
    // both parts in place.
    surfaceGrid = new StrovaGrid(recordContext, orientation, i_axis, i_origin, i_step, i_lowbound, i_count, j_axis,
                                 j_origin, j_step, j_lowbound, j_count);
    MakeCoordinates(missingValue);
    JoinSurface();
}

// The others start as their plain twins and then take the values.
StrovaIJSurface::StrovaIJSurface(StrovaSurface *surfaceIn, StrovaCoordinateSystem::Orientation orientation,
                                 StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound,
                                 int i_count, StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step,
                                 int j_lowbound, int j_count, float missingValue, float *values)
    : StrovaIJSurface(surfaceIn, orientation, i_axis, i_origin, i_step, i_lowbound, i_count, j_axis, j_origin, j_step,
                      j_lowbound, j_count, missingValue)
{
    // The delegated constructor has finished by now, so the IJ surface has already been offered to
    // the surface's list when its Z values arrive.
    surfaceGeometry->SetZValue(values);
}

StrovaIJSurface::StrovaIJSurface(StrovaSurface *surfaceIn, StrovaCoordinateSystem::Orientation orientation,
                                 int i_lowbound, int i_count, int j_lowbound, int j_count, float missingValue)
    : StrovaHistoryObject(ContextOf(surfaceIn)), parentSurface(surfaceIn), surfaceGrid(nullptr),
      surfaceGeometry(nullptr), surfaceCell(new cBagStrovaSurfaceCell()), surfaceToGrid(new cBagStrovaSurfaceToGrid()),
      stairSteps(new cBagStrovaStairSteppedFault()), surfaceWellbore(new cBagStrovaWellboreSurface()),
      recordContext(ContextOf(surfaceIn))
{
    // No axes, origins or steps here: the grid knows only its index ranges, and node positions
    // have to come from explicit coordinates.
    surfaceGrid = new StrovaGrid(recordContext, orientation, i_lowbound, i_count, j_lowbound, j_count);
    MakeCoordinates(missingValue);
    JoinSurface();
}

StrovaIJSurface::StrovaIJSurface(StrovaSurface *surfaceIn, StrovaCoordinateSystem::Orientation orientation,
                                 int i_lowbound, int i_count, int j_lowbound, int j_count, float missingValue,
                                 float *tripletArray)
    : StrovaIJSurface(surfaceIn, orientation, i_lowbound, i_count, j_lowbound, j_count, missingValue)
{
    if (tripletArray != nullptr)
        surfaceGeometry->SetValue(missingValue, tripletArray);
}

// Neither the identifier (older files) nor the surface is known yet: the
// surface's list, or an old surface record, takes the IJ surface in and
// relinks it later.
StrovaIJSurface::StrovaIJSurface(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), parentSurface(nullptr), surfaceGrid(nullptr), surfaceGeometry(nullptr),
      surfaceCell(nullptr), surfaceToGrid(nullptr), stairSteps(nullptr), surfaceWellbore(nullptr),
      recordContext(context)
{
    // MakeCoordinates, which sets the type for built IJ surfaces, is not run on this path.
    isA = S_StrovaIJSurface;
    surfaceCell = new cBagStrovaSurfaceCell();
    surfaceToGrid = new cBagStrovaSurfaceToGrid();
    stairSteps = new cBagStrovaStairSteppedFault();
    surfaceWellbore = new cBagStrovaWellboreSurface();
    int version = context->ReadFileVersion();
    RecordReader reader(context, archiveFile, version);
    // The version of the file being read, not the one to be written, decides whether an identifier
    // is expected. Reading one from an older record would take the first grid value for it and
    // shift everything after.
    Fields(reader, Since(version, kIJSurfacesFrom));
    StrovaSurfaceFormsChanged();
}

// The cells belong to geometries that may outlive the IJ surface (a reference
// surface dropped from the model): they must not reach it afterwards.
StrovaIJSurface::~StrovaIJSurface()
{
    StrovaSurfaceFormsChanged();
    // Must run while the surface-cell bag still exists, since it finds the cells through it.
    ForgetSurfaceCells();
    // Surface-to-grid records keep the identifier they name and lose the surface.
    for (int i = 0; surfaceToGrid != nullptr && i < surfaceToGrid->Count(); i++) {
        StrovaSurfaceToGrid *record = surfaceToGrid->NthObject(i);
        // The comparison leaves a record alone if it has since been pointed at another IJ surface.
        if (record != nullptr && record->surface == this)
            record->surface = nullptr;
    }
    // Stair-stepped faults keep the surface's identifier and lose the surface.
    for (int i = 0; stairSteps != nullptr && i < stairSteps->Count(); i++) {
        StrovaStairSteppedFault *fault = stairSteps->NthObject(i);
        if (fault != nullptr && fault->surface == this)
            fault->surface = nullptr;
    }
    // The array was given the grid to work over, so it goes before the grid does.
    delete surfaceGeometry;
    delete surfaceGrid;
    delete surfaceCell;
    delete surfaceToGrid;
    delete stairSteps;
    // Wellbore crossings keep no surface and name none.
    for (int i = 0; surfaceWellbore != nullptr && i < surfaceWellbore->Count(); i++) {
        StrovaWellboreSurface *crossing = surfaceWellbore->NthObject(i);
        if (crossing != nullptr && crossing->surface == this)
            crossing->ForgetSurface();
    }
    delete surfaceWellbore;
}

// Expects surfaceGrid and recordContext to be set already. A null parent surface is accepted and
// gives the array a null model.
void StrovaIJSurface::MakeCoordinates(float missingValue)
{
    isA = S_StrovaIJSurface;
    surfaceGeometry = new StrovaTripletArray(recordContext, surfaceGrid, missingValue, ModelOf(parentSurface));
}

// Without a surface, or with one that has no list, nothing takes the IJ surface in, and it stays
// with whoever created it.
void StrovaIJSurface::JoinSurface()
{
    StrovaSurfaceFormsChanged();
    if (parentSurface != nullptr && parentSurface->ijSurfaces != nullptr)
        *parentSurface->ijSurfaces += this;
}

StrovaGrid *StrovaIJSurface::Grid()
{
    return surfaceGrid;
}

StrovaTripletArray *StrovaIJSurface::Geometry()
{
    return surfaceGeometry;
}

int StrovaIJSurface::SurfaceCellCount()
{
    return surfaceCell->Count();
}

StrovaSurfaceCell *StrovaIJSurface::NthSurfaceCell(int zeroBasedOrdinal)
{
    return surfaceCell->NthObject(zeroBasedOrdinal);
}

int StrovaIJSurface::SurfaceGridCount()
{
    return surfaceToGrid->Count();
}

StrovaSurfaceToGrid *StrovaIJSurface::NthSurfaceGrid(int zeroBasedOrdinal)
{
    return surfaceToGrid->NthObject(zeroBasedOrdinal);
}

int StrovaIJSurface::StairSteppedFaultCount()
{
    return stairSteps->Count();
}

StrovaStairSteppedFault *StrovaIJSurface::NthStairSteppedFault(int zeroBasedOrdinal)
{
    return stairSteps->NthObject(zeroBasedOrdinal);
}

// The coordinate array is the only part asked, as it is the part with a data file of its own.
STROVABOOL StrovaIJSurface::AnyFileTruncated()
{
    return surfaceGeometry->FileTruncated();
}

STROVABOOL StrovaIJSurface::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaIJSurface)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

// Asks the coordinate array, which got the model from MakeCoordinates or Relink, and not the
// parent surface.
StrovaModel *StrovaIJSurface::ParentModel()
{
    return surfaceGeometry->ParentModel();
}

StrovaSurface *StrovaIJSurface::ParentSurface()
{
    return parentSurface;
}

// Indexes count from the grid's low bounds; a node outside the grid, or past
// the values held, has no Z.
float StrovaIJSurface::ZValueAt(int i, int j)
{
    StrovaGridAxis *iAxis = surfaceGrid->Axis(0);
    StrovaGridAxis *jAxis = surfaceGrid->Axis(1);
    if (iAxis == nullptr || jAxis == nullptr)
        return 0.0f;
    // Widened before subtracting, so that a large index with a negative low bound cannot overflow,
    // nor the product below.
    long long di = static_cast<long long>(i) - iAxis->LowBound();
    long long dj = static_cast<long long>(j) - jAxis->LowBound();
    long long iCount = iAxis->Count();
    // Each direction needs its own check. With 4 nodes along I, di = 4 and dj = 0 would otherwise
    // give entry 4, which is the first node of the next J row.
    if (di < 0 || di >= iCount || dj < 0 || dj >= jAxis->Count())
        return 0.0f;
    // Fetch the values before asking for their length: the getter can be what fills the array.
    float *z = surfaceGeometry->StrovaGetZValue();
    long long entry = di + iCount * dj;
    if (z == nullptr || entry >= surfaceGeometry->StrovaGetZValueLength())
        return 0.0f;
    return z[entry];
}

void StrovaIJSurface::Archive(FILE *archiveFile)
{
    RecordWriter writer(recordContext, archiveFile, recordContext->FileVersion());
    Fields(writer, true);
}

// Only for file versions below kIJSurfacesFrom: the reading constructor expects an identifier from
// that version on.
void StrovaIJSurface::ArchiveInline(FILE *archiveFile)
{
    RecordWriter writer(recordContext, archiveFile, recordContext->FileVersion());
    Fields(writer, false);
}

// The set's records (from kIJSurfacesFrom on) begin with the identifier; an
// old surface record carries its first IJ surface inline without one.
template <class Walk>
void StrovaIJSurface::Fields(Walk &w, bool withIdentifier)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    if (withIdentifier) {
        w.Comment("; Surface");
        // Decided at compile time, so each walk is compiled with its own branch only; a reader
        // need not offer what the writing branch calls, and the reverse.
        if constexpr (Walk::kReading)
            ReadId(context, archiveFile);
        else
            w.Field(uniqueID);
    }
    if constexpr (Walk::kReading) {
        surfaceGrid = new StrovaGrid(context, archiveFile);
        surfaceGeometry = new StrovaTripletArray(context, archiveFile);
        // The array's record does not name its grid, so the two are joined here; both must be read
        // in the order they are written below.
        surfaceGeometry->SetGrid(surfaceGrid);
    } else {
        surfaceGrid->Archive(context, archiveFile);
        if (Since(w.Version(), kGeometryFilesFrom)) {
            surfaceGeometry->Archive(archiveFile);
            return;
        }
        // The old layout, the only one written below kGeometryFilesFrom,
        // holds explicit values: coordinates that follow a regular axis are
        // made for the record and released again after it.
        StrovaTripletArray *a = surfaceGeometry;
        // Coordinates still in their side file are read first: the values
        // read stay, only those made from the axes for the record are
        // released.
        a->ReadForInlineRecord();
        // Noted after the side file is read and before the getters run, so that it marks exactly
        // the arrays made for this record. If X and Y follow the axes and Z is explicit, it holds
        // true, true, false: X and Y are made, written and released, and Z stays.
        bool absent[3] = {a->xValue == nullptr, a->yValue == nullptr, a->zValue == nullptr};
        if (a->loaded) {
            if (absent[0])
                a->StrovaGetXValue();
            if (absent[1])
                a->StrovaGetYValue();
            if (absent[2])
                a->StrovaGetZValue();
        }
        a->Archive(archiveFile);
        float **values[3] = {&a->xValue, &a->yValue, &a->zValue};
        int *lengths[3] = {&a->xValueLength, &a->yValueLength, &a->zValueLength};
        for (int c = 0; c < 3; c++) {
            if (!absent[c] || *values[c] == nullptr)
                continue;
            // Pointer and length are reset together. The null pointer also makes the next save see
            // the array as absent and make it afresh.
            delete[] * values[c];
            *values[c] = nullptr;
            *lengths[c] = 0;
        }
    }
}

// Both objects are temporaries with zero counts, written grid first as Fields reads them. The
// array is declared second and so is destroyed before the grid it was given.
void StrovaIJSurface::ArchiveEmptyInline(StrovaContext *context, FILE *archiveFile)
{
    StrovaGrid grid(context, StrovaCoordinateSystem::LUF, 0, 0, 0, 0);
    StrovaTripletArray coordinates(context, &grid, 0.0f, nullptr);
    grid.Archive(context, archiveFile);
    coordinates.Archive(archiveFile);
}

// The argument must be the owning StrovaSurface, as the cast is unchecked. Grid and array are
// handed the surface's model, which is null if the surface is.
void StrovaIJSurface::Relink(StrovaObject *surfaceIn)
{
    parentSurface = static_cast<StrovaSurface *>(surfaceIn);
    StrovaModel *model = ModelOf(parentSurface);
    surfaceGrid->Relink(model);
    surfaceGeometry->Relink(model);
}

// Only the bag changes in these Add and Drop methods. The object's own surface pointer is left to
// the caller, which must keep both sides in step.
void StrovaIJSurface::AddSurfaceCell(StrovaSurfaceCell *surfaceCellIn)
{
    *surfaceCell += surfaceCellIn;
}

void StrovaIJSurface::DropSurfaceCell(StrovaSurfaceCell *surfaceCellIn)
{
    *surfaceCell -= surfaceCellIn;
}

void StrovaIJSurface::AddSurfaceToGrid(StrovaSurfaceToGrid *surfaceToGridIn)
{
    *surfaceToGrid += surfaceToGridIn;
}

void StrovaIJSurface::DropSurfaceToGrid(StrovaSurfaceToGrid *surfaceToGridIn)
{
    *surfaceToGrid -= surfaceToGridIn;
}

void StrovaIJSurface::AddWellboreSurface(StrovaWellboreSurface *wellboreSurfaceIn)
{
    *surfaceWellbore += wellboreSurfaceIn;
}

void StrovaIJSurface::DropWellboreSurface(StrovaWellboreSurface *wellboreSurfaceIn)
{
    *surfaceWellbore -= wellboreSurfaceIn;
}

void StrovaIJSurface::AddStairSteps(StrovaStairSteppedFault *stairStepsIn)
{
    *stairSteps += stairStepsIn;
}

void StrovaIJSurface::DropStairSteps(StrovaStairSteppedFault *stairStepsIn)
{
    *stairSteps -= stairStepsIn;
}

// The destructor's ForgetSurfaceCells then finds an empty bag and reaches no cell, so cells and IJ
// surfaces can be deleted in either order. The other three bags are kept.
void StrovaIJSurface::DropBags()
{
    surfaceCell->EmptySelf();
}

void StrovaIJSurface::ForgetSurfaceCells()
{
    for (int n = 0; n < surfaceCell->Count(); n++) {
        StrovaSurfaceCell *cell = surfaceCell->NthObject(n);
        // A cell that now refers to another IJ surface keeps that link.
        if (cell != nullptr && cell->surface == this)
            cell->surface = nullptr;
    }
}

// Concerns the file only; the array and grid stay in memory until the destructor.
void StrovaIJSurface::Dispose()
{
    surfaceGeometry->StrovaDeleteFile();
}
