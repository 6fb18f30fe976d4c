#ifndef STROVASPLITPOINT_H
#define STROVASPLITPOINT_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;

// The four corner positions of one split node of a coordinate array: x, y, z
// of corner 0, then of corners 1, 2 and 3. What a corner number stands for is
// the caller's convention. Owned by one entry of its array's split table.
class StrovaSplitPoint
{
public:
    ~StrovaSplitPoint();

private:
    friend class StrovaTripletArray;
    friend struct StrovaTestAccess;

    StrovaSplitPoint(float x, float y, float z);
    void SetCornerNode(int corner, float x, float y, float z);
    void Values(int corner, float &x, float &y, float &z);
    void Archive(StrovaContext *context, FILE *archiveFile, STROVABOOL compress);
    StrovaSplitPoint(StrovaContext *context, FILE *archiveFile, STROVABOOL compress);

    float *addresses;
};

#endif
