#ifndef CSETSTROVAPOLYLINENODE_H
#define CSETSTROVAPOLYLINENODE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaPolyLine;
class StrovaPolyLineNode;

// A polyline's owning set of inner nodes, from its left end to its right end.
// Only plain and avatar nodes are taken in.
class cSetStrovaPolyLineNode
{
public:
    cSetStrovaPolyLineNode(StrovaPolyLine *parentIn);
    ~cSetStrovaPolyLineNode();
    STROVABOOL operator+=(StrovaPolyLineNode *newObject);
    STROVABOOL operator-=(StrovaPolyLineNode *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaPolyLineNode *NthObject(int ordinal);
    StrovaPolyLineNode *ObjectNamed(char *nameIn);
    StrovaPolyLineNode *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaPolyLineNode **objects;
    int allocated;
    int count;
    StrovaPolyLine *parent;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaPolyLineNode(const cSetStrovaPolyLineNode &other) = delete;
    cSetStrovaPolyLineNode &operator=(const cSetStrovaPolyLineNode &other) = delete;

    // The set's records, for its writer and reader.
    template <class Walk>
    void Fields(Walk &w);
};

#endif
