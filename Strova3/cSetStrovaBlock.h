/*
 * Declares a list of block pointers that owns what is added to it and finds blocks by position,
 * name or identifier. Records and wireframe data travel by separate calls, and the wireframe calls
 * are private so that the model, a friend, drives them.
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

// The model's owning set of blocks, in insertion order.
class cSetStrovaBlock
{
public:
    cSetStrovaBlock();
    ~cSetStrovaBlock();
    void operator+=(StrovaBlock *newObject);
    STROVABOOL operator-=(StrovaBlock *existingObject);
    // A literal 0 matches int exactly, so it picks this overload and means index 0, not a null
    // pointer.
    STROVABOOL operator-=(int ndx);
    StrovaBlock *NthObject(int ordinal);
    StrovaBlock *ObjectNamed(char *nameIn);
    StrovaBlock *ObjectIdentifiedBy(int identifier);
    // Answers with a geometry, where ObjectIdentifiedBy answers with the block itself.
    StrovaGeometry *GeometryIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    STROVABOOL AnyFileTruncated();

protected:
    StrovaBlock **objects;
    int allocated;
    int count;

private:
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    // Passed on by the model to every block.
    void PrepareModelDelete();
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaBlock(const cSetStrovaBlock &other) = delete;
    cSetStrovaBlock &operator=(const cSetStrovaBlock &other) = delete;
};

#endif
