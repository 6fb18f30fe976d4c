#ifndef CSETSTROVAPOLYLINESTUB_H
#define CSETSTROVAPOLYLINESTUB_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaPolyLineStub;

// A trim vertex's owning set of stubs of the polylines that end at it.
class cSetStrovaPolyLineStub
{
public:
    cSetStrovaPolyLineStub();
    ~cSetStrovaPolyLineStub();
    void operator+=(StrovaPolyLineStub *newObject);
    STROVABOOL operator-=(StrovaPolyLineStub *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaPolyLineStub *NthObject(int ordinal);
    StrovaPolyLineStub *ObjectNamed(char *nameIn);
    StrovaPolyLineStub *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaPolyLineStub **objects;
    int allocated;
    int count;

private:
    friend class StrovaTrimVertex;
    friend struct StrovaTestAccess;

    // Hands an element over without deleting it.
    void Relinquish(StrovaPolyLineStub *existingObject);

    // Copies would share and double-delete the elements.
    cSetStrovaPolyLineStub(const cSetStrovaPolyLineStub &other) = delete;
    cSetStrovaPolyLineStub &operator=(const cSetStrovaPolyLineStub &other) = delete;
};

#endif
