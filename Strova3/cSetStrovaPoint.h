#ifndef CSETSTROVAPOINT_H
#define CSETSTROVAPOINT_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaPoint;

// A spline pillar's owning set of control points, in insertion order.
class cSetStrovaPoint
{
public:
    cSetStrovaPoint();
    ~cSetStrovaPoint();
    void operator+=(StrovaPoint *newObject);
    STROVABOOL operator-=(StrovaPoint *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaPoint *NthObject(int ordinal);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    int IndexOf(StrovaPoint *existingObject);

protected:
    StrovaPoint **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaPoint(const cSetStrovaPoint &other) = delete;
    cSetStrovaPoint &operator=(const cSetStrovaPoint &other) = delete;
};

#endif
