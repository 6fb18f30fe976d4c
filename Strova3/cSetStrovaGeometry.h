#ifndef CSETSTROVAGEOMETRY_H
#define CSETSTROVAGEOMETRY_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;
class StrovaObject;

// An owning set of grid geometries (the model's, a block unit's, a geobody part's,
// or a geometry's refinements), in insertion order.
class cSetStrovaGeometry
{
public:
    cSetStrovaGeometry();
    ~cSetStrovaGeometry();
    void operator+=(StrovaGeometry *newObject);
    STROVABOOL operator-=(StrovaGeometry *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaGeometry *NthObject(int ordinal);
    StrovaGeometry *ObjectNamed(char *nameIn);
    StrovaGeometry *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    void Dispose();
    STROVABOOL AnyFileTruncated();

protected:
    StrovaGeometry **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaGeometry(const cSetStrovaGeometry &other) = delete;
    cSetStrovaGeometry &operator=(const cSetStrovaGeometry &other) = delete;
};

#endif
