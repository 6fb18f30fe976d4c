#ifndef CSETSTROVAPROPERTY_H
#define CSETSTROVAPROPERTY_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaObject;
class StrovaProperty;

// An owning set of properties (a geometry's, a surface's or a property group's), or
// a working set of properties owned elsewhere that is emptied with RelinquishAll.
class cSetStrovaProperty
{
public:
    cSetStrovaProperty();
    ~cSetStrovaProperty();
    void operator+=(StrovaProperty *newObject);
    STROVABOOL operator-=(StrovaProperty *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaProperty *NthObject(int ordinal);
    StrovaProperty *ObjectNamed(char *nameIn);
    StrovaProperty *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    void Dispose();
    STROVABOOL AnyFileTruncated();
    void Relinquish(StrovaProperty *existingObject);
    void RelinquishAll();

protected:
    StrovaProperty **objects;
    int allocated;
    int count;

private:
    friend class StrovaSurface;
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    // Passed on by the surface or geometry to every property.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaProperty(const cSetStrovaProperty &other) = delete;
    cSetStrovaProperty &operator=(const cSetStrovaProperty &other) = delete;
};

#endif
