/*
 * Declares the list through which a horizon owns its block-unit surfaces and reaches them in one
 * call. Lookup, records, Dispose and the truncation check are public, while the wireframe calls
 * are left to the horizon as a friend. Forward declarations are enough here because the surfaces
 * appear as pointers.
 */
#ifndef CSETSTROVABLOCKUNITHORIZONSURFACE_H
#define CSETSTROVABLOCKUNITHORIZONSURFACE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaBlockUnitHorizonSurface;
class StrovaContext;
class StrovaModel;
class StrovaObject;

// A horizon's owning set of block-unit horizon surfaces, in insertion order.
class cSetStrovaBlockUnitHorizonSurface
{
public:
    cSetStrovaBlockUnitHorizonSurface();
    ~cSetStrovaBlockUnitHorizonSurface();
    void operator+=(StrovaBlockUnitHorizonSurface *newObject);
    STROVABOOL operator-=(StrovaBlockUnitHorizonSurface *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaBlockUnitHorizonSurface *NthObject(int ordinal);
    StrovaBlockUnitHorizonSurface *ObjectNamed(char *nameIn);
    StrovaBlockUnitHorizonSurface *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    // Passed on to the surfaces; it is a separate call from EmptySelf, which is the one that
    // empties the set.
    void Dispose();
    STROVABOOL AnyFileTruncated();

protected:
    StrovaBlockUnitHorizonSurface **objects;
    int allocated;
    int count;

private:
    friend class StrovaHorizon;
    friend struct StrovaTestAccess;

    // Passed on by the horizon to every surface.
    void DropWireframeMemory();
    // The data carry no count of their own, so the surfaces they belong to must already be in the
    // set.
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaBlockUnitHorizonSurface(const cSetStrovaBlockUnitHorizonSurface &other) = delete;
    cSetStrovaBlockUnitHorizonSurface &operator=(const cSetStrovaBlockUnitHorizonSurface &other) = delete;
};

#endif
