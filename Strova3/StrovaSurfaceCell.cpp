#include "StrovaSurfaceCell.h"

#include "CellNumbers.hpp"
#include "FileFormat.hpp"
#include "Extra.hpp"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaSurface.h"

namespace {

constexpr int kUVCount = 8;

StrovaModel *ModelOf(StrovaGeometry *geometry)
{
    return geometry != nullptr ? geometry->ParentModel() : nullptr;
}

StrovaContext *ContextOf(StrovaGeometry *geometry)
{
    StrovaModel *model = ModelOf(geometry);
    return model != nullptr ? model->Context() : nullptr;
}

// The count of axis n of the geometry's grid; an axis that is missing or
// holds no node counts as one, so that the cell number never divides by 0.
long long AxisCount(StrovaGeometry *geometry, int n)
{
    long long count = StrovaCellNumbers::AxisCount(geometry, n);
    return count > 0 ? count : 1;
}

} // namespace

StrovaSurfaceCell::StrovaSurfaceCell(StrovaGeometry *geometryIn, StrovaIJSurface *surfaceIn, int cellNumberIn,
                                     int cellFaceNumberIn, SurfaceSide sideIn, float *uvsIn)
    : StrovaObject(ContextOf(geometryIn)), geometry(geometryIn), surface(surfaceIn), cellNumber(cellNumberIn),
      cellFaceNumber(cellFaceNumberIn), side(sideIn), uvs(uvsIn),
      surfaceID(surfaceIn != nullptr ? surfaceIn->Identifier() : 0), namesSurface(0),
      recordContext(ContextOf(geometryIn))
{
    isA = S_StrovaSurfaceCell;
    if (surface != nullptr)
        surface->AddSurfaceCell(this);
}

// The record names neither the cell nor its geometry: the cell keeps the new
// identifier it took, and the geometry's set relinks it.
StrovaSurfaceCell::StrovaSurfaceCell(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), geometry(nullptr), surface(nullptr), cellNumber(0), cellFaceNumber(0), side(FRONT),
      uvs(nullptr), surfaceID(0), namesSurface(0), recordContext(context)
{
    isA = S_StrovaSurfaceCell;
    namesSurface = Before(context->ReadFileVersion(), kIJSurfacesFrom) ? 1 : 0;
    myfscanf(context, archiveFile, &surfaceID);
    myfscanf(context, archiveFile, &cellNumber);
    myfscanf(context, archiveFile, &cellFaceNumber);
    int storedSide = FRONT;
    myfscanf(context, archiveFile, &storedSide);
    // A side no enumerator has means the record is not what it claims.
    if (storedSide != FRONT && storedSide != BACK) {
        myfreadfailure(context);
        return;
    }
    side = static_cast<SurfaceSide>(storedSide);
    int uvCount = 0;
    myfscanf(context, archiveFile, &uvCount);
    if (uvCount != kUVCount || myfreadfailed(context))
        return;
    uvs = new float[kUVCount]();
    myfscanf(context, archiveFile, uvs, kUVCount, 0);
}

StrovaSurfaceCell::~StrovaSurfaceCell()
{
    delete[] uvs;
    if (surface != nullptr)
        surface->DropSurfaceCell(this);
}

StrovaGeometry *StrovaSurfaceCell::Geometry()
{
    return geometry;
}

StrovaIJSurface *StrovaSurfaceCell::Surface()
{
    return surface;
}

StrovaSurfaceCell::SurfaceSide StrovaSurfaceCell::Side()
{
    return side;
}

int StrovaSurfaceCell::CellFaceNumber()
{
    return cellFaceNumber;
}

float *StrovaSurfaceCell::UVArray()
{
    return uvs;
}

int StrovaSurfaceCell::UVArrayLength()
{
    return kUVCount;
}

void StrovaSurfaceCell::CellIndex(StrovaGeometry *geometryIn, int &i, int &j, int &k)
{
    StrovaCellNumbers::Split(cellNumber, AxisCount(geometryIn, 0), AxisCount(geometryIn, 1), i, j, k);
}

void StrovaSurfaceCell::CellIndex(StrovaGeometry *geometryIn, int *returnArray, int arraySize)
{
    if (returnArray == nullptr)
        return;
    int ijk[3];
    CellIndex(geometryIn, ijk[0], ijk[1], ijk[2]);
    StrovaCellNumbers::CopyIndices(ijk, returnArray, arraySize);
}

STROVABOOL StrovaSurfaceCell::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaSurfaceCell)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

// A cell that already lies on the IJ surface it names keeps it (a cell made
// in memory, or one relinked again); any other leaves the bag it was in
// first, so that no IJ surface holds it twice.
void StrovaSurfaceCell::Relink(StrovaObject *object)
{
    if (object != nullptr && object->IsOfType(S_StrovaGeometry))
        geometry = static_cast<StrovaGeometry *>(object);
    if (surface != nullptr) {
        StrovaSurface *owner = surface->ParentSurface();
        int held = namesSurface ? (owner != nullptr ? owner->Identifier() : 0) : surface->Identifier();
        if (held == surfaceID && surfaceID != 0)
            return;
        surface->DropSurfaceCell(this);
    }
    StrovaModel *model = ModelOf(geometry);
    surface = model != nullptr ? model->RelinkIJSurfaceIdentifiedBy(surfaceID, namesSurface != 0) : nullptr;
    if (surface != nullptr)
        surface->AddSurfaceCell(this);
}

StrovaContext *StrovaSurfaceCell::WritingContext()
{
    StrovaModel *model = surface != nullptr ? surface->ParentModel() : nullptr;
    if (model == nullptr)
        model = ModelOf(geometry);
    return model != nullptr ? model->Context() : recordContext;
}

// A cell without an IJ surface names none (identifier 0), which no surface
// has, so that it reads back without one.
void StrovaSurfaceCell::Archive(FILE *archiveFile)
{
    StrovaContext *context = WritingContext();
    myfcomment(context, archiveFile, "; Surface cell");
    int named = 0;
    if (surface != nullptr) {
        if (Since(context->FileVersion(), kIJSurfacesFrom)) {
            named = surface->Identifier();
        } else {
            StrovaSurface *owner = surface->ParentSurface();
            named = owner != nullptr ? owner->Identifier() : 0;
        }
    }
    myfprintf(context, archiveFile, named);
    myfprintf(context, archiveFile, cellNumber);
    myfprintf(context, archiveFile, cellFaceNumber);
    myfprintf(context, archiveFile, static_cast<int>(side));
    myfprintf(context, archiveFile, uvs != nullptr ? kUVCount : 0);
    if (uvs != nullptr)
        myfprintf(context, archiveFile, uvs, kUVCount, 0);
}
