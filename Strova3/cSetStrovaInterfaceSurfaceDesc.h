/*
 * Declares the owning array of interface-surface descriptions. They carry no lookup by name or
 * identifier here, so a caller works by position or by a pointer it already holds.
 */
#ifndef CSETSTROVAINTERFACESURFACEDESC_H
#define CSETSTROVAINTERFACESURFACEDESC_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaInterfaceSurfaceDesc;

// A geometry's owning set of interface-surface descriptions, in insertion order.
class cSetStrovaInterfaceSurfaceDesc
{
public:
    cSetStrovaInterfaceSurfaceDesc();
    ~cSetStrovaInterfaceSurfaceDesc();
    void operator+=(StrovaInterfaceSurfaceDesc *newObject);
    STROVABOOL operator-=(StrovaInterfaceSurfaceDesc *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaInterfaceSurfaceDesc *NthObject(int ordinal);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    // There is no Relink to follow this, unlike in the sets whose elements are given a parent
    // after reading.
    void UnArchive(StrovaContext *context, FILE *archiveFile);

protected:
    StrovaInterfaceSurfaceDesc **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaInterfaceSurfaceDesc(const cSetStrovaInterfaceSurfaceDesc &other) = delete;
    cSetStrovaInterfaceSurfaceDesc &operator=(const cSetStrovaInterfaceSurfaceDesc &other) = delete;
};

#endif
