#ifndef CSETSTROVASURFACECELL_H
#define CSETSTROVASURFACECELL_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaSurfaceCell;

// A geometry's owning set of surface cells, in insertion order.
class cSetStrovaSurfaceCell
{
public:
    cSetStrovaSurfaceCell();
    ~cSetStrovaSurfaceCell();
    void operator+=(StrovaSurfaceCell *newObject);
    STROVABOOL operator-=(StrovaSurfaceCell *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaSurfaceCell *NthObject(int ordinal);
    StrovaSurfaceCell *ObjectNamed(char *nameIn);
    StrovaSurfaceCell *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaSurfaceCell **objects;
    int allocated;
    int count;

private:
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    // Empties the surface-cell bags of the IJ surfaces the cells lie on, so that
    // deleting the model does not walk them.
    void PrepareModelDelete();

    // Copies would share and double-delete the elements.
    cSetStrovaSurfaceCell(const cSetStrovaSurfaceCell &other) = delete;
    cSetStrovaSurfaceCell &operator=(const cSetStrovaSurfaceCell &other) = delete;
};

#endif
