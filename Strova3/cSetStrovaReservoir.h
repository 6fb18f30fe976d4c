/*
 * Declares an owning array of reservoirs with add, remove, lookup, save, load and relink. The
 * element class is only forward-declared, which suffices for pointers; code that uses a reservoir
 * it gets back must include that class's header itself.
 */
#ifndef CSETSTROVARESERVOIR_H
#define CSETSTROVARESERVOIR_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaReservoir;

// The model's owning set of reservoirs, in insertion order.
class cSetStrovaReservoir
{
public:
    cSetStrovaReservoir();
    ~cSetStrovaReservoir();
    void operator+=(StrovaReservoir *newObject);
    STROVABOOL operator-=(StrovaReservoir *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaReservoir *NthObject(int ordinal);
    StrovaReservoir *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaReservoir **objects;
    // Slots reserved in objects; count is how many are in use, so it cannot exceed this.
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaReservoir(const cSetStrovaReservoir &other) = delete;
    cSetStrovaReservoir &operator=(const cSetStrovaReservoir &other) = delete;
};

#endif
