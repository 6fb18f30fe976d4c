// Interface-surface descriptions and parametric refinement maps: rows that
// grow by their steps, the lookups both ways, window copies, replacing the
// contents, and the records inside the geometry data file.

#include <gtest/gtest.h>

#include "record_files.hpp"

#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaInterfaceSurfaceDesc.h"
#include "StrovaParametricLGRMap.h"
#include "Extra.hpp"

#include <memory>
#include <string>
#include <vector>

namespace {

using Isd = StrovaInterfaceSurfaceDesc;
using Map = StrovaParametricLGRMap;
using State = std::array<int, 4>;

// InterfaceSurfaceDescTest and ParametricMapTest are both aliases of this fixture, so the two
// suites share one way of reading records. The context that their failure checks use comes from
// the base class.
class RecordTest : public RecordFileTest
{
protected:
    RecordTest() : RecordFileTest("strova_maps_") {}

    // Wraps the raw pointer from ReadRecord, so the object is freed when the test ends, also after
    // a failed assertion. A binary of 1 takes the bytes as the binary form and 0 as text; consumed
    // may stay null when the number of bytes read does not matter.
    template <class T>
    std::unique_ptr<T> Read(const std::string &bytes, short binary, long *consumed = nullptr)
    {
        return std::unique_ptr<T>(ReadRecord<T>(bytes, binary, consumed));
    }
};

// ---------------------------------------------------------------------------
// Interface-surface descriptions

// Faces of 1, 3 and 2 cells: (i, j, k, face) = (1, 2, 3, 4), (5, 6, 7, 1), (5, 9, 7, 1).
void AddThreeFaces(Isd &d)
{
    // Within an entry J is I + 100 and K is I + 200, so arrays that get swapped show up in the
    // values. The three calls add 1 + 3 + 2 = 6 entries, and the rows start at entries 0, 1 and 4.
    int ref0[] = {10}, i0[] = {100}, j0[] = {200}, k0[] = {300};
    // The last cell here has the I, J and K of the first face's cell but reference 13 instead of
    // 10. A search for (10, 100, 200, 300) must therefore compare the reference too, or it would
    // count this face as well.
    int ref1[] = {11, 12, 13}, i1[] = {101, 102, 100}, j1[] = {201, 202, 200}, k1[] = {301, 302, 300};
    int ref2[] = {10, 14}, i2[] = {100, 104}, j2[] = {200, 204}, k2[] = {300, 304};
    d.SetFaceToCell(1, 2, 3, 4, 1, ref0, i0, j0, k0);
    d.SetFaceToCell(5, 6, 7, 1, 3, ref1, i1, j1, k1);
    d.SetFaceToCell(5, 9, 7, 1, 2, ref2, i2, j2, k2);
}

using InterfaceSurfaceDescTest = RecordTest;

TEST_F(InterfaceSurfaceDescTest, RowsAndEntriesGrowByTheirSteps)
{
    // The arguments after the geometry are the exterior flag, the expected faces, the expected
    // cell entries and the two growth steps. ListState reports them in another order: face room,
    // face step, entry room, entry step.
    Isd d(nullptr, 0, 2, 2, 1, 1);
    EXPECT_EQ(StrovaTestAccess::ListState(d), (State{2, 1, 2, 1}));
    int ref[] = {1, 2, 3}, ci[] = {4, 5, 6};
    // Entries grow once the new total reaches the room, by the larger of the step and the row.
    d.SetFaceToCell(0, 0, 0, 0, 1, ref, ci, ci, ci);
    EXPECT_EQ(StrovaTestAccess::ListState(d), (State{2, 1, 2, 1}));
    // The total becomes 1 + 3 = 4, which reaches the room of 2, so the room grows by max(1, 3) to
    // 5. The two rows still fit the face room of 2, which stays.
    d.SetFaceToCell(0, 0, 0, 0, 3, ref, ci, ci, ci);
    EXPECT_EQ(StrovaTestAccess::ListState(d), (State{2, 1, 5, 1}));
    d.SetFaceToCell(0, 0, 0, 0, 2, ref, ci, ci, ci);
    EXPECT_EQ(StrovaTestAccess::ListState(d), (State{3, 1, 7, 1}));
    EXPECT_EQ(Row(d.CellNdx(), 3), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(Row(d.CellCount(), 3), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Row(d.FaceRowNdx(), 6), (std::vector<int>{0, 1, 1, 1, 2, 2}));
    EXPECT_EQ(Row(d.CellRef(), 6), (std::vector<int>{1, 1, 2, 3, 1, 2}));
}

TEST_F(InterfaceSurfaceDescTest, EntriesGrowWhenTheTotalReachesTheRoom)
{
    Isd d(nullptr, 1, 1, 4, 1, 1);
    int four[] = {1, 2, 3, 4};
    // Four entries would just fit the room of 4, but growth starts on reaching the room, not on
    // passing it: 4 >= 4 gives 4 + max(1, 4) = 8. The single row fills its room of 1 without
    // growth, so rows and entries follow different rules.
    d.SetFaceToCell(0, 0, 0, 0, 4, four, four, four, four);
    EXPECT_EQ(StrovaTestAccess::ListState(d), (State{1, 1, 8, 1}));
    EXPECT_EQ(d.CellMapCount(), 4);
}

TEST_F(InterfaceSurfaceDescTest, StepsBelowOneAreRefusedWithTheirText)
{
    struct Case
    {
        int facesRealloc, cellsRealloc;
    } cases[] = {{0, 1}, {1, 0}, {-1, 5}, {3, -7}};
    for (const Case &c : cases) {
        // The constructor throws a plain C string, not a std::exception, so the handler has to
        // name const char * to catch it. ADD_FAILURE records a missing throw and lets the loop go
        // on with the remaining pairs.
        try {
            Isd d(nullptr, 0, 4, 4, c.facesRealloc, c.cellsRealloc);
            ADD_FAILURE() << "no throw for " << c.facesRealloc << ", " << c.cellsRealloc;
        } catch (const char *text) {
            EXPECT_STREQ(text, "reallocation factors cannot be less than one");
        }
    }
}

TEST_F(InterfaceSurfaceDescTest, ReadFaceToCellCopiesTheFirstMatchingRow)
{
    Isd d(nullptr, 0, 2, 2, 1, 1);
    AddThreeFaces(d);
    int ref[4] = {-9, -9, -9, -9}, ci[4] = {-9, -9, -9, -9}, cj[4] = {-9, -9, -9, -9}, ck[4] = {-9, -9, -9, -9};
    EXPECT_EQ(d.ReadFaceToCell(5, 9, 7, 1, 4, ref, ci, cj, ck), 2);
    EXPECT_EQ((std::vector<int>(ref, ref + 4)), (std::vector<int>{10, 14, -9, -9}));
    EXPECT_EQ((std::vector<int>(ci, ci + 3)), (std::vector<int>{100, 104, -9}));
    EXPECT_EQ((std::vector<int>(ck, ck + 2)), (std::vector<int>{300, 304}));

    // Fewer than the row holds: the count is still the row's.
    std::fill(ref, ref + 4, -9);
    // Output arrays that are null are skipped, so a caller may ask for the references alone. A
    // result above the offered size, 3 against 2, tells the caller that cells were left out.
    EXPECT_EQ(d.ReadFaceToCell(5, 6, 7, 1, 2, ref, nullptr, nullptr, nullptr), 3);
    EXPECT_EQ((std::vector<int>(ref, ref + 3)), (std::vector<int>{11, 12, -9}));

    // J of -1 matches any J: the first row with I 5, K 7 and face 1.
    std::fill(ref, ref + 4, -9);
    EXPECT_EQ(d.ReadFaceToCell(5, -1, 7, 1, 4, ref, nullptr, nullptr, nullptr), 3);
    EXPECT_EQ(ref[0], 11);

    std::fill(ref, ref + 4, -9);
    struct Miss
    {
        // The misses differ from a stored face in one key: the face number, J, K with J left open,
        // and I. An open J does not excuse a wrong K.
        int i, j, k, face;
    } misses[] = {{5, 6, 7, 2}, {5, 8, 7, 1}, {5, -1, 8, 1}, {2, 2, 3, 4}};
    for (const Miss &m : misses) {
        // No match is -1 and leaves the outputs untouched; 0 is kept for a row that was found but
        // has no cells.
        EXPECT_EQ(d.ReadFaceToCell(m.i, m.j, m.k, m.face, 4, ref, ci, cj, ck), -1);
        EXPECT_EQ(ref[0], -9);
    }
}

TEST_F(InterfaceSurfaceDescTest, ReadCellToFaceCountsEveryMatchAndWritesAllocatedOnes)
{
    Isd d(nullptr, 0, 2, 2, 1, 1);
    AddThreeFaces(d);
    // Cell (ref 10, 100, 200, 300) lies on the first and the third face.
    int fi[2] = {-9, -9}, fj[2] = {-9, -9}, fk[2] = {-9, -9}, face[2] = {-9, -9};
    EXPECT_EQ(d.ReadCellToFace(10, 100, 200, 300, 2, fi, fj, fk, face), 2);
    EXPECT_EQ((std::vector<int>{fi[0], fj[0], fk[0], face[0]}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ((std::vector<int>{fi[1], fj[1], fk[1], face[1]}), (std::vector<int>{5, 9, 7, 1}));

    std::fill(fi, fi + 2, -9);
    EXPECT_EQ(d.ReadCellToFace(10, 100, -1, -1, 1, fi, nullptr, nullptr, nullptr), 2);
    EXPECT_EQ((std::vector<int>(fi, fi + 2)), (std::vector<int>{1, -9}));

    // Reference 12 matches only with I 102; a different reference matches nothing.
    EXPECT_EQ(d.ReadCellToFace(12, 102, 202, 302, 2, fi, fj, fk, face), 1);
    EXPECT_EQ(d.ReadCellToFace(99, 100, 200, 300, 2, fi, fj, fk, face), -1);
    EXPECT_EQ(d.ReadCellToFace(10, 100, 201, 300, 2, fi, fj, fk, face), -1);
}

TEST_F(InterfaceSurfaceDescTest, WithoutExpectedRowsJAndKStayAbsentAndLookupsIgnoreThem)
{
    // Zero expected rows and entries also decide the layout: the optional J and K arrays are not
    // made, and the later appends do not add them although they pass J and K values.
    Isd d(nullptr, 0, 0, 0, 1, 1);
    AddThreeFaces(d);
    EXPECT_EQ(d.FaceCount(), 3);
    EXPECT_EQ(d.FaceJndx(), nullptr);
    EXPECT_EQ(d.FaceKndx(), nullptr);
    EXPECT_EQ(d.CellJndx(), nullptr);
    EXPECT_EQ(d.CellKndx(), nullptr);
    int ref[3] = {};
    // J 123 and K 456 occur in no stored row. Without the arrays there is nothing to compare, so I
    // 5 and face 1 are enough, and the first of the two candidate rows, with 3 cells, is found.
    EXPECT_EQ(d.ReadFaceToCell(5, 123, 456, 1, 3, ref, nullptr, nullptr, nullptr), 3);
    EXPECT_EQ(d.ReadCellToFace(10, 100, 777, 888, 0, nullptr, nullptr, nullptr, nullptr), 2);
}

TEST_F(InterfaceSurfaceDescTest, CopyArrayStopsAtTheEndOfItsList)
{
    Isd d(nullptr, 0, 2, 2, 1, 1);
    AddThreeFaces(d);
    // The lower bound and the count apply to the source list, the offset to the target. Face J is
    // 2, 6, 9: starting at 1, the ten requested values shrink to 6 and 9, written from slot 2 on.
    // A start equal to the list length, 6 for the cell entries, or below zero copies nothing, and
    // so does an array number of 11.
    struct Case
    {
        Isd::StrovaISDArrayName which;
        int low, count, offset;
        std::vector<int> expected;
    } cases[] = {
        {Isd::FACE_I_NDX, 0, 3, 0, {1, 5, 5, -1, -1}},
        {Isd::FACE_J_NDX, 1, 10, 2, {-1, -1, 6, 9, -1}},
        {Isd::CELL_NDX, 2, 5, 1, {-1, 4, -1, -1, -1}},
        {Isd::CELL_REF, 4, 5, 0, {10, 14, -1, -1, -1}},
        {Isd::FACE_ROW_NDX, 3, 3, 0, {1, 2, 2, -1, -1}},
        {Isd::CELL_K_NDX, 6, 2, 0, {-1, -1, -1, -1, -1}},
        {Isd::FACE_NDX, -1, 3, 0, {-1, -1, -1, -1, -1}},
        {static_cast<Isd::StrovaISDArrayName>(11), 0, 3, 0, {-1, -1, -1, -1, -1}},
    };
    for (const Case &c : cases) {
        std::vector<int> buffer(5, -1);
        d.CopyArray(c.which, c.low, c.count, buffer.data(), c.offset);
        EXPECT_EQ(buffer, c.expected) << "array " << c.which << " from " << c.low;
    }
    // An absent array copies nothing.
    Isd bare(nullptr, 0, 0, 0, 1, 1);
    AddThreeFaces(bare);
    std::vector<int> buffer(5, -1);
    bare.CopyArray(Isd::FACE_J_NDX, 0, 3, buffer.data(), 0);
    EXPECT_EQ(buffer, std::vector<int>(5, -1));
}

TEST_F(InterfaceSurfaceDescTest, SetCopiesAndDropsAbsentOptionalArrays)
{
    Isd d(nullptr, 0, 2, 2, 1, 1);
    AddThreeFaces(d);
    int fi[] = {1, 2}, fj[] = {3, 4}, fn[] = {5, 6}, cn[] = {0, 1}, cc[] = {1, 1};
    int cr[] = {7, 8}, ci[] = {9, 10}, cj[] = {11, 12}, ck[] = {13, 14}, rows[] = {0, 1};
    // Set replaces the contents instead of adding to them: three faces become two. The null face K
    // drops the K array that the appended rows had filled.
    d.Set(2, fi, fj, nullptr, fn, cn, cc, 2, cr, ci, cj, ck, rows);
    fi[0] = 99;
    EXPECT_EQ(d.FaceCount(), 2);
    EXPECT_EQ(Row(d.FaceIndx(), 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(Row(d.FaceJndx(), 2), (std::vector<int>{3, 4}));
    EXPECT_EQ(d.FaceKndx(), nullptr);
    EXPECT_EQ(Row(d.CellKndx(), 2), (std::vector<int>{13, 14}));
    EXPECT_EQ(d.CellMapCount(), 2);

    // Growing past the room: a face K array is made only when one is stored.
    int fi4[] = {1, 2, 3, 4}, fk4[] = {5, 6, 7, 8}, z4[] = {0, 0, 0, 0};
    // The earlier appends left rooms of 3 faces and 7 entries. Four faces raise the first to 4;
    // zero entries leave the second at 7, so a smaller set does not give storage back. Face K
    // stays absent although fk4 is passed, because the call before dropped that array.
    d.Set(4, fi4, fi4, fk4, z4, z4, z4, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Row(d.FaceJndx(), 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(d.FaceKndx(), nullptr);
    EXPECT_EQ(d.CellJndx(), nullptr);
    EXPECT_EQ(StrovaTestAccess::ListState(d), (State{4, 1, 7, 1}));

    // Appending after a Set continues from its counts.
    int one[] = {5};
    d.SetFaceToCell(9, 9, 9, 9, 1, one, one, one, one);
    EXPECT_EQ(d.FaceCount(), 5);
    EXPECT_EQ(Row(d.CellNdx(), 5), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(d.CellMapCount(), 1);
}

TEST_F(InterfaceSurfaceDescTest, AcceptTakesTheArraysOver)
{
    Isd d(nullptr, 1, 2, 2, 1, 1);
    AddThreeFaces(d);
    // The arrays come from new[] and are not deleted here, because the description becomes their
    // owner; arrays on the stack must not be passed this way. The rooms shrink from 3 and 7 to the
    // counts handed over, 1 and 2, since the old arrays are replaced, not refilled.
    d.Accept(1, new int[1]{3}, nullptr, new int[1]{4}, new int[1]{5}, new int[1]{0}, new int[1]{2}, 2, new int[2]{6, 7},
             new int[2]{8, 9}, nullptr, nullptr, new int[2]{0, 0});
    EXPECT_EQ(StrovaTestAccess::ListState(d), (State{1, 1, 2, 1}));
    EXPECT_EQ(d.FaceJndx(), nullptr);
    int ref[2] = {};
    EXPECT_EQ(d.ReadFaceToCell(3, 77, 4, 5, 2, ref, nullptr, nullptr, nullptr), 2);
    EXPECT_EQ((std::vector<int>(ref, ref + 2)), (std::vector<int>{6, 7}));
    // The taken-over arrays grow on the next append.
    int one[] = {1};
    d.SetFaceToCell(1, 1, 1, 1, 1, one, one, one, one);
    EXPECT_EQ(StrovaTestAccess::ListState(d), (State{2, 1, 3, 1}));
    EXPECT_EQ(Row(d.FaceKndx(), 2), (std::vector<int>{4, 1}));
}

TEST_F(InterfaceSurfaceDescTest, MissingCallerArraysAndNegativeCountsStayInBounds)
{
    // What a Java caller may pass: null arrays and counts below 0.
    Isd d(nullptr, 0, -5, -5, 1, 1);
    EXPECT_EQ(StrovaTestAccess::ListState(d), (State{0, 1, 0, 1}));
    // Two cells without arrays are stored as two entries of zeros, and a count of -3 is stored as
    // an empty row. Both calls still add their face.
    d.SetFaceToCell(1, 2, 3, 4, 2, nullptr, nullptr, nullptr, nullptr);
    d.SetFaceToCell(5, 6, 7, 8, -3, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(d.FaceCount(), 2);
    EXPECT_EQ(Row(d.CellCount(), 2), (std::vector<int>{2, 0}));
    EXPECT_EQ(Row(d.CellRef(), 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(d.ReadFaceToCell(5, 6, 7, 8, 5, nullptr, nullptr, nullptr, nullptr), 0);
    d.Set(-1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(d.FaceCount(), 0);
    EXPECT_EQ(Row(d.CellIndx(), 3), (std::vector<int>{0, 0, 0}));
    // A row taken over whole whose entries lie past the list copies what exists.
    d.Accept(1, new int[1]{1}, nullptr, nullptr, new int[1]{1}, new int[1]{2}, new int[1]{5}, 3, new int[3]{7, 8, 9},
             new int[3]{1, 1, 1}, nullptr, nullptr, new int[3]{0, 0, 0});
    int ref[5] = {-1, -1, -1, -1, -1};
    // The row claims entries 2 to 6, but the list ends at entry 2. That one value, 9, is copied,
    // while the result stays the row's own count of 5, so it must not be taken for the number of
    // values written.
    EXPECT_EQ(d.ReadFaceToCell(1, -1, -1, 1, 5, ref, nullptr, nullptr, nullptr), 5);
    EXPECT_EQ((std::vector<int>(ref, ref + 5)), (std::vector<int>{9, -1, -1, -1, -1}));
}

TEST_F(InterfaceSurfaceDescTest, RecordHoldsEveryArrayInBothForms)
{
    Isd d(nullptr, 1, 2, 3, 1, 1);
    int r0[] = {7}, i0[] = {5}, j0[] = {6}, k0[] = {8};
    int r1[] = {20, 21}, i1[] = {22, 23}, j1[] = {24, 25}, k1[] = {26, 27};
    d.SetFaceToCell(1, 2, 3, 4, 1, r0, i0, j0, k0);
    d.SetFaceToCell(9, 10, 11, 2, 2, r1, i1, j1, k1);

    const std::string binary = Bytes({0, 1}) + Ints({2, 1, 9, 1, 2, 10, 1, 3, 11, 4, 2, 0, 1, 1, 2}) +
                               Ints({3, 7, 20, 21, 5, 22, 23, 1, 6, 24, 25, 1, 8, 26, 27, 0, 1, 1});
    EXPECT_EQ(Hex(Written(d, 1)), Hex(binary));
    const std::string text =
        Lines({"1", "2",  "1",  "9", "1",  "2",  "10", "1", "3",  "11", "4", "2", "0",  "1",  "1", "2", "3",
               "7", "20", "21", "5", "22", "23", "1",  "6", "24", "25", "1", "8", "26", "27", "0", "1", "1"});
    EXPECT_EQ(Written(d, 0), text);

    // The text form holds the same numbers, one per line, so both forms must give equal objects.
    // The rooms come back as the exact counts 2 and 3; the steps are not part of the record, and a
    // read object has 10 for both instead of the 1 it was written with.
    for (short form : {1, 0}) {
        long consumed = 0;
        auto back = Read<Isd>(form ? binary : text, form, &consumed);
        EXPECT_EQ(consumed, static_cast<long>((form ? binary : text).size()));
        EXPECT_EQ(back->IsExterior(), 1);
        EXPECT_EQ(StrovaTestAccess::ListState(*back), (State{2, 10, 3, 10}));
        EXPECT_EQ(Row(back->FaceKndx(), 2), (std::vector<int>{3, 11}));
        EXPECT_EQ(Row(back->CellJndx(), 3), (std::vector<int>{6, 24, 25}));
        EXPECT_EQ(Row(back->FaceRowNdx(), 3), (std::vector<int>{0, 1, 1}));
        EXPECT_EQ(Written(*back, form), form ? binary : text);
        EXPECT_FALSE(myfreadfailed(&context));
    }
}

TEST_F(InterfaceSurfaceDescTest, RecordMarksAbsentArraysWithFlagZero)
{
    Isd d(nullptr, 0, 1, 1, 1, 1);
    int one[] = {4};
    d.Set(1, one, one, nullptr, one, one, one, 1, one, one, nullptr, one, one);
    // Flags: face J 1, face K 0, cell J 0, cell K 1.
    const std::string binary = Bytes({0, 0}) + Ints({1, 4, 1, 4, 0, 4, 4, 4, 1, 4, 4, 0, 1, 4, 4});
    EXPECT_EQ(Hex(Written(d, 1)), Hex(binary));
    auto back = Read<Isd>(binary, 1);
    EXPECT_EQ(back->FaceKndx(), nullptr);
    EXPECT_EQ(back->CellJndx(), nullptr);
    ASSERT_NE(back->CellKndx(), nullptr);
    // Only the flag 1 counts as present.
    std::string flagTwo = binary;
    // Skips the two-byte exterior flag, the face count and the face I, then hits the last byte of
    // the big-endian J flag: 2 + 8 + 3 = 13. The record is cut right after that flag and continued
    // without J values, as the reader takes a flag of 2 for absent and goes on with the K flag.
    flagTwo[2 + 4 * 2 + 3] = 2;
    EXPECT_EQ(Read<Isd>(flagTwo.substr(0, 2 + 4 * 3) + Ints({0, 4, 4, 4, 0, 0, 0}), 1)->FaceJndx(), nullptr);
}

TEST_F(InterfaceSurfaceDescTest, ReadDescriptionGrowsWhenAppendedTo)
{
    // An empty record: the read object must still be able to grow.
    auto d = Read<Isd>(Bytes({0, 0}) + Ints({0, 0, 0, 0, 0, 0}), 1);
    ASSERT_NE(d, nullptr);
    AddThreeFaces(*d);
    EXPECT_EQ(d->FaceCount(), 3);
    EXPECT_EQ(Row(d->CellNdx(), 3), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(d->FaceJndx(), nullptr);
}

TEST_F(InterfaceSurfaceDescTest, ImpossibleCountsFailTheReadCleanly)
{
    // A negative face count, a face count far beyond the 12 bytes that follow, and a sound face
    // part whose entry count is far beyond the end. The third shows that the second count is
    // checked as well.
    const std::string cases[] = {
        Bytes({0, 1}) + Ints({-1}),
        Bytes({0, 1}) + Ints({1000000, 1, 2, 3}),
        Bytes({0, 1}) + Ints({1, 5, 0, 0, 6, 0, 1, 0x7fffffff}),
    };
    for (const std::string &bytes : cases) {
        // The failure mark lives in the context shared by the rounds, so it is cleared first;
        // otherwise a mark from one round could stand for the next.
        myfresetfailure(&context);
        auto d = Read<Isd>(bytes, 1);
        EXPECT_TRUE(myfreadfailed(&context)) << Hex(bytes);
        EXPECT_EQ(d->CellMapCount(), 0);
        EXPECT_EQ(d->CellRef(), nullptr);
    }
}

// ---------------------------------------------------------------------------
// Parametric maps

// Rows (i, j, k) with parents: (1,2,3) <- (10,20,30); (4,5,6) <- (11,21,31), (10,20,30), (12,22,32).
void AddTwoRows(Map &m)
{
    // Entries 0 and 2 hold the same parent (10, 20, 30), one in each row; the reverse lookups rely
    // on that.
    int pi0[] = {10}, pj0[] = {20}, pk0[] = {30};
    int pi1[] = {11, 10, 12}, pj1[] = {21, 20, 22}, pk1[] = {31, 30, 32};
    m.SetCellToCell(1, 2, 3, 1, pi0, pj0, pk0);
    m.SetCellToCell(4, 5, 6, 3, pi1, pj1, pk1);
}

using ParametricMapTest = RecordTest;

TEST_F(ParametricMapTest, StepsBelowOneAreRefusedWithTheirText)
{
    struct Case
    {
        int refinedRealloc, parentRealloc;
    } cases[] = {{0, 1}, {1, 0}, {1, -1}, {-4, 2}};
    for (const Case &c : cases) {
        try {
            Map m(nullptr, 2, 2, c.refinedRealloc, c.parentRealloc);
            ADD_FAILURE() << "no throw for " << c.refinedRealloc << ", " << c.parentRealloc;
        } catch (const char *text) {
            EXPECT_STREQ(text, "reallocation factors cannot be less than one");
        }
    }
}

TEST_F(ParametricMapTest, RowsAndEntriesGrowByTheirSteps)
{
    Map m(nullptr, 1, 2, 2, 1);
    AddTwoRows(m);
    // Rows: 1 -> 1 + 2; entries: 1 + 3 >= 2 -> 2 + max(1, 3).
    EXPECT_EQ(StrovaTestAccess::ListState(m), (State{3, 2, 5, 1}));
    EXPECT_EQ(Row(m.ParentNdx(), 2), (std::vector<int>{0, 1}));
    EXPECT_EQ(Row(m.ParentCount(), 2), (std::vector<int>{1, 3}));
    EXPECT_EQ(Row(m.LGRNdx(), 4), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(Row(m.ParentKNdx(), 4), (std::vector<int>{30, 31, 30, 32}));
}

TEST_F(ParametricMapTest, LookupsInBothDirections)
{
    Map m(nullptr, 2, 4, 1, 1);
    AddTwoRows(m);
    int pi[3] = {-9, -9, -9}, pj[3] = {-9, -9, -9}, pk[3] = {-9, -9, -9};
    EXPECT_EQ(m.ReadLGRCellToCell(4, -1, 6, 2, pi, pj, pk), 3);
    EXPECT_EQ((std::vector<int>(pi, pi + 3)), (std::vector<int>{11, 10, -9}));
    EXPECT_EQ((std::vector<int>(pj, pj + 2)), (std::vector<int>{21, 20}));
    EXPECT_EQ(m.ReadLGRCellToCell(4, 5, 7, 2, pi, pj, pk), -1);

    // Parent (10, 20, 30) is mapped from both rows.
    int ci[2] = {-9, -9}, cj[2] = {-9, -9}, ck[2] = {-9, -9};
    EXPECT_EQ(m.ReadParentCellToCell(10, 20, 30, 2, ci, cj, ck), 2);
    EXPECT_EQ((std::vector<int>{ci[0], cj[0], ck[0], ci[1], cj[1], ck[1]}), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    std::fill(ci, ci + 2, -9);
    EXPECT_EQ(m.ReadParentCellToCell(10, -1, -1, 1, ci, nullptr, nullptr), 2);
    EXPECT_EQ((std::vector<int>(ci, ci + 2)), (std::vector<int>{1, -9}));
    EXPECT_EQ(m.ReadParentCellToCell(13, -1, -1, 2, ci, cj, ck), -1);
}

TEST_F(ParametricMapTest, ClearMapKeepsTheStorage)
{
    Map m(nullptr, 1, 2, 2, 1);
    AddTwoRows(m);
    const State before = StrovaTestAccess::ListState(m);
    // Keeping the address shows that clearing resets the counts without allocating again: the next
    // row starts at entry 0 in the same storage. Pointers obtained before ClearMap stay valid
    // here, but what they point to is overwritten by later rows.
    int *rows = m.LGRIndx();
    m.ClearMap();
    EXPECT_EQ(m.CellToCellMapCount(), 0);
    EXPECT_EQ(m.ParentMapCount(), 0);
    EXPECT_EQ(m.ReadLGRCellToCell(1, 2, 3, 0, nullptr, nullptr, nullptr), -1);
    int p[] = {7};
    m.SetCellToCell(8, 8, 8, 1, p, p, p);
    EXPECT_EQ(m.ParentNdx()[0], 0);
    EXPECT_EQ(m.LGRIndx(), rows);
    EXPECT_EQ(StrovaTestAccess::ListState(m), before);
}

TEST_F(ParametricMapTest, CopyArrayStopsAtTheEndOfItsList)
{
    Map m(nullptr, 2, 4, 1, 1);
    AddTwoRows(m);
    int p[] = {13};
    m.SetCellToCell(7, 8, 9, 1, p, p, p);
    struct Case
    {
        Map::StrovaPMLGRArrayName which;
        int low, count, offset;
        std::vector<int> expected;
    } cases[] = {
        {Map::PARENT_I_NDX, 3, 10, 0, {12, 13, -1, -1}},
        {Map::LGR_K_NDX, 1, 10, 1, {-1, 6, 9, -1}},
        {Map::PARENT_COUNT, 0, 2, 2, {-1, -1, 1, 3}},
        {Map::LGR_NDX, 0, 4, 0, {0, 1, 1, 1}},
        {Map::PARENT_J_NDX, 5, 1, 0, {-1, -1, -1, -1}},
        {Map::PARENT_NDX, 3, 1, 0, {-1, -1, -1, -1}},
        {static_cast<Map::StrovaPMLGRArrayName>(9), 0, 2, 0, {-1, -1, -1, -1}},
    };
    for (const Case &c : cases) {
        std::vector<int> buffer(4, -1);
        m.CopyArray(c.which, c.low, c.count, buffer.data(), c.offset);
        EXPECT_EQ(buffer, c.expected) << "array " << c.which << " from " << c.low;
    }
}

TEST_F(ParametricMapTest, WithoutExpectedEntriesNoOptionalArraysAppear)
{
    Map m(nullptr, 0, 0, 1, 1);
    AddTwoRows(m);
    EXPECT_EQ(m.LGRJndx(), nullptr);
    EXPECT_EQ(m.ParentJNdx(), nullptr);
    EXPECT_EQ(m.LGRNdx(), nullptr);
    int ci[2] = {-9, -9};
    // Matches are counted, but without the reverse rows none can be written.
    EXPECT_EQ(m.ReadParentCellToCell(10, 99, 99, 2, ci, nullptr, nullptr), 2);
    EXPECT_EQ(ci[0], -9);
}

TEST_F(ParametricMapTest, SetReplacesTheContentsByCopies)
{
    Map m(nullptr, 1, 1, 1, 1);
    AddTwoRows(m);
    // Row 1 has no parents and shares its start, 1, with the row after it. The reverse rows 0 and
    // 2 skip it accordingly.
    int li[] = {1, 2, 3}, lk[] = {4, 5, 6}, pn[] = {0, 1, 1}, pc[] = {1, 0, 1};
    int pi[] = {7, 8}, pj[] = {9, 10}, rows[] = {0, 2};
    m.Set(3, li, nullptr, lk, pn, pc, 2, pi, pj, nullptr, rows);
    li[0] = 99;
    EXPECT_EQ(m.CellToCellMapCount(), 3);
    EXPECT_EQ(Row(m.LGRIndx(), 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m.LGRJndx(), nullptr);
    EXPECT_EQ(Row(m.LGRKndx(), 3), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(Row(m.ParentJNdx(), 2), (std::vector<int>{9, 10}));
    EXPECT_EQ(m.ParentKNdx(), nullptr);
    EXPECT_EQ(Row(m.LGRNdx(), 2), (std::vector<int>{0, 2}));
    int ci[2] = {}, ck[2] = {-9, -9};
    // K of the refined rows is not written when the parent has no K.
    EXPECT_EQ(m.ReadParentCellToCell(8, 10, 5, 2, ci, nullptr, ck), 1);
    EXPECT_EQ(ci[0], 3);
    EXPECT_EQ(ck[0], -9);

    // Without reverse rows the map drops its own.
    m.Set(1, li, nullptr, nullptr, pn, pc, 1, pi, nullptr, nullptr, nullptr);
    EXPECT_EQ(m.LGRNdx(), nullptr);
    EXPECT_EQ(m.ParentMapCount(), 1);
}

TEST_F(ParametricMapTest, AcceptTakesTheArraysOver)
{
    Map m(nullptr, 2, 2, 1, 1);
    AddTwoRows(m);
    m.Accept(1, new int[1]{5}, nullptr, nullptr, new int[1]{0}, new int[1]{1}, 1, new int[1]{6}, nullptr, nullptr,
             nullptr);
    EXPECT_EQ(StrovaTestAccess::ListState(m), (State{1, 1, 1, 1}));
    int pi[1] = {};
    EXPECT_EQ(m.ReadLGRCellToCell(5, 123, 456, 1, pi, nullptr, nullptr), 1);
    EXPECT_EQ(pi[0], 6);
    // The appended rows continue after the one handed over: its single entry has index 0, so they
    // start at 1 and 2.
    AddTwoRows(m);
    EXPECT_EQ(m.CellToCellMapCount(), 3);
    EXPECT_EQ(Row(m.ParentNdx(), 3), (std::vector<int>{0, 1, 2}));
}

TEST_F(ParametricMapTest, MissingCallerArraysAndNegativeCountsStayInBounds)
{
    Map m(nullptr, -2, 3, 1, 1);
    EXPECT_EQ(StrovaTestAccess::ListState(m), (State{0, 1, 3, 1}));
    // The map keeps parent J and K: missing ones are stored as 0.
    int pi[] = {4, 5};
    m.SetCellToCell(1, 1, 1, 2, pi, nullptr, nullptr);
    m.SetCellToCell(2, 2, 2, -1, nullptr, nullptr, nullptr);
    EXPECT_EQ(Row(m.ParentCount(), 2), (std::vector<int>{2, 0}));
    EXPECT_EQ(Row(m.ParentJNdx(), 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(m.ReadLGRCellToCell(2, 2, 2, 4, nullptr, nullptr, nullptr), 0);
    m.Set(2, nullptr, nullptr, nullptr, nullptr, nullptr, -4, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Row(m.LGRIndx(), 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(m.ParentMapCount(), 0);
}

TEST_F(ParametricMapTest, RecordHoldsEveryArrayInBothForms)
{
    Map m(nullptr, 2, 4, 1, 1);
    AddTwoRows(m);
    // Unlike the description's record, this one has no exterior flag, and the reverse rows at the
    // end carry a flag of their own, since a map can exist without them.
    const std::string binary = Ints({2, 1, 4, 1, 2, 5, 1, 3, 6, 0, 1, 1, 3}) +
                               Ints({4, 10, 11, 10, 12, 1, 20, 21, 20, 22, 1, 30, 31, 30, 32, 1, 0, 1, 1, 1});
    EXPECT_EQ(Hex(Written(m, 1)), Hex(binary));
    const std::string text =
        Lines({"2",  "1", "4",  "1",  "2",  "5",  "1", "3",  "6",  "0",  "1",  "1", "3", "4", "10", "11", "10",
               "12", "1", "20", "21", "20", "22", "1", "30", "31", "30", "32", "1", "0", "1", "1",  "1"});
    EXPECT_EQ(Written(m, 0), text);
    for (short form : {1, 0}) {
        long consumed = 0;
        auto back = Read<Map>(form ? binary : text, form, &consumed);
        EXPECT_EQ(consumed, static_cast<long>((form ? binary : text).size()));
        EXPECT_EQ(StrovaTestAccess::ListState(*back), (State{2, 10, 4, 10}));
        EXPECT_EQ(Row(back->LGRNdx(), 4), (std::vector<int>{0, 1, 1, 1}));
        EXPECT_EQ(Written(*back, form), form ? binary : text);
    }
}

TEST_F(ParametricMapTest, RecordWithoutReverseRowsReadsBackWithout)
{
    // One row (3) with one parent (8); J, K and the reverse rows absent.
    const std::string binary = Ints({1, 3, 0, 0, 0, 1, 1, 8, 0, 0, 0});
    // The record reads as 1 row with I 3, no J, no K, first parent 0 and count 1, then 1 parent
    // with I 8 and three zero flags. The lookup counts the match, but without reverse rows it
    // cannot name the refined cell, so -9 stays.
    auto m = Read<Map>(binary, 1);
    EXPECT_EQ(m->LGRNdx(), nullptr);
    EXPECT_EQ(m->LGRJndx(), nullptr);
    int ci[1] = {-9};
    EXPECT_EQ(m->ReadParentCellToCell(8, -1, -1, 1, ci, nullptr, nullptr), 1);
    EXPECT_EQ(ci[0], -9);
    EXPECT_EQ(Hex(Written(*m, 1)), Hex(binary));
    // Appending to a read map grows it by a step of its own.
    AddTwoRows(*m);
    EXPECT_EQ(m->CellToCellMapCount(), 3);
    EXPECT_EQ(Row(m->ParentNdx(), 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Row(m->ParentINdx(), 5), (std::vector<int>{8, 10, 11, 10, 12}));
}

TEST_F(ParametricMapTest, ImpossibleCountsFailTheReadCleanly)
{
    // In the last two cases the row part is a sound empty one and the parent count is the bad
    // number, first negative, then far beyond the two integers that follow.
    const std::string cases[] = {Ints({-5}), Ints({50000000, 1}), Ints({0, 0, 0, -1}),
                                 Ints({0, 0, 0, 0x7ffffff0, 1, 2})};
    for (const std::string &bytes : cases) {
        myfresetfailure(&context);
        auto m = Read<Map>(bytes, 1);
        EXPECT_TRUE(myfreadfailed(&context)) << Hex(bytes);
        EXPECT_EQ(m->ParentMapCount(), 0);
        // A map left over from a failed read can still be filled: it holds nothing and takes 1 + 3
        // = 4 entries.
        AddTwoRows(*m);
        EXPECT_EQ(m->ParentMapCount(), 4);
    }
}

// ---------------------------------------------------------------------------
// Attached to a refinement geometry

class AttachedMapTest : public ::testing::Test
{
protected:
    // The model comes first because the root geometry is built on it, and the refinement needs the
    // root as its parent.
    void SetUp() override
    {
        model = new StrovaModel(&context, const_cast<char *>("Maps"));
        root =
            new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 4, 0, 3, 0, 5), -999.0f);
        refinement = new StrovaGeometry(root, 1, 0, 2, 0, 4, 0, 2, 0, 4, 0, 2, 0, 4);
    }
    // The root goes before the model it was built on. The refinement is not deleted here on its
    // own, as it was built under the root.
    void TearDown() override
    {
        delete root;
        delete model;
    }

    StrovaContext context;
    StrovaModel *model = nullptr;
    StrovaGeometry *root = nullptr;
    StrovaGeometry *refinement = nullptr;
};

TEST_F(AttachedMapTest, DescriptionsJoinTheirGeometryUnlessRefused)
{
    // The constructor itself enters the description in the geometry's list, so no further call is
    // needed, and the index follows the order of construction.
    Isd *first = new Isd(refinement, 1, 2, 2, 1, 1);
    Isd *second = new Isd(refinement, 0, 0, 0, 1, 1);
    EXPECT_EQ(refinement->InterfaceSurfaceDescCount(), 2);
    EXPECT_EQ(refinement->InterfaceSurfaceDesc(0), first);
    EXPECT_EQ(refinement->InterfaceSurfaceDesc(1), second);
    EXPECT_EQ(refinement->InterfaceSurfaceDesc(2), nullptr);
    try {
        // A constructor that throws gives its memory back, so an entry made in the list before the
        // check would point at freed storage.
        new Isd(refinement, 0, 2, 2, 1, 0);
        ADD_FAILURE() << "no throw";
    } catch (const char *text) {
        EXPECT_STREQ(text, "reallocation factors cannot be less than one");
    }
    // A refused description leaves nothing behind in the list.
    EXPECT_EQ(refinement->InterfaceSurfaceDescCount(), 2);
    EXPECT_EQ(refinement->DropInterfaceSurfaceDesc(first), 1);
    EXPECT_EQ(refinement->InterfaceSurfaceDescCount(), 1);
    EXPECT_EQ(refinement->InterfaceSurfaceDesc(0), second);
}

TEST_F(AttachedMapTest, TheNewestMapIsTheGeometrysMap)
{
    Map *first = new Map(refinement, 1, 1, 1, 1);
    EXPECT_EQ(refinement->ParametricMap(), first);
    try {
        // The first map must still be in place afterwards; had the constructor replaced it before
        // refusing the step, the geometry would point at freed memory.
        new Map(refinement, 1, 1, 0, 1);
        ADD_FAILURE() << "no throw";
    } catch (const char *text) {
        EXPECT_STREQ(text, "reallocation factors cannot be less than one");
    }
    EXPECT_EQ(refinement->ParametricMap(), first);
    Map *second = new Map(refinement, 0, 0, 1, 1);
    EXPECT_EQ(refinement->ParametricMap(), second);
    // The earlier map stays its holder's to delete.
    AddTwoRows(*first);
    EXPECT_EQ(first->CellToCellMapCount(), 2);
    // The geometry gave this map up when second took its place, so it is deleted here. The one
    // still attached, second, is not.
    delete first;
}

} // namespace
