/*
 * Keeps a node column as one float array in three blocks of kLayers values: x, then y, then z. The
 * methods that take a node reach its depth at 2 * kLayers + k and ignore a k outside the column.
 * The record holds no node count, so whoever reads it back must supply K.
 */
#include "StrovaCoordinatePolyLine.h"
#include "Extra.hpp"
#include "GeometryRecords.hpp"
#include "StrovaContext.h"
#include "StrovaGeometry.h"

#include <algorithm>
#include <climits>

StrovaCoordinatePolyLine::StrovaCoordinatePolyLine(StrovaGeometry *geometry, float *stackValuesIn)
    : value(stackValuesIn), kLayers(std::max(ColumnNodeCount(geometry), 0))
{
}

StrovaCoordinatePolyLine::~StrovaCoordinatePolyLine()
{
    delete[] value;
}

StrovaGeometry::StrovaVertexType StrovaCoordinatePolyLine::VertexIs()
{
    return StrovaGeometry::S_COORDINATE_POLYLINE;
}

void StrovaCoordinatePolyLine::ZStack(StrovaGeometry *, float *newZValues)
{
    if (newZValues == nullptr || value == nullptr)
        return;
    // Only the z block changes, so nodes move vertically. With 4 nodes, x fills 0 to 3, y 4 to 7
    // and z 8 to 11; the caller must give kLayers values.
    std::copy(newZValues, newZValues + kLayers, value + 2 * kLayers);
}

void StrovaCoordinatePolyLine::ZValue(int k, float newZValue)
{
    if (value != nullptr && k >= 0 && k < kLayers)
        value[2 * kLayers + k] = newZValue;
}

void StrovaCoordinatePolyLine::Values(StrovaGeometry *geometry, int i, int j, int k, int corner, float &x, float &y,
                                      float &z)
{
    GeometryRecords::CornerAsNode(this, geometry, i, j, k, corner, x, y, z);
}

void StrovaCoordinatePolyLine::Values(StrovaGeometry *, int, int, int k, float &x, float &y, float &z)
{
    if (value == nullptr || k < 0 || k >= kLayers)
        return;
    x = value[k];
    y = value[kLayers + k];
    z = value[2 * kLayers + k];
}

void StrovaCoordinatePolyLine::Values(int k, float &z)
{
    if (value != nullptr && k >= 0 && k < kLayers)
        z = value[2 * kLayers + k];
}

void StrovaCoordinatePolyLine::Archive(StrovaContext *context, int, FILE *archiveFile, STROVABOOL compress)
{
    int length = 3 * kLayers;
    ArchiveFloats(context, archiveFile, value, length, length, compress);
}

StrovaCoordinatePolyLine::StrovaCoordinatePolyLine(StrovaContext *context, int kLayersIn, FILE *archiveFile,
                                                   STROVABOOL compress)
    : value(nullptr), kLayers(0)
{
    long long length = 3LL * kLayersIn;
    // The product is formed in 64 bits and K is held to INT_MAX / 3, so that the cast to int below
    // keeps the length whole. A refused K leaves kLayers 0 and value null, which the accessors
    // treat as an empty column.
    if (kLayersIn > INT_MAX / 3 || !StoredCountFits(context, archiveFile, compress ? kLayersIn : length)) {
        myfreadfailure(context);
        return;
    }
    kLayers = kLayersIn;
    value = GeometryRecords::ReadFloats(context, archiveFile, static_cast<int>(length), compress);
}
