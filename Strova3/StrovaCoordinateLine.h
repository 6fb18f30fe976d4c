#ifndef STROVACOORDINATELINE_H
#define STROVACOORDINATELINE_H

#include "StrovaGeometryObject.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;

// A straight node column from a top to a bottom point; the middle nodes keep
// only their z and take x and y from where that z lies on the line. Only the
// geometry makes, changes and reads one.
class StrovaCoordinateLine : public StrovaGeometryObject
{
private:
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    // Copies K - 2 middle depths, or spaces them evenly when middleValues is null.
    StrovaCoordinateLine(StrovaGeometry *geometry, float xTopIn, float yTopIn, float zTopIn, float xBottomIn,
                         float yBottomIn, float zBottomIn, float *middleValues);
    virtual StrovaGeometry::StrovaVertexType VertexIs();
    virtual void ZStack(StrovaGeometry *geometry, float *newZValues);
    virtual void ZValue(int k, float newZValue);
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, int corner, float &x, float &y, float &z);
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, float &x, float &y, float &z);
    virtual void Values(int k, float &z);

public:
    virtual ~StrovaCoordinateLine();

private:
    virtual void Archive(StrovaContext *context, int klayers, FILE *archiveFile, STROVABOOL compress);
    StrovaCoordinateLine(StrovaContext *context, FILE *archiveFile, STROVABOOL compress);

    float xTop;
    float yTop;
    float zTop;
    float xBottom;
    float yBottom;
    float zBottom;
    // Depths of nodes 1 to K - 2.
    float *middleZs;
    int middleLayers;
};

#endif
