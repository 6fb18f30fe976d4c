/*
 * Declares a list of StrovaTriangleVertex pointers that can be saved and read back as positions in
 * a surface's vertex list.
 */
#ifndef CBAGSTROVATRIANGLEVERTEX_H
#define CBAGSTROVATRIANGLEVERTEX_H

#include "boolSupport.h"
#include <cstdio>

class StrovaTree;
class StrovaTriangleVertex;
class StrovaContext;
class StrovaTriangulatedSurface;

// Refers to StrovaTriangleVertex objects that belong to others, in insertion order, each once.
class cBagStrovaTriangleVertex
{
public:
    cBagStrovaTriangleVertex();
    ~cBagStrovaTriangleVertex();
    void operator+=(StrovaTriangleVertex *newObject);
    STROVABOOL operator-=(StrovaTriangleVertex *existingObject);
    StrovaTriangleVertex *NthObject(int ordinal);
    int Count();

protected:
    void Archive(StrovaContext *context, FILE *archiveFile);
    // The surface must have its vertices before this call, since each position is looked up there;
    // a read that fails midway keeps the vertices already added.
    void UnArchive(StrovaContext *context, FILE *archiveFile, StrovaTriangulatedSurface *parentSurface);

private:
    friend class StrovaSOctTreeNode;
    friend struct StrovaTestAccess;

    // A member-by-member copy would share one tree, so copying is private.
    cBagStrovaTriangleVertex(const cBagStrovaTriangleVertex &other);
    cBagStrovaTriangleVertex &operator=(const cBagStrovaTriangleVertex &other);

    StrovaTree *tree;
};

#endif
