/*
 * Declares the list through which a model owns its geobodies. The public calls find geobodies,
 * move their records to and from a file and report truncation. The wireframe calls are private and
 * reached by the model as a friend, which keeps their order in one place.
 */
#ifndef CSETSTROVAGEOBODY_H
#define CSETSTROVAGEOBODY_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaGeobody;
class StrovaGeometry;
class StrovaModel;
class StrovaObject;

// The model's owning set of geobodies, in insertion order.
class cSetStrovaGeobody
{
public:
    cSetStrovaGeobody();
    ~cSetStrovaGeobody();
    void operator+=(StrovaGeobody *newObject);
    STROVABOOL operator-=(StrovaGeobody *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaGeobody *NthObject(int ordinal);
    StrovaGeobody *ObjectNamed(char *nameIn);
    StrovaGeobody *ObjectIdentifiedBy(int identifier);
    StrovaGeometry *GeometryIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    STROVABOOL AnyFileTruncated();

protected:
    StrovaGeobody **objects;
    int allocated;
    int count;

private:
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    // Passed on by the model to every geobody.
    void DropWireframeMemory();
    // Reads into geobodies already in the set, as the wireframe data bring no count to create them
    // from.
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaGeobody(const cSetStrovaGeobody &other) = delete;
    // Assigning member by member would leave this set's former geobodies without an owner.
    cSetStrovaGeobody &operator=(const cSetStrovaGeobody &other) = delete;
};

#endif
