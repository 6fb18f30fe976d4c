/*
 * Declares a set of block pointers kept in one array with its allocated size and its fill count.
 * Blocks go in through += and out through -=, by pointer or by index; the wireframe steps are
 * private and reached by StrovaModel as a friend.
 */
#ifndef CSETSTROVABLOCK_H
#define CSETSTROVABLOCK_H

#include "boolSupport.h"
#include <cstdio>

class StrovaBlock;
class StrovaContext;
class StrovaGeometry;
class StrovaModel;
class StrovaObject;

// Owning set of a model's blocks: deletes what it drops.
class cSetStrovaBlock
{
public:
    cSetStrovaBlock();
    ~cSetStrovaBlock();
    void operator+=(StrovaBlock *newObject);
    STROVABOOL operator-=(StrovaBlock *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaBlock *NthObject(int ordinal);
    StrovaBlock *ObjectNamed(char *nameIn);
    StrovaBlock *ObjectIdentifiedBy(short identifier);
    StrovaGeometry *GeometryIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    STROVABOOL AnyFileTruncated();

private:
    friend class StrovaModel;
    void PrepareModelDelete();
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Private, so outside code cannot copy a set: two sets holding the same pointers would both
    // delete the same blocks.
    cSetStrovaBlock(const cSetStrovaBlock &other);
    cSetStrovaBlock &operator=(const cSetStrovaBlock &other);

    StrovaBlock **objects;
    int allocated;
    int count;
};

#endif
