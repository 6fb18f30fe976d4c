#ifndef STROVAGEOMETRYOBJECT_H
#define STROVAGEOMETRYOBJECT_H

#include "boolSupport.h"
#include "StrovaGeometry.h"
#include <cstdio>

class StrovaContext;

// What a geometry asks of the object in one of its node columns. The
// geometry owns these objects and writes their records inside its data file;
// they have no identifier and no type code. The slot order is relied on by
// the Java layer, which deletes through the table: keep it.
class StrovaGeometryObject
{
public:
    StrovaGeometryObject();
    virtual ~StrovaGeometryObject();
    virtual StrovaGeometry::StrovaVertexType VertexIs() = 0;
    // Corner 0 to 7 of cell (i, j, k), the corner lying in this column.
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, int corner, float &x,
                        float &y, float &z) = 0;
    // Node (i, j, k) of this column.
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, float &x, float &y,
                        float &z) = 0;
    virtual void Values(int k, float &z) = 0;
    // Copies K depths; the caller keeps its array.
    virtual void ZStack(StrovaGeometry *geometry, float *newZValues) = 0;
    virtual void ZValue(int k, float newZValue) = 0;
    virtual void Archive(StrovaContext *context, int kLayers, FILE *archiveFile,
                         STROVABOOL compress) = 0;

private:
};

#endif
