/*
 * Declares an array of pointers to a wellbore's surface intersections, with lookup, archiving and
 * relinking but no additions of its own.
 */
#ifndef CSETSTROVAWELLBORESURFACE_H
#define CSETSTROVAWELLBORESURFACE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaWellboreSurface;

// A wellbore's owning set of surface intersections, in insertion order.
class cSetStrovaWellboreSurface
{
public:
    cSetStrovaWellboreSurface();
    ~cSetStrovaWellboreSurface();
    void operator+=(StrovaWellboreSurface *newObject);
    // Takes the element's address, where the next overload takes its position; an identifier
    // passed by mistake would compile and be taken as a position.
    STROVABOOL operator-=(StrovaWellboreSurface *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaWellboreSurface *NthObject(int ordinal);
    StrovaWellboreSurface *ObjectNamed(char *nameIn);
    StrovaWellboreSurface *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaWellboreSurface **objects;
    int allocated;
    int count;

private:
    // Gives StrovaTestAccess the protected members, among them allocated, which has no public
    // accessor.
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaWellboreSurface(const cSetStrovaWellboreSurface &other) = delete;
    cSetStrovaWellboreSurface &operator=(const cSetStrovaWellboreSurface &other) = delete;
};

#endif
