#ifndef CSETSTROVAEDGESET_H
#define CSETSTROVAEDGESET_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaEdgeSet;
class StrovaObject;

// An owning set of edge sets (a wireframe's, or a macro volume's read from an old file).
class cSetStrovaEdgeSet
{
public:
    cSetStrovaEdgeSet();
    ~cSetStrovaEdgeSet();
    void operator+=(StrovaEdgeSet *newObject);
    STROVABOOL operator-=(StrovaEdgeSet *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaEdgeSet *NthObject(int ordinal);
    StrovaEdgeSet *ObjectNamed(char *nameIn);
    StrovaEdgeSet *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaEdgeSet **objects;
    int allocated;
    int count;

private:
    friend class StrovaMacroVolume;
    friend struct StrovaTestAccess;

    // Forgets every element without deleting it, once the macro volume has handed
    // its old edge sets to wireframes.
    void GiveUpObjects();

    // Copies would share and double-delete the elements.
    cSetStrovaEdgeSet(const cSetStrovaEdgeSet &other) = delete;
    cSetStrovaEdgeSet &operator=(const cSetStrovaEdgeSet &other) = delete;
};

#endif
