/*
 * Declares the owning array of grid axes, which can be found by position, name or identifier and
 * are written to and read from an archive file.
 */
#ifndef CSETSTROVAGRIDAXIS_H
#define CSETSTROVAGRIDAXIS_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaGridAxis;
class StrovaObject;

// A grid's owning set of axes, in insertion order.
class cSetStrovaGridAxis
{
public:
    cSetStrovaGridAxis();
    ~cSetStrovaGridAxis();
    void operator+=(StrovaGridAxis *newObject);
    STROVABOOL operator-=(StrovaGridAxis *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaGridAxis *NthObject(int ordinal);
    // The parameter points to non-const char, so a string literal cannot be passed directly.
    StrovaGridAxis *ObjectNamed(char *nameIn);
    StrovaGridAxis *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    // The parent comes in here, as UnArchive is given none.
    void Relink(StrovaObject *parent);

protected:
    StrovaGridAxis **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaGridAxis(const cSetStrovaGridAxis &other) = delete;
    cSetStrovaGridAxis &operator=(const cSetStrovaGridAxis &other) = delete;
};

#endif
