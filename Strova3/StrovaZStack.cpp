#include "StrovaZStack.h"
#include "Extra.hpp"
#include "GeometryRecords.hpp"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGridAxis.h"

#include <algorithm>

StrovaZStack::StrovaZStack(StrovaGeometry *geometry) : value(nullptr), count(std::max(ColumnNodeCount(geometry), 0))
{
    // An empty column keeps value null, which the setters and readers below test for.
    if (count == 0)
        return;
    value = new float[count];
    StrovaGridAxis *kAxis = GridAxis(geometry, 2);
    for (int k = 0; k < count; k++)
        value[k] = kAxis->ValueAt(k);
}

// The count comes from the geometry, not from the array, so the array must hold at least that many
// floats.
StrovaZStack::StrovaZStack(StrovaGeometry *geometry, float *stackValuesIn)
    : value(stackValuesIn), count(std::max(ColumnNodeCount(geometry), 0))
{
}

StrovaZStack::~StrovaZStack()
{
    delete[] value;
}

void StrovaZStack::ZStack(StrovaGeometry *, float *newZValues)
{
    if (newZValues == nullptr || value == nullptr)
        return;
    // The depths are copied into the existing array, so newZValues needs count entries and stays
    // the caller's.
    std::copy(newZValues, newZValues + count, value);
}

void StrovaZStack::ZValue(int k, float newZValue)
{
    if (value != nullptr && k >= 0 && k < count)
        value[k] = newZValue;
}

StrovaGeometry::StrovaVertexType StrovaZStack::VertexIs()
{
    return StrovaGeometry::S_UNEQUAL_AXIS;
}

void StrovaZStack::Values(StrovaGeometry *geometry, int i, int j, int k, int corner, float &x, float &y, float &z)
{
    GeometryRecords::CornerAsNode(this, geometry, i, j, k, corner, x, y, z);
}

void StrovaZStack::Values(StrovaGeometry *geometry, int i, int j, int k, float &x, float &y, float &z)
{
    if (value == nullptr || k < 0 || k >= count)
        return;
    StrovaGridAxis *iAxis = GridAxis(geometry, 0);
    StrovaGridAxis *jAxis = GridAxis(geometry, 1);
    // A missing axis leaves only its own coordinate as the caller set it.
    if (iAxis != nullptr)
        x = iAxis->ValueAt(i);
    if (jAxis != nullptr)
        y = jAxis->ValueAt(j);
    z = value[k];
}

void StrovaZStack::Values(int k, float &z)
{
    if (value != nullptr && k >= 0 && k < count)
        z = value[k];
}

StrovaZStack::StrovaZStack(StrovaContext *context, int kLayers, FILE *archiveFile, STROVABOOL compress)
    : value(nullptr), count(0)
{
    // The layer count is checked before it sizes the read; a refused one leaves an empty stack.
    if (!StoredCountFits(context, archiveFile, kLayers)) {
        myfreadfailure(context);
        return;
    }
    count = kLayers;
    value = GeometryRecords::ReadFloats(context, archiveFile, count, compress);
}

void StrovaZStack::Archive(StrovaContext *context, int kLayers, FILE *archiveFile, STROVABOOL compress)
{
    ArchiveFloats(context, archiveFile, value, count, kLayers, compress);
}
