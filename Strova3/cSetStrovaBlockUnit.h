/*
 * Declares the middle level of the chain from model to block to block unit: the block, as a
 * friend, calls the private members here and the set repeats the call on its units. The set
 * deletes the units it holds, so a unit must not sit in two owning sets at once.
 */
#ifndef CSETSTROVABLOCKUNIT_H
#define CSETSTROVABLOCKUNIT_H

#include "boolSupport.h"
#include <cstdio>

class StrovaBlockUnit;
class StrovaContext;
class StrovaGeometry;
class StrovaModel;
class StrovaObject;

// A block's owning set of block units, in insertion order.
class cSetStrovaBlockUnit
{
public:
    cSetStrovaBlockUnit();
    ~cSetStrovaBlockUnit();
    void operator+=(StrovaBlockUnit *newObject);
    STROVABOOL operator-=(StrovaBlockUnit *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaBlockUnit *NthObject(int ordinal);
    StrovaBlockUnit *ObjectNamed(char *nameIn);
    StrovaBlockUnit *ObjectIdentifiedBy(int identifier);
    // Returns a geometry rather than a unit, so the identifier is not that of a unit to be handed
    // back.
    StrovaGeometry *GeometryIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    STROVABOOL AnyFileTruncated();

protected:
    StrovaBlockUnit **objects;
    int allocated;
    int count;

private:
    friend class StrovaBlock;
    friend struct StrovaTestAccess;

    // Passed on by the block to every block unit.
    void PrepareModelDelete();
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    // Takes no context, unlike Archive, and writes no count ahead of the data.
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaBlockUnit(const cSetStrovaBlockUnit &other) = delete;
    cSetStrovaBlockUnit &operator=(const cSetStrovaBlockUnit &other) = delete;
};

#endif
