#ifndef CSETSTROVAWELLBORECELL_H
#define CSETSTROVAWELLBORECELL_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaWellboreCell;

// A geometry's owning set of wellbore cells.
class cSetStrovaWellboreCell
{
public:
    cSetStrovaWellboreCell();
    ~cSetStrovaWellboreCell();
    void operator+=(StrovaWellboreCell *newObject);
    STROVABOOL operator-=(StrovaWellboreCell *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaWellboreCell *NthObject(int ordinal);
    StrovaWellboreCell *ObjectNamed(char *nameIn);
    StrovaWellboreCell *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaWellboreCell **objects;
    int allocated;
    int count;

private:
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    // Stores into a given slot, leaving any gap before it empty.
    void InsertAt(int ndx, StrovaWellboreCell *newObject);

    // Copies would share and double-delete the elements.
    cSetStrovaWellboreCell(const cSetStrovaWellboreCell &other) = delete;
    cSetStrovaWellboreCell &operator=(const cSetStrovaWellboreCell &other) = delete;
};

#endif
