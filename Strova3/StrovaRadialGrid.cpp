/*
 * Holds the node coordinates of a radial grid, with optional well centres, and moves them in and
 * out of an archive. Accept takes arrays over and Set copies them; both check the counts through
 * NodeCounts first, store the counts beside the arrays, and end in SetupGrid, which passes the
 * node counts to the parent geometry's grid axes. Array lengths are not stored: they are worked
 * out from the cell counts whenever needed, so counts and arrays must change together. Archive and
 * the reading constructor must keep the same field order.
 */
#include "StrovaRadialGrid.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaContext.h"
#include "Extra.hpp"
#include "GeometryRecords.hpp"

#include <algorithm>
#include <climits>

using GeometryRecords::CopyOrZero;
using GeometryRecords::DeleteEach;
using GeometryRecords::RegrowEach;

namespace {

// The node counts of the given cell counts, or false when a count is
// negative or their product does not fit an int.
bool NodeCounts(int radialCells, int angularCells, STROVABOOL closed, int kLayers, int *nodes)
{
    *nodes = 0;
    // The result is already 0 here, so each refusal leaves a count of 0, which Nodes() passes on
    // as it is.
    if (radialCells < 0 || angularCells < 0 || kLayers < 0)
        return false;
    // With 2 radial cells, 3 angular cells and 1 layer, an open ring gives 3 x 4 x 2 = 24 nodes
    // and a closed one 3 x 3 x 2 = 18.
    long long product =
        static_cast<long long>(StrovaRadialGrid::MaxI(radialCells)) * StrovaRadialGrid::MaxJ(angularCells, closed);
    // Checked before the K factor comes in: two int-sized factors fit a long long, but three might
    // not.
    if (product > INT_MAX)
        return false;
    product *= StrovaRadialGrid::MaxK(kLayers);
    if (product > INT_MAX)
        return false;
    *nodes = static_cast<int>(product);
    return true;
}

// At most count entries from low on, stopping at valid; the number copied.
int CopyWindow(const float *source, int valid, int low, int count, float *target, int offset)
{
    // With 18 valid entries, a low of 15 and a count of 10, n is min(10, 3) = 3.
    int n = std::min(count, valid - low);
    if (low < 0 || offset < 0 || n <= 0)
        return 0;
    // A null target copies nothing but still gets the count back, so a caller can ask for the size
    // first or leave out an array it does not want.
    if (target != nullptr)
        std::copy(source + low, source + low + n, target + offset);
    return n;
}

void WriteCoded(StrovaContext *context, FILE *file, float *array, int count)
{
    // Nothing is written for an empty array. The reader works out the same count from the stored
    // cell counts, so both sides agree without a marker.
    if (count <= 0)
        return;
    if (array != nullptr) {
        myfprintf(context, file, array, count, 1);
        return;
    }
    // Arrays never set still take the record's room: all zeros.
    float *zeros = new float[count]();
    myfprintf(context, file, zeros, count, 1);
    delete[] zeros;
}

float *ReadCoded(StrovaContext *context, FILE *file, int count)
{
    // The last argument matches the one WriteCoded passes to myfprintf; change the two together.
    return GeometryRecords::ReadFloats(context, file, count, 1);
}

} // namespace

// The geometry is told last, when every member has its starting value, because it receives a
// pointer to this object.
StrovaRadialGrid::StrovaRadialGrid(StrovaGeometry *lgrGeometry)
    : parentGeometry(lgrGeometry), wellboreID(0), kLayers(0), angularCells(0), radialCells(0), closed(0),
      vertexX(nullptr), vertexY(nullptr), vertexZ(nullptr), centerX(nullptr), centerY(nullptr), centerZ(nullptr),
      centerMD(nullptr)
{
    // The geometry refuses any kind but radial; nothing is allocated yet.
    if (lgrGeometry != nullptr)
        lgrGeometry->SetRadialGrid(this);
}

// Delegating to the other constructor with null gives every member a starting value and skips the
// call to the geometry; Relink supplies the parent later. It also means that the destructor runs
// if a read below throws.
StrovaRadialGrid::StrovaRadialGrid(StrovaContext *context, FILE *archiveFile) : StrovaRadialGrid(nullptr)
{
    int layers = 0;
    int angular = 0;
    int radial = 0;
    STROVABOOL closedIn = 0;
    myfscanf(context, archiveFile, &layers);
    myfscanf(context, archiveFile, &angular);
    myfscanf(context, archiveFile, &radial);
    myfscanf(context, archiveFile, &closedIn);
    int nodes = 0;
    // The counts stay in locals until they pass, so a refused record leaves a grid with zero
    // counts and null arrays.
    if (!NodeCounts(radial, angular, closedIn, layers, &nodes)) {
        myfreadfailure(context);
        return;
    }
    kLayers = layers;
    angularCells = angular;
    radialCells = radial;
    closed = closedIn;
    vertexX = ReadCoded(context, archiveFile, nodes);
    vertexY = ReadCoded(context, archiveFile, nodes);
    vertexZ = ReadCoded(context, archiveFile, nodes);
    int hasCenters = 0;
    myfscanf(context, archiveFile, &hasCenters);
    // Any flag but 1 leaves the four centre arrays null. MaxK() relies on kLayers having been
    // stored above.
    if (hasCenters == 1) {
        const int k = MaxK();
        centerX = ReadCoded(context, archiveFile, k);
        centerY = ReadCoded(context, archiveFile, k);
        centerZ = ReadCoded(context, archiveFile, k);
        centerMD = ReadCoded(context, archiveFile, k);
    }
}

StrovaRadialGrid::~StrovaRadialGrid()
{
    DeleteEach({&vertexX, &vertexY, &vertexZ, &centerX, &centerY, &centerZ, &centerMD});
}

int StrovaRadialGrid::MaxI()
{
    return MaxI(radialCells);
}

int StrovaRadialGrid::MaxJ()
{
    return MaxJ(angularCells, closed);
}

int StrovaRadialGrid::MaxK()
{
    return MaxK(kLayers);
}

int StrovaRadialGrid::Nodes()
{
    return Nodes(radialCells, angularCells, closed, kLayers);
}

// The null check matters: a grid never filled has zero cells, yet Nodes() gives 1 x 1 x 1 = 1 for
// it. The other length methods guard in the same way.
int StrovaRadialGrid::VertexXLength()
{
    return vertexX != nullptr ? Nodes() : 0;
}

int StrovaRadialGrid::VertexYLength()
{
    return vertexY != nullptr ? Nodes() : 0;
}

int StrovaRadialGrid::VertexZLength()
{
    return vertexZ != nullptr ? Nodes() : 0;
}

// Hands out the grid's own storage, null until set. The pointer must not be kept across Accept or
// Set, which may delete the array.
float *StrovaRadialGrid::VertexX()
{
    return vertexX;
}

float *StrovaRadialGrid::VertexY()
{
    return vertexY;
}

float *StrovaRadialGrid::VertexZ()
{
    return vertexZ;
}

// Copies the same window of all three arrays and returns the entries copied per array, not their
// sum. All three must be present, or nothing is copied.
int StrovaRadialGrid::CopyArrays(int lowNdx, int count, float *preAllocatedX, float *preAllocatedY,
                                 float *preAllocatedZ, int offset)
{
    if (vertexX == nullptr || vertexY == nullptr || vertexZ == nullptr)
        return 0;
    const int nodes = Nodes();
    CopyWindow(vertexX, nodes, lowNdx, count, preAllocatedX, offset);
    CopyWindow(vertexY, nodes, lowNdx, count, preAllocatedY, offset);
    // All three calls clip against the same node count, so the last result stands for the others.
    return CopyWindow(vertexZ, nodes, lowNdx, count, preAllocatedZ, offset);
}

float *StrovaRadialGrid::CenterX()
{
    return centerX;
}

float *StrovaRadialGrid::CenterY()
{
    return centerY;
}

float *StrovaRadialGrid::CenterZ()
{
    return centerZ;
}

float *StrovaRadialGrid::CenterMD()
{
    return centerMD;
}

int StrovaRadialGrid::CenterXLength()
{
    return centerX != nullptr ? MaxK() : 0;
}

int StrovaRadialGrid::CenterYLength()
{
    return centerY != nullptr ? MaxK() : 0;
}

int StrovaRadialGrid::CenterZLength()
{
    return centerZ != nullptr ? MaxK() : 0;
}

int StrovaRadialGrid::CenterMDLength()
{
    return centerMD != nullptr ? MaxK() : 0;
}

// Works like CopyArrays, but the window runs over K nodes, since there is one centre for each of
// them.
int StrovaRadialGrid::CopyCenter(int lowNdx, int count, float *preAllocatedX, float *preAllocatedY,
                                 float *preAllocatedZ, float *preAllocatedMD, int offset)
{
    if (centerX == nullptr || centerY == nullptr || centerZ == nullptr || centerMD == nullptr)
        return 0;
    const int k = MaxK();
    CopyWindow(centerX, k, lowNdx, count, preAllocatedX, offset);
    CopyWindow(centerY, k, lowNdx, count, preAllocatedY, offset);
    CopyWindow(centerZ, k, lowNdx, count, preAllocatedZ, offset);
    return CopyWindow(centerMD, k, lowNdx, count, preAllocatedMD, offset);
}

// One node more than cells, short of overflowing for the largest count.
int StrovaRadialGrid::MaxI(int radialCells)
{
    return radialCells < INT_MAX ? radialCells + 1 : INT_MAX;
}

// In a closed ring the last cell ends on the nodes where the first begins, so 4 angular cells need
// 4 nodes; an open ring needs 5.
int StrovaRadialGrid::MaxJ(int angularCells, STROVABOOL closed)
{
    if (closed == 1)
        return angularCells;
    return angularCells < INT_MAX ? angularCells + 1 : INT_MAX;
}

int StrovaRadialGrid::MaxK(int kLayers)
{
    return kLayers < INT_MAX ? kLayers + 1 : INT_MAX;
}

int StrovaRadialGrid::Nodes(int radialCells, int angularCells, STROVABOOL closed, int kLayers)
{
    // Counts whose product cannot be held give no nodes rather than an overflow.
    int nodes = 0;
    NodeCounts(radialCells, angularCells, closed, kLayers, &nodes);
    return nodes;
}

// Ownership passes in on every path: arrays that are refused are deleted here, so the caller must
// not use or free them afterwards. They must not be arrays this grid already holds, since those
// are deleted before the new ones are stored.
void StrovaRadialGrid::Accept(int radialCellsIn, int angularCellsIn, int kLayersIn, STROVABOOL closedIn,
                              float *vertexXin, float *vertexYin, float *vertexZin, float *centerXin, float *centerYin,
                              float *centerZin, float *centerMDin)
{
    int nodes = 0;
    const bool sound = NodeCounts(radialCellsIn, angularCellsIn, closedIn, kLayersIn, &nodes);
    const bool centres = centerXin != nullptr && centerYin != nullptr && centerZin != nullptr && centerMDin != nullptr;
    if (!sound || !centres) {
        // Centres come all four or not at all; counts without nodes are refused.
        DeleteEach({&centerXin, &centerYin, &centerZin, &centerMDin});
    }
    if (!sound) {
        // The arrays were handed over all the same.
        DeleteEach({&vertexXin, &vertexYin, &vertexZin});
        // The grid keeps its earlier arrays and counts.
        return;
    }
    DeleteEach({&vertexX, &vertexY, &vertexZ, &centerX, &centerY, &centerZ, &centerMD});
    vertexX = vertexXin;
    vertexY = vertexYin;
    vertexZ = vertexZin;
    centerX = centerXin;
    centerY = centerYin;
    centerZ = centerZin;
    centerMD = centerMDin;
    radialCells = radialCellsIn;
    angularCells = angularCellsIn;
    kLayers = kLayersIn;
    closed = closedIn;
    SetupGrid();
}

// Unlike Accept, refused counts leave nothing to free, and the grid stays as it was.
void StrovaRadialGrid::Set(int radialCellsIn, int angularCellsIn, int kLayersIn, STROVABOOL closedIn, float *vertexXin,
                           float *vertexYin, float *vertexZin, float *centerXin, float *centerYin, float *centerZin,
                           float *centerMDin)
{
    int nodes = 0;
    if (!NodeCounts(radialCellsIn, angularCellsIn, closedIn, kLayersIn, &nodes))
        return;
    // Nodes() still answers for the old counts here, which is why the members are assigned only at
    // the end. The null checks are needed as well: on a new grid, zero cells ask for 1 node and
    // Nodes() already says 1, though no array exists. Storage is reused whenever the totals match,
    // even if the shape differs.
    if (nodes != Nodes() || vertexX == nullptr || vertexY == nullptr || vertexZ == nullptr) {
        RegrowEach({&vertexX, &vertexY, &vertexZ}, 0, nodes);
    }
    CopyOrZero(vertexX, vertexXin, nodes);
    CopyOrZero(vertexY, vertexYin, nodes);
    CopyOrZero(vertexZ, vertexZin, nodes);

    // centerXin alone decides whether the grid has centres; without it, earlier ones are dropped.
    if (centerXin != nullptr) {
        const int k = MaxK(kLayersIn);
        // MaxK(kLayersIn) is the new length and MaxK() the one the present arrays have.
        if (k != MaxK() || centerX == nullptr || centerY == nullptr || centerZ == nullptr || centerMD == nullptr) {
            RegrowEach({&centerX, &centerY, &centerZ, &centerMD}, 0, k);
        }
        CopyOrZero(centerX, centerXin, k);
        CopyOrZero(centerY, centerYin, k);
        CopyOrZero(centerZ, centerZin, k);
        CopyOrZero(centerMD, centerMDin, k);
    } else {
        DeleteEach({&centerX, &centerY, &centerZ, &centerMD});
    }
    radialCells = radialCellsIn;
    angularCells = angularCellsIn;
    kLayers = kLayersIn;
    closed = closedIn;
    SetupGrid();
}

// An object of another kind, or null, clears the parent, after which SetupGrid does nothing. The
// axes are not updated here.
void StrovaRadialGrid::Relink(StrovaObject *object)
{
    parentGeometry =
        object != nullptr && object->IsOfType(S_StrovaGeometry) ? static_cast<StrovaGeometry *>(object) : nullptr;
}

// The counts go first because the reader needs them to know how many values each array has.
void StrovaRadialGrid::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, kLayers);
    myfprintf(context, archiveFile, angularCells);
    myfprintf(context, archiveFile, radialCells);
    myfprintf(context, archiveFile, closed);
    const int nodes = Nodes();
    WriteCoded(context, archiveFile, vertexX, nodes);
    WriteCoded(context, archiveFile, vertexY, nodes);
    WriteCoded(context, archiveFile, vertexZ, nodes);
    // The flag stands for all four arrays, so one missing centre array means that none is written.
    if (centerX == nullptr || centerY == nullptr || centerZ == nullptr || centerMD == nullptr) {
        myfprintf(context, archiveFile, 0);
        return;
    }
    myfprintf(context, archiveFile, 1);
    const int k = MaxK();
    WriteCoded(context, archiveFile, centerX, k);
    WriteCoded(context, archiveFile, centerY, k);
    WriteCoded(context, archiveFile, centerZ, k);
    WriteCoded(context, archiveFile, centerMD, k);
}

// Called after the new counts are stored, since it reads them through MaxI(), MaxJ() and MaxK(). A
// grid without a parent, or whose geometry has no grid yet, is left alone.
void StrovaRadialGrid::SetupGrid()
{
    if (parentGeometry == nullptr || parentGeometry->Grid() == nullptr)
        return;
    StrovaGrid *grid = parentGeometry->Grid();
    const int counts[3] = {MaxI(), MaxJ(), MaxK()};
    for (int axis = 0; axis < 3; axis++) {
        StrovaGridAxis *gridAxis = grid->Axis(axis);
        if (gridAxis != nullptr)
            gridAxis->SetCount(counts[axis]);
    }
}
