/*
 * Exercises the node columns of a geometry with Google Test: a column (i, j) is empty and follows
 * the grid axes, or holds a Z stack, a coordinate line, a polyline, a split line or a pillar.
 * Setters put those objects in place; the tests read positions back by node, by cell corner and in
 * whole corner buffers, and check the summary kind, classification and counts that result. Later
 * fixtures cover indices outside the grid and a write and read of the data body, where the form
 * and version set in the shared context steer both directions.
 */
#include "geometry_fixture.hpp"

#include "StrovaGridAxis.h"
#include "StrovaPillar.h"
#include "Extra.hpp"
#include "test_files.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// The smallest positive normal float, about 1.18e-38, and not the most negative one, so a check
// such as z < 0 does not find it. The tests compare for exact equality, which also keeps it apart
// from a real depth of 0.
const float kNoPosition = std::numeric_limits<float>::min();

struct XYZ
{
    float x, y, z;
};

// A 3 x 3 x 4 geometry whose axes all have origin 0 and step 1, so that node
// (i, j, k) of an empty column lies at (i, j, k).
class ColumnTest : public GeometryTest
{
protected:
    ColumnTest() : geometry(Root(RegularGrid(3, 3, 4))) {}

    // Starts from -1, which no axis of this grid reaches, so an output left unwritten shows up in
    // the comparison. A const char * thrown by Values passes through to the caller, which the
    // out-of-range checks rely on.
    XYZ Corner(int i, int j, int k, int corner)
    {
        XYZ p = {-1, -1, -1};
        geometry->Values(i, j, k, corner, p.x, p.y, p.z);
        return p;
    }
    StrovaGeometry::StrovaVertexType KindAt(int i, int j) { return geometry->VertexIs(i, j); }

    // Built from the base fixture's model and context, which exist before this member does. It is
    // also destroyed before the base destructor deletes the model, so the geometry does not
    // outlive what it was made from.
    std::unique_ptr<StrovaGeometry> geometry;
};

// EXPECT_FLOAT_EQ allows four units in the last place, which leaves room for interpolated
// positions. A mismatch is recorded and the caller carries on, so inside a loop the text in what
// has to name the place.
void ExpectAt(const XYZ &p, float x, float y, float z, const std::string &what)
{
    EXPECT_FLOAT_EQ(p.x, x) << what;
    EXPECT_FLOAT_EQ(p.y, y) << what;
    EXPECT_FLOAT_EQ(p.z, z) << what;
}

TEST_F(ColumnTest, EmptyColumnsTakeTheirPositionsFromTheAxes)
{
    float x = -1, y = -1, z = -1;
    EXPECT_EQ(geometry->Values(1, 2, 3, x, y, z), 1);
    ExpectAt({x, y, z}, 1, 2, 3, "node");
    EXPECT_EQ(geometry->ZValue(1, 2, 3), 3.0f);
    float zOnly = -1;
    EXPECT_EQ(geometry->Values(2, 0, 1, zOnly), 1);
    EXPECT_EQ(zOnly, 1.0f);
    // The node comes back as an array of NodeValuesLength() floats, here 3, which belongs to the
    // caller and is freed with delete[].
    float *node = geometry->NodeValues(2, 1, 0);
    ASSERT_NE(node, nullptr);
    ExpectAt({node[0], node[1], node[2]}, 2, 1, 0, "NodeValues");
    delete[] node;
    EXPECT_EQ(geometry->NodeValuesLength(), 3);
    EXPECT_EQ(geometry->CornerValuesLength(), 3);
}

// Corners 0 to 3 go round the cell on node layer k, and 4 to 7 repeat the same round on layer k +
// 1. For cell (1, 0, 2), corner 6 has offsets (1, 1, 1) and lies on node (2, 1, 3), the last K
// node of this grid.
TEST_F(ColumnTest, CornersGoRoundTheCellOnEachNodeLayer)
{
    struct
    {
        int corner;
        int di, dj, dk;
    } corners[] = {
        {0, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 1, 0}, {3, 0, 1, 0}, {4, 0, 0, 1}, {5, 1, 0, 1}, {6, 1, 1, 1}, {7, 0, 1, 1},
    };
    for (auto &c : corners) {
        int i2 = -1, j2 = -1, k2 = -1;
        geometry->CellToNode(1, 0, 2, c.corner, i2, j2, k2);
        EXPECT_EQ(i2, 1 + c.di) << c.corner;
        EXPECT_EQ(j2, 0 + c.dj) << c.corner;
        EXPECT_EQ(k2, 2 + c.dk) << c.corner;
        ExpectAt(Corner(1, 0, 2, c.corner), 1 + c.di, c.dj, 2 + c.dk, "corner " + std::to_string(c.corner));
        float *values = geometry->CornerValues(1, 0, 2, c.corner);
        ASSERT_NE(values, nullptr);
        ExpectAt({values[0], values[1], values[2]}, 1 + c.di, c.dj, 2 + c.dk, "CornerValues");
        delete[] values;
    }
}

// ---------------------------------------------------------------------------
// Z stacks

TEST_F(ColumnTest, SettingOneDepthMakesAZStackFromTheKAxis)
{
    // The column was empty, so the stack has to be filled from the K axis before the one depth
    // goes in: axis depths 0, 1, 2, 3 become 0, 1, 5, 3. Without that fill the other three nodes
    // would lose their positions.
    geometry->SetZValue(1, 1, 2, 5.0f);
    EXPECT_EQ(geometry->VertexIs(), StrovaGeometry::S_UNEQUAL_AXIS);
    EXPECT_EQ(KindAt(1, 1), StrovaGeometry::S_UNEQUAL_AXIS);
    EXPECT_EQ(KindAt(0, 0), StrovaGeometry::S_EQUAL_AXIS);
    float expected[4] = {0, 1, 5, 3};
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(geometry->ZValue(1, 1, k), expected[k]) << k;
    // A second depth goes into the same stack.
    geometry->SetZValue(1, 1, 0, -2.0f);
    EXPECT_EQ(geometry->ZValue(1, 1, 0), -2.0f);
    EXPECT_EQ(geometry->ZValue(1, 1, 2), 5.0f);
    // Corner 6 of cell (0, 0, 1) lies on node (1, 1, 2), so the corner read sees the new depth 5,
    // while x and y still come from the axes.
    ExpectAt(Corner(0, 0, 1, 6), 1, 1, 5, "corner 6 of cell (0, 0, 1)");
}

TEST_F(ColumnTest, AWholeColumnIsKeptOrCopiedIntoTheObjectThere)
{
    // The array is allocated with new[] and not freed here: ownership goes to the geometry with
    // the call. It needs one depth per K node, four on this grid.
    geometry->SetZValue(0, 2, new float[4]{10, 20, 30, 40});
    EXPECT_EQ(geometry->ZValue(0, 2, 3), 40.0f);
    // Into an existing object: copied, and the array freed.
    geometry->SetZValue(0, 2, new float[4]{11, 21, 31, 41});
    EXPECT_EQ(geometry->ZValue(0, 2, 1), 21.0f);
    // The line runs from (0, 0, 0) to (1, 1, 3). The depths set next go into that line object and
    // do not replace it by a Z stack, so the kind stays S_COORDINATE_LINE while node 3 moves to
    // depth 400.
    geometry->SetCoordinateLine(2, 2, 0, 0, 0, 1, 1, 3, nullptr);
    geometry->SetZValue(2, 2, new float[4]{100, 200, 300, 400});
    EXPECT_EQ(KindAt(2, 2), StrovaGeometry::S_COORDINATE_LINE);
    EXPECT_EQ(geometry->ZValue(2, 2, 3), 400.0f);
}

TEST_F(ColumnTest, AllDepthsAreReadIFastestThenJThenK)
{
    // The value spells out its own indices, so any mix-up of the order shows. Node (2, 1, 3) sits
    // at 2 + 3 * (1 + 3 * 3) = 32 and holds 312.
    std::vector<float> all(3 * 3 * 4);
    for (int k = 0; k < 4; k++)
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 3; i++)
                all[i + 3 * (j + 3 * k)] = 100.0f * k + 10.0f * j + i;
    geometry->SetZValue(all.data());
    // Overwrites the caller's buffer before the depths are read back. The checks below pass only
    // if the geometry took its own copy, unlike the single-column setter, which takes over its
    // array.
    all.assign(all.size(), -1.0f);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 4; k++)
                EXPECT_EQ(geometry->ZValue(i, j, k), 100.0f * k + 10.0f * j + i) << i << j << k;
    // All nine columns now hold a Z stack, counted in slot 0. The array is the caller's to free.
    int *counts = geometry->ObjectCounts();
    EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{9, 0, 0, 0, 0}));
    delete[] counts;
}

// ---------------------------------------------------------------------------
// Coordinate lines and polylines

TEST_F(ColumnTest, ACoordinateLinePlacesItsMiddleNodesOnTheLine)
{
    // Two depths for the two nodes between the ends. The line goes from x 0 at depth 1000 to x 100
    // at depth 1100, so depth 1025 is a quarter of the way and puts node 1 at x 25.
    float middle[2] = {1025, 1050};
    geometry->SetCoordinateLine(1, 0, 0, 0, 1000, 100, 0, 1100, middle);
    // Changes the caller's array after the call; node 1 must still answer 1025, so the line may
    // not keep a pointer to it.
    middle[0] = -5;
    EXPECT_EQ(geometry->VertexIs(), StrovaGeometry::S_COORDINATE_LINE);
    struct
    {
        int k;
        float x, z;
    } nodes[] = {{0, 0, 1000}, {1, 25, 1025}, {2, 50, 1050}, {3, 100, 1100}};
    for (auto &c : nodes) {
        float x = -1, y = -1, z = -1;
        EXPECT_EQ(geometry->Values(1, 0, c.k, x, y, z), 1);
        ExpectAt({x, y, z}, c.x, 0, c.z, "k " + std::to_string(c.k));
    }
    // Without middle values they are spaced evenly in z.
    geometry->SetCoordinateLine(1, 0, 0, 0, 1100, 90, 30, 1400, nullptr);
    // From (0, 0, 1100) to (90, 30, 1400) three equal steps of 100 put node 1 at depth 1200, a
    // third of the way along, hence x 30 and y 10. Corner 1 of cell (0, 0, 1) is that same node
    // (1, 0, 1).
    EXPECT_FLOAT_EQ(geometry->ZValue(1, 0, 1), 1200.0f);
    ExpectAt(Corner(0, 0, 1, 1), 30, 10, 1200, "corner 1 of cell (0, 0, 1)");
}

TEST_F(ColumnTest, APolylineKeepsItsArrayOfXThenYThenZ)
{
    // Four x values come first, then four y, then four z, so node 2 reads entries 2, 6 and 10: (3,
    // 7, 11). The array passes to the geometry and must hold three floats per K node.
    geometry->SetCoordinatePolyLine(2, 1, new float[12]{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(geometry->VertexIs(), StrovaGeometry::S_COORDINATE_POLYLINE);
    float x = 0, y = 0, z = 0;
    EXPECT_EQ(geometry->Values(2, 1, 2, x, y, z), 1);
    ExpectAt({x, y, z}, 3, 7, 11, "node 2");
    // Changes the depth of node 3 in place, from 12 to 99. The column stays a polyline and its x 4
    // and y 8 are kept, as corner 6 of cell (1, 0, 2), which is node (2, 1, 3), shows.
    geometry->SetZValue(2, 1, 3, 99.0f);
    ExpectAt(Corner(1, 0, 2, 6), 4, 8, 99, "corner 6 of cell (1, 0, 2)");
}

// ---------------------------------------------------------------------------
// Split lines and pillars

TEST_F(ColumnTest, ACornerSetterTurnsAZStackIntoASplitLine)
{
    geometry->SetZValue(1, 1, new float[4]{10, 20, 30, 40});
    geometry->SetCornerNode(1, 1, 1, 0, 9, 8, 7);
    EXPECT_EQ(KindAt(1, 1), StrovaGeometry::S_SPLIT_LINE);
    EXPECT_EQ(geometry->VertexIs(), StrovaGeometry::S_SPLIT_LINE);
    float x = 0, y = 0, z = 0;
    // On a split line the cells round a node may each see another position, so a read by node has
    // no single answer: Values returns 0, ZValue gives kNoPosition and NodeValues gives a null
    // pointer. Callers have to ask by cell corner instead.
    EXPECT_EQ(geometry->Values(1, 1, 1, x, y, z), 0);
    EXPECT_EQ(geometry->Values(1, 1, 1, z), 0);
    EXPECT_EQ(geometry->ZValue(1, 1, 1), kNoPosition);
    EXPECT_EQ(geometry->NodeValues(1, 1, 1), nullptr);
    // Only the cell whose corner was set sees the new position.
    ExpectAt(Corner(1, 1, 1, 0), 9, 8, 7, "set corner");
    // Corner 2 of cell (0, 0, 1) and corner 6 of cell (0, 0, 0) both lie on node (1, 1, 1), the
    // node whose slot for cell (1, 1, 1) was just moved. They must still read depth 20 from the
    // stack the split line was made from.
    ExpectAt(Corner(0, 0, 1, 2), 1, 1, 20, "same node from cell (0, 0, 1)");
    ExpectAt(Corner(0, 0, 0, 6), 1, 1, 20, "same node from below");
    ExpectAt(Corner(1, 1, 2, 0), 1, 1, 30, "next node");
    // Single coordinates of one slot.
    geometry->SetXValue(0, 1, 0, 1, 5);
    geometry->SetYValue(0, 1, 0, 1, 6);
    geometry->SetZValue(0, 1, 0, 1, 4.5f);
    ExpectAt(Corner(0, 1, 0, 1), 5, 6, 4.5f, "corner 1 of cell (0, 1, 0)");
    ExpectAt(Corner(1, 1, 0, 0), 1, 1, 10, "the node from cell (1, 1, 0)");
}

TEST_F(ColumnTest, ACornerSetterOnAnEmptyColumnStartsFromTheAxes)
{
    // The K axis starts at 2000 with step 5, so a split line whose slots were left at zero, or
    // filled with plain k indices, would be caught.
    std::unique_ptr<StrovaGeometry> deep = Root(
        new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0, 1, 0, 3, nullptr, 0, 1, 0, 3, 2000, 5, 0, 4));
    // Corner 6 of cell (1, 1, 2) lies on node (2, 2, 3), so the column that becomes a split line
    // is (2, 2) and not (1, 1).
    deep->SetZValue(1, 1, 2, 6, 1.0f);
    EXPECT_EQ(deep->VertexIs(2, 2), StrovaGeometry::S_SPLIT_LINE);
    for (int k = 0; k < 4; k++)
        for (int corner : {4, 5, 6, 7}) {
            // Picks the cell whose given bottom corner falls on column (2, 2): corner 4 is at the
            // cell's own i and j, giving cell (2, 2), while corner 6 is one further both ways,
            // giving cell (1, 1).
            int i = corner == 4 || corner == 7 ? 2 : 1, j = corner == 4 || corner == 5 ? 2 : 1;
            float x = -1, y = -1, z = -1;
            if (k == 0)
                continue;
            // Bottom corners of cell layer k - 1 lie on node layer k, which is why k = 0 is
            // skipped above.
            deep->Values(i, j, k - 1, corner, x, y, z);
            // One slot out of all those read holds the set depth 1. The rest follow the axis, for
            // example 2000 + 5 * 3 = 2015 on layer 3.
            float want = i == 1 && j == 1 && k == 3 && corner == 6 ? 1.0f : 2000.0f + 5.0f * k;
            ExpectAt({x, y, z}, 2, 2, want, "k " + std::to_string(k) + " corner " + std::to_string(corner));
        }
}

TEST_F(ColumnTest, PillarsAreDemandedAndGiveWayToSplitLines)
{
    geometry->SetZValue(0, 0, 1, 4.0f);
    // The column already holds a Z stack, which the pillar replaces. A second demand must return
    // the same pointer, so callers may ask again without losing the pillar's contents.
    StrovaPillar *pillar = geometry->DemandPillar(0, 0);
    ASSERT_NE(pillar, nullptr);
    EXPECT_EQ(KindAt(0, 0), StrovaGeometry::S_SPLINE_LINE);
    EXPECT_EQ(geometry->VertexIs(), StrovaGeometry::S_SPLINE_LINE);
    EXPECT_EQ(geometry->DemandPillar(0, 0), pillar);
    // A pillar without a stack, and one split into eight, has no single node position.
    float z = 0;
    EXPECT_EQ(geometry->Values(0, 0, 1, z), 0);
    std::vector<float> depths = {1, 2, 3, 4};
    // The geometry tells the pillar how many depths to expect, here four, one per K node. Node 1
    // then gets depth 2.
    pillar->ZStack(geometry.get(), depths.data());
    EXPECT_EQ(geometry->Values(0, 0, 1, z), 1);
    EXPECT_EQ(z, 2.0f);
    pillar->ZStack(geometry.get(), 3, depths.data());
    EXPECT_EQ(geometry->Values(0, 0, 1, z), 0);
    EXPECT_EQ(geometry->ZValue(0, 0, 1), kNoPosition);

    // A split line keeps the summary kind; a corner setter replaces the pillar
    // with a split line made from its positions.
    pillar->AddControlPoint(0, 0, 0);
    pillar->AddControlPoint(0, 0, 10);
    // The split line at (1, 1) comes before the new pillar at (2, 2), so the summary must not fall
    // back to S_SPLINE_LINE when that pillar is made.
    geometry->SetCornerNode(1, 1, 0, 0, 1, 1, 1);
    geometry->DemandPillar(2, 2);
    EXPECT_EQ(geometry->VertexIs(), StrovaGeometry::S_SPLIT_LINE);
    // The pillar at (0, 0) is replaced here, so the local pointer must not be used from this point
    // on. The counts become two split lines, (0, 0) and (1, 1), in slot 3 and the one pillar at
    // (2, 2) in slot 4.
    geometry->SetXValue(0, 0, 0, 0, 3.0f);
    EXPECT_EQ(KindAt(0, 0), StrovaGeometry::S_SPLIT_LINE);
    int *counts = geometry->ObjectCounts();
    EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{0, 0, 0, 2, 1}));
    delete[] counts;
}

// ---------------------------------------------------------------------------
// The summary kind

TEST_F(GeometryTest, TheSummaryKindRisesByTheObjectsMade)
{
    using G = StrovaGeometry;
    enum Step
    {
        ZStack,
        Line,
        Poly,
        Corner,
        Pillar
    };
    // Each step makes one kind of object in the given column of row j = 0. The columns differ
    // within a case, so no object replaces another and the outcome depends just on which kinds
    // were made and in what order.
    auto apply = [](StrovaGeometry &g, Step step, int column) {
        switch (step) {
        case ZStack:
            g.SetZValue(column, 0, 0, 1.0f);
            break;
        case Line:
            g.SetCoordinateLine(column, 0, 0, 0, 0, 1, 1, 1, nullptr);
            break;
        case Poly:
            // Six floats are two K nodes times three coordinates, matching the grid made below.
            // The parentheses set them to zero.
            g.SetCoordinatePolyLine(column, 0, new float[6]());
            break;
        case Corner:
            g.SetCornerNode(column, 0, 0, 0, 1, 2, 3);
            break;
        case Pillar:
            g.DemandPillar(column, 0);
            break;
        }
    };
    // The cases imply a ranking from low to high: equal axis, unequal axis, coordinate line,
    // polyline, spline line, split line. The highest kind wins in either order, so {Line, ZStack}
    // and {ZStack, Line} both end as S_COORDINATE_LINE.
    struct
    {
        std::vector<Step> steps;
        G::StrovaVertexType kind;
    } cases[] = {
        {{}, G::S_EQUAL_AXIS},
        {{ZStack}, G::S_UNEQUAL_AXIS},
        {{ZStack, Line}, G::S_COORDINATE_LINE},
        {{Line, ZStack}, G::S_COORDINATE_LINE},
        {{Poly}, G::S_COORDINATE_POLYLINE},
        {{Poly, Line}, G::S_COORDINATE_POLYLINE},
        {{Line, Poly}, G::S_COORDINATE_POLYLINE},
        {{Corner}, G::S_SPLIT_LINE},
        {{Corner, Pillar}, G::S_SPLIT_LINE},
        {{Pillar}, G::S_SPLINE_LINE},
        {{Poly, Pillar}, G::S_SPLINE_LINE},
        {{Pillar, Line}, G::S_SPLINE_LINE},
        {{Pillar, Poly}, G::S_SPLINE_LINE},
        {{Pillar, Corner}, G::S_SPLIT_LINE},
    };
    for (auto &c : cases) {
        // A new geometry for each case, since the summary kind would otherwise carry over from the
        // one before. Four columns along i are enough for the longest list of two steps.
        auto g = Root(RegularGrid(4, 2, 2));
        int column = 0;
        for (Step step : c.steps)
            apply(*g, step, column++);
        EXPECT_EQ(g->VertexIs(), c.kind) << "case of " << c.steps.size() << " steps ending in kind " << c.kind;
    }
}

// ---------------------------------------------------------------------------
// Classification

TEST_F(GeometryTest, GeometryTypeLooksForStraightRunsOfLines)
{
    using G = StrovaGeometry;
    struct Case
    {
        const char *what;
        int I, J;
        std::vector<std::pair<int, int>> lines;
        G::StrovaGridType type;
    };
    // With 10 nodes the interior indices are 1 to 8, so a run ending at 8 counts as reaching the
    // far side and one ending at 7 does not. The lines {0, 1} and {1, 1} appear twice: on 10 x 10
    // they give S_SQUASHED_ORTHOGONAL, on 5 x 5 S_CONFORMABLE, because fewer columns remain
    // without a line.
    Case cases[] = {
        {"no objects", 3, 3, {}, G::S_XY_ORTHOGONAL},
        {"line in the only interior column", 3, 3, {{1, 1}}, G::S_SQUASHED_ORTHOGONAL},
        {"interior column empty", 3, 3, {{0, 0}}, G::S_CONFORMABLE},
        {"an interior block of lines", 4, 4, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, G::S_SQUASHED_ORTHOGONAL},
        {"a line blocked on every side", 4, 4, {{1, 1}, {2, 2}}, G::S_CONFORMABLE},
        {"a run up to the low I edge", 10, 10, {{0, 1}, {1, 1}}, G::S_SQUASHED_ORTHOGONAL},
        {"a run up to the low J edge", 10, 10, {{1, 1}, {1, 0}}, G::S_SQUASHED_ORTHOGONAL},
        {"a run to the last interior row",
         10,
         10,
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}},
         G::S_SQUASHED_ORTHOGONAL},
        {"a run to the last interior column",
         10,
         10,
         {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}},
         G::S_SQUASHED_ORTHOGONAL},
        {"a run short of the last interior row",
         10,
         10,
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}},
         G::S_CONFORMABLE},
        {"too few plain columns", 5, 5, {{0, 1}, {1, 1}}, G::S_CONFORMABLE},
    };
    for (Case &c : cases) {
        auto g = Root(RegularGrid(c.I, c.J, 2));
        for (auto &column : c.lines)
            g->SetCoordinateLine(column.first, column.second, 0, 0, 0, 1, 1, 1, nullptr);
        EXPECT_EQ(g->GeometryType(), c.type) << c.what;
    }
    // A Z stack moves depths and leaves x and y on the axes, so the type stays S_XY_ORTHOGONAL.
    // One pillar or one split line, even in a corner column, is enough for S_CONFORMABLE.
    auto stacked = Root(RegularGrid(3, 3, 2));
    stacked->SetZValue(1, 1, 0, 4.0f);
    EXPECT_EQ(stacked->GeometryType(), G::S_XY_ORTHOGONAL);
    stacked->DemandPillar(0, 0);
    EXPECT_EQ(stacked->GeometryType(), G::S_CONFORMABLE);
    auto split = Root(RegularGrid(3, 3, 2));
    split->SetCornerNode(0, 0, 0, 0, 1, 1, 1);
    EXPECT_EQ(split->GeometryType(), G::S_CONFORMABLE);
}

TEST_F(GeometryTest, ObjectCountsCountTheColumnsByKind)
{
    // No column has an object yet, and the call still returns five entries, all zero, to be freed
    // like any other result.
    auto g = Root(RegularGrid(3, 3, 2));
    int *none = g->ObjectCounts();
    EXPECT_EQ(std::vector<int>(none, none + 5), (std::vector<int>(5, 0)));
    delete[] none;
    g->DemandPillar(0, 0);
    g->DemandPillar(2, 1);
    g->SetZValue(1, 1, 1, 3.0f);
    int *counts = g->ObjectCounts();
    EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{1, 0, 0, 0, 2}));
    delete[] counts;
    // The three new objects go into columns that were empty, so the stack and the two pillars
    // counted before must stay as they were.
    g->SetCoordinateLine(0, 2, 0, 0, 0, 1, 1, 1, nullptr);
    g->SetCoordinatePolyLine(1, 2, new float[6]());
    g->SetCornerNode(1, 0, 0, 0, 0, 0, 0);
    counts = g->ObjectCounts();
    EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{1, 1, 1, 1, 2}));
    delete[] counts;
    EXPECT_EQ(g->ObjectCountsLength(), 5);
}

// ---------------------------------------------------------------------------
// Corner buffers

TEST_F(ColumnTest, CornerBufferLengthsCountCellsTimesTwentyFour)
{
    // 24 is eight corners times three coordinates. The 3 x 3 x 4 nodes make 2 x 2 x 3 cells, so
    // the whole buffer takes 288 floats and one layer 96. In the 5 x 1 x 1 grid the one-node axes
    // count as one cell, leaving 4 cells and 96 floats for both.
    EXPECT_EQ(geometry->AllCornerValuesLength(), 2 * 2 * 3 * 24);
    EXPECT_EQ(geometry->LayerCornerValuesLength(), 2 * 2 * 24);
    auto flat = Root(RegularGrid(5, 1, 1));
    EXPECT_EQ(flat->AllCornerValuesLength(), 4 * 24);
    EXPECT_EQ(flat->LayerCornerValuesLength(), 4 * 24);
}

// An axis of one node counts one cell, a flat one: its far corners lie on
// that node, from the axes and from a column object alike.
TEST_F(ColumnTest, CornerBuffersCoverTheFlatCellOfAOneNodeAxis)
{
    struct Shape
    {
        int i, j, k;
    } shapes[] = {{3, 3, 1}, {1, 3, 3}, {3, 1, 3}, {1, 1, 1}};
    // Every object goes into column (0, 0), and atOrigin is where node (0, 0, 0) then lies. Cell
    // (0, 0, 0) is the one cell touching that node, so even the split line, with a single slot
    // set, has one expected answer there.
    struct Column
    {
        const char *what;
        std::function<void(StrovaGeometry *)> set;
        XYZ atOrigin;
    } columns[] = {
        {"empty", [](StrovaGeometry *) {}, {0, 0, 0}},
        {"z stack", [](StrovaGeometry *g) { g->SetZValue(0, 0, 0, 7.0f); }, {0, 0, 7}},
        {"split line", [](StrovaGeometry *g) { g->SetCornerNode(0, 0, 0, 0, 10, 20, 30); }, {10, 20, 30}},
    };
    for (auto &s : shapes) {
        for (auto &c : columns) {
            std::string what =
                std::to_string(s.i) + " x " + std::to_string(s.j) + " x " + std::to_string(s.k) + ", " + c.what;
            SCOPED_TRACE(what);
            auto g = Root(RegularGrid(s.i, s.j, s.k));
            c.set(g.get());
            // One cell fewer than nodes along an axis, but at least one, the same rule the length
            // functions are held to.
            int cells[3] = {s.i > 1 ? s.i - 1 : 1, s.j > 1 ? s.j - 1 : 1, s.k > 1 ? s.k - 1 : 1};
            ASSERT_EQ(g->AllCornerValuesLength(), cells[0] * cells[1] * cells[2] * 24);
            ASSERT_EQ(g->LayerCornerValuesLength(), cells[0] * cells[1] * 24);
            // Filled with -7, a value no expected position has, so entries the call failed to
            // write stand out.
            std::vector<float> all(g->AllCornerValuesLength(), -7.0f);
            ASSERT_NO_THROW(g->AllCornerValues(all.data(), 0, static_cast<int>(all.size())));
            std::vector<float> layer(g->LayerCornerValuesLength(), -7.0f);
            ASSERT_NO_THROW(g->LayerCornerValues(0, layer.data(), 0, static_cast<int>(layer.size())));
            int n = 0;
            for (int k = 0; k < cells[2]; k++)
                for (int j = 0; j < cells[1]; j++)
                    for (int i = 0; i < cells[0]; i++)
                        for (int corner = 0; corner < 8; corner++, n += 3) {
                            int i2, j2, k2;
                            g->CellToNode(i, j, k, corner, i2, j2, k2);
                            // CellToNode adds the corner offset without regard to the node count,
                            // so on a one-node axis it gives index 1; the clamp brings it back to
                            // node 0. On longer axes the cells stop one short of the last node and
                            // the clamp changes nothing.
                            i2 = std::min(i2, s.i - 1);
                            j2 = std::min(j2, s.j - 1);
                            k2 = std::min(k2, s.k - 1);
                            XYZ at = i2 == 0 && j2 == 0 && k2 == 0 ? c.atOrigin : XYZ{float(i2), float(j2), float(k2)};
                            std::string place = "cell " + std::to_string(i) + " " + std::to_string(j) + " " +
                                                std::to_string(k) + " corner " + std::to_string(corner);
                            ExpectAt({all[n], all[n + 1], all[n + 2]}, at.x, at.y, at.z, place);
                            // Layer 0 fills the start of the whole buffer in the same order, so
                            // while k is 0 the index n fits both buffers.
                            if (k == 0)
                                ExpectAt({layer[n], layer[n + 1], layer[n + 2]}, at.x, at.y, at.z, "layer " + place);
                            float *one = g->CornerValues(i, j, k, corner);
                            ASSERT_NE(one, nullptr);
                            ExpectAt({one[0], one[1], one[2]}, at.x, at.y, at.z, "CornerValues " + place);
                            delete[] one;
                        }
        }
    }
}

TEST_F(ColumnTest, CornerBuffersRunKThenJThenIThenCorner)
{
    // Writing 288 floats at offset 2 leaves two guard values before and two after. Cell (1, 0, 0)
    // then starts at 2 + 24 = 26, cell (0, 1, 0) at 2 + 48 = 50 and cell layer 1 at 2 + 96 = 98.
    std::vector<float> all(geometry->AllCornerValuesLength() + 4, -7.0f);
    geometry->AllCornerValues(all.data(), 2, geometry->AllCornerValuesLength());
    EXPECT_EQ(all[0], -7.0f);
    EXPECT_EQ(all[1], -7.0f);
    EXPECT_EQ(all[2 + 288], -7.0f);
    int n = 2;
    for (int k = 0; k < 3; k++)
        for (int j = 0; j < 2; j++)
            for (int i = 0; i < 2; i++)
                for (int corner = 0; corner < 8; corner++, n += 3) {
                    int i2, j2, k2;
                    geometry->CellToNode(i, j, k, corner, i2, j2, k2);
                    ASSERT_EQ(all[n], i2);
                    ASSERT_EQ(all[n + 1], j2);
                    ASSERT_EQ(all[n + 2], k2);
                }
}

TEST_F(ColumnTest, ALayerBufferWritesExactlyItsCount)
{
    // The count is in floats and may end inside a corner. Ten floats are corners 0, 1 and 2 in
    // full and the x of corner 3, which is 0; entry 10 must stay at -7.
    std::vector<float> buffer(30, -7.0f);
    geometry->LayerCornerValues(0, buffer.data(), 0, 10);
    float expected[10] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0};
    for (int n = 0; n < 10; n++)
        EXPECT_EQ(buffer[n], expected[n]) << n;
    for (int n = 10; n < 30; n++)
        EXPECT_EQ(buffer[n], -7.0f) << n;
    // Layer 2 starts at the third cell layer, from an offset.
    geometry->LayerCornerValues(2, buffer.data(), 20, 6);
    // Corners 0 and 1 of cell (0, 0, 2), written to entries 20 to 25, so the guard at 26 must
    // survive.
    float layer2[6] = {0, 0, 2, 1, 0, 2};
    for (int n = 0; n < 6; n++)
        EXPECT_EQ(buffer[20 + n], layer2[n]) << n;
    EXPECT_EQ(buffer[26], -7.0f);
}

// ---------------------------------------------------------------------------
// Indices from callers

// Positions outside the grid throw; a depth alone has none there.
TEST_F(ColumnTest, NodesOutsideTheGridHaveNoPosition)
{
    struct
    {
        int i, j, k;
    } outside[] = {{3, 0, 0}, {0, 3, 0}, {0, 0, 4}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    for (auto &c : outside) {
        std::string at = std::to_string(c.i) + " " + std::to_string(c.j) + " " + std::to_string(c.k);
        float x = -1, y = -1, z = -1;
        // The overload with x, y and z throws, while the one with a depth alone returns 0 and
        // leaves its output untouched. The handler type has to be const char *, since a plain
        // message pointer is thrown and not a std::exception.
        EXPECT_THROW(geometry->Values(c.i, c.j, c.k, x, y, z), const char *) << at;
        EXPECT_EQ(geometry->Values(c.i, c.j, c.k, z), 0) << at;
        EXPECT_EQ(z, -1.0f) << at;
        EXPECT_EQ(geometry->ZValue(c.i, c.j, c.k), kNoPosition) << at;
        // The delete[] frees the array in case the call returns one and does not throw, so a
        // failing check leaks nothing.
        EXPECT_THROW(delete[] geometry->NodeValues(c.i, c.j, c.k), const char *) << at;
        EXPECT_EQ(geometry->VertexIs(c.i, c.j), StrovaGeometry::S_EQUAL_AXIS) << at;
    }
    struct
    {
        // Most entries fail because the corner's node is outside, such as corner 1 of cell (2, 0,
        // 0) on node (3, 0, 0). The last one differs: corner 1 of cell (-1, 0, 0) would land on
        // node (0, 0, 0), inside the grid, so the cell index has to be checked as well as the
        // node.
        int i, j, k, corner;
    } corners[] = {{2, 0, 0, 1}, {0, 2, 0, 3}, {2, 2, 0, 2}, {0, 0, 3, 4}, {0, 0, 0, 8}, {0, 0, 0, -1}, {-1, 0, 0, 1}};
    for (auto &c : corners) {
        EXPECT_THROW(Corner(c.i, c.j, c.k, c.corner), const char *) << "corner " << c.corner;
        EXPECT_THROW(delete[] geometry->CornerValues(c.i, c.j, c.k, c.corner), const char *);
    }
}

TEST_F(ColumnTest, SettersOutsideTheGridChangeNothing)
{
    // The corner setters must judge the node and not just the cell: corner 2 of cell (2, 2, 0)
    // would be node (3, 3, 0), and corner 4 of cell (0, 0, 3) node (0, 0, 4). Null arrays and
    // corner numbers outside 0 to 7 are refused too.
    std::vector<std::function<void()>> calls = {
        [&] { geometry->SetZValue(3, 0, 0, 1.0f); },
        [&] { geometry->SetZValue(0, 0, 4, 1.0f); },
        [&] { geometry->SetZValue(0, 3, new float[4]()); },
        [&] { geometry->SetZValue(-1, 0, new float[4]()); },
        [&] { geometry->SetZValue(0, 0, nullptr); },
        [&] { geometry->SetCoordinateLine(-1, 0, 0, 0, 0, 1, 1, 1, nullptr); },
        [&] { geometry->SetCoordinatePolyLine(0, 3, new float[12]()); },
        [&] { geometry->SetCoordinatePolyLine(0, 0, nullptr); },
        [&] { geometry->SetCornerNode(2, 2, 0, 2, 1, 1, 1); },
        [&] { geometry->SetXValue(0, 0, 3, 4, 1); },
        [&] { geometry->SetYValue(0, 0, 0, 9, 1); },
        [&] { geometry->SetZValue(0, 0, 0, -2, 1.0f); },
        [&] { EXPECT_EQ(geometry->DemandPillar(3, 3), nullptr); },
        [&] { geometry->SetZValue(nullptr); },
    };
    for (auto &call : calls)
        call();
    // One check after all the calls is enough, because an object made by any of them would raise
    // the summary kind or one of the counts.
    EXPECT_EQ(geometry->VertexIs(), StrovaGeometry::S_EQUAL_AXIS);
    int *counts = geometry->ObjectCounts();
    EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>(5, 0)));
    delete[] counts;
}

TEST_F(ColumnTest, CornerBuffersRefuseBadLayersOffsetsAndBuffers)
{
    std::vector<float> buffer(48, -7.0f);
    // Layers 0 to 2 are the cell layers.
    EXPECT_THROW(geometry->LayerCornerValues(3, buffer.data(), 0, 24), const char *);
    EXPECT_THROW(geometry->LayerCornerValues(-1, buffer.data(), 0, 24), const char *);
    // A bad layer throws, but a negative offset, a zero count, a null buffer or an offset too
    // large for the count makes the call return without writing. The last two offsets would
    // overflow an int if the count were added to them.
    geometry->LayerCornerValues(0, buffer.data(), -3, 24);
    geometry->AllCornerValues(buffer.data(), -1, 24);
    geometry->AllCornerValues(buffer.data(), 0, 0);
    geometry->AllCornerValues(nullptr, 0, 24);
    // An offset whose sum with the count is no index.
    geometry->AllCornerValues(buffer.data(), std::numeric_limits<int>::max() - 2, 24);
    geometry->LayerCornerValues(0, buffer.data(), std::numeric_limits<int>::max(), 3);
    for (float v : buffer)
        ASSERT_EQ(v, -7.0f);
}

// ---------------------------------------------------------------------------
// Reads outside the grid, and past a pillar's Z stack

const std::string kOutOfRange = "Request for corner values is out of range.";

// The text a read threw, or "" when it threw none.
std::string ThrownBy(const std::function<void()> &read)
{
    // Catches const char * and nothing else, so an exception of another type leaves the function
    // and fails the test instead of passing for a quiet read.
    try {
        read();
    } catch (const char *message) {
        return message;
    }
    return "";
}

// The 3 x 3 x 4 grid of ColumnTest with empty columns; with a spline pillar
// in every column, straight through (i, j, 0) and (i, j, 100) with its nodes
// at depths 0, 10, 20 and 30, so that node (i, j, k) lies at (i, j, 10 k);
// or with its data dropped, as a geometry not loaded yet.
class OutOfRangeTest : public GeometryTest
{
protected:
    enum Kind
    {
        PLAIN,
        PILLARS,
        UNLOADED
    };
    static const char *Name(Kind kind) { return kind == PLAIN ? "plain" : kind == PILLARS ? "pillars" : "unloaded"; }

    std::unique_ptr<StrovaGeometry> Make(Kind kind)
    {
        auto g = Root(RegularGrid(3, 3, 4));
        if (kind == PILLARS) {
            // A local array that is gone once Make returns, so the pillars must hold their own
            // copy of the depths for the later reads to work.
            float depths[4] = {0, 10, 20, 30};
            for (int i = 0; i < 3; i++)
                for (int j = 0; j < 3; j++)
                    MakePillar(g.get(), i, j, g.get(), depths);
        }
        if (kind == UNLOADED)
            StrovaTestAccess::DropGeometryData(*g);
        return g;
    }
    // Column (i, j) of g gets a pillar whose Z stack has the K of `stackOf`.
    static void MakePillar(StrovaGeometry *g, int i, int j, StrovaGeometry *stackOf, float *depths)
    {
        // The two control points share x and y, which makes the pillar vertical: x stays i and y
        // stays j at any depth between them. Both points must be in place before the spline
        // coefficients are rebuilt from them.
        StrovaPillar *pillar = g->DemandPillar(i, j);
        pillar->AddControlPoint(static_cast<float>(i), static_cast<float>(j), 0);
        pillar->AddControlPoint(static_cast<float>(i), static_cast<float>(j), 100);
        pillar->rebuildSplineCoeffs();
        pillar->ZStack(stackOf, depths);
    }
};

TEST_F(OutOfRangeTest, CornersAndNodesOutsideTheGridThrowOnEveryColumnKind)
{
    // With every index at the largest int, adding the corner 6 offset first would overflow, so the
    // range check has to work without that sum.
    const int big = std::numeric_limits<int>::max();
    struct
    {
        int i, j, k, corner;
        const char *what;
    } corners[] = {
        {-1, 0, 0, 0, "i below 0"},
        {0, -1, 0, 0, "j below 0"},
        {0, 0, -1, 0, "k below 0"},
        {3, 0, 0, 0, "i at the node count"},
        {0, 3, 0, 0, "j at the node count"},
        {0, 0, 4, 0, "k at the node count"},
        {2, 0, 0, 1, "i at the cell count, far corner"},
        {0, 2, 0, 3, "j at the cell count, far corner"},
        {0, 0, 3, 4, "k at the cell count, bottom corner"},
        {0, 0, 0, -1, "corner -1"},
        {0, 0, 0, 8, "corner 8"},
        {big, big, big, 6, "largest indices"},
    };
    struct
    {
        int i, j, k;
    } nodes[] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {3, 0, 0}, {0, 3, 0}, {0, 0, 4}, {big, 0, 0}};
    // The refusal must be the same for all three kinds. For UNLOADED this means the indices are
    // checked before the call notices that there are no data, as a valid read there returns
    // quietly.
    for (Kind kind : {PLAIN, PILLARS, UNLOADED}) {
        SCOPED_TRACE(Name(kind));
        auto g = Make(kind);
        for (auto &c : corners) {
            SCOPED_TRACE(c.what);
            float x = -1, y = -1, z = -1;
            EXPECT_EQ(ThrownBy([&] { g->Values(c.i, c.j, c.k, c.corner, x, y, z); }), kOutOfRange);
            // The outputs must still hold their starting -1: a refused read throws before it
            // writes a coordinate.
            ExpectAt({x, y, z}, -1, -1, -1, "outputs");
            EXPECT_EQ(ThrownBy([&] { delete[] g->CornerValues(c.i, c.j, c.k, c.corner); }), kOutOfRange);
        }
        for (auto &n : nodes) {
            std::string at = std::to_string(n.i) + " " + std::to_string(n.j) + " " + std::to_string(n.k);
            float x = -1, y = -1, z = -1;
            EXPECT_EQ(ThrownBy([&] { g->Values(n.i, n.j, n.k, x, y, z); }), kOutOfRange) << at;
            ExpectAt({x, y, z}, -1, -1, -1, "node outputs " + at);
            EXPECT_EQ(ThrownBy([&] { delete[] g->NodeValues(n.i, n.j, n.k); }), kOutOfRange) << at;
            // A depth alone has none there.
            EXPECT_EQ(ThrownBy([&] { EXPECT_EQ(g->ZValue(n.i, n.j, n.k), kNoPosition); }), "") << at;
        }
        std::vector<float> buffer(24, -7.0f);
        for (int layer : {-1, 3}) {
            EXPECT_EQ(ThrownBy([&] { g->LayerCornerValues(layer, buffer.data(), 0, 24); }), kOutOfRange) << layer;
        }
        for (float v : buffer)
            ASSERT_EQ(v, -7.0f);
    }
}

TEST_F(OutOfRangeTest, ReadsAtTheEdgesOfTheGridStillAnswer)
{
    // Each corner and the node it lies on.
    struct
    {
        // The limit is the node and not the cell count. Cells end at (1, 1, 2), yet corner 0 of
        // (2, 2, 3) is answered because it lies on the last node (2, 2, 3), and corner 3 of (2, 0,
        // 0) because it lies on (2, 1, 0).
        int i, j, k, corner, i2, j2, k2;
    } corners[] = {
        {0, 0, 0, 0, 0, 0, 0}, {1, 1, 2, 6, 2, 2, 3}, {2, 2, 3, 0, 2, 2, 3},
        {2, 0, 0, 3, 2, 1, 0}, {0, 0, 3, 3, 0, 1, 3}, {0, 2, 0, 1, 1, 2, 0},
    };
    for (Kind kind : {PLAIN, PILLARS, UNLOADED}) {
        SCOPED_TRACE(Name(kind));
        auto g = Make(kind);
        // Pillar nodes are 10 apart in depth and axis nodes 1, so node layer 3 is expected at 30
        // or at 3.
        float depthStep = kind == PILLARS ? 10.0f : 1.0f;
        for (auto &c : corners) {
            std::string what = "corner " + std::to_string(c.corner) + " of " + std::to_string(c.i) + " " +
                               std::to_string(c.j) + " " + std::to_string(c.k);
            float x = -1, y = -1, z = -1;
            g->Values(c.i, c.j, c.k, c.corner, x, y, z);
            float *corner = g->CornerValues(c.i, c.j, c.k, c.corner);
            float *node = g->NodeValues(c.i2, c.j2, c.k2);
            if (kind == UNLOADED) {
                // Nothing to read until the data are loaded.
                ExpectAt({x, y, z}, -1, -1, -1, what);
                EXPECT_EQ(corner, nullptr) << what;
                EXPECT_EQ(node, nullptr) << what;
                continue;
            }
            ExpectAt({x, y, z}, c.i2, c.j2, depthStep * c.k2, what);
            ASSERT_NE(corner, nullptr) << what;
            ExpectAt({corner[0], corner[1], corner[2]}, c.i2, c.j2, depthStep * c.k2, "CornerValues " + what);
            ASSERT_NE(node, nullptr) << what;
            ExpectAt({node[0], node[1], node[2]}, c.i2, c.j2, depthStep * c.k2, "NodeValues " + what);
            delete[] corner;
            delete[] node;
        }
        // The buffers ask every cell's corners; the last is corner 7 of cell (1, 1, 2).
        std::vector<float> all(g->AllCornerValuesLength(), -7.0f);
        EXPECT_EQ(ThrownBy([&] { g->AllCornerValues(all.data(), 0, static_cast<int>(all.size())); }), "");
        std::vector<float> layer(g->LayerCornerValuesLength(), -7.0f);
        EXPECT_EQ(ThrownBy([&] { g->LayerCornerValues(2, layer.data(), 0, static_cast<int>(layer.size())); }), "");
        // Corner 7 has offsets (0, 1, 1), so the last position is node (1, 2, 3): (1, 2, 30) with
        // pillars and (1, 2, 3) without. The unloaded geometry is held to not throwing and its
        // buffer contents are not examined.
        if (kind != UNLOADED) {
            ExpectAt({all[all.size() - 3], all[all.size() - 2], all.back()}, 1, 2, depthStep * 3, "last of all");
            ExpectAt({layer[layer.size() - 3], layer[layer.size() - 2], layer.back()}, 1, 2, depthStep * 3,
                     "last of layer 2");
        }
    }
}

// Indices inside the grid on a column whose pillar holds fewer nodes than
// the grid: the pillar's own refusal comes through every position read.
TEST_F(OutOfRangeTest, APillarStackShorterThanItsColumnThrowsThroughTheGeometry)
{
    auto g = Make(PLAIN);
    // Serves to give the pillar a stack of three nodes, while the column it stands in has four.
    // Node 3 of column (1, 1) is then valid for the grid and missing from the pillar.
    auto shallow = Root(RegularGrid(3, 3, 3));
    float depths[3] = {0, 10, 20};
    MakePillar(g.get(), 1, 1, shallow.get(), depths);

    float x = -1, y = -1, z = -1;
    // Corner 6 of cell (0, 0, 2) lies on node 3 of column (1, 1).
    EXPECT_EQ(ThrownBy([&] { g->Values(0, 0, 2, 6, x, y, z); }), kOutOfRange);
    ExpectAt({x, y, z}, -1, -1, -1, "outputs");
    // Corner 4 of cell (1, 1, 2) is node (1, 1, 3) as well, reached from the other side. The
    // buffers below meet the same node, so a single short stack stops a read of the whole grid or
    // of layer 2.
    EXPECT_EQ(ThrownBy([&] { delete[] g->CornerValues(1, 1, 2, 4); }), kOutOfRange);
    EXPECT_EQ(ThrownBy([&] { delete[] g->NodeValues(1, 1, 3); }), kOutOfRange);
    std::vector<float> all(g->AllCornerValuesLength());
    EXPECT_EQ(ThrownBy([&] { g->AllCornerValues(all.data(), 0, static_cast<int>(all.size())); }), kOutOfRange);
    std::vector<float> layer(g->LayerCornerValuesLength());
    EXPECT_EQ(ThrownBy([&] { g->LayerCornerValues(2, layer.data(), 0, static_cast<int>(layer.size())); }), kOutOfRange);

    // The nodes the stack holds answer from the pillar.
    g->Values(0, 0, 2, 2, x, y, z);
    ExpectAt({x, y, z}, 1, 1, 20, "corner 2 of cell (0, 0, 2)");
    float *node = g->NodeValues(1, 1, 2);
    ASSERT_NE(node, nullptr);
    ExpectAt({node[0], node[1], node[2]}, 1, 1, 20, "NodeValues");
    delete[] node;
    // Cell layer 1 touches node layers 1 and 2, both held by the short stack, so this read
    // succeeds where layer 2 threw.
    EXPECT_EQ(ThrownBy([&] { g->LayerCornerValues(1, layer.data(), 0, static_cast<int>(layer.size())); }), "");
    // Corner 6 of cell (0, 0, 1), the seventh corner of the first cell.
    ExpectAt({layer[18], layer[19], layer[20]}, 1, 1, 20, "layer 1");
}

// ---------------------------------------------------------------------------
// The data body: every column's object written and read back

class ColumnDataTest : public GeometryTest
{
protected:
    // Sets the context for both writing and reading, so it must be called before RoundTrip. A
    // binary value of 0 selects the text form.
    void Form(int binary, int version)
    {
        StrovaTestAccess::SetBinary(context, static_cast<short>(binary));
        StrovaTestAccess::SetFileVersion(context, version);
        StrovaTestAccess::SetReadVersion(context, version);
    }
    // The record and then the body, read back into a new geometry of the model.
    std::unique_ptr<StrovaGeometry> RoundTrip(StrovaGeometry &geometry, long &left)
    {
        // Record and body go into one file back to back, and reading follows the same order
        // because the body starts where the record reader stops. Both forms use binary file modes,
        // which keeps ftell and fseek in plain bytes.
        std::string path = dir.NewFile();
        FILE *out = fopen(path.c_str(), "wb");
        StrovaTestAccess::ArchiveObject(geometry, out);
        StrovaTestAccess::ArchiveGeometryData(geometry, out, 3);
        fclose(out);
        std::unique_ptr<StrovaGeometry> read;
        FILE *in = fopen(path.c_str(), "rb");
        read.reset(StrovaTestAccess::ReadRecord<StrovaGeometry>(context, in));
        // The geometry read from the record is tied to the model before its body is read into it.
        StrovaTestAccess::Relink(read.get(), model);
        StrovaTestAccess::ReadGeometryData(*read, context, in, 3);
        long at = ftell(in);
        fseek(in, 0, SEEK_END);
        // Bytes between where the reader stopped and the end of the file. Callers expect 0: any
        // other value means the reader and the writer disagree about the length of the data.
        left = ftell(in) - at;
        fclose(in);
        return read;
    }

    TempDir dir;
};

TEST_F(ColumnDataTest, EveryColumnKindComesBackInBothForms)
{
    for (int binary : {1, 0}) {
        SCOPED_TRACE(binary);
        Form(binary, 36);
        auto geometry = Root(RegularGrid(3, 2, 3, 0, 1), -5.0f);
        geometry->SetZValue(0, 0, new float[3]{10, 20, 30});
        // One middle depth is enough here, as the grid has three K nodes and the line's two ends
        // take the others.
        float middle[1] = {1050};
        geometry->SetCoordinateLine(0, 1, 0, 0, 1000, 100, 0, 1100, middle);
        geometry->SetCoordinatePolyLine(1, 0, new float[9]{1, 2, 3, 4, 5, 6, 7, 8, 9});
        geometry->SetCornerNode(1, 0, 0, 6, 7, 8, 9);
        StrovaPillar *pillar = geometry->DemandPillar(2, 1);
        pillar->AddControlPoint(0, 0, 0);
        pillar->AddControlPoint(1, 1, 10);
        std::vector<float> stack = {0, 5, 10};
        pillar->ZStack(geometry.get(), stack.data());
        geometry->SetKLayerID(1, 44);
        geometry->SetCellStatus(2, 1, 2, StrovaGeometry::S_INACTIVATED_BY_PILLAR);

        long left = -1;
        std::unique_ptr<StrovaGeometry> read = RoundTrip(*geometry, left);
        EXPECT_EQ(left, 0);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(read->MissingValue(), -5.0f);
        EXPECT_EQ(read->VertexIs(), StrovaGeometry::S_SPLINE_LINE);
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 2; j++)
                EXPECT_EQ(read->VertexIs(i, j), geometry->VertexIs(i, j)) << i << j;
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 1; j++)
                for (int k = 0; k < 2; k++)
                    for (int corner = 0; corner < 8; corner++) {
                        // Both sides are compared for exact equality, so the text form too has to
                        // bring back the very same float values.
                        float a[3] = {-1, -1, -1}, b[3] = {-1, -1, -1};
                        geometry->Values(i, j, k, corner, a[0], a[1], a[2]);
                        read->Values(i, j, k, corner, b[0], b[1], b[2]);
                        for (int c = 0; c < 3; c++)
                            ASSERT_EQ(a[c], b[c]) << i << j << k << " corner " << corner;
                    }
        EXPECT_EQ(read->KLayerID(1), 44);
        EXPECT_EQ(read->CellStatus(2, 1, 2), StrovaGeometry::S_INACTIVATED_BY_PILLAR);
        // A neighbour of the cell whose status was set, to show that the status came back at its
        // own index and did not spread.
        EXPECT_EQ(read->CellStatus(2, 1, 1), StrovaGeometry::S_ACTIVE);
        EXPECT_EQ(read->ZValue(2, 1, 1), 5.0f);
    }
}

// Files before version 34 have no pillars: a pillar column is written empty.
TEST_F(ColumnDataTest, PillarsComeBackFromVersion34On)
{
    // At version 33 the pillar column must come back empty and the reader must still end exactly
    // at the end of the file, so writer and reader have to agree on leaving the pillar out.
    // Version 34 is the first that keeps it.
    struct
    {
        int version;
        StrovaGeometry::StrovaVertexType kind;
    } cases[] = {{33, StrovaGeometry::S_EQUAL_AXIS}, {34, StrovaGeometry::S_SPLINE_LINE}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.version);
        Form(1, c.version);
        auto geometry = Root(RegularGrid(2, 2, 2));
        std::vector<float> stack = {3, 4};
        geometry->DemandPillar(1, 1)->ZStack(geometry.get(), stack.data());
        long left = -1;
        std::unique_ptr<StrovaGeometry> read = RoundTrip(*geometry, left);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(read->VertexIs(1, 1), c.kind);
        EXPECT_EQ(read->VertexIs(), c.kind);
    }
}

// Column and layer counts the file cannot hold fail the read before the
// vertex table is made for them.
TEST_F(ColumnDataTest, ImpossibleColumnCountsFailTheReadCleanly)
{
    Form(1, 36);
    auto geometry = Root(RegularGrid(2, 2, 2));
    // 100000 x 100000 columns is 10^10, more than a 32-bit int holds, so multiplying before
    // checking would give a wrong size. The other two cases have a huge layer count and a negative
    // column count.
    for (auto counts :
         {std::vector<int>{100000, 100000, 2}, std::vector<int>{2, 2, 1000000000}, std::vector<int>{-1, 2, 2}}) {
        std::string bytes = BE32(0);
        // The cast turns -1 into 0xFFFFFFFF, the four bytes a reader takes back as -1.
        for (int n : counts)
            bytes += BE32(static_cast<std::uint32_t>(n));
        bytes += std::string(64, '\0');
        ReadFrom(dir.NewFile(), bytes,
                 [&](FILE *in) { StrovaTestAccess::ReadGeometryData(*geometry, context, in, 3); });
        EXPECT_TRUE(myfreadfailed(&context));
        // Clears the failure mark for the next case, which could otherwise pass on the mark left
        // by this one.
        myfresetfailure(&context);
        // The geometry keeps its own 2 x 2 table of 4 columns, so the refused counts have not
        // replaced it.
        EXPECT_EQ(StrovaTestAccess::VertexColumns(*geometry), 4);
    }
}

} // namespace
