// Column vertex objects of a corner-point geometry: Z stacks, coordinate
// lines and polylines, split lines. Node and corner positions worked out by
// hand from the grid axes, the split line's slot addressing, the records in
// both forms and compressed or plain, and records whose counts are damaged.

#include "StrovaZStack.h"
#include "StrovaCoordinateLine.h"
#include "StrovaCoordinatePolyLine.h"
#include "StrovaSplitLine.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaContext.h"
#include "Extra.hpp"
#include "big_endian.hpp"
#include "record_files.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Access = StrovaTestAccess;

// A geometry of 4 x 3 x K nodes: I axis origin 100 step 10, J axis origin 200
// step 20, the K axis as given. Its objects are made straight on its grid;
// none is placed in its columns.
class VertexObjectTest : public ColumnModelTest
{
protected:
    VertexObjectTest() : ColumnModelTest("columns") {}

    // Deletes the geometry of any earlier call, so a pointer from that call dangles once this
    // returns. A node (i, j, k) of the new grid lies at x = 100 + 10i, y = 200 + 20j, z = kOrigin
    // + kStep * k, so node (2, 1, 3) on the default K axis is at (120, 220, 1030).
    StrovaGeometry *Geometry(int kNodes, float kOrigin = 1000.0f, float kStep = 10.0f)
    {
        delete geometry;
        StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 100.0f, 10.0f, 0, 4, nullptr,
                                          200.0f, 20.0f, 0, 3, kOrigin, kStep, 0, kNodes);
        geometry = new StrovaGeometry(model, grid, -999.0f);
        return geometry;
    }
    // The record the object writes for a column of K nodes.
    std::string Record(StrovaGeometryObject *object, int kNodes, short compress)
    {
        // The node count comes from the caller and must be the one the object was made with. A new
        // file for each call keeps one record from running into another, and whether it is binary
        // or text follows the context's setting at that moment.
        return WrittenBy(dir.NewFile(), [&](FILE *out) { object->Archive(&context, kNodes, out, compress); });
    }
    // Builds an object with read from a file holding bytes; gives how far it read.
    template <class Reader>
    long Read(const std::string &bytes, Reader read)
    {
        // Several reads share one context, and a case that must fail can come before one that must
        // succeed. Clearing the failure state first makes a later myfreadfailed tell of this read
        // alone.
        myfresetfailure(&context);
        return ReadFrom(dir.NewFile(), bytes, read);
    }
};

// The geometry reaches the objects through their base, where these are public.
template <class T>
StrovaGeometryObject *Obj(const std::unique_ptr<T> &object)
{
    return object.get();
}

struct Position
{
    float x, y, z;
};

// Here i, j, k name a node, while in CornerOf they name a cell and the corner picks one of its
// eight nodes. The call goes straight to the object, so it need not stand in column (i, j).
Position NodeOf(StrovaGeometryObject *object, StrovaGeometry *geometry, int i, int j, int k)
{
    // Values fills its arguments by reference and leaves them alone when it has no answer. The -1
    // set here therefore stays, and the tests take (-1, -1, -1) as "nothing was returned".
    Position p{-1.0f, -1.0f, -1.0f};
    object->Values(geometry, i, j, k, p.x, p.y, p.z);
    return p;
}

Position CornerOf(StrovaGeometryObject *object, StrovaGeometry *geometry, int i, int j, int k, int corner)
{
    Position p{-1.0f, -1.0f, -1.0f};
    object->Values(geometry, i, j, k, corner, p.x, p.y, p.z);
    return p;
}

float ZOf(StrovaGeometryObject *object, int k)
{
    // As in NodeOf, -1 remains if the object gives no depth for k. This overload needs no
    // geometry, since the depths asked for are held in the object.
    float z = -1.0f;
    object->Values(k, z);
    return z;
}

// The argument p is evaluated three times, so a NodeOf or CornerOf call given here runs three
// times and must have no side effects. The do-while makes it one statement, usable under an if
// without braces. A braced Position needs its own parentheses, or the preprocessor would split it
// at its commas.
#define EXPECT_POSITION(p, ex, ey, ez)                                                                                 \
    do {                                                                                                               \
        EXPECT_FLOAT_EQ((p).x, ex);                                                                                    \
        EXPECT_FLOAT_EQ((p).y, ey);                                                                                    \
        EXPECT_FLOAT_EQ((p).z, ez);                                                                                    \
    } while (0)

// ---------------------------------------------------------------------------
// Kinds

TEST_F(VertexObjectTest, EachKindAnswersItsVertexType)
{
    StrovaGeometry *g = Geometry(3);
    std::unique_ptr<StrovaGeometryObject> objects[] = {
        std::unique_ptr<StrovaGeometryObject>(Access::NewColumnObject<StrovaZStack>(g)),
        std::unique_ptr<StrovaGeometryObject>(
            Access::NewColumnObject<StrovaCoordinateLine>(g, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, (float *)nullptr)),
        std::unique_ptr<StrovaGeometryObject>(Access::NewColumnObject<StrovaCoordinatePolyLine>(g, new float[9]())),
        std::unique_ptr<StrovaGeometryObject>(
            Access::NewColumnObject<StrovaSplitLine>(g, 0.f, 0.f, 1.f, 0.f, (float *)nullptr)),
    };
    // Matched to the objects by index, so the two lists must be kept in the same order.
    const StrovaGeometry::StrovaVertexType expected[] = {
        StrovaGeometry::S_UNEQUAL_AXIS, StrovaGeometry::S_COORDINATE_LINE, StrovaGeometry::S_COORDINATE_POLYLINE,
        StrovaGeometry::S_SPLIT_LINE};
    for (int n = 0; n < 4; n++)
        EXPECT_EQ(objects[n]->VertexIs(), expected[n]) << n;
}

// ---------------------------------------------------------------------------
// Z stacks

TEST_F(VertexObjectTest, ZStackFromTheAxesHoldsTheKAxisValues)
{
    StrovaGeometry *g = Geometry(5, 1000.0f, 10.0f);
    std::unique_ptr<StrovaZStack> stack(Access::NewColumnObject<StrovaZStack>(g));
    for (int k = 0; k < 5; k++)
        EXPECT_FLOAT_EQ(ZOf(stack.get(), k), 1000.0f + 10.0f * k) << k;
    // Node (2, 1, 3): the I and J axis values at 2 and 1, the stored z.
    EXPECT_POSITION(NodeOf(stack.get(), g, 2, 1, 3), 120.0f, 220.0f, 1030.0f);
}

TEST_F(VertexObjectTest, ZStackCornerIsTheNodeOfThatCorner)
{
    StrovaGeometry *g = Geometry(4, 1000.0f, 10.0f);
    // Depths far from the K axis values of 1000 to 1030, so a z of 6 or 7 can only have come from
    // the stack. The array is handed over to the stack and is not deleted here.
    float *values = new float[4]{5.0f, 6.0f, 7.0f, 8.0f};
    std::unique_ptr<StrovaZStack> stack(Access::NewColumnObject<StrovaZStack>(g, values));
    // Cell (1, 1, 1): corner c lies at the node the corner numbering gives.
    struct Case
    {
        // Corners 0 to 3 go round the cell as (i, j), (i+1, j), (i+1, j+1), (i, j+1), and 4 to 7
        // repeat that at k+1. For cell (1, 1, 1) x is 110 or 120, y is 220 or 240, and z is
        // values[1] = 6 or values[2] = 7. The one stack gives the depth for all four columns, as
        // it knows nothing of i and j.
        int corner;
        float x, y, z;
    } cases[] = {
        {0, 110, 220, 6}, {1, 120, 220, 6}, {2, 120, 240, 6}, {3, 110, 240, 6},
        {4, 110, 220, 7}, {5, 120, 220, 7}, {6, 120, 240, 7}, {7, 110, 240, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.corner);
        EXPECT_POSITION(CornerOf(stack.get(), g, 1, 1, 1, c.corner), c.x, c.y, c.z);
    }
}

TEST_F(VertexObjectTest, ZStackKeepsTheCallersArrayAndCopiesOnRestack)
{
    StrovaGeometry *g = Geometry(3);
    float *kept = new float[3]{1.0f, 2.0f, 3.0f};
    std::unique_ptr<StrovaZStack> stack(Access::NewColumnObject<StrovaZStack>(g, kept));
    kept[1] = 20.0f; // the stack holds this very array
    EXPECT_FLOAT_EQ(ZOf(stack.get(), 1), 20.0f);

    // A local array, which the stack could not keep beyond this test. Restacking must copy it,
    // unlike the constructor, which takes over a heap array.
    float fresh[3] = {7.0f, 8.0f, 9.0f};
    Obj(stack)->ZStack(g, fresh);
    fresh[0] = -1.0f; // and copies from a new one
    EXPECT_FLOAT_EQ(ZOf(stack.get(), 0), 7.0f);
    EXPECT_FLOAT_EQ(ZOf(stack.get(), 2), 9.0f);

    Obj(stack)->ZValue(2, 42.0f);
    EXPECT_FLOAT_EQ(ZOf(stack.get(), 2), 42.0f);
}

// Reads and writes outside the column leave everything as it was.
TEST_F(VertexObjectTest, ZStackIgnoresNodesOutsideTheColumn)
{
    // With the K axis at 0, 1, 2 no stored depth equals -1, so an untouched result can't be
    // mistaken for a real one.
    StrovaGeometry *g = Geometry(3, 0.0f, 1.0f);
    std::unique_ptr<StrovaZStack> stack(Access::NewColumnObject<StrovaZStack>(g));
    // One before the first node, one past the last, and one far off.
    for (int k : {-1, 3, 1000000}) {
        SCOPED_TRACE(k);
        Obj(stack)->ZValue(k, 99.0f);
        EXPECT_FLOAT_EQ(ZOf(stack.get(), k), -1.0f);
        EXPECT_POSITION(NodeOf(stack.get(), g, 0, 0, k), -1.0f, -1.0f, -1.0f);
    }
    // Cell k = 2 names a node inside the column, but its corner 4 lies at node 3, one past the
    // end. The bound has to be tested on the node that the corner leads to, not on the cell.
    EXPECT_POSITION(CornerOf(stack.get(), g, 0, 0, 2, 4), -1.0f, -1.0f, -1.0f);
    for (int k = 0; k < 3; k++)
        EXPECT_FLOAT_EQ(ZOf(stack.get(), k), float(k));
}

// ---------------------------------------------------------------------------
// Coordinate lines

TEST_F(VertexObjectTest, CoordinateLineSpacesItsMiddleNodesEvenlyInZ)
{
    StrovaGeometry *g = Geometry(5);
    std::unique_ptr<StrovaCoordinateLine> line(
        Access::NewColumnObject<StrovaCoordinateLine>(g, 0.f, 0.f, 1000.f, 100.f, 0.f, 1100.f, (float *)nullptr));
    // The two end nodes are stored apart from the middle, so 5 nodes leave 3. With a null middle
    // array the depths are spread evenly: (1100 - 1000) / 4 = 25 between neighbours, giving 1025
    // for node 1.
    EXPECT_EQ(Access::MiddleLayers(*line), 3);
    const float z[] = {1000, 1025, 1050, 1075, 1100};
    for (int k = 0; k < 5; k++)
        EXPECT_FLOAT_EQ(ZOf(line.get(), k), z[k]) << k;
}

// Middle nodes lie on the line at their own z: x and y follow from where
// that z falls between the end points.
TEST_F(VertexObjectTest, CoordinateLineNodePositions)
{
    struct Case
    {
        const char *what;
        float top[3], bottom[3];
        // Depths of nodes 1 to 3 only, so node k is at index k - 1. A node's share of the way is t
        // = (z - top z) / (bottom z - top z), and x = top x + t * (bottom x - top x), y likewise.
        // Upward: (1025 - 1100) / -100 = 0.75, so x is 75. Above the top: (950 - 1000) / 100 =
        // -0.5, so x is -50. A flat line would divide by zero, so it answers with the top's x and
        // y.
        float middle[3];
        int k;
        float x, y, z;
    } cases[] = {
        {"top", {0, 0, 1000}, {100, 0, 1100}, {1025, 1050, 1075}, 0, 0, 0, 1000},
        {"bottom", {0, 0, 1000}, {100, 0, 1100}, {1025, 1050, 1075}, 4, 100, 0, 1100},
        {"quarter way down", {0, 0, 1000}, {100, 0, 1100}, {1025, 1050, 1075}, 1, 25, 0, 1025},
        {"z runs upward", {0, 0, 1100}, {100, 0, 1000}, {1025, 1050, 1075}, 1, 75, 0, 1025},
        {"both x and y", {10, 20, 1000}, {30, 60, 1100}, {1025, 1050, 1075}, 2, 20, 40, 1050},
        {"flat line takes the top", {5, 6, 1000}, {50, 60, 1000}, {1000, 1000, 1000}, 3, 5, 6, 1000},
        {"above the top extrapolates", {0, 0, 1000}, {100, 0, 1100}, {950, 1050, 1075}, 1, -50, 0, 950},
        {"below the bottom extrapolates", {0, 0, 1000}, {100, 0, 1100}, {1025, 1050, 1200}, 3, 200, 0, 1200},
    };
    StrovaGeometry *g = Geometry(5);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The cast only drops const to fit the constructor's parameter; the values are copied, so
        // the table stays as it is between cases.
        std::unique_ptr<StrovaCoordinateLine> line(Access::NewColumnObject<StrovaCoordinateLine>(
            g, c.top[0], c.top[1], c.top[2], c.bottom[0], c.bottom[1], c.bottom[2], (float *)c.middle));
        // Column (3, 2) is the last of the grid, and its indices don't enter into the result
        // because the line carries its own x and y. Corner 4 stays in the cell's own column, so it
        // can be asked for even here; node 0 has no cell before it and is skipped below.
        EXPECT_POSITION(NodeOf(line.get(), g, 3, 2, c.k), c.x, c.y, c.z);
        // A corner reaches the same node through its cell: corner 4 of k - 1.
        if (c.k > 0)
            EXPECT_POSITION(CornerOf(line.get(), g, 3, 2, c.k - 1, 4), c.x, c.y, c.z);
    }
}

TEST_F(VertexObjectTest, CoordinateLineCopiesItsMiddleValues)
{
    StrovaGeometry *g = Geometry(4);
    float middle[2] = {1010.0f, 1090.0f};
    std::unique_ptr<StrovaCoordinateLine> line(
        Access::NewColumnObject<StrovaCoordinateLine>(g, 0.f, 0.f, 1000.f, 0.f, 0.f, 1100.f, middle));
    // Index 0 of the array is node 1, since the ends are not part of it. Changing it after
    // construction must not reach the line.
    middle[0] = 0.0f;
    EXPECT_FLOAT_EQ(ZOf(line.get(), 1), 1010.0f);
    EXPECT_FLOAT_EQ(ZOf(line.get(), 2), 1090.0f);
}

TEST_F(VertexObjectTest, CoordinateLineOfTwoNodesHasNoMiddle)
{
    StrovaGeometry *g = Geometry(2);
    std::unique_ptr<StrovaCoordinateLine> line(
        Access::NewColumnObject<StrovaCoordinateLine>(g, 1.f, 2.f, 1000.f, 3.f, 4.f, 1100.f, (float *)nullptr));
    EXPECT_EQ(Access::MiddleLayers(*line), 0);
    EXPECT_POSITION(NodeOf(line.get(), g, 0, 0, 0), 1.0f, 2.0f, 1000.0f);
    EXPECT_POSITION(NodeOf(line.get(), g, 0, 0, 1), 3.0f, 4.0f, 1100.0f);
    // Even with compression asked for, a middle count of 0 is followed by nothing: no run or block
    // code is written for an empty middle.
    EXPECT_EQ(Hex(Record(line.get(), 2, 1)),
              Hex(Float32(1) + Float32(2) + Float32(1000) + Float32(3) + Float32(4) + Float32(1100) + BE32(0)));
}

TEST_F(VertexObjectTest, CoordinateLineRestackMovesTheDepthsNotTheEnds)
{
    StrovaGeometry *g = Geometry(4);
    std::unique_ptr<StrovaCoordinateLine> line(
        Access::NewColumnObject<StrovaCoordinateLine>(g, 0.f, 0.f, 1000.f, 90.f, 30.f, 1300.f, (float *)nullptr));
    // Unlike the constructor's middle array, a restack takes a depth for all the nodes, the two
    // ends included.
    float depths[4] = {2000.0f, 2010.0f, 2020.0f, 2030.0f};
    Obj(line)->ZStack(g, depths);
    for (int k = 0; k < 4; k++)
        EXPECT_FLOAT_EQ(ZOf(line.get(), k), depths[k]) << k;
    EXPECT_POSITION(NodeOf(line.get(), g, 0, 0, 0), 0.0f, 0.0f, 2000.0f);
    // The ends keep their x and y and only change depth, so the middle nodes are placed anew: node
    // 1 is at (2010 - 2000) / 30 = 1/3, giving x = 90 / 3 = 30 and y = 30 / 3 = 10.
    EXPECT_POSITION(NodeOf(line.get(), g, 0, 0, 3), 90.0f, 30.0f, 2030.0f);
    // One third of the way down the new line.
    EXPECT_POSITION(NodeOf(line.get(), g, 0, 0, 1), 30.0f, 10.0f, 2010.0f);

    // Nodes 0 and 3 write the stored ends, node 2 writes the second middle value, so these calls
    // pass through the three places a depth can live.
    Obj(line)->ZValue(0, 1900.0f);
    Obj(line)->ZValue(2, 1950.0f);
    Obj(line)->ZValue(3, 2100.0f);
    EXPECT_FLOAT_EQ(ZOf(line.get(), 0), 1900.0f);
    EXPECT_FLOAT_EQ(ZOf(line.get(), 2), 1950.0f);
    EXPECT_FLOAT_EQ(ZOf(line.get(), 3), 2100.0f);
}

TEST_F(VertexObjectTest, CoordinateLineIgnoresNodesOutsideTheColumn)
{
    StrovaGeometry *g = Geometry(4);
    std::unique_ptr<StrovaCoordinateLine> line(
        Access::NewColumnObject<StrovaCoordinateLine>(g, 0.f, 0.f, 1000.f, 0.f, 0.f, 1300.f, (float *)nullptr));
    // The whole record is compared afterwards, so a stray write to an end point or a middle value
    // would show, not just a wrong answer for the nodes asked about.
    std::string before = Record(line.get(), 4, 0);
    for (int k : {-1, 4, 77}) {
        SCOPED_TRACE(k);
        Obj(line)->ZValue(k, 5.0f);
        EXPECT_FLOAT_EQ(ZOf(line.get(), k), -1.0f);
        EXPECT_POSITION(NodeOf(line.get(), g, 0, 0, k), -1.0f, -1.0f, -1.0f);
    }
    EXPECT_EQ(Hex(Record(line.get(), 4, 0)), Hex(before));
}

// A column of one node: that node is both ends, so a new Z stack of one value
// sets both, and the record holds it twice with no middle values.
TEST_F(VertexObjectTest, CoordinateLineOfOneNodeRestacksBothEndsFromItsValue)
{
    StrovaGeometry *g = Geometry(1);
    // This test goes through the geometry's setters, so the line stands in its column table and is
    // reached by a plain pointer below, with no owner here.
    g->SetCoordinateLine(0, 0, 1.f, 2.f, 1000.f, 3.f, 4.f, 1100.f, nullptr);
    // The single-column setter is given a heap array that is not deleted here. Column (0, 0) gets
    // 1500 first and 1600 from the whole-geometry call later, so it is restacked twice, while
    // column (1, 0) is restacked once.
    g->SetZValue(0, 0, new float[1]{1500.0f});
    g->SetCoordinateLine(1, 0, 1.f, 2.f, 1000.f, 3.f, 4.f, 1100.f, nullptr);
    // The whole geometry, I fastest: the caller keeps its array.
    float all[4 * 3] = {1600.0f, 1700.0f};
    // One value per column, at index i + 4 * j, so the first two entries belong to columns (0, 0)
    // and (1, 0). The rest of the array is zero.
    g->SetZValue(all);
    struct
    {
        int i;
        float z;
    } columns[] = {{0, 1600.0f}, {1, 1700.0f}};
    for (auto &c : columns) {
        SCOPED_TRACE(c.i);
        // The column table runs J fastest, with 3 nodes along J, so column (i, 0) is at i * 3.
        // That is the other way round from the depth array above.
        StrovaGeometryObject *line = Access::VertexTable(*g)[c.i * 3];
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->VertexIs(), StrovaGeometry::S_COORDINATE_LINE);
        EXPECT_FLOAT_EQ(ZOf(line, 0), c.z);
        EXPECT_POSITION(NodeOf(line, g, c.i, 0, 0), 1.0f, 2.0f, c.z);
        // The depth stands in both end points although their x and y differ, and the middle count
        // is 0, not 1 - 2 = -1.
        EXPECT_EQ(Hex(Record(line, 1, 1)),
                  Hex(Float32(1) + Float32(2) + Float32(c.z) + Float32(3) + Float32(4) + Float32(c.z) + BE32(0)));
    }
}

// ---------------------------------------------------------------------------
// Coordinate polylines

TEST_F(VertexObjectTest, PolyLineKeepsXThenYThenZ)
{
    StrovaGeometry *g = Geometry(3);
    // Three stretches of K values in one array: x at k, y at K + k, z at 2K + k. Node 2 of 3 is at
    // indices 2, 5 and 8, which gives (3, 30, 300).
    float *values = new float[9]{1, 2, 3, 10, 20, 30, 100, 200, 300};
    std::unique_ptr<StrovaCoordinatePolyLine> line(Access::NewColumnObject<StrovaCoordinatePolyLine>(g, values));
    EXPECT_POSITION(NodeOf(line.get(), g, 0, 0, 0), 1.0f, 10.0f, 100.0f);
    EXPECT_POSITION(NodeOf(line.get(), g, 0, 0, 2), 3.0f, 30.0f, 300.0f);
    EXPECT_POSITION(CornerOf(line.get(), g, 0, 0, 0, 4), 2.0f, 20.0f, 200.0f);
    EXPECT_FLOAT_EQ(ZOf(line.get(), 1), 200.0f);

    float depths[3] = {7, 8, 9};
    Obj(line)->ZStack(g, depths);
    Obj(line)->ZValue(0, 6.0f);
    Obj(line)->ZValue(3, 55.0f); // outside: nothing
    // Without a bound check node -1 would land on index 6 - 1 = 5, the y of the last node, which
    // is inside the array. The record below would show that as a changed 30.
    Obj(line)->ZValue(-1, 55.0f);
    EXPECT_EQ(Hex(Record(line.get(), 3, 0)), Hex(Floats({1, 2, 3, 10, 20, 30, 6, 8, 9})));
    EXPECT_POSITION(NodeOf(line.get(), g, 0, 0, 3), -1.0f, -1.0f, -1.0f);
}

// ---------------------------------------------------------------------------
// Split lines

TEST_F(VertexObjectTest, SplitLineFromTheAxesFillsEverySlot)
{
    StrovaGeometry *g = Geometry(4, 2000.0f, 5.0f);
    // The arguments after x and y are the step and then the origin of z, the reverse of the order
    // in Geometry. The node count comes from the geometry.
    std::unique_ptr<StrovaSplitLine> line(
        Access::NewColumnObject<StrovaSplitLine>(g, 110.0f, 240.0f, 5.0f, 2000.0f, (float *)nullptr));
    float *slots = Access::SplitSlots(*line);
    for (int k = 0; k < 4; k++) {
        for (int s = 0; s < 8; s++) {
            SCOPED_TRACE(testing::Message() << "node " << k << " slot " << s);
            // A node takes 24 floats, eight slots of x, y, z, so the z of node 1, slot 2 is at 24
            // + 6 + 2 = 32.
            EXPECT_FLOAT_EQ(slots[24 * k + 3 * s], 110.0f);
            EXPECT_FLOAT_EQ(slots[24 * k + 3 * s + 1], 240.0f);
            EXPECT_FLOAT_EQ(slots[24 * k + 3 * s + 2], 2000.0f + 5.0f * k);
        }
    }
    // A split line has no single node position.
    EXPECT_POSITION(NodeOf(line.get(), g, 1, 2, 1), -1.0f, -1.0f, -1.0f);
    EXPECT_FLOAT_EQ(ZOf(line.get(), 1), -1.0f);
}

TEST_F(VertexObjectTest, SplitLineAddresses)
{
    StrovaGeometry *g = Geometry(8);
    std::unique_ptr<StrovaSplitLine> line(
        Access::NewColumnObject<StrovaSplitLine>(g, 0.f, 0.f, 1.f, 0.f, (float *)nullptr));
    struct Case
    {
        int cell[3], node[3];
        int address;
    } cases[] = {
        {{3, 4, 5}, {3, 4, 5}, 120}, // slot 0
        {{3, 3, 5}, {3, 4, 5}, 123}, // J differs: slot 1
        {{2, 4, 5}, {3, 4, 5}, 126}, // I differs: slot 2
        {{2, 3, 5}, {3, 4, 5}, 129}, // both: slot 3
        {{3, 4, 4}, {3, 4, 5}, 132}, // K differs: slot 4
        {{2, 3, 4}, {3, 4, 5}, 141}, // all three: slot 7
        {{0, 0, 0}, {0, 0, 0}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Access::SplitAddress(*line, c.cell[0], c.cell[1], c.cell[2], c.node[0], c.node[1], c.node[2]),
                  c.address);
}

// The split line that replaces a Z stack holds the stack's node position in
// all eight slots; a corner setter then moves only the slot of that one cell.
TEST_F(VertexObjectTest, SplitLineFromAZStackThenOneCornerMoves)
{
    StrovaGeometry *g = Geometry(3);
    std::unique_ptr<StrovaZStack> stack(Access::NewColumnObject<StrovaZStack>(g, new float[3]{500.0f, 600.0f, 700.0f}));
    // Column (2, 1): x 120, y 220.
    std::unique_ptr<StrovaSplitLine> line(
        Access::NewColumnObject<StrovaSplitLine>(g, 2, 1, static_cast<StrovaGeometryObject *>(stack.get())));
    for (int corner = 0; corner < 8; corner++) {
        // Every cell around node (2, 1, 1) sees the stack's position.
        int ci = corner == 1 || corner == 2 || corner == 5 || corner == 6 ? 1 : 2;
        int cj = corner == 2 || corner == 3 || corner == 6 || corner == 7 ? 0 : 1;
        int ck = corner >= 4 ? 0 : 1;
        SCOPED_TRACE(corner);
        EXPECT_POSITION(CornerOf(line.get(), g, ci, cj, ck, corner), 120.0f, 220.0f, 600.0f);
    }

    Access::SetSplitCorner(*line, g, 2, 1, 1, 0, 1.0f, 2.0f, 3.0f);
    // A view into the line's own storage, not a copy. The checks after the second setter use this
    // same pointer, so they rely on the setters writing in place.
    float *slots = Access::SplitSlots(*line);
    EXPECT_POSITION((Position{slots[24], slots[25], slots[26]}), 1.0f, 2.0f, 3.0f);
    for (int s = 1; s < 8; s++)
        EXPECT_POSITION((Position{slots[24 + 3 * s], slots[25 + 3 * s], slots[26 + 3 * s]}), 120.0f, 220.0f, 600.0f);
    EXPECT_POSITION(CornerOf(line.get(), g, 2, 1, 1, 0), 1.0f, 2.0f, 3.0f);

    // The same node seen from cell (1, 0, 0), its corner 6, is slot 7.
    Access::SetSplitCorner(*line, g, 1, 0, 0, 6, 7.0f, 8.0f, 9.0f);
    // Slot 7 starts 7 * 3 = 21 floats into node 1, at index 45. The last check confirms that slot
    // 0 of the same node kept its own values.
    EXPECT_POSITION((Position{slots[24 + 21], slots[25 + 21], slots[26 + 21]}), 7.0f, 8.0f, 9.0f);
    EXPECT_POSITION(CornerOf(line.get(), g, 1, 0, 0, 6), 7.0f, 8.0f, 9.0f);
    EXPECT_POSITION(CornerOf(line.get(), g, 2, 1, 1, 0), 1.0f, 2.0f, 3.0f);
}

TEST_F(VertexObjectTest, SplitLineSettersOfOneCoordinate)
{
    StrovaGeometry *g = Geometry(2, 0.0f, 1.0f);
    std::unique_ptr<StrovaSplitLine> line(
        Access::NewColumnObject<StrovaSplitLine>(g, 10.f, 20.f, 1.f, 0.f, (float *)nullptr));
    // Cell (0, 0, 0), corner 4: node (0, 0, 1), slot 4.
    const float expected[3][3] = {{-5, 20, 1}, {10, -5, 1}, {10, 20, -5}};
    // The index selects the coordinate, 0 for x, 1 for y and 2 for z, and row n of the table has
    // the -5 in place n.
    for (int which = 0; which < 3; which++) {
        SCOPED_TRACE(which);
        // Puts the slot back to its starting position, or the -5 of the previous pass would still
        // be there.
        Access::SetSplitCorner(*line, g, 0, 0, 0, 4, 10.f, 20.f, 1.f);
        Access::SetSplitValue(*line, which, g, 0, 0, 0, 4, -5.0f);
        EXPECT_POSITION(CornerOf(line.get(), g, 0, 0, 0, 4), expected[which][0], expected[which][1],
                        expected[which][2]);
        // The cell above the node (its corner 0) keeps slot 0.
        EXPECT_POSITION(CornerOf(line.get(), g, 0, 0, 1, 0), 10.0f, 20.0f, 1.0f);
    }
}

TEST_F(VertexObjectTest, SplitLineRestackSetsEverySlotsDepth)
{
    StrovaGeometry *g = Geometry(2, 0.0f, 1.0f);
    std::unique_ptr<StrovaSplitLine> line(
        Access::NewColumnObject<StrovaSplitLine>(g, 10.f, 20.f, 1.f, 0.f, (float *)nullptr));
    // Gives one slot an x and y unlike its neighbours, so the last two checks can tell depths
    // being replaced from whole slots being rewritten.
    Access::SetSplitCorner(*line, g, 0, 0, 0, 0, 1.f, 2.f, 3.f);
    float depths[2] = {50.0f, 60.0f};
    Obj(line)->ZStack(g, depths);
    Obj(line)->ZValue(1, 65.0f);
    Obj(line)->ZValue(2, 99.0f); // outside: nothing
    float *slots = Access::SplitSlots(*line);
    for (int s = 0; s < 8; s++) {
        EXPECT_FLOAT_EQ(slots[3 * s + 2], 50.0f) << s;
        EXPECT_FLOAT_EQ(slots[24 + 3 * s + 2], 65.0f) << s;
    }
    EXPECT_FLOAT_EQ(slots[0], 1.0f); // x and y stay
    EXPECT_FLOAT_EQ(slots[1], 2.0f);
}

// Corners outside 0 to 7, and nodes outside the column, reach no slot.
TEST_F(VertexObjectTest, SplitLineIgnoresCornersOutsideTheColumn)
{
    StrovaGeometry *g = Geometry(2, 0.0f, 1.0f);
    std::unique_ptr<StrovaSplitLine> line(
        Access::NewColumnObject<StrovaSplitLine>(g, 10.f, 20.f, 1.f, 0.f, (float *)nullptr));
    std::string before = Record(line.get(), 2, 0);
    struct Case
    {
        // The first two have a corner number out of range. In {1, 4} both numbers look valid, but
        // corner 4 of cell 1 is node 2 in a column of nodes 0 and 1. The others start from a cell
        // index that is itself outside.
        int k, corner;
    } cases[] = {{0, 8}, {0, -1}, {1, 4}, {-1, 0}, {2, 0}, {1000000, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.k << " " << c.corner);
        Access::SetSplitCorner(*line, g, 0, 0, c.k, c.corner, 1.f, 1.f, 1.f);
        for (int which = 0; which < 3; which++)
            Access::SetSplitValue(*line, which, g, 0, 0, c.k, c.corner, 1.0f);
        EXPECT_POSITION(CornerOf(line.get(), g, 0, 0, c.k, c.corner), -1.0f, -1.0f, -1.0f);
    }
    EXPECT_EQ(Hex(Record(line.get(), 2, 0)), Hex(before));
}

// ---------------------------------------------------------------------------
// Records

// The sizes for a column of 10 nodes, plain (as in data of version 1).
TEST_F(VertexObjectTest, RecordSizesForTenNodes)
{
    StrovaGeometry *g = Geometry(10);
    std::unique_ptr<StrovaGeometryObject> stack(Access::NewColumnObject<StrovaZStack>(g));
    // The empty parentheses set the array to zero; without them the record would be written from
    // uninitialised floats.
    std::unique_ptr<StrovaGeometryObject> poly(Access::NewColumnObject<StrovaCoordinatePolyLine>(g, new float[30]()));
    std::unique_ptr<StrovaGeometryObject> split(
        Access::NewColumnObject<StrovaSplitLine>(g, 0.f, 0.f, 1.f, 0.f, (float *)nullptr));
    std::unique_ptr<StrovaGeometryObject> line(
        Access::NewColumnObject<StrovaCoordinateLine>(g, 0.f, 0.f, 0.f, 0.f, 0.f, 9.f, (float *)nullptr));
    // Plain records of these three kinds are bare floats with no count, 1, 3 and 24 for a node, so
    // a reader has to be told the number of nodes. Only the coordinate line stores one: 24 bytes
    // of ends, 4 of count and 8 * 4 of middle depths, 60 in all, with the count at byte 24.
    EXPECT_EQ(Record(stack.get(), 10, 0).size(), 10u * 4);
    EXPECT_EQ(Record(poly.get(), 10, 0).size(), 30u * 4);
    EXPECT_EQ(Record(split.get(), 10, 0).size(), 240u * 4);
    std::string lineRecord = Record(line.get(), 10, 0);
    EXPECT_EQ(lineRecord.size(), 6u * 4 + 4 + 8 * 4);
    EXPECT_EQ(Hex(lineRecord.substr(24, 4)), Hex(BE32(8)));
}

// A coordinate line from (0, 0, 1000) to (100, 0, 1100) on 5 nodes, whose
// middle depths 1025, 1050, 1075 all differ: a literal block of three when
// compressed.
TEST_F(VertexObjectTest, CoordinateLineRecordBytes)
{
    StrovaGeometry *g = Geometry(5);
    std::unique_ptr<StrovaCoordinateLine> line(
        Access::NewColumnObject<StrovaCoordinateLine>(g, 0.f, 0.f, 1000.f, 100.f, 0.f, 1100.f, (float *)nullptr));
    const std::string ends = BE32(0) + BE32(0) + BE32(0x447A0000) + BE32(0x42C80000) + BE32(0) + BE32(0x44898000);
    const std::string middle = BE32(0x44802000) + BE32(0x44834000) + BE32(0x44866000);
    EXPECT_EQ(Hex(Record(line.get(), 5, 0)), Hex(ends + BE32(3) + middle));
    // Only the middle depths are compressed; the end points and the count stay plain. A literal
    // block is the code 253, its length, then the values.
    EXPECT_EQ(Hex(Record(line.get(), 5, 1)), Hex(ends + BE32(3) + Bytes({253, 3}) + middle));
    // The setting stays on in the context, so the binary checks have to come before this. In text
    // each number takes a line, the block code and length included.
    Access::SetBinary(context, 0);
    EXPECT_EQ(Record(line.get(), 5, 0), "0\n0\n1000\n100\n0\n1100\n3\n1025\n1050\n1075\n");
    EXPECT_EQ(Record(line.get(), 5, 1), "0\n0\n1000\n100\n0\n1100\n3\n253\n3\n1025\n1050\n1075\n");
}

// A Z stack of equal depths is one run when compressed.
TEST_F(VertexObjectTest, ZStackRecordBytes)
{
    StrovaGeometry *g = Geometry(3, 1000.0f, 10.0f);
    std::unique_ptr<StrovaZStack> stack(Access::NewColumnObject<StrovaZStack>(g));
    EXPECT_EQ(Hex(Record(stack.get(), 3, 0)), Hex(BE32(0x447A0000) + BE32(0x447C8000) + BE32(0x447F0000)));
    // Without equal neighbours the compressed form is the longer one, 2 + 12 = 14 bytes against 12
    // plain.
    EXPECT_EQ(Hex(Record(stack.get(), 3, 1)),
              Hex(Bytes({253, 3}) + BE32(0x447A0000) + BE32(0x447C8000) + BE32(0x447F0000)));
    float flat[3] = {1000.0f, 1000.0f, 1000.0f};
    Obj(stack)->ZStack(g, flat);
    // A run is its length in one byte and the value once, 5 bytes for the three depths.
    EXPECT_EQ(Hex(Record(stack.get(), 3, 1)), Hex(Bytes({3}) + BE32(0x447A0000)));
    Access::SetBinary(context, 0);
    EXPECT_EQ(Record(stack.get(), 3, 1), "3\n1000\n");
    EXPECT_EQ(Record(stack.get(), 3, 0), "1000\n1000\n1000\n");
}

// A split line repeats x, y, z in its eight slots: no two neighbours are
// equal, so compressed it is one literal block. A polyline whose z third is
// flat ends in a run.
TEST_F(VertexObjectTest, SplitLineAndPolyLineRecordBytes)
{
    StrovaGeometry *g = Geometry(1, 3.0f, 1.0f);
    std::unique_ptr<StrovaSplitLine> split(
        Access::NewColumnObject<StrovaSplitLine>(g, 1.f, 2.f, 1.f, 3.f, (float *)nullptr));
    std::string slots;
    for (int s = 0; s < 8; s++)
        slots += Floats({1, 2, 3});
    EXPECT_EQ(Hex(Record(split.get(), 1, 0)), Hex(slots));
    // The block length counts floats, not slots or nodes: 8 slots * 3 = 24.
    EXPECT_EQ(Hex(Record(split.get(), 1, 1)), Hex(Bytes({253, 24}) + slots));

    // This deletes the geometry behind g, so g must not be used from here on. The split line's
    // records are already taken, and it is now only held until it is destroyed.
    StrovaGeometry *g3 = Geometry(3);
    std::unique_ptr<StrovaCoordinatePolyLine> poly(
        Access::NewColumnObject<StrovaCoordinatePolyLine>(g3, new float[9]{1, 2, 3, 4, 5, 6, 9, 9, 9}));
    // 1 to 6 differ (a block of six), then three 9s.
    EXPECT_EQ(Hex(Record(poly.get(), 3, 1)),
              Hex(Bytes({253, 6}) + Floats({1, 2, 3, 4, 5, 6}) + Bytes({3}) + Float32(9)));
    Access::SetBinary(context, 0);
    EXPECT_EQ(Record(poly.get(), 3, 1), "253\n6\n1\n2\n3\n4\n5\n6\n3\n9\n");
}

// Every kind read back in both forms, compressed and plain, writes the very
// bytes it was read from and answers the same positions.
TEST_F(VertexObjectTest, RecordsReadBack)
{
    StrovaGeometry *g = Geometry(4, 1000.0f, 10.0f);
    // The polyline made below takes this array over. Its depths hold 1010 twice in a row, so the
    // compressed pass meets equal neighbours among values that differ.
    float *poly = new float[12]{1, 2, 3, 4, 5, 6, 7, 8, 1000, 1010, 1010, 1030};
    std::vector<std::unique_ptr<StrovaGeometryObject>> objects;
    objects.emplace_back(Access::NewColumnObject<StrovaZStack>(g));
    objects.emplace_back(
        Access::NewColumnObject<StrovaCoordinateLine>(g, 1.f, 2.f, 1000.f, 5.f, 6.f, 1030.f, (float *)nullptr));
    objects.emplace_back(Access::NewColumnObject<StrovaCoordinatePolyLine>(g, poly));
    // Kept under its own type so that one corner can be set before the list takes ownership as a
    // base pointer.
    StrovaSplitLine *split = Access::NewColumnObject<StrovaSplitLine>(g, 3.f, 4.f, 10.f, 1000.f, (float *)nullptr);
    Access::SetSplitCorner(*split, g, 0, 0, 1, 2, -1.f, -2.f, -3.f);
    objects.emplace_back(split);

    for (short binary : {1, 0}) {
        for (short compress : {1, 0}) {
            // Neither form leaves a mark in the record, so writing and reading must share this
            // setting and the same compress value.
            Access::SetBinary(context, binary);
            for (auto &object : objects) {
                SCOPED_TRACE(testing::Message()
                             << "binary " << binary << " compress " << compress << " kind " << object->VertexIs());
                std::string bytes = Record(object.get(), 4, compress);
                StrovaGeometryObject *read = nullptr;
                long consumed = Read(bytes, [&](FILE *in) {
                    switch (object->VertexIs()) {
                    case StrovaGeometry::S_UNEQUAL_AXIS:
                        read = Access::NewColumnObject<StrovaZStack>(&context, 4, in, compress);
                        break;
                    case StrovaGeometry::S_COORDINATE_LINE:
                        // No node count is passed: the line takes its middle count from the
                        // record, while the other three kinds have to be given the 4 nodes.
                        read = Access::NewColumnObject<StrovaCoordinateLine>(&context, in, compress);
                        break;
                    case StrovaGeometry::S_COORDINATE_POLYLINE:
                        read = Access::NewColumnObject<StrovaCoordinatePolyLine>(&context, 4, in, compress);
                        break;
                    default:
                        read = Access::NewColumnObject<StrovaSplitLine>(&context, 4, in, compress);
                        break;
                    }
                });
                // Takes ownership before the assertion, which returns from the test when it fails.
                std::unique_ptr<StrovaGeometryObject> held(read);
                ASSERT_NE(read, nullptr);
                EXPECT_FALSE(myfreadfailed(&context));
                // A reader must stop exactly at the end of its record, or whatever followed it in
                // a file would be read from the wrong place.
                EXPECT_EQ(consumed, long(bytes.size()));
                EXPECT_EQ(read->VertexIs(), object->VertexIs());
                EXPECT_EQ(Hex(Record(read, 4, compress)), Hex(bytes));
                // Four nodes make three cells; corners 4 to 7 of the last one reach node 3.
                for (int k = 0; k < 3; k++) {
                    for (int corner = 0; corner < 8; corner++) {
                        Position a = CornerOf(object.get(), g, 0, 0, k, corner);
                        Position b = CornerOf(read, g, 0, 0, k, corner);
                        // Exact equality rather than a float tolerance, since values read back
                        // from these records must be the very same floats.
                        EXPECT_EQ(a.x, b.x);
                        EXPECT_EQ(a.y, b.y);
                        EXPECT_EQ(a.z, b.z);
                    }
                }
            }
        }
    }
}

// A stored middle count is read whatever K the caller has; one that is
// negative or more than the rest of the file could hold fails the read
// before anything is allocated for it.
TEST_F(VertexObjectTest, CoordinateLineRefusesImpossibleMiddleCounts)
{
    const std::string ends = Floats({0, 0, 1000, 0, 0, 1100});
    struct Case
    {
        const char *what;
        // Two floats follow the count, 8 bytes in all. A count of 3 needs 12 and fails, 2 fits
        // exactly, and for 0 the file ends right after the count.
        int count;
        bool fails;
    } cases[] = {
        {"negative", -1, true},
        {"largest int", 0x7FFFFFFF, true},
        {"one past what follows", 3, true},
        {"what follows", 2, false},
        {"none", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StrovaCoordinateLine *read = nullptr;
        Read(ends + BE32(std::uint32_t(c.count)) + Floats({1030, 1060}).substr(0, c.count == 0 ? 0 : 8),
             [&](FILE *in) { read = Access::NewColumnObject<StrovaCoordinateLine>(&context, in, 0); });
        std::unique_ptr<StrovaCoordinateLine> held(read);
        EXPECT_EQ(bool(myfreadfailed(&context)), c.fails);
        // A failed read still leaves an object, with no middle layers but with the end points that
        // were read before the count.
        EXPECT_EQ(Access::MiddleLayers(*read), c.fails ? 0 : c.count);
        EXPECT_FLOAT_EQ(ZOf(read, 0), 1000.0f);
    }
}

// The node count the geometry read for the column decides how much is read;
// a count the file cannot hold fails the read cleanly.
TEST_F(VertexObjectTest, ColumnReadersRefuseImpossibleNodeCounts)
{
    const std::string tenFloats = Floats({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    struct Case
    {
        const char *what;
        int kind;
        // The file holds ten floats, 40 bytes. Eleven depths need 44, four polyline nodes 48 and
        // one split line node 96. The huge counts overflow an int once multiplied: 0x40000000 * 3
        // and 0x10000000 * 24. In the run-length case four bytes a value is no measure, since a
        // run stores its value once.
        int nodes;
        short compress;
        bool fails;
    } cases[] = {
        {"Z stack of ten", 1, 10, 0, false},
        {"Z stack of eleven", 1, 11, 0, true},
        {"Z stack, negative", 1, -3, 0, true},
        {"Z stack, run-length, largest int", 1, 0x7FFFFFFF, 1, true},
        {"polyline of three nodes", 3, 3, 0, false},
        {"polyline of four nodes", 3, 4, 0, true},
        {"polyline beyond any int", 3, 0x40000000, 0, true},
        {"split line of one node", 4, 1, 0, true},
        {"split line beyond any int", 4, 0x10000000, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StrovaGeometryObject *read = nullptr;
        Read(tenFloats, [&](FILE *in) {
            if (c.kind == 1)
                read = Access::NewColumnObject<StrovaZStack>(&context, c.nodes, in, c.compress);
            else if (c.kind == 3)
                read = Access::NewColumnObject<StrovaCoordinatePolyLine>(&context, c.nodes, in, c.compress);
            else
                read = Access::NewColumnObject<StrovaSplitLine>(&context, c.nodes, in, c.compress);
        });
        std::unique_ptr<StrovaGeometryObject> held(read);
        EXPECT_EQ(bool(myfreadfailed(&context)), c.fails);
        float z = -1.0f;
        read->Values(0, z);
        // After a failed read the object exists but gives no depth, so z stays -1; a split line
        // has no single depth for a node in any case. Otherwise node 0 is the first float, 1, for
        // a stack, and for three polyline nodes the start of the z third, index 6, which holds 7.
        EXPECT_FLOAT_EQ(z, c.fails || c.kind == 4 ? -1.0f : (c.kind == 1 ? 1.0f : 7.0f));
    }
}

} // namespace
