/*
 * Holds a position in doubles and up to three lists telling where it lies on other objects: u and
 * v on IJ surfaces, a face index with u and v on triangulated surfaces, and an index parameter on
 * the layers of a geometry. A list pointer stays null until a setter adds an entry or a record
 * brings some, so lookups test it first. The setters change a matching entry in place and add one
 * only when none matches. Reading and writing share one field walk whose layout follows the file
 * version.
 */
#include "StrovaPolyLineNode.h"
#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaPolyLineNodeBUG.h"
#include "StrovaPolyLineNodeUV.h"
#include "StrovaPolyLineNodeUVT.h"
#include "StrovaSurface.h"
#include "StrovaTriangulatedSurface.h"
#include "cSetStrovaPolyLineNodeBUG.h"
#include "cSetStrovaPolyLineNodeUV.h"
#include "cSetStrovaPolyLineNodeUVT.h"

#include <cfloat>
#include <climits>
#include <memory>

namespace {

// Answers about a surface the node does not lie on.
constexpr float kNoParameter = FLT_MAX;
constexpr int kNoFace = INT_MAX;

// A list read with no entries is not kept. Nearly every node's lists are
// empty, so each is read into a spare list that only a list with entries
// takes away: a wireframe of a million nodes then makes no list at all.
template <class Set>
Set *ReadList(StrovaContext *context, FILE *archiveFile)
{
    // There is one spare for each list type and each thread, so threads reading at the same time
    // do not fill the same list.
    static thread_local std::unique_ptr<Set> spare;
    if (spare == nullptr)
        spare.reset(new Set());
    // The spare is empty here, being either new or left over from a read that gave no entries, so
    // the count below is that of this record alone.
    spare->UnArchive(context, archiveFile);
    // Ownership passes to the caller and the spare becomes null. After a list of two entries the
    // next call makes a new spare; after a list of none it uses the same one again.
    if (spare->Count() > 0)
        return spare.release();
    return nullptr;
}

// A missing list is written as an empty one.
template <class Set>
void WriteList(Set *list, StrovaContext *context, FILE *archiveFile)
{
    if (list != nullptr)
        list->Archive(context, archiveFile);
    else
        myfprintf(context, archiveFile, 0);
}

// A list the node may lack, read with ReadList and written with WriteList.
template <class Walk, class Set>
void ListField(Walk &w, Set *&list)
{
    // The pointer is taken by reference because reading replaces it. The old value is not deleted,
    // so it must be null beforehand, as the reading constructor makes it.
    if constexpr (Walk::kReading)
        list = ReadList<Set>(w.Context(), w.File());
    else
        WriteList(list, w.Context(), w.File());
}

// The model a triangulated surface's parameterisations are looked up in.
StrovaModel *ModelOf(StrovaTriangulatedSurface *tSurf)
{
    StrovaSurface *surface = tSurf != nullptr ? tSurf->ParentSurface() : nullptr;
    return surface != nullptr ? surface->ParentModel() : nullptr;
}

} // namespace

StrovaPolyLineNode::StrovaPolyLineNode(StrovaContext *context, double x, double y, double z)
    : StrovaObject(context), xValue(x), yValue(y), zValue(z), surfaceUVs(nullptr), layerParams(nullptr),
      tSurfUVs(nullptr)
{
    isA = S_StrovaPolyLineNode;
}

// Widening a float to double is exact, so the position keeps the value given and the other
// constructor does all the work.
StrovaPolyLineNode::StrovaPolyLineNode(StrovaContext *context, float x, float y, float z)
    : StrovaPolyLineNode(context, static_cast<double>(x), static_cast<double>(y), static_cast<double>(z))
{
}

// A node has no identifier in the file; it takes a new one.
StrovaPolyLineNode::StrovaPolyLineNode(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), xValue(0.0), yValue(0.0), zValue(0.0), surfaceUVs(nullptr), layerParams(nullptr),
      tSurfUVs(nullptr)
{
    isA = S_StrovaPolyLineNode;
    // Reading goes by the version of the file being read, whereas Archive uses the version being
    // written; the two can differ.
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

// The node owns its three lists. Deleting a null pointer does nothing, so a list that was never
// made needs no test.
StrovaPolyLineNode::~StrovaPolyLineNode()
{
    delete surfaceUVs;
    delete layerParams;
    delete tSurfUVs;
}

// Only the position changes. Parameters already stored for surfaces and layers stay as they were,
// so a caller that moves the node has to set them again where they should follow.
void StrovaPolyLineNode::SetXYZValue(double x, double y, double z)
{
    xValue = x;
    yValue = y;
    zValue = z;
}

void StrovaPolyLineNode::SetXYZValue(float x, float y, float z)
{
    SetXYZValue(static_cast<double>(x), static_cast<double>(y), static_cast<double>(z));
}

double StrovaPolyLineNode::X()
{
    return xValue;
}

double StrovaPolyLineNode::Y()
{
    return yValue;
}

double StrovaPolyLineNode::Z()
{
    return zValue;
}

// ---------------------------------------------------------------------------
// IJ surfaces

StrovaPolyLineNodeUV *StrovaPolyLineNode::UVForFace(StrovaIJSurface *face)
{
    // Faces are matched by address, not by content, and the first match is returned.
    if (face == nullptr || surfaceUVs == nullptr)
        return nullptr;
    for (int i = 0; i < surfaceUVs->Count(); i++) {
        StrovaPolyLineNodeUV *uv = surfaceUVs->NthObject(i);
        if (uv != nullptr && uv->Face() == face)
            return uv;
    }
    return nullptr;
}

// A new parameterisation draws its identifier from the surface's model; a
// surface without one gets none.
void StrovaPolyLineNode::SetUVValue(StrovaIJSurface *face, float u, float v)
{
    // Searching first keeps one entry per face: setting the same face twice leaves FaceCount() at
    // 1, with the second pair of values.
    StrovaPolyLineNodeUV *uv = UVForFace(face);
    if (uv != nullptr) {
        uv->SetUVValue(u, v);
        return;
    }
    // A null face also arrives here, since the lookup finds nothing for it. The call then returns
    // before an entry or a list is made.
    StrovaModel *model = face != nullptr ? face->ParentModel() : nullptr;
    if (model == nullptr)
        return;
    uv = new StrovaPolyLineNodeUV(model->Context(), face, u, v);
    if (surfaceUVs == nullptr)
        surfaceUVs = new cSetStrovaPolyLineNodeUV();
    *surfaceUVs += uv;
}

int StrovaPolyLineNode::FaceCount()
{
    return surfaceUVs != nullptr ? surfaceUVs->Count() : 0;
}

StrovaIJSurface *StrovaPolyLineNode::NthFace(int zeroBasedOrdinal)
{
    StrovaPolyLineNodeUV *uv = surfaceUVs != nullptr ? surfaceUVs->NthObject(zeroBasedOrdinal) : nullptr;
    return uv != nullptr ? uv->Face() : nullptr;
}

// The result must be compared with FLT_MAX before it is used as a parameter, or SurfaceOnNode
// asked first.
float StrovaPolyLineNode::U(StrovaIJSurface *face)
{
    StrovaPolyLineNodeUV *uv = UVForFace(face);
    return uv != nullptr ? uv->U() : kNoParameter;
}

float StrovaPolyLineNode::V(StrovaIJSurface *face)
{
    StrovaPolyLineNodeUV *uv = UVForFace(face);
    return uv != nullptr ? uv->V() : kNoParameter;
}

STROVABOOL StrovaPolyLineNode::SurfaceOnNode(StrovaIJSurface &surf)
{
    return UVForFace(&surf) != nullptr ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Triangulated surfaces

StrovaPolyLineNodeUVT *StrovaPolyLineNode::UVForFace(StrovaTriangulatedSurface *tSurf)
{
    if (tSurf == nullptr || tSurfUVs == nullptr)
        return nullptr;
    // The model depends only on the surface asked about, so it is found once and then used to
    // resolve each entry's surface in the loop.
    StrovaModel *model = ModelOf(tSurf);
    for (int i = 0; i < tSurfUVs->Count(); i++) {
        StrovaPolyLineNodeUVT *uvt = tSurfUVs->NthObject(i);
        if (uvt != nullptr && uvt->Face(model) == tSurf)
            return uvt;
    }
    return nullptr;
}

void StrovaPolyLineNode::SetUVValue(StrovaTriangulatedSurface *surface, int faceNdx, float u, float v)
{
    StrovaPolyLineNodeUVT *uvt = UVForFace(surface);
    if (uvt != nullptr) {
        // The face index, u and v are replaced together, since the node may now lie on another
        // face of the same surface.
        uvt->SetUVValue(faceNdx, u, v);
        return;
    }
    StrovaModel *model = ModelOf(surface);
    // This covers a null surface, one without a parent surface and one whose parent has no model;
    // the node is left unchanged.
    if (model == nullptr)
        return;
    uvt = new StrovaPolyLineNodeUVT(model->Context(), surface, faceNdx, u, v);
    if (tSurfUVs == nullptr)
        tSurfUVs = new cSetStrovaPolyLineNodeUVT();
    *tSurfUVs += uvt;
}

int StrovaPolyLineNode::TSurfCount()
{
    return tSurfUVs != nullptr ? tSurfUVs->Count() : 0;
}

// The caller supplies the model in which the entry's surface is looked up, as there is no surface
// here to derive it from.
StrovaTriangulatedSurface *StrovaPolyLineNode::NthTSurf(StrovaModel *model, int zeroBasedOrdinal)
{
    StrovaPolyLineNodeUVT *uvt = tSurfUVs != nullptr ? tSurfUVs->NthObject(zeroBasedOrdinal) : nullptr;
    return uvt != nullptr ? uvt->Face(model) : nullptr;
}

float StrovaPolyLineNode::U(StrovaTriangulatedSurface *tSurf)
{
    StrovaPolyLineNodeUVT *uvt = UVForFace(tSurf);
    return uvt != nullptr ? uvt->U() : kNoParameter;
}

float StrovaPolyLineNode::V(StrovaTriangulatedSurface *tSurf)
{
    StrovaPolyLineNodeUVT *uvt = UVForFace(tSurf);
    return uvt != nullptr ? uvt->V() : kNoParameter;
}

// INT_MAX marks a surface the node has no entry for, so test for it before using the result as an
// index.
int StrovaPolyLineNode::FaceNdx(StrovaTriangulatedSurface *tSurf)
{
    StrovaPolyLineNodeUVT *uvt = UVForFace(tSurf);
    return uvt != nullptr ? uvt->FaceNdx() : kNoFace;
}

STROVABOOL StrovaPolyLineNode::SurfaceOnNode(StrovaTriangulatedSurface &surf)
{
    if (tSurfUVs == nullptr)
        return 0;
    // The entries are compared with the surface directly instead of through UVForFace, so no model
    // has to be found for the answer.
    for (int i = 0; i < tSurfUVs->Count(); i++) {
        StrovaPolyLineNodeUVT *uvt = tSurfUVs->NthObject(i);
        if (uvt != nullptr && uvt->CompareFace(&surf))
            return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Grid layers

void StrovaPolyLineNode::SetLayerValue(StrovaGeometry *geometry, StrovaLayerType layerType, float layerNdxParam)
{
    // An entry is identified by geometry and layer type together, so one geometry can have several
    // entries on a node, one for each layer type.
    StrovaPolyLineNodeBUG *param = ParamOn(geometry, layerType);
    if (param != nullptr) {
        param->SetNdxParam(layerNdxParam);
        return;
    }
    StrovaModel *model = geometry != nullptr ? geometry->ParentModel() : nullptr;
    if (model == nullptr)
        return;
    param = new StrovaPolyLineNodeBUG(model->Context(), geometry, layerType, layerNdxParam);
    if (layerParams == nullptr)
        layerParams = new cSetStrovaPolyLineNodeBUG();
    *layerParams += param;
}

int StrovaPolyLineNode::LayerCount()
{
    return layerParams != nullptr ? layerParams->Count() : 0;
}

StrovaPolyLineNodeBUG *StrovaPolyLineNode::NthLayer(int zeroBasedOrdinal)
{
    return layerParams != nullptr ? layerParams->NthObject(zeroBasedOrdinal) : nullptr;
}

StrovaPolyLineNodeBUG *StrovaPolyLineNode::ParamOn(StrovaGeometry *geometry, StrovaLayerType layerType)
{
    if (geometry == nullptr || layerParams == nullptr)
        return nullptr;
    for (int i = 0; i < layerParams->Count(); i++) {
        StrovaPolyLineNodeBUG *param = layerParams->NthObject(i);
        if (param != nullptr && param->Geometry() == geometry && param->Type() == layerType)
            return param;
    }
    return nullptr;
}

STROVABOOL StrovaPolyLineNode::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaPolyLineNode)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

// ---------------------------------------------------------------------------
// Record

void StrovaPolyLineNode::Archive(StrovaContext *context, FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Positions are doubles from kDoublePositionsFrom, floats before.
template <class Walk>
void StrovaPolyLineNode::Fields(Walk &w)
{
    const int version = w.Version();
    w.Comment("; PolyLineNode");
    // The same statements serve both directions, so a change of order or type here alters reading
    // and writing alike and needs a version test to keep older files readable.
    if (Since(version, kDoublePositionsFrom)) {
        w.Field(xValue);
        w.Field(yValue);
        w.Field(zValue);
    } else {
        // Narrowing can lose digits when an older version is written: 16777217.0 becomes 16777216.
        // When reading, these are only places for the values to land.
        float x = static_cast<float>(xValue), y = static_cast<float>(yValue), z = static_cast<float>(zValue);
        w.Field(x);
        w.Field(y);
        w.Field(z);
        // Only a read copies the floats back. Doing so on a write would round the node's own
        // position.
        if constexpr (Walk::kReading)
            SetXYZValue(x, y, z);
    }
    ListField(w, surfaceUVs);
    // When an older version is read, the pointers of the lists it lacks stay null from the
    // constructor. When one is written, those lists are left out of the record.
    if (Since(version, kLayerParamsFrom))
        ListField(w, layerParams);
    if (Since(version, kTSurfParamsFrom))
        ListField(w, tSurfUVs);
}

// Both forms of the template are instantiated here, so code that sees only its declaration can
// still link to them.
template void StrovaPolyLineNode::Fields(RecordReader &);
template void StrovaPolyLineNode::Fields(RecordWriter &);

// Triangulated-surface parameterisations find their surface on first use.
void StrovaPolyLineNode::Relink(StrovaObject *model)
{
    // A node without entries has null lists and nothing to relink. The argument is handed on
    // unchanged to the lists that exist.
    if (surfaceUVs != nullptr)
        surfaceUVs->Relink(model);
    if (layerParams != nullptr)
        layerParams->Relink(model);
}
