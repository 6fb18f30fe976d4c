/*
 * Declares the container for wellbores, with lookup, archiving and relinking, and one query that
 * covers the files of the whole set.
 */
#ifndef CSETSTROVAWELLBORE_H
#define CSETSTROVAWELLBORE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaWellbore;

// The model's owning set of wellbores, in insertion order.
class cSetStrovaWellbore
{
public:
    cSetStrovaWellbore();
    ~cSetStrovaWellbore();
    void operator+=(StrovaWellbore *newObject);
    STROVABOOL operator-=(StrovaWellbore *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaWellbore *NthObject(int ordinal);
    // The parameter is a plain char pointer, so a string literal or a const string cannot be
    // passed directly.
    StrovaWellbore *ObjectNamed(char *nameIn);
    StrovaWellbore *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    // Reads from the caller's open stream, as Archive writes to it, so sets sharing a file must be
    // read in the order they were written.
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    STROVABOOL AnyFileTruncated();

protected:
    StrovaWellbore **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaWellbore(const cSetStrovaWellbore &other) = delete;
    cSetStrovaWellbore &operator=(const cSetStrovaWellbore &other) = delete;
};

#endif
