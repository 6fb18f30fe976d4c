#ifndef CSETSTROVAPOLYLINENODEUV_H
#define CSETSTROVAPOLYLINENODEUV_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaPolyLineNodeUV;

// A polyline node's owning set of parameterisations on IJ surfaces.
class cSetStrovaPolyLineNodeUV
{
public:
    cSetStrovaPolyLineNodeUV();
    ~cSetStrovaPolyLineNodeUV();
    void operator+=(StrovaPolyLineNodeUV *newObject);
    STROVABOOL operator-=(StrovaPolyLineNodeUV *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaPolyLineNodeUV *NthObject(int ordinal);
    StrovaPolyLineNodeUV *ObjectNamed(char *nameIn);
    StrovaPolyLineNodeUV *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaPolyLineNodeUV **objects;
    int allocated;
    int count;

private:
    friend class StrovaPolyLineNode;
    friend struct StrovaTestAccess;

    // Stores into a given slot, leaving any gap before it empty.
    void InsertAt(int ndx, StrovaPolyLineNodeUV *newObject);

    // Copies would share and double-delete the elements.
    cSetStrovaPolyLineNodeUV(const cSetStrovaPolyLineNodeUV &other) = delete;
    cSetStrovaPolyLineNodeUV &operator=(const cSetStrovaPolyLineNodeUV &other) = delete;
};

#endif
