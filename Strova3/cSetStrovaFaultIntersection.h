/*
 * Declares the model's owning list of fault intersections. Records go through Archive, UnArchive
 * and Relink; wireframe data are written and relinked by separate public calls, so the model needs
 * no friendship here.
 */
#ifndef CSETSTROVAFAULTINTERSECTION_H
#define CSETSTROVAFAULTINTERSECTION_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaFaultIntersection;
class StrovaObject;

// The model's owning set of fault intersections, in insertion order.
class cSetStrovaFaultIntersection
{
public:
    cSetStrovaFaultIntersection();
    ~cSetStrovaFaultIntersection();
    void operator+=(StrovaFaultIntersection *newObject);
    STROVABOOL operator-=(StrovaFaultIntersection *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaFaultIntersection *NthObject(int ordinal);
    StrovaFaultIntersection *ObjectNamed(char *nameIn);
    StrovaFaultIntersection *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    void RelinkWireframeData(StrovaObject *parent);
    // Needs the context, unlike its namesakes in the other sets, because it writes a count of the
    // non-null entries before their data. Three slots with one null give a count of 2, matching
    // the two entries that follow.
    void ArchiveWireframeData(StrovaContext *context, FILE *archiveFile);

protected:
    StrovaFaultIntersection **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaFaultIntersection(const cSetStrovaFaultIntersection &other) = delete;
    cSetStrovaFaultIntersection &operator=(const cSetStrovaFaultIntersection &other) = delete;
};

#endif
