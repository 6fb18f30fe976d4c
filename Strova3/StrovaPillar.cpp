/*
 * Describes a grid pillar by a curve through control points and by stacks of Z values, one for the
 * whole pillar or eight when it is split. A node's position is found by taking its Z from a stack
 * and looking up X and Y on the curve at that Z, possibly on another pillar if a truncation
 * applies. Curves of three or more points use spline coefficients per segment, or straight lines
 * where there are none, and follow the end tangents beyond their ends. The segment search expects
 * control points in order of increasing Z. Coordinates of FLT_MAX mean that there is no answer.
 */
#include "StrovaPillar.h"
#include "FileFormat.hpp"
#include "Extra.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGridAxis.h"
#include "StrovaModel.h"
#include "StrovaSplineCoef.h"
#include "StrovaTruncation.h"
#include "cSetStrovaPoint.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Limits only the AddControlPoint that takes no coefficients.
const int kMostPlainControlPoints = 5;
// Number of stacks in a split pillar, one for each corner number 0 to 7 that Values accepts.
const int kSplitDirections = 8;
const char *const kCornerOutOfRange = "Request for corner values is out of range.";

StrovaPoint NoPoint()
{
    return StrovaPoint(FLT_MAX, FLT_MAX, FLT_MAX);
}

// An exact comparison is enough, because the marker is assigned as it is and not calculated.
bool IsNoPoint(const StrovaPoint &point)
{
    return point.x == FLT_MAX && point.y == FLT_MAX && point.z == FLT_MAX;
}

// A slope of FLT_MAX at the start marks coefficients that have not been worked out. Callers then
// treat the segment as straight.
bool Computed(const StrovaSplineCoef *coef)
{
    return coef != nullptr && coef->derive(0.0f) != FLT_MAX;
}

// Z grows downwards in a depth model; these orientations measure elevation.
bool MeasuresElevation(StrovaGeometry *geometry)
{
    // With no geometry, model or coordinate system to ask, Z is taken as depth.
    if (geometry == nullptr)
        return false;
    StrovaModel *model = geometry->ParentModel();
    StrovaCoordinateSystem *system = model == nullptr ? nullptr : model->CoordinateSystem();
    if (system == nullptr)
        return false;
    switch (system->OrientationIs()) {
    case StrovaCoordinateSystem::LDF:
    case StrovaCoordinateSystem::LDB:
    case StrovaCoordinateSystem::RDF:
    case StrovaCoordinateSystem::RDB:
        return true;
    default:
        return false;
    }
}

} // namespace

StrovaPillar::StrovaPillar()
    : ctrlPoints(new cSetStrovaPoint()), top_truncation(nullptr), base_truncation(nullptr), splineCoefs(nullptr),
      splineCoefsCount(0), isVertical(FALSE), zCount(0), dirCount(0), zValues(nullptr)
{
}

// The pillar owns its control points, coefficients, both truncations and the stacks.
StrovaPillar::~StrovaPillar()
{
    delete ctrlPoints;
    delete[] splineCoefs;
    delete top_truncation;
    delete base_truncation;
    DropStacks();
}

// Uses dirCount to free the stacks before clearing it. Afterwards a null zValues goes with zero
// counts, which the other methods rely on.
void StrovaPillar::DropStacks()
{
    if (zValues != nullptr) {
        for (int d = 0; d < dirCount; d++)
            delete[] zValues[d];
        delete[] zValues;
    }
    zValues = nullptr;
    zCount = 0;
    dirCount = 0;
}

// The new stacks hold no defined values, so the caller has to fill them before they are read.
void StrovaPillar::MakeStacks(int directions, int nodes)
{
    DropStacks();
    zValues = new float *[directions];
    for (int d = 0; d < directions; d++)
        zValues[d] = new float[nodes];
    dirCount = directions;
    zCount = nodes;
}

StrovaGeometry::StrovaVertexType StrovaPillar::VertexIs()
{
    return StrovaGeometry::S_SPLINE_LINE;
}

// The truncating pillar of a truncation, when the geometry holds one there.
StrovaPillar *StrovaPillar::TruncatingPillar(StrovaGeometry *geometry, StrovaTruncation *truncation)
{
    // A self-truncating truncation names no other pillar, so the lookup stays on this pillar's own
    // curve.
    if (geometry == nullptr || truncation == nullptr || truncation->isSelfTruncating())
        return nullptr;
    int i = truncation->I();
    int j = truncation->J();
    StrovaGridAxis *iAxis = GridAxis(geometry, 0);
    StrovaGridAxis *jAxis = GridAxis(geometry, 1);
    if (iAxis == nullptr || jAxis == nullptr || i < 0 || i >= iAxis->Count() || j < 0 || j >= jAxis->Count())
        return nullptr;
    if (geometry->VertexIs(i, j) != StrovaGeometry::S_SPLINE_LINE)
        return nullptr;
    return geometry->DemandPillar(i, j);
}

void StrovaPillar::Values(StrovaGeometry *geometry, int, int, int k, int corner, float &x, float &y, float &z)
{
    // Returns with x, y and z unchanged, so callers should preset them. A node outside the stack
    // throws instead.
    if (dirCount == 0 || zValues == nullptr || corner < 0 || corner > 7)
        return;
    // Corners 4 to 7 belong to the next node: k = 3 with corner 5 reads node 4, from stack 5 on a
    // split pillar and from stack 0 on an unsplit one.
    int node = corner >= 4 ? k + 1 : k;
    int stack = corner >= 0 && corner < dirCount ? corner : 0;
    if (node < 0 || node >= zCount)
        throw kCornerOutOfRange;
    float depth = zValues[stack][node];

    const StrovaPillar *chosen = this;
    StrovaPillar *topPillar = TruncatingPillar(geometry, top_truncation);
    StrovaPillar *basePillar = TruncatingPillar(geometry, base_truncation);
    // In a depth model, a Z of 900 with a top limit of 1000 lies above the limit and uses the top
    // pillar; for elevations the tests are reversed. The base is tested last, so it wins if both
    // apply.
    if (topPillar != nullptr || basePillar != nullptr) {
        bool elevation = MeasuresElevation(geometry);
        if (topPillar != nullptr) {
            float limit = top_truncation->SelfLimit();
            if (elevation ? depth > limit : depth < limit)
                chosen = topPillar;
        }
        if (basePillar != nullptr) {
            float limit = base_truncation->SelfLimit();
            if (elevation ? depth < limit : depth > limit)
                chosen = basePillar;
        }
    }
    // Truncation changes only the curve on which X and Y are found; the Z looked up is still the
    // one from this pillar's stack.
    StrovaPoint point = chosen->getRefByZ(depth);
    x = point.x;
    y = point.y;
    z = point.z;
}

void StrovaPillar::Values(StrovaGeometry *geometry, int i, int j, int k, float &x, float &y, float &z)
{
    Values(geometry, i, j, k, 0, x, y, z);
}

// Gives the mean over the stacks: four values of 10 and four of 12 give 11. Out of range, z is
// left as it was.
void StrovaPillar::Values(int k, float &z)
{
    if (zValues == nullptr || dirCount == 0 || k < 0 || k >= zCount)
        return;
    if (dirCount == 1) {
        z = zValues[0][k];
        return;
    }
    float sum = 0.0f;
    for (int d = 0; d < dirCount; d++)
        sum += zValues[d][k];
    z = sum / static_cast<float>(dirCount);
}

void StrovaPillar::Values(int k, int dir, float &z)
{
    if (zValues == nullptr || dirCount == 0 || k < 0 || k >= zCount)
        return;
    // A direction without a stack of its own falls back to stack 0, so an unsplit pillar answers
    // for any direction.
    z = zValues[dir >= 0 && dir < dirCount ? dir : 0][k];
}

// Passes no geometry, so truncations have no effect here. The caller gets a new[] array of three
// floats to free, which holds FLT_MAX where Values gave nothing.
float *StrovaPillar::NodeValues(int i, int j, int k)
{
    // Computed before the array is made, so that a throw leaves nothing behind.
    float x = FLT_MAX, y = FLT_MAX, z = FLT_MAX;
    Values(nullptr, i, j, k, x, y, z);
    float *values = new float[3];
    values[0] = x;
    values[1] = y;
    values[2] = z;
    return values;
}

int StrovaPillar::NodeValuesLength()
{
    return 3;
}

float StrovaPillar::KValue(int k)
{
    float z = FLT_MAX;
    Values(k, z);
    return z;
}

// Writes the value into every stack, so a split pillar stays split but its directions agree at
// this node.
void StrovaPillar::ZValue(int k, float newZValue)
{
    if (zValues == nullptr || k < 0 || k >= zCount)
        return;
    for (int d = 0; d < dirCount; d++)
        zValues[d][k] = newZValue;
}

// The values must number as many as the geometry's column has nodes. Nothing changes if that
// number is negative or the array is null.
void StrovaPillar::ZStack(StrovaGeometry *geometry, float *newZValues)
{
    int nodes = ColumnNodeCount(geometry);
    if (nodes < 0 || newZValues == nullptr)
        return;
    if (dirCount >= 1 && zCount == nodes) {
        // Keep stack 0's storage; a split pillar becomes a one-stack pillar.
        for (int d = 1; d < dirCount; d++)
            delete[] zValues[d];
        dirCount = 1;
    } else {
        MakeStacks(1, nodes);
    }
    std::copy(newZValues, newZValues + nodes, zValues[0]);
}

// Sets one direction and splits the pillar if needed. Giving direction 3 to a one-stack pillar
// copies the old stack to all eight, then overwrites only stack 3.
void StrovaPillar::ZStack(StrovaGeometry *geometry, int dir, float *newZValues)
{
    int nodes = ColumnNodeCount(geometry);
    if (nodes < 0 || newZValues == nullptr || dir < 0 || dir >= kSplitDirections)
        return;
    if (dirCount == 1 && zCount == nodes) {
        float **split = new float *[kSplitDirections];
        split[0] = zValues[0];
        for (int d = 1; d < kSplitDirections; d++) {
            split[d] = new float[nodes];
            std::copy(zValues[0], zValues[0] + nodes, split[d]);
        }
        // Frees only the outer array, because stack 0 has moved into the new one.
        delete[] zValues;
        zValues = split;
        dirCount = kSplitDirections;
    } else if (dirCount != kSplitDirections || zCount != nodes) {
        // Nothing to split from: every direction starts from the stack given.
        MakeStacks(kSplitDirections, nodes);
        for (int d = 0; d < kSplitDirections; d++)
            std::copy(newZValues, newZValues + nodes, zValues[d]);
    }
    std::copy(newZValues, newZValues + nodes, zValues[dir]);
}

STROVABOOL StrovaPillar::IsSplit() const
{
    return dirCount > 1 ? TRUE : FALSE;
}

STROVABOOL StrovaPillar::IsVertical() const
{
    return isVertical;
}

void StrovaPillar::SetIsVertical(STROVABOOL newState)
{
    isVertical = newState != 0 ? TRUE : FALSE;
}

STROVABOOL StrovaPillar::IsTruncated() const
{
    return top_truncation != nullptr || base_truncation != nullptr ? TRUE : FALSE;
}

StrovaTruncation *StrovaPillar::TopTruncation()
{
    return top_truncation;
}

StrovaTruncation *StrovaPillar::BaseTruncation()
{
    return base_truncation;
}

// Takes ownership of the truncation and deletes the one it replaces. Setting the same pointer
// again must not delete it, hence the comparison.
void StrovaPillar::SetTopTruncation(StrovaTruncation *newTop)
{
    if (newTop != top_truncation)
        delete top_truncation;
    top_truncation = newTop;
}

void StrovaPillar::SetBaseTruncation(StrovaTruncation *newBase)
{
    if (newBase != base_truncation)
        delete base_truncation;
    base_truncation = newBase;
}

// A point past the fifth is dropped without notice. The coefficients are not updated here;
// rebuildSplineCoeffs works them out from all the points.
void StrovaPillar::AddControlPoint(float x, float y, float z)
{
    if (ctrlPoints->Count() < kMostPlainControlPoints)
        *ctrlPoints += new StrovaPoint(x, y, z);
}

void StrovaPillar::rebuildSplineCoeffs()
{
    delete[] splineCoefs;
    splineCoefs = nullptr;
    splineCoefsCount = 0;
    int n = ctrlPoints->Count();
    if (n == 0)
        return;
    // One array holds both sets, X first and then Y: with 4 points, X takes 0 to 3 and Y takes 4
    // to 7.
    splineCoefs = new StrovaSplineCoef[2 * n];
    splineCoefsCount = n;
    StrovaSplineCoef::rebuild(splineCoefs, ctrlPoints, 0);
    StrovaSplineCoef::rebuild(splineCoefs + n, ctrlPoints, 1);
}

void StrovaPillar::AddControlPoint(float x, float y, float z, float xb, float xc, float xd, float yb, float yc,
                                   float yd)
{
    *ctrlPoints += new StrovaPoint(x, y, z);
    int n = ctrlPoints->Count();
    StrovaSplineCoef *grown = new StrovaSplineCoef[2 * n];
    // There can be fewer coefficients than earlier points if some were added without any. Those in
    // between stay as the new array made them.
    int kept = std::min(splineCoefsCount, n - 1);
    if (splineCoefs != nullptr) {
        for (int m = 0; m < kept; m++) {
            grown[m] = splineCoefs[m];
            // The Y half starts at the point count, so it moves as the array grows: from 2 to 3
            // points, its first element goes from index 2 to index 3.
            grown[n + m] = splineCoefs[splineCoefsCount + m];
        }
    }
    grown[n - 1].b = xb;
    grown[n - 1].c = xc;
    grown[n - 1].d = xd;
    grown[2 * n - 1].b = yb;
    grown[2 * n - 1].c = yc;
    grown[2 * n - 1].d = yd;
    delete[] splineCoefs;
    splineCoefs = grown;
    splineCoefsCount = n;
}

// Like getMinTangent and getMaxTangent, returns a new object that the caller has to delete.
StrovaPoint *StrovaPillar::getByZ(float z) const
{
    return new StrovaPoint(getRefByZ(z));
}

StrovaPoint *StrovaPillar::getMinTangent()
{
    return new StrovaPoint(getMinTangentRef());
}

StrovaPoint *StrovaPillar::getMaxTangent()
{
    return new StrovaPoint(getMaxTangentRef());
}

int StrovaPillar::getNumCtrlPoints()
{
    return ctrlPoints->Count();
}

StrovaPoint *StrovaPillar::getMinCtrlPoint() const
{
    return getCtrlPointAt(0);
}

StrovaPoint *StrovaPillar::getMaxCtrlPoint() const
{
    // On a pillar without points the index is -1, for which getCtrlPointAt returns null.
    return getCtrlPointAt(ctrlPoints->Count() - 1);
}

// Returns the pillar's own point, not a copy as getByZ does, so the caller must not delete it.
StrovaPoint *StrovaPillar::getCtrlPointAt(int ndx) const
{
    if (ndx < 0 || ndx >= ctrlPoints->Count())
        return nullptr;
    return ctrlPoints->NthObject(ndx);
}

StrovaSplineCoef *StrovaPillar::getXSplineCoefAt(int ndx) const
{
    if (splineCoefs == nullptr || ndx < 0 || ndx >= splineCoefsCount)
        return nullptr;
    return splineCoefs + ndx;
}

StrovaSplineCoef *StrovaPillar::getYSplineCoefAt(int ndx) const
{
    if (splineCoefs == nullptr || ndx < 0 || ndx >= splineCoefsCount)
        return nullptr;
    return splineCoefs + splineCoefsCount + ndx;
}

StrovaPoint StrovaPillar::getMinCtrlPointRef() const
{
    StrovaPoint *first = getMinCtrlPoint();
    return first == nullptr ? NoPoint() : StrovaPoint(*first);
}

StrovaPoint StrovaPillar::getMaxCtrlPointRef() const
{
    StrovaPoint *last = getMaxCtrlPoint();
    return last == nullptr ? NoPoint() : StrovaPoint(*last);
}

// The unit tangent at the start (t = 0) of the segment from control point m
// to m + 1, or at its end (t = 1), pointing towards increasing z.
StrovaPoint StrovaPillar::SegmentTangent(int m, float t) const
{
    StrovaPoint *from = getCtrlPointAt(m);
    StrovaPoint *to = getCtrlPointAt(m + 1);
    if (from == nullptr || to == nullptr)
        return NoPoint();
    float dz = to->z - from->z;
    // A segment of constant Z has no slope per unit of Z, and the divisions below need dz to be
    // nonzero.
    if (dz == 0.0f)
        return NoPoint();
    StrovaSplineCoef *xCoef = getXSplineCoefAt(m);
    StrovaSplineCoef *yCoef = getYSplineCoefAt(m);
    // Without coefficients for the segment it counts as straight.
    float a = (Computed(xCoef) ? xCoef->derive(t) : to->x - from->x) / dz;
    float b = (Computed(yCoef) ? yCoef->derive(t) : to->y - from->y) / dz;
    // Dividing by dz has turned the slopes into X and Y change per unit of Z, so the direction is
    // (a, b, 1) and c is its length. With a = 0.75 and b = 0, c is 1.25 and the tangent is (0.6,
    // 0, 0.8).
    float c = static_cast<float>(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b + 1.0));
    return StrovaPoint(a / c, b / c, 1.0f / c);
}

StrovaPoint StrovaPillar::getMinTangentRef() const
{
    return SegmentTangent(0, 0.0f);
}

StrovaPoint StrovaPillar::getMaxTangentRef() const
{
    // The last segment starts at the last point but one. With fewer than two points the index is
    // negative and the result is NoPoint.
    return SegmentTangent(ctrlPoints->Count() - 2, 1.0f);
}

// Beyond an end of the curve the position follows the end tangent.
StrovaPoint StrovaPillar::Extrapolated(StrovaPoint end, StrovaPoint tangent, float z) const
{
    // Tested first, so that the end point itself is returned even where there is no tangent.
    if (z == end.z)
        return end;
    if (IsNoPoint(tangent))
        return NoPoint();
    if (tangent.z == 0.0f)
        return end;
    // From an end at Z 100 with tangent (0.6, 0, 0.8), Z 108 gives a factor of 10, which moves X
    // by 6 and Z by 8.
    return end + tangent * ((z - end.z) / tangent.z);
}

StrovaPoint StrovaPillar::getRefByZ(float z) const
{
    int n = ctrlPoints->Count();
    if (z == FLT_MAX || n == 0)
        return NoPoint();
    StrovaPoint first(*ctrlPoints->NthObject(0));
    // A single point gives no direction, so the pillar counts as vertical through it.
    if (n == 1)
        return StrovaPoint(first.x, first.y, z);
    StrovaPoint last(*ctrlPoints->NthObject(n - 1));
    // Two points make a straight line that ignores any coefficients and also serves outside them:
    // with ends at Z 0 and 100, Z 150 gives a factor of 1.5. This is the only case where
    // isVertical changes the result.
    if (n == 2) {
        if (isVertical != 0)
            return StrovaPoint(first.x, first.y, z);
        if (last.z == first.z)
            return NoPoint();
        return first + (last - first) * ((z - first.z) / (last.z - first.z));
    }
    if (z <= first.z)
        return Extrapolated(first, getMinTangentRef(), z);
    if (z >= last.z)
        return Extrapolated(last, getMaxTangentRef(), z);

    // Finds the first point at or below which the requested Z falls in the stored order. With
    // points at 0, 10, 20 and 30, Z 15 stops at upper = 2, so m is 1 and t is 0.5.
    int upper = 1;
    while (upper < n - 1 && ctrlPoints->NthObject(upper)->z < z)
        upper++;
    int m = upper - 1;
    StrovaPoint *p = ctrlPoints->NthObject(m);
    StrovaPoint *q = ctrlPoints->NthObject(m + 1);
    if (q->z == p->z)
        return NoPoint();
    float t = (z - p->z) / (q->z - p->z);
    StrovaSplineCoef *xCoef = getXSplineCoefAt(m);
    StrovaSplineCoef *yCoef = getYSplineCoefAt(m);
    // X and Y are decided separately, so one can follow its spline while the other runs straight.
    float x = Computed(xCoef) ? xCoef->interpolate(p->x, t) : p->x + t * (q->x - p->x);
    float y = Computed(yCoef) ? yCoef->interpolate(p->y, t) : p->y + t * (q->y - p->y);
    return StrovaPoint(x, y, z);
}

StrovaPillar::StrovaPillar(StrovaContext *context, FILE *archiveFile, STROVABOOL compress)
    : ctrlPoints(new cSetStrovaPoint()), top_truncation(nullptr), base_truncation(nullptr), splineCoefs(nullptr),
      splineCoefsCount(0), isVertical(FALSE), zCount(0), dirCount(0), zValues(nullptr)
{
    // Fields looks at the coefficient and truncation pointers before it fills them, so they must
    // already be null here.
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader, compress);
}

void StrovaPillar::Archive(StrovaContext *context, int, FILE *archiveFile, STROVABOOL compress)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer, compress);
}

// Before kPillarStacksFrom the record holds one Z stack and not their
// number.
template <class Walk>
void StrovaPillar::Fields(Walk &w, STROVABOOL compress)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    const bool allStacks = Since(w.Version(), kPillarStacksFrom);
    w.Set(*ctrlPoints);
    // After a failed set of points, the position of the rest of the record is unknown.
    if (w.Failed())
        return;

    // One count stands for both halves: 4 means eight coefficients, those for X and then those for
    // Y, as they lie in memory.
    int coefficients = splineCoefs == nullptr ? 0 : splineCoefsCount;
    w.Field(coefficients);
    if constexpr (Walk::kReading) {
        // Each coefficient is three plain floats, for X and for Y.
        if (coefficients < 0 || !StoredCountFits(context, archiveFile, 6LL * coefficients)) {
            myfreadfailure(context);
            return;
        }
        if (coefficients > 0) {
            // Made only after the count has passed the check, so a damaged count does not lead to
            // a huge array.
            splineCoefs = new StrovaSplineCoef[2 * coefficients];
            splineCoefsCount = coefficients;
        }
    }
    for (int m = 0; m < 2 * coefficients; m++) {
        if constexpr (Walk::kReading)
            splineCoefs[m].UnArchive(context, archiveFile);
        else
            splineCoefs[m].Archive(context, archiveFile);
    }

    // Each truncation behind a flag, 1 when it is there; any other flag
    // than 0 or 1 marks the read failed.
    StrovaTruncation **truncations[2] = {&top_truncation, &base_truncation};
    for (StrovaTruncation **truncation : truncations) {
        int present = *truncation != nullptr ? 1 : 0;
        w.Field(present);
        if constexpr (Walk::kReading) {
            if (present == 1) {
                *truncation = new StrovaTruncation(context, archiveFile);
            } else if (present != 0) {
                myfreadfailure(context);
                return;
            }
        } else if (*truncation != nullptr) {
            (*truncation)->Archive(context, archiveFile);
        }
    }

    w.Field(isVertical);
    int nodes = zCount;
    w.Field(nodes);
    // Supplies the number of stacks when an old record lacks it: one if there are nodes, otherwise
    // none. A newer record overwrites it with the stored number.
    int directions = Walk::kReading ? (nodes > 0 ? 1 : 0) : dirCount;
    if (allStacks)
        w.Field(directions);
    if constexpr (Walk::kReading) {
        // A pillar has no stacks, one or a full split; in between, the fallback to stack 0 would
        // stand in for missing directions. Nodes without a stack are refused as well.
        bool possible = directions == 0 || directions == 1 || directions == kSplitDirections;
        if (nodes > 0 && directions == 0)
            possible = false;
        // Run-length stacks are bounded by the plain K-layer identifiers that
        // follow the columns in a geometry data file, plain ones by themselves.
        long long stored = compress ? nodes : static_cast<long long>(directions) * nodes;
        if (!possible || !StoredCountFits(context, archiveFile, stored)) {
            myfreadfailure(context);
            return;
        }
        if (directions == 0)
            return;
        // Also sets dirCount and zCount, which the loop at the end uses for reading and writing
        // alike.
        MakeStacks(directions, nodes);
        if (nodes == 0)
            return;
    } else if (zCount <= 0 || zValues == nullptr) {
        return;
    }
    // Before kPillarStacksFrom the one stack read is the only one made.
    int stacks = allStacks ? dirCount : 1;
    for (int d = 0; d < stacks; d++)
        w.Floats(zValues[d], zCount, compress);
}
