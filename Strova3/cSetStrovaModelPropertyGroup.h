#ifndef CSETSTROVAMODELPROPERTYGROUP_H
#define CSETSTROVAMODELPROPERTYGROUP_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaModelPropertyGroup;
class StrovaObject;
class StrovaPropertyGroup;

// The model's owning set of model property groups, in insertion order.
class cSetStrovaModelPropertyGroup
{
public:
    cSetStrovaModelPropertyGroup();
    ~cSetStrovaModelPropertyGroup();
    void operator+=(StrovaModelPropertyGroup *newObject);
    STROVABOOL operator-=(StrovaModelPropertyGroup *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaModelPropertyGroup *NthObject(int ordinal);
    StrovaModelPropertyGroup *ObjectNamed(char *nameIn);
    StrovaModelPropertyGroup *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaModelPropertyGroup **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;
    friend class StrovaModel;

    // Has every model property group let go of the property group.
    void RemoveGroup(StrovaPropertyGroup *groupToDrop);

    // Copies would share and double-delete the elements.
    cSetStrovaModelPropertyGroup(const cSetStrovaModelPropertyGroup &other) = delete;
    cSetStrovaModelPropertyGroup &operator=(const cSetStrovaModelPropertyGroup &other) = delete;
};

#endif
