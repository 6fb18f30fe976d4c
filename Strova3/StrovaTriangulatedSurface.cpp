#include "StrovaTriangulatedSurface.h"

#include "SurfaceForms.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordFields.hpp"
#include "SaveBatch.hpp"
#include "StrovaArray.h"
#include "StrovaContext.h"
#include "StrovaContextState.hpp"
#include "StrovaCoordinateSystem.h"
#include "StrovaGrid.h"
#include "StrovaIdTree.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaSOctTreeNode.h"
#include "StrovaSurface.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "cSetStrovaSOctTreeNode.h"
#include "cSetStrovaTriangleFace.h"
#include "cSetStrovaTriangleVertex.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool UsesVertex(StrovaTriangleFace *face, StrovaTriangleVertex *vertex)
{
    return face->NthVertex(0) == vertex || face->NthVertex(1) == vertex || face->NthVertex(2) == vertex;
}

} // namespace

StrovaTriangulatedSurface::StrovaTriangulatedSurface(StrovaContext *contextIn, StrovaSurface *parentIn,
                                                     cSetStrovaTriangleVertex *verticesIn,
                                                     cSetStrovaTriangleFace *facesIn)
    : StrovaObject(contextIn), verticesLookups(nullptr), parentSurface(parentIn),
      vertices(verticesIn != nullptr ? verticesIn : new cSetStrovaTriangleVertex()),
      faces(facesIn != nullptr ? facesIn : new cSetStrovaTriangleFace()), octTrees(new cSetStrovaSOctTreeNode()),
      faceGrid(nullptr), nodeGrid(nullptr), arrayVersion(0), hasChanged(1), loaded(1), context(contextIn)
{
    StrovaSurfaceFormsChanged();
}

StrovaTriangulatedSurface::StrovaTriangulatedSurface(StrovaContext *contextIn, FILE *archiveFile)
    : StrovaObject(contextIn), verticesLookups(nullptr), parentSurface(nullptr),
      vertices(new cSetStrovaTriangleVertex()), faces(new cSetStrovaTriangleFace()),
      octTrees(new cSetStrovaSOctTreeNode()), faceGrid(nullptr), nodeGrid(nullptr), arrayVersion(0), hasChanged(0),
      loaded(0), context(contextIn)
{
    StrovaSurfaceFormsChanged();
    ReadId(contextIn, archiveFile);
}

StrovaTriangulatedSurface::~StrovaTriangulatedSurface()
{
    StrovaSurfaceFormsChanged();
    delete octTrees;
    delete vertices;
    delete faces;
    delete faceGrid;
    delete nodeGrid;
    delete verticesLookups;
}

// ---------------------------------------------------------------------------
// Vertices, faces and octrees

int StrovaTriangulatedSurface::VertexCount()
{
    return vertices->Count();
}

StrovaTriangleVertex *StrovaTriangulatedSurface::NthVertex(int zeroBasedOrdinal)
{
    return vertices->NthObject(zeroBasedOrdinal);
}

int StrovaTriangulatedSurface::FaceCount()
{
    return faces->Count();
}

StrovaTriangleFace *StrovaTriangulatedSurface::NthFace(int zeroBasedOrdinal)
{
    return faces->NthObject(zeroBasedOrdinal);
}

float *StrovaTriangulatedSurface::Vertices(int &vertexCount)
{
    vertexCount = vertices->Count();
    float *coordinates = new float[3 * static_cast<size_t>(vertexCount)];
    for (int i = 0; i < vertexCount; i++) {
        StrovaTriangleVertex *vertex = vertices->NthObject(i);
        coordinates[3 * i] = vertex != nullptr ? vertex->X() : 0.0f;
        coordinates[3 * i + 1] = vertex != nullptr ? vertex->Y() : 0.0f;
        coordinates[3 * i + 2] = vertex != nullptr ? vertex->Z() : 0.0f;
    }
    return coordinates;
}

// Positions come from numbering the list once (from its end, so that a vertex
// held twice gets its first place), not from a search per corner.
int *StrovaTriangulatedSurface::Faces(int &faceCount)
{
    int vertexCount = vertices->Count();
    for (int i = vertexCount - 1; i >= 0; i--) {
        StrovaTriangleVertex *vertex = vertices->NthObject(i);
        if (vertex != nullptr)
            vertex->ndx = i;
    }
    faceCount = faces->Count();
    int *corners = new int[3 * static_cast<size_t>(faceCount)];
    for (int f = 0; f < faceCount; f++) {
        StrovaTriangleFace *face = faces->NthObject(f);
        for (int c = 0; c < 3; c++) {
            StrovaTriangleVertex *corner = face != nullptr ? face->NthVertex(c) : nullptr;
            int position = corner != nullptr ? corner->ndx : -1;
            if (position < 0 || position >= vertexCount || vertices->NthObject(position) != corner)
                position = -1;
            corners[3 * f + c] = position;
        }
    }
    return corners;
}

cSetStrovaTriangleFace *StrovaTriangulatedSurface::FaceList()
{
    return faces;
}

cSetStrovaTriangleVertex *StrovaTriangulatedSurface::VertexList()
{
    return vertices;
}

void StrovaTriangulatedSurface::AddVertex(StrovaTriangleVertex *toAdd)
{
    *vertices += toAdd;
}

void StrovaTriangulatedSurface::AddFace(StrovaTriangleFace *toAdd)
{
    *faces += toAdd;
}

// Faces made in memory are in no face list of their corners: they are found
// in the face set. Octree bags must not keep the vertex either.
STROVABOOL StrovaTriangulatedSurface::DropVertex(StrovaTriangleVertex *toDrop)
{
    if (toDrop == nullptr)
        return 0;
    int at = vertices->IndexOf(toDrop);
    if (at < 0)
        return 0;
    toDrop->DropSelf(faces);
    for (int f = faces->Count() - 1; f >= 0; f--) {
        StrovaTriangleFace *face = faces->NthObject(f);
        if (face != nullptr && UsesVertex(face, toDrop)) {
            face->DropSelf();
            *faces -= f;
        }
    }
    for (int t = 0; t < octTrees->Count(); t++) {
        StrovaSOctTreeNode *root = octTrees->NthObject(t);
        if (root != nullptr)
            root->PurgeVertex(toDrop);
    }
    *vertices -= at;
    return 1;
}

STROVABOOL StrovaTriangulatedSurface::DropFace(StrovaTriangleFace *toDrop)
{
    if (toDrop == nullptr)
        return 0;
    int at = faces->IndexOf(toDrop);
    if (at < 0)
        return 0;
    toDrop->DropSelf();
    *faces -= at;
    return 1;
}

StrovaGrid *StrovaTriangulatedSurface::Grid(StrovaProperty::AttachmentPoint howApplies)
{
    if (howApplies == StrovaProperty::FACE_CENTERED) {
        if (faceGrid == nullptr)
            faceGrid = new StrovaGrid(context, StrovaCoordinateSystem::LUB, 0, faces->Count());
        return faceGrid;
    }
    if (nodeGrid == nullptr)
        nodeGrid = new StrovaGrid(context, StrovaCoordinateSystem::LUB, 0, vertices->Count());
    return nodeGrid;
}

StrovaSurface *StrovaTriangulatedSurface::ParentSurface()
{
    return parentSurface;
}

STROVABOOL StrovaTriangulatedSurface::Contains(StrovaTriangleVertex *vertex)
{
    return vertex != nullptr && vertices->IndexOf(vertex) >= 0 ? 1 : 0;
}

int StrovaTriangulatedSurface::OctTreeCount()
{
    return octTrees->Count();
}

StrovaSOctTreeNode *StrovaTriangulatedSurface::NthOctTree(int zeroBasedOrdinal)
{
    return octTrees->NthObject(zeroBasedOrdinal);
}

STROVABOOL StrovaTriangulatedSurface::DropOctTree(StrovaSOctTreeNode *toDrop)
{
    if (toDrop == nullptr)
        return 0;
    return *octTrees -= toDrop;
}

StrovaTriangleVertex *StrovaTriangulatedSurface::TriangleVertexIdentifiedBy(int id)
{
    if (verticesLookups == nullptr)
        return nullptr;
    return static_cast<StrovaTriangleVertex *>(verticesLookups->Find(id));
}

// ---------------------------------------------------------------------------
// Flags, load and unload

StrovaModel *StrovaTriangulatedSurface::Model()
{
    return parentSurface != nullptr ? parentSurface->ParentModel() : nullptr;
}

STROVABOOL StrovaTriangulatedSurface::IsLoaded()
{
    return loaded;
}

STROVABOOL StrovaTriangulatedSurface::HasChanged()
{
    return hasChanged;
}

void StrovaTriangulatedSurface::MarkChanged()
{
    hasChanged = 1;
}

STROVABOOL StrovaTriangulatedSurface::Load()
{
    if (loaded)
        DropMemory();
    StrovaModel *model = Model();
    if (model == nullptr || !model->ExistingModel())
        return 0;
    STROVABOOL result = ReadData(model->currentPathName, 0);
    if (result)
        hasChanged = 0;
    return result;
}

STROVABOOL StrovaTriangulatedSurface::FileTruncated()
{
    StrovaModel *model = Model();
    if (model == nullptr || model->currentPathName == nullptr)
        return 1;
    std::string name = SideFileName(model->currentPathName, uniqueID);
    return StrovaContextState::FileTruncated(context, &name[0]);
}

STROVABOOL StrovaTriangulatedSurface::Unload()
{
    if (hasChanged) {
        StrovaModel *model = Model();
        if (!loaded || model == nullptr || !model->ExistingModel() || !WriteData())
            return 0;
    }
    DropMemory();
    return 1;
}

int StrovaTriangulatedSurface::Version(STROVABOOL reload)
{
    StrovaModel *model = Model();
    if (reload != 1 || model == nullptr || model->currentPathName == nullptr)
        return arrayVersion;
    int inMemory = arrayVersion;
    STROVABOOL read = ReadData(model->currentPathName, 1);
    int stored = arrayVersion;
    arrayVersion = inMemory;
    return read ? stored : inMemory;
}

void StrovaTriangulatedSurface::StrovaDeleteFile()
{
    StrovaModel *model = Model();
    if (model == nullptr || model->currentPathName == nullptr || model->currentPathName[0] == '\0')
        return;
    std::string name = SideFileName(model->currentPathName, uniqueID);
    model->ScheduleDeleteFile(&name[0]);
}

// ---------------------------------------------------------------------------
// The record in the model file

void StrovaTriangulatedSurface::Archive(FILE *archiveFile)
{
    myfcomment(context, archiveFile, "; StrovaTriangulatedSurface");
    myfprintf(context, archiveFile, uniqueID);
    StrovaModel *model = Model();
    if (model == nullptr)
        return;
    if (loaded) {
        if (!context->DelayedGeometryLoad() || hasChanged || model->geometryActionImmediate)
            WriteData();
    } else if (model->geometryActionImmediate) {
        // Carried over from the files the model was read from.
        if (ReadData(model->oldPathName, 0)) {
            WriteData();
            DropMemory();
        }
    }
}

void StrovaTriangulatedSurface::Relink(StrovaObject *parentSurfaceIn)
{
    parentSurface = static_cast<StrovaSurface *>(parentSurfaceIn);
}

// Grids handed out before the data were read (or with other counts) are
// replaced by ones of the counts now in memory, on every array that uses them.
void StrovaTriangulatedSurface::RelinkPropertyGrids()
{
    if (faceGrid == nullptr && nodeGrid == nullptr)
        return;
    StrovaGrid *formerFaces = faceGrid;
    StrovaGrid *formerNodes = nodeGrid;
    if (formerFaces != nullptr)
        faceGrid = new StrovaGrid(context, StrovaCoordinateSystem::LUB, 0, faces->Count());
    if (formerNodes != nullptr)
        nodeGrid = new StrovaGrid(context, StrovaCoordinateSystem::LUB, 0, vertices->Count());
    if (parentSurface != nullptr) {
        int count = parentSurface->PropertyCount();
        for (int p = 0; p < count; p++) {
            StrovaProperty *property = parentSurface->NthStrovaProperty(p);
            if (property == nullptr || !property->TriangulatedSurface() || property->Data() == nullptr)
                continue;
            StrovaProperty::AttachmentPoint attached = property->PropertyAttachedTo() == StrovaProperty::FACE_CENTERED
                                                           ? StrovaProperty::FACE_CENTERED
                                                           : StrovaProperty::NODE_CENTERED;
            property->Data()->SetGrid(Grid(attached));
        }
    }
    delete formerFaces;
    delete formerNodes;
}

// ---------------------------------------------------------------------------
// The data file

void StrovaTriangulatedSurface::ArchiveData(FILE *archiveFile)
{
    // Corners outside the vertex list get no position from writing it.
    int faceCount = faces->Count();
    for (int f = 0; f < faceCount; f++) {
        StrovaTriangleFace *face = faces->NthObject(f);
        for (int c = 0; c < 3 && face != nullptr; c++) {
            StrovaTriangleVertex *corner = face->NthVertex(c);
            if (corner != nullptr)
                corner->ndx = -1;
        }
    }
    vertices->Archive(context, archiveFile);

    // A face with a corner the file cannot name would make the file
    // unreadable: each corner needs the position the list just gave it.
    auto writable = [](StrovaTriangleFace *face) {
        for (int c = 0; c < 3; c++) {
            StrovaTriangleVertex *corner = face->NthVertex(c);
            if (corner == nullptr || corner->ndx < 0)
                return false;
        }
        return true;
    };
    int kept = 0;
    for (int f = 0; f < faceCount; f++) {
        StrovaTriangleFace *face = faces->NthObject(f);
        if (face != nullptr && writable(face))
            kept++;
    }
    myfprintf(context, archiveFile, kept);
    for (int f = 0; f < faceCount; f++) {
        StrovaTriangleFace *face = faces->NthObject(f);
        if (face != nullptr && writable(face))
            face->Archive(context, archiveFile);
    }

    octTrees->Archive(context, archiveFile);
}

// Stops at the first failure the context records; the caller then drops what
// was read.
void StrovaTriangulatedSurface::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    (void)fileVersion;
    vertices->UnArchive(context, archiveFile);
    if (myfreadfailed(context))
        return;
    faces->UnArchive(context, archiveFile);
    if (myfreadfailed(context))
        return;

    // Reading a triangulated surface loads the model's wireframe data too.
    // During a save they come from the files the model was read from.
    StrovaModel *model = Model();
    if (model != nullptr && !model->IsWireframeLoaded()) {
        char *from = model->savingModel && model->oldPathName != nullptr ? model->oldPathName : model->currentPathName;
        if (from != nullptr && model->ReadWireframeData(from, 0))
            model->wireframeHasChanged = 0;
    }

    bool byIdentifier = Before(context->ReadFileVersion(), kTSurfFacePositionsFrom);
    if (byIdentifier) {
        verticesLookups = new StrovaIdTree();
        int vertexCount = vertices->Count();
        for (int i = 0; i < vertexCount; i++)
            verticesLookups->Add(vertices->NthObject(i));
    }
    vertices->Relink(this);
    // The faces are relinked in two passes. Every face is resolved first, so
    // that none keeps a stored number in place of a corner; one that names a
    // vertex the file does not hold fails the read. Then, with the uses of
    // each vertex counted, every face list is sized once and filled.
    bool resolved = true;
    int faceCount = faces->Count();
    for (int f = 0; f < faceCount; f++) {
        if (!faces->NthObject(f)->ResolveCorners(this))
            resolved = false;
    }
    delete verticesLookups;
    verticesLookups = nullptr;
    if (!resolved) {
        myfreadfailure(context);
        return;
    }
    for (int f = 0; f < faceCount; f++) {
        StrovaTriangleFace *face = faces->NthObject(f);
        for (int c = 0; c < 3; c++)
            face->vertices[c].vertex->faceCount++;
    }
    int vertexCount = vertices->Count();
    for (int v = 0; v < vertexCount; v++)
        vertices->NthObject(v)->ReserveCountedFaces();
    for (int f = 0; f < faceCount; f++)
        faces->NthObject(f)->EnterCorners();
    loaded = 1;

    octTrees->UnArchive(context, archiveFile, this);
    // The grids follow the counts only of data read completely.
    if (!myfreadfailed(context))
        RelinkPropertyGrids();
}

void StrovaTriangulatedSurface::DropMemory()
{
    octTrees->EmptySelf();
    faces->EmptySelf();
    vertices->EmptySelf();
    delete verticesLookups;
    verticesLookups = nullptr;
    loaded = 0;
    hasChanged = 0;
}

// The header tells the form; the save counter follows it. The format version
// is read but not used: the layout follows the model's version.
STROVABOOL StrovaTriangulatedSurface::ReadData(char *basePathName, STROVABOOL versionOnly)
{
    if (basePathName == nullptr)
        return 0;
    std::string name = SideFileName(basePathName, uniqueID);
    size_t textLength = TextLength(kTSurfFileText);
    int form = SideFileForm(name.c_str(), kTSurfFileText, textLength);
    if (form < 0)
        return 0;
    bool binary = form == 1;
    FILE *file = fopen(ReadablePath(name).c_str(), binary ? "rb" : "r");
    if (file == nullptr)
        return 0;

    StrovaContextState state(context);
    state.SetBinary(binary ? 1 : 0);
    StrovaModel *model = Model();
    if (model != nullptr)
        state.SetReadVersion(model->currentFileVersion);
    state.KeepReadFailure();

    int format = 0;
    bool headerRead;
    if (binary) {
        format = getc(file);
        char text[sizeof kTSurfFileText];
        headerRead = format != EOF && fread(text, 1, textLength, file) == textLength;
    } else {
        char line[255];
        std::string pattern = TextHeader(kTSurfFileText) + "%d";
        headerRead =
            myfgets(context, line, sizeof line, file) != nullptr && sscanf(line, pattern.c_str(), &format) == 1;
    }
    int counter = 0;
    if (headerRead)
        myfscanf(context, file, &counter);
    // A header or counter cut short fails the read and leaves the counter held.
    if (!headerRead || myfreadfailed(context)) {
        fclose(file);
        return 0;
    }
    int counterBefore = arrayVersion;
    arrayVersion = counter;
    if (versionOnly != 1) {
        UnArchiveData(file, format);
        if (myfreadfailed(context) || ferror(file) != 0) {
            // Nothing half read stays.
            DropMemory();
            arrayVersion = counterBefore;
            fclose(file);
            return 0;
        }
    }
    fclose(file);
    return 1;
}

// In the model's current form; during a save at the version being written,
// otherwise at the version of the model file as it is now.
STROVABOOL StrovaTriangulatedSurface::WriteData()
{
    StrovaModel *model = Model();
    if (model == nullptr || model->currentPathName == nullptr)
        return 0;
    // Data not in memory would replace the file with an empty one.
    if (!loaded)
        return 0;
    return model->WriteSideFile(SideFileName(model->currentPathName, uniqueID), kTSurfFileText, kTSurfFileVersion,
                                arrayVersion, [this](FILE *file) { ArchiveData(file); });
}
