#ifndef STROVATRIANGLEFACE_H
#define STROVATRIANGLEFACE_H

#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaTriangleVertex;
class StrovaTriangulatedSurface;

// A triangle of a triangulated surface: three corners in order. It does not own
// its vertices and is no persistent object (no identifier, no type code).
class StrovaTriangleFace
{
public:
    StrovaTriangleFace(StrovaTriangleVertex *v1, StrovaTriangleVertex *v2, StrovaTriangleVertex *v3);
    // The first three entries of v.
    StrovaTriangleFace(StrovaTriangleVertex **v);
    virtual ~StrovaTriangleFace();
    virtual StrovaTriangleVertex *NthVertex(int ordinal);
    // The neighbour across the edge from corner ordinal to the next corner, found
    // through the corners' face lists.
    virtual StrovaTriangleFace *CrossFace(int ordinal);

protected:
    friend class StrovaTriangulatedSurface;
    friend class StrovaTriangleVertex;
    friend class cSetStrovaTriangleFace;
    friend struct StrovaTestAccess;

    StrovaTriangleFace(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);
    // Resolves the stored corner positions (identifiers before version 23) with the surface.
    virtual void Relink(StrovaObject *object);
    // Leaves the face lists of its three corners.
    virtual void DropSelf();

private:
    // A stored vertex position or identifier between reading and relinking, the vertex afterwards.
    union verticesInfo
    {
        long stored;
        StrovaTriangleVertex *vertex;
    };

    verticesInfo vertices[3];

    // The two halves of Relink, which the surface runs over all its faces in
    // turn so that each corner's face list is sized once: turns the stored
    // values into vertices (false when one names none; that corner is null
    // then), and enters the face in its corners' face lists.
    bool ResolveCorners(StrovaTriangulatedSurface *surface);
    void EnterCorners();
    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
};

#endif
