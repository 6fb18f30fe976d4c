/*
 * Stores a column of grid nodes in which each node keeps eight positions, one for each cell that
 * can meet there, so that neighbouring cells may be pulled apart. The array is filled with eight
 * equal positions per node, taken over ready-made, or read from a file. Access by cell corner goes
 * through CornerSlot, which finds the node and the slot, while ZStack and ZValue move all slots of
 * a node together. Without an array these calls do nothing.
 */
#include "StrovaSplitLine.h"
#include "Extra.hpp"
#include "GeometryRecords.hpp"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGridAxis.h"

#include <algorithm>
#include <climits>

namespace {

const int kSlots = 8;
// Nodes follow one another from k = 0, each as eight x, y, z triples, so node 2 starts at float
// 48.
const int kNodeFloats = 3 * kSlots;

void FillNode(float *node, float x, float y, float z)
{
    for (int s = 0; s < kSlots; s++) {
        node[3 * s] = x;
        node[3 * s + 1] = y;
        node[3 * s + 2] = z;
    }
}

} // namespace

// A non-null stackValuesIn is taken over as it is and freed with delete[] by the destructor, so it
// must come from new[] and hold 24 floats per node; x, y, step and origin are then unused.
StrovaSplitLine::StrovaSplitLine(StrovaGeometry *geometry, float x, float y, float step, float origin,
                                 float *stackValuesIn)
    : addresses(stackValuesIn), kLayers(std::max(ColumnNodeCount(geometry), 0))
{
    if (addresses != nullptr || kLayers == 0)
        return;
    addresses = new float[kNodeFloats * kLayers];
    // Accumulated node by node, in single precision.
    float z = origin;
    for (int k = 0; k < kLayers; k++) {
        FillNode(addresses + kNodeFloats * k, x, y, z);
        z += step;
    }
}

StrovaSplitLine::StrovaSplitLine(StrovaGeometry *geometry, int i, int j, StrovaGeometryObject *previous)
    : addresses(nullptr), kLayers(std::max(ColumnNodeCount(geometry), 0))
{
    if (kLayers == 0)
        return;
    addresses = new float[kNodeFloats * kLayers];
    StrovaGridAxis *iAxis = GridAxis(geometry, 0);
    StrovaGridAxis *jAxis = GridAxis(geometry, 1);
    StrovaGridAxis *kAxis = GridAxis(geometry, 2);
    for (int k = 0; k < kLayers; k++) {
        // Where the previous object has no position for a node (a pillar
        // without a stack that long), the node keeps the column's axis position.
        float x = iAxis != nullptr ? iAxis->ValueAt(i) : 0.0f;
        float y = jAxis != nullptr ? jAxis->ValueAt(j) : 0.0f;
        float z = kAxis->ValueAt(k);
        if (previous != nullptr) {
            // A thrown string ends the lookup for this node alone; the loop goes on to fill the
            // rest of the column.
            try {
                previous->Values(geometry, i, j, k, x, y, z);
            } catch (const char *) {
            }
        }
        FillNode(addresses + kNodeFloats * k, x, y, z);
    }
}

StrovaSplitLine::~StrovaSplitLine()
{
    delete[] addresses;
}

StrovaGeometry::StrovaVertexType StrovaSplitLine::VertexIs()
{
    return StrovaGeometry::S_SPLIT_LINE;
}

// newZValues must hold kLayers values. Differences in z between the slots of a node are lost,
// while x and y stay.
void StrovaSplitLine::ZStack(StrovaGeometry *, float *newZValues)
{
    if (newZValues == nullptr || addresses == nullptr)
        return;
    for (int k = 0; k < kLayers; k++)
        ZValue(k, newZValues[k]);
}

void StrovaSplitLine::ZValue(int k, float newZValue)
{
    if (addresses == nullptr || k < 0 || k >= kLayers)
        return;
    float *node = addresses + kNodeFloats * k;
    for (int s = 0; s < kSlots; s++)
        node[3 * s + 2] = newZValue;
}

float *StrovaSplitLine::CornerSlot(StrovaGeometry *geometry, int i, int j, int k, int corner)
{
    if (geometry == nullptr || addresses == nullptr || corner < 0 || corner > 7)
        return nullptr;
    int nodeI, nodeJ, nodeK;
    geometry->CellToNode(i, j, k, corner, nodeI, nodeJ, nodeK);
    // The range test covers K alone. The caller must pass a corner that lies on this column, since
    // one elsewhere would still yield a slot.
    if (nodeK < 0 || nodeK >= kLayers)
        return nullptr;
    return addresses + GenerateAddress(i, j, k, nodeI, nodeJ, nodeK);
}

void StrovaSplitLine::SetCornerNode(StrovaGeometry *geometry, int i, int j, int k, int corner, float x, float y,
                                    float z)
{
    float *slot = CornerSlot(geometry, i, j, k, corner);
    if (slot == nullptr)
        return;
    slot[0] = x;
    slot[1] = y;
    slot[2] = z;
}

void StrovaSplitLine::SetXValue(StrovaGeometry *geometry, int i, int j, int k, int corner, float x)
{
    float *slot = CornerSlot(geometry, i, j, k, corner);
    if (slot != nullptr)
        slot[0] = x;
}

void StrovaSplitLine::SetYValue(StrovaGeometry *geometry, int i, int j, int k, int corner, float y)
{
    float *slot = CornerSlot(geometry, i, j, k, corner);
    if (slot != nullptr)
        slot[1] = y;
}

void StrovaSplitLine::SetZValue(StrovaGeometry *geometry, int i, int j, int k, int corner, float z)
{
    float *slot = CornerSlot(geometry, i, j, k, corner);
    if (slot != nullptr)
        slot[2] = z;
}

void StrovaSplitLine::Values(StrovaGeometry *geometry, int i, int j, int k, int corner, float &x, float &y, float &z)
{
    float *slot = CornerSlot(geometry, i, j, k, corner);
    // The caller's x, y and z stay unchanged when the corner has no slot.
    if (slot == nullptr)
        return;
    x = slot[0];
    y = slot[1];
    z = slot[2];
}

// A node may hold eight different positions, so without a corner there is no single one to return;
// both overloads leave the references untouched.
void StrovaSplitLine::Values(StrovaGeometry *, int, int, int, float &, float &, float &) {}

void StrovaSplitLine::Values(int, float &) {}

// Slot 2a + c + 4b: a, c and b are 1 where the cell's I, J or K index differs
// from the node's, that is where the cell lies on the lower side of the node.
int StrovaSplitLine::GenerateAddress(int i, int j, int k, int iPrime, int jPrime, int kPrime)
{
    // Cell (3, 4, 5) at node (4, 4, 6) has a = 1, c = 0 and b = 1, hence slot 6 and address 24 * 6
    // + 18 = 162 for x, with y and z after it.
    int slot = 2 * (i == iPrime ? 0 : 1) + (j == jPrime ? 0 : 1) + 4 * (k == kPrime ? 0 : 1);
    return kNodeFloats * kPrime + 3 * slot;
}

void StrovaSplitLine::Archive(StrovaContext *context, int kLayersIn, FILE *archiveFile, STROVABOOL compress)
{
    ArchiveFloats(context, archiveFile, addresses, kNodeFloats * kLayers, kNodeFloats * kLayersIn, compress);
}

StrovaSplitLine::StrovaSplitLine(StrovaContext *context, int kLayersIn, FILE *archiveFile, STROVABOOL compress)
    : addresses(nullptr), kLayers(0)
{
    long long length = static_cast<long long>(kNodeFloats) * kLayersIn;
    // The first test keeps length within int for the cast below; the product is formed in long
    // long so that it cannot overflow before the test. On failure the line keeps a null array and
    // zero kLayers, the state that the other methods check for.
    if (kLayersIn > INT_MAX / kNodeFloats || !StoredCountFits(context, archiveFile, compress ? kLayersIn : length)) {
        myfreadfailure(context);
        return;
    }
    kLayers = kLayersIn;
    addresses = GeometryRecords::ReadFloats(context, archiveFile, static_cast<int>(length), compress);
}
