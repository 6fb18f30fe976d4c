// Unstructured and radial grids of non-corner-point refinements: lists that
// grow by their steps, window copies, node counts, and their records.

#include <gtest/gtest.h>

#include "record_files.hpp"

#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaModel.h"
#include "StrovaUnstructuredGrid.h"
#include "StrovaRadialGrid.h"
#include "Extra.hpp"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Unstructured = StrovaUnstructuredGrid;
using Radial = StrovaRadialGrid;
using GridState = std::array<int, 10>;

// The two overloads let one alias own either grid type. Owned holds grids that the test itself
// must delete; grids built on a geometry in the companion tests stay raw pointers, because they
// are the geometry's companions.
struct GridDeleter
{
    void operator()(Unstructured *grid) const { delete grid; }
    void operator()(Radial *grid) const { delete grid; }
};
template <class T>
using Owned = std::unique_ptr<T, GridDeleter>;

// Expected 4 vertices, 2 faces, 6 face vertex indices, 1 cell, 2 cell face
// indices; every step 0.
Owned<Unstructured> SmallGrid()
{
    // The ten numbers are five capacities (vertices, faces, face vertex indices, cells, cell face
    // indices) followed by the five growth steps in the same order. ListState gives the same ten
    // as pairs instead, so capacities sit at even indices and steps at odd ones.
    return Owned<Unstructured>(StrovaTestAccess::NewUnstructuredGrid(nullptr, {4, 2, 6, 1, 2, 0, 0, 0, 0, 0}));
}

class GridRecordTest : public RecordFileTest
{
protected:
    GridRecordTest() : RecordFileTest("strova_grids_") {}

    // The raw pointer that ReadRecord gives is owned from here on. A nonzero binary reads the
    // binary form and 0 the text form; consumed, when given, receives how much of the input the
    // record took.
    template <class T>
    Owned<T> Read(const std::string &bytes, short binary, long *consumed = nullptr)
    {
        return Owned<T>(ReadRecord<T>(bytes, binary, consumed));
    }
};

// ---------------------------------------------------------------------------
// Unstructured grids

using UnstructuredGridTest = GridRecordTest;

TEST_F(UnstructuredGridTest, ListsGrowByTheLargerOfStepAndAppend)
{
    auto grid = SmallGrid();
    // The steps were passed as 0 and come back as 1, so a list that is full can always gain room.
    // The capacities are taken as passed.
    EXPECT_EQ(StrovaTestAccess::ListState(*grid), (GridState{4, 1, 2, 1, 6, 1, 1, 1, 2, 1}));
    float x[] = {1, 2, 3, 4}, y[] = {5, 6, 7, 8}, z[] = {9, 10, 11, 12};
    // Four vertices fill the four places exactly, so nothing grows; the next single vertex raises
    // the room by 1 to 5.
    grid->AddVertices(4, x, y, z);
    EXPECT_EQ(StrovaTestAccess::ListState(*grid)[0], 4);
    grid->AddVertices(1, x, y, z);
    EXPECT_EQ(StrovaTestAccess::ListState(*grid)[0], 5);
    // Three more vertices on top of five need 8 places. The step is only 1, so the append size
    // decides: 5 + max(1, 3) = 8.
    grid->AddVertices(3, x + 1, y + 1, z + 1);
    EXPECT_EQ(StrovaTestAccess::ListState(*grid)[0], 8);
    EXPECT_EQ(grid->VertexCount(), 8);
    EXPECT_EQ(Row(grid->VerticesY(), 8), (std::vector<float>{5, 6, 7, 8, 5, 6, 7, 8}));

    int a[] = {0, 1, 2}, b[] = {2, 3, 0}, c[] = {4, 5};
    grid->AddFace(3, a);
    // The second face starts at 3, right after the three indices of the first, and brings the face
    // array to exactly its 6 places.
    grid->AddFace(3, b);
    EXPECT_EQ(StrovaTestAccess::ListState(*grid)[4], 6);
    EXPECT_EQ(Row(grid->FaceVertexNdx(), 2), (std::vector<int>{0, 3}));
    // The third face needs a third place in the per-face arrays, 2 + 1 = 3, and two more indices
    // in the face array, 6 + max(1, 2) = 8.
    grid->AddFace(2, c);
    // Per-face arrays by their step, the face array by the larger of step and count.
    EXPECT_EQ(StrovaTestAccess::ListState(*grid)[2], 3);
    EXPECT_EQ(StrovaTestAccess::ListState(*grid)[4], 8);
    EXPECT_EQ(Row(grid->FaceArray(), 8), (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5}));
}

TEST_F(UnstructuredGridTest, NthFaceGivesItsCountAndCopiesUpToTheBuffer)
{
    auto grid = SmallGrid();
    int a[] = {7, 8, 9}, b[] = {4, 5, 6};
    grid->AddFace(3, a);
    grid->AddFace(3, b);
    std::vector<int> buffer(10, -1);
    EXPECT_EQ(grid->NthFace(1, 10, buffer.data()), 3);
    EXPECT_EQ(buffer, (std::vector<int>{4, 5, 6, -1, -1, -1, -1, -1, -1, -1}));
    buffer.assign(10, -1);
    // The result is the face's full count even when the buffer is shorter: 3 is returned, 2
    // indices are written and the third place keeps its -1. A caller can compare the result with
    // its buffer size to notice the cut.
    EXPECT_EQ(grid->NthFace(0, 2, buffer.data()), 3);
    EXPECT_EQ(Row(buffer.data(), 3), (std::vector<int>{7, 8, -1}));
    // A null buffer asks for the count alone, whatever size is passed with it.
    EXPECT_EQ(grid->NthFace(0, 5, nullptr), 3);
    buffer.assign(10, -1);
    // With two faces stored, 2 is the first ordinal past the end. A bad ordinal gives 0 and leaves
    // the buffer untouched, so 0 alone cannot tell a missing face from a face without indices.
    for (int ordinal : {-1, 2, 5}) {
        EXPECT_EQ(grid->NthFace(ordinal, 10, buffer.data()), 0);
        EXPECT_EQ(buffer[0], -1);
    }
}

TEST_F(UnstructuredGridTest, AddCellGrowsEveryPerCellArrayAndKeepsTheFirst)
{
    auto grid = SmallGrid();
    float x[] = {1, 2}, y[] = {3, 4}, z[] = {5, 6};
    grid->AddVertices(2, x, y, z);
    int first[] = {0, 1}, second[] = {2, 3, 4};
    // The arguments are the centre's vertex index, the K layer, the face count and the face
    // indices. The grid holds no faces here, so the indices are stored without being checked
    // against the face list.
    grid->AddCell(1, 7, 2, first);
    grid->AddCell(0, 8, 3, second);
    auto state = StrovaTestAccess::ListState(*grid);
    // The second cell outgrows both lists: cells go from 1 to 1 + 1 = 2, and cell face indices
    // from 2 to 2 + max(1, 3) = 5.
    EXPECT_EQ(state[6], 2);
    EXPECT_EQ(state[8], 5);
    EXPECT_EQ(Row(grid->FaceCellNdx(), 2), (std::vector<int>{0, 2}));
    EXPECT_EQ(Row(grid->FaceCellCount(), 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(Row(grid->CellCenterNdx(), 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(Row(grid->KLayer(), 2), (std::vector<int>{7, 8}));
    EXPECT_EQ(Row(grid->FaceList(), 5), (std::vector<int>{0, 1, 2, 3, 4}));

    float cx = 0, cy = 0, cz = 0;
    int k = 0;
    std::vector<int> faces(4, -1);
    // The centre is looked up through the vertex list. Cell 0 names vertex 1, whose coordinates
    // are 2, 4 and 6. As with NthFace, the result is the number of faces and places past it stay
    // as they were.
    EXPECT_EQ(grid->NthCell(0, cx, cy, cz, k, 4, faces.data()), 2);
    EXPECT_EQ((std::vector<float>{cx, cy, cz}), (std::vector<float>{2, 4, 6}));
    EXPECT_EQ(k, 7);
    EXPECT_EQ(faces, (std::vector<int>{0, 1, -1, -1}));
    EXPECT_EQ(grid->NthCell(1, cx, cy, cz, k, 4, nullptr), 3);
    EXPECT_EQ(grid->NthCell(2, cx, cy, cz, k, 4, faces.data()), 0);
}

TEST_F(UnstructuredGridTest, VertexOrdinalsOutsideTheListGiveZero)
{
    auto grid = SmallGrid();
    float x[] = {1, 2}, y[] = {3, 4}, z[] = {5, 6};
    grid->AddVertices(2, x, y, z);
    EXPECT_EQ(grid->NthVertexZ(1), 6.0f);
    // The limit is the number of vertices added, not the room: the grid has room for four, yet
    // ordinal 2 already reads as 0 because only two were added.
    for (int ordinal : {-1, 2, 1000}) {
        EXPECT_EQ(grid->NthVertexX(ordinal), 0.0f);
        EXPECT_EQ(grid->NthVertexY(ordinal), 0.0f);
        EXPECT_EQ(grid->NthVertexZ(ordinal), 0.0f);
    }
}

TEST_F(UnstructuredGridTest, CopiesStopAtTheEndOfTheirLists)
{
    auto grid = SmallGrid();
    float x[] = {1, 2, 3}, y[] = {4, 5, 6}, z[] = {7, 8, 9};
    grid->AddVertices(3, x, y, z);
    int a[] = {0, 1, 2}, b[] = {2, 1};
    // After both faces the starts are {0, 3}, the counts {3, 2} and the shared index list {0, 1,
    // 2, 2, 1}. The cell then takes the first two values of a, {0, 1}, as its faces. The table of
    // cases below is worked out from these lists.
    grid->AddFace(3, a);
    grid->AddFace(2, b);
    grid->AddCell(0, 1, 2, a);

    std::vector<float> fx(4, -1), fz(4, -1);
    // From vertex 1 only two of the ten asked for exist, and they land from place 1 of the
    // outputs. A null output is skipped while the others are still filled.
    grid->CopyVertices(1, 10, fx.data(), nullptr, fz.data(), 1);
    EXPECT_EQ(fx, (std::vector<float>{-1, 2, 3, -1}));
    EXPECT_EQ(fz, (std::vector<float>{-1, 8, 9, -1}));

    using Copy = std::function<void(Unstructured &, std::vector<int> &, int, int, int)>;
    // Each of these wrappers picks one output of a copy method and passes null for the others, so
    // that one table can drive them all with the same low, count and offset.
    const Copy faceStarts = [](Unstructured &g, std::vector<int> &out, int low, int count, int offset) {
        g.CopyFaces(low, count, out.data(), nullptr, offset);
    };
    const Copy faceCounts = [](Unstructured &g, std::vector<int> &out, int low, int count, int offset) {
        g.CopyFaces(low, count, nullptr, out.data(), offset);
    };
    const Copy faceTuples = [](Unstructured &g, std::vector<int> &out, int low, int count, int offset) {
        g.CopyFaceVertexTuples(low, count, out.data(), offset);
    };
    const Copy cellFaces = [](Unstructured &g, std::vector<int> &out, int low, int count, int offset) {
        g.CopyCellFaceTuples(low, count, out.data(), offset);
    };
    const Copy cellLayers = [](Unstructured &g, std::vector<int> &out, int low, int count, int offset) {
        g.CopyCells(low, count, nullptr, nullptr, nullptr, out.data(), offset);
    };
    // Low and count choose entries in the source list and offset is where they land in the output.
    // A low equal to the list's length copies nothing. A negative low is refused whole and not
    // clipped: clipping -1 with a count of 3 would have copied the first two indices.
    struct Case
    {
        const char *list;
        Copy copy;
        int low, count, offset;
        std::vector<int> expected;
    } cases[] = {
        {"face starts", faceStarts, 1, 5, 0, {3, -1, -1, -1}},
        {"face counts", faceCounts, 0, 2, 2, {-1, -1, 3, 2}},
        {"face tuples", faceTuples, 3, 9, 0, {2, 1, -1, -1}},
        {"cell faces", cellFaces, 1, 9, 0, {1, -1, -1, -1}},
        {"cell layers", cellLayers, 0, 3, 1, {-1, 1, -1, -1}},
        {"past the end", faceStarts, 2, 2, 0, {-1, -1, -1, -1}},
        {"negative low", faceTuples, -1, 3, 0, {-1, -1, -1, -1}},
        {"negative offset", cellFaces, 0, 1, -1, {-1, -1, -1, -1}},
    };
    for (const Case &c : cases) {
        // A fresh buffer of -1 for each case shows which places a copy wrote and which it left
        // alone.
        std::vector<int> out(4, -1);
        c.copy(*grid, out, c.low, c.count, c.offset);
        EXPECT_EQ(out, c.expected) << c.list;
    }
}

TEST_F(UnstructuredGridTest, SetAndAcceptReplaceWholeLists)
{
    auto grid = SmallGrid();
    float x[] = {1, 2, 3, 4, 5, 6}, y[] = {0, 0, 0, 0, 0, 0}, z[] = {9, 9, 9, 9, 9, 9};
    // Setting replaces the list, so the room becomes the 6 vertices given. The grid holds copies,
    // which is why the change to x[0] on the next line does not reach it.
    grid->SetVertices(6, x, y, z);
    x[0] = 99;
    EXPECT_EQ(grid->VertexCount(), 6);
    EXPECT_EQ(StrovaTestAccess::ListState(*grid)[0], 6);
    EXPECT_EQ(grid->NthVertexX(0), 1.0f);
    grid->SetVertices(2, x, y, z);
    // Room that is large enough stays.
    EXPECT_EQ(StrovaTestAccess::ListState(*grid)[0], 6);
    EXPECT_EQ(grid->VerticesXLength(), 2);

    int starts[] = {0, 2, 4}, counts[] = {2, 2, 3}, tuples[] = {1, 2, 3, 4, 5, 6, 7};
    // Room grows from 2 to 3 faces and from 6 to 7 indices. Starts are taken as given, so the last
    // face reads its three indices from place 4: 5, 6 and 7.
    grid->SetFaces(3, starts, counts, 7, tuples);
    EXPECT_EQ(StrovaTestAccess::ListState(*grid)[2], 3);
    EXPECT_EQ(StrovaTestAccess::ListState(*grid)[4], 7);
    EXPECT_EQ(grid->FaceArrayLength(), 7);
    int out[3] = {};
    EXPECT_EQ(grid->NthFace(2, 3, out), 3);
    EXPECT_EQ(Row(out, 3), (std::vector<int>{5, 6, 7}));

    // The grid takes over these new[] arrays, so the caller must not free or reuse them. The
    // missing Z array leaves a length of 0 for Z, and reading it gives 0 even though the vertex
    // count is 1.
    grid->AcceptVertices(1, new float[1]{4}, new float[1]{5}, nullptr);
    EXPECT_EQ(grid->VerticesXLength(), 1);
    EXPECT_EQ(grid->VerticesZLength(), 0);
    EXPECT_EQ(grid->NthVertexZ(0), 0.0f);
    // Appending to a taken-over list with a missing array rebuilds the list.
    float more[] = {8};
    // The vertex that had no Z gets 0 when the list is rebuilt, so the three arrays are the same
    // length again and the new value 8 lands at place 1.
    grid->AddVertices(1, more, more, more);
    EXPECT_EQ(grid->VertexCount(), 2);
    EXPECT_EQ(Row(grid->VerticesZ(), 2), (std::vector<float>{0, 8}));

    grid->AcceptFaces(1, new int[1]{0}, new int[1]{1}, 1, new int[1]{3});
    // The new face starts at 1, after the single index taken over with the first face. Its two
    // indices are the first two values of starts, 0 and 2.
    grid->AddFace(2, starts);
    EXPECT_EQ(Row(grid->FaceVertexNdx(), 2), (std::vector<int>{0, 1}));
    EXPECT_EQ(Row(grid->FaceArray(), 3), (std::vector<int>{3, 0, 2}));

    grid->AcceptCells(1, new int[1]{0}, new int[1]{1}, new int[1]{0}, new int[1]{4}, 1, new int[1]{0});
    EXPECT_EQ(grid->CellCount(), 1);
    EXPECT_EQ(grid->KLayerLength(), 1);
    int cellStarts[] = {0, 1}, cellCounts[] = {1, 1}, centres[] = {0, 1}, layers[] = {2, 3}, faceList[] = {1, 0};
    // The arrays run in the same order as in AcceptCells: starts, counts, centres, layers, then
    // the length of the face list and the list itself. Here they are copied, so local arrays will
    // do.
    grid->SetCells(2, cellStarts, cellCounts, centres, layers, 2, faceList);
    EXPECT_EQ(Row(grid->KLayer(), 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(grid->FaceListLength(), 2);
}

TEST_F(UnstructuredGridTest, MissingCallerArraysAndNegativeCountsStayInBounds)
{
    auto grid =
        Owned<Unstructured>(StrovaTestAccess::NewUnstructuredGrid(nullptr, {-1, -2, -3, -4, -5, 0, 0, 0, 0, 0}));
    // Negative capacities become 0 and steps of 0 become 1, which leaves an empty grid that can
    // still grow.
    EXPECT_EQ(StrovaTestAccess::ListState(*grid), (GridState{0, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
    grid->AddVertices(-1, nullptr, nullptr, nullptr);
    // Null arrays with a positive count add that many vertices with all coordinates 0.
    grid->AddVertices(2, nullptr, nullptr, nullptr);
    EXPECT_EQ(Row(grid->VerticesX(), 2), (std::vector<float>{0, 0}));
    // A negative count still adds a face, but one with no indices, so the next face starts at 0 as
    // well. The counts afterwards are {0, 2}.
    grid->AddFace(-2, nullptr);
    grid->AddFace(2, nullptr);
    EXPECT_EQ(Row(grid->FaceVertexCount(), 2), (std::vector<int>{0, 2}));
    EXPECT_EQ(Row(grid->FaceArray(), 2), (std::vector<int>{0, 0}));
    // Centre 7 is stored although only two vertices exist; it is not rejected here but resolved
    // when the cell is read.
    grid->AddCell(7, 1, 3, nullptr);
    float x = -1, y = -1, z = -1;
    int k = -1;
    // The centre names no vertex: the centre reads as the origin.
    EXPECT_EQ(grid->NthCell(0, x, y, z, k, 3, nullptr), 3);
    EXPECT_EQ((std::vector<float>{x, y, z}), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(k, 1);
    // A face taken over whole whose indices lie past the list copies what exists.
    grid->AcceptFaces(1, new int[1]{1}, new int[1]{4}, 3, new int[3]{5, 6, 7});
    int out[4] = {-1, -1, -1, -1};
    // The stored count of 4 is returned even though only two indices could be copied, since start
    // 1 in a list of 3 leaves just places 1 and 2. The result can therefore exceed what was
    // written even when the buffer is large enough.
    EXPECT_EQ(grid->NthFace(0, 4, out), 4);
    EXPECT_EQ((std::vector<int>(out, out + 4)), (std::vector<int>{6, 7, -1, -1}));
}

// Three vertices, two faces (3 and 2 indices), one cell of both faces.
Owned<Unstructured> TriangleGrid()
{
    // The five steps are all different, 2 to 6, so a step stored in the wrong place of the record
    // would show.
    auto grid = Owned<Unstructured>(StrovaTestAccess::NewUnstructuredGrid(nullptr, {0, 0, 0, 0, 0, 2, 3, 4, 5, 6}));
    float x[] = {1, 2, 3}, y[] = {4, 5, 6}, z[] = {7, 8, 9};
    grid->AddVertices(3, x, y, z);
    int a[] = {0, 1, 2}, b[] = {2, 0}, faces[] = {0, 1};
    grid->AddFace(3, a);
    grid->AddFace(2, b);
    grid->AddCell(1, 4, 2, faces);
    return grid;
}

TEST_F(UnstructuredGridTest, RecordStoresPerFaceArraysWithTheVertexCount)
{
    auto grid = TriangleGrid();
    // The record holds five sections, each opening with a count and a step. The face section has
    // as many starts and counts as there are vertices, not faces: two faces with three vertices
    // give starts {0, 3, 0} and counts {3, 2, 0}, padded with zeros. Each cell then has a start, a
    // count, a centre and a layer.
    const std::string binary = Ints({3, 2}) + Floats({1, 2, 3, 4, 5, 6, 7, 8, 9}) + Ints({2, 3}) +
                               Ints({0, 3, 0, 3, 2, 0}) + Ints({5, 4, 0, 1, 2, 2, 0}) + Ints({1, 5}) +
                               Ints({0, 2, 1, 4}) + Ints({2, 6, 0, 1});
    EXPECT_EQ(Hex(Written(*grid, 1)), Hex(binary));
    const std::string text =
        Lines({"3", "2", "1", "2", "3", "4", "5", "6", "7", "8", "9", "2", "3", "0", "3", "0", "3", "2",
               "0", "5", "4", "0", "1", "2", "2", "0", "1", "5", "0", "2", "1", "4", "2", "6", "0", "1"});
    // The text form holds the same values in the same order as the binary one.
    EXPECT_EQ(Written(*grid, 0), text);

    // Both forms must be read to their last byte, since a reader that stops short or runs on would
    // shift whatever follows the record in a file.
    for (short form : {1, 0}) {
        long consumed = 0;
        auto back = Read<Unstructured>(form ? binary : text, form, &consumed);
        EXPECT_EQ(consumed, static_cast<long>((form ? binary : text).size()));
        EXPECT_FALSE(myfreadfailed(&context));
        // Capacities are the counts read, steps as stored.
        EXPECT_EQ(StrovaTestAccess::ListState(*back), (GridState{3, 2, 2, 3, 5, 4, 1, 5, 2, 6}));
        EXPECT_EQ(back->FaceCount(), 2);
        EXPECT_EQ(Row(back->FaceVertexCount(), 2), (std::vector<int>{3, 2}));
        // The grid read back has room for just two faces, yet its record again has three starts
        // and three counts, so the writer must supply the padding itself and not read it from
        // arrays that are only two long.
        EXPECT_EQ(Written(*back, form), form ? binary : text);
    }
}

TEST_F(UnstructuredGridTest, RecordOfTenVerticesAndFourFacesHoldsTenStartsAndCounts)
{
    auto grid = Owned<Unstructured>(StrovaTestAccess::NewUnstructuredGrid(nullptr, {10, 4, 8, 0, 0, 1, 1, 1, 1, 1}));
    std::vector<float> xs(10, 1.5f);
    grid->AddVertices(10, xs.data(), xs.data(), xs.data());
    int pair[] = {1, 2};
    for (int f = 0; f < 4; f++)
        grid->AddFace(2, pair);
    const std::string bytes = Written(*grid, 1);
    // vertexCount, step, 30 floats, faceCount, step, then 10 starts and 10 counts.
    const size_t perFace = 4 * (2 + 30 + 2);
    // The 80 bytes are 20 integers: ten starts and ten counts, of which the first four of each
    // belong to faces and the rest are zeros.
    EXPECT_EQ(Hex(bytes.substr(perFace, 80)), Hex(Ints({0, 2, 4, 6, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0})));
    auto back = Read<Unstructured>(bytes, 1);
    EXPECT_EQ(back->FaceCount(), 4);
    EXPECT_EQ(Row(back->FaceVertexNdx(), 4), (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(Row(back->FaceVertexCount(), 4), (std::vector<int>{2, 2, 2, 2}));
    // Only the four real faces are kept on reading; the six padding entries must be consumed from
    // the record but do not become room in the grid.
    EXPECT_EQ(StrovaTestAccess::ListState(*back)[2], 4);
}

TEST_F(UnstructuredGridTest, FacesBeyondTheVertexCountAreReportedLost)
{
    // Two vertices, three faces: the record has room for two faces' starts and counts.
    auto grid = Owned<Unstructured>(StrovaTestAccess::NewUnstructuredGrid(nullptr, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    float x[] = {0, 1};
    grid->AddVertices(2, x, x, x);
    int a[] = {0, 1}, b[] = {1}, c[] = {0, 1};
    grid->AddFace(2, a);
    grid->AddFace(1, b);
    grid->AddFace(2, c);
    std::string bytes;
    STROVABOOL kept = 1;
    // The writer's result tells whether every face fitted. It still writes a complete, readable
    // record when it gives 0.
    bytes = WrittenBy(dir.NewFile(), [&](FILE *out) { kept = StrovaTestAccess::ArchiveRecord(*grid, context, out); });
    EXPECT_EQ(kept, 0);
    // Two counts and six floats make 8 values, so the faces begin at byte 32. The face count is
    // still 3, followed by step 1, but only two starts {0, 2} and two counts {2, 1} are stored.
    EXPECT_EQ(Hex(bytes.substr(4 * 8, 4 * 6)), Hex(Ints({3, 1, 0, 2, 2, 1})));
    auto back = Read<Unstructured>(bytes, 1);
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(back->FaceCount(), 3);
    int out[2] = {-1, -1};
    EXPECT_EQ(back->NthFace(1, 2, out), 1);
    // The third face survives in the face count but has lost its start and count, so it reads as
    // having no indices. Its two indices are still in the shared list, which keeps all 2 + 1 + 2 =
    // 5.
    EXPECT_EQ(back->NthFace(2, 2, out), 0);
    EXPECT_EQ(back->FaceVertexTupleCount(), 5);

    // With room for every face the writer says so.
    auto whole = TriangleGrid();
    WrittenBy(dir.NewFile(), [&](FILE *out) { kept = StrovaTestAccess::ArchiveRecord(*whole, context, out); });
    EXPECT_EQ(kept, 1);
}

TEST_F(UnstructuredGridTest, StepsReadBelowOneBecomeOne)
{
    // Every list empty and every stored step 0.
    const std::string bytes = Ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Empty lists store nothing but their count and step, so the ten zeros are a whole record.
    auto grid = Read<Unstructured>(bytes, 1);
    EXPECT_EQ(StrovaTestAccess::ListState(*grid), (GridState{0, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
    float x[] = {1};
    int f[] = {0};
    // The per-face arrays grow by their step, so a step left at 0 would give no room for a new
    // face. Three appends to each list show that every one of them can grow from empty.
    for (int n = 0; n < 3; n++) {
        grid->AddVertices(1, x, x, x);
        grid->AddFace(1, f);
        grid->AddCell(0, 0, 1, f);
    }
    EXPECT_EQ(grid->VertexCount(), 3);
    EXPECT_EQ(Row(grid->FaceVertexNdx(), 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Row(grid->FaceCellNdx(), 3), (std::vector<int>{0, 1, 2}));
}

TEST_F(UnstructuredGridTest, ImpossibleCountsFailTheReadCleanly)
{
    // The cases break the sections in turn: vertices (negative, then too many), faces (negative,
    // then without stored starts), face indices, cells and cell face indices. Where a count is too
    // large, the bytes that follow cannot hold it.
    const std::string cases[] = {
        Ints({-1, 1}),
        Ints({100000, 1, 0, 0}),
        Ints({0, 1, -2, 1}),
        // Ten faces with no stored starts and nothing after to hold them.
        Ints({0, 1, 10, 1}),
        Ints({0, 1, 0, 1, 0x10000000, 1}),
        Ints({0, 1, 0, 1, 0, 1, 5000, 1, 0}),
        Ints({0, 1, 0, 1, 0, 1, 0, 1, 7777, 1}),
    };
    for (const std::string &bytes : cases) {
        // The failure is remembered in the context, which all cases share. Without the reset, a
        // case that wrongly succeeds would still look failed because of the one before it.
        myfresetfailure(&context);
        auto grid = Read<Unstructured>(bytes, 1);
        EXPECT_TRUE(myfreadfailed(&context)) << Hex(bytes);
        EXPECT_EQ(grid->CellCount(), 0);
        EXPECT_EQ(grid->FaceListCount(), 0);
        int f[] = {0};
        // A failed read still gives a grid, with no cells, and it must remain usable: the append
        // has to work on whatever lists the read left behind.
        grid->AddCell(0, 0, 1, f);
        EXPECT_EQ(grid->CellCount(), 1);
    }
}

// ---------------------------------------------------------------------------
// Radial grids

using RadialGridTest = GridRecordTest;

TEST_F(RadialGridTest, NodeCountsFollowTheCellCounts)
{
    struct Case
    {
        int radial, angular;
        STROVABOOL closed;
        int layers, maxI, maxJ, maxK, nodes;
    } cases[] = {
        {3, 8, 0, 5, 4, 9, 6, 216},
        {3, 8, 1, 5, 4, 8, 6, 192},
        // Only the value 1 closes the ring.
        {3, 8, 2, 5, 4, 9, 6, 216},
        {0, 0, 0, 0, 1, 1, 1, 1},
        {0, 0, 1, 0, 1, 0, 1, 0},
        // Counts whose node count cannot be held give none.
        {100000, 100000, 0, 1, 100001, 100001, 2, 0},
        {-3, -3, 0, 1, -2, -2, 2, 0},
    };
    // An open grid has one node more than cells in each direction: 3, 8 and 5 cells give 4 x 9 x 6
    // = 216. In a closed ring the last node is the first again, giving 4 x 8 x 6 = 192. For -3 and
    // -3 the product (-2) x (-2) x 2 = 8 is positive, so the sign of each factor must be checked
    // and not just that of the product.
    for (const Case &c : cases) {
        EXPECT_EQ(Radial::MaxI(c.radial), c.maxI);
        EXPECT_EQ(Radial::MaxJ(c.angular, c.closed), c.maxJ);
        EXPECT_EQ(Radial::MaxK(c.layers), c.maxK);
        EXPECT_EQ(Radial::Nodes(c.radial, c.angular, c.closed, c.layers), c.nodes)
            << c.radial << " " << c.angular << " " << c.closed << " " << c.layers;
    }
    // The largest int stays as it is, since adding one node would overflow.
    EXPECT_EQ(Radial::MaxI(0x7fffffff), 0x7fffffff);

    Owned<Radial> grid(StrovaTestAccess::NewRadialGrid(nullptr));
    // Zero cells each way still make 1 x 1 x 1 = 1 node, but a new grid has no arrays for it.
    // Nodes() and the array lengths may thus differ.
    EXPECT_EQ(grid->Nodes(), 1);
    EXPECT_EQ(grid->VertexXLength(), 0);
    std::vector<float> nodes(216, 2.0f);
    // Set takes the layers before the closed flag, whereas Nodes takes the flag before the layers.
    // Swapping them compiles without complaint, as both are plain integers.
    grid->Set(3, 8, 5, 0, nodes.data(), nodes.data(), nodes.data(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ((std::vector<int>{grid->MaxI(), grid->MaxJ(), grid->MaxK(), grid->Nodes()}),
              (std::vector<int>{4, 9, 6, 216}));
    EXPECT_EQ(grid->VertexZLength(), 216);
    grid->Set(3, 8, 5, 1, nodes.data(), nodes.data(), nodes.data(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(grid->MaxJ(), 8);
    // Only the 192 nodes of the closed ring are taken from the arrays, though they hold 216
    // values.
    EXPECT_EQ(grid->VertexYLength(), 192);
}

TEST_F(RadialGridTest, SetCopiesCentresOrDropsThem)
{
    Owned<Radial> grid(StrovaTestAccess::NewRadialGrid(nullptr));
    std::vector<float> nodes(8);
    for (int n = 0; n < 8; n++)
        nodes[n] = static_cast<float>(n);
    float cx[] = {1, 2}, cy[] = {3, 4}, cz[] = {5, 6}, md[] = {7, 8};
    // One cell each way makes 2 x 2 x 2 = 8 nodes. The centre arrays need two values here although
    // there is only one cell: with one angular cell their length equals MaxK, which is 2 for one
    // layer.
    grid->Set(1, 1, 1, 0, nodes.data(), nodes.data(), nodes.data(), cx, cy, cz, md);
    cx[0] = 99;
    EXPECT_EQ(grid->Nodes(), 8);
    EXPECT_EQ(Row(grid->CenterX(), 2), (std::vector<float>{1, 2}));
    EXPECT_EQ(Row(grid->CenterMD(), 2), (std::vector<float>{7, 8}));
    EXPECT_EQ(grid->CenterZLength(), 2);
    EXPECT_EQ(Row(grid->VertexX(), 8), nodes);

    std::vector<float> ox(3, -1), oy(3, -1), oz(3, -1), omd(3, -1);
    // The result is the number of centres copied. From centre 1 only one of the five asked for
    // exists, and it lands at place 1 of each output that is not null.
    EXPECT_EQ(grid->CopyCenter(1, 5, ox.data(), oy.data(), nullptr, omd.data(), 1), 1);
    EXPECT_EQ(ox, (std::vector<float>{-1, 2, -1}));
    EXPECT_EQ(omd, (std::vector<float>{-1, 8, -1}));
    // Six of the eight nodes lie before the start, so two are copied. Starting at 8 or at -1
    // copies none.
    EXPECT_EQ(grid->CopyArrays(6, 5, ox.data(), nullptr, nullptr, 0), 2);
    EXPECT_EQ(ox, (std::vector<float>{6, 7, -1}));
    EXPECT_EQ(grid->CopyArrays(8, 5, ox.data(), nullptr, nullptr, 0), 0);
    EXPECT_EQ(grid->CopyArrays(-1, 5, ox.data(), nullptr, nullptr, 0), 0);

    // Passing null centres drops the ones held before, so a grid never keeps centres that belong
    // to earlier counts.
    grid->Set(1, 1, 1, 0, nodes.data(), nodes.data(), nodes.data(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(grid->CenterX(), nullptr);
    EXPECT_EQ(grid->CenterXLength(), 0);
    EXPECT_EQ(grid->CenterMDLength(), 0);
    ox.assign(3, -1);
    EXPECT_EQ(grid->CopyCenter(0, 2, ox.data(), oy.data(), oz.data(), omd.data(), 0), 0);
    EXPECT_EQ(ox, std::vector<float>(3, -1));
}

TEST_F(RadialGridTest, CopiesOfAGridWithoutArraysGiveZero)
{
    Owned<Radial> grid(StrovaTestAccess::NewRadialGrid(nullptr));
    float out[2] = {-1, -1};
    // Node 0 is within the count of 1, yet there is no array to copy from, so the copy must look
    // at the arrays and not just at Nodes().
    EXPECT_EQ(grid->CopyArrays(0, 1, out, out, out, 0), 0);
    EXPECT_EQ(grid->CopyCenter(0, 1, out, out, out, out, 0), 0);
    EXPECT_EQ(out[0], -1);
}

TEST_F(RadialGridTest, AcceptTakesArraysOverAndCentresOnlyAllTogether)
{
    Owned<Radial> grid(StrovaTestAccess::NewRadialGrid(nullptr));
    grid->Accept(0, 1, 0, 0, new float[2]{1, 2}, new float[2]{3, 4}, new float[2]{5, 6}, new float[1]{7}, nullptr,
                 new float[1]{8}, new float[1]{9});
    EXPECT_EQ(grid->Nodes(), 2);
    EXPECT_EQ(Row(grid->VertexZ(), 2), (std::vector<float>{5, 6}));
    // The Y centre was missing, so the other three centre arrays, though handed over, are not kept
    // either. The vertices are accepted all the same.
    EXPECT_EQ(grid->CenterX(), nullptr);
    EXPECT_EQ(grid->CenterZ(), nullptr);
    grid->Accept(0, 1, 0, 0, new float[2]{1, 2}, new float[2]{3, 4}, new float[2]{5, 6}, new float[1]{7},
                 new float[1]{7.5f}, new float[1]{8}, new float[1]{9});
    EXPECT_EQ(Row(grid->CenterY(), 1), (std::vector<float>{7.5f}));
    // Counts without a node count are refused; the arrays handed over are freed.
    grid->Accept(-1, 1, 0, 0, new float[1], new float[1], new float[1], nullptr, nullptr, nullptr, nullptr);
    // With -1 radial cells MaxI is 0 and so is the node count. The grid keeps the counts and
    // centres of the call before.
    EXPECT_EQ(grid->Nodes(), 2);
    EXPECT_EQ(grid->CenterMDLength(), 1);
}

TEST_F(RadialGridTest, RecordCompressesItsArraysInBothForms)
{
    Owned<Radial> grid(StrovaTestAccess::NewRadialGrid(nullptr));
    // One radial and one angular cell, open, no layers: 2 x 2 x 1 nodes.
    float x[] = {1, 1, 1, 2}, y[] = {0, 0, 0, 0}, z[] = {5, 6, 7, 8}, c[] = {3}, md[] = {4};
    grid->Set(1, 1, 0, 0, x, y, z, c, c, c, md);
    // The header is layers, angular cells, radial cells and a two-byte closed flag. Arrays are
    // stored as runs of a length byte and a value: {1, 1, 1, 2} becomes 3, 1, 1, 2. The Z values,
    // which do not repeat, are written as 253, the number of values and then each value. The
    // centre count follows, with X, Y, Z and MD runs.
    const std::string binary = Ints({0, 1, 1}) + Bytes({0, 0}) + Bytes({3}) + Floats({1}) + Bytes({1}) + Floats({2}) +
                               Bytes({4}) + Floats({0}) + Bytes({253, 4}) + Floats({5, 6, 7, 8}) + Ints({1}) +
                               Bytes({1}) + Floats({3}) + Bytes({1}) + Floats({3}) + Bytes({1}) + Floats({3}) +
                               Bytes({1}) + Floats({4});
    EXPECT_EQ(Hex(Written(*grid, 1)), Hex(binary));
    const std::string text = Lines({"0", "1", "1", "0", "3", "1", "1", "2", "4", "0", "253", "4", "5",
                                    "6", "7", "8", "1", "1", "3", "1", "3", "1", "3", "1",   "4"});
    EXPECT_EQ(Written(*grid, 0), text);
    for (short form : {1, 0}) {
        long consumed = 0;
        auto back = Read<Radial>(form ? binary : text, form, &consumed);
        EXPECT_EQ(consumed, static_cast<long>((form ? binary : text).size()));
        EXPECT_EQ(back->Nodes(), 4);
        EXPECT_EQ(Row(back->VertexX(), 4), (std::vector<float>{1, 1, 1, 2}));
        EXPECT_EQ(Row(back->CenterMD(), 1), (std::vector<float>{4}));
        EXPECT_EQ(Written(*back, form), form ? binary : text);
    }

    // Without centres the record holds a 0 after the vertex arrays, and reads back without.
    grid->Set(1, 1, 0, 0, x, y, z, nullptr, nullptr, nullptr, nullptr);
    const std::string bare = Written(*grid, 1);
    EXPECT_EQ(Hex(bare.substr(bare.size() - 4)), Hex(Ints({0})));
    auto back = Read<Radial>(bare, 1);
    EXPECT_EQ(back->CenterX(), nullptr);
    EXPECT_EQ(back->CenterYLength(), 0);
}

TEST_F(RadialGridTest, ANewGridWritesZerosForItsSingleNode)
{
    Owned<Radial> grid(StrovaTestAccess::NewRadialGrid(nullptr));
    // The arrays are absent but the node count is 1, so each vertex array is written as a run of
    // one 0. The record then has the values its own counts call for, followed by a centre count of
    // 0.
    const std::string binary = Ints({0, 0, 0}) + Bytes({0, 0, 1}) + Floats({0}) + Bytes({1}) + Floats({0}) +
                               Bytes({1}) + Floats({0}) + Ints({0});
    EXPECT_EQ(Hex(Written(*grid, 1)), Hex(binary));
}

TEST_F(RadialGridTest, ImpossibleCountsFailTheReadCleanly)
{
    // In header order, these are negative layers, negative angular cells, and counts that are each
    // possible but whose node count, 100001 x 100001 x 6, is far past an int.
    const std::string cases[] = {
        Ints({-1, 1, 1}) + Bytes({0, 0}),
        Ints({1, -1, 1}) + Bytes({0, 0}),
        Ints({5, 100000, 100000}) + Bytes({0, 0}),
    };
    for (const std::string &bytes : cases) {
        myfresetfailure(&context);
        auto grid = Read<Radial>(bytes, 1);
        EXPECT_TRUE(myfreadfailed(&context)) << Hex(bytes);
        // After a failed read the grid is as empty as a new one: one node by its counts and no
        // arrays. None of the bad counts is kept.
        EXPECT_EQ(grid->Nodes(), 1);
        EXPECT_EQ(grid->VertexX(), nullptr);
    }
}

// ---------------------------------------------------------------------------
// Companions of their refinement geometries

class CompanionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = new StrovaModel(&context, const_cast<char *>("Companions"));
        root =
            new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 4, 0, 3, 0, 5), -999.0f);
        // This geometry brings its own unstructured grid, with the same capacities and steps as
        // SmallGrid except for three cells.
        unstructured =
            new StrovaGeometry(root, 1, StrovaGeometry::S_UNSTRUCTURED_TETRAHEDRAL, 4, 2, 6, 3, 2, 0, 0, 0, 0, 0);
        radial = new StrovaGeometry(root, 2);
        // The relinking test feeds binary bytes to a reader that is given only the context, so the
        // form has to be set here.
        StrovaTestAccess::SetBinary(context, 1);
    }
    void TearDown() override
    {
        // The two refinements were built on root and are not deleted separately. Root goes before
        // its model, and the context, a member of the fixture, outlives both.
        delete root;
        delete model;
    }

    // A geometry without a grid gives an empty list, which matches none of the expected counts.
    std::vector<int> AxisCounts(StrovaGeometry *geometry)
    {
        std::vector<int> counts;
        StrovaGrid *grid = geometry->Grid();
        for (int n = 0; grid != nullptr && n < grid->Dimensions(); n++)
            counts.push_back(grid->Axis(n)->Count());
        return counts;
    }

    StrovaContext context;
    StrovaModel *model = nullptr;
    StrovaGeometry *root = nullptr;
    StrovaGeometry *unstructured = nullptr;
    StrovaGeometry *radial = nullptr;
    TempDir dir{"strova_companions_"};
};

TEST_F(CompanionTest, CellsKeepTheFirstAxisOneLonger)
{
    Unstructured *grid = unstructured->UnstructuredGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(StrovaTestAccess::ParentGeometry(*grid), unstructured);
    EXPECT_EQ(StrovaTestAccess::ListState(*grid), (GridState{4, 1, 2, 1, 6, 1, 3, 1, 2, 1}));
    std::vector<int> zeros(10, 0);
    grid->SetCells(10, zeros.data(), zeros.data(), zeros.data(), zeros.data(), 0, nullptr);
    EXPECT_EQ(AxisCounts(unstructured), (std::vector<int>{11}));
    // Appending a cell leaves the axis as it is.
    grid->AddCell(0, 0, 0, nullptr);
    // There are now 11 cells and the axis still has 11 nodes. Only replacing the whole list, by
    // SetCells or AcceptCells, sets the axis to cells + 1, as the change to 3 for two cells shows
    // next.
    EXPECT_EQ(AxisCounts(unstructured), (std::vector<int>{11}));
    grid->AcceptCells(2, new int[2](), new int[2](), new int[2](), new int[2](), 0, nullptr);
    EXPECT_EQ(AxisCounts(unstructured), (std::vector<int>{3}));
}

TEST_F(CompanionTest, AnUnstructuredGridNeedsAnUnstructuredGeometry)
{
    // Root is structured, and a radial geometry is refused just the same.
    for (StrovaGeometry *geometry : {root, radial}) {
        try {
            StrovaTestAccess::NewUnstructuredGrid(geometry, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
            ADD_FAILURE() << "no throw";
        } catch (const char *text) {
            EXPECT_STREQ(text, "Illegal attempt to assign an unstructured grid to a structured geometry.");
        }
        // The refused grid must leave no trace in the geometry, which would otherwise point at an
        // object whose construction failed.
        EXPECT_EQ(geometry->UnstructuredGrid(), nullptr);
    }
    // Another grid takes the place of the first, which goes.
    Unstructured *replacement = StrovaTestAccess::NewUnstructuredGrid(unstructured, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1});
    EXPECT_EQ(unstructured->UnstructuredGrid(), replacement);
}

TEST_F(CompanionTest, RadialCountsSetTheThreeAxes)
{
    Radial *grid = radial->RadialGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(AxisCounts(radial), (std::vector<int>{1, 1, 1}));
    std::vector<float> nodes(216, 1.0f);
    grid->Set(3, 8, 5, 1, nodes.data(), nodes.data(), nodes.data(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(AxisCounts(radial), (std::vector<int>{4, 8, 6}));
    grid->Set(3, 8, 5, 0, nodes.data(), nodes.data(), nodes.data(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(AxisCounts(radial), (std::vector<int>{4, 9, 6}));
    // One angular cell in a closed ring needs only one node, so all three axes fall back to 1. An
    // open ring would have given 2 on the second axis.
    grid->Accept(0, 1, 0, 1, new float[1](), new float[1](), new float[1](), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(AxisCounts(radial), (std::vector<int>{1, 1, 1}));
}

TEST_F(CompanionTest, ARadialGridNeedsARadialGeometry)
{
    for (StrovaGeometry *geometry : {root, unstructured}) {
        try {
            StrovaTestAccess::NewRadialGrid(geometry);
            ADD_FAILURE() << "no throw";
        } catch (const char *text) {
            EXPECT_STREQ(text, "Illegal attempt to assign a radial grid to a non radial geometry.");
        }
        EXPECT_EQ(geometry->RadialGrid(), nullptr);
    }
    Radial *replacement = StrovaTestAccess::NewRadialGrid(radial);
    EXPECT_EQ(radial->RadialGrid(), replacement);
}

TEST_F(CompanionTest, AReadGridWorksOnTheGeometryItIsRelinkedTo)
{
    // Two layers of one closed ring of two cells around one radial cell: 2 x 2 x 3 nodes.
    const std::string bytes = Ints({2, 2, 1}) + Bytes({0, 1}) + Bytes({12}) + Floats({0}) + Bytes({12}) + Floats({0}) +
                              Bytes({12}) + Floats({0}) + Ints({0});
    Radial *grid = nullptr;
    ReadFrom(dir.NewFile(), bytes, [&](FILE *in) { grid = StrovaTestAccess::ReadRecord<Radial>(context, in); });
    // Owned deletes the grid when the test body ends, before TearDown, so the radial geometry it
    // is linked to still exists at that point.
    Owned<Radial> read(grid);
    EXPECT_EQ(grid->Nodes(), 12);
    EXPECT_EQ(StrovaTestAccess::ParentGeometry(*grid), nullptr);
    // The owner offered is tried by its kind: a model is no geometry, so the link stays null and
    // no error is raised.
    StrovaTestAccess::RelinkCompanion(*grid, model);
    EXPECT_EQ(StrovaTestAccess::ParentGeometry(*grid), nullptr);
    StrovaTestAccess::RelinkCompanion(*grid, radial);
    EXPECT_EQ(StrovaTestAccess::ParentGeometry(*grid), radial);
    std::vector<float> nodes(12);
    // Once linked, the grid sets the axes of its new geometry: one radial cell gives 2, a closed
    // ring of two gives 2, and two layers give 3.
    grid->Set(1, 2, 2, 1, nodes.data(), nodes.data(), nodes.data(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(AxisCounts(radial), (std::vector<int>{2, 2, 3}));
}

} // namespace
