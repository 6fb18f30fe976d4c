#include "StrovaTriangleVertex.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaTriangleFace.h"
#include "cSetStrovaTriangleFace.h"

#include <cstdlib>
#include <new>

namespace {

// u and v of a vertex that was given none.
constexpr float kNoParameter = -999.0f;

// The face list starts with room for this many and grows by as many more.
constexpr int kFaceRoomStep = 5;

} // namespace

StrovaTriangleVertex::StrovaTriangleVertex(StrovaContext *context, float xIn, float yIn, float zIn)
    : StrovaTriangleVertex(context, xIn, yIn, zIn, kNoParameter, kNoParameter)
{
}

StrovaTriangleVertex::StrovaTriangleVertex(StrovaContext *context, float xIn, float yIn, float zIn, float uIn,
                                           float vIn)
    : StrovaObject(context), faceCount(0), faceAllocated(0), faces(nullptr), x(xIn), y(yIn), z(zIn), u(uIn), v(vIn),
      ndx(-1)
{
}

// u and v are not stored: a vertex read back has none.
StrovaTriangleVertex::StrovaTriangleVertex(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), faceCount(0), faceAllocated(0), faces(nullptr), x(0.0f), y(0.0f), z(0.0f), u(kNoParameter),
      v(kNoParameter), ndx(-1)
{
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

// The link flag of older files is written 0: its pair, which no vertex
// keeps, is only ever read.
template <class Walk>
void StrovaTriangleVertex::Fields(Walk &w)
{
    const int version = w.Version();
    if constexpr (Walk::kReading)
        ReadId(w.Context(), w.File());
    else
        w.Field(uniqueID);
    w.Field(x);
    w.Field(y);
    w.Field(z);
    if (Before(version, kTSurfVertexLinkDroppedFrom)) {
        int linked = 0;
        w.Field(linked);
        if (linked != 0 && Since(version, kTSurfVertexLinkPairFrom)) {
            int dropped = 0;
            w.Field(dropped);
            w.Field(dropped);
        }
    }
}

template void StrovaTriangleVertex::Fields(RecordReader &);
template void StrovaTriangleVertex::Fields(RecordWriter &);

StrovaTriangleVertex::~StrovaTriangleVertex()
{
    std::free(faces);
}

float StrovaTriangleVertex::X()
{
    return x;
}

float StrovaTriangleVertex::Y()
{
    return y;
}

float StrovaTriangleVertex::Z()
{
    return z;
}

float StrovaTriangleVertex::U()
{
    return u;
}

float StrovaTriangleVertex::V()
{
    return v;
}

void StrovaTriangleVertex::SetUV(float uIn, float vIn)
{
    u = uIn;
    v = vIn;
}

int StrovaTriangleVertex::FaceCount()
{
    return faceCount;
}

StrovaTriangleFace *StrovaTriangleVertex::NthFace(int zeroBasedOrdinal)
{
    if (zeroBasedOrdinal < 0 || zeroBasedOrdinal >= faceCount)
        return nullptr;
    return faces[zeroBasedOrdinal];
}

void StrovaTriangleVertex::AddToFace(StrovaTriangleFace *face)
{
    if (faceCount == faceAllocated) {
        int room = faceAllocated + kFaceRoomStep;
        void *grown = std::realloc(faces, sizeof(StrovaTriangleFace *) * static_cast<size_t>(room));
        if (grown == nullptr)
            throw std::bad_alloc();
        faces = static_cast<StrovaTriangleFace **>(grown);
        faceAllocated = room;
    }
    faces[faceCount++] = face;
}

void StrovaTriangleVertex::ReserveCountedFaces()
{
    int room = (faceCount + kFaceRoomStep - 1) / kFaceRoomStep * kFaceRoomStep;
    faceCount = 0;
    if (room <= faceAllocated)
        return;
    void *grown = std::realloc(faces, sizeof(StrovaTriangleFace *) * static_cast<size_t>(room));
    if (grown == nullptr)
        throw std::bad_alloc();
    faces = static_cast<StrovaTriangleFace **>(grown);
    faceAllocated = room;
}

void StrovaTriangleVertex::RemoveFromFace(StrovaTriangleFace *face)
{
    for (int i = 0; i < faceCount; i++) {
        if (faces[i] != face)
            continue;
        faceCount--;
        for (int k = i; k < faceCount; k++)
            faces[k] = faces[k + 1];
        return;
    }
}

void StrovaTriangleVertex::DropSelf(cSetStrovaTriangleFace *faceSet)
{
    while (faceCount > 0) {
        StrovaTriangleFace *face = faces[0];
        if (face != nullptr)
            face->DropSelf();
        // A face entered here that does not name this vertex as a corner is
        // still in the list: it goes all the same, so that no entry is left
        // to a face deleted below.
        int before;
        do {
            before = faceCount;
            RemoveFromFace(face);
        } while (faceCount < before);
        if (faceSet != nullptr && face != nullptr)
            *faceSet -= face;
    }
}

void StrovaTriangleVertex::Archive(StrovaContext *context, FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

void StrovaTriangleVertex::Relink(StrovaObject *object)
{
    (void)object;
}
