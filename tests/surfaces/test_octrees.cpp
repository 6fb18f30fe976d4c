// Vertex octrees of triangulated surfaces: the shape a build gives, what the
// nodes answer, the node record in both forms, and damaged records.

#include "model_files.hpp"
#include "record_io.hpp"
#include "test_files.hpp"
#include "test_access.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaReferenceSurface.h"
#include "StrovaSOctTreeNode.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "cSetStrovaSOctTreeNode.h"
#include "cSetStrovaTriangleFace.h"
#include "cSetStrovaTriangleVertex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Node = StrovaSOctTreeNode;

struct Point
{
    float x, y, z;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

std::string Number(float value)
{
    char text[32];
    snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Values as a record holds them, in the binary or the text form.
class Record
{
public:
    explicit Record(short binaryIn) : binary(binaryIn) {}
    Record &I(int value)
    {
        bytes += binary ? Int32(value) : std::to_string(value) + "\n";
        return *this;
    }
    Record &F(float value)
    {
        bytes += binary ? Float32(value) : Number(value) + "\n";
        return *this;
    }
    Record &Box(float x0, float x1, float y0, float y1, float z0, float z1)
    {
        return F(x0).F(x1).F(y0).F(y1).F(z0).F(z1);
    }
    // Flags of the slots from the given one to the last, all empty.
    Record &NoChildren(int fromSlot = 0)
    {
        for (int slot = fromSlot; slot < 8; slot++)
            I(0);
        return *this;
    }
    Record &Bag(std::initializer_list<int> places)
    {
        I(1).I(static_cast<int>(places.size()));
        for (int place : places)
            I(place);
        return *this;
    }

    short binary;
    std::string bytes;
};

class OctTreeTest : public NorthModelTest
{
protected:
    void SetUp() override
    {
        NorthModelTest::SetUp();
        parent = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, -999.0f, StrovaSurface::HORIZON);
        surface = StrovaTestAccess::NewOctTreeSurface<StrovaTriangulatedSurface>(
            &context, parent, new cSetStrovaTriangleVertex(), new cSetStrovaTriangleFace());
    }
    void TearDown() override
    {
        delete surface;
        surface = nullptr;
        NorthModelTest::TearDown();
    }

    void Form(short binary, int version) { UseRecordForm(context, binary, version); }

    StrovaTriangleVertex *Add(float x, float y, float z)
    {
        StrovaTriangleVertex *vertex = new StrovaTriangleVertex(&context, x, y, z);
        surface->AddVertex(vertex);
        return vertex;
    }
    void AddAll(const std::vector<Point> &points)
    {
        for (const Point &p : points)
            Add(p.x, p.y, p.z);
    }
    // Pseudo-random points in [0, 1)^3, the same each run.
    void AddScattered(int count)
    {
        uint32_t state = 12345u;
        auto next = [&state]() {
            state = state * 1664525u + 1013904223u;
            return static_cast<float>(state >> 8) / 16777216.0f;
        };
        for (int i = 0; i < count; i++) {
            float x = next();
            float y = next();
            float z = next();
            Add(x, y, z);
        }
    }

    Node *Build(const float (&box)[6], int xDivisions, int yDivisions, int zDivisions)
    {
        return new Node(surface, box[0], box[1], box[2], box[3], box[4], box[5], xDivisions, yDivisions, zDivisions);
    }

    // The node and the nodes below it: bounds, the surface-list places of the
    // bag's vertices in bag order when the node has a bag, and each child
    // after its slot number.
    std::string Describe(Node *node)
    {
        places.clear();
        for (int i = 0; i < surface->VertexCount(); i++)
            places[surface->NthVertex(i)] = i;
        return DescribeNode(node);
    }
    std::string DescribeNode(Node *node)
    {
        std::string text = "[" + Number(node->MinX()) + "," + Number(node->MaxX()) + "," + Number(node->MinY()) + "," +
                           Number(node->MaxY()) + "," + Number(node->MinZ()) + "," + Number(node->MaxZ()) + "]";
        if (StrovaTestAccess::OctTreeNodeHasBag(*node)) {
            text += "{";
            for (int i = 0; i < node->VertexCount(); i++) {
                auto found = places.find(node->NthVertex(i));
                text += (i > 0 ? "," : "") + (found != places.end() ? std::to_string(found->second) : std::string("?"));
            }
            text += "}";
        }
        for (int slot = 0; slot < 8; slot++) {
            Node *child = node->Leaf(static_cast<Node::OctTreeBranches>(slot));
            if (child != nullptr)
                text += " " + std::to_string(slot) + ":(" + DescribeNode(child) + ")";
        }
        return text;
    }

    // The positions a node record names vertices by come from writing the
    // vertex list just before; that list goes to a scratch file here.
    void NumberVertices()
    {
        FILE *scratch = tmpfile();
        ASSERT_NE(scratch, nullptr);
        surface->VertexList()->Archive(&context, scratch);
        fclose(scratch);
    }
    std::string Written(Node &node, short binary, int version)
    {
        Form(binary, version);
        NumberVertices();
        FILE *file = tmpfile();
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return std::string();
        StrovaTestAccess::ArchiveRecord(node, context, file);
        std::string bytes = StreamBytes(file);
        fclose(file);
        return bytes;
    }
    std::string WrittenSet(cSetStrovaSOctTreeNode &set, short binary, int version)
    {
        Form(binary, version);
        NumberVertices();
        FILE *file = tmpfile();
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return std::string();
        set.Archive(&context, file);
        std::string bytes = StreamBytes(file);
        fclose(file);
        return bytes;
    }
    // A node read from bytes, the caller's; consumed gets how far it read.
    std::unique_ptr<Node> ReadNode(const std::string &bytes, short binary, int version, long *consumed = nullptr)
    {
        Form(binary, version);
        FILE *file = tmpfile();
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return nullptr;
        fwrite(bytes.data(), 1, bytes.size(), file);
        rewind(file);
        std::unique_ptr<Node> node(StrovaTestAccess::ReadOctTreeNode<Node>(file, surface));
        if (consumed != nullptr)
            *consumed = ftell(file);
        fclose(file);
        return node;
    }
    long ReadSet(cSetStrovaSOctTreeNode &set, const std::string &bytes, short binary, int version)
    {
        Form(binary, version);
        FILE *file = tmpfile();
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return -1;
        fwrite(bytes.data(), 1, bytes.size(), file);
        rewind(file);
        set.UnArchive(&context, file, surface);
        long consumed = ftell(file);
        fclose(file);
        return consumed;
    }

    StrovaReferenceSurface *parent = nullptr;
    StrovaTriangulatedSurface *surface = nullptr;
    std::unordered_map<StrovaTriangleVertex *, int> places;
};

// ---------------------------------------------------------------------------
// Building

// Vertices around the cube [0, 2]^3: its centre, two corners, one inside,
// one outside and one with a NaN coordinate.
const std::vector<Point> kCubePoints = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0.25f, 1.5f, 0.5f}, {3, 1, 1}, {kNaN, 1, 1}};

struct ShapeCase
{
    const char *name;
    float box[6];
    int divisions[3];
    const char *shape;
};

void PrintTo(const ShapeCase &c, std::ostream *out)
{
    *out << c.name;
}

class OctTreeShapeTest : public OctTreeTest, public ::testing::WithParamInterface<ShapeCase>
{
};

TEST_P(OctTreeShapeTest, FollowsTheDivisionCountsAndTheClosedBoxes)
{
    const ShapeCase &c = GetParam();
    AddAll(kCubePoints);
    Node *root = Build(c.box, c.divisions[0], c.divisions[1], c.divisions[2]);
    EXPECT_EQ(c.shape, Describe(root));
    EXPECT_EQ(1, surface->OctTreeCount());
    EXPECT_EQ(root, surface->NthOctTree(0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OctTreeShapeTest,
    ::testing::Values(
        // Outer bounds are inside; the outside point and the NaN are in no bag.
        ShapeCase{"OneTerminalRoot", {0, 2, 0, 2, 0, 2}, {1, 1, 1}, "[0,2,0,2,0,2]{0,1,2,3}"},
        ShapeCase{"CountsBelowTwoAllMeanOne", {0, 2, 0, 2, 0, 2}, {0, -7, 1}, "[0,2,0,2,0,2]{0,1,2,3}"},
        // The centre lies on every middle plane, so every child has it.
        ShapeCase{"EightChildrenShareTheCentre",
                  {0, 2, 0, 2, 0, 2},
                  {2, 2, 2},
                  "[0,2,0,2,0,2]"
                  " 0:([0,1,0,1,0,1]{0,1}) 1:([1,2,0,1,0,1]{0}) 2:([1,2,1,2,0,1]{0}) 3:([0,1,1,2,0,1]{0,3})"
                  " 4:([0,1,0,1,1,2]{0}) 5:([1,2,0,1,1,2]{0}) 6:([1,2,1,2,1,2]{0,2}) 7:([0,1,1,2,1,2]{0})"},
        ShapeCase{"FourSlabsAlongX",
                  {0, 2, 0, 2, 0, 2},
                  {3, 1, 1},
                  "[0,2,0,2,0,2]"
                  " 0:([0,1,0,2,0,2] 0:([0,0.5,0,2,0,2]{1,3}) 1:([0.5,1,0,2,0,2]{0}))"
                  " 1:([1,2,0,2,0,2] 0:([1,1.5,0,2,0,2]{0}) 1:([1.5,2,0,2,0,2]{2}))"},
        ShapeCase{"FlatInZGivesTheBottomFourOnly",
                  {0, 2, 0, 2, 1, 1},
                  {2, 2, 2},
                  "[0,2,0,2,1,1] 0:([0,1,0,1,1,1]{0}) 1:([1,2,0,1,1,1]{0}) 2:([1,2,1,2,1,1]{0}) 3:([0,1,1,2,1,1]{0})"},
        ShapeCase{
            "AnAxisWithoutExtentIsNotHalved", {1, 1, 0, 2, 0, 2}, {2, 1, 1}, "[1,1,0,2,0,2] 0:([1,1,0,2,0,2]{0})"},
        ShapeCase{"AnInvertedBoxHoldsNothing", {2, 0, 0, 2, 0, 2}, {2, 1, 1}, "[2,0,0,2,0,2] 0:([2,1,0,2,0,2]{})"},
        ShapeCase{
            "ANaNBoundHoldsNothing", {kNaN, 2, 0, 2, 0, 2}, {2, 1, 1}, "[nan,2,0,2,0,2] 0:([nan,nan,0,2,0,2]{})"}),
    [](const ::testing::TestParamInfo<ShapeCase> &info) { return std::string(info.param.name); });

TEST_F(OctTreeTest, AVertexOnAMiddlePlaneGoesToBothHalvesInListOrder)
{
    AddAll({{1.5f, 0, 0}, {1, 0.5f, 0.5f}, {0.5f, 1, 1}, {1, 0, 1}});
    Node *root = Build({0, 2, 0, 1, 0, 1}, 2, 1, 1);
    EXPECT_EQ("[0,2,0,1,0,1] 0:([0,1,0,1,0,1]{1,2,3}) 1:([1,2,0,1,0,1]{0,1,3})", Describe(root));
}

TEST_F(OctTreeTest, NodesAnswerForTheirSlotsAndBags)
{
    AddAll(kCubePoints);
    Node *root = Build({0, 2, 0, 2, 0, 2}, 3, 1, 1);
    EXPECT_EQ(0, root->TerminalNode());
    EXPECT_EQ(0, root->VertexCount());
    EXPECT_EQ(nullptr, root->NthVertex(0));
    EXPECT_FALSE(StrovaTestAccess::OctTreeNodeHasBag(*root));
    for (Node::OctTreeBranches empty : {Node::BOTTOM_RIGHT_REAR, Node::BOTTOM_LEFT_REAR, Node::TOP_LEFT_FRONT,
                                        Node::TOP_RIGHT_FRONT, Node::TOP_RIGHT_REAR, Node::TOP_LEFT_REAR})
        EXPECT_EQ(nullptr, root->Leaf(empty));
    Node *low = root->Leaf(Node::BOTTOM_LEFT_FRONT);
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(0, low->TerminalNode());
    Node *lowest = low->Leaf(Node::BOTTOM_LEFT_FRONT);
    ASSERT_NE(lowest, nullptr);
    EXPECT_EQ(1, lowest->TerminalNode());
    ASSERT_EQ(2, lowest->VertexCount());
    EXPECT_EQ(surface->NthVertex(1), lowest->NthVertex(0));
    EXPECT_EQ(surface->NthVertex(3), lowest->NthVertex(1));
    EXPECT_EQ(nullptr, lowest->NthVertex(2));
    EXPECT_EQ(nullptr, lowest->NthVertex(-1));
    // Values beyond the eight slots, as the Java layer may pass them, give null.
    for (int raw : {8, 9, -1, 1 << 30})
        EXPECT_EQ(nullptr, root->Leaf(static_cast<Node::OctTreeBranches>(raw))) << raw;
}

TEST_F(OctTreeTest, EachRootJoinsTheSurfaceAndLeavesItWithItsTree)
{
    AddAll(kCubePoints);
    Node *first = Build({0, 2, 0, 2, 0, 2}, 2, 2, 2);
    Node *second = Build({0, 1, 0, 1, 0, 1}, 1, 1, 1);
    ASSERT_EQ(2, surface->OctTreeCount());
    EXPECT_EQ(first, surface->NthOctTree(0));
    EXPECT_EQ(second, surface->NthOctTree(1));
    EXPECT_EQ(1, surface->DropOctTree(first));
    ASSERT_EQ(1, surface->OctTreeCount());
    EXPECT_EQ(second, surface->NthOctTree(0));
    EXPECT_EQ("[0,1,0,1,0,1]{0,1}", Describe(second));
}

// Middles are taken without overflow near the ends of the float range.
TEST_F(OctTreeTest, BoundsNearTheFloatLimitStillHalve)
{
    Add(FLT_MAX, 0, 0);
    Node *root = Build({FLT_MAX / 2, FLT_MAX, 0, 1, 0, 1}, 2, 1, 1);
    Node *low = root->Leaf(Node::BOTTOM_LEFT_FRONT);
    Node *high = root->Leaf(Node::BOTTOM_RIGHT_FRONT);
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(0.75f * FLT_MAX, low->MaxX());
    EXPECT_EQ(0.75f * FLT_MAX, high->MinX());
    EXPECT_EQ(FLT_MAX, high->MaxX());
    EXPECT_EQ(0, low->VertexCount());
    EXPECT_EQ(1, high->VertexCount());
}

// A box without extent never halves, so each level makes one child: a huge
// count must neither exhaust the stack nor take long, and the chain it makes
// is written and read back whole.
TEST_F(OctTreeTest, HugeCountsOnABoxWithoutExtentEndInATerminalNode)
{
    Add(1, 1, 1);
    Node *root = Build({1, 1, 1, 1, 1, 1}, 1000000, 1000000, 1000000);
    int levels = 0;
    Node *node = root;
    while (!node->TerminalNode()) {
        ASSERT_NE(nullptr, node->Leaf(Node::BOTTOM_LEFT_FRONT));
        for (int slot = 1; slot < 8; slot++)
            ASSERT_EQ(nullptr, node->Leaf(static_cast<Node::OctTreeBranches>(slot)));
        node = node->Leaf(Node::BOTTOM_LEFT_FRONT);
        levels++;
    }
    EXPECT_GT(levels, 0);
    EXPECT_LT(levels, 100000);
    EXPECT_EQ(1, node->VertexCount());
    for (short binary : {short(1), short(0)}) {
        std::string bytes = Written(*root, binary, kWrittenVersion);
        std::unique_ptr<Node> read = ReadNode(bytes, binary, kWrittenVersion);
        EXPECT_FALSE(myfreadfailed(&context)) << FormName(binary);
        EXPECT_EQ(Describe(root), Describe(read.get())) << FormName(binary);
    }
}

TEST_F(OctTreeTest, VerticesAddedLaterAreInNoBag)
{
    AddAll(kCubePoints);
    Node *root = Build({0, 2, 0, 2, 0, 2}, 1, 1, 1);
    Add(1, 1, 1);
    EXPECT_EQ(4, root->VertexCount());
}

// ---------------------------------------------------------------------------
// Purging a vertex that leaves the surface

TEST_F(OctTreeTest, APurgedVertexLeavesEveryBagOfTheTree)
{
    AddAll(kCubePoints);
    Node *root = Build({0, 2, 0, 2, 0, 2}, 2, 2, 2);
    StrovaTriangleVertex *centre = surface->NthVertex(0);
    StrovaTestAccess::PurgeOctTreeVertex(*root, centre);
    EXPECT_EQ("[0,2,0,2,0,2]"
              " 0:([0,1,0,1,0,1]{1}) 1:([1,2,0,1,0,1]{}) 2:([1,2,1,2,0,1]{}) 3:([0,1,1,2,0,1]{3})"
              " 4:([0,1,0,1,1,2]{}) 5:([1,2,0,1,1,2]{}) 6:([1,2,1,2,1,2]{2}) 7:([0,1,1,2,1,2]{})",
              Describe(root));
}

// The surface purges the octrees when it drops a vertex: no bag keeps the
// freed vertex, and the record written afterwards names only vertices the
// list still holds.
TEST_F(OctTreeTest, DroppingAVertexFromTheSurfaceTakesItOutOfEveryOctree)
{
    AddAll(kCubePoints);
    Node *first = Build({0, 2, 0, 2, 0, 2}, 2, 2, 2);
    Node *second = Build({0, 2, 0, 2, 0, 2}, 1, 1, 1);
    StrovaTriangleVertex *centre = surface->NthVertex(0);
    ASSERT_EQ(1, surface->DropVertex(centre));
    for (Node *root : {first, second}) {
        std::vector<Node *> pending{root};
        while (!pending.empty()) {
            Node *node = pending.back();
            pending.pop_back();
            for (int i = 0; i < node->VertexCount(); i++)
                EXPECT_NE(centre, node->NthVertex(i));
            for (int slot = 0; slot < 8; slot++) {
                if (Node *child = node->Leaf(static_cast<Node::OctTreeBranches>(slot)))
                    pending.push_back(child);
            }
        }
    }
    // Places after the drop: 0 (0,0,0), 1 (2,2,2), 2 (0.25,1.5,0.5).
    Record expected(1);
    expected.Box(0, 2, 0, 2, 0, 2).Bag({0, 1, 2}).NoChildren();
    EXPECT_EQ(expected.bytes, Written(*second, 1, kWrittenVersion));
}

// ---------------------------------------------------------------------------
// The node record

// [0, 2] x [0, 1] x [0, 1] halved along X: (0.5, 0.5, 0.5) is on the left,
// (1, 0, 0) on the middle plane, (1.5, 1, 1) on the right, (3, 0, 0) outside.
class OctTreeRecordTest : public OctTreeTest
{
protected:
    Node *SmallTree()
    {
        AddAll({{0.5f, 0.5f, 0.5f}, {1, 0, 0}, {1.5f, 1, 1}, {3, 0, 0}});
        return Build({0, 2, 0, 1, 0, 1}, 2, 1, 1);
    }
    // Its record: the root without a bag, children in slots 0 and 1.
    static std::string SmallRecord(short binary)
    {
        Record r(binary);
        r.Box(0, 2, 0, 1, 0, 1).I(0);
        r.I(1).Box(0, 1, 0, 1, 0, 1).Bag({0, 1}).NoChildren();
        r.I(1).Box(1, 2, 0, 1, 0, 1).Bag({1, 2}).NoChildren();
        r.NoChildren(2);
        return r.bytes;
    }
    static const char *SmallShape() { return "[0,2,0,1,0,1] 0:([0,1,0,1,0,1]{0,1}) 1:([1,2,0,1,0,1]{1,2})"; }
};

TEST_F(OctTreeRecordTest, BinaryBoundsThenBagThenEachSlotInOrder)
{
    Node *root = SmallTree();
    std::string expected = Float32(0) + Float32(2) + Float32(0) + Float32(1) + Float32(0) + Float32(1) + Ints({0}) +
                           Ints({1}) + Float32(0) + Float32(1) + Float32(0) + Float32(1) + Float32(0) + Float32(1) +
                           Ints({1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}) + Ints({1}) + Float32(1) + Float32(2) +
                           Float32(0) + Float32(1) + Float32(0) + Float32(1) +
                           Ints({1, 2, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}) + Ints({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(expected, SmallRecord(1));
    EXPECT_EQ(expected, Written(*root, 1, kWrittenVersion));
    // Nothing in the record depends on the version.
    EXPECT_EQ(expected, Written(*root, 1, 23));
}

TEST_F(OctTreeRecordTest, TextHoldsOneValuePerLine)
{
    Node *root = SmallTree();
    std::string expected = Lines({"0", "2", "0", "1", "0", "1", "0", "1", "0", "1", "0", "1", "0", "1", "1", "2", "0",
                                  "1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "1", "2", "0", "1", "0", "1", "1",
                                  "2", "1", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_EQ(expected, SmallRecord(0));
    EXPECT_EQ(expected, Written(*root, 0, kWrittenVersion));
}

TEST_F(OctTreeRecordTest, ReadsBackTheStoredShapeInBothForms)
{
    SmallTree();
    for (short binary : {short(1), short(0)}) {
        std::string bytes = SmallRecord(binary);
        long consumed = 0;
        std::unique_ptr<Node> read = ReadNode(bytes, binary, kWrittenVersion, &consumed);
        EXPECT_FALSE(myfreadfailed(&context)) << FormName(binary);
        EXPECT_EQ(static_cast<long>(bytes.size()), consumed) << FormName(binary);
        EXPECT_EQ(SmallShape(), Describe(read.get())) << FormName(binary);
    }
}

// Binary files before single floats hold each bound as a double.
TEST_F(OctTreeRecordTest, OldBinaryFilesHoldTheBoundsAsDoubles)
{
    SmallTree();
    const int version = kSingleFloatsFrom - 1;
    ASSERT_TRUE(Before(version, kSingleFloatsFrom));
    auto box = [](double x0, double x1) {
        return Double64(x0) + Double64(x1) + Double64(0) + Double64(1) + Double64(0) + Double64(1);
    };
    std::string bytes = box(0, 2) + Ints({0}) + Ints({1}) + box(0, 1) + Ints({1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}) +
                        Ints({1}) + box(1, 2) + Ints({1, 2, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}) + Ints({0, 0, 0, 0, 0, 0});
    long consumed = 0;
    std::unique_ptr<Node> read = ReadNode(bytes, 1, version, &consumed);
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(static_cast<long>(bytes.size()), consumed);
    EXPECT_EQ(SmallShape(), Describe(read.get()));
}

// What a file stores is kept as it is: a node with both a bag and children,
// an empty bag, and no split of its own.
TEST_F(OctTreeRecordTest, AStoredShapeIsNotSplitAgain)
{
    SmallTree();
    for (short binary : {short(1), short(0)}) {
        Record r(binary);
        r.Box(0, 8, 0, 8, 0, 8).Bag({3, 0});
        r.I(0).I(0).I(0).I(0).I(0).I(0);
        r.I(1).Box(5, 6, 5, 6, 5, 6).I(1).I(0).NoChildren();
        r.I(0);
        std::unique_ptr<Node> read = ReadNode(r.bytes, binary, kWrittenVersion);
        EXPECT_FALSE(myfreadfailed(&context)) << FormName(binary);
        EXPECT_EQ("[0,8,0,8,0,8]{3,0} 6:([5,6,5,6,5,6]{})", Describe(read.get())) << FormName(binary);
    }
}

TEST_F(OctTreeRecordTest, TreesOfEveryShapeWriteAndReadBackTheSame)
{
    AddScattered(500);
    AddAll({{0.5f, 0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, {0.25f, 0.5f, 0.75f}});
    std::vector<Node *> roots = {Build({0, 1, 0, 1, 0, 1}, 4, 3, 2), Build({0, 1, 0, 1, 0.5f, 0.5f}, 3, 3, 3),
                                 Build({0.25f, 0.75f, 0, 1, 0, 1}, 1, 1, 1), Build({0, 1, 0, 1, 0, 1}, 1, 1, 4)};
    for (short binary : {short(1), short(0)}) {
        for (Node *root : roots) {
            std::string bytes = Written(*root, binary, kWrittenVersion);
            std::unique_ptr<Node> read = ReadNode(bytes, binary, kWrittenVersion);
            EXPECT_FALSE(myfreadfailed(&context)) << FormName(binary);
            EXPECT_EQ(Describe(root), Describe(read.get())) << FormName(binary);
            EXPECT_EQ(bytes, Written(*read, binary, kWrittenVersion)) << FormName(binary);
        }
    }
}

// A stored terminal node split later sorts its own bag, passing over a
// vertex the file listed outside its box; a child made for a node collects
// from that node's bag.
TEST_F(OctTreeRecordTest, SplittingAStoredNodeSortsItsBag)
{
    SmallTree();
    for (short binary : {short(1), short(0)}) {
        Record r(binary);
        r.Box(0, 2, 0, 1, 0, 1).Bag({3, 2, 0, 1}).NoChildren();
        std::unique_ptr<Node> read = ReadNode(r.bytes, binary, kWrittenVersion);
        ASSERT_NE(read, nullptr);
        std::unique_ptr<Node> child(StrovaTestAccess::OctTreeChildOf(read.get(), {0.5f, 1.5f, 0, 1, 0, 1}, 1, 1, 1));
        EXPECT_EQ("[0.5,1.5,0,1,0,1]{2,0,1}", Describe(child.get())) << FormName(binary);
        StrovaTestAccess::SplitOctTreeNode(*read, 2, 1, 1);
        EXPECT_EQ("[0,2,0,1,0,1] 0:([0,1,0,1,0,1]{0,1}) 1:([1,2,0,1,0,1]{2,1})", Describe(read.get()))
            << FormName(binary);
    }
}

// ---------------------------------------------------------------------------
// The octree set

TEST_F(OctTreeRecordTest, TheSetWritesItsCountThenEachRootAndReadsThemInOrder)
{
    Node *small = SmallTree();
    Node *whole = Build({0, 4, 0, 4, 0, 4}, 1, 1, 1);
    for (short binary : {short(1), short(0)}) {
        Record wholeRecord(binary);
        wholeRecord.Box(0, 4, 0, 4, 0, 4).Bag({0, 1, 2, 3}).NoChildren();
        Record count(binary);
        count.I(2);
        std::string bytes = count.bytes + SmallRecord(binary) + wholeRecord.bytes;
        EXPECT_EQ(bytes, WrittenSet(*StrovaTestAccess::OctTreeSetOf(*surface), binary, kWrittenVersion));

        // Reading empties the set first; this root belongs to no surface.
        cSetStrovaSOctTreeNode set;
        set += new Node(static_cast<StrovaTriangulatedSurface *>(nullptr), 0, 1, 0, 1, 0, 1, 2, 2, 2);
        EXPECT_EQ(static_cast<long>(bytes.size()), ReadSet(set, bytes, binary, kWrittenVersion)) << FormName(binary);
        EXPECT_FALSE(myfreadfailed(&context)) << FormName(binary);
        ASSERT_EQ(2, set.Count()) << FormName(binary);
        EXPECT_EQ(Describe(small), Describe(set.NthObject(0))) << FormName(binary);
        EXPECT_EQ(Describe(whole), Describe(set.NthObject(1))) << FormName(binary);
        EXPECT_EQ(bytes, WrittenSet(set, binary, kWrittenVersion)) << FormName(binary);
    }
}

// ---------------------------------------------------------------------------
// Damaged records

// A file cut at any byte fails the read, in either form, and leaks nothing.
TEST_F(OctTreeRecordTest, ARecordCutAnywhereFailsTheRead)
{
    SmallTree();
    for (short binary : {short(1), short(0)}) {
        Record count(binary);
        count.I(1);
        std::string whole = count.bytes + SmallRecord(binary);
        for (size_t cut = 0; cut < whole.size(); cut++) {
            cSetStrovaSOctTreeNode set;
            ReadSet(set, whole.substr(0, cut), binary, kWrittenVersion);
            EXPECT_TRUE(myfreadfailed(&context)) << FormName(binary) << " cut at " << cut;
            EXPECT_LE(set.Count(), 1) << FormName(binary) << " cut at " << cut;
        }
        cSetStrovaSOctTreeNode set;
        ReadSet(set, whole, binary, kWrittenVersion);
        EXPECT_FALSE(myfreadfailed(&context)) << FormName(binary);
        EXPECT_EQ(1, set.Count()) << FormName(binary);
    }
}

struct BadBagCase
{
    const char *name;
    std::vector<int> bag; // the stored count, then the stored places
};

void PrintTo(const BadBagCase &c, std::ostream *out)
{
    *out << c.name;
}

class OctTreeBadBagTest : public OctTreeRecordTest, public ::testing::WithParamInterface<BadBagCase>
{
};

// The surface holds four vertices: a bag cannot hold more, nor name a place
// outside the list; the read fails and reads no further.
TEST_P(OctTreeBadBagTest, FailsTheRead)
{
    SmallTree();
    const BadBagCase &c = GetParam();
    for (short binary : {short(1), short(0)}) {
        Record r(binary);
        r.Box(0, 2, 0, 1, 0, 1).I(1);
        for (int value : c.bag)
            r.I(value);
        r.NoChildren();
        std::string padding = binary ? std::string(400, '\0') : std::string(200, '\n');
        long consumed = 0;
        std::unique_ptr<Node> read = ReadNode(r.bytes + padding, binary, kWrittenVersion, &consumed);
        EXPECT_TRUE(myfreadfailed(&context)) << FormName(binary);
        EXPECT_LE(consumed, static_cast<long>(r.bytes.size())) << FormName(binary);
        ASSERT_NE(read, nullptr);
        for (int i = 0; i < read->VertexCount(); i++)
            EXPECT_NE(nullptr, read->NthVertex(i)) << FormName(binary);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OctTreeBadBagTest,
                         ::testing::Values(BadBagCase{"MoreThanTheSurfaceHolds", {5, 0, 1, 2, 3, 0}},
                                           BadBagCase{"NegativeCount", {-1}},
                                           BadBagCase{"HugeCount", {0x7FFFFFFF, 0, 1}},
                                           BadBagCase{"PlacePastTheList", {2, 1, 4}},
                                           BadBagCase{"NegativePlace", {2, -1, 0}}),
                         [](const ::testing::TestParamInfo<BadBagCase> &info) { return std::string(info.param.name); });

// Nodes nested deeper than any build makes fail the read instead of
// exhausting the stack.
TEST_F(OctTreeRecordTest, NestingDeeperThanAnyBuildFailsTheRead)
{
    SmallTree();
    for (short binary : {short(1), short(0)}) {
        const int levels = 100000;
        Record opening(binary);
        opening.Box(0, 1, 0, 1, 0, 1).I(0).I(1);
        Record closing(binary);
        closing.NoChildren(1);
        Record last(binary);
        last.Box(0, 1, 0, 1, 0, 1).I(0).NoChildren();
        std::string bytes;
        for (int i = 0; i < levels; i++)
            bytes += opening.bytes;
        bytes += last.bytes;
        for (int i = 0; i < levels; i++)
            bytes += closing.bytes;
        long consumed = 0;
        std::unique_ptr<Node> read = ReadNode(bytes, binary, kWrittenVersion, &consumed);
        EXPECT_TRUE(myfreadfailed(&context)) << FormName(binary);
        EXPECT_LT(consumed, static_cast<long>(bytes.size())) << FormName(binary);
    }
}

// Only a flag of 1 announces a bag or a child.
TEST_F(OctTreeRecordTest, FlagsOtherThanOneAnnounceNothing)
{
    SmallTree();
    for (short binary : {short(1), short(0)}) {
        Record r(binary);
        r.Box(0, 2, 0, 1, 0, 1).I(2).I(-1).I(7).I(0).I(0).I(0).I(0).I(0).I(0);
        long consumed = 0;
        std::unique_ptr<Node> read = ReadNode(r.bytes, binary, kWrittenVersion, &consumed);
        EXPECT_FALSE(myfreadfailed(&context)) << FormName(binary);
        EXPECT_EQ(static_cast<long>(r.bytes.size()), consumed) << FormName(binary);
        EXPECT_EQ("[0,2,0,1,0,1]", Describe(read.get())) << FormName(binary);
    }
}

// ---------------------------------------------------------------------------
// Size

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Building a (6, 6, 6) tree, writing it and reading it back take time in
// proportion to the vertices: four times the vertices may not take much more
// than four times as long (a quadratic step would take sixteen).
TEST_F(OctTreeTest, BuildingWritingAndReadingGrowLinearly)
{
    auto timed = [this](int vertices) {
        delete surface;
        surface = StrovaTestAccess::NewOctTreeSurface<StrovaTriangulatedSurface>(
            &context, parent, new cSetStrovaTriangleVertex(), new cSetStrovaTriangleFace());
        AddScattered(vertices);
        Form(1, kWrittenVersion);
        NumberVertices();
        auto start = std::chrono::steady_clock::now();
        Node *root = Build({0, 1, 0, 1, 0, 1}, 6, 6, 6);
        FILE *file = tmpfile();
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return 0.0;
        StrovaTestAccess::ArchiveRecord(*root, context, file);
        rewind(file);
        std::unique_ptr<Node> read(StrovaTestAccess::ReadOctTreeNode<Node>(file, surface));
        double seconds = Seconds(start);
        fclose(file);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(StrovaTestAccess::OctTreeNodeHasBag(*root), StrovaTestAccess::OctTreeNodeHasBag(*read));
        return seconds;
    };
    timed(15000);
    double small = std::max(timed(60000), 1e-3);
    double large = timed(240000);
    EXPECT_LT(large / small, 8.0) << small << " s for 60000 vertices, " << large << " s for 240000";
}

} // namespace
