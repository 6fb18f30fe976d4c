#ifndef CSETSTROVAPOLYLINENODEUVT_H
#define CSETSTROVAPOLYLINENODEUVT_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaPolyLineNodeUVT;

// A polyline node's owning set of parameterisations on triangulated surfaces.
class cSetStrovaPolyLineNodeUVT
{
public:
    cSetStrovaPolyLineNodeUVT();
    ~cSetStrovaPolyLineNodeUVT();
    void operator+=(StrovaPolyLineNodeUVT *newObject);
    STROVABOOL operator-=(StrovaPolyLineNodeUVT *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaPolyLineNodeUVT *NthObject(int ordinal);
    StrovaPolyLineNodeUVT *ObjectNamed(char *nameIn);
    StrovaPolyLineNodeUVT *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaPolyLineNodeUVT **objects;
    int allocated;
    int count;

private:
    friend class StrovaPolyLineNode;
    friend struct StrovaTestAccess;

    // Stores into a given slot, leaving any gap before it empty.
    void InsertAt(int ndx, StrovaPolyLineNodeUVT *newObject);

    // Copies would share and double-delete the elements.
    cSetStrovaPolyLineNodeUVT(const cSetStrovaPolyLineNodeUVT &other) = delete;
    cSetStrovaPolyLineNodeUVT &operator=(const cSetStrovaPolyLineNodeUVT &other) = delete;
};

#endif
