/*
 * Declares the set for an element class that is not built yet, so it holds no elements for now,
 * although it has the same add, remove, save and load interface as the sets of built classes. The
 * class is merely forward-declared, and pointers to it need no more.
 */
#ifndef CSETSTROVASTAIRSTEPPEDFAULT_H
#define CSETSTROVASTAIRSTEPPEDFAULT_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaStairSteppedFault;

// A geometry's owning set of stair-stepped faults, in insertion order.
class cSetStrovaStairSteppedFault
{
public:
    cSetStrovaStairSteppedFault();
    ~cSetStrovaStairSteppedFault();
    void operator+=(StrovaStairSteppedFault *newObject);
    STROVABOOL operator-=(StrovaStairSteppedFault *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaStairSteppedFault *NthObject(int ordinal);
    // No name lookup is declared beside this one.
    StrovaStairSteppedFault *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaStairSteppedFault **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaStairSteppedFault(const cSetStrovaStairSteppedFault &other) = delete;
    cSetStrovaStairSteppedFault &operator=(const cSetStrovaStairSteppedFault &other) = delete;
};

#endif
