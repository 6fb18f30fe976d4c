#include "cSetStrovaTriangleVertex.h"
#include "StrovaTriangleVertex.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaTriangleVertex, true)

STROVA_SET_FAMILY(cSetStrovaTriangleVertex, StrovaTriangleVertex)
STROVA_SET_UNARCHIVE(cSetStrovaTriangleVertex, StrovaTriangleVertex)
STROVA_SET_RELINK(cSetStrovaTriangleVertex, StrovaTriangleVertex)
STROVA_SET_INDEX_OF(cSetStrovaTriangleVertex, StrovaTriangleVertex)

// Each vertex takes its place in the record as its index: the faces written
// after the vertices name them by it.
void cSetStrovaTriangleVertex::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, StrovaOwningSet::Held(objects, count));
    if constexpr (STROVA_SET_BUILT(StrovaTriangleVertex)) {
        int place = 0;
        for (int i = 0; i < count; i++) {
            if (objects[i] == nullptr)
                continue;
            objects[i]->ndx = place++;
            objects[i]->Archive(context, archiveFile);
        }
    }
}
