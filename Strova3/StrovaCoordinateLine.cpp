/*
 * Keeps a column of nodes on a straight line as two end points and a heap array of the depths
 * between them. Node 0 is the top point, node middleLayers + 1 the bottom point, and a node k in
 * between has its depth at middleZs[k - 1]; a k outside that range changes nothing. Archive writes
 * the ends, the middle count and the depths, and the reading constructor takes them back in the
 * same order.
 */
#include "StrovaCoordinateLine.h"
#include "Extra.hpp"
#include "GeometryRecords.hpp"
#include "StrovaContext.h"
#include "StrovaGeometry.h"

#include <algorithm>
#include <initializer_list>

StrovaCoordinateLine::StrovaCoordinateLine(StrovaGeometry *geometry, float xTopIn, float yTopIn, float zTopIn,
                                           float xBottomIn, float yBottomIn, float zBottomIn, float *middleValues)
    : xTop(xTopIn), yTop(yTopIn), zTop(zTopIn), xBottom(xBottomIn), yBottom(yBottomIn), zBottom(zBottomIn),
      middleZs(nullptr), middleLayers(0)
{
    int nodes = ColumnNodeCount(geometry);
    // A column of 5 nodes has 3 middle depths; one of 2 nodes or fewer has none, and middleZs then
    // stays null.
    middleLayers = std::max(nodes - 2, 0);
    if (middleLayers == 0)
        return;
    middleZs = new float[middleLayers];
    if (middleValues != nullptr) {
        std::copy(middleValues, middleValues + middleLayers, middleZs);
        return;
    }
    // At least 3 nodes get here, so the divisor is 2 or more. With a top of 100, a bottom of 140
    // and 5 nodes the step is 10 and the middle depths are 110, 120 and 130.
    float step = (zBottom - zTop) / static_cast<float>(nodes - 1);
    for (int m = 1; m <= middleLayers; m++)
        middleZs[m - 1] = zTop + static_cast<float>(m) * step;
}

StrovaCoordinateLine::~StrovaCoordinateLine()
{
    delete[] middleZs;
}

StrovaGeometry::StrovaVertexType StrovaCoordinateLine::VertexIs()
{
    return StrovaGeometry::S_COORDINATE_LINE;
}

// The caller's array holds the column's K values; a column of one node has
// that one value at both ends.
void StrovaCoordinateLine::ZStack(StrovaGeometry *geometry, float *newZValues)
{
    if (newZValues == nullptr)
        return;
    int nodes = ColumnNodeCount(geometry);
    // Without a usable count from the geometry the column's own count stands in, so that the
    // bottom index below cannot go negative.
    if (nodes < 1)
        nodes = middleLayers + 2;
    zTop = newZValues[0];
    // The first limit is the size of middleZs; the second keeps the caller's last value for the
    // bottom.
    for (int m = 1; m <= middleLayers && m <= nodes - 2; m++)
        middleZs[m - 1] = newZValues[m];
    zBottom = newZValues[nodes - 1];
}

void StrovaCoordinateLine::ZValue(int k, float newZValue)
{
    if (k == 0)
        zTop = newZValue;
    else if (k == middleLayers + 1)
        zBottom = newZValue;
    else if (k > 0 && k <= middleLayers)
        middleZs[k - 1] = newZValue;
}

void StrovaCoordinateLine::Values(StrovaGeometry *geometry, int i, int j, int k, int corner, float &x, float &y,
                                  float &z)
{
    GeometryRecords::CornerAsNode(this, geometry, i, j, k, corner, x, y, z);
}

// A middle node lies where its z meets the straight segment from the top to
// the bottom point, or on the segment's extension beyond either end.
void StrovaCoordinateLine::Values(StrovaGeometry *, int, int, int k, float &x, float &y, float &z)
{
    if (k == 0) {
        x = xTop;
        y = yTop;
        z = zTop;
    } else if (k == middleLayers + 1) {
        x = xBottom;
        y = yBottom;
        z = zBottom;
    } else if (k > 0 && k <= middleLayers) {
        float zk = middleZs[k - 1];
        // Ends at equal depth would divide by zero, so a middle node then takes the top's x and y.
        // With end depths 100 and 200 and zk 150, t is 0.5 and x lies halfway between the ends.
        float t = zTop == zBottom ? 0.0f : (zk - zTop) / (zBottom - zTop);
        x = xTop + t * (xBottom - xTop);
        y = yTop + t * (yBottom - yTop);
        z = zk;
    }
}

void StrovaCoordinateLine::Values(int k, float &z)
{
    if (k == 0)
        z = zTop;
    else if (k == middleLayers + 1)
        z = zBottom;
    else if (k > 0 && k <= middleLayers)
        z = middleZs[k - 1];
}

void StrovaCoordinateLine::Archive(StrovaContext *context, int, FILE *archiveFile, STROVABOOL compress)
{
    for (float end : {xTop, yTop, zTop, xBottom, yBottom, zBottom})
        myfprintf(context, archiveFile, end);
    myfprintf(context, archiveFile, middleLayers);
    myfprintf(context, archiveFile, middleZs, middleLayers, compress);
}

StrovaCoordinateLine::StrovaCoordinateLine(StrovaContext *context, FILE *archiveFile, STROVABOOL compress)
    : xTop(0.0f), yTop(0.0f), zTop(0.0f), xBottom(0.0f), yBottom(0.0f), zBottom(0.0f), middleZs(nullptr),
      middleLayers(0)
{
    for (float *end : {&xTop, &yTop, &zTop, &xBottom, &yBottom, &zBottom})
        myfscanf(context, archiveFile, end);
    int stored = 0;
    myfscanf(context, archiveFile, &stored);
    // The count is not tied to the caller's K: refuse one the file cannot hold.
    if (!StoredCountFits(context, archiveFile, stored)) {
        myfreadfailure(context);
        return;
    }
    // Set only once the count has passed, so that a refused record leaves a column of two nodes
    // and no array.
    middleLayers = stored;
    if (middleLayers == 0)
        return;
    middleZs = new float[middleLayers];
    myfscanf(context, archiveFile, middleZs, middleLayers, compress);
}
