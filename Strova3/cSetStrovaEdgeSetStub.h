/*
 * Declares an owning list of edge-set stubs with lookup, record reading and writing, and
 * relinking. It has no wireframe calls of its own, and no owner is a friend, so a volume works
 * through the public members.
 */
#ifndef CSETSTROVAEDGESETSTUB_H
#define CSETSTROVAEDGESETSTUB_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaEdgeSetStub;
class StrovaObject;

// An owning set of edge-set stubs (a macro volume's or geobody volume's layer edges).
class cSetStrovaEdgeSetStub
{
public:
    cSetStrovaEdgeSetStub();
    ~cSetStrovaEdgeSetStub();
    void operator+=(StrovaEdgeSetStub *newObject);
    STROVABOOL operator-=(StrovaEdgeSetStub *existingObject);
    // Indexes follow insertion order, so removing an entry shifts the position of those after it;
    // do not keep an index across a removal.
    STROVABOOL operator-=(int ndx);
    StrovaEdgeSetStub *NthObject(int ordinal);
    StrovaEdgeSetStub *ObjectNamed(char *nameIn);
    StrovaEdgeSetStub *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaEdgeSetStub **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaEdgeSetStub(const cSetStrovaEdgeSetStub &other) = delete;
    cSetStrovaEdgeSetStub &operator=(const cSetStrovaEdgeSetStub &other) = delete;
};

#endif
