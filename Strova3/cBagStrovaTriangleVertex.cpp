#include "cBagStrovaTriangleVertex.h"
#include "Extra.hpp"
#include "StrovaTree.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "cBagStrova.inl"
#include "cSetStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaTriangleVertex, StrovaTriangleVertex)

// Each vertex by the position its surface's vertex list gave it when the list
// was written just before.
void cBagStrovaTriangleVertex::Archive(StrovaContext *context, FILE *archiveFile)
{
    int count = Count();
    myfprintf(context, archiveFile, count);
    for (int i = 0; i < count; i++) {
        StrovaTriangleVertex *vertex = NthObject(i);
        myfprintf(context, archiveFile, vertex != nullptr ? vertex->ndx : -1);
    }
}

// A bag holds each vertex once, so it cannot hold more than the surface has;
// a count beyond that, or beyond what the file can hold, fails the read, and
// so does a position outside the vertex list, as it does in a face.
// Small counts are not measured against the file (two system calls, for
// each of the many leaves of a deep tree): their loop stops at its end.
void cBagStrovaTriangleVertex::UnArchive(StrovaContext *context, FILE *archiveFile,
                                         StrovaTriangulatedSurface *parentSurface)
{
    int count = 0;
    myfscanf(context, archiveFile, &count);
    if (count == 0 || myfreadfailed(context))
        return;
    int vertexCount = parentSurface != nullptr ? parentSurface->VertexCount() : 0;
    if (count < 0 || count > vertexCount ||
        (count >= StrovaOwningSet::kCountsCheckedFrom && !myfcountfits(context, archiveFile, count, 4, 2))) {
        myfreadfailure(context);
        return;
    }
    for (int i = 0; i < count; i++) {
        int position = -1;
        myfscanf(context, archiveFile, &position);
        if (myfreadfailed(context))
            return;
        StrovaTriangleVertex *vertex = parentSurface->NthVertex(position);
        if (vertex == nullptr) {
            myfreadfailure(context);
            return;
        }
        *this += vertex;
    }
}
