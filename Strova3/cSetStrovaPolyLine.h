#ifndef CSETSTROVAPOLYLINE_H
#define CSETSTROVAPOLYLINE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaPolyLine;
class StrovaTrimVertex;

// An owning set of polylines (a wireframe's, or the old-layout list of the
// wireframe set), in insertion order.
class cSetStrovaPolyLine
{
public:
    cSetStrovaPolyLine();
    ~cSetStrovaPolyLine();
    void operator+=(StrovaPolyLine *newObject);
    STROVABOOL operator-=(StrovaPolyLine *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaPolyLine *NthObject(int ordinal);
    StrovaPolyLine *ObjectNamed(char *nameIn);
    StrovaPolyLine *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    StrovaPolyLine *PolyLineBetween(StrovaTrimVertex *end1, StrovaTrimVertex *end2);

protected:
    StrovaPolyLine **objects;
    int allocated;
    int count;

private:
    friend class StrovaWireframe;
    friend class cSetStrovaWireframe;
    friend struct StrovaTestAccess;

    // Hand elements over without deleting them.
    void Relinquish(StrovaPolyLine *existingObject);
    void GiveUpObjects();

    // Copies would share and double-delete the elements.
    cSetStrovaPolyLine(const cSetStrovaPolyLine &other) = delete;
    cSetStrovaPolyLine &operator=(const cSetStrovaPolyLine &other) = delete;
};

#endif
