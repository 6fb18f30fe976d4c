/*
 * Declares an owning array of reference surfaces that can be filled, searched, saved and loaded.
 * Ordinary records go through Archive, UnArchive and Relink; wireframe data have their own private
 * calls, which the model reaches as a friend. Elements are the set's to delete, so a pointer got
 * from it is good only while the element is held.
 */
#ifndef CSETSTROVAREFERENCESURFACE_H
#define CSETSTROVAREFERENCESURFACE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaObject;
class StrovaReferenceSurface;

// The model's owning set of reference surfaces, in insertion order.
class cSetStrovaReferenceSurface
{
public:
    cSetStrovaReferenceSurface();
    ~cSetStrovaReferenceSurface();
    void operator+=(StrovaReferenceSurface *newObject);
    STROVABOOL operator-=(StrovaReferenceSurface *existingObject);
    // A literal 0 selects this overload, an exact match for int, not the pointer one.
    STROVABOOL operator-=(int ndx);
    StrovaReferenceSurface *NthObject(int ordinal);
    StrovaReferenceSurface *ObjectNamed(char *nameIn);
    StrovaReferenceSurface *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    STROVABOOL AnyFileTruncated();

protected:
    StrovaReferenceSurface **objects;
    int allocated;
    int count;

private:
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    // Passed on by the model to every reference surface.
    void DropWireframeMemory();
    // Given the model rather than a context, unlike UnArchive.
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaReferenceSurface(const cSetStrovaReferenceSurface &other) = delete;
    cSetStrovaReferenceSurface &operator=(const cSetStrovaReferenceSurface &other) = delete;
};

#endif
