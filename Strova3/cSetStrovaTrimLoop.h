#ifndef CSETSTROVATRIMLOOP_H
#define CSETSTROVATRIMLOOP_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaTrimLoop;

// An owning set of trim loops (a wireframe's, or an edge set's boundary or
// interior loops), in insertion order.
class cSetStrovaTrimLoop
{
public:
    cSetStrovaTrimLoop();
    ~cSetStrovaTrimLoop();
    void operator+=(StrovaTrimLoop *newObject);
    STROVABOOL operator-=(StrovaTrimLoop *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaTrimLoop *NthObject(int ordinal);
    StrovaTrimLoop *ObjectNamed(char *nameIn);
    StrovaTrimLoop *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaTrimLoop **objects;
    int allocated;
    int count;

private:
    friend class StrovaEdgeSet;
    friend class StrovaWireframe;
    friend struct StrovaTestAccess;

    // Hands a loop over without deleting it, when an edge set takes it from its
    // wireframe.
    void Relinquish(StrovaTrimLoop *existingObject);

    // Copies would share and double-delete the elements.
    cSetStrovaTrimLoop(const cSetStrovaTrimLoop &other) = delete;
    cSetStrovaTrimLoop &operator=(const cSetStrovaTrimLoop &other) = delete;
};

#endif
