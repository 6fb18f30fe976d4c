// Spline pillars and their points, coefficients and truncations: the
// natural splines between barriers worked out by hand, positions along the
// curve and beyond its ends, Z stacks with and without split directions,
// corner reads through truncations, the records at the versions where they
// change, and records whose counts are damaged.

#include "StrovaPillar.h"
#include "StrovaPoint.h"
#include "StrovaSplineCoef.h"
#include "StrovaTruncation.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaContext.h"
#include "SKVString.h"
#include "cSetStrovaPoint.h"
#include "Extra.hpp"
#include "big_endian.hpp"
#include "record_files.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Access = StrovaTestAccess;

// As a macro the three checks report the line of the calling test, which a function would not. The
// argument is evaluated three times, so it has to give the same point each time, and a braced
// value such as Point3{x, y, z} needs extra parentheses, because the preprocessor splits at its
// commas. EXPECT_FLOAT_EQ allows 4 units in the last place.
#define EXPECT_POINT(p, ex, ey, ez)                                                                                    \
    do {                                                                                                               \
        EXPECT_FLOAT_EQ((p).x, ex);                                                                                    \
        EXPECT_FLOAT_EQ((p).y, ey);                                                                                    \
        EXPECT_FLOAT_EQ((p).z, ez);                                                                                    \
    } while (0)

struct Point3
{
    float x, y, z;
};

// Returns a pillar that the caller owns. Adding points does not compute coefficients, so without
// rebuild the pillar has none; two-point pillars do without them, while a curve through three or
// more points needs the rebuild.
StrovaPillar *PillarThrough(std::initializer_list<Point3> points, bool rebuild = true)
{
    StrovaPillar *pillar = new StrovaPillar();
    for (const Point3 &p : points)
        pillar->AddControlPoint(p.x, p.y, p.z);
    if (rebuild)
        pillar->rebuildSplineCoeffs();
    return pillar;
}

// The null check leaves this helper alone, not the calling test, which goes on with its next line.
// Without it a getter that returned null would crash the run.
void ExpectCoef(StrovaSplineCoef *coef, float b, float c, float d)
{
    ASSERT_NE(coef, nullptr);
    EXPECT_FLOAT_EQ(coef->B(), b);
    EXPECT_FLOAT_EQ(coef->C(), c);
    EXPECT_FLOAT_EQ(coef->D(), d);
}

// ---------------------------------------------------------------------------
// Points

TEST(StrovaPointTest, ConstructionAndArithmetic)
{
    StrovaPoint a(1.0f, 2.0f, 3.0f);
    StrovaPoint b(&a);
    StrovaPoint c(b);
    b.SetX(10.0f);
    b.SetY(20.0f);
    b.SetZ(30.0f);
    EXPECT_POINT(a, 1.0f, 2.0f, 3.0f);
    EXPECT_POINT(c, 1.0f, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(b.X(), 10.0f);
    EXPECT_FLOAT_EQ(b.Y(), 20.0f);
    EXPECT_FLOAT_EQ(b.Z(), 30.0f);
    EXPECT_POINT(b + a, 11.0f, 22.0f, 33.0f);
    EXPECT_POINT(b - a, 9.0f, 18.0f, 27.0f);
    EXPECT_POINT(a * 4.0f, 4.0f, 8.0f, 12.0f);
    EXPECT_POINT(b / 5.0f, 2.0f, 4.0f, 6.0f);
}

// Java hands the index on unchecked: outside 0 to 2 it reads nothing.
TEST(StrovaPointTest, IndexIsRangeChecked)
{
    StrovaPoint p(4.0f, 5.0f, 6.0f);
    // INT_MAX and INT_MIN would reach far outside the object if the index were used in address
    // arithmetic before the check; they give 0.0 just as 3 and -1 do.
    const struct
    {
        int index;
        float value;
    } cases[] = {{0, 4.0f}, {1, 5.0f}, {2, 6.0f}, {3, 0.0f}, {-1, 0.0f}, {INT_MAX, 0.0f}, {INT_MIN, 0.0f}};
    for (const auto &c : cases)
        EXPECT_EQ(p[c.index], c.value) << c.index;
}

TEST(StrovaPointTest, RecordInBothForms)
{
    TempDir dir;
    StrovaContext context;
    Access::SetReadVersion(context, 36);
    StrovaPoint p(1.5f, -2.0f, 1000.0f);
    // The form is a setting of the context, not of the call, so it has to be switched before
    // writing and stays in force for the read that follows.
    Access::SetBinary(context, 1);
    std::string binary = WrittenBy(dir.NewFile(), [&](FILE *out) { Access::ArchivePoint(p, context, out); });
    EXPECT_EQ(Hex(binary), Hex(BE32(0x3FC00000) + BE32(0xC0000000) + BE32(0x447A0000)));
    StrovaPoint *read = nullptr;
    EXPECT_EQ(ReadFrom(dir.NewFile(), binary, [&](FILE *in) { read = Access::ReadPoint(context, in); }), 12);
    EXPECT_POINT(*read, 1.5f, -2.0f, 1000.0f);
    delete read;

    Access::SetBinary(context, 0);
    std::string text = WrittenBy(dir.NewFile(), [&](FILE *out) { Access::ArchivePoint(p, context, out); });
    EXPECT_EQ(text, "1.5\n-2\n1000\n");
    ReadFrom(dir.NewFile(), text, [&](FILE *in) { read = Access::ReadPoint(context, in); });
    EXPECT_POINT(*read, 1.5f, -2.0f, 1000.0f);
    delete read;
}

// ---------------------------------------------------------------------------
// Spline coefficients

TEST(StrovaSplineCoefTest, NewOneIsUncomputed)
{
    // FLT_MAX marks a coefficient that has not been computed. Zero could not serve, since a
    // straight or vertical piece has genuine zero coefficients.
    StrovaSplineCoef coef;
    EXPECT_EQ(coef.B(), FLT_MAX);
    EXPECT_EQ(coef.C(), FLT_MAX);
    EXPECT_EQ(coef.D(), FLT_MAX);
}

TEST(StrovaSplineCoefTest, InterpolateAndDerive)
{
    StrovaSplineCoef coef;
    coef.SetB(2.0f);
    coef.SetC(3.0f);
    coef.SetD(4.0f);
    // 10 + 2t + 3t^2 + 4t^3 and 2 + 6t + 12t^2.
    const struct
    {
        // At t = 0.5 the value is 10 + 1 + 0.75 + 0.5 = 12.25 and the slope 2 + 3 + 3 = 8. The
        // constant 10 is passed in, because the object holds just the factors of t, t squared and
        // t cubed; the control point supplies the rest.
        float t, value, slope;
    } cases[] = {{0.0f, 10.0f, 2.0f}, {1.0f, 19.0f, 20.0f}, {0.5f, 12.25f, 8.0f}, {-1.0f, 7.0f, 8.0f}};
    for (const auto &c : cases) {
        EXPECT_FLOAT_EQ(coef.interpolate(10.0f, c.t), c.value) << c.t;
        EXPECT_FLOAT_EQ(coef.derive(c.t), c.slope) << c.t;
    }
}

TEST(StrovaSplineCoefTest, RecordInBothForms)
{
    TempDir dir;
    StrovaContext context;
    Access::SetReadVersion(context, 36);
    StrovaSplineCoef coef;
    coef.SetB(15.0f);
    coef.SetC(0.0f);
    coef.SetD(-5.0f);
    Access::SetBinary(context, 1);
    std::string binary = WrittenBy(dir.NewFile(), [&](FILE *out) { Access::ArchiveSplineCoef(coef, context, out); });
    EXPECT_EQ(Hex(binary), Hex(BE32(0x41700000) + BE32(0) + BE32(0xC0A00000)));
    StrovaSplineCoef read;
    ReadFrom(dir.NewFile(), binary, [&](FILE *in) { Access::ReadSplineCoef(read, context, in); });
    ExpectCoef(&read, 15.0f, 0.0f, -5.0f);

    Access::SetBinary(context, 0);
    // Nine significant digits are enough to bring back any float exactly, so the marker FLT_MAX
    // survives the text form and is still recognised by an exact comparison.
    StrovaSplineCoef unset;
    std::string text = WrittenBy(dir.NewFile(), [&](FILE *out) { Access::ArchiveSplineCoef(unset, context, out); });
    EXPECT_EQ(text, "3.40282347e+38\n3.40282347e+38\n3.40282347e+38\n");
    ReadFrom(dir.NewFile(), text, [&](FILE *in) { Access::ReadSplineCoef(read, context, in); });
    EXPECT_EQ(read.B(), FLT_MAX);
    EXPECT_EQ(read.D(), FLT_MAX);
}

// A barrier is an inner control point that shares its z with a neighbour.
TEST(StrovaSplineCoefTest, Barriers)
{
    // Fed with its own result, the search walks from piece to piece: for 1000, 1100, 1100, 1200 it
    // goes from 0 to 1, 2 and 3. The last point ends the final piece even when it is no barrier;
    // from there the answer is the end marker INT_MAX, and a step from INT_MAX must stay there
    // instead of running on.
    const struct
    {
        const char *what;
        std::vector<float> z;
        int previous;
        int next;
    } cases[] = {
        {"no barrier: the last point", {1000, 1100, 1200}, 0, 2},
        {"shares with the next", {1000, 1100, 1100, 1200}, 0, 1},
        {"shares with the one before", {1000, 1100, 1100, 1200}, 1, 2},
        {"after the last barrier", {1000, 1100, 1100, 1200}, 2, 3},
        {"from the last point", {1000, 1100, 1200}, 2, INT_MAX},
        {"from the end marker", {1000, 1100, 1200}, INT_MAX, INT_MAX},
        {"shares with the first point", {1000, 1000, 1100, 1100}, 0, 1},
        {"one point", {1000}, 0, INT_MAX},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        cSetStrovaPoint points;
        for (float z : c.z)
            points += new StrovaPoint(0.0f, 0.0f, z);
        EXPECT_EQ(Access::NextBarrier(&points, c.previous), c.next);
    }
}

// ---------------------------------------------------------------------------
// Building the splines

TEST(StrovaPillarSpline, NaturalSplineThroughZeroTenZero)
{
    // Natural means no curvature at both ends. With x at 0, 10, 0 the middle C solves 4c = 3 *
    // (-10 - 10), so c = -15; for the first piece D is then (-15 - 0) / 3 = -5 and B is 10 - (-15)
    // / 3 = 15. The parameter t runs from 0 to 1 over a piece, whatever its height.
    std::unique_ptr<StrovaPillar> pillar(PillarThrough({{0, 0, 1000}, {10, 0, 1100}, {0, 0, 1200}}));
    ExpectCoef(pillar->getXSplineCoefAt(0), 15.0f, 0.0f, -5.0f);
    ExpectCoef(pillar->getXSplineCoefAt(1), 0.0f, -15.0f, 5.0f);
    // Three points make two pieces. The last point has a slot too, which stays at the marker
    // because no piece starts there.
    EXPECT_EQ(pillar->getXSplineCoefAt(2)->B(), FLT_MAX);
    ExpectCoef(pillar->getYSplineCoefAt(0), 0.0f, 0.0f, 0.0f);
    // Half way down the first piece t is 0.5: 0 + 15 * 0.5 - 5 * 0.125 = 6.875. getByZ returns a
    // new point that has to be deleted, getRefByZ a plain value.
    std::unique_ptr<StrovaPoint> p(pillar->getByZ(1050.0f));
    EXPECT_POINT(*p, 6.875f, 0.0f, 1050.0f);
    // On the control points themselves.
    EXPECT_POINT(pillar->getRefByZ(1100.0f), 10.0f, 0.0f, 1100.0f);
    EXPECT_POINT(pillar->getRefByZ(1150.0f), 6.875f, 0.0f, 1150.0f);
}

TEST(StrovaPillarSpline, StraightControlPointsGiveAStraightSpline)
{
    // Equal steps in x give B the step itself, 10 per piece and not per unit of z, and leave C and
    // D at zero. The coefficient count of 3 includes the unset slot of the last point.
    std::unique_ptr<StrovaPillar> pillar(PillarThrough({{0, 0, 1000}, {10, 0, 1100}, {20, 0, 1200}}));
    ExpectCoef(pillar->getXSplineCoefAt(0), 10.0f, 0.0f, 0.0f);
    ExpectCoef(pillar->getXSplineCoefAt(1), 10.0f, 0.0f, 0.0f);
    EXPECT_EQ(pillar->getXSplineCoefAt(2)->B(), FLT_MAX);
    EXPECT_EQ(pillar->getXSplineCoefAt(2)->D(), FLT_MAX);
    EXPECT_EQ(Access::PillarCoefCount(*pillar), 3);
    EXPECT_FLOAT_EQ(pillar->getRefByZ(1150.0f).x, 15.0f);
}

// The pieces between barriers are built on their own; the piece whose ends
// share their z gets zero coefficients.
TEST(StrovaPillarSpline, BarriersSplitTheSpline)
{
    // Points 1 and 2 share z 1100 and are both barriers. x jumps there from 10 to 30; a single
    // spline would bend the neighbouring pieces, whereas the split keeps them straight with B 10
    // and 20 - 30 = -10.
    std::unique_ptr<StrovaPillar> pillar(PillarThrough({{0, 0, 1000}, {10, 5, 1100}, {30, 7, 1100}, {20, 9, 1200}}));
    ExpectCoef(pillar->getXSplineCoefAt(0), 10.0f, 0.0f, 0.0f);
    ExpectCoef(pillar->getXSplineCoefAt(1), 0.0f, 0.0f, 0.0f);
    ExpectCoef(pillar->getXSplineCoefAt(2), -10.0f, 0.0f, 0.0f);
    ExpectCoef(pillar->getYSplineCoefAt(0), 5.0f, 0.0f, 0.0f);
    ExpectCoef(pillar->getYSplineCoefAt(2), 2.0f, 0.0f, 0.0f);
    // Depth 1100 lands on the end of segment 0: control point 1.
    EXPECT_POINT(pillar->getRefByZ(1100.0f), 10.0f, 5.0f, 1100.0f);
    EXPECT_POINT(pillar->getRefByZ(1150.0f), 25.0f, 8.0f, 1150.0f);
}

// The working arrays follow the number of points: seven points loaded with
// their coefficients and then rebuilt stay inside them.
TEST(StrovaPillarSpline, RebuildBeyondFiveControlPoints)
{
    std::unique_ptr<StrovaPillar> pillar(new StrovaPillar());
    // The form with nine numbers is used because the plain one stops at five points. The zero
    // coefficients given here are starting values that the rebuild must replace by 3 and -1.
    for (int m = 0; m < 7; m++)
        pillar->AddControlPoint(float(3 * m), float(-m), 1000.0f + 100.0f * m, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(pillar->getNumCtrlPoints(), 7);
    pillar->rebuildSplineCoeffs();
    EXPECT_EQ(Access::PillarCoefCount(*pillar), 7);
    for (int m = 0; m < 6; m++) {
        SCOPED_TRACE(m);
        ExpectCoef(pillar->getXSplineCoefAt(m), 3.0f, 0.0f, 0.0f);
        ExpectCoef(pillar->getYSplineCoefAt(m), -1.0f, 0.0f, 0.0f);
    }
    EXPECT_EQ(pillar->getXSplineCoefAt(6)->B(), FLT_MAX);
    EXPECT_POINT(pillar->getRefByZ(1550.0f), 16.5f, -5.5f, 1550.0f);
}

TEST(StrovaPillarSpline, StaticRebuildWithoutPointsWritesNothing)
{
    // A spline needs two points for its first piece. With an empty list, a null list, a null
    // target or a single point the call returns without writing, and both slots keep the marker.
    StrovaSplineCoef coefs[2];
    cSetStrovaPoint points;
    StrovaSplineCoef::rebuild(coefs, &points, 0);
    StrovaSplineCoef::rebuild(coefs, nullptr, 0);
    StrovaSplineCoef::rebuild(nullptr, &points, 0);
    points += new StrovaPoint(1, 2, 3);
    StrovaSplineCoef::rebuild(coefs, &points, 0);
    EXPECT_EQ(coefs[0].B(), FLT_MAX);
    EXPECT_EQ(coefs[1].B(), FLT_MAX);
}

// ---------------------------------------------------------------------------
// Control points and coefficients

TEST(StrovaPillarPoints, AtMostFivePlainControlPoints)
{
    std::unique_ptr<StrovaPillar> pillar(new StrovaPillar());
    // The sixth point, with x 5, is dropped without a sign, so the last one is still x 4. Callers
    // that need more points have to give the coefficients along.
    for (int m = 0; m < 6; m++)
        pillar->AddControlPoint(float(m), 0.0f, float(m));
    EXPECT_EQ(pillar->getNumCtrlPoints(), 5);
    EXPECT_FLOAT_EQ(pillar->getMaxCtrlPoint()->X(), 4.0f);
    // The coefficients are not rebuilt by adding.
    EXPECT_EQ(pillar->getXSplineCoefAt(0), nullptr);
}

TEST(StrovaPillarPoints, ControlPointGettersGiveNullPastTheEnd)
{
    std::unique_ptr<StrovaPillar> empty(new StrovaPillar());
    EXPECT_EQ(empty->getNumCtrlPoints(), 0);
    EXPECT_EQ(empty->getMinCtrlPoint(), nullptr);
    EXPECT_EQ(empty->getMaxCtrlPoint(), nullptr);
    EXPECT_EQ(empty->getCtrlPointAt(0), nullptr);
    // By value there is no null to return, so an empty pillar answers with a point of three
    // FLT_MAX values, where the pointer getters give null.
    EXPECT_POINT(empty->getMinCtrlPointRef(), FLT_MAX, FLT_MAX, FLT_MAX);

    std::unique_ptr<StrovaPillar> pillar(PillarThrough({{1, 2, 3}, {4, 5, 6}}, false));
    EXPECT_EQ(pillar->getMinCtrlPoint(), pillar->getCtrlPointAt(0));
    EXPECT_EQ(pillar->getMaxCtrlPoint(), pillar->getCtrlPointAt(1));
    EXPECT_EQ(pillar->getCtrlPointAt(2), nullptr);
    EXPECT_EQ(pillar->getCtrlPointAt(-1), nullptr);
    EXPECT_POINT(pillar->getMaxCtrlPointRef(), 4.0f, 5.0f, 6.0f);
    // A copy: changing it leaves the pillar's point.
    StrovaPoint copy = pillar->getMinCtrlPointRef();
    copy.SetX(100.0f);
    EXPECT_FLOAT_EQ(pillar->getMinCtrlPoint()->X(), 1.0f);
}

TEST(StrovaPillarPoints, CoefficientGettersAreRangeChecked)
{
    std::unique_ptr<StrovaPillar> pillar(PillarThrough({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}));
    EXPECT_NE(pillar->getXSplineCoefAt(2), nullptr);
    EXPECT_NE(pillar->getYSplineCoefAt(2), nullptr);
    // With three slots per axis in one array, X first, index 3 of X would land on Y coefficient 0
    // and index 6 lies past both halves. So the check has to use the count per axis, not the
    // length of the array.
    for (int n : {-1, 3, 6, INT_MAX, INT_MIN}) {
        EXPECT_EQ(pillar->getXSplineCoefAt(n), nullptr) << n;
        EXPECT_EQ(pillar->getYSplineCoefAt(n), nullptr) << n;
    }
    // X and Y halves are apart: Y coefficient 0 follows the last X one.
    EXPECT_EQ(pillar->getYSplineCoefAt(0), pillar->getXSplineCoefAt(2) + 1);
}

// Coefficients loaded with their points: no limit on the count, the earlier
// ones kept in place.
TEST(StrovaPillarPoints, ControlPointsWithTheirCoefficients)
{
    std::unique_ptr<StrovaPillar> pillar(new StrovaPillar());
    // A row is x, y, z, then B, C and D for X, then B, C and D for Y.
    const float rows[4][9] = {
        {2.2f, 2.3f, 200.5f, 5.75f, 0.125f, 0.5f, -0.4f, 0.0f, 0.25f},
        {2.0f, 1.9f, 201.75f, 3.5f, 2.125f, 1.5f, 4.2f, -0.2f, 0.75f},
        {1.9f, 1.8f, 202.5f, -1.5f, -0.125f, 2.5f, 3.2f, -4.2f, 1.87f},
        {2.01f, 2.02f, 203.7f, 2.56f, 1.123f, 1.45f, 1.34f, 1.82f, 0.78f},
    };
    for (const auto &r : rows)
        pillar->AddControlPoint(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
    // These two bring the count to six, past the limit of the plain form. A longer X half moves
    // the Y half behind it, so the checks below also make sure that the earlier Y values arrive in
    // their new places.
    pillar->AddControlPoint(9, 9, 300, 1, 2, 3, 4, 5, 6);
    pillar->AddControlPoint(9, 9, 400, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(pillar->getNumCtrlPoints(), 6);
    EXPECT_EQ(Access::PillarCoefCount(*pillar), 6);
    for (int m = 0; m < 4; m++) {
        SCOPED_TRACE(m);
        EXPECT_EQ(pillar->getCtrlPointAt(m)->Z(), rows[m][2]);
        ExpectCoef(pillar->getXSplineCoefAt(m), rows[m][3], rows[m][4], rows[m][5]);
        ExpectCoef(pillar->getYSplineCoefAt(m), rows[m][6], rows[m][7], rows[m][8]);
    }
    ExpectCoef(pillar->getYSplineCoefAt(5), 4.0f, 5.0f, 6.0f);
}

// A point added plainly after a build has no coefficient: its slot holds
// the unset value, and the one with coefficients that follows fills its own.
TEST(StrovaPillarPoints, LoadedCoefficientAfterPlainPointsLeavesTheGapUnset)
{
    // The build fills slot 0 and leaves slot 1 at the marker, as point 1 was the last one then.
    // The point with coefficients brings the count to 4, and its values must go to slot 3, the
    // index of the point, not to slot 2, which belongs to the point added plainly.
    std::unique_ptr<StrovaPillar> pillar(PillarThrough({{0, 0, 0}, {1, 0, 1}}));
    pillar->AddControlPoint(2, 0, 2);
    pillar->AddControlPoint(3, 0, 3, 7, 8, 9, 1, 2, 3);
    EXPECT_EQ(Access::PillarCoefCount(*pillar), 4);
    ExpectCoef(pillar->getXSplineCoefAt(0), 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(pillar->getXSplineCoefAt(1)->B(), FLT_MAX);
    EXPECT_EQ(pillar->getXSplineCoefAt(2)->B(), FLT_MAX);
    ExpectCoef(pillar->getXSplineCoefAt(3), 7.0f, 8.0f, 9.0f);
}

// ---------------------------------------------------------------------------
// Positions at a depth

TEST(StrovaPillarPosition, TwoControlPointsMakeAStraightLine)
{
    // Two points need no coefficients: x and y follow the line through them, also beyond its ends.
    // At 1200 the factor is (1200 - 1000) / 100 = 2, giving 20 and 40; at 900 it is -1.
    std::unique_ptr<StrovaPillar> pillar(PillarThrough({{0, 0, 1000}, {10, 20, 1100}}, false));
    EXPECT_POINT(pillar->getRefByZ(1050.0f), 5.0f, 10.0f, 1050.0f);
    EXPECT_POINT(pillar->getRefByZ(1200.0f), 20.0f, 40.0f, 1200.0f);
    EXPECT_POINT(pillar->getRefByZ(900.0f), -10.0f, -20.0f, 900.0f);
    // The flag overrides the slope: at 1050 x and y stay at the 0, 0 of the first control point
    // instead of moving to 5 and 10.
    pillar->SetIsVertical(1);
    EXPECT_EQ(pillar->IsVertical(), 1);
    EXPECT_POINT(pillar->getRefByZ(1050.0f), 0.0f, 0.0f, 1050.0f);
}

TEST(StrovaPillarPosition, MarkersWhereThereIsNoPosition)
{
    std::unique_ptr<StrovaPillar> curve(PillarThrough({{0, 0, 1000}, {10, 0, 1100}, {0, 0, 1200}}));
    // Both points lie at 1000, so the height to divide by is zero and the answer is the marker
    // point, even for depth 1000 itself.
    std::unique_ptr<StrovaPillar> flat(PillarThrough({{0, 0, 1000}, {5, 5, 1000}}, false));
    std::unique_ptr<StrovaPillar> empty(new StrovaPillar());
    EXPECT_POINT(curve->getRefByZ(FLT_MAX), FLT_MAX, FLT_MAX, FLT_MAX);
    EXPECT_POINT(flat->getRefByZ(1000.0f), FLT_MAX, FLT_MAX, FLT_MAX);
    EXPECT_POINT(empty->getRefByZ(1000.0f), FLT_MAX, FLT_MAX, FLT_MAX);
    EXPECT_POINT(empty->getMinTangentRef(), FLT_MAX, FLT_MAX, FLT_MAX);
    EXPECT_POINT(empty->getMaxTangentRef(), FLT_MAX, FLT_MAX, FLT_MAX);
    // A single point gives no direction; its x and y are used for the depth asked, and that depth
    // is handed back as z.
    std::unique_ptr<StrovaPillar> one(PillarThrough({{3, 4, 1000}}));
    EXPECT_POINT(one->getRefByZ(1234.0f), 3.0f, 4.0f, 1234.0f);
}

// Above the first and below the last control point the curve goes on along
// its end tangents.
TEST(StrovaPillarPosition, BeyondTheEndsFollowsTheTangents)
{
    std::unique_ptr<StrovaPillar> vertical(PillarThrough({{7, 8, 1000}, {7, 8, 1100}, {7, 8, 1200}}));
    EXPECT_POINT(vertical->getMinTangentRef(), 0.0f, 0.0f, 1.0f);
    EXPECT_POINT(vertical->getMaxTangentRef(), 0.0f, 0.0f, 1.0f);
    EXPECT_POINT(vertical->getRefByZ(900.0f), 7.0f, 8.0f, 900.0f);
    EXPECT_POINT(vertical->getRefByZ(1000.0f), 7.0f, 8.0f, 1000.0f);
    EXPECT_POINT(vertical->getRefByZ(1300.0f), 7.0f, 8.0f, 1300.0f);

    // x climbs 10 per 100 of z: the tangent (0.1, 0, 1) / |(0.1, 0, 1)|.
    std::unique_ptr<StrovaPillar> leaning(PillarThrough({{0, 0, 1000}, {10, 0, 1100}, {20, 0, 1200}}));
    // The tangent has length 1, but a position needs x per unit of z, so the length cancels out:
    // 200 above the first point gives 0 - 200 * 0.1 = -20, and 200 below the last gives 20 + 200 *
    // 0.1 = 40.
    float c = float(std::sqrt(1.01));
    EXPECT_POINT(leaning->getMinTangentRef(), 0.1f / c, 0.0f, 1.0f / c);
    EXPECT_POINT(leaning->getRefByZ(800.0f), -20.0f, 0.0f, 800.0f);
    EXPECT_POINT(leaning->getRefByZ(1400.0f), 40.0f, 0.0f, 1400.0f);

    std::unique_ptr<StrovaPoint> t(leaning->getMaxTangent());
    EXPECT_POINT(*t, 0.1f / c, 0.0f, 1.0f / c);
    std::unique_ptr<StrovaPoint> u(leaning->getMinTangent());
    EXPECT_POINT(*u, 0.1f / c, 0.0f, 1.0f / c);

    // An end segment of zero height has no tangent, and nothing lies beyond it.
    std::unique_ptr<StrovaPillar> capped(PillarThrough({{0, 0, 1000}, {5, 0, 1000}, {9, 0, 1100}}));
    EXPECT_POINT(capped->getMinTangentRef(), FLT_MAX, FLT_MAX, FLT_MAX);
    EXPECT_POINT(capped->getRefByZ(900.0f), FLT_MAX, FLT_MAX, FLT_MAX);
}

// ---------------------------------------------------------------------------
// Z stacks, on a geometry of 6 x 6 x 4 nodes

class PillarGeometryTest : public ColumnModelTest
{
protected:
    PillarGeometryTest() : ColumnModelTest("pillars") {}

    void SetUp() override
    {
        ColumnModelTest::SetUp();
        geometry = Geometry(4);
    }
    // Six by six columns with a free number of K nodes. ZStack takes its length from the geometry,
    // so a depth array passed along with the result must hold kNodes values.
    StrovaGeometry *Geometry(int kNodes)
    {
        StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 6, nullptr,
                                          0.0f, 1.0f, 0, 6, 0.0f, 1.0f, 0, kNodes);
        return new StrovaGeometry(model, grid, -999.0f);
    }
    // Writes one pillar as it stands in a file of the given version. Binary or text is whatever
    // SetBinary chose last, and the version stays set in the context after the call.
    std::string Record(StrovaPillar *pillar, int version)
    {
        Access::SetFileVersion(context, version);
        StrovaGeometryObject *object = pillar;
        return WrittenBy(dir.NewFile(), [&](FILE *out) { object->Archive(&context, 4, out, 1); });
    }
    // Clears the failure mark before reading, so that myfreadfailed afterwards speaks about this
    // read alone. A pillar comes back even when the read failed, and the caller owns it.
    StrovaPillar *Read(const std::string &bytes, int version, long *consumed = nullptr)
    {
        Access::SetReadVersion(context, version);
        myfresetfailure(&context);
        StrovaPillar *read = nullptr;
        long n = ReadFrom(dir.NewFile(), bytes,
                          [&](FILE *in) { read = Access::NewColumnObject<StrovaPillar>(&context, in, (short)1); });
        if (consumed != nullptr)
            *consumed = n;
        return read;
    }
    // Values leaves z alone when the node is out of range, so the -1 put in beforehand comes back
    // and tells a refused read from a depth.
    static float Z(StrovaPillar *pillar, int k)
    {
        float z = -1.0f;
        pillar->Values(k, z);
        return z;
    }
    static float Z(StrovaPillar *pillar, int k, int dir)
    {
        float z = -1.0f;
        pillar->Values(k, dir, z);
        return z;
    }
};

TEST_F(PillarGeometryTest, NewPillarHasNoStack)
{
    std::unique_ptr<StrovaPillar> pillar(new StrovaPillar());
    EXPECT_EQ(pillar->VertexIs(), StrovaGeometry::S_SPLINE_LINE);
    EXPECT_EQ(pillar->IsSplit(), 0);
    EXPECT_EQ(pillar->IsVertical(), 0);
    EXPECT_EQ(pillar->IsTruncated(), 0);
    EXPECT_EQ(pillar->TopTruncation(), nullptr);
    EXPECT_EQ(pillar->BaseTruncation(), nullptr);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 0), -1.0f);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 0, 3), -1.0f);
    // Two conventions side by side: Values leaves its output untouched when there is no stack,
    // whereas KValue and NodeValues answer with FLT_MAX. NodeValues allocates its three floats
    // even then, so the result has to be freed with delete[].
    EXPECT_EQ(pillar->KValue(0), FLT_MAX);
    EXPECT_EQ(pillar->NodeValuesLength(), 3);
    float *node = pillar->NodeValues(0, 0, 0);
    EXPECT_POINT((Point3{node[0], node[1], node[2]}), FLT_MAX, FLT_MAX, FLT_MAX);
    delete[] node;
    float x = -1, y = -1, z = -1;
    pillar->Values(geometry, 0, 0, 0, 5, x, y, z);
    EXPECT_POINT((Point3{x, y, z}), -1.0f, -1.0f, -1.0f);
}

TEST_F(PillarGeometryTest, OneStack)
{
    std::unique_ptr<StrovaPillar> pillar(PillarThrough({{0, 0, 1000}, {10, 20, 1100}}, false));
    float depths[4] = {1000, 1025, 1050, 1100};
    pillar->ZStack(geometry, depths);
    depths[0] = 0; // copied
    EXPECT_EQ(Access::PillarDirCount(*pillar), 1);
    EXPECT_EQ(Access::PillarZCount(*pillar), 4);
    EXPECT_EQ(pillar->IsSplit(), 0);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 0), 1000.0f);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 3, 6), 1100.0f);
    EXPECT_FLOAT_EQ(pillar->KValue(2), 1050.0f);
    for (int k : {-1, 4, INT_MAX}) {
        EXPECT_FLOAT_EQ(Z(pillar.get(), k), -1.0f) << k;
        EXPECT_EQ(pillar->KValue(k), FLT_MAX) << k;
    }
    pillar->ZValue(1, 1030.0f);
    pillar->ZValue(4, 1.0f);
    pillar->ZValue(-1, 1.0f);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 1), 1030.0f);

    // Node 2 on the curve at z 1050; a corner of the cell below reaches it too.
    float *node = pillar->NodeValues(9, 9, 2);
    EXPECT_POINT((Point3{node[0], node[1], node[2]}), 5.0f, 10.0f, 1050.0f);
    delete[] node;
    float x = -1, y = -1, z = -1;
    // Corners 4 to 7 lie on node k + 1, so corner 7 of layer 1 leads to node 2. The form without a
    // corner number, used next, takes the node directly.
    pillar->Values(geometry, 1, 1, 1, 7, x, y, z);
    EXPECT_POINT((Point3{x, y, z}), 5.0f, 10.0f, 1050.0f);
    pillar->Values(geometry, 1, 1, 2, x, y, z);
    EXPECT_POINT((Point3{x, y, z}), 5.0f, 10.0f, 1050.0f);
}

// A split pillar starts its eight directions from its one stack.
TEST_F(PillarGeometryTest, SplittingAOneStackPillar)
{
    std::unique_ptr<StrovaPillar> pillar(new StrovaPillar());
    float a[4] = {200, 201, 202, 203};
    float b[4] = {208, 209, 210, 211};
    pillar->ZStack(geometry, a);
    // The write goes to direction 3, but all eight stacks come into being at once; the other seven
    // are copies of the stack set before, not unset values.
    pillar->ZStack(geometry, 3, b);
    EXPECT_EQ(pillar->IsSplit(), 1);
    EXPECT_EQ(Access::PillarDirCount(*pillar), 8);
    for (int dir = 0; dir < 8; dir++)
        EXPECT_FLOAT_EQ(Z(pillar.get(), 1, dir), dir == 3 ? 209.0f : 201.0f) << dir;
    // The mean of the eight: (7 * 201 + 209) / 8.
    EXPECT_FLOAT_EQ(Z(pillar.get(), 1), 202.0f);
    // KValue gives the mean as well: (7 * 200 + 208) / 8 = 201, not the 200 of stack 0.
    EXPECT_FLOAT_EQ(pillar->KValue(0), 201.0f);
    // A direction outside the eight reads stack 0.
    EXPECT_FLOAT_EQ(Z(pillar.get(), 1, 8), 201.0f);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 1, -1), 201.0f);

    // Already split: the other stacks keep their values.
    float c[4] = {300, 301, 302, 303};
    pillar->ZStack(geometry, 5, c);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 2, 3), 210.0f);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 2, 5), 302.0f);
    // A direction outside 0 to 7 changes nothing.
    pillar->ZStack(geometry, 8, c);
    pillar->ZStack(geometry, -1, c);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 2, 0), 202.0f);

    // ZValue knows no direction and writes the node in all eight stacks, which wipes out the
    // difference that the split had made there.
    pillar->ZValue(0, 50.0f);
    for (int dir = 0; dir < 8; dir++)
        EXPECT_FLOAT_EQ(Z(pillar.get(), 0, dir), 50.0f) << dir;

    // The one-stack form makes it a one-stack pillar again.
    pillar->ZStack(geometry, a);
    EXPECT_EQ(pillar->IsSplit(), 0);
    EXPECT_EQ(Access::PillarDirCount(*pillar), 1);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 2, 5), 202.0f);
}

TEST_F(PillarGeometryTest, SplittingAPillarWithoutAStack)
{
    std::unique_ptr<StrovaPillar> pillar(new StrovaPillar());
    float b[4] = {1, 2, 3, 4};
    // There is no earlier stack to copy, so the given one fills all eight directions. The mean of
    // 4.0 at node 3 shows it: seven unset stacks would have pulled it elsewhere.
    pillar->ZStack(geometry, 6, b);
    EXPECT_EQ(Access::PillarDirCount(*pillar), 8);
    EXPECT_EQ(Access::PillarZCount(*pillar), 4);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 3, 6), 4.0f);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 3), 4.0f);
}

// A stack for another K replaces the storage; without a grid nothing changes.
TEST_F(PillarGeometryTest, StacksFollowTheGeometrysK)
{
    std::unique_ptr<StrovaPillar> pillar(new StrovaPillar());
    float four[4] = {1, 2, 3, 4};
    pillar->ZStack(geometry, four);
    StrovaGeometry *tall = Geometry(6);
    float six[6] = {10, 20, 30, 40, 50, 60};
    pillar->ZStack(tall, 2, six);
    EXPECT_EQ(Access::PillarZCount(*pillar), 6);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 5, 2), 60.0f);
    pillar->ZStack(tall, six);
    EXPECT_EQ(Access::PillarDirCount(*pillar), 1);
    // Without a geometry the length of the stack is unknown, and without depths there is nothing
    // to copy, so these three calls leave the six values in place.
    pillar->ZStack(nullptr, four);
    pillar->ZStack(nullptr, 1, four);
    pillar->ZStack(geometry, nullptr);
    EXPECT_EQ(Access::PillarZCount(*pillar), 6);
    EXPECT_FLOAT_EQ(Z(pillar.get(), 5), 60.0f);
    delete tall;
}

// Corners 0 to 3 sit on node k, 4 to 7 on node k + 1, each reading its own
// direction of a split pillar.
TEST_F(PillarGeometryTest, CornerReadsOfASplitPillar)
{
    std::unique_ptr<StrovaPillar> pillar(PillarThrough({{0, 0, 0}, {0, 0, 1000}}, false));
    float base[4] = {10, 20, 30, 40};
    pillar->ZStack(geometry, base);
    for (int dir = 0; dir < 8; dir++) {
        // The value 100 * direction + node tells both apart: corner 5 of layer 1 must give 502,
        // direction 5 at node 2, and corner 2 gives 201.
        float values[4];
        for (int k = 0; k < 4; k++)
            values[k] = 100.0f * dir + k;
        pillar->ZStack(geometry, dir, values);
    }
    for (int corner = 0; corner < 8; corner++) {
        float x = -1, y = -1, z = -1;
        pillar->Values(geometry, 2, 2, 1, corner, x, y, z);
        EXPECT_FLOAT_EQ(z, 100.0f * corner + (corner >= 4 ? 2 : 1)) << corner;
    }
}

TEST_F(PillarGeometryTest, CornerOutsideTheStackThrows)
{
    std::unique_ptr<StrovaPillar> pillar(PillarThrough({{0, 0, 0}, {0, 0, 1000}}, false));
    float depths[4] = {0, 1, 2, 3};
    pillar->ZStack(geometry, depths);
    float x = -1, y = -1, z = -1;
    // Corner 5 of cell layer K - 1 lies on node K.
    try {
        // Layer 3 plus one is node 4, while the stack holds nodes 0 to 3. The throw comes before
        // x, y and z are touched, as the check for -1 further down shows.
        pillar->Values(geometry, 0, 0, 3, 5, x, y, z);
        ADD_FAILURE() << "no throw";
    } catch (const char *message) {
        EXPECT_STREQ(message, "Request for corner values is out of range.");
    }
    EXPECT_THROW(pillar->Values(geometry, 0, 0, -1, 0, x, y, z), const char *);
    EXPECT_THROW(pillar->Values(geometry, 0, 0, 4, x, y, z), const char *);
    // The delete[] is reached just when the call returns, so a missing throw fails the test
    // without leaking the array.
    EXPECT_THROW(delete[] pillar->NodeValues(0, 0, 4), const char *);
    EXPECT_POINT((Point3{x, y, z}), -1.0f, -1.0f, -1.0f);
    // Layer K - 1 on its top face is fine; a corner number outside 0 to 7 reads nothing.
    pillar->Values(geometry, 0, 0, 3, 3, x, y, z);
    EXPECT_FLOAT_EQ(z, 3.0f);
    z = -1;
    pillar->Values(geometry, 0, 0, 0, 8, x, y, z);
    pillar->Values(geometry, 0, 0, 0, -1, x, y, z);
    EXPECT_FLOAT_EQ(z, -1.0f);
}

// ---------------------------------------------------------------------------
// Truncations

TEST(StrovaTruncationTest, NewOneIsUnset)
{
    // Three different markers mean unset: INT_MAX for the node indices, 65535 for the fault id and
    // FLT_MAX for the limit.
    StrovaTruncation t;
    EXPECT_EQ(t.I(), INT_MAX);
    EXPECT_EQ(t.J(), INT_MAX);
    EXPECT_EQ(t.SelfFaultId(), 65535);
    EXPECT_EQ(t.SelfLimit(), FLT_MAX);
    t.SetI(4);
    t.SetJ(5);
    t.SetSelfFaultId(7);
    t.SetSelfLimit(1500.0f);
    EXPECT_EQ(t.I(), 4);
    EXPECT_EQ(t.J(), 5);
    EXPECT_EQ(t.SelfFaultId(), 7);
    EXPECT_EQ(t.SelfLimit(), 1500.0f);
}

TEST(StrovaTruncationTest, Consistency)
{
    const char *const nodeText = "either I and J node index is not defined for truncation";
    const char *const selfText = "Self fault Id must be set if self limit is set or opposite";
    const struct
    {
        const char *what;
        int i, j, fault;
        float limit;
        short ok;
        const char *message;
        // Expected to be 1 for a truncation with a fault and a limit but no node. The last case
        // has a fault and a limit too, yet it names a node, and that rules self-truncation out.
        short self;
    } cases[] = {
        {"all unset", INT_MAX, INT_MAX, 65535, FLT_MAX, 1, nullptr, 0},
        {"only i", 3, INT_MAX, 65535, FLT_MAX, 0, nodeText, 0},
        {"only j", INT_MAX, 3, 65535, FLT_MAX, 0, nodeText, 0},
        {"fault without limit", INT_MAX, INT_MAX, 7, FLT_MAX, 0, selfText, 0},
        {"limit without fault", INT_MAX, INT_MAX, 65535, 1500.0f, 0, selfText, 0},
        {"only i and a lone fault: the nodes first", 3, INT_MAX, 7, FLT_MAX, 0, nodeText, 0},
        {"self-truncating", INT_MAX, INT_MAX, 7, 1500.0f, 1, nullptr, 1},
        {"by a pillar", 4, 5, 65535, FLT_MAX, 1, nullptr, 0},
        {"by a pillar, with a limit", 4, 5, 7, 1200.0f, 1, nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        StrovaTruncation t;
        t.SetI(c.i);
        t.SetJ(c.j);
        t.SetSelfFaultId(c.fault);
        t.SetSelfLimit(c.limit);
        SKVString message("untouched");
        EXPECT_EQ(t.isOk(message), c.ok);
        EXPECT_STREQ(message.String(), c.message != nullptr ? c.message : "untouched");
        EXPECT_EQ(t.isSelfTruncating(), c.self);
        // Reporting changes nothing.
        EXPECT_EQ(t.I(), c.i);
        EXPECT_EQ(t.SelfLimit(), c.limit);
    }
}

TEST(StrovaTruncationTest, RecordInBothForms)
{
    TempDir dir;
    StrovaContext context;
    Access::SetReadVersion(context, 36);
    StrovaTruncation t;
    t.SetI(2);
    t.SetSelfFaultId(32761);
    t.SetSelfLimit(202.5f);
    Access::SetBinary(context, 1);
    std::string binary = WrittenBy(dir.NewFile(), [&](FILE *out) { Access::ArchiveTruncation(t, context, out); });
    EXPECT_EQ(Hex(binary), Hex(BE32(2) + BE32(0x7FFFFFFF) + BE32(32761) + BE32(0x434A8000)));
    StrovaTruncation *read = nullptr;
    ReadFrom(dir.NewFile(), binary, [&](FILE *in) { read = Access::ReadTruncation(context, in); });
    EXPECT_EQ(read->I(), 2);
    EXPECT_EQ(read->J(), INT_MAX);
    EXPECT_EQ(read->SelfFaultId(), 32761);
    EXPECT_EQ(read->SelfLimit(), 202.5f);
    delete read;

    Access::SetBinary(context, 0);
    std::string text = WrittenBy(dir.NewFile(), [&](FILE *out) { Access::ArchiveTruncation(t, context, out); });
    EXPECT_EQ(text, "2\n2147483647\n32761\n202.5\n");
    ReadFrom(dir.NewFile(), text, [&](FILE *in) { read = Access::ReadTruncation(context, in); });
    EXPECT_EQ(read->J(), INT_MAX);
    EXPECT_EQ(read->SelfLimit(), 202.5f);
    delete read;
}

TEST(StrovaTruncationTest, PillarOwnsItsTruncations)
{
    std::unique_ptr<StrovaPillar> pillar(new StrovaPillar());
    StrovaTruncation *first = new StrovaTruncation();
    pillar->SetTopTruncation(first);
    EXPECT_EQ(pillar->TopTruncation(), first);
    EXPECT_EQ(pillar->IsTruncated(), 1);
    pillar->SetTopTruncation(first); // the same one again is kept, not freed
    EXPECT_EQ(pillar->TopTruncation(), first);
    pillar->SetTopTruncation(new StrovaTruncation()); // frees the first
    pillar->SetTopTruncation(nullptr);
    EXPECT_EQ(pillar->IsTruncated(), 0);
    pillar->SetBaseTruncation(new StrovaTruncation());
    EXPECT_EQ(pillar->IsTruncated(), 1);
    EXPECT_NE(pillar->BaseTruncation(), nullptr);
}

// The column (4, 5) holds a straight pillar at x = 40; the pillar under test
// runs at x = 0 with depths 1100 (node 0) and 1300 (node 1).
class TruncationTest : public PillarGeometryTest
{
protected:
    void SetUp() override
    {
        PillarGeometryTest::SetUp();
        // The second pillar lives in the geometry, which is how a truncation finds it by its
        // column, and it is not deleted here. The one under test stands on its own and reaches the
        // other through the geometry passed to Values.
        StrovaPillar *other = geometry->DemandPillar(4, 5);
        other->AddControlPoint(40, 50, 0);
        other->AddControlPoint(40, 50, 2000);
        pillar.reset(PillarThrough({{0, 0, 0}, {0, 0, 2000}}, false));
        float depths[4] = {1100, 1300, 1500, 1700};
        pillar->ZStack(geometry, depths);
    }
    void Orient(StrovaCoordinateSystem::Orientation orientation)
    {
        char name[] = "cs", axis[] = "a", unit[] = "m";
        // Not registered with the model, so not owned by it.
        systems.emplace_back(new StrovaCoordinateSystem(&context, name, orientation, nullptr, axis, unit, axis, unit,
                                                        axis, unit, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        // The model holds the pointer without owning it, so systems keeps every orientation alive
        // until the fixture goes, also after the next call has replaced it.
        model->SetCoordinateSystem(systems.back().get());
    }
    static StrovaTruncation *By(int i, int j, float limit)
    {
        StrovaTruncation *t = new StrovaTruncation();
        t->SetI(i);
        t->SetJ(j);
        t->SetSelfLimit(limit);
        return t;
    }
    // Corner 0 of layer k lies on node k, so layers 0 to 3 read the depths 1100, 1300, 1500 and
    // 1700. The x tells which pillar placed the corner: 0 for the one under test, 40 for the one
    // in column (4, 5).
    float CornerX(int k)
    {
        float x = -1, y = -1, z = -1;
        pillar->Values(geometry, 3, 3, k, 0, x, y, z);
        return x;
    }
    std::unique_ptr<StrovaPillar> pillar;
    std::vector<std::unique_ptr<StrovaCoordinateSystem>> systems;
};

TEST_F(TruncationTest, TopTruncationInADepthModel)
{
    pillar->SetTopTruncation(By(4, 5, 1200.0f));
    EXPECT_FLOAT_EQ(CornerX(0), 40.0f); // z 1100 lies above the limit
    EXPECT_FLOAT_EQ(CornerX(1), 0.0f);  // z 1300 on the pillar itself
    float *node = pillar->NodeValues(0, 0, 0);
    EXPECT_FLOAT_EQ(node[0], 0.0f); // without a geometry: the pillar's own curve
    delete[] node;
}

TEST_F(TruncationTest, WhichPillarPlacesACorner)
{
    const struct
    {
        const char *what;
        StrovaCoordinateSystem::Orientation orientation;
        bool top;
        int i, j;
        float limit;
        // What counts as above depends on the orientation: the cases with U in the middle measure
        // depth, those with D elevation. A top limit of 1200 therefore takes node 0 (1100) in LUF,
        // but nodes 1 to 3 in LDF, where larger z is higher. A column that holds no pillar, lies
        // past index 5, is negative or is unset leaves the corner on its own pillar.
        float x[4];
    } cases[] = {
        {"top, depth (LUF)", StrovaCoordinateSystem::LUF, true, 4, 5, 1200, {40, 0, 0, 0}},
        {"top, elevation (LDF)", StrovaCoordinateSystem::LDF, true, 4, 5, 1200, {0, 40, 40, 40}},
        {"top, elevation (RDB)", StrovaCoordinateSystem::RDB, true, 4, 5, 1400, {0, 0, 40, 40}},
        {"base, depth (RUF)", StrovaCoordinateSystem::RUF, false, 4, 5, 1400, {0, 0, 40, 40}},
        {"base, elevation (LDB)", StrovaCoordinateSystem::LDB, false, 4, 5, 1400, {40, 40, 0, 0}},
        {"column without a pillar", StrovaCoordinateSystem::LUF, true, 1, 1, 1200, {0, 0, 0, 0}},
        {"column outside the grid", StrovaCoordinateSystem::LUF, true, 6, 5, 1200, {0, 0, 0, 0}},
        {"unset column", StrovaCoordinateSystem::LUF, true, INT_MAX, INT_MAX, 1200, {0, 0, 0, 0}},
        {"negative column", StrovaCoordinateSystem::LUF, false, -1, 5, 1200, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Orient(c.orientation);
        // One truncation is set and the other cleared, so nothing of the round before takes part;
        // the pillar frees the ones it replaces.
        pillar->SetTopTruncation(c.top ? By(c.i, c.j, c.limit) : nullptr);
        pillar->SetBaseTruncation(c.top ? nullptr : By(c.i, c.j, c.limit));
        for (int k = 0; k < 4; k++)
            EXPECT_FLOAT_EQ(CornerX(k), c.x[k]) << k;
    }
}

// Both truncations apply: the base pillar wins where both limits are passed.
TEST_F(TruncationTest, BasePillarWinsOverTopPillar)
{
    StrovaPillar *other = geometry->DemandPillar(1, 2);
    other->AddControlPoint(-70, 0, 0);
    other->AddControlPoint(-70, 0, 2000);
    pillar->SetTopTruncation(By(4, 5, 1400.0f));  // depth: above 1400 goes to (4, 5)
    pillar->SetBaseTruncation(By(1, 2, 1200.0f)); // below 1200 goes to (1, 2)
    // Node 0 at 1100 passes the top limit alone and node 2 at 1500 the base limit alone. Node 1 at
    // 1300 is above 1400 and below 1200 in depth terms, so both truncations claim it and the base
    // one decides.
    EXPECT_FLOAT_EQ(CornerX(0), 40.0f);
    EXPECT_FLOAT_EQ(CornerX(1), -70.0f);
    EXPECT_FLOAT_EQ(CornerX(2), -70.0f);
}

// A self-truncating truncation names no pillar: the corner stays on this one.
TEST_F(TruncationTest, SelfTruncationKeepsThePillar)
{
    StrovaTruncation *self = new StrovaTruncation();
    self->SetSelfFaultId(7);
    self->SetSelfLimit(1500.0f);
    pillar->SetTopTruncation(self);
    for (int k = 0; k < 4; k++)
        EXPECT_FLOAT_EQ(CornerX(k), 0.0f) << k;
}

TEST_F(TruncationTest, ModelWithoutACoordinateSystemCountsAsDepth)
{
    model->SetCoordinateSystem(nullptr);
    pillar->SetTopTruncation(By(4, 5, 1200.0f));
    EXPECT_FLOAT_EQ(CornerX(0), 40.0f);
    EXPECT_FLOAT_EQ(CornerX(1), 0.0f);
}

// ---------------------------------------------------------------------------
// Records

// A pillar with two points through (0, 0, 1000) and (10, 20, 1100), its
// coefficients, a top truncation and a stack split in direction 2.
class PillarRecordTest : public PillarGeometryTest
{
protected:
    void SetUp() override
    {
        PillarGeometryTest::SetUp();
        pillar.reset(PillarThrough({{0, 0, 1000}, {10, 20, 1100}}));
        StrovaTruncation *top = new StrovaTruncation();
        top->SetI(4);
        top->SetJ(5);
        pillar->SetTopTruncation(top);
        // Three equal depths followed by a different one give the run-length code both a run and a
        // single value. The direction count stays 1 until a test calls Split.
        float depths[4] = {1000, 1000, 1000, 1100};
        pillar->ZStack(geometry, depths);
    }
    // Kept apart from SetUp, so a test can first record the pillar with one stack. Afterwards
    // direction 2 holds 1 to 4 and the other seven the stack 1000, 1000, 1000, 1100.
    void Split()
    {
        float other[4] = {1, 2, 3, 4};
        pillar->ZStack(geometry, 2, other);
    }
    // Points, coefficients (10, 0, 0 and 20, 0, 0 for segment 0, unset for the
    // last), the top truncation (4, 5) and no base.
    static std::string Head()
    {
        // These bits are FLT_MAX, used for unset coefficients as well as for the truncation's
        // missing limit. The X slots of both points come before the Y slots, and a truncation is a
        // flag of 1 followed by its four fields, or a lone 0.
        const std::string unset = BE32(0x7F7FFFFF);
        return BE32(2) + Floats({0, 0, 1000}) + Floats({10, 20, 1100}) + BE32(2) + Floats({10, 0, 0}) + unset + unset +
               unset + Floats({20, 0, 0}) + unset + unset + unset + BE32(1) + BE32(4) + BE32(5) + BE32(65535) + unset +
               BE32(0);
    }
    // The stack 1000, 1000, 1000, 1100 run-length coded: three and one.
    static std::string Stack() { return Bytes({3}) + Float32(1000) + Bytes({1}) + Float32(1100); }
    // What follows the columns in a geometry data file: one int per K node.
    static std::string KLayerIds() { return BE32(0) + BE32(0) + BE32(0) + BE32(0); }
    std::unique_ptr<StrovaPillar> pillar;
};

TEST_F(PillarRecordTest, BinaryAtEachVersion)
{
    EXPECT_EQ(Hex(Record(pillar.get(), 36)), Hex(Head() + BE16(0) + BE32(4) + BE32(1) + Stack()));
    EXPECT_EQ(Hex(Record(pillar.get(), 35)), Hex(Head() + BE16(0) + BE32(4) + BE32(1) + Stack()));
    // Version 34 lacks the direction count between the node count and the stack. The two zero
    // bytes before the node count are the vertical flag.
    EXPECT_EQ(Hex(Record(pillar.get(), 34)), Hex(Head() + BE16(0) + BE32(4) + Stack()));
    Split();
    // The stack 1, 2, 3, 4 has no run to shorten and is written as 253, the number of values and
    // the values themselves. Directions 0 and 1 come before it, 3 to 7 after it.
    std::string stacks = Stack() + Stack() + Bytes({253, 4}) + Floats({1, 2, 3, 4});
    for (int d = 3; d < 8; d++)
        stacks += Stack();
    EXPECT_EQ(Hex(Record(pillar.get(), 36)), Hex(Head() + BE16(0) + BE32(4) + BE32(8) + stacks));
    // Below version 35 a split pillar keeps only stack 0.
    EXPECT_EQ(Hex(Record(pillar.get(), 34)), Hex(Head() + BE16(0) + BE32(4) + Stack()));
}

TEST_F(PillarRecordTest, TextAtEachVersion)
{
    Access::SetBinary(context, 0);
    const std::string head = "2\n0\n0\n1000\n10\n20\n1100\n2\n10\n0\n0\n3.40282347e+38\n3.40282347e+38\n"
                             "3.40282347e+38\n20\n0\n0\n3.40282347e+38\n3.40282347e+38\n3.40282347e+38\n"
                             "1\n4\n5\n65535\n3.40282347e+38\n0\n";
    // The text keeps the run-length code: flag 0, 4 nodes, 1 direction, then 3 times 1000 and once
    // 1100. In version 34 the line for the direction count is gone.
    EXPECT_EQ(Record(pillar.get(), 36), head + "0\n4\n1\n3\n1000\n1\n1100\n");
    EXPECT_EQ(Record(pillar.get(), 34), head + "0\n4\n3\n1000\n1\n1100\n");
}

TEST_F(PillarRecordTest, EmptyPillar)
{
    std::unique_ptr<StrovaPillar> empty(new StrovaPillar());
    EXPECT_EQ(Hex(Record(empty.get(), 36)), Hex(BE32(0) + BE32(0) + BE32(0) + BE32(0) + BE16(0) + BE32(0) + BE32(0)));
    EXPECT_EQ(Hex(Record(empty.get(), 34)), Hex(BE32(0) + BE32(0) + BE32(0) + BE32(0) + BE16(0) + BE32(0)));
    std::unique_ptr<StrovaPillar> read(Read(Record(empty.get(), 36), 36));
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(Access::PillarDirCount(*read), 0);
    EXPECT_EQ(read->getNumCtrlPoints(), 0);
    EXPECT_EQ(read->getXSplineCoefAt(0), nullptr);
}

TEST_F(PillarRecordTest, ReadBackInBothForms)
{
    Split();
    StrovaTruncation *base = new StrovaTruncation();
    base->SetSelfFaultId(28612);
    base->SetSelfLimit(200.1f);
    pillar->SetBaseTruncation(base);
    pillar->SetIsVertical(1);
    for (short binary : {1, 0}) {
        SCOPED_TRACE(binary);
        // Writing and reading both take the form from the context, so it is set before Record and
        // must stay until Read is done.
        Access::SetBinary(context, binary);
        std::string bytes = Record(pillar.get(), 36);
        long consumed = 0;
        std::unique_ptr<StrovaPillar> read(Read(bytes, 36, &consumed));
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(consumed, long(bytes.size()));
        EXPECT_EQ(Hex(Record(read.get(), 36)), Hex(bytes));
        EXPECT_EQ(read->getNumCtrlPoints(), 2);
        EXPECT_EQ(read->IsSplit(), 1);
        EXPECT_EQ(read->IsVertical(), 1);
        ASSERT_NE(read->BaseTruncation(), nullptr);
        EXPECT_EQ(read->BaseTruncation()->SelfLimit(), 200.1f);
        EXPECT_EQ(read->TopTruncation()->J(), 5);
        ExpectCoef(read->getYSplineCoefAt(0), 20.0f, 0.0f, 0.0f);
        for (int dir = 0; dir < 8; dir++)
            EXPECT_FLOAT_EQ(Z(read.get(), 3, dir), dir == 2 ? 4.0f : 1100.0f) << dir;
    }
}

// A record of version 34 has no direction count: a pillar with depths gets
// one stack, one without none.
TEST_F(PillarRecordTest, VersionThirtyFourReadsOneStack)
{
    Split();
    // Reader and writer must be given the same version, as the record itself does not say whether
    // a direction count follows. The identifiers are appended because the coded stack takes 10
    // bytes, fewer than the 16 of four plain floats.
    std::unique_ptr<StrovaPillar> read(Read(Record(pillar.get(), 34) + KLayerIds(), 34));
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(Access::PillarDirCount(*read), 1);
    EXPECT_EQ(read->IsSplit(), 0);
    EXPECT_FLOAT_EQ(Z(read.get(), 3), 1100.0f);
    EXPECT_FLOAT_EQ(Z(read.get(), 3, 2), 1100.0f);

    std::unique_ptr<StrovaPillar> empty(new StrovaPillar());
    std::unique_ptr<StrovaPillar> readEmpty(Read(Record(empty.get(), 34), 34));
    EXPECT_EQ(Access::PillarDirCount(*readEmpty), 0);
    EXPECT_EQ(readEmpty->KValue(0), FLT_MAX);
}

// A run-length stack can be far shorter than its node count. Its count is
// bounded by the K-layer identifiers, one plain int per node, that follow the
// columns in a geometry data file: without them a flat stack of 4 is
// refused (one run, shorter than 4 plain values), with them it is read.
TEST_F(PillarRecordTest, RunLengthStacksAreBoundByTheLayerIdentifiersThatFollow)
{
    // In binary the flat stack is a single run of 1 + 4 = 5 bytes, although its node count calls
    // for 16.
    float flat[4] = {1000, 1000, 1000, 1000};
    pillar->ZStack(geometry, flat);
    for (short binary : {1, 0}) {
        SCOPED_TRACE(binary);
        Access::SetBinary(context, binary);
        std::string record = Record(pillar.get(), 36);
        std::unique_ptr<StrovaPillar> alone(Read(record, 36));
        EXPECT_TRUE(myfreadfailed(&context));
        EXPECT_EQ(Access::PillarDirCount(*alone), 0);
        std::string ids = binary ? KLayerIds() : std::string("0\n0\n0\n0\n");
        long consumed = 0;
        std::unique_ptr<StrovaPillar> followed(Read(record + ids, 36, &consumed));
        EXPECT_FALSE(myfreadfailed(&context));
        // The identifiers serve to bound the count and are not consumed; they remain for whoever
        // reads next.
        EXPECT_EQ(consumed, long(record.size()));
        EXPECT_FLOAT_EQ(Z(followed.get(), 3), 1000.0f);
    }
}

// Counts read from a file that no pillar can hold fail the read before any
// allocation; the pillar stays empty past the refused field and can be deleted.
TEST_F(PillarRecordTest, RefusesImpossibleCounts)
{
    // These pieces put a sound record in front of the damaged field, so the read gets that far and
    // fails there.
    const std::string noPoints = BE32(0);
    const std::string noCoefs = BE32(0);
    const std::string noTruncations = BE32(0) + BE32(0);
    const std::string stack = Floats({1, 2, 3, 4});
    const struct
    {
        const char *what;
        std::string bytes;
        bool fails;
        // A pillar has 0, 1 or 8 stacks, and 0 goes with a node count of 0, which is why 0 with
        // four depths is refused. With 0x7FFFFFFF depths and 8 directions the product no longer
        // fits 32 bits, so the count has to be refused before it is multiplied into a size.
        int dirCount;
    } cases[] = {
        {"sound", noPoints + noCoefs + noTruncations + BE16(0) + BE32(4) + BE32(1) + Bytes({253, 4}) + stack, false, 1},
        {"points beyond the file", BE32(0x10000000) + Floats({1, 2, 3}), true, 0},
        {"negative points", BE32(0xFFFFFFFF), true, 0},
        {"coefficients beyond the file", noPoints + BE32(0x7FFFFFFF) + stack, true, 0},
        {"negative coefficients", noPoints + BE32(0xFFFFFFFE) + stack, true, 0},
        {"truncation flag 2", noPoints + noCoefs + BE32(2) + stack, true, 0},
        {"direction count 3", noPoints + noCoefs + noTruncations + BE16(0) + BE32(4) + BE32(3) + stack, true, 0},
        {"direction count 0 with depths", noPoints + noCoefs + noTruncations + BE16(0) + BE32(4) + BE32(0) + stack,
         true, 0},
        {"negative direction count", noPoints + noCoefs + noTruncations + BE16(0) + BE32(4) + BE32(0xFFFFFFF8) + stack,
         true, 0},
        {"depths beyond the file", noPoints + noCoefs + noTruncations + BE16(0) + BE32(0x7FFFFFFF) + BE32(8) + stack,
         true, 0},
        {"negative depths", noPoints + noCoefs + noTruncations + BE16(0) + BE32(0xFFFFFFFF) + BE32(1) + stack, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The pillar goes out of scope in each round, so deleting one that was read in part is
        // exercised as well.
        std::unique_ptr<StrovaPillar> read(Read(c.bytes, 36));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(bool(myfreadfailed(&context)), c.fails);
        EXPECT_EQ(Access::PillarDirCount(*read), c.dirCount);
        if (!c.fails) {
            EXPECT_FLOAT_EQ(Z(read.get(), 3), 4.0f);
        }
    }
}

} // namespace
