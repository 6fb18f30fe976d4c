/*
 * Declares the owning array of lookups, which the model can search by position, name or identifier
 * and save and restore through a context and a file.
 */
#ifndef CSETSTROVALOOKUP_H
#define CSETSTROVALOOKUP_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaLookup;
class StrovaObject;

// The model's owning set of lookups, in insertion order.
class cSetStrovaLookup
{
public:
    cSetStrovaLookup();
    // The lookups end with the set, so pointers handed out by the find methods must not outlive
    // it.
    ~cSetStrovaLookup();
    void operator+=(StrovaLookup *newObject);
    STROVABOOL operator-=(StrovaLookup *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaLookup *NthObject(int ordinal);
    StrovaLookup *ObjectNamed(char *nameIn);
    StrovaLookup *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaLookup **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaLookup(const cSetStrovaLookup &other) = delete;
    cSetStrovaLookup &operator=(const cSetStrovaLookup &other) = delete;
};

#endif
