#ifndef CSETSTROVAPOLYLINENODEBUG_H
#define CSETSTROVAPOLYLINENODEBUG_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaPolyLineNodeBUG;

// A polyline node's owning set of parameterisations on grid layers.
class cSetStrovaPolyLineNodeBUG
{
public:
    cSetStrovaPolyLineNodeBUG();
    ~cSetStrovaPolyLineNodeBUG();
    void operator+=(StrovaPolyLineNodeBUG *newObject);
    STROVABOOL operator-=(StrovaPolyLineNodeBUG *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaPolyLineNodeBUG *NthObject(int ordinal);
    StrovaPolyLineNodeBUG *ObjectNamed(char *nameIn);
    StrovaPolyLineNodeBUG *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaPolyLineNodeBUG **objects;
    int allocated;
    int count;

private:
    friend class StrovaPolyLineNode;
    friend struct StrovaTestAccess;

    // Stores into a given slot, leaving any gap before it empty.
    void InsertAt(int ndx, StrovaPolyLineNodeBUG *newObject);

    // Copies would share and double-delete the elements.
    cSetStrovaPolyLineNodeBUG(const cSetStrovaPolyLineNodeBUG &other) = delete;
    cSetStrovaPolyLineNodeBUG &operator=(const cSetStrovaPolyLineNodeBUG &other) = delete;
};

#endif
