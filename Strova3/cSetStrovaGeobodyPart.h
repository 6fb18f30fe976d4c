/*
 * Declares the list through which a geobody owns its parts, one level below the model's geobody
 * set. Wireframe calls are public here, so the geobody can pass them on without being a friend.
 */
#ifndef CSETSTROVAGEOBODYPART_H
#define CSETSTROVAGEOBODYPART_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaGeobodyPart;
class StrovaGeometry;
class StrovaModel;
class StrovaObject;

// A geobody's owning set of geobody parts, in insertion order.
class cSetStrovaGeobodyPart
{
public:
    cSetStrovaGeobodyPart();
    ~cSetStrovaGeobodyPart();
    void operator+=(StrovaGeobodyPart *newObject);
    STROVABOOL operator-=(StrovaGeobodyPart *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaGeobodyPart *NthObject(int ordinal);
    StrovaGeobodyPart *ObjectNamed(char *nameIn);
    StrovaGeobodyPart *ObjectIdentifiedBy(int identifier);
    // Searches for a geometry by identifier, whereas ObjectIdentifiedBy searches for a part.
    StrovaGeometry *GeometryIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    // Writes no count, so reading back depends on the set holding the same parts in the same
    // order.
    void ArchiveWireframeData(FILE *archiveFile);
    STROVABOOL AnyFileTruncated();

protected:
    StrovaGeobodyPart **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaGeobodyPart(const cSetStrovaGeobodyPart &other) = delete;
    cSetStrovaGeobodyPart &operator=(const cSetStrovaGeobodyPart &other) = delete;
};

#endif
