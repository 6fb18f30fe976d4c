#include "StrovaSurface.h"

#include "LetGo.hpp"

#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "Extra.hpp"
#include "StrovaColor.h"
#include "StrovaContext.h"
#include "StrovaContextState.hpp"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "cSetStrovaWireframe.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaWireframe.h"
#include "cSetStrovaIJSurface.h"
#include "cSetStrovaProperty.h"
#include "cSetStrovaPropertyGroup.h"
#include "cSetStrovaTriangleFace.h"
#include "cSetStrovaTriangleVertex.h"

namespace {

// The inline outline of the old layouts when no edge set can be had: a
// record without loops (and, at those versions, without identifier or
// business owner).
void ArchiveEmptyEdgeSet(StrovaContext *context, FILE *archiveFile)
{
    myfcomment(context, archiveFile, "; edge set");
    myfprintf(context, archiveFile, 0);
    myfprintf(context, archiveFile, 0);
}

// The vertices in order, then each face whose three corners are vertex
// positions; a face with any other corner is left out. coordinate(n, axis)
// and corner(face, c) read the caller's arrays in either layout.
template <class Coordinate, class Corner>
void FillTriangulation(StrovaContext *context, int vertexCount, Coordinate coordinate, int faceCount, Corner corner,
                       cSetStrovaTriangleVertex *vertices, cSetStrovaTriangleFace *faces)
{
    for (int n = 0; n < vertexCount; n++)
        *vertices += new StrovaTriangleVertex(context, coordinate(n, 0), coordinate(n, 1), coordinate(n, 2));
    for (int f = 0; f < faceCount; f++) {
        StrovaTriangleVertex *corners[3] = {nullptr, nullptr, nullptr};
        bool inRange = true;
        for (int c = 0; c < 3 && inRange; c++) {
            int position = corner(f, c);
            inRange = position >= 0 && position < vertexCount;
            if (inRange)
                corners[c] = vertices->NthObject(position);
        }
        if (inRange)
            *faces += new StrovaTriangleFace(corners[0], corners[1], corners[2]);
    }
}

} // namespace

void StrovaSurface::Init(StrovaContext *context, StrovaModel *modelIn, SurfaceType typeIn)
{
    StrovaModel::LoadWireframeBeforeSharesChange(modelIn);
    parentModel = modelIn;
    edges = nullptr;
    type = typeIn;
    color = nullptr;
    properties = new cSetStrovaProperty();
    groups = new cSetStrovaPropertyGroup();
    triangulatedSurface = nullptr;
    ijSurfaces = new cSetStrovaIJSurface();
    recordContext = context;
    isA = S_StrovaSurface;
}

StrovaSurface::StrovaSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation,
                             StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound,
                             int i_count, StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step,
                             int j_lowbound, int j_count, float missingValue, SurfaceType typeIn)
    : StrovaWireframeOwner(modelIn->Context())
{
    Init(modelIn->Context(), modelIn, typeIn);
    new StrovaIJSurface(this, orientation, i_axis, i_origin, i_step, i_lowbound, i_count, j_axis, j_origin, j_step,
                        j_lowbound, j_count, missingValue);
}

StrovaSurface::StrovaSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation,
                             StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound,
                             int i_count, StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step,
                             int j_lowbound, int j_count, float missingValue, float *values, SurfaceType typeIn)
    : StrovaWireframeOwner(modelIn->Context())
{
    Init(modelIn->Context(), modelIn, typeIn);
    new StrovaIJSurface(this, orientation, i_axis, i_origin, i_step, i_lowbound, i_count, j_axis, j_origin, j_step,
                        j_lowbound, j_count, missingValue, values);
}

StrovaSurface::StrovaSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation, int i_lowbound,
                             int i_count, int j_lowbound, int j_count, float missingValue, SurfaceType typeIn)
    : StrovaWireframeOwner(modelIn->Context())
{
    Init(modelIn->Context(), modelIn, typeIn);
    new StrovaIJSurface(this, orientation, i_lowbound, i_count, j_lowbound, j_count, missingValue);
}

StrovaSurface::StrovaSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation, int i_lowbound,
                             int i_count, int j_lowbound, int j_count, float missingValue, float *tripletArray,
                             SurfaceType typeIn)
    : StrovaWireframeOwner(modelIn->Context())
{
    Init(modelIn->Context(), modelIn, typeIn);
    new StrovaIJSurface(this, orientation, i_lowbound, i_count, j_lowbound, j_count, missingValue, tripletArray);
}

// The model stays unknown until Relink; the derived record supplies the
// stored identifier after this one.
StrovaSurface::StrovaSurface(StrovaContext *context, FILE *archiveFile) : StrovaWireframeOwner(context)
{
    Init(context, nullptr, AUXILLIARY);
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

// A reader stops at the first part that fails. Before kIJSurfacesFrom the
// record begins with its one IJ surface inline, without identifier; from
// then on it ends with the set of them.
template <class Walk>
void StrovaSurface::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    w.Comment("; Surface");
    if (Before(version, kIJSurfacesFrom)) {
        if constexpr (Walk::kReading) {
            *ijSurfaces += new StrovaIJSurface(context, archiveFile);
        } else {
            StrovaIJSurface *first = ijSurfaces->NthObject(0);
            if (first != nullptr)
                first->ArchiveInline(archiveFile);
            else
                StrovaIJSurface::ArchiveEmptyInline(context, archiveFile);
        }
        if (w.Failed())
            return;
    }
    // The old layout is the only version written below
    // kSurfaceEdgeSetDroppedFrom: it has the edge set and no kind.
    if (Since(version, kSurfaceEdgeSetFrom) && Before(version, kSurfaceEdgeSetDroppedFrom)) {
        if constexpr (Walk::kReading)
            ReadInlineOutline(context->unarchivingModel, archiveFile);
        else
            ArchiveInlineOutline(archiveFile);
        if (w.Failed())
            return;
    }
    // A kind no enumerator has means the record is not what it claims.
    if (Since(version, kSurfaceKindFrom))
        w.Enum(type, AUXILLIARY, SALT_DOME);
    // The colour is read even after a kind so refused.
    if (Since(version, kColorsFrom)) {
        int colorFlag = color != nullptr ? 1 : 0;
        w.Field(colorFlag);
        if (colorFlag == 1) {
            if constexpr (Walk::kReading)
                color = new StrovaColor(context, archiveFile);
            else
                color->Archive(context, archiveFile);
        }
    }
    if (Since(version, kSurfacePropertiesFrom)) {
        w.Set(*properties);
        if (w.Failed())
            return;
        w.Set(*groups);
        if (w.Failed())
            return;
        int triangulatedFlag = triangulatedSurface != nullptr ? 1 : 0;
        w.Field(triangulatedFlag);
        // Any other flag means no record follows.
        if (triangulatedFlag == 1 && !w.Failed()) {
            if constexpr (Walk::kReading) {
                triangulatedSurface = new StrovaTriangulatedSurface(context, archiveFile);
                if (myfreadfailed(context)) {
                    delete triangulatedSurface;
                    triangulatedSurface = nullptr;
                    return;
                }
            } else {
                triangulatedSurface->Archive(archiveFile);
            }
        }
    }
    if (Since(version, kIJSurfacesFrom))
        w.Set(*ijSurfaces);
}

StrovaSurface::~StrovaSurface()
{
    delete color;
    delete ijSurfaces;
    delete edges;
    delete groups;
    delete properties;
    delete triangulatedSurface;
}

StrovaSurface::SurfaceType StrovaSurface::Type()
{
    return type;
}

void StrovaSurface::SetColor(StrovaColor &colorIn)
{
    SetColor(new StrovaColor(colorIn));
}

void StrovaSurface::SetColor(StrovaColor *colorIn)
{
    if (colorIn != color)
        delete color;
    color = colorIn;
}

StrovaColor *StrovaSurface::Color()
{
    return color;
}

int StrovaSurface::PropertyCount()
{
    return properties->Count();
}

StrovaProperty *StrovaSurface::NthStrovaProperty(int zeroBasedOrdinal)
{
    return properties->NthObject(zeroBasedOrdinal);
}

StrovaProperty *StrovaSurface::PropertyIdentifiedBy(int identifier)
{
    return properties->ObjectIdentifiedBy(identifier);
}

StrovaProperty *StrovaSurface::PropertyNamed(char *name)
{
    return properties->ObjectNamed(name);
}

// A property of another owner is neither disposed of nor deleted. Any group
// may refer to the property, not only the surface's own: every time step of
// the model lets go of it before it is deleted.
STROVABOOL StrovaSurface::DropStrovaProperty(StrovaProperty *unitToDrop)
{
    StrovaModel::LoadWireframeBeforeSharesChange(parentModel);
    if (unitToDrop == nullptr)
        return 0;
    bool held = false;
    for (int n = 0; n < properties->Count() && !held; n++)
        held = properties->NthObject(n) == unitToDrop;
    if (!held)
        return 0;
    unitToDrop->Dispose();
    for (int g = 0; g < groups->Count(); g++) {
        StrovaPropertyGroup *group = groups->NthObject(g);
        if (group != nullptr)
            group->RemoveStrovaProperty(unitToDrop);
    }
    StrovaPropertyGroup::ForgetProperty(parentModel, unitToDrop);
    return *properties -= unitToDrop;
}

int StrovaSurface::IJSurfaceCount()
{
    return ijSurfaces->Count();
}

StrovaIJSurface *StrovaSurface::NthIJSurface(int zeroBasedOrdinal)
{
    return ijSurfaces->NthObject(zeroBasedOrdinal);
}

StrovaIJSurface *StrovaSurface::SurfaceIJIdentifiedBy(int identifier)
{
    return ijSurfaces->ObjectIdentifiedBy(identifier);
}

StrovaTriangulatedSurface *StrovaSurface::SurfaceTriangulatedIdentifiedBy(int identifier)
{
    if (triangulatedSurface != nullptr && triangulatedSurface->IsIdentifiedBy(identifier))
        return triangulatedSurface;
    return nullptr;
}

// The last IJ surface stays; one of another surface is left alone.
STROVABOOL StrovaSurface::DropIJSurface(StrovaIJSurface *toDrop)
{
    if (toDrop == nullptr || ijSurfaces->Count() <= 1)
        return 0;
    bool held = false;
    for (int n = 0; n < ijSurfaces->Count() && !held; n++)
        held = ijSurfaces->NthObject(n) == toDrop;
    if (!held)
        return 0;
    int n = 0;
    while (n < properties->Count()) {
        StrovaProperty *property = properties->NthObject(n);
        if (property != nullptr && property->ParentIJSurface() == toDrop)
            DropStrovaProperty(property);
        else
            n++;
    }
    StrovaLetGo::IJSurface(ParentModel(), toDrop);
    toDrop->Dispose();
    return *ijSurfaces -= toDrop;
}

StrovaModel *StrovaSurface::ParentModel()
{
    return parentModel;
}

StrovaTriangulatedSurface *StrovaSurface::TriangulatedSurface()
{
    return triangulatedSurface;
}

int StrovaSurface::CountOfPropertyGroup()
{
    return groups->Count();
}

// The surface owns the group from then on. A group made for another owner,
// which that owner deletes, or one the surface holds already is refused, so
// that no group is deleted twice.
void StrovaSurface::AddPropertyGroup(StrovaPropertyGroup *existingPropertyGroup)
{
    if (existingPropertyGroup == nullptr || existingPropertyGroup->ParentSurface() != this)
        return;
    for (int g = 0; g < groups->Count(); g++) {
        if (groups->NthObject(g) == existingPropertyGroup)
            return;
    }
    *groups += existingPropertyGroup;
}

StrovaPropertyGroup *StrovaSurface::NthPropertyGroup(int zeroBasedOrdinal)
{
    return groups->NthObject(zeroBasedOrdinal);
}

// Only a group of this surface is touched. The model's property groups (and
// any block unit or part that lists it) let go of it before it is deleted.
STROVABOOL StrovaSurface::DeletePropertyGroup(StrovaPropertyGroup *group)
{
    if (group == nullptr)
        return 0;
    bool held = false;
    for (int g = 0; g < groups->Count() && !held; g++)
        held = groups->NthObject(g) == group;
    if (!held)
        return 0;
    StrovaPropertyGroup::ForgetGroup(parentModel, group);
    return *groups -= group;
}

STROVABOOL StrovaSurface::AnyFileTruncated()
{
    if (ijSurfaces->AnyFileTruncated() || properties->AnyFileTruncated())
        return 1;
    return triangulatedSurface != nullptr && triangulatedSurface->FileTruncated() ? 1 : 0;
}

STROVABOOL StrovaSurface::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaSurface)
        return 1;
    return StrovaWireframeOwner::IsOfType(thisType);
}

// Everything the surface keeps in side files goes with it: the coordinate
// arrays of its IJ surfaces, its properties' data files and the data file of
// its triangulated surface.
void StrovaSurface::Dispose()
{
    for (int n = 0; n < ijSurfaces->Count(); n++) {
        StrovaIJSurface *ijSurface = ijSurfaces->NthObject(n);
        if (ijSurface != nullptr)
            ijSurface->Dispose();
    }
    for (int n = 0; n < properties->Count(); n++) {
        StrovaProperty *property = properties->NthObject(n);
        if (property != nullptr)
            property->Dispose();
    }
    if (triangulatedSurface != nullptr)
        triangulatedSurface->StrovaDeleteFile();
}

StrovaTriangulatedSurface *StrovaSurface::CreateTriangulatedSurface(cSetStrovaTriangleVertex *verticesIn,
                                                                    cSetStrovaTriangleFace *facesIn)
{
    StrovaContext *context = parentModel != nullptr ? parentModel->Context() : recordContext;
    StrovaTriangulatedSurface *former = triangulatedSurface;
    if (former != nullptr) {
        former->StrovaDeleteFile();
        // Sets handed back in from the former one stay with the new one.
        if (former->vertices == verticesIn)
            former->vertices = new cSetStrovaTriangleVertex();
        if (former->faces == facesIn)
            former->faces = new cSetStrovaTriangleFace();
    }
    if (verticesIn == nullptr)
        verticesIn = new cSetStrovaTriangleVertex();
    if (facesIn == nullptr)
        facesIn = new cSetStrovaTriangleFace();
    triangulatedSurface = new StrovaTriangulatedSurface(context, this, verticesIn, facesIn);
    // The properties on the former one follow its grids, which go with it.
    if (former != nullptr) {
        RegridTriangulatedProperties();
        StrovaLetGo::TriangulatedSurface(ParentModel(), former);
        delete former;
    }
    return triangulatedSurface;
}

// coordinates: the x, y and z arrays; faceNdxs: the arrays of first, second
// and third corners. Missing arrays give no vertices or no faces.
StrovaTriangulatedSurface *StrovaSurface::CreateTriangulatedSurface(int vertexCount, float **coordinates, int faceCount,
                                                                    int **faceNdxs)
{
    StrovaContext *context = parentModel != nullptr ? parentModel->Context() : recordContext;
    bool haveVertices =
        coordinates != nullptr && coordinates[0] != nullptr && coordinates[1] != nullptr && coordinates[2] != nullptr;
    bool haveFaces = faceNdxs != nullptr && faceNdxs[0] != nullptr && faceNdxs[1] != nullptr && faceNdxs[2] != nullptr;
    cSetStrovaTriangleVertex *vertices = new cSetStrovaTriangleVertex();
    cSetStrovaTriangleFace *faces = new cSetStrovaTriangleFace();
    FillTriangulation(
        context, haveVertices && vertexCount > 0 ? vertexCount : 0,
        [coordinates](int n, int axis) { return coordinates[axis][n]; }, haveFaces && faceCount > 0 ? faceCount : 0,
        [faceNdxs](int f, int c) { return faceNdxs[c][f]; }, vertices, faces);
    return CreateTriangulatedSurface(vertices, faces);
}

// Interleaved: x, y, z of each vertex in turn, the three corners of each face
// in turn.
StrovaTriangulatedSurface *StrovaSurface::CreateTriangulatedSurface(int vertexCount, float *coordinates, int faceCount,
                                                                    int *faceNdxs)
{
    StrovaContext *context = parentModel != nullptr ? parentModel->Context() : recordContext;
    cSetStrovaTriangleVertex *vertices = new cSetStrovaTriangleVertex();
    cSetStrovaTriangleFace *faces = new cSetStrovaTriangleFace();
    FillTriangulation(
        context, coordinates != nullptr && vertexCount > 0 ? vertexCount : 0,
        [coordinates](int n, int axis) { return coordinates[3 * static_cast<long long>(n) + axis]; },
        faceNdxs != nullptr && faceCount > 0 ? faceCount : 0,
        [faceNdxs](int f, int c) { return faceNdxs[3 * static_cast<long long>(f) + c]; }, vertices, faces);
    return CreateTriangulatedSurface(vertices, faces);
}

void StrovaSurface::RegridTriangulatedProperties()
{
    for (int n = 0; n < properties->Count(); n++) {
        StrovaProperty *property = properties->NthObject(n);
        if (property != nullptr && property->TriangulatedSurface())
            property->FollowTriangulatedGrid();
    }
}

// The read leaves the context as it found it: the records after the property
// are written in the model file's form, not in the form of the old data file.
void StrovaSurface::CarryTriangulatedDataOver()
{
    StrovaTriangulatedSurface *surface = triangulatedSurface;
    if (surface == nullptr || parentModel == nullptr || !parentModel->propertyActionImmediate || surface->IsLoaded() ||
        parentModel->oldPathName == nullptr)
        return;
    StrovaContextState state(parentModel->Context());
    state.KeepReadFailure();
    if (surface->ReadData(parentModel->oldPathName, 0))
        surface->hasChanged = 0;
}

void StrovaSurface::Archive(FILE *archiveFile)
{
    RecordWriter writer(recordContext, archiveFile, recordContext->FileVersion());
    Fields(writer);
}

void StrovaSurface::Relink(StrovaObject *parentModelIn)
{
    parentModel = static_cast<StrovaModel *>(parentModelIn);
    ijSurfaces->Relink(this);
    if (triangulatedSurface != nullptr)
        triangulatedSurface->Relink(this);
    properties->Relink(this);
    groups->Relink(this);
}

void StrovaSurface::DropWireframeMemory()
{
    delete edges;
    edges = nullptr;
    properties->DropWireframeMemory();
}

void StrovaSurface::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    RecordReader reader(recordContext, archiveFile, recordContext->ReadFileVersion());
    ShareFields(reader, model);
}

// An outline read inline is placed by the model's wireframe set before this
// runs; one it could not place is relinked with the wireframe it names.
void StrovaSurface::RelinkWireframeData(StrovaObject *parent)
{
    if (edges != nullptr && Before(recordContext->ReadFileVersion(), kWireframeRecordsFrom)) {
        StrovaEdgeSet *outline = edges->actualEdgeSet;
        if (outline != nullptr && outline->owner != nullptr)
            outline->Relink(outline->owner);
    }
    properties->RelinkWireframeData(parent);
}

void StrovaSurface::ArchiveWireframeData(FILE *archiveFile)
{
    RecordWriter writer(recordContext, archiveFile, recordContext->FileVersion());
    ShareFields(writer, nullptr);
}

// The outline, inline before kWireframeRecordsFrom and a stub of it from
// then on; from kSurfacePropertiesFrom the properties' shares follow.
template <class Walk>
void StrovaSurface::ShareFields(Walk &w, StrovaModel *model)
{
    const int version = w.Version();
    if constexpr (Walk::kReading) {
        delete edges;
        edges = nullptr;
    }
    if (Before(version, kWireframeRecordsFrom)) {
        if constexpr (Walk::kReading)
            ReadInlineOutline(model, w.File());
        else
            ArchiveInlineOutline(w.File());
    } else {
        w.FlaggedStub(edges);
    }
    if (w.Failed())
        return;
    if (Since(version, kSurfacePropertiesFrom)) {
        if constexpr (Walk::kReading)
            properties->UnArchiveWireframeData(model, w.File());
        else
            properties->ArchiveWireframeData(w.File());
    }
}

void StrovaSurface::ArchiveInlineOutline(FILE *archiveFile)
{
    StrovaContext *context = recordContext;
    StrovaEdgeSet *outline = ResolvedOutline();
    if (outline == nullptr) {
        ArchiveEmptyEdgeSet(context, archiveFile);
        return;
    }
    // The edge set writes with its wireframe's context, which is the model's.
    outline->Archive(archiveFile);
}

void StrovaSurface::ReadInlineOutline(StrovaModel *model, FILE *archiveFile)
{
    StrovaContext *context = recordContext;
    StrovaEdgeSet *outline = new StrovaEdgeSet(context, archiveFile);
    // Without a model being read there is no wireframe to place it in.
    if (myfreadfailed(context) || model == nullptr) {
        delete outline;
        return;
    }
    delete edges;
    edges = new StrovaEdgeSetStub(context, outline);
    model->wireframes->SaveCompatibleEdgeSet(outline, this, edges);
}

void StrovaSurface::AutoEdgeSet()
{
    StrovaEdgeSet *outline = new StrovaEdgeSet(this);
    outline->SetStrovaBusinessOwner(this);
    edges = new StrovaEdgeSetStub(parentModel->Context(), outline);
}

StrovaEdgeSetStub *StrovaSurface::EdgesObj()
{
    if (parentModel == nullptr || !parentModel->IsWireframeLoaded())
        return nullptr;
    if (edges == nullptr)
        AutoEdgeSet();
    return edges;
}

StrovaEdgeSet *StrovaSurface::Edges()
{
    if (parentModel == nullptr || !parentModel->IsWireframeLoaded())
        return nullptr;
    return ResolvedOutline();
}

StrovaEdgeSet *StrovaSurface::ResolvedOutline()
{
    StrovaEdgeSet *outline = edges != nullptr ? edges->EdgeSet(parentModel, 1) : nullptr;
    if (outline == nullptr && parentModel != nullptr && parentModel->IsWireframeLoaded()) {
        // No stub, or its wireframe or edge set is gone: a new empty outline takes its place.
        delete edges;
        edges = nullptr;
        AutoEdgeSet();
        outline = edges->EdgeSet(parentModel, 1);
    }
    return outline;
}
