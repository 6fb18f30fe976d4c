/*
 * Declares a set that owns its elements through an array of pointers and saves and restores them
 * through a context and a file. Wireframe data has separate private calls, so it is archived, read
 * back and relinked apart from the main records.
 */
#ifndef CSETSTROVAGEOBODYSURFACE_H
#define CSETSTROVAGEOBODYSURFACE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaGeobodySurface;
class StrovaModel;
class StrovaObject;

// A geobody volume's owning set of geobody surfaces, in insertion order.
class cSetStrovaGeobodySurface
{
public:
    cSetStrovaGeobodySurface();
    ~cSetStrovaGeobodySurface();
    void operator+=(StrovaGeobodySurface *newObject);
    // Picks the element by address, while the overload below picks it by position. A literal 0
    // selects the int overload, nullptr this one.
    STROVABOOL operator-=(StrovaGeobodySurface *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaGeobodySurface *NthObject(int ordinal);
    StrovaGeobodySurface *ObjectNamed(char *nameIn);
    StrovaGeobodySurface *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaGeobodySurface **objects;
    // Capacity in slots, kept apart from count so that the array can have room to spare.
    int allocated;
    int count;

private:
    friend class StrovaGeobodyVolume;
    friend struct StrovaTestAccess;

    // Passed on by the geobody volume to every surface.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaGeobodySurface(const cSetStrovaGeobodySurface &other) = delete;
    cSetStrovaGeobodySurface &operator=(const cSetStrovaGeobodySurface &other) = delete;
};

#endif
