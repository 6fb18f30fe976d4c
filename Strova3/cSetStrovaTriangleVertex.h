#ifndef CSETSTROVATRIANGLEVERTEX_H
#define CSETSTROVATRIANGLEVERTEX_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaTriangleVertex;

// A triangulated surface's owning set of vertices; writing it numbers the
// vertices by slot, which the face records refer to.
class cSetStrovaTriangleVertex
{
public:
    cSetStrovaTriangleVertex();
    ~cSetStrovaTriangleVertex();
    void operator+=(StrovaTriangleVertex *newObject);
    STROVABOOL operator-=(StrovaTriangleVertex *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaTriangleVertex *NthObject(int ordinal);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    int IndexOf(StrovaTriangleVertex *existingObject);

protected:
    StrovaTriangleVertex **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaTriangleVertex(const cSetStrovaTriangleVertex &other) = delete;
    cSetStrovaTriangleVertex &operator=(const cSetStrovaTriangleVertex &other) = delete;
};

#endif
