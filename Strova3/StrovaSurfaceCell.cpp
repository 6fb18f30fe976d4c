#include "StrovaSurfaceCell.h"

#include "CellNumbers.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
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
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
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
    StrovaCellNumbers::Split(cellNumber, StrovaCellNumbers::AxisCountOrOne(geometryIn, 0),
                             StrovaCellNumbers::AxisCountOrOne(geometryIn, 1), i, j, k);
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

void StrovaSurfaceCell::Archive(FILE *archiveFile)
{
    StrovaContext *context = WritingContext();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Before kIJSurfacesFrom the record names the IJ surface's owning surface. A
// cell without an IJ surface names none (identifier 0), which no surface has,
// so that it reads back without one.
template <class Walk>
void StrovaSurfaceCell::Fields(Walk &w)
{
    const bool namesOwner = Before(w.Version(), kIJSurfacesFrom);
    w.Comment("; Surface cell");
    StrovaObject *named = nullptr;
    if constexpr (Walk::kReading)
        namesSurface = namesOwner ? 1 : 0;
    else if (surface != nullptr)
        named = namesOwner ? static_cast<StrovaObject *>(surface->ParentSurface()) : surface;
    w.Link(surfaceID, named);
    w.Field(cellNumber);
    w.Field(cellFaceNumber);
    // A side no enumerator has means the record is not what it claims.
    w.Enum(side, FRONT, BACK);
    if (w.Failed())
        return;
    int uvCount = uvs != nullptr ? kUVCount : 0;
    w.Field(uvCount);
    if constexpr (Walk::kReading) {
        if (uvCount != kUVCount || w.Failed())
            return;
        uvs = new float[kUVCount]();
    }
    if (uvs != nullptr)
        w.Floats(uvs, kUVCount, 0);
}
