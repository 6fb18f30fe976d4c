/*
 * Declares the set through which a geobody part adds, finds, removes and archives its volumes. The
 * wireframe calls stand beside the record calls but are private, and the part reaches them as a
 * friend.
 */
#ifndef CSETSTROVAGEOBODYVOLUME_H
#define CSETSTROVAGEOBODYVOLUME_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaGeobodyVolume;
class StrovaModel;
class StrovaObject;

// A geobody part's owning set of geobody volumes, in insertion order.
class cSetStrovaGeobodyVolume
{
public:
    cSetStrovaGeobodyVolume();
    ~cSetStrovaGeobodyVolume();
    // Passes ownership to the set, so the caller must not delete the volume afterwards or add it
    // to a second owning set.
    void operator+=(StrovaGeobodyVolume *newObject);
    STROVABOOL operator-=(StrovaGeobodyVolume *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaGeobodyVolume *NthObject(int ordinal);
    StrovaGeobodyVolume *ObjectNamed(char *nameIn);
    StrovaGeobodyVolume *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaGeobodyVolume **objects;
    int allocated;
    int count;

private:
    friend class StrovaGeobodyPart;
    friend struct StrovaTestAccess;

    // Passed on by the geobody part to every volume.
    void DropWireframeMemory();
    // Takes the model where UnArchive takes a context, so the two are not interchangeable at a
    // call site.
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaGeobodyVolume(const cSetStrovaGeobodyVolume &other) = delete;
    cSetStrovaGeobodyVolume &operator=(const cSetStrovaGeobodyVolume &other) = delete;
};

#endif
