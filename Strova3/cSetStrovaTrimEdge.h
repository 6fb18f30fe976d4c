/*
 * Declares an owning array of a loop's edges, in which position carries meaning: going through it
 * by NthObject follows the loop, so edges have to be added in that order. operator+= takes no
 * position, and no insert call is offered to put an edge in between later.
 */
#ifndef CSETSTROVATRIMEDGE_H
#define CSETSTROVATRIMEDGE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaTrimEdge;

// A trim loop's owning set of edges, in loop order.
class cSetStrovaTrimEdge
{
public:
    cSetStrovaTrimEdge();
    ~cSetStrovaTrimEdge();
    void operator+=(StrovaTrimEdge *newObject);
    STROVABOOL operator-=(StrovaTrimEdge *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaTrimEdge *NthObject(int ordinal);
    StrovaTrimEdge *ObjectNamed(char *nameIn);
    StrovaTrimEdge *ObjectIdentifiedBy(int identifier);
    int Count();
    // Pointers got earlier from NthObject or a lookup are dead after this, as the set owns its
    // edges.
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaTrimEdge **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaTrimEdge(const cSetStrovaTrimEdge &other) = delete;
    cSetStrovaTrimEdge &operator=(const cSetStrovaTrimEdge &other) = delete;
};

#endif
