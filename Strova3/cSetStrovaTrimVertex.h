#ifndef CSETSTROVATRIMVERTEX_H
#define CSETSTROVATRIMVERTEX_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaTrimVertex;

// An owning set of trim vertices (a wireframe's, or the old-layout list of the
// wireframe set), in insertion order.
class cSetStrovaTrimVertex
{
public:
    cSetStrovaTrimVertex();
    ~cSetStrovaTrimVertex();
    void operator+=(StrovaTrimVertex *newObject);
    STROVABOOL operator-=(StrovaTrimVertex *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaTrimVertex *NthObject(int ordinal);
    StrovaTrimVertex *ObjectNamed(char *nameIn);
    StrovaTrimVertex *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    StrovaTrimVertex *TrimVertexLocatedBy(float x, float y, float z);

protected:
    StrovaTrimVertex **objects;
    int allocated;
    int count;

private:
    friend class StrovaWireframe;
    friend class cSetStrovaWireframe;
    friend struct StrovaTestAccess;

    // Hand elements over without deleting them.
    void Relinquish(StrovaTrimVertex *existingObject);
    void GiveUpObjects();

    // Copies would share and double-delete the elements.
    cSetStrovaTrimVertex(const cSetStrovaTrimVertex &other) = delete;
    cSetStrovaTrimVertex &operator=(const cSetStrovaTrimVertex &other) = delete;
};

#endif
