/*
 * Declares the owning array of IJ surfaces, with lookup, archiving and relinking, and a single
 * yes-or-no check for truncated files across the set.
 */
#ifndef CSETSTROVAIJSURFACE_H
#define CSETSTROVAIJSURFACE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaIJSurface;
class StrovaObject;

// A surface's owning set of IJ surfaces, in insertion order.
class cSetStrovaIJSurface
{
public:
    cSetStrovaIJSurface();
    ~cSetStrovaIJSurface();
    void operator+=(StrovaIJSurface *newObject);
    STROVABOOL operator-=(StrovaIJSurface *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaIJSurface *NthObject(int ordinal);
    StrovaIJSurface *ObjectNamed(char *nameIn);
    StrovaIJSurface *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    STROVABOOL AnyFileTruncated();

protected:
    StrovaIJSurface **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaIJSurface(const cSetStrovaIJSurface &other) = delete;
    // Declaring the copy operations also keeps the compiler from supplying move operations, so a
    // set stays where it was built and is passed by pointer or reference.
    cSetStrovaIJSurface &operator=(const cSetStrovaIJSurface &other) = delete;
};

#endif
