#ifndef STROVAZSTACK_H
#define STROVAZSTACK_H

#include "StrovaGeometryObject.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;

// A node column whose x and y come from the grid's I and J axes and whose K
// depths are stored. Only the geometry makes, changes and reads one.
class StrovaZStack : public StrovaGeometryObject
{
private:
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    // Fills the stack with the K axis values.
    StrovaZStack(StrovaGeometry *geometry);
    // Keeps the caller's array of K floats (from new[]) and frees it with itself.
    StrovaZStack(StrovaGeometry *geometry, float *stackValuesIn);
    virtual void ZStack(StrovaGeometry *geometry, float *newZValues);
    virtual void ZValue(int k, float newZValue);
    virtual StrovaGeometry::StrovaVertexType VertexIs();
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, int corner, float &x, float &y, float &z);
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, float &x, float &y, float &z);
    virtual void Values(int k, float &z);

public:
    virtual ~StrovaZStack();

private:
    StrovaZStack(StrovaContext *context, int kLayers, FILE *archiveFile, STROVABOOL compress);
    virtual void Archive(StrovaContext *context, int kLayers, FILE *archiveFile, STROVABOOL compress);

    float *value;
    // Entries of value: the geometry's K when the stack was made or read.
    int count;
};

#endif
