/*
 * Keeps the node positions of a structured grid in a table with one column object per (i, j),
 * where a null entry means that the position follows from the grid axes or the reference surfaces.
 * Setters replace or promote a column to a richer kind; readers ask the column object, or derive
 * the position when there is none. Refinements hang below their parent as a tree, and implicit
 * ones refuse node access through the guard functions. The bulky data live in a data file named
 * from the model path and the identifier, so they can be loaded, dropped and written apart from
 * the record. One template walks the record and another the data body, for reading and writing
 * alike, and relinking must follow a read before the pointers can be used.
 */
#include "StrovaGeometry.h"

#include "CellNumbers.hpp"
#include "LetGo.hpp"
#include "StrovaStairSteppedFault.h"
#include "StrovaGeobodyPart.h"
#include "StrovaBlockUnit.h"
#include "FileFormat.hpp"
#include "GridAxes.hpp"
#include "Extra.hpp"
#include "StrovaBitArray.h"
#include "StrovaColor.h"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaContextState.hpp"
#include "StrovaCoordinateLine.h"
#include "StrovaCoordinatePolyLine.h"
#include "StrovaGeometryObject.h"
#include "StrovaGeometryUnit.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaIdTree.h"
#include "StrovaInterfaceSurfaceDesc.h"
#include "StrovaModel.h"
#include "StrovaParametricLGRMap.h"
#include "StrovaPillar.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaRadialGrid.h"
#include "StrovaIJSurface.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSplitLine.h"
#include "StrovaSurfaceToGrid.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"
#include "StrovaUnstructuredGrid.h"
#include "StrovaWellboreCell.h"
#include "StrovaZStack.h"
#include "cSetStrovaGeometry.h"
#include "cSetStrovaGeometryUnit.h"
#include "cSetStrovaInterfaceSurfaceDesc.h"
#include "cSetStrovaProperty.h"
#include "cSetStrovaStairSteppedFault.h"
#include "cSetStrovaSurfaceCell.h"
#include "cSetStrovaSurfaceToGrid.h"
#include "cSetStrovaWellboreCell.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <unistd.h>

namespace {

// Size of the buffer that takes the header line of a text data file. ReadData hands it over
// through sizeof, so the line is read within this bound.
const int kHeaderLine = 255;

// These texts are thrown as they are, so a handler has to catch const char *, not std::exception.
// String literals live as long as the program, which keeps the pointer valid after the stack has
// unwound.
const char *const kSetImplicit = "Illegal attempt to set geometry of implicit LGR";
const char *const kReadImplicit = "Illegal attempt to read geometry of implicit LGR";
const char *const kSetNonCPG = "Illegal attempt to set geometry of non-CPG LGR";
const char *const kReadNonCPG = "Illegal attempt to read geometry of non-CPG LGR";
// Thrown by the unstructured constructor before it attaches anything to the parent, and by
// SetUnstructuredGrid when the grid kind is corner-point or radial.
const char *const kUnstructuredOnStructured =
    "Illegal attempt to assign an unstructured grid to a structured geometry.";
const char *const kRadialOnNonRadial = "Illegal attempt to assign a radial grid to a non radial geometry.";
// The pillar throws the same text for a node past its Z stack.
const char *const kCornerOutOfRange = "Request for corner values is out of range.";

// The z of a node that has no single position.
const float kNoPosition = std::numeric_limits<float>::min();

// True for the four kinds that are defined by a parent window or by weights. GuardSetting and
// GuardReading refuse node access for them, and BeginRefinement lets them inherit the parent's
// missing value. S_NOT_LGR and S_UNCONSTRAINED give false, so those geometries can hold columns of
// their own.
bool IsImplicit(StrovaGeometry::StrovaLGRType type)
{
    return type == StrovaGeometry::S_RULE_BASED || type == StrovaGeometry::S_WEIGHT_BASED ||
           type == StrovaGeometry::S_RULE_BASED_NOSPAN || type == StrovaGeometry::S_WEIGHT_BASED_NOSPAN;
}

// Gives a new[] copy that the caller owns, or null for a null source or a length of 0 or less. The
// weight constructor derives its stored length from that null, which keeps pointer and length in
// agreement.
double *CopyOf(double *values, int length)
{
    if (values == nullptr || length <= 0)
        return nullptr;
    double *copy = new double[length];
    std::memcpy(copy, values, sizeof(double) * static_cast<size_t>(length));
    return copy;
}

// A stored count the rest of the file cannot hold is refused before anything
// is allocated for it.
bool CountFits(StrovaContext *context, FILE *file, long long count, long bytesPerValue)
{
    return myfcountfits(context, file, count, bytesPerValue, 2) != 0;
}

// A caller's buffer is filled from `offset` on with at most `count` values:
// both must be positive and their sum an index.
bool BufferFits(void *buffer, int offset, int count)
{
    // An offset of 0 is accepted. The sum is tested by subtraction because offset + count could
    // overflow first: with offset 2147483640 and count 10 the limit is 2147483637, so the buffer
    // is refused.
    return buffer != nullptr && offset >= 0 && count > 0 && offset <= INT_MAX - count;
}

// Takes the pointer by reference so that the member itself becomes null. SetUnstructuredGrid,
// SetRadialGrid and the reading half of DataFields depend on this: no stale address stays behind
// if the step that follows supplies no new object.
template <class T>
void DeleteCompanion(T *&object)
{
    delete object;
    object = nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

StrovaGeometry::StrovaGeometry(StrovaModel *parentModelIn, StrovaGrid *existingGrid, float missingValueIn)
    : StrovaHistoryObject(parentModelIn->Context())
{
    // Has to run before anything else, since the members hold no defined value until then and the
    // sets are allocated here. The grid and the model are assigned next because
    // CommonInitialization sizes its tables from the one and passes the other to the status array.
    ClearFields();
    parentModel = parentModelIn;
    grid = existingGrid;
    missingValue = missingValueIn;
    CommonInitialization();
}

// With both surfaces given, IsProportional is true, and columns without an object get depths
// spread evenly between the two, inset by the offsets. The surfaces are borrowed: the destructor
// does not delete them.
StrovaGeometry::StrovaGeometry(StrovaModel *parentModelIn, StrovaGrid *existingGrid, float missingValueIn,
                               StrovaReferenceSurface *topSurfaceIn, float topOffsetIn,
                               StrovaReferenceSurface *bottomSurfaceIn, float bottomOffsetIn)
    : StrovaGeometry(parentModelIn, existingGrid, missingValueIn)
{
    referenceSurface1 = topSurfaceIn;
    referenceSurface2 = bottomSurfaceIn;
    offset1 = topOffsetIn;
    offset2 = bottomOffsetIn;
}

// The second surface stays null, which is what makes IsReferenced true and IsProportional false.
// Depths then step away from the one surface by a fixed thickness, in the direction that the lap
// type chooses.
StrovaGeometry::StrovaGeometry(StrovaModel *parentModelIn, StrovaGrid *existingGrid, float missingValueIn,
                               StrovaReferenceSurface *referenceSurfaceIn, float referenceOffsetIn, float thicknessIn,
                               StrovaLapType onOffLapIn)
    : StrovaGeometry(parentModelIn, existingGrid, missingValueIn)
{
    referenceSurface1 = referenceSurfaceIn;
    offset1 = referenceOffsetIn;
    thickness = thicknessIn;
    onOffLap = onOffLapIn;
}

StrovaGeometry::StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int parentILowBoundin, int parentICountin,
                               int refinedILowBoundin, int refinedICountin, int parentJLowBoundin, int parentJCountin,
                               int refinedJLowBoundin, int refinedJCountin, int parentKLowBoundin, int parentKCountin,
                               int refinedKLowBoundin, int refinedKCountin)
    : StrovaHistoryObject(parentGrid->parentModel->Context())
{
    // Must come first: it sets parentModel, used for the context below, and parentGeometry, from
    // which ParentOrientation takes the display orientation of the new grid. The parent window is
    // filled in afterwards, because this call resets it to zero.
    BeginRefinement(parentGrid, referenceIDin, S_RULE_BASED, S_STRUCTURED_CPG);
    parentILowBound = parentILowBoundin;
    parentICount = parentICountin;
    parentJLowBound = parentJLowBoundin;
    parentJCount = parentJCountin;
    parentKLowBound = parentKLowBoundin;
    parentKCount = parentKCountin;
    grid = new StrovaGrid(parentModel->Context(), ParentOrientation(), refinedILowBoundin, refinedICountin,
                          refinedJLowBoundin, refinedJCountin, refinedKLowBoundin, refinedKCountin);
    CommonInitialization();
}

// Refinement with a separate count for each parent cell of the window. The counts are turned into
// weights, so from here on the weight readers serve this kind and the fraction-based kind in the
// same way.
StrovaGeometry::StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int parentILowBoundin, int parentICountin,
                               int *refinedICountArrayin, int parentJLowBoundin, int parentJCountin,
                               int *refinedJCountArrayin, int parentKLowBoundin, int parentKCountin,
                               int *refinedKCountArrayin)
    : StrovaHistoryObject(parentGrid->parentModel->Context())
{
    BeginRefinement(parentGrid, referenceIDin, S_RULE_BASED_NOSPAN, S_STRUCTURED_CPG);
    parentILowBound = parentILowBoundin;
    parentICount = parentICountin;
    parentJLowBound = parentJLowBoundin;
    parentJCount = parentJCountin;
    parentKLowBound = parentKLowBoundin;
    parentKCount = parentKCountin;
    // A cell with count 4 gets its nodes at 0.25, 0.5, 0.75 and 1.0 of its width. The last one
    // falls on the cell's far parent node, which WeightBasedNodesFor assigns to this cell and not
    // to the next.
    BuildCountWeights(parentILowBoundin, parentICountin, refinedICountArrayin, &xWeight, &xWeightLength);
    BuildCountWeights(parentJLowBoundin, parentJCountin, refinedJCountArrayin, &yWeight, &yWeightLength);
    BuildCountWeights(parentKLowBoundin, parentKCountin, refinedKCountArrayin, &zWeight, &zWeightLength);
    // The weights have to be built before this line, because their lengths are the node counts of
    // the refined grid. A record read back relies on the same match of one weight per node.
    grid = new StrovaGrid(parentModel->Context(), ParentOrientation(), parentILowBoundin, xWeightLength,
                          parentJLowBoundin, yWeightLength, parentKLowBoundin, zWeightLength);
    CommonInitialization();
}

// The weights arrive as one ready array per axis and no parent window is given. The window bounds
// and counts therefore keep the zeros of ClearFields, and RefinedCountArray, which loops over the
// parent count, writes nothing for this kind.
StrovaGeometry::StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int xLowBoundin, double *xWeightsIn,
                               int xWeightLengthIn, int yLowBoundin, double *yWeightsIn, int yWeightLengthIn,
                               int zLowBoundin, double *zWeightsIn, int zWeightLengthIn)
    : StrovaHistoryObject(parentGrid->parentModel->Context())
{
    BeginRefinement(parentGrid, referenceIDin, S_WEIGHT_BASED, S_STRUCTURED_CPG);
    xWeight = CopyOf(xWeightsIn, xWeightLengthIn);
    // The length follows the copy and not the argument: a null array passed with length 5 is
    // stored as length 0, so the grid axis and the weight loops agree that there are no nodes.
    xWeightLength = xWeight != nullptr ? xWeightLengthIn : 0;
    yWeight = CopyOf(yWeightsIn, yWeightLengthIn);
    yWeightLength = yWeight != nullptr ? yWeightLengthIn : 0;
    zWeight = CopyOf(zWeightsIn, zWeightLengthIn);
    zWeightLength = zWeight != nullptr ? zWeightLengthIn : 0;
    grid = new StrovaGrid(parentModel->Context(), ParentOrientation(), xLowBoundin, xWeightLength, yLowBoundin,
                          yWeightLength, zLowBoundin, zWeightLength);
    CommonInitialization();
}

// Each parent cell brings its own list of fractions, and the count for cell c is also the length
// of list c. BuildFractionWeights sums them up; the last fraction of a cell is not used, as that
// node is placed on the cell's end.
StrovaGeometry::StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int parentILowBoundin, int parentICountin,
                               int *xWeightLengthin, double **xWeightsin, int parentJLowBoundin, int parentJCountin,
                               int *yWeightLengthin, double **yWeightsin, int parentKLowBoundin, int parentKCountin,
                               int *zWeightLengthin, double **zWeightsin)
    : StrovaHistoryObject(parentGrid->parentModel->Context())
{
    BeginRefinement(parentGrid, referenceIDin, S_WEIGHT_BASED_NOSPAN, S_STRUCTURED_CPG);
    parentILowBound = parentILowBoundin;
    parentICount = parentICountin;
    parentJLowBound = parentJLowBoundin;
    parentJCount = parentJCountin;
    parentKLowBound = parentKLowBoundin;
    parentKCount = parentKCountin;
    BuildFractionWeights(parentILowBoundin, parentICountin, xWeightLengthin, xWeightsin, &xWeight, &xWeightLength);
    BuildFractionWeights(parentJLowBoundin, parentJCountin, yWeightLengthin, yWeightsin, &yWeight, &yWeightLength);
    BuildFractionWeights(parentKLowBoundin, parentKCountin, zWeightLengthin, zWeightsin, &zWeight, &zWeightLength);
    grid = new StrovaGrid(parentModel->Context(), ParentOrientation(), 0, xWeightLength, 0, yWeightLength, 0,
                          zWeightLength);
    CommonInitialization();
}

// The grid passed in belongs to the geometry from here on, since the destructor deletes it.
// S_UNCONSTRAINED is not an implicit kind, so both guards let the corner and column functions work
// on this refinement.
StrovaGeometry::StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDIn, StrovaGrid *existingGrid,
                               float missingValueIn)
    : StrovaHistoryObject(parentGrid->parentModel->Context())
{
    BeginRefinement(parentGrid, referenceIDIn, S_UNCONSTRAINED, S_STRUCTURED_CPG);
    missingValue = missingValueIn;
    grid = existingGrid;
    CommonInitialization();
}

StrovaGeometry::StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDIn, StrovaLGRGridType gridType,
                               int expectedVertexCount, int expectedFaceCount, int expectedFaceVertexTuples,
                               int expectedCellCount, int expectedCellFaceTuples, int expectedVertexRealloc,
                               int expectedFaceRealloc, int expectedFaceVertexRealloc, int expectedCellRealloc,
                               int expectedCellFaceRealloc)
    : StrovaHistoryObject(parentGrid->parentModel->Context())
{
    // Refused before anything is made or attached: the destructor does not
    // run for a constructor that throws.
    if (gridType == S_STRUCTURED_CPG || gridType == S_STRUCTURED_RADIAL)
        throw kUnstructuredOnStructured;
    BeginRefinement(parentGrid, referenceIDIn, S_UNCONSTRAINED, gridType);
    // At this point the grid is still null, so the node counts become 0 and no vertex table, layer
    // identifiers or status array are made. Creating the grid first would give the refinement a
    // column table that its kind has no use for and its data body does not store.
    CommonInitialization();
    // The cells are numbered along a single axis starting at 0. A negative expected count is taken
    // as 0 rather than reaching the grid.
    grid = new StrovaGrid(parentModel->Context(), StrovaCoordinateSystem::LUF, 0,
                          expectedCellCount > 0 ? expectedCellCount : 0);
    new StrovaUnstructuredGrid(this, expectedVertexCount, expectedFaceCount, expectedFaceVertexTuples,
                               expectedCellCount, expectedCellFaceTuples, expectedVertexRealloc, expectedFaceRealloc,
                               expectedFaceVertexRealloc, expectedCellRealloc, expectedCellFaceRealloc);
}

StrovaGeometry::StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDIn)
    : StrovaHistoryObject(parentGrid->parentModel->Context())
{
    // The kind must be S_STRUCTURED_RADIAL before a radial grid is attached, because SetRadialGrid
    // throws for other kinds. As in the unstructured constructor, CommonInitialization runs while
    // the grid is null, so no column table is made.
    BeginRefinement(parentGrid, referenceIDIn, S_UNCONSTRAINED, S_STRUCTURED_RADIAL);
    CommonInitialization();
    grid = new StrovaGrid(parentModel->Context(), StrovaCoordinateSystem::LUF, 0, 1, 0, 1, 0, 1);
    new StrovaRadialGrid(this);
}

// ---------------------------------------------------------------------------
// The refinement tree, its window and its weights

void StrovaGeometry::SetReferenceID(int newId)
{
    referenceID = newId;
}

int StrovaGeometry::ReferenceID()
{
    return referenceID;
}

// Searches depth first and tests this geometry before its refinements. If an identifier occurs
// twice in the tree, the first in that order is returned; null means that no geometry of the tree
// has it.
StrovaGeometry *StrovaGeometry::ProgenyHavingID(int refIdIn)
{
    if (referenceID == refIdIn)
        return this;
    int children = lgrs->Count();
    for (int n = 0; n < children; n++) {
        StrovaGeometry *child = lgrs->NthObject(n);
        StrovaGeometry *found = child != nullptr ? child->ProgenyHavingID(refIdIn) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

// Looks among the direct refinements first and descends only when none matches. The geometry the
// call is made on is never compared, so a root cannot drop itself this way. Returning straight
// after the removal matters, because the child count taken at the top no longer holds then.
STROVABOOL StrovaGeometry::DropGeometry(StrovaGeometry *toDrop)
{
    if (toDrop == nullptr)
        return 0;
    int children = lgrs->Count();
    for (int n = 0; n < children; n++) {
        if (lgrs->NthObject(n) == toDrop) {
            // The set deletes the refinement, and its properties with it.
            toDrop->DropTreeProperties();
            // Runs while the refinement still exists, since it needs the object itself; the set
            // operation on the next line ends its life.
            StrovaLetGo::Geometry(parentModel, toDrop);
            return *lgrs -= n;
        }
    }
    for (int n = 0; n < children; n++) {
        StrovaGeometry *child = lgrs->NthObject(n);
        if (child != nullptr && child->DropGeometry(toDrop))
            return 1;
    }
    return 0;
}

StrovaGeometry *StrovaGeometry::ParentGeometry()
{
    return parentGeometry;
}

// Follows the parent links up to the geometry that has none. For a root this is the geometry
// itself, so the result is never null.
StrovaGeometry *StrovaGeometry::ParentBUG()
{
    StrovaGeometry *root = this;
    while (root->parentGeometry != nullptr)
        root = root->parentGeometry;
    return root;
}

int StrovaGeometry::LGRCount()
{
    return lgrs->Count();
}

StrovaGeometry *StrovaGeometry::NthLGR(int zeroBasedOrdinal)
{
    return lgrs->NthObject(zeroBasedOrdinal);
}

StrovaGeometry::StrovaLGRType StrovaGeometry::LGRType()
{
    return lgrType;
}

StrovaGeometry::StrovaLGRGridType StrovaGeometry::LGRGridType()
{
    return lgrGridType;
}

// The window's first parent index along one axis. An axis index other than I, J or K yields 0,
// which cannot be told from a window that starts at 0.
int StrovaGeometry::ParentLowBound(StrovaGridAxis::GridNdx ndx)
{
    switch (ndx) {
    case StrovaGridAxis::I_AXIS:
        return parentILowBound;
    case StrovaGridAxis::J_AXIS:
        return parentJLowBound;
    case StrovaGridAxis::K_AXIS:
        return parentKLowBound;
    default:
        return 0;
    }
}

int StrovaGeometry::ParentCount(StrovaGridAxis::GridNdx ndx)
{
    switch (ndx) {
    case StrovaGridAxis::I_AXIS:
        return parentICount;
    case StrovaGridAxis::J_AXIS:
        return parentJCount;
    case StrovaGridAxis::K_AXIS:
        return parentKCount;
    default:
        return 0;
    }
}

int StrovaGeometry::ParentILowBound()
{
    return parentILowBound;
}

int StrovaGeometry::ParentICount()
{
    return parentICount;
}

int StrovaGeometry::ParentJLowBound()
{
    return parentJLowBound;
}

int StrovaGeometry::ParentJCount()
{
    return parentJCount;
}

int StrovaGeometry::ParentKLowBound()
{
    return parentKLowBound;
}

int StrovaGeometry::ParentKCount()
{
    return parentKCount;
}

// Reports 0 when the axis is unknown or no array is held, so a caller can loop up to this length
// without testing the array pointer.
int StrovaGeometry::WeightLength(StrovaGridAxis::GridNdx ndx)
{
    int *length = nullptr;
    double **weights = WeightArray(ndx, &length);
    return weights != nullptr && *weights != nullptr ? *length : 0;
}

// Hands out the geometry's own array, not a copy. The caller must not free it, and it is gone once
// the geometry is deleted.
double *StrovaGeometry::Weight(StrovaGridAxis::GridNdx ndx)
{
    int *length = nullptr;
    double **weights = WeightArray(ndx, &length);
    return weights != nullptr ? *weights : nullptr;
}

// Copies from weight 0 into buffer[offset] on, until the buffer's count or
// the weights run out.
void StrovaGeometry::Weight(StrovaGridAxis::GridNdx ndx, double *buffer, int offset, int bufferLength)
{
    // The offset applies to the buffer, never to the weights. With 4 weights, offset 2 and a
    // buffer length of 10, entries 2 to 5 are filled and the rest stay as they were; with a buffer
    // length of 3 the fourth weight is left out.
    int *length = nullptr;
    double **weights = WeightArray(ndx, &length);
    if (weights == nullptr || *weights == nullptr || !BufferFits(buffer, offset, bufferLength))
        return;
    int n = *length < bufferLength ? *length : bufferLength;
    for (int m = 0; m < n; m++)
        buffer[offset + m] = (*weights)[m];
}

int StrovaGeometry::XWeightLength()
{
    return WeightLength(StrovaGridAxis::I_AXIS);
}

void StrovaGeometry::XWeight(double *buffer, int offset, int bufferLength)
{
    Weight(StrovaGridAxis::I_AXIS, buffer, offset, bufferLength);
}

double *StrovaGeometry::XWeight()
{
    return xWeight;
}

int StrovaGeometry::YWeightLength()
{
    return WeightLength(StrovaGridAxis::J_AXIS);
}

void StrovaGeometry::YWeight(double *buffer, int offset, int bufferLength)
{
    Weight(StrovaGridAxis::J_AXIS, buffer, offset, bufferLength);
}

double *StrovaGeometry::YWeight()
{
    return yWeight;
}

int StrovaGeometry::ZWeightLength()
{
    return WeightLength(StrovaGridAxis::K_AXIS);
}

void StrovaGeometry::ZWeight(double *buffer, int offset, int bufferLength)
{
    Weight(StrovaGridAxis::K_AXIS, buffer, offset, bufferLength);
}

double *StrovaGeometry::ZWeight()
{
    return zWeight;
}

void StrovaGeometry::RefinedCountArray(StrovaGridAxis::GridNdx ndx, int *buffer, int offset, int bufferLen)
{
    if (ndx == StrovaGridAxis::UNKNOWN || !BufferFits(buffer, offset, bufferLen))
        return;
    // Entry c receives the number of refined nodes in the c-th cell of the parent window, not in
    // parent cell number c. Cells past the buffer length are skipped.
    int cells = ParentCount(ndx);
    for (int c = 0; c < cells && c < bufferLen; c++)
        buffer[offset + c] = WeightBasedNodesFor(ndx, c);
}

// Weights are positions in parent index units, and a cell owns the half-open interval from just
// above its low node up to and including its high node. With a low bound of 3 and index 1 the
// interval is (4, 5]: weights 4.5 and 5.0 count, while 4.0 belongs to the cell before. A weight on
// a shared node is thus counted once.
int StrovaGeometry::WeightBasedNodesFor(StrovaGridAxis::GridNdx ndx, int iNdx)
{
    int *length = nullptr;
    double **weights = WeightArray(ndx, &length);
    if (weights == nullptr || *weights == nullptr)
        return 0;
    double low = static_cast<double>(ParentLowBound(ndx)) + iNdx;
    double high = low + 1.0;
    int nodes = 0;
    for (int m = 0; m < *length; m++) {
        double w = (*weights)[m];
        if (low < w && w <= high)
            nodes++;
    }
    return nodes;
}

// Turns positions back into fractions of one cell by taking the difference to the node before. For
// a cell starting at 4 with weights 4.25, 4.5 and 5.0 it writes 0.25, 0.25 and 0.5. The weights
// must ascend, or a difference comes out negative; what does not fit the buffer is dropped.
void StrovaGeometry::WeightFor(StrovaGridAxis::GridNdx ndx, int iNdx, double *buffer, int offset, int bufferLen)
{
    int *length = nullptr;
    double **weights = WeightArray(ndx, &length);
    if (weights == nullptr || *weights == nullptr || !BufferFits(buffer, offset, bufferLen))
        return;
    double low = static_cast<double>(ParentLowBound(ndx)) + iNdx;
    double high = low + 1.0;
    double previous = low;
    int written = 0;
    for (int m = 0; m < *length && written < bufferLen; m++) {
        double w = (*weights)[m];
        if (low < w && w <= high) {
            buffer[offset + written++] = w - previous;
            previous = w;
        }
    }
}

StrovaParametricLGRMap *StrovaGeometry::ParametricMap()
{
    return parametricMap;
}

StrovaInterfaceSurfaceDesc *StrovaGeometry::InterfaceSurfaceDesc(int zeroBasedNdx)
{
    return isds->NthObject(zeroBasedNdx);
}

int StrovaGeometry::InterfaceSurfaceDescCount()
{
    return isds->Count();
}

STROVABOOL StrovaGeometry::DropInterfaceSurfaceDesc(StrovaInterfaceSurfaceDesc *toDrop)
{
    if (toDrop == nullptr)
        return 0;
    return *isds -= toDrop;
}

StrovaUnstructuredGrid *StrovaGeometry::UnstructuredGrid()
{
    return unstructuredGrid;
}

StrovaRadialGrid *StrovaGeometry::RadialGrid()
{
    return radialGrid;
}

// ---------------------------------------------------------------------------
// Destruction and plain accessors

StrovaGeometry::~StrovaGeometry()
{
    // Frees what the geometry owns. The parent model, the parent geometry, the owning block unit
    // or geobody part and the reference surfaces are borrowed and stay untouched.
    // DeleteVertexTable multiplies iNodes by jNodes, so these counts must still describe the table
    // at this point.
    delete color;
    delete surfaceCell;
    delete geometryUnit;
    delete properties;
    delete surfaceToGrid;
    delete stairSteps;
    delete wellboreCell;
    delete lgrs;
    delete isds;
    delete[] xWeight;
    delete[] yWeight;
    delete[] zWeight;
    DeleteVertexTable();
    delete[] kLayerIDs;
    delete cellStatus;
    delete grid;
    DeleteCompanion(parametricMap);
    DeleteCompanion(unstructuredGrid);
    DeleteCompanion(radialGrid);
}

STROVABOOL StrovaGeometry::AnyFileTruncated()
{
    // The geometry's own data file is tested first, and the property files only when it is
    // complete. Refinements are not asked here; each answers for itself.
    if (FileTruncated())
        return 1;
    return properties->AnyFileTruncated();
}

StrovaGrid *StrovaGeometry::Grid()
{
    return grid;
}

StrovaModel *StrovaGeometry::ParentModel()
{
    return parentModel;
}

float StrovaGeometry::MissingValue()
{
    return missingValue;
}

// ---------------------------------------------------------------------------
// Columns and node positions

void StrovaGeometry::SetZValue(float *value)
{
    // The caller keeps this array. It is rearranged into one array per column, and each of those
    // is handed over to the column setter, which becomes its owner.
    GuardSetting();
    if (value == nullptr || vertices == nullptr || kNodes <= 0)
        return;
    int I = iNodes, J = jNodes, K = kNodes;
    for (int i = 0; i < I; i++) {
        for (int j = 0; j < J; j++) {
            float *column = new float[K];
            for (int k = 0; k < K; k++)
                column[k] = value[i + static_cast<long long>(I) * (j + static_cast<long long>(J) * k)];
            SetZValue(i, j, column);
        }
    }
}

// The geometry owns the array from here on, also when it refuses the column.
void StrovaGeometry::SetZValue(int i, int j, float *value)
{
    GuardSetting();
    StrovaGeometryObject **entry = VertexAddress(i, j);
    if (entry == nullptr || value == nullptr || kNodes <= 0) {
        delete[] value;
        return;
    }
    // An existing column object keeps its kind and its x and y and just takes new depths. The
    // array is freed right after the call, so the ZStack function of a column object must copy
    // what it needs. A fresh StrovaZStack, in contrast, keeps the array.
    if (*entry != nullptr) {
        (*entry)->ZStack(this, value);
        delete[] value;
        return;
    }
    *entry = new StrovaZStack(this, value);
    NoteNewZStack();
}

void StrovaGeometry::SetZValue(int i, int j, int k, float value)
{
    GuardSetting();
    if (!NodeInTable(i, j, k))
        return;
    // NodeInTable has passed, so the entry address cannot be null here. A column without an object
    // gets an empty Z stack first; a column of another kind keeps its kind and stores the single
    // depth itself.
    StrovaGeometryObject **entry = VertexAddress(i, j);
    if (*entry == nullptr) {
        *entry = new StrovaZStack(this);
        NoteNewZStack();
    }
    (*entry)->ZValue(k, value);
}

void StrovaGeometry::SetCoordinateLine(int i, int j, float xTop, float yTop, float zTop, float xBottom, float yBottom,
                                       float zBottom, float *middleZvalues)
{
    // Whatever the column held is discarded, not converted. The new line is built before the old
    // object is deleted, so a constructor that throws leaves the column as it was.
    GuardSetting();
    StrovaGeometryObject **entry = VertexAddress(i, j);
    if (entry == nullptr || kNodes <= 0)
        return;
    StrovaGeometryObject *line =
        new StrovaCoordinateLine(this, xTop, yTop, zTop, xBottom, yBottom, zBottom, middleZvalues);
    delete *entry;
    *entry = line;
    // The geometry's kind is raised here and never lowered: the kinds are ordered from plain axes
    // up to pillars, so a geometry that already holds polylines or split lines keeps that richer
    // kind. GeometryType depends on this value.
    if (vertexIs <= S_UNEQUAL_AXIS)
        vertexIs = S_COORDINATE_LINE;
}

// The polyline owns the array from here on, also when the column is refused.
void StrovaGeometry::SetCoordinatePolyLine(int i, int j, float *values)
{
    GuardSetting();
    StrovaGeometryObject **entry = VertexAddress(i, j);
    if (entry == nullptr || values == nullptr || kNodes <= 0) {
        delete[] values;
        return;
    }
    delete *entry;
    *entry = new StrovaCoordinatePolyLine(this, values);
    // A geometry already marked as split or pillar keeps that mark, although this one column is
    // now a polyline. Only the poorer kinds are raised.
    if (vertexIs <= S_COORDINATE_LINE)
        vertexIs = S_COORDINATE_POLYLINE;
}

void StrovaGeometry::SetCornerNode(int i, int j, int k, int corner, float x, float y, float z)
{
    GuardSetting();
    if (!CornerInTable(i, j, k, corner))
        return;
    // The cast is valid because PromoteToSplitLine leaves a split line in the entry whatever was
    // there. That entry may belong to a neighbouring column, but the split line still gets the
    // cell indices and the corner, since it tells apart the cells that meet in it.
    StrovaSplitLine *line = static_cast<StrovaSplitLine *>(*PromoteToSplitLine(i, j, k, corner));
    line->SetCornerNode(this, i, j, k, corner, x, y, z);
}

// Setting a single coordinate of one corner also turns the whole column into a split line. The
// split line is built from the previous column object or from the axis positions, so it has a
// starting position for what is not set here.
void StrovaGeometry::SetXValue(int i, int j, int k, int corner, float x)
{
    GuardSetting();
    if (!CornerInTable(i, j, k, corner))
        return;
    StrovaSplitLine *line = static_cast<StrovaSplitLine *>(*PromoteToSplitLine(i, j, k, corner));
    line->SetXValue(this, i, j, k, corner, x);
}

void StrovaGeometry::SetYValue(int i, int j, int k, int corner, float y)
{
    GuardSetting();
    if (!CornerInTable(i, j, k, corner))
        return;
    StrovaSplitLine *line = static_cast<StrovaSplitLine *>(*PromoteToSplitLine(i, j, k, corner));
    line->SetYValue(this, i, j, k, corner, y);
}

void StrovaGeometry::SetZValue(int i, int j, int k, int corner, float z)
{
    GuardSetting();
    if (!CornerInTable(i, j, k, corner))
        return;
    StrovaSplitLine *line = static_cast<StrovaSplitLine *>(*PromoteToSplitLine(i, j, k, corner));
    line->SetZValue(this, i, j, k, corner, z);
}

StrovaGeometry::StrovaVertexType StrovaGeometry::VertexIs()
{
    return vertexIs;
}

// A column without an object and a column outside the table both read as S_EQUAL_AXIS, as do all
// columns of a geometry whose data are not loaded. The neighbour tests in GeometryType rely on
// getting an answer and not a failure.
StrovaGeometry::StrovaVertexType StrovaGeometry::VertexIs(int i, int j)
{
    StrovaGeometryObject *object = ColumnObject(i, j);
    return object != nullptr ? object->VertexIs() : S_EQUAL_AXIS;
}

// Classifies the shape as a whole. Without column lines it is orthogonal, and with split lines or
// pillars it is conformable. With lines or polylines it depends on how the line columns are spread
// over the inside of the I-J plane.
StrovaGeometry::StrovaGridType StrovaGeometry::GeometryType()
{
    if (vertexIs == S_EQUAL_AXIS || vertexIs == S_UNEQUAL_AXIS)
        return S_XY_ORTHOGONAL;
    if (vertexIs == S_SPLIT_LINE || vertexIs == S_SPLINE_LINE)
        return S_CONFORMABLE;

    StrovaGridType result = S_SQUASHED_ORTHOGONAL;
    int I = iNodes, J = jNodes;
    int plain = 0;
    for (int i = 1; i <= I - 2 && result == S_SQUASHED_ORTHOGONAL; i++) {
        for (int j = 1; j <= J - 2 && result == S_SQUASHED_ORTHOGONAL; j++) {
            StrovaVertexType kind = VertexIs(i, j);
            if (kind != S_COORDINATE_LINE && kind != S_COORDINATE_POLYLINE) {
                plain++;
                continue;
            }
            // A straight run of lines from this column towards an edge.
            bool run = true;
            // Runs towards the low edge include the edge column itself, so a line in column 1
            // still needs column 0 to be a line or richer.
            for (int m = i - 1; m >= 0 && run; m--)
                run = VertexIs(m, j) >= S_COORDINATE_LINE;
            if (!run) {
                run = true;
                // Runs towards the high edge stop one column short of it. With I = 6, a line in
                // column 4 has nothing left to test and passes at once, while one in column 3
                // needs column 4 to be a line.
                for (int m = i + 1; m <= I - 2 && run; m++)
                    run = VertexIs(m, j) >= S_COORDINATE_LINE;
            }
            if (!run) {
                run = true;
                for (int m = j - 1; m >= 0 && run; m--)
                    run = VertexIs(i, m) >= S_COORDINATE_LINE;
            }
            if (!run) {
                run = true;
                for (int m = j + 1; m <= J - 2 && run; m++)
                    run = VertexIs(i, m) >= S_COORDINATE_LINE;
            }
            if (!run)
                result = S_CONFORMABLE;
        }
    }
    // Plain inner columns have to be numerous enough for a squashed grid. The division is in
    // integers: of 30 columns, 10 plain ones give 3 and make it conformable, while 12 give 2 and
    // leave it squashed. With no plain inner column the test is skipped, which also avoids
    // dividing by zero.
    if (result == S_SQUASHED_ORTHOGONAL && plain > 0 && (I * J) / plain > 2)
        result = S_CONFORMABLE;
    return result;
}

// A corner other than a cell's eight, or one whose node lies outside the
// grid, throws, as a pillar does for a node past its stack. Unloaded data
// leave the outputs as they were.
void StrovaGeometry::Values(int i, int j, int k, int corner, float &x, float &y, float &z)
{
    GuardReading();
    if (corner < 0 || corner > 7 || !NodeAlong(i, iNodes) || !NodeAlong(j, jNodes) || !NodeAlong(k, kNodes))
        throw kCornerOutOfRange;
    // The corner may change here according to the node counts, so from this line on the adjusted
    // corner is used, both to find the node and in the call on the column object.
    corner = FlatCorner(corner, iNodes, jNodes, kNodes);
    // The corner's node lies in the corner's column.
    int i2 = 0, j2 = 0, k2 = 0;
    CellToNode(i, j, k, corner, i2, j2, k2);
    if (!NodeAlong(i2, iNodes) || !NodeAlong(j2, jNodes) || !NodeAlong(k2, kNodes))
        throw kCornerOutOfRange;
    if (vertices == nullptr)
        return;
    StrovaGeometryObject *object = vertices[j2 + i2 * jNodes];
    if (object != nullptr) {
        // The object gets the cell and the corner, not just the node, because in a split column
        // the cells around one node may have different positions.
        object->Values(this, i, j, k, corner, x, y, z);
        return;
    }
    // Without a column object x and y lie on the grid axes, and the depth comes from the two
    // reference surfaces, the single one, or the K axis, in that order. A corner read has no
    // result to report a missing surface depth, so the validity that the helpers return is not
    // passed on here.
    x = AxisValue(0, i2);
    y = AxisValue(1, j2);
    if (IsProportional())
        ProportionalValueAt(i2, j2, k2, z);
    else if (IsReferenced())
        ReferencedValueAt(i2, j2, k2, z);
    else
        z = AxisValue(2, k2);
}

// A node outside the grid throws as a corner read does; a geometry whose data
// are not loaded gives no position.
STROVABOOL StrovaGeometry::Values(int i, int j, int k, float &x, float &y, float &z)
{
    GuardReading();
    if (!NodeAlong(i, iNodes) || !NodeAlong(j, jNodes) || !NodeAlong(k, kNodes))
        throw kCornerOutOfRange;
    // The ranges were tested above, so this fails just when the vertex table is absent, that is,
    // while the data are not loaded.
    if (!NodeInTable(i, j, k))
        return 0;
    StrovaGeometryObject *object = vertices[j + i * jNodes];
    if (object != nullptr) {
        // A node of a split column can have a separate position for each cell around it, so there
        // is no single answer and 0 is returned. A pillar has one answer when its dirCount is 1.
        // Callers who need the split positions must read by corner.
        StrovaVertexType kind = object->VertexIs();
        if (kind == S_SPLIT_LINE)
            return 0;
        if (kind == S_SPLINE_LINE && static_cast<StrovaPillar *>(object)->dirCount != 1)
            return 0;
        object->Values(this, i, j, k, x, y, z);
        return 1;
    }
    x = AxisValue(0, i);
    y = AxisValue(1, j);
    // The helper's result is passed on, so a node under a hole in a reference surface yields 0
    // even though x, y and z have been written.
    if (IsProportional())
        return ProportionalValueAt(i, j, k, z);
    if (IsReferenced())
        return ReferencedValueAt(i, j, k, z);
    z = AxisValue(2, k);
    return 1;
}

// Like the column objects' depth reads, a node outside the grid has no depth
// here rather than throwing.
STROVABOOL StrovaGeometry::Values(int i, int j, int k, float &z)
{
    GuardReading();
    if (!NodeInTable(i, j, k))
        return 0;
    StrovaGeometryObject *object = vertices[j + i * jNodes];
    if (object != nullptr) {
        StrovaVertexType kind = object->VertexIs();
        if (kind == S_SPLIT_LINE)
            return 0;
        if (kind == S_SPLINE_LINE && static_cast<StrovaPillar *>(object)->dirCount != 1)
            return 0;
        // The column is already found, so its depth depends on k alone. The refusals above match
        // those of the three-coordinate read, so both functions agree on which nodes have a
        // position.
        object->Values(k, z);
        return 1;
    }
    if (IsProportional())
        return ProportionalValueAt(i, j, k, z);
    if (IsReferenced())
        return ReferencedValueAt(i, j, k, z);
    z = AxisValue(2, k);
    return 1;
}

// Corners 0 to 3 go round the cell at layer k as (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1),
// and 4 to 7 repeat them at k + 1. Corner 6 of cell (2, 3, 1) becomes corner 2 one layer on, so
// its node is (3, 4, 2). Nothing is checked against the grid; callers do that.
void StrovaGeometry::CellToNode(int i, int j, int k, int corner, int &i2, int &j2, int &k2)
{
    i2 = i;
    j2 = j;
    k2 = k;
    if (corner >= 4) {
        k2 = k + 1;
        corner -= 4;
    }
    if (corner == 1 || corner == 2)
        i2 = i + 1;
    if (corner == 2 || corner == 3)
        j2 = j + 1;
}

// Returns the pillar of a column, making one where needed. A column of another kind is deleted
// with its values, whereas an existing pillar is returned as it is. The table keeps ownership, and
// null means that the column is outside the table or the data are not loaded.
StrovaPillar *StrovaGeometry::DemandPillar(int i, int j)
{
    GuardSetting();
    StrovaGeometryObject **entry = VertexAddress(i, j);
    if (entry == nullptr)
        return nullptr;
    if (*entry != nullptr && (*entry)->VertexIs() != S_SPLINE_LINE) {
        delete *entry;
        *entry = nullptr;
    }
    if (*entry == nullptr)
        *entry = new StrovaPillar();
    // A geometry that already holds split lines keeps that kind, so S_SPLIT_LINE here does not
    // rule out that some columns are pillars. Code that needs the kind of one column must ask
    // VertexIs(i, j).
    if (vertexIs < S_SPLIT_LINE)
        vertexIs = S_SPLINE_LINE;
    return static_cast<StrovaPillar *>(*entry);
}

// Read before the array is made, so that a throw leaves nothing behind.
float *StrovaGeometry::CornerValues(int i, int j, int k, int corner)
{
    // The caller owns the three floats and frees them with delete[]. A corner outside the grid
    // throws, while data that are not loaded give null, so both outcomes have to be handled.
    float x = 0.0f, y = 0.0f, z = 0.0f;
    Values(i, j, k, corner, x, y, z);
    if (vertices == nullptr)
        return nullptr;
    float *xyz = new float[3];
    xyz[0] = x;
    xyz[1] = y;
    xyz[2] = z;
    return xyz;
}

int StrovaGeometry::CornerValuesLength()
{
    return 3;
}

float *StrovaGeometry::NodeValues(int i, int j, int k)
{
    // Null covers two cases that the caller cannot tell apart: data that are not loaded, and a
    // node without a valid single position. A node outside the grid throws instead. The returned
    // array belongs to the caller.
    float x = 0.0f, y = 0.0f, z = 0.0f;
    if (!Values(i, j, k, x, y, z))
        return nullptr;
    float *xyz = new float[3];
    xyz[0] = x;
    xyz[1] = y;
    xyz[2] = z;
    return xyz;
}

int StrovaGeometry::NodeValuesLength()
{
    return 3;
}

// Marks a missing depth with kNoPosition. That is the smallest positive normal float, about
// 1.2e-38, and not the most negative one, so callers must compare for equality and not test for a
// very low value.
float StrovaGeometry::ZValue(int i, int j, int k)
{
    float z = 0.0f;
    return Values(i, j, k, z) ? z : kNoPosition;
}

void StrovaGeometry::AllCornerValues(float *buffer, int offset, int bufferLength)
{
    // The second argument switches the layer choice off, so the layer 0 passed here does not
    // select anything and the whole grid is written.
    CornerValuesPrimitive(0, 0, buffer, offset, bufferLength);
}

int StrovaGeometry::AllCornerValuesLength()
{
    if (grid == nullptr)
        return 0;
    long long cells = 1;
    int dimensions = grid->Dimensions();
    for (int n = 0; n < dimensions; n++) {
        StrovaGridAxis *axis = grid->Axis(n);
        if (axis != nullptr)
            cells *= CellsAlong(axis->Count());
    }
    // A cell has 8 corners with 3 coordinates each, which makes 24 floats: 10 by 5 by 3 cells need
    // 3600. The product is formed in long long and cut to INT_MAX, so a capped length means that
    // the buffer cannot take the whole grid.
    long long length = cells * 24;
    return length > INT_MAX ? INT_MAX : static_cast<int>(length);
}

void StrovaGeometry::LayerCornerValues(int kLayer, float *buffer, int offset, int bufferLength)
{
    CornerValuesPrimitive(kLayer, 1, buffer, offset, bufferLength);
}

int StrovaGeometry::LayerCornerValuesLength()
{
    GuardReading();
    if (grid == nullptr)
        return 0;
    long long cells = 1;
    int dimensions = grid->Dimensions();
    for (int n = 0; n < dimensions; n++) {
        StrovaGridAxis *axis = grid->Axis(n);
        if (axis == nullptr)
            continue;
        StrovaGridAxis::GridNdx index = axis->AxisIndex();
        if (index == StrovaGridAxis::I_AXIS || index == StrovaGridAxis::J_AXIS)
            cells *= CellsAlong(axis->Count());
    }
    long long length = cells * 24;
    return length > INT_MAX ? INT_MAX : static_cast<int>(length);
}

// ---------------------------------------------------------------------------
// Intersections, properties and K-layer identifiers

// The geometry takes the caller's array over whenever it keeps it; an array
// it does not keep (no fault to replace, length 0) stays the caller's.
void StrovaGeometry::SetStairSteppedSurface(StrovaIJSurface *surface, StrovaIJKCellPair *cellPairs, int arrayLength)
{
    // There is at most one record per surface when it is set through here. An existing record gets
    // its list replaced or, with a length of 0 or less, is removed; a surface without a record
    // gets a new one just for a positive length.
    StrovaStairSteppedFault *existing = StairStepsFor(surface);
    if (existing != nullptr) {
        if (arrayLength <= 0)
            *stairSteps -= existing;
        else
            existing->SetList(cellPairs, arrayLength);
        // Marks the data as differing from the data file, so that Unload writes them before
        // dropping them and a save with delayed loading does not skip them.
        hasChanged = 1;
        return;
    }
    if (arrayLength <= 0)
        return;
    *stairSteps += new StrovaStairSteppedFault(this, surface, cellPairs, arrayLength);
    hasChanged = 1;
}

StrovaStairSteppedFault *StrovaGeometry::StairStepsFor(StrovaIJSurface *surface)
{
    for (int i = 0; i < stairSteps->Count(); i++) {
        StrovaStairSteppedFault *fault = stairSteps->NthObject(i);
        if (fault != nullptr && fault->Surface() == surface)
            return fault;
    }
    return nullptr;
}

int StrovaGeometry::StairStepCount()
{
    return stairSteps->Count();
}

StrovaStairSteppedFault *StrovaGeometry::NthStairSteppedFault(int zeroBasedOrdinal)
{
    return stairSteps->NthObject(zeroBasedOrdinal);
}

void StrovaGeometry::SetSurfaceIntersection(StrovaIJSurface *surface, int *iList, int *jList, int listLength)
{
    // Works like the stair-step setter: one record per surface, a new list replaces the old one,
    // and a length of 0 or less removes the record or, if there is none, does nothing.
    StrovaSurfaceToGrid *existing = IntersectionFor(surface);
    if (existing != nullptr) {
        if (listLength <= 0)
            *surfaceToGrid -= existing;
        else
            existing->SetList(iList, jList, listLength);
        return;
    }
    if (listLength > 0)
        *surfaceToGrid += new StrovaSurfaceToGrid(this, surface, iList, jList, listLength);
}

StrovaSurfaceToGrid *StrovaGeometry::IntersectionFor(StrovaIJSurface *surface)
{
    int records = surfaceToGrid->Count();
    for (int n = 0; n < records; n++) {
        StrovaSurfaceToGrid *record = surfaceToGrid->NthObject(n);
        if (record != nullptr && record->surface == surface)
            return record;
    }
    return nullptr;
}

StrovaSurfaceToGrid *StrovaGeometry::NthSurfaceToGrid(int zeroBasedOrdinal)
{
    return surfaceToGrid->NthObject(zeroBasedOrdinal);
}

// The cell number counts I fastest, then J, then K, with I and J the counts of
// the grid's axes 0 and 1; an axis that is missing or holds no node counts as
// one, as the cell's own CellIndex takes it.
void StrovaGeometry::SetSurfaceIntersection(StrovaIJSurface *surface, StrovaSurfaceCell::SurfaceSide side, int i, int j,
                                            int k, int cellFaceNumber, float *uvs)
{
    // With 4 and 3 as the counts of axes 0 and 1, cell (1, 2, 1) has number 1 + 4 * (2 + 3 * 1) =
    // 21. The counts are node counts, so decoding must use the same ones and not the cell counts.
    // Every call adds a record; earlier ones for the same cell are not looked for.
    long long number = StrovaCellNumbers::Number(i, j, k, StrovaCellNumbers::AxisCountOrOne(this, 0),
                                                 StrovaCellNumbers::AxisCountOrOne(this, 1));
    *surfaceCell += new StrovaSurfaceCell(this, surface, static_cast<int>(number), cellFaceNumber, side, uvs);
}

STROVABOOL StrovaGeometry::DropStrovaSurfaceCell(StrovaSurfaceCell *cellToDrop)
{
    if (cellToDrop == nullptr)
        return 0;
    return *surfaceCell -= cellToDrop;
}

StrovaSurfaceCell *StrovaGeometry::NthSurfaceCell(int zeroBasedOrdinal)
{
    return surfaceCell->NthObject(zeroBasedOrdinal);
}

int StrovaGeometry::GeometryUnitCount()
{
    return geometryUnit->Count();
}

StrovaGeometryUnit *StrovaGeometry::NthGeometryUnit(int zeroBasedOrdinal)
{
    return geometryUnit->NthObject(zeroBasedOrdinal);
}

StrovaGeometryUnit *StrovaGeometry::UnitIntersect(StrovaUnit *unit)
{
    if (unit == nullptr)
        return nullptr;
    // Compares identifiers and not pointers, so a record can be found even when the caller holds
    // another object for the same unit. The first match is returned.
    int identifier = unit->Identifier();
    int units = geometryUnit->Count();
    for (int n = 0; n < units; n++) {
        StrovaGeometryUnit *candidate = geometryUnit->NthObject(n);
        if (candidate != nullptr && candidate->unitID == identifier)
            return candidate;
    }
    return nullptr;
}

STROVABOOL StrovaGeometry::DropUnitIntersect(StrovaUnit *unit)
{
    // A null unit, or one without a record here, makes the search return null, and the result is
    // then 0 with nothing removed.
    StrovaGeometryUnit *found = UnitIntersect(unit);
    return found != nullptr ? DropUnitIntersect(found) : 0;
}

STROVABOOL StrovaGeometry::DropUnitIntersect(StrovaGeometryUnit *unit)
{
    if (unit == nullptr)
        return 0;
    return *geometryUnit -= unit;
}

// The cell number counts I fastest, then J, then K, with NI and NJ the node
// counts of the grid's axes 0 and 1 as the axes hold them. A cell must name
// a wellbore.
void StrovaGeometry::SetWellboreIntersection(StrovaWellbore *wellbore, int i, int j, int k)
{
    if (wellbore == nullptr)
        return;
    long long number = StrovaCellNumbers::Number(i, j, k, StrovaCellNumbers::AxisCount(this, 0),
                                                 StrovaCellNumbers::AxisCount(this, 1));
    *wellboreCell += new StrovaWellboreCell(this, wellbore, static_cast<int>(number));
}

STROVABOOL StrovaGeometry::DropStrovaWellboreCell(StrovaWellboreCell *cellToDrop)
{
    if (cellToDrop == nullptr)
        return 0;
    return *wellboreCell -= cellToDrop;
}

StrovaWellboreCell *StrovaGeometry::NthWellboreCell(int zeroBasedOrdinal)
{
    return wellboreCell->NthObject(zeroBasedOrdinal);
}

int StrovaGeometry::PropertyCount()
{
    return properties->Count();
}

StrovaProperty *StrovaGeometry::NthStrovaProperty(int zeroBasedOrdinal)
{
    return properties->NthObject(zeroBasedOrdinal);
}

StrovaProperty *StrovaGeometry::PropertyIdentifiedBy(int identifier)
{
    // The geometry's own properties are searched first, then those of its refinements, depth
    // first. PropertyNamed, in contrast, looks at this geometry alone.
    StrovaProperty *own = properties->ObjectIdentifiedBy(identifier);
    if (own != nullptr)
        return own;
    int children = lgrs->Count();
    for (int n = 0; n < children; n++) {
        StrovaGeometry *child = lgrs->NthObject(n);
        StrovaProperty *found = child != nullptr ? child->PropertyIdentifiedBy(identifier) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaProperty *StrovaGeometry::PropertyNamed(char *name)
{
    return properties->ObjectNamed(name);
}

// The data files go with the property; the list owns and deletes it.
STROVABOOL StrovaGeometry::DropStrovaProperty(StrovaProperty *unitToDrop)
{
    if (unitToDrop == nullptr)
        return 0;
    // Finds the position, because the removal below works by index. A property that is not in this
    // geometry's own list ends with n at -1 and is left alone, so a refinement's property must be
    // dropped through that refinement.
    int n = properties->Count() - 1;
    while (n >= 0 && properties->NthObject(n) != unitToDrop)
        n--;
    if (n < 0)
        return 0;
    // The order counts: the property disposes of its files and the groups forget it while it still
    // exists, and the removal at the end deletes it.
    unitToDrop->Dispose();
    // Groups of any owner may refer to it: none may keep it once it is deleted.
    StrovaPropertyGroup::ForgetProperty(ParentModel(), unitToDrop);
    return *properties -= n;
}

STROVABOOL StrovaGeometry::SetKLayerID(int zeroBasedNdx, int globalID)
{
    // Layers lie between nodes, so 5 K nodes give the indices 0 to 3. The array has one entry per
    // node, which leaves the last one out of reach here, although the data body stores it too.
    if (kLayerIDs == nullptr || zeroBasedNdx < 0 || zeroBasedNdx >= kNodes - 1)
        return 0;
    kLayerIDs[zeroBasedNdx] = globalID;
    return 1;
}

int StrovaGeometry::KLayerID(int zeroBasedNdx)
{
    // A result of -1 means an index that is no layer, or data that are not loaded, because
    // DropMemory frees the array. An identifier of -1 set by a caller would look the same.
    if (kLayerIDs == nullptr || zeroBasedNdx < 0 || zeroBasedNdx >= kNodes - 1)
        return -1;
    return kLayerIDs[zeroBasedNdx];
}

StrovaBlockUnit *StrovaGeometry::ParentBlockUnit()
{
    // Relink stores the owner in the geometry it owns directly, which is the root. A refinement
    // therefore asks the root; its own pointer is not consulted.
    return parentGeometry != nullptr ? ParentBUG()->parentBlockUnit : parentBlockUnit;
}

StrovaGeobodyPart *StrovaGeometry::ParentGeobodyPart()
{
    return parentGeometry != nullptr ? ParentBUG()->parentGeobodyPart : parentGeobodyPart;
}

// ---------------------------------------------------------------------------
// Reference surfaces

STROVABOOL StrovaGeometry::IsProportional()
{
    // The two surface pointers decide how columns without an object get their depth. Two surfaces
    // make the geometry proportional, the first alone makes it referenced, and none leaves the
    // depth to the K axis, so this test and IsReferenced never both hold.
    return referenceSurface1 != nullptr && referenceSurface2 != nullptr ? 1 : 0;
}

StrovaReferenceSurface *StrovaGeometry::TopReferenceSurface()
{
    return referenceSurface1;
}

StrovaReferenceSurface *StrovaGeometry::BottomReferenceSurface()
{
    return referenceSurface2;
}

float StrovaGeometry::TopOffset()
{
    return offset1;
}

float StrovaGeometry::BottomOffset()
{
    return offset2;
}

STROVABOOL StrovaGeometry::IsReferenced()
{
    return referenceSurface1 != nullptr && referenceSurface2 == nullptr ? 1 : 0;
}

StrovaReferenceSurface *StrovaGeometry::ReferenceSurface()
{
    // The same pointer that TopReferenceSurface returns: a single reference surface occupies the
    // top surface's slot, and its offset shares the top offset's field.
    return referenceSurface1;
}

float StrovaGeometry::SurfaceOffset()
{
    return offset1;
}

float StrovaGeometry::KLayerThickness()
{
    return thickness;
}

StrovaGeometry::StrovaLapType StrovaGeometry::LapType()
{
    return onOffLap;
}

// ---------------------------------------------------------------------------
// The data file, the cell status and the remaining accessors

int StrovaGeometry::Version(STROVABOOL reload)
{
    // Without a reload, or without a model on disk, the counter held in memory is the answer. With
    // a reload the counter is read from the data file, leaving the geometry data in memory
    // untouched.
    if (!reload || parentModel == nullptr || !parentModel->ExistingModel())
        return mainFileVersion;
    // ReadData stores what it finds in mainFileVersion, so the value in memory is set aside and
    // put back on both paths. Otherwise just asking for the stored counter would change the one
    // that the next write continues from.
    int inMemory = mainFileVersion;
    StrovaContextState state(parentModel->Context());
    state.SetReadVersion(parentModel->currentFileVersion);
    if (!ReadData(parentModel->currentPathName, 1)) {
        mainFileVersion = inMemory;
        return inMemory;
    }
    int stored = mainFileVersion;
    mainFileVersion = inMemory;
    return stored;
}

// A node outside the grid has no status to set; one without a status array
// is active.
void StrovaGeometry::SetCellStatus(int i, int j, int k, StrovaCellStatus newStatus)
{
    if (grid == nullptr || i < 0 || j < 0 || k < 0 || i >= AxisNodes(0) || j >= AxisNodes(1) || k >= AxisNodes(2))
        return;
    // The array is made at the first status that is set, so a geometry without one costs nothing
    // and reads as active throughout.
    if (cellStatus == nullptr)
        cellStatus = new StrovaBitArray(parentModel, grid->NodeCount(0), 2);
    // Here K runs fastest, then J, then I, unlike the cell numbers of the surface and wellbore
    // records. With 3 J nodes and 4 K nodes, node (1, 2, 3) is entry 3 + (2 + 1 * 3) * 4 = 23.
    // CellStatus must use the same order.
    cellStatus->SetBitField(k + (j + i * jNodes) * kNodes, static_cast<int>(newStatus));
}

StrovaGeometry::StrovaCellStatus StrovaGeometry::CellStatus(int i, int j, int k)
{
    if (cellStatus == nullptr || grid == nullptr || i < 0 || j < 0 || k < 0 || i >= AxisNodes(0) || j >= AxisNodes(1) ||
        k >= AxisNodes(2))
        return S_ACTIVE;
    return static_cast<StrovaCellStatus>(cellStatus->BitField(k + (j + i * jNodes) * kNodes));
}

STROVABOOL StrovaGeometry::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaGeometry)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

STROVABOOL StrovaGeometry::IsLoaded()
{
    return loaded;
}

STROVABOOL StrovaGeometry::FileTruncated()
{
    // Without a model there is no file, and a file that cannot be opened counts as truncated.
    if (parentModel == nullptr)
        return 1;
    if (parentModel->currentPathName == nullptr)
        return 1;
    // Before the geometry files, the data lie in the model file itself.
    if (Before(parentModel->currentFileVersion, kGeometryFilesFrom))
        return 0;
    // The context's public test would vet the name into the model file's.
    char *name = DataFileName(parentModel->currentPathName);
    STROVABOOL truncated = StrovaContextState::FileTruncated(parentModel->Context(), name);
    delete[] name;
    return truncated;
}

STROVABOOL StrovaGeometry::Load()
{
    // Loading again starts by discarding what is in memory, including changes that have not been
    // written. The loaded flag goes down at the same time, so a read that fails below leaves a
    // geometry that counts as unloaded and not one with stale data.
    if (loaded) {
        DropMemory();
        loaded = 0;
    }
    if (parentModel == nullptr || !parentModel->ExistingModel())
        return 0;
    {
        StrovaContextState state(parentModel->Context());
        // The body's layout depends on the version of the model file as well as on the data file's
        // own, so the context must read at the version of the file now on disk.
        state.SetReadVersion(parentModel->currentFileVersion);
        if (!ReadData(parentModel->currentPathName, 0))
            return 0;
        // Stair-steps, surface cells and surface-to-grid records each look
        // their IJ surface up, as the version the data were read at names it.
        bool indexed = parentModel->BeginIndexedLookups();
        // The records just read hold identifiers, and this turns them into pointers. It runs
        // between the two lookup calls so that the many surface searches share one index, and the
        // value returned by the first call is given back to the second.
        RelinkGeometryData();
        parentModel->EndIndexedLookups(indexed);
    }
    // Memory and data file agree again, so a later Unload may drop the data without writing them.
    hasChanged = 0;
    loaded = 1;
    // The top surface is also the single one.
    LoadRefSurface(referenceSurface1);
    LoadRefSurface(referenceSurface2);
    LoadRefSurface(referenceSurface1);
    return 1;
}

STROVABOOL StrovaGeometry::Unload()
{
    // Unchanged data can be dropped, as the data file holds them already. A geometry made in
    // memory starts as changed, so it does not take this path before it has been loaded or its
    // record read from a file.
    if (!hasChanged) {
        // Before kGeometryFilesFrom the model file holds the data inline and
        // no data file gives them back.
        if (loaded && parentModel != nullptr && Before(parentModel->currentFileVersion, kGeometryFilesFrom))
            return 0;
        DropMemory();
        loaded = 0;
        return 1;
    }
    // Changed data leave memory only after they have been written. If there is no model on disk or
    // the write fails, the geometry keeps them and returns 0.
    if (!loaded || parentModel == nullptr || !parentModel->ExistingModel() || !WriteData())
        return 0;
    DropMemory();
    loaded = 0;
    return 1;
}

STROVABOOL StrovaGeometry::HasChanged()
{
    return hasChanged;
}

void StrovaGeometry::MarkChanged()
{
    hasChanged = 1;
}

void StrovaGeometry::LoadRefSurface(StrovaReferenceSurface *surface)
{
    // Loads the coordinates of the first IJ surface, which is the one SurfaceDepth reads. A
    // surface that is missing or already loaded is passed over, so repeated calls for the same
    // surface do no further reading.
    StrovaIJSurface *ijSurface = surface != nullptr ? surface->NthIJSurface(0) : nullptr;
    StrovaTripletArray *coordinates = ijSurface != nullptr ? ijSurface->Geometry() : nullptr;
    if (coordinates != nullptr && !coordinates->IsLoaded() && coordinates->ParentModel() != nullptr)
        coordinates->Load();
}

StrovaWireframe *StrovaGeometry::WireFrame()
{
    return nullptr;
}

int *StrovaGeometry::ObjectCounts()
{
    if (vertices == nullptr)
        return nullptr;
    // Entry n counts the columns of kind n + 1, from Z stacks at 0 to pillars at 4. Columns
    // without an object are not counted. The caller owns the array; null means that the data are
    // not loaded.
    int *counts = new int[5]();
    int columns = iNodes * jNodes;
    for (int n = 0; n < columns; n++) {
        if (vertices[n] == nullptr)
            continue;
        int kind = vertices[n]->VertexIs();
        if (kind >= S_UNEQUAL_AXIS && kind <= S_SPLINE_LINE)
            counts[kind - 1]++;
    }
    return counts;
}

int StrovaGeometry::ObjectCountsLength()
{
    return 5;
}

int StrovaGeometry::SurfaceToGridCount()
{
    return surfaceToGrid->Count();
}

StrovaColor *StrovaGeometry::GetColor()
{
    return color;
}

// ---------------------------------------------------------------------------
// Private members

void StrovaGeometry::CommonInitialization()
{
    isA = S_StrovaGeometry;
    vertexIs = S_EQUAL_AXIS;
    // The tables are sized from the grid, so a constructor that wants columns must set the grid
    // before calling this. When the grid is still null, all three tables stay null and the
    // geometry has no columns.
    if (grid != nullptr) {
        iNodes = grid->Axis(0) != nullptr ? grid->Axis(0)->Count() : 0;
        jNodes = grid->Axis(1) != nullptr ? grid->Axis(1)->Count() : 0;
        kNodes = grid->Axis(2) != nullptr ? grid->Axis(2)->Count() : 0;
        int columns = grid->Vertices();
        // If the grid has no usable column, iNodes is set to 0. Loops over iNodes * jNodes and the
        // range tests then never touch the single spare entry that is allocated below.
        if (columns <= 0 || iNodes <= 0 || jNodes <= 0)
            iNodes = 0;
        // The empty parentheses set the entries to null, and null is the meaning of a column that
        // follows the axes. Without them the first read of an untouched column would follow a
        // random pointer.
        vertices = new StrovaGeometryObject *[columns > 0 ? columns : 1]();
        kLayerIDs = new int[kNodes > 0 ? kNodes : 1]();
        cellStatus = new StrovaBitArray(parentModel, grid->NodeCount(0), 2);
    } else {
        iNodes = 0;
        jNodes = 0;
        kNodes = 0;
    }
    loaded = 1;
    mainFileVersion = 0;
    wireframeVersion = 0;
}

StrovaGeometry::StrovaGeometry(StrovaContext *context, FILE *archiveFile) : StrovaHistoryObject(context)
{
    ClearFields();
    isA = S_StrovaGeometry;
    // Both flags are set before the record is read, because Fields raises the loaded flag itself
    // when an old layout brings the data inline. In newer layouts it stays down and the data wait
    // for Load.
    hasChanged = 0;
    loaded = 0;
    // Needed before Fields: a status array in an inline body is read for this model, and the read
    // is failed when there is none. Relink may later name the model again.
    parentModel = context->unarchivingModel;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
    if (context->geometries != nullptr)
        context->geometries->Add(this);
}

void StrovaGeometry::Archive(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    int version = context->FileVersion();
    RecordWriter writer(context, archiveFile, version);
    Fields(writer);
    // The old layout's data went into the record itself.
    if (Before(version, kGeometryFilesFrom))
        return;
    // Data in memory are written unless the context delays geometry loading and nothing has
    // changed. In that one case the file already on disk holds the same data.
    if (loaded) {
        if (!context->DelayedGeometryLoad() || hasChanged || parentModel->geometryActionImmediate)
            WriteData();
    } else if (parentModel->geometryActionImmediate && parentModel->oldPathName != nullptr) {
        // The data are not in memory but the save has to provide them, so they are read from the
        // old path, relinked, written to the current one and dropped again. The loaded flag stays
        // down throughout, so the geometry ends as it began.
        if (ReadData(parentModel->oldPathName, 0)) {
            RelinkGeometryData();
            WriteData();
            DropMemory();
        }
    }
    if (Since(version, kGeometryWireframeFileFrom) && Before(version, kWireframeRecordsFrom))
        WriteWireframeData();
}

void StrovaGeometry::Relink(StrovaObject *parent)
{
    // A block unit or geobody part names itself the owner when it relinks
    // its geometries; the model is then the one this geometry was read into.
    StrovaModel *model = parentModel;
    // The kind of the parent decides which link is set. A parent geometry also passes on its
    // model, whereas a block unit or geobody part names no model and the one already held is kept.
    if (parent != nullptr) {
        if (parent->IsOfType(S_StrovaGeometry)) {
            parentGeometry = static_cast<StrovaGeometry *>(parent);
            model = parentGeometry->parentModel;
        } else if (parent->IsOfType(S_StrovaModel)) {
            model = static_cast<StrovaModel *>(parent);
        } else if (parent->IsOfType(S_StrovaBlockUnit)) {
            parentBlockUnit = static_cast<StrovaBlockUnit *>(parent);
        } else if (parent->IsOfType(S_StrovaGeobodyPart)) {
            parentGeobodyPart = static_cast<StrovaGeobodyPart *>(parent);
        }
    }
    // Must precede the relinking of the refinements, since each takes its model from its parent
    // geometry, which is this one.
    parentModel = model;
    lgrs->Relink(this);
    if (grid != nullptr)
        grid->Relink(parentModel);
    // Runs even if the data body is not in memory, because the properties and geometry units come
    // with the record and need their links in either case. Load calls it again once the body has
    // been read.
    RelinkGeometryData();
    if (parentModel != nullptr && parentModel->geometryActionImmediate && !loaded)
        Load();
}

void StrovaGeometry::SetGrid(StrovaGrid *newGrid)
{
    grid = newGrid;
}

StrovaGeometryObject **StrovaGeometry::VertexAddress(int i, int j)
{
    // Null stands for a column outside the table as well as for data that are not loaded. The
    // address stays valid only until the table is rebuilt or deleted.
    if (!ColumnInTable(i, j))
        return nullptr;
    return &vertices[j + i * jNodes];
}

StrovaGeometryObject **StrovaGeometry::VertexAddress(int i, int j, int corner)
{
    // The layer does not matter for the column, so corners 4 to 7 map to the same columns as 0 to
    // 3. The order must agree with CellToNode, or a value would go to a column that its reader
    // does not look in.
    int c = corner < 4 ? corner : corner - 4;
    switch (c) {
    case 0:
        return VertexAddress(i, j);
    case 1:
        return VertexAddress(i + 1, j);
    case 2:
        return VertexAddress(i + 1, j + 1);
    default:
        return VertexAddress(i, j + 1);
    }
}

// Makes sure that the column of a cell's corner is a split line and returns its entry. The caller
// must have checked the corner with CornerInTable, because the entry is dereferenced at once.
StrovaGeometryObject **StrovaGeometry::PromoteToSplitLine(int i, int j, int k, int corner)
{
    StrovaGeometryObject **entry = VertexAddress(i, j, corner);
    int i2 = 0, j2 = 0, k2 = 0;
    CellToNode(i, j, k, corner, i2, j2, k2);
    if (*entry == nullptr) {
        // A column without an object is given its axis position in x and y, and the depths start
        // from the origin and step of the K axis. Without a K axis both are 0.
        StrovaGridAxis *kAxis = grid != nullptr ? grid->Axis(2) : nullptr;
        float step = kAxis != nullptr ? kAxis->Step() : 0.0f;
        float origin = kAxis != nullptr ? kAxis->Origin() : 0.0f;
        *entry = new StrovaSplitLine(this, AxisValue(0, i2), AxisValue(1, j2), step, origin, nullptr);
    } else if ((*entry)->VertexIs() != S_SPLIT_LINE) {
        // The old object is kept until the split line has been built from it, because its
        // positions are the starting values for all the cells around the column. Deleting it
        // earlier would leave nothing to copy from.
        StrovaGeometryObject *previous = *entry;
        *entry = new StrovaSplitLine(this, i2, j2, previous);
        delete previous;
    }
    // Set without a comparison, so it also replaces the pillar kind. GeometryType gives the same
    // answer for both.
    vertexIs = S_SPLIT_LINE;
    return entry;
}

// The layer step divides by K - 1: a single K node has no proportional position.
STROVABOOL StrovaGeometry::ProportionalValueAt(int i, int j, int k, float &z)
{
    int kCount = AxisNodes(2);
    if (kCount < 2)
        return 0;
    // Both depths are fetched and the position is computed even if one of them is missing; only
    // the return value tells whether z can be relied on. A caller that ignores it gets a number
    // built partly from a missing value.
    float a = 0.0f, b = 0.0f;
    STROVABOOL topValid = SurfaceDepth(referenceSurface1, i, j, a);
    STROVABOOL bottomValid = SurfaceDepth(referenceSurface2, i, j, b);
    z = ProportionalDepth(a, b, offset1, offset2, k, kCount);
    return topValid && bottomValid ? 1 : 0;
}

STROVABOOL StrovaGeometry::ReferencedValueAt(int i, int j, int k, float &z)
{
    float s = 0.0f;
    STROVABOOL valid = SurfaceDepth(referenceSurface1, i, j, s);
    z = ReferencedDepth(s, offset1, thickness, onOffLap, k, AxisNodes(2));
    return valid;
}

// Deleting the model must not walk IJ-surface bags of deleted cells, nor
// cells of deleted surfaces; the refinements' cells go the same way.
void StrovaGeometry::PrepareModelDelete()
{
    surfaceCell->PrepareModelDelete();
    // The model deletes its wellbores before some of its geometries: the
    // cells go now, while the wellbores whose bags list them still exist.
    wellboreCell->EmptySelf();
    for (int n = 0; n < lgrs->Count(); n++) {
        StrovaGeometry *refinement = lgrs->NthObject(n);
        if (refinement != nullptr)
            refinement->PrepareModelDelete();
    }
}

void StrovaGeometry::ArchiveData(FILE *archiveFile, int dataVersion)
{
    StrovaContext *context = parentModel->Context();
    // Two versions steer the body: the model file's, held by the writer, selects the fields, while
    // dataVersion describes the data file and selects compression and the place of the save
    // counter. The reader must be given the same pair.
    RecordWriter writer(context, archiveFile, context->FileVersion());
    DataFields(writer, dataVersion);
}

void StrovaGeometry::UnArchiveData(StrovaContext *context, FILE *archiveFile, int dataVersion)
{
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    DataFields(reader, dataVersion);
}

// Frees what the data body brings back, while the grid, the properties, the geometry units and the
// cell status stay. The node counts keep their values, so it is the null table and not a zero
// count that tells readers the data are absent.
void StrovaGeometry::DropMemory()
{
    surfaceCell->EmptySelf();
    surfaceToGrid->EmptySelf();
    stairSteps->EmptySelf();
    wellboreCell->EmptySelf();
    DeleteVertexTable();
    delete[] kLayerIDs;
    kLayerIDs = nullptr;
}

STROVABOOL StrovaGeometry::WriteData()
{
    if (parentModel == nullptr || parentModel->currentPathName == nullptr)
        return 0;
    StrovaContext *context = parentModel->Context();
    char *final = DataFileName(parentModel->currentPathName);
    std::string name = final;
    delete[] final;

    // The counter is raised before the outcome of the write is known. Each failure path puts this
    // value back, so the counter in memory keeps matching the file that is still in place.
    int counterBefore = mainFileVersion;
    // During a save, a data file that cannot be written fails the save.
    auto fail = [&] {
        mainFileVersion = counterBefore;
        if (parentModel->savingModel)
            parentModel->saveFailed = 1;
        return STROVABOOL(0);
    };
    if (!parentModel->MakeBackupFile(&name[0]))
        return fail();

    StrovaContextState state(context);
    state.SetBinary(parentModel->currentBinary);
    // During a save the body takes the layout of the version being written. At other times, such
    // as from Unload, it must take that of the model file on disk, because Load reads it back at
    // that version.
    state.SetWriteVersion(parentModel->savingModel ? parentModel->desiredFileVersion : parentModel->currentFileVersion);
    // The body goes to a file of another name, and PutFileInPlace deals with the final name once
    // the end marker is written. The existing data file is therefore not opened for writing here.
    std::string writing = SavingName(name);
    FILE *file = fopen(writing.c_str(), parentModel->currentBinary ? "wb" : "w");
    if (file == nullptr)
        return fail();
    StreamBuffer buffer(file);
    WriteSideFileHeader(file, parentModel->currentBinary, kGeometryFileText, kGeometryFileVersion);
    // Advanced before it is written, so the file holds the new number. Version with a reload
    // compares such a number with nothing; it just returns it, and its caller can tell an older
    // file by it.
    mainFileVersion = NextSaveCounter(mainFileVersion);
    myfprintf(context, file, mainFileVersion);
    ArchiveData(file, kGeometryFileVersion);
    myfendmarker(context, file);
    // Captures the old counter by value, so it does not depend on this call's locals if it runs
    // later. It does use the geometry itself, which must still exist at that moment.
    auto undo = [this, counterBefore] { mainFileVersion = counterBefore; };
    return PutFileInPlace(file, writing, name, parentModel->saveBatch, undo) ? 1 : fail();
}

STROVABOOL StrovaGeometry::ReadData(char *basePath, STROVABOOL versionOnly)
{
    if (basePath == nullptr || parentModel == nullptr)
        return 0;
    StrovaContext *context = parentModel->Context();
    char *named = DataFileName(basePath);
    std::string name = named;
    delete[] named;

    // A negative form means that there is no readable data file of this kind. Otherwise the value
    // itself is the binary flag, so the file decides how it is read and not the model's current
    // setting.
    int form = SideFileForm(name.c_str(), kGeometryFileText, TextLength(kGeometryFileText));
    if (form < 0)
        return 0;
    STROVABOOL binary = static_cast<STROVABOOL>(form);

    FILE *file = fopen(ReadablePath(name).c_str(), binary ? "rb" : "r");
    if (file == nullptr)
        return 0;
    // A whole body is read in large pieces; the header alone is not.
    StreamBuffer buffer(versionOnly ? nullptr : file);
    StrovaContextState state(context);
    state.SetBinary(binary);
    int dataVersion = 0;
    // In a binary file the version is the first byte and the header text comes after it; in a text
    // file the version follows the text on one line. A header that cannot be read in full leaves
    // 0, which then goes through the version test below.
    if (binary) {
        dataVersion = fgetc(file);
        char skipped[TextLength(kGeometryFileText)];
        if (dataVersion == EOF || fread(skipped, 1, sizeof skipped, file) != sizeof skipped)
            dataVersion = 0;
    } else {
        char line[kHeaderLine];
        ReadValueLine(file, line, sizeof line);
        if (sscanf(line, (TextHeader(kGeometryFileText) + "%d").c_str(), &dataVersion) != 1)
            dataVersion = 0;
    }
    // A body of a version this reader does not know cannot be read in step.
    if (!IsKnownSideFileVersion(dataVersion, kGeometryFileVersion)) {
        fclose(file);
        return 0;
    }
    state.KeepReadFailure();
    state.CountReads(file);
    // From this data version on the counter sits directly after the header, which is why it can be
    // had without reading the body. In older files it comes inside the body, so a read of the
    // version alone leaves the counter as it was.
    if (Since(dataVersion, kGeometryFileCounterFrom)) {
        // A counter cut short leaves the one held.
        int counter = 0;
        myfscanf(context, file, &counter);
        if (!myfreadfailed(context))
            mainFileVersion = counter;
    }
    if (!versionOnly && !myfreadfailed(context))
        UnArchiveData(context, file, dataVersion);
    // Taken before the file is closed, because ferror needs an open stream.
    bool failed = myfreadfailed(context) || ferror(file) != 0;
    fclose(file);

    if (failed) {
        // A body read halfway is dropped, so no geometry is left with some of its columns. When
        // just the version was wanted nothing was loaded, and data already in memory must not be
        // touched.
        if (!versionOnly)
            DropMemory();
        return 0;
    }
    return 1;
}

void StrovaGeometry::RelinkGeometryData()
{
    surfaceCell->Relink(this);
    geometryUnit->Relink(this);
    properties->Relink(this);
    surfaceToGrid->Relink(this);
    stairSteps->Relink(this);
    wellboreCell->Relink(this);
    // The sets above can be relinked without a model, but the surface lookups below go through it.
    if (parentModel == nullptr)
        return;
    // An identifier of 0 means that the record named no surface. The pointer is then left alone,
    // which matters for a geometry made in memory: its constructor set the pointers while the
    // identifiers are still 0.
    if (referenceSurface1Id != 0)
        referenceSurface1 = parentModel->ReferenceSurfaceIdentifiedBy(referenceSurface1Id);
    if (referenceSurface2Id != 0)
        referenceSurface2 = parentModel->ReferenceSurfaceIdentifiedBy(referenceSurface2Id);
    // Files of versions 15 to 21 keep the owner's colour in geometry 0's
    // data, which may be read long after the owner was relinked.
    if (color != nullptr) {
        // At most one owner is given the colour, and a block unit goes before a geobody part. If
        // neither is linked yet, the colour stays here until this function runs again.
        if (parentBlockUnit != nullptr)
            parentBlockUnit->AdoptGeometryColor(this);
        else if (parentGeobodyPart != nullptr)
            parentGeobodyPart->AdoptGeometryColor(this);
    }
}

// Schedules the data file; the properties go with their own files.
void StrovaGeometry::StrovaDeleteFile()
{
    if (parentModel != nullptr && parentModel->currentPathName != nullptr && parentModel->currentPathName[0] != 0) {
        // The name comes from DataFileName as a new[] buffer, so it is freed here once the model
        // has been told. With an empty path there is no data file to schedule.
        char *name = DataFileName(parentModel->currentPathName);
        parentModel->ScheduleDeleteFile(name);
        delete[] name;
    }
    DropTreeProperties();
}

void StrovaGeometry::DropTreeProperties()
{
    // Takes the first property again and again, because each drop shortens the list; a running
    // index would skip every second one. The loop depends on the drop removing what it is given.
    // The refinements lose their properties next but stay in the tree themselves.
    while (properties->Count() > 0)
        DropStrovaProperty(properties->NthObject(0));
    for (int n = 0; n < lgrs->Count(); n++) {
        StrovaGeometry *refinement = lgrs->NthObject(n);
        if (refinement != nullptr)
            refinement->DropTreeProperties();
    }
}

void StrovaGeometry::SetColor(StrovaColor &newColor)
{
    // The copy is made before the old colour is deleted, since the argument may refer to that very
    // object.
    StrovaColor *copy = new StrovaColor(newColor);
    delete color;
    color = copy;
}

void StrovaGeometry::SetColor(StrovaColor *newColor)
{
    // The geometry becomes the owner of the object passed in. Passing the colour it already holds
    // changes nothing and must not delete it; passing null removes the colour.
    if (newColor != color)
        delete color;
    color = newColor;
}

STROVABOOL StrovaGeometry::WriteWireframeData()
{
    if (parentModel == nullptr || parentModel->currentPathName == nullptr)
        return 0;
    StrovaContext *context = parentModel->Context();
    char *final = DataFileName(parentModel->currentPathName);
    // The name is that of the data file with a further ending, so the two files of a geometry sit
    // side by side and share its identifier.
    std::string name = std::string(final) + kWireframeEnding;
    delete[] final;

    // Nothing reads this file, so a failure here leaves the save as it was.
    if (!parentModel->MakeBackupFile(&name[0]))
        return 0;

    StrovaContextState state(context);
    state.SetWriteVersion(parentModel->desiredFileVersion);
    state.SetBinary(parentModel->currentBinary);
    std::string writing = SavingName(name);
    FILE *file = fopen(writing.c_str(), parentModel->currentBinary ? "wb" : "w");
    if (file == nullptr)
        return 0;
    WriteSideFileHeader(file, parentModel->currentBinary, kGeometryWireframeFileText, parentModel->desiredFileVersion);
    // The body consists of four zeros and the end marker, whatever the geometry holds.
    int zeros[4] = {0, 0, 0, 0};
    for (int n = 0; n < 4; n++)
        myfprintf(context, file, zeros[n]);
    myfendmarker(context, file);
    return PutFileInPlace(file, writing, name, parentModel->saveBatch) ? 1 : 0;
}

void StrovaGeometry::CornerValuesPrimitive(int kLayer, STROVABOOL layerValid, float *buffer, int offset,
                                           int bufferLength)
{
    GuardReading();
    // A layer that is no cell layer is refused before anything is written.
    if (layerValid && !CellAlong(kLayer, kNodes))
        throw kCornerOutOfRange;
    if (!BufferFits(buffer, offset, bufferLength) || grid == nullptr)
        return;
    // An axis that the grid does not have counts as one cell, so a grid with fewer dimensions
    // still yields corners. The array is indexed by the axis's own index and not by its position
    // in the grid.
    int cells[3] = {1, 1, 1};
    int dimensions = grid->Dimensions();
    for (int n = 0; n < dimensions; n++) {
        StrovaGridAxis *axis = grid->Axis(n);
        int index = axis != nullptr ? axis->AxisIndex() : StrovaGridAxis::UNKNOWN;
        // For a single layer the K axis is passed over, so its cell count stays 1; the loop limits
        // are then set to the chosen layer instead.
        if (index == StrovaGridAxis::UNKNOWN || (layerValid && index == StrovaGridAxis::K_AXIS))
            continue;
        cells[index] = CellsAlong(axis->Count());
    }
    int kFirst = 0, kLast = cells[2] - 1;
    if (layerValid)
        kFirst = kLast = kLayer;
    int written = 0;
    // K is the outermost loop, then J, I, the corner and the coordinate. For 4 by 3 cells, the y
    // of corner 5 of cell (1, 2, 0) is value 24 * (1 + 4 * 2) + 3 * 5 + 1 = 232, counted from the
    // offset. For one layer the counting starts at that layer.
    for (int k = kFirst; k <= kLast; k++) {
        for (int j = 0; j < cells[1]; j++) {
            for (int i = 0; i < cells[0]; i++) {
                for (int corner = 0; corner < 8; corner++) {
                    // Values leaves its outputs alone when the data are not loaded, so the zeros
                    // here are what such a geometry delivers.
                    float xyz[3] = {0.0f, 0.0f, 0.0f};
                    Values(i, j, k, corner, xyz[0], xyz[1], xyz[2]);
                    for (int c = 0; c < 3; c++) {
                        // The buffer may end anywhere, even between the coordinates of one corner.
                        // What has been written up to then stays.
                        if (written == bufferLength)
                            return;
                        buffer[offset + written++] = xyz[c];
                    }
                }
            }
        }
    }
}

void StrovaGeometry::SetUnstructuredGrid(StrovaUnstructuredGrid *newGrid)
{
    // Checked before the old grid is touched, so a refusal changes nothing. Once accepted, the
    // geometry owns the new grid and deletes the one it replaces, except when it is the same
    // object.
    if (lgrGridType == S_STRUCTURED_CPG || lgrGridType == S_STRUCTURED_RADIAL)
        throw kUnstructuredOnStructured;
    if (newGrid != unstructuredGrid)
        DeleteCompanion(unstructuredGrid);
    unstructuredGrid = newGrid;
}

void StrovaGeometry::SetRadialGrid(StrovaRadialGrid *newGrid)
{
    // Accepts radial geometries alone, even for a null argument. Ownership follows the same rule
    // as for the unstructured grid, and the old one is deleted unless it is passed in again.
    if (lgrGridType != S_STRUCTURED_RADIAL)
        throw kRadialOnNonRadial;
    if (newGrid != radialGrid)
        DeleteCompanion(radialGrid);
    radialGrid = newGrid;
}

// Gives every constructor the same starting state. It allocates without freeing, so it may run
// just once for an object; a second call would lose the sets of the first.
void StrovaGeometry::ClearFields()
{
    grid = nullptr;
    jNodes = 0;
    kNodes = 0;
    iNodes = 0;
    missingValue = 0.0f;
    vertices = nullptr;
    cellStatus = nullptr;
    vertexIs = S_EQUAL_AXIS;
    parentModel = nullptr;
    kLayerIDs = nullptr;
    referenceSurface1 = nullptr;
    referenceSurface2 = nullptr;
    offset1 = 0.0f;
    offset2 = 0.0f;
    thickness = 0.0f;
    onOffLap = S_ONLAP;
    referenceSurface1Id = 0;
    referenceSurface2Id = 0;
    surfaceCell = nullptr;
    wellboreCell = nullptr;
    surfaceToGrid = nullptr;
    stairSteps = nullptr;
    geometryUnit = nullptr;
    properties = nullptr;
    // A geometry made in memory has no data file yet, so it starts as both changed and loaded;
    // Unload then has to write it before dropping anything. The constructor that reads a record
    // lowers both flags afterwards.
    hasChanged = 1;
    loaded = 1;
    mainFileVersion = 0;
    wireframeVersion = 0;
    color = nullptr;
    wireframe = nullptr;
    parentBlockUnit = nullptr;
    parentGeobodyPart = nullptr;
    referenceID = 0;
    lgrType = S_NOT_LGR;
    lgrGridType = S_STRUCTURED_CPG;
    parentILowBound = 0;
    parentICount = 0;
    parentJLowBound = 0;
    parentJCount = 0;
    parentKLowBound = 0;
    parentKCount = 0;
    parentGeometry = nullptr;
    lgrs = nullptr;
    xWeightLength = 0;
    xWeight = nullptr;
    yWeightLength = 0;
    yWeight = nullptr;
    zWeightLength = 0;
    zWeight = nullptr;
    parametricMap = nullptr;
    isds = nullptr;
    unstructuredGrid = nullptr;
    radialGrid = nullptr;

    // The sets exist from here until the destructor and are emptied, not replaced, when data are
    // dropped. That is why the rest of the class uses them without testing for null.
    lgrs = new cSetStrovaGeometry();
    isds = new cSetStrovaInterfaceSurfaceDesc();
    surfaceCell = new cSetStrovaSurfaceCell();
    geometryUnit = new cSetStrovaGeometryUnit();
    properties = new cSetStrovaProperty();
    surfaceToGrid = new cSetStrovaSurfaceToGrid();
    stairSteps = new cSetStrovaStairSteppedFault();
    wellboreCell = new cSetStrovaWellboreCell();
}

void StrovaGeometry::BeginRefinement(StrovaGeometry *parent, int referenceIDIn, StrovaLGRType typeIn,
                                     StrovaLGRGridType gridTypeIn)
{
    // Comes first because it resets every field, including those set in the lines below.
    ClearFields();
    parentModel = parent->parentModel;
    parentGeometry = parent;
    referenceID = referenceIDIn;
    lgrType = typeIn;
    lgrGridType = gridTypeIn;
    // An implicit refinement takes no missing value from its caller, so it uses the parent's.
    // Other kinds start at 0 and may be given one by their constructor.
    if (IsImplicit(typeIn))
        missingValue = parent->missingValue;
    *parent->lgrs += this;
}

// A refined grid is displayed like its parent's grid. LUF is the fallback when there is no parent
// or the parent has no grid, as can happen for a parent that is itself still without one.
StrovaCoordinateSystem::Orientation StrovaGeometry::ParentOrientation()
{
    if (parentGeometry != nullptr && parentGeometry->grid != nullptr)
        return parentGeometry->grid->DisplayOrientation();
    return StrovaCoordinateSystem::LUF;
}

// Called first by the setters, before they look at their arguments or the table. A geometry that
// is no refinement passes, since its kinds are S_NOT_LGR and S_STRUCTURED_CPG; an implicit
// refinement is refused before its grid kind is looked at.
void StrovaGeometry::GuardSetting()
{
    if (IsImplicit(lgrType))
        throw kSetImplicit;
    if (lgrGridType != S_STRUCTURED_CPG)
        throw kSetNonCPG;
}

void StrovaGeometry::GuardReading()
{
    // The same two tests as for setting, with texts of their own. Node, corner and layer reads all
    // throw here, so a caller walking the refinement tree must check the kinds before asking for
    // positions.
    if (IsImplicit(lgrType))
        throw kReadImplicit;
    if (lgrGridType != S_STRUCTURED_CPG)
        throw kReadNonCPG;
}

int StrovaGeometry::AxisNodes(int axis)
{
    if (grid == nullptr)
        return 0;
    StrovaGridAxis *found = grid->Axis(axis);
    // An axis that is absent counts as a single node, so products of the three counts do not
    // collapse to 0 for a grid of fewer dimensions. Without a grid at all the answer is 0.
    return found != nullptr ? found->Count() : 1;
}

float StrovaGeometry::AxisValue(int axis, int ndx)
{
    StrovaGridAxis *found = grid != nullptr ? grid->Axis(axis) : nullptr;
    // A missing grid or axis places the node at 0 along that direction instead of failing.
    return found != nullptr ? found->ValueAt(ndx) : 0.0f;
}

STROVABOOL StrovaGeometry::ColumnInTable(int i, int j)
{
    // The table itself is tested first, so geometries that are not loaded fail here even though
    // their node counts are still set. The other range tests build on this one.
    return vertices != nullptr && i >= 0 && j >= 0 && i < iNodes && j < jNodes ? 1 : 0;
}

STROVABOOL StrovaGeometry::NodeInTable(int i, int j, int k)
{
    return ColumnInTable(i, j) && k >= 0 && k < kNodes ? 1 : 0;
}

STROVABOOL StrovaGeometry::CornerInTable(int i, int j, int k, int corner)
{
    // The cell's own indices are tested for a negative value separately, since adding 1 could move
    // a node of cell -1 back into the grid. The upper limit is left to the node test.
    if (corner < 0 || corner > 7 || i < 0 || j < 0 || k < 0)
        return 0;
    int i2 = 0, j2 = 0, k2 = 0;
    CellToNode(i, j, k, corner, i2, j2, k2);
    return NodeInTable(i2, j2, k2);
}

StrovaGeometryObject *StrovaGeometry::ColumnObject(int i, int j)
{
    StrovaGeometryObject **entry = VertexAddress(i, j);
    return entry != nullptr ? *entry : nullptr;
}

void StrovaGeometry::NoteNewZStack()
{
    // Raises the kind just from the plainest state. A Z stack added to a geometry that already has
    // lines or split columns does not lower it.
    if (vertexIs == S_EQUAL_AXIS)
        vertexIs = S_UNEQUAL_AXIS;
}

// Returns the addresses of the member pointer and its length, which lets one set of loops serve
// all three axes. For an unknown axis both are null, so callers must test the result before they
// read the length.
double **StrovaGeometry::WeightArray(StrovaGridAxis::GridNdx ndx, int **length)
{
    switch (ndx) {
    case StrovaGridAxis::I_AXIS:
        *length = &xWeightLength;
        return &xWeight;
    case StrovaGridAxis::J_AXIS:
        *length = &yWeightLength;
        return &yWeight;
    case StrovaGridAxis::K_AXIS:
        *length = &zWeightLength;
        return &zWeight;
    default:
        *length = nullptr;
        return nullptr;
    }
}

// Refined nodes at equal fractions of their cell.
void StrovaGeometry::BuildCountWeights(int lowBound, int parentCount, int *counts, double **weights, int *length)
{
    *weights = RefinedWeights(lowBound, parentCount, counts, length,
                              [](int, int s, int n) { return static_cast<double>(s + 1) / n; });
}

// Each refined node of a cell lies at the running sum of its fractions; the
// last always falls on the next parent node.
void StrovaGeometry::BuildFractionWeights(int lowBound, int parentCount, int *counts, double **fractions,
                                          double **weights, int *length)
{
    // Kept outside the function below because it has to survive from one node of a cell to the
    // next. This requires the nodes of a cell to be visited in ascending order.
    double sum = 0.0;
    *weights = RefinedWeights(lowBound, parentCount, counts, length, [&](int c, int s, int n) {
        const double *f = fractions != nullptr ? fractions[c] : nullptr;
        // Starts each parent cell afresh. For fractions 0.2, 0.3 and 0.5 the results are 0.2, 0.5
        // and 1.0.
        if (s == 0)
            sum = 0.0;
        // The end is set and not summed, so rounding, or fractions that do not add up to 1, cannot
        // leave a gap before the parent node. A cell with one node goes straight to 1.0, and a
        // cell without a list stays at 0 up to its last node.
        if (s == n - 1)
            sum = 1.0;
        else if (f != nullptr)
            sum += f[s];
        return sum;
    });
}

// The depth of node (i, j) is the z of the reference surface's first IJ
// surface there; it counts unless it is that IJ surface's missing value.
STROVABOOL StrovaGeometry::SurfaceDepth(StrovaReferenceSurface *surface, int i, int j, float &z)
{
    // Set first so that the caller has a defined depth even without a surface.
    z = 0.0f;
    StrovaIJSurface *ijSurface = surface != nullptr ? surface->NthIJSurface(0) : nullptr;
    if (ijSurface == nullptr)
        return 0;
    z = ijSurface->ZValueAt(i, j);
    StrovaTripletArray *coordinates = ijSurface->Geometry();
    // The comparison with the missing value is exact, which works as long as the marker is stored
    // and returned unchanged. Without a coordinate array there is no marker to compare with, and
    // the depth is reported as not valid although z has been filled.
    return coordinates != nullptr && z != coordinates->MissingValue() ? 1 : 0;
}

float StrovaGeometry::ProportionalDepth(float topZ, float bottomZ, float topOffset, float bottomOffset, int k,
                                        int kCount)
{
    // The caller guarantees at least two K nodes, so this is never 0. Both offsets move the ends
    // inwards, and the nodes divide what remains into equal steps.
    float layers = static_cast<float>(kCount - 1);
    // K grows with z in both branches. With top 100, bottom 40, top offset 10, bottom offset 2 and
    // 5 nodes, the range is 42 to 90, the step 12, and node 1 lies at 54. Equal depths take the
    // other branch, where node 0 starts at the top surface.
    if (topZ > bottomZ) {
        float bottom = bottomZ + bottomOffset;
        float top = topZ - topOffset;
        float step = (top - bottom) / layers;
        return bottom + static_cast<float>(k) * step;
    }
    float top = topZ + topOffset;
    float bottom = bottomZ - bottomOffset;
    float step = (bottom - top) / layers;
    return top + static_cast<float>(k) * step;
}

float StrovaGeometry::ReferencedDepth(float surfaceZ, float surfaceOffset, float layerThickness, StrovaLapType lap,
                                      int k, int kCount)
{
    // With offlap, node 0 lies on the shifted surface and z grows from there; with onlap the last
    // node does. For a surface at 1000, no offset, thickness 10 and 5 nodes, node 1 is at 1010
    // with offlap and at 970 with onlap, where node 4 is at 1000.
    if (lap == S_OFFLAP)
        return surfaceZ + surfaceOffset + static_cast<float>(k) * layerThickness;
    return surfaceZ + surfaceOffset - static_cast<float>(kCount - 1 - k) * layerThickness;
}

void StrovaGeometry::DeleteVertexTable()
{
    if (vertices != nullptr) {
        // Uses the counts the table was made with. Code that changes iNodes or jNodes has to
        // delete the table first, as ReadColumns does, or columns would be missed or read past the
        // end.
        int columns = iNodes * jNodes;
        for (int n = 0; n < columns; n++)
            delete vertices[n];
        delete[] vertices;
        vertices = nullptr;
    }
}

char *StrovaGeometry::DataFileName(char *basePath)
{
    std::string name = basePath != nullptr ? basePath : "";
    // A base path "model" and identifier 12 give "model.12". The identifier is what ties the
    // record to its file, so it must not change while the file is in use. The result is a new[]
    // buffer that the caller frees.
    name += "." + std::to_string(uniqueID);
    char *copy = new char[name.size() + 1];
    std::memcpy(copy, name.c_str(), name.size() + 1);
    return copy;
}

// Before kGeometryFilesFrom the record is the geometry's data, inline (the
// writer loads them first); from then on they lie in the data file the
// record names by its identifier, written after the record (Archive).
template <class Walk>
void StrovaGeometry::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    if (Before(version, kGeometryFilesFrom)) {
        if constexpr (Walk::kReading) {
            // An inline body has no data file header to state a version, so 1 is passed for it
            // when reading and when writing.
            UnArchiveData(context, archiveFile, 1);
            loaded = 1;
        } else {
            // The old layout, the only one written below kGeometryFilesFrom,
            // holds the data inline, so they must be in memory; they stay
            // there, since no data file of that layout gives them back.
            if (!loaded) {
                char *base =
                    parentModel->oldPathName != nullptr ? parentModel->oldPathName : parentModel->currentPathName;
                if (ReadData(base, 0)) {
                    RelinkGeometryData();
                    loaded = 1;
                } else if (parentModel->savingModel) {
                    // A record without the geometry's data would lose them.
                    parentModel->saveFailed = 1;
                }
            }
            ArchiveData(archiveFile, 1);
        }
        return;
    }
    // The reader vets the identifier it reads and keeps new ones past it;
    // only its geometry may make a grid from the grid's record.
    if constexpr (Walk::kReading) {
        ReadId(context, archiveFile);
        // The grid must be read before the weights, because their expected number is taken from
        // its axes. The writer keeps the same order: identifier, grid, sets, refinement fields,
        // weights and then the refinements.
        grid = new StrovaGrid(context, archiveFile);
    } else {
        w.Field(uniqueID);
        grid->Archive(context, archiveFile);
    }
    if (Since(version, kModelGeometriesFrom)) {
        w.Set(*geometryUnit);
        w.Set(*properties);
    }
    if (Since(version, kRefinementFieldsFrom)) {
        int fields[9] = {referenceID,
                         static_cast<int>(lgrType),
                         static_cast<int>(lgrGridType),
                         parentILowBound,
                         parentICount,
                         parentJLowBound,
                         parentJCount,
                         parentKLowBound,
                         parentKCount};
        // Both directions share this one array, so the order of its entries is the file format.
        // Reading overwrites the local values first, and the members follow only after the check
        // below.
        w.Ints(fields, 9);
        // The reader checks both kinds once all nine are read (a kind no
        // geometry has means the record is not what it claims), then takes
        // the fields.
        if constexpr (Walk::kReading) {
            if (fields[1] < S_NOT_LGR || fields[1] > S_WEIGHT_BASED_NOSPAN || fields[2] < S_STRUCTURED_CPG ||
                fields[2] > S_UNSTRUCTURED_3D_POLYHEDRAL) {
                // The read is marked as failed, yet the walk goes on with two valid kinds, so the
                // members never hold an enumerator that the guards and switches do not know.
                myfreadfailure(context);
                fields[1] = S_NOT_LGR;
                fields[2] = S_STRUCTURED_CPG;
            }
            referenceID = fields[0];
            lgrType = static_cast<StrovaLGRType>(fields[1]);
            lgrGridType = static_cast<StrovaLGRGridType>(fields[2]);
            parentILowBound = fields[3];
            parentICount = fields[4];
            parentJLowBound = fields[5];
            parentJCount = fields[6];
            parentKLowBound = fields[7];
            parentKCount = fields[8];
        }
        // A refinement has one weight per node of its grid's axis.
        const bool narrow = Before(version, kDoubleWeightsFrom);
        w.Doubles(xWeightLength, xWeight, AxisNodes(0), narrow);
        w.Doubles(yWeightLength, yWeight, AxisNodes(1), narrow);
        w.Doubles(zWeightLength, zWeight, AxisNodes(2), narrow);
        // Each refinement in the set has a record of its own with refinements in turn, so the
        // whole tree follows from here by recursion.
        w.Set(*lgrs);
    }
}

// The data body, dataVersion the data file's version (1 for a body inline in
// the model file). An unstructured or radial refinement has no columns, so
// its body holds no counts, column objects nor reference fields.
template <class Walk>
void StrovaGeometry::DataFields(Walk &w, int dataVersion)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    const STROVABOOL compress = Since(dataVersion, kGeometryFileCompressionFrom) ? 1 : 0;
    if constexpr (Walk::kReading) {
        // Emptied before anything is read, so that reading a body again does not leave the old
        // records beside the new ones.
        surfaceCell->EmptySelf();
        surfaceToGrid->EmptySelf();
        stairSteps->EmptySelf();
        wellboreCell->EmptySelf();
    }
    w.Comment("; Strova Geometry");
    w.Field(missingValue);
    if (lgrGridType != S_STRUCTURED_CPG) {
        w.Set(*surfaceCell);
        w.Set(*wellboreCell);
        if constexpr (Walk::kReading) {
            jNodes = 0;
            kNodes = 0;
            ClearReferenceFields();
            vertexIs = S_EQUAL_AXIS;
        }
    } else {
        int I = 0, J = 0, K = 0;
        if constexpr (!Walk::kReading) {
            // The counts written come from the grid axes and not from the node count members.
            // ReadColumns sets the members from these numbers later, which is how the two stay in
            // step.
            I = AxisNodes(0);
            J = AxisNodes(1);
            K = AxisNodes(2);
        }
        w.Field(I);
        w.Field(J);
        w.Field(K);
        if constexpr (Walk::kReading) {
            // Each path on which this returns false has already marked the read as failed. Leaving
            // at once is necessary, because after a damaged column the position in the file is no
            // longer known.
            if (!ReadColumns(context, archiveFile, I, J, K, compress))
                return;
        } else {
            WriteColumns(context, archiveFile, version, I, J, K, compress);
        }
        w.Set(*surfaceCell);
        w.Set(*wellboreCell);
        // Written at every version, read from kReferenceSurfacesFrom on.
        if (!Walk::kReading || Since(version, kReferenceSurfacesFrom)) {
            if constexpr (Walk::kReading) {
                // ReadColumns has just allocated the identifiers for K entries, so they fit here.
                // This is one reason why the columns have to come before the identifiers.
                w.Ints(kLayerIDs, K);
            } else {
                // A zero-filled copy makes sure that exactly K values are written, even when the
                // identifiers are absent or fewer than K. A shorter list would shift everything
                // that follows it in the file.
                int *layers = new int[K > 0 ? K : 1]();
                for (int k = 0; k < K && k < kNodes && kLayerIDs != nullptr; k++)
                    layers[k] = kLayerIDs[k];
                w.Ints(layers, K);
                delete[] layers;
            }
            w.Link(referenceSurface1Id, referenceSurface1);
            w.Link(referenceSurface2Id, referenceSurface2);
            w.Field(offset1);
            w.Field(offset2);
            w.Field(thickness);
            // A lap no geometry has reads as onlap.
            int lap = static_cast<int>(onOffLap);
            w.Field(lap);
            if constexpr (Walk::kReading)
                onOffLap = lap == S_OFFLAP ? S_OFFLAP : S_ONLAP;
        } else if constexpr (Walk::kReading) {
            ClearReferenceFields();
        }
    }
    if (Since(version, kCellStatusFrom)) {
        if constexpr (Walk::kReading) {
            // The status array is built for a model, so without one its record cannot be taken in,
            // and the fields after it cannot be reached either.
            if (parentModel == nullptr) {
                myfreadfailure(context);
                return;
            }
            delete cellStatus;
            cellStatus = new StrovaBitArray(parentModel, archiveFile);
        } else {
            // The record has no way to say that there is no status array, so an empty one is made
            // before writing.
            if (cellStatus == nullptr)
                cellStatus = new StrovaBitArray(parentModel, grid != nullptr ? grid->NodeCount(0) : 0, 2);
            cellStatus->Archive(archiveFile);
        }
        // Data files before kGeometryFileCounterFrom hold their save counter
        // here, not after the header; the only such body written, the inline
        // one, comes before kCellStatusFrom.
        if (Before(dataVersion, kGeometryFileCounterFrom))
            w.Field(mainFileVersion);
    }
    if (Since(version, kColorsFrom) && Before(version, kGeometryColorDroppedFrom)) {
        int hasColor = color != nullptr ? 1 : 0;
        // The flag goes first so that the reader knows whether a colour record follows. A body
        // without a colour leaves the one already held.
        w.Field(hasColor);
        if constexpr (Walk::kReading) {
            if (hasColor == 1) {
                delete color;
                color = new StrovaColor(context, archiveFile);
            }
        } else if (color != nullptr) {
            color->Archive(context, archiveFile);
        }
    }
    if (Since(version, kSurfaceToGridFrom))
        w.Set(*surfaceToGrid);
    if (Since(version, kStairSteppedFaultsFrom))
        w.Set(*stairSteps);
    if (Since(version, kRefinementFieldsFrom)) {
        // The maps and grids read replace those held; a grid read is
        // relinked to this geometry at once.
        if constexpr (Walk::kReading) {
            // Deleted and set to null first, so a body that carries no map or grid ends with none
            // instead of keeping the one from an earlier read.
            DeleteCompanion(parametricMap);
            DeleteCompanion(unstructuredGrid);
            DeleteCompanion(radialGrid);
            isds->EmptySelf();
        }
        w.Flagged(parametricMap);
        w.Set(*isds);
        w.Flagged(unstructuredGrid);
        if constexpr (Walk::kReading) {
            if (unstructuredGrid != nullptr)
                unstructuredGrid->Relink(this);
        }
        w.Flagged(radialGrid);
        if constexpr (Walk::kReading) {
            if (radialGrid != nullptr)
                radialGrid->Relink(this);
        }
    }
}

// The column objects of a corner-point geometry, I outer, J inner: each its
// kind, then the object's record. Bulk data, so written and read by loops
// of their own. Before kSplineColumnsFrom a pillar column is written empty.
void StrovaGeometry::WriteColumns(StrovaContext *context, FILE *archiveFile, int version, int I, int J, int K,
                                  STROVABOOL compress)
{
    for (int i = 0; i < I; i++) {
        for (int j = 0; j < J; j++) {
            StrovaGeometryObject *object = ColumnObject(i, j);
            // An absent object is written as its kind alone, so a plain column costs one number
            // and no record.
            int kind = object != nullptr ? object->VertexIs() : S_EQUAL_AXIS;
            if (kind == S_SPLINE_LINE && Before(version, kSplineColumnsFrom))
                kind = S_EQUAL_AXIS;
            myfprintf(context, archiveFile, kind);
            // Pillars are passed 1 whatever the data version says, and ReadColumns does the same;
            // the two must stay alike. An absent object has the plain kind and never reaches this
            // call.
            if (kind != S_EQUAL_AXIS)
                object->Archive(context, K, archiveFile, kind == S_SPLINE_LINE ? 1 : compress);
        }
    }
}

// Makes the vertex table and the K-layer identifiers afresh and fills the
// table; false when the file cannot hold the counts or a column is damaged.
bool StrovaGeometry::ReadColumns(StrovaContext *context, FILE *archiveFile, int I, int J, int K, STROVABOOL compress)
{
    // Each column takes at least its kind, each K layer its identifier.
    long long columns = static_cast<long long>(I) * J;
    // The product is formed in long long: 70000 by 70000 is 4900000000, which would wrap in an int
    // but is refused here. The counts are checked against what the file can still hold, so a
    // damaged number does not lead to a huge allocation.
    if (I < 0 || J < 0 || K < 0 || columns > INT_MAX || !CountFits(context, archiveFile, columns, 4) ||
        !CountFits(context, archiveFile, K, 4)) {
        myfreadfailure(context);
        return false;
    }
    // Goes before the new counts are stored, because the deletion runs over the old ones.
    DeleteVertexTable();
    delete[] kLayerIDs;
    iNodes = I;
    jNodes = J;
    kNodes = K;
    vertices = new StrovaGeometryObject *[columns > 0 ? columns : 1]();
    kLayerIDs = new int[K > 0 ? K : 1]();
    vertexIs = S_EQUAL_AXIS;
    // The running number equals j + i * jNodes, since the columns were written with J inside I.
    // That is why n can index the table directly.
    for (long long n = 0; n < columns; n++) {
        // A failure inside a column's constructor shows up here before the next one is read. The
        // columns read so far are already in the table and are freed with it.
        if (myfreadfailed(context))
            return false;
        int kind = 0;
        myfscanf(context, archiveFile, &kind);
        StrovaGeometryObject *object = nullptr;
        switch (kind) {
        case S_EQUAL_AXIS:
            break;
        case S_UNEQUAL_AXIS:
            object = new StrovaZStack(context, K, archiveFile, compress);
            break;
        case S_COORDINATE_LINE:
            object = new StrovaCoordinateLine(context, archiveFile, compress);
            break;
        case S_COORDINATE_POLYLINE:
            object = new StrovaCoordinatePolyLine(context, K, archiveFile, compress);
            break;
        case S_SPLIT_LINE:
            object = new StrovaSplitLine(context, K, archiveFile, compress);
            break;
        case S_SPLINE_LINE:
            object = new StrovaPillar(context, archiveFile, 1);
            break;
        default:
            // Nothing after an unknown kind can be in step.
            myfreadfailure(context);
            return false;
        }
        vertices[n] = object;
        // The geometry's kind becomes the highest among its columns, found again from the data
        // because the file does not store it.
        if (kind > vertexIs)
            vertexIs = static_cast<StrovaVertexType>(kind);
    }
    return true;
}

// Records without the reference fields read as a geometry that has none.
void StrovaGeometry::ClearReferenceFields()
{
    referenceSurface1Id = 0;
    referenceSurface2Id = 0;
    offset1 = 0.0f;
    offset2 = 0.0f;
    thickness = 0.0f;
    onOffLap = S_ONLAP;
}
