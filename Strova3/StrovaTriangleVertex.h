#ifndef STROVATRIANGLEVERTEX_H
#define STROVATRIANGLEVERTEX_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaTriangleFace;
class cSetStrovaTriangleFace;

// A vertex of a triangulated surface. Its face list is filled only when the
// faces are relinked after the data file has been read; a face built in memory
// is not entered. It has no type code of its own.
class StrovaTriangleVertex : public StrovaObject
{
public:
    // u and v are -999.0.
    StrovaTriangleVertex(StrovaContext *context, float xIn, float yIn, float zIn);
    StrovaTriangleVertex(StrovaContext *context, float xIn, float yIn, float zIn, float uIn, float vIn);
    virtual ~StrovaTriangleVertex();
    float X();
    float Y();
    float Z();
    float U();
    float V();
    virtual void SetUV(float uIn, float vIn);
    virtual int FaceCount();
    virtual StrovaTriangleFace *NthFace(int zeroBasedOrdinal);

protected:
    friend class StrovaTriangleFace;
    friend class StrovaTriangulatedSurface;
    friend class cSetStrovaTriangleVertex;
    friend class cBagStrovaTriangleVertex;
    friend struct StrovaTestAccess;

    virtual void AddToFace(StrovaTriangleFace *face);
    virtual void RemoveFromFace(StrovaTriangleFace *face);
    // Drops every face of the face list from its corners and, when faceSet is
    // given, removes it from that set and deletes it.
    virtual void DropSelf(cSetStrovaTriangleFace *faceSet);
    StrovaTriangleVertex(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *object);

private:
    int faceCount;
    int faceAllocated;
    StrovaTriangleFace **faces;
    float x;
    float y;
    float z;
    float u;
    float v;
    // Position in the surface's vertex list, given each time the list is written.
    int ndx;

    // Makes room at once for the number of faces counted in faceCount, in the
    // steps of five the list grows by, and empties the list.
    void ReserveCountedFaces();
    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
};

#endif
