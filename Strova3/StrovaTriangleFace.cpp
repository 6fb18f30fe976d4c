#include "StrovaTriangleFace.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"

StrovaTriangleFace::StrovaTriangleFace(StrovaTriangleVertex *v1, StrovaTriangleVertex *v2, StrovaTriangleVertex *v3)
{
    vertices[0].vertex = v1;
    vertices[1].vertex = v2;
    vertices[2].vertex = v3;
}

StrovaTriangleFace::StrovaTriangleFace(StrovaTriangleVertex **v)
{
    for (int i = 0; i < 3; i++)
        vertices[i].vertex = v != nullptr ? v[i] : nullptr;
}

// The stored values wait for the relink, which turns them into vertices.
StrovaTriangleFace::StrovaTriangleFace(StrovaContext *context, FILE *archiveFile)
{
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaTriangleFace::~StrovaTriangleFace() {}

StrovaTriangleVertex *StrovaTriangleFace::NthVertex(int ordinal)
{
    if (ordinal < 0 || ordinal > 2)
        return nullptr;
    return vertices[ordinal].vertex;
}

StrovaTriangleFace *StrovaTriangleFace::CrossFace(int ordinal)
{
    if (ordinal < 0 || ordinal > 2)
        return nullptr;
    StrovaTriangleVertex *from = vertices[ordinal].vertex;
    StrovaTriangleVertex *to = vertices[(ordinal + 1) % 3].vertex;
    if (from == nullptr || to == nullptr)
        return nullptr;
    int count = from->FaceCount();
    for (int i = 0; i < count; i++) {
        StrovaTriangleFace *other = from->NthFace(i);
        if (other == nullptr || other == this)
            continue;
        for (int c = 0; c < 3; c++) {
            if (other->vertices[c].vertex == to)
                return other;
        }
    }
    return nullptr;
}

// Corners that a stored position or identifier cannot be turned into a
// vertex are null; the reader refuses the file then. Such a face enters no
// face list.
void StrovaTriangleFace::Archive(StrovaContext *context, FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Three corners, each a position in the vertex list (an identifier before
// kTSurfFacePositionsFrom); the reader keeps the stored value for Relink.
template <class Walk>
void StrovaTriangleFace::Fields(Walk &w)
{
    const bool positions = Since(w.Version(), kTSurfFacePositionsFrom);
    for (int i = 0; i < 3; i++) {
        int stored = 0;
        if constexpr (!Walk::kReading) {
            StrovaTriangleVertex *corner = vertices[i].vertex;
            if (corner == nullptr)
                stored = positions ? -1 : 0;
            else
                stored = positions ? corner->ndx : corner->Identifier();
        }
        w.Field(stored);
        if constexpr (Walk::kReading)
            vertices[i].stored = stored;
    }
}

template void StrovaTriangleFace::Fields(RecordReader &);
template void StrovaTriangleFace::Fields(RecordWriter &);

void StrovaTriangleFace::Relink(StrovaObject *object)
{
    if (ResolveCorners(static_cast<StrovaTriangulatedSurface *>(object)))
        EnterCorners();
}

bool StrovaTriangleFace::ResolveCorners(StrovaTriangulatedSurface *surface)
{
    // The identifier tree exists only while a file of a version that names
    // corners by identifier is read.
    bool byIdentifier = surface != nullptr && surface->verticesLookups != nullptr;
    bool complete = true;
    for (int i = 0; i < 3; i++) {
        // Read from an int of the file.
        int stored = static_cast<int>(vertices[i].stored);
        StrovaTriangleVertex *resolved = nullptr;
        if (surface != nullptr)
            resolved = byIdentifier ? surface->TriangleVertexIdentifiedBy(stored) : surface->NthVertex(stored);
        vertices[i].vertex = resolved;
        if (resolved == nullptr)
            complete = false;
    }
    return complete;
}

void StrovaTriangleFace::EnterCorners()
{
    for (int i = 0; i < 3; i++)
        vertices[i].vertex->AddToFace(this);
}

void StrovaTriangleFace::DropSelf()
{
    for (int i = 0; i < 3; i++) {
        if (vertices[i].vertex != nullptr)
            vertices[i].vertex->RemoveFromFace(this);
    }
}
