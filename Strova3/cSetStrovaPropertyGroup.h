#ifndef CSETSTROVAPROPERTYGROUP_H
#define CSETSTROVAPROPERTYGROUP_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaPropertyGroup;

// An owning set of property groups (the model's, a unit's, a geobody's or a
// surface's), in insertion order.
class cSetStrovaPropertyGroup
{
public:
    cSetStrovaPropertyGroup();
    ~cSetStrovaPropertyGroup();
    void operator+=(StrovaPropertyGroup *newObject);
    STROVABOOL operator-=(StrovaPropertyGroup *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaPropertyGroup *NthObject(int ordinal);
    StrovaPropertyGroup *ObjectNamed(char *nameIn);
    StrovaPropertyGroup *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaPropertyGroup **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaPropertyGroup(const cSetStrovaPropertyGroup &other) = delete;
    cSetStrovaPropertyGroup &operator=(const cSetStrovaPropertyGroup &other) = delete;
};

#endif
