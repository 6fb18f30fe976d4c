/*
 * Declares an owning array of octree roots whose reading depends on the surface's vertices: they
 * must already be loaded, because the roots name them by position.
 */
#ifndef CSETSTROVASOCTTREENODE_H
#define CSETSTROVASOCTTREENODE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaSOctTreeNode;
class StrovaTriangulatedSurface;

// A triangulated surface's owning set of vertex octree roots.
class cSetStrovaSOctTreeNode
{
public:
    cSetStrovaSOctTreeNode();
    ~cSetStrovaSOctTreeNode();
    void operator+=(StrovaSOctTreeNode *newObject);
    STROVABOOL operator-=(StrovaSOctTreeNode *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaSOctTreeNode *NthObject(int ordinal);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    // Empties the set first, then appends roots until the recorded count is reached or the context
    // has no more records, so a short file leaves fewer than announced.
    void UnArchive(StrovaContext *context, FILE *archiveFile, StrovaTriangulatedSurface *parentSurface);

protected:
    StrovaSOctTreeNode **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaSOctTreeNode(const cSetStrovaSOctTreeNode &other) = delete;
    cSetStrovaSOctTreeNode &operator=(const cSetStrovaSOctTreeNode &other) = delete;
};

#endif
