#ifndef STROVACOORDINATEPOLYLINE_H
#define STROVACOORDINATEPOLYLINE_H

#include "StrovaGeometryObject.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;

// A node column with its own x, y and z per node. Only the geometry makes,
// changes and reads one.
class StrovaCoordinatePolyLine : public StrovaGeometryObject
{
private:
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    // Keeps the caller's array of 3 * K floats (from new[]) and frees it with itself.
    StrovaCoordinatePolyLine(StrovaGeometry *geometry, float *stackValuesIn);
    virtual StrovaGeometry::StrovaVertexType VertexIs();
    virtual void ZStack(StrovaGeometry *geometry, float *newZValues);
    virtual void ZValue(int k, float newZValue);
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, int corner, float &x, float &y, float &z);
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, float &x, float &y, float &z);
    virtual void Values(int k, float &z);

public:
    virtual ~StrovaCoordinatePolyLine();

private:
    virtual void Archive(StrovaContext *context, int kLayersIn, FILE *archiveFile, STROVABOOL compress);
    StrovaCoordinatePolyLine(StrovaContext *context, int kLayersIn, FILE *archiveFile, STROVABOOL compress);

    // All K x values, then all K y values, then all K z values.
    float *value;
    int kLayers;
};

#endif
