// Wellbore cells and wellbore surface crossings: cell numbers and indexes,
// the wellbore's bag of cells and the IJ surface's bag of crossings, both
// records in both forms and at both surface layouts, the cells in the
// geometry data file through save, unload, load and reopen, and what happens
// when a wellbore, an IJ surface or the whole model goes first.

#include "structure_fixture.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaIJSurface.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreCell.h"
#include "StrovaWellboreSurface.h"
#include "cBagStrovaWellboreCell.h"
#include "cBagStrovaWellboreSurface.h"
#include "cSetStrovaIJSurface.h"
#include "cSetStrovaWellboreCell.h"
#include "cSetStrovaWellboreSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Puts three indexes in one vector, so a single comparison covers them and a failure prints all
// three.
std::vector<int> Triple(int i, int j, int k)
{
    return {i, j, k};
}

// Adds one wellbore and one geometry of 10 x 20 x 5 nodes to the model of the base fixture. The
// two pointers do not own anything: the model does, and a test that drops either object must not
// use its pointer afterwards.
class WellboreCellTest : public StructureTest
{
protected:
    void SetUp() override
    {
        // The base part runs first because both helpers below build into its model.
        StructureTest::SetUp();
        wellbore = NewWellbore("W1");
        geometry = NewGeometry(10, 20, 5);
    }

    // Three trajectory nodes with x, y, z and measured depth.
    StrovaWellbore *NewWellbore(const char *name)
    {
        // Values are grouped by kind and not by node: three x, three y, three z, three depths. The
        // first node is at 0, 10, 100 with depth 1000.
        float nodes[12] = {0, 1, 2, 10, 11, 12, 100, 200, 300, 1000, 1100, 1200};
        return new StrovaWellbore(StrovaCoordinateSystem::LUF, model, Text(name), -999.0f, nodes, 0, 3);
    }

    StrovaGeometry *NewGeometry(int I, int J, int K)
    {
        // I, J and K are node counts, and the cell numbers tested below are worked out from them.
        // A count of 0 is allowed and used on purpose by one test.
        StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, I, nullptr,
                                          0.0f, 1.0f, 0, J, 0.0f, 1.0f, 0, K);
        StrovaGeometry *made = new StrovaGeometry(model, grid, -999.0f);
        model->AddGeometry(made);
        return made;
    }

    static cSetStrovaWellboreCell *Cells(StrovaGeometry *g) { return StrovaTestAccess::GeometryWellboreCells(*g); }
    // Counts the wellbore's cells over all geometries together, so a second geometry holding a
    // copy of a cell raises it.
    static int BagCount(StrovaWellbore *w) { return w->CellIntersections()->Count(); }

    std::string Written(StrovaGeometry *g, short binary, int version)
    {
        // The record form is kept in the shared context and stays as last set. Each helper sets it
        // itself, so the result does not depend on what a test read or wrote before.
        UseRecordForm(context, binary, version);
        return BytesWrittenBy([&](FILE *file) { Cells(g)->Archive(&context, file); });
    }

    // Reads the set into the geometry and relinks it, as loading the data does.
    void ReadInto(StrovaGeometry *g, const std::string &bytes, short binary, int version)
    {
        UseRecordForm(context, binary, version);
        ReadFromBytes(bytes, [&](FILE *file) { Cells(g)->UnArchive(&context, file); });
        // Reading gives cells that know only a stored identifier. Relinking turns it into a
        // wellbore and enters the cell in that wellbore's bag, so before this step the bag counts
        // would be unchanged.
        Cells(g)->Relink(g);
    }

    StrovaWellbore *wellbore = nullptr;
    StrovaGeometry *geometry = nullptr;
};

// ---------------------------------------------------------------------------
// Cell numbers and indexes

TEST_F(WellboreCellTest, CellNumbersCountIFastestOverNodeCountsAndIndexesComeBack)
{
    struct Case
    {
        int i, j, k, number;
    };
    // Axes of 10, 20 and 5 nodes: i + 10 j + 200 k.
    const Case cases[] = {{3, 4, 2, 443}, {0, 0, 0, 0}, {9, 0, 0, 9}, {0, 1, 0, 10}, {0, 0, 1, 200}, {9, 19, 4, 999}};
    // The factors come from the node counts: (3, 4, 2) is 3 + 40 + 400 = 443 and the last node (9,
    // 19, 4) is 9 + 190 + 800 = 999. Cells are added in table order, and the checks below rely on
    // that order.
    for (const Case &c : cases)
        geometry->SetWellboreIntersection(wellbore, c.i, c.j, c.k);
    const int w = wellbore->Identifier();
    // The number is not available through a method used here, so it is read from the written
    // bytes: a count, then a wellbore identifier and a cell number for each cell.
    std::string expected = Int32(6);
    for (const Case &c : cases)
        expected += Ints({w, c.number});
    EXPECT_EQ(Written(geometry, 1, 36), expected);
    for (int n = 0; n < 6; n++) {
        SCOPED_TRACE(n);
        StrovaWellboreCell *cell = geometry->NthWellboreCell(n);
        ASSERT_NE(cell, nullptr);
        // Starting from -7, which is no valid index, shows whether all three values were really
        // stored.
        int i = -7, j = -7, k = -7;
        cell->CellIndex(geometry, i, j, k);
        EXPECT_EQ(Triple(i, j, k), Triple(cases[n].i, cases[n].j, cases[n].k));
    }
    // Six cells occupy 0 to 5; a position on either side of that gives null.
    EXPECT_EQ(geometry->NthWellboreCell(6), nullptr);
    EXPECT_EQ(geometry->NthWellboreCell(-1), nullptr);
}

TEST_F(WellboreCellTest, CellIndexIntoAnArrayStoresOnlyWhatItsSizeHolds)
{
    geometry->SetWellboreIntersection(wellbore, 3, 4, 2);
    StrovaWellboreCell *cell = geometry->NthWellboreCell(0);
    ASSERT_NE(cell, nullptr);
    // Row size + 1 belongs to size, so the first two rows are for -1 and 0, which store nothing. A
    // size of 4 stores three values and leaves the fourth entry alone.
    const std::vector<std::vector<int>> expected = {{-7, -7, -7, -7}, {-7, -7, -7, -7}, {3, -7, -7, -7},
                                                    {3, 4, -7, -7},   {3, 4, 2, -7},    {3, 4, 2, -7}};
    for (int size = -1; size <= 4; size++) {
        SCOPED_TRACE(size);
        // The array always has four entries, whatever size is passed, so a write beyond the stated
        // size lands inside it and is seen in the comparison.
        std::vector<int> out(4, -7);
        cell->CellIndex(geometry, out.data(), size);
        EXPECT_EQ(out, expected[size + 1]);
    }
    // A null array has to be accepted even with a size that promises room. There is no result to
    // compare; the call just has to return.
    cell->CellIndex(geometry, nullptr, 3);
}

// The indexes follow the grid of the geometry given; one whose first two
// axes span no node has no cell to give, and answers -1.
TEST_F(WellboreCellTest, CellIndexUsesTheGeometryGivenAndMinusOneWithoutALayer)
{
    geometry->SetWellboreIntersection(wellbore, 3, 4, 2);
    StrovaWellboreCell *cell = geometry->NthWellboreCell(0);
    int i = 0, j = 0, k = 0;
    // The same number 443 is split by other node counts. A layer of 100 x 2 has 200 nodes, so k =
    // 2 with 43 left over, which makes i = 43 and j = 0.
    cell->CellIndex(NewGeometry(100, 2, 3), i, j, k);
    EXPECT_EQ(Triple(i, j, k), Triple(43, 0, 2));
    StrovaGeometry *flat =
        new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 0, 0, 0, 0, 0), -999.0f);
    model->AddGeometry(flat);
    // Ten by zero nodes give an empty layer although the other counts are not zero. Splitting a
    // number by that layer size would divide by zero.
    StrovaGeometry *thin = NewGeometry(10, 0, 5);
    for (StrovaGeometry *g : {flat, thin, static_cast<StrovaGeometry *>(nullptr)}) {
        // The indexes are reset in each turn, so the -1 left by one geometry cannot pass for the
        // answer of the next.
        i = j = k = 5;
        cell->CellIndex(g, i, j, k);
        EXPECT_EQ(Triple(i, j, k), Triple(-1, -1, -1));
        std::vector<int> out(3, 5);
        cell->CellIndex(g, out.data(), 3);
        EXPECT_EQ(out, Triple(-1, -1, -1));
    }
}

// ---------------------------------------------------------------------------
// What a cell answers, and the wellbore's bag

TEST_F(WellboreCellTest, ACellJoinsItsWellboresBagAndLeavesItWhenDropped)
{
    StrovaWellbore *other = NewWellbore("W2");
    geometry->SetWellboreIntersection(wellbore, 3, 4, 2);
    geometry->SetWellboreIntersection(other, 1, 1, 1);
    geometry->SetWellboreIntersection(wellbore, 0, 0, 0);
    // A cell names a wellbore.
    geometry->SetWellboreIntersection(nullptr, 1, 2, 3);
    // Four calls were made and three cells exist: the one without a wellbore added nothing.
    ASSERT_EQ(Cells(geometry)->Count(), 3);
    StrovaWellboreCell *first = geometry->NthWellboreCell(0);
    // Position 2 in the geometry but position 1 in the wellbore's bag, because the cell between
    // belongs to the other wellbore.
    StrovaWellboreCell *third = geometry->NthWellboreCell(2);
    EXPECT_EQ(first->IsA(), S_StrovaWellboreCell);
    EXPECT_EQ(first->IsOfType(S_StrovaWellboreCell), 1);
    EXPECT_EQ(first->IsOfType(S_StrovaObject), 1);
    EXPECT_EQ(first->IsOfType(S_StrovaWellboreSurface), 0);
    EXPECT_EQ(first->Wellbore(), wellbore);
    EXPECT_EQ(first->Geometry(), geometry);
    EXPECT_NE(first->Identifier(), third->Identifier());

    ASSERT_EQ(BagCount(wellbore), 2);
    EXPECT_EQ(wellbore->CellIntersections()->NthObject(0), first);
    EXPECT_EQ(wellbore->CellIntersections()->NthObject(1), third);
    EXPECT_EQ(BagCount(other), 1);

    // Another geometry's cell, or none, is not this one's to drop.
    StrovaGeometry *second = NewGeometry(2, 2, 2);
    EXPECT_EQ(second->DropStrovaWellboreCell(first), 0);
    EXPECT_EQ(geometry->DropStrovaWellboreCell(nullptr), 0);
    EXPECT_EQ(BagCount(wellbore), 2);
    EXPECT_EQ(geometry->DropStrovaWellboreCell(first), 1);
    EXPECT_EQ(BagCount(wellbore), 1);
    EXPECT_EQ(wellbore->CellIntersections()->NthObject(0), third);
    // The set closes up after a drop: what was position 1 is now position 0. The pointer first
    // must not be used any more.
    EXPECT_EQ(geometry->NthWellboreCell(0)->Wellbore(), other);

    // Dropping the geometry takes its cells out of the bags.
    model->DropGeometry(geometry);
    // Both wellbores outlive the geometry, and their bags must not keep pointers to its deleted
    // cells.
    EXPECT_EQ(BagCount(wellbore), 0);
    EXPECT_EQ(BagCount(other), 0);
}

// ---------------------------------------------------------------------------
// The record in the geometry data file

TEST_F(WellboreCellTest, RecordsInBothFormsReadBackOntoTheirWellbores)
{
    StrovaWellbore *other = NewWellbore("W2");
    geometry->SetWellboreIntersection(wellbore, 3, 4, 2);
    geometry->SetWellboreIntersection(other, 0, 0, 1);
    // Identifiers are given out by the program, so the expected bytes are built from the real ones
    // and not from fixed numbers.
    const int w = wellbore->Identifier();
    const int o = other->Identifier();
    struct Case
    {
        short binary;
        int version;
        std::string bytes;
    };
    // No comment line and no identifier, at any version.
    const std::vector<Case> cases = {
        {1, 36, Ints({2, w, 443, o, 200})},
        {1, 9, Ints({2, w, 443, o, 200})},
        {0, 36, Lines({"2", N(w), "443", N(o), "200"})},
        {0, 19, Lines({"2", N(w), "443", N(o), "200"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        EXPECT_EQ(Written(geometry, c.binary, c.version), c.bytes);
        // The reader needs the same node counts as the writer. The record holds the bare cell
        // number, and only with these counts does 443 mean (3, 4, 2) again.
        StrovaGeometry *reader = NewGeometry(10, 20, 5);
        ReadInto(reader, c.bytes, c.binary, c.version);
        EXPECT_FALSE(myfreadfailed(&context));
        ASSERT_EQ(Cells(reader)->Count(), 2);
        StrovaWellboreCell *read = reader->NthWellboreCell(0);
        EXPECT_EQ(read->Wellbore(), wellbore);
        EXPECT_EQ(read->Geometry(), reader);
        EXPECT_EQ(reader->NthWellboreCell(1)->Wellbore(), other);
        int i = 0, j = 0, k = 0;
        read->CellIndex(reader, i, j, k);
        EXPECT_EQ(Triple(i, j, k), Triple(3, 4, 2));
        // One cell from the fixture's geometry and one from the reader, both naming the same
        // wellbore.
        EXPECT_EQ(BagCount(wellbore), 2);
        EXPECT_EQ(BagCount(other), 2);
        // Writing what was read must give the same bytes, so nothing is lost or reordered on the
        // way.
        EXPECT_EQ(Written(reader, c.binary, c.version), c.bytes);
        // Removing the reader brings the bag back to one cell, so the next case starts from the
        // same counts.
        model->DropGeometry(reader);
        EXPECT_EQ(BagCount(wellbore), 1);
    }
}

// A cell whose wellbore the model does not hold joins no bag and keeps the
// stored identifier, which it writes back; relinking again changes nothing.
TEST_F(WellboreCellTest, ACellNamingNoWellboreStaysUnlinkedAndKeepsItsIdentifier)
{
    const int w = wellbore->Identifier();
    // An identifier nothing has, zero, a negative one, and one that exists but belongs to a
    // geometry. The last shows that the kind of object is checked as well as the number.
    for (int named : {99999, 0, -4, geometry->Identifier()}) {
        SCOPED_TRACE(named);
        StrovaGeometry *reader = NewGeometry(10, 20, 5);
        // The cell that cannot be linked comes first and a good one follows, so the test also
        // shows that the first does not stop the second from being read and linked.
        std::string bytes = Ints({2, named, 7, w, 8});
        ReadInto(reader, bytes, 1, 36);
        EXPECT_FALSE(myfreadfailed(&context));
        ASSERT_EQ(Cells(reader)->Count(), 2);
        EXPECT_EQ(reader->NthWellboreCell(0)->Wellbore(), nullptr);
        EXPECT_EQ(reader->NthWellboreCell(0)->Geometry(), reader);
        EXPECT_EQ(reader->NthWellboreCell(1)->Wellbore(), wellbore);
        // ReadInto has relinked once already. The second pass must neither enter the good cell in
        // the bag twice nor clear the identifier of the other.
        Cells(reader)->Relink(reader);
        EXPECT_EQ(BagCount(wellbore), 1);
        // The unlinked cell has no wellbore to ask, so it must write the identifier it was read
        // with; losing it would change the file at the next save.
        EXPECT_EQ(Written(reader, 1, 36), bytes);
        model->DropGeometry(reader);
        EXPECT_EQ(BagCount(wellbore), 0);
    }
}

TEST_F(WellboreCellTest, CutOrOverlongRecordsFailCleanly)
{
    StrovaGeometry *counted = NewGeometry(10, 20, 5);
    // The count promises 100000 cells and the bytes hold one. The read has to fail when the data
    // runs out, and the set must not keep the one cell that was complete.
    ReadInto(counted, Ints({100000, wellbore->Identifier(), 1}), 1, 36);
    EXPECT_TRUE(myfreadfailed(&context));
    EXPECT_EQ(Cells(counted)->Count(), 0);
    // A negative count is refused as a failed read and is not taken for an empty set.
    ReadInto(counted, Ints({-1}), 1, 36);
    EXPECT_TRUE(myfreadfailed(&context));

    geometry->SetWellboreIntersection(wellbore, 3, 4, 2);
    geometry->SetWellboreIntersection(wellbore, 1, 0, 0);
    for (short binary : {short(1), short(0)}) {
        std::string whole = Written(geometry, binary, 36);
        // Tries each shorter length, from no bytes to one byte less than the whole. This covers
        // cuts in the count, between two values and inside one.
        for (size_t cut = 0; cut < whole.size(); cut++) {
            // The last text value without its line end still reads whole.
            if (!binary && cut == whole.size() - 1)
                continue;
            SCOPED_TRACE(std::to_string(binary) + " cut at " + std::to_string(cut));
            // A fresh geometry for each cut keeps the leftovers of one failed read out of the
            // next.
            StrovaGeometry *reader = NewGeometry(10, 20, 5);
            ReadInto(reader, whole.substr(0, cut), binary, 36);
            EXPECT_TRUE(myfreadfailed(&context));
            model->DropGeometry(reader);
        }
    }
    // The two cells are those of the fixture's geometry. Whatever the failed reads had built must
    // not remain in the bag once the readers are gone.
    EXPECT_EQ(BagCount(wellbore), 2);
}

// ---------------------------------------------------------------------------
// Through the data file: save, unload, load, reopen

TEST_F(WellboreCellTest, TheDataFileHoldsTheCellAndUnloadAndLoadMoveItThroughTheBag)
{
    // One cell is enough: (3, 4, 2) has a number that uses all three axes, so a wrong order of the
    // counts would change it.
    geometry->SetWellboreIntersection(wellbore, 3, 4, 2);
    const int w = wellbore->Identifier();
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary);
        std::string name = binary ? "m.bin" : "m.txt";
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        // Every write raises the save counter: the first save, the unload
        // of the new geometry and the save to the second path.
        const int counter = binary ? 1 : 3;
        // The data file stands beside the model file and is named after it, with the geometry's
        // identifier as its ending.
        std::string data = ReadFileBytes(Path(name) + "." + N(geometry->Identifier()));
        // Header, save counter, missing value, node counts and 200 empty
        // columns, then no surface cell and the one wellbore cell.
        if (binary) {
            std::string head = std::string(1, '\3') + "Strova Geometry File";
            // The parts add up to 857 bytes: 21 for the header, 4 for the counter, 16 for the
            // missing value and three counts, 800 for the columns and 16 for the cell records. The
            // length is tested first because the pieces below are cut at fixed positions.
            ASSERT_GE(data.size(), 857u);
            EXPECT_EQ(data.substr(0, 21), head);
            EXPECT_EQ(data.substr(21, 4), Int32(counter));
            EXPECT_EQ(data.substr(25, 16), Float32(-999.0f) + Ints({10, 20, 5}));
            // One empty count of 4 bytes for each of the 10 x 20 = 200 columns.
            EXPECT_EQ(data.substr(41, 800), std::string(800, '\0'));
            // Zero surface cells, one wellbore cell, then its wellbore and number. The two counts
            // are separate, so an empty first set still takes its 4 bytes.
            EXPECT_EQ(data.substr(841, 16), Ints({0, 1, w, 443}));
        } else {
            // The text form holds a comment line after the counter, which the binary form does not
            // have. Each value is on a line of its own.
            std::string head =
                Lines({"Strova Geometry File Version 3", N(counter), "; Strova Geometry", "-999", "10", "20", "5"});
            std::string columns;
            for (int n = 0; n < 200; n++)
                columns += "0\n";
            std::string expected = head + columns + Lines({"0", "1", N(w), "443"});
            // Only the beginning is compared, up to and including the wellbore cell; the test
            // makes no statement about what comes after it.
            EXPECT_EQ(data.substr(0, expected.size()), expected);
        }

        ASSERT_EQ(geometry->Unload(), 1);
        // Loading builds new cells, so pointers taken before the unload are no longer valid. The
        // cell is fetched again from the bag and has to be the same object as the geometry's first
        // one.
        EXPECT_EQ(BagCount(wellbore), 0);
        EXPECT_EQ(geometry->NthWellboreCell(0), nullptr);
        ASSERT_EQ(geometry->Load(), 1);
        ASSERT_EQ(BagCount(wellbore), 1);
        StrovaWellboreCell *cell = wellbore->CellIntersections()->NthObject(0);
        EXPECT_EQ(cell, geometry->NthWellboreCell(0));
        EXPECT_EQ(cell->Geometry(), geometry);
        int i = 0, j = 0, k = 0;
        cell->CellIndex(geometry, i, j, k);
        EXPECT_EQ(Triple(i, j, k), Triple(3, 4, 2));
    }
}

// The geometry of a block unit, which every version holds: from 14 on in
// its data file, at 9 inline in the model file, read with the model.
TEST_F(WellboreCellTest, AReopenedModelLinksTheCellsToItsOwnWellbore)
{
    // The fixture's geometry is replaced by the block unit's, and the member is set again at once
    // so that it does not point to the dropped one.
    model->DropGeometry(geometry);
    StrovaBlockUnit *blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 1.0f, 0, 10, 0.0f,
                                                     1.0f, 0, 20, 0.0f, 1.0f, 0, 5, -999.0f);
    geometry = blockUnit->GridGeometry(0);
    ASSERT_NE(geometry, nullptr);
    geometry->SetWellboreIntersection(wellbore, 3, 4, 2);
    StrovaWellbore *other = NewWellbore("W2");
    geometry->SetWellboreIntersection(other, 1, 1, 1);
    struct Case
    {
        short binary;
        int version;
    };
    // Both forms are tried, with versions on either side of the change from inline storage to data
    // files.
    for (const Case &c : {Case{1, 36}, Case{0, 36}, Case{1, 28}, Case{0, 20}, Case{1, 19}, Case{1, 9}, Case{0, 9}}) {
        std::string name = "m" + N(c.version) + (c.binary ? ".bin" : ".txt");
        ASSERT_NO_FATAL_FAILURE(Save(name, c.binary, c.version));
        // One saved file is opened in both ways: delayed leaves the geometry data for a later
        // load, the other reads it during opening.
        for (bool delayed : {true, false}) {
            SCOPED_TRACE(name + (delayed ? " delayed" : " at once"));
            std::unique_ptr<StrovaModel> opened = Reopen(name, delayed, false);
            ASSERT_NE(opened, nullptr);
            ASSERT_EQ(opened->WellboreCount(), 2);
            StrovaWellbore *first = opened->NthStrovaWellbore(0);
            StrovaWellbore *second = opened->NthStrovaWellbore(1);
            ASSERT_NE(opened->NthStrovaBlock(0), nullptr);
            ASSERT_NE(opened->NthStrovaBlock(0)->NthStrovaBlockUnit(0), nullptr);
            StrovaGeometry *g = opened->NthStrovaBlock(0)->NthStrovaBlockUnit(0)->GridGeometry(0);
            ASSERT_NE(g, nullptr);
            // Cells are there right after opening if loading was not delayed, or if the version
            // keeps them inline, where they are read with the model either way. In the other cases
            // the bags stay empty until Load.
            const bool atOnce = !delayed || IsOldestWritten(c.version);
            EXPECT_EQ(g->IsLoaded(), atOnce ? 1 : 0);
            EXPECT_EQ(BagCount(first), atOnce ? 1 : 0);
            if (!atOnce) {
                ASSERT_EQ(g->Load(), 1);
            }
            ASSERT_EQ(BagCount(first), 1);
            ASSERT_EQ(BagCount(second), 1);
            // The cells must point to the wellbores of the reopened model. The original model is
            // still alive here, so a link to its wellbores would not crash and has to be ruled out
            // by comparing pointers.
            EXPECT_EQ(g->NthWellboreCell(0)->Wellbore(), first);
            EXPECT_EQ(g->NthWellboreCell(1)->Wellbore(), second);
            int i = 0, j = 0, k = 0;
            g->NthWellboreCell(0)->CellIndex(g, i, j, k);
            EXPECT_EQ(Triple(i, j, k), Triple(3, 4, 2));
            // The inline version is left out of the unloading check. For the others, unloading
            // must empty the bag just as it does in the model that wrote the file.
            if (!IsOldestWritten(c.version)) {
                EXPECT_EQ(g->Unload(), 1);
                EXPECT_EQ(BagCount(first), 0);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// When the wellbore or the model goes first

// A dropped wellbore takes its cells out of every geometry, refinements
// included; the cells of other wellbores stay.
TEST_F(WellboreCellTest, DroppingAWellboreDeletesItsCellsInEveryGeometry)
{
    StrovaWellbore *other = NewWellbore("W2");
    // The refinement hangs under the first geometry and is not added to the model by itself, so it
    // is reached only by going down from its parent.
    StrovaGeometry *refinement = new StrovaGeometry(geometry, 1, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2);
    StrovaGeometry *second = NewGeometry(2, 2, 2);
    geometry->SetWellboreIntersection(wellbore, 3, 4, 2);
    geometry->SetWellboreIntersection(other, 1, 1, 1);
    refinement->SetWellboreIntersection(wellbore, 0, 0, 0);
    second->SetWellboreIntersection(wellbore, 1, 1, 1);
    // One cell each in the first geometry, its refinement and the second geometry. The cell of the
    // other wellbore is not in this bag.
    ASSERT_EQ(BagCount(wellbore), 3);

    std::unique_ptr<StrovaModel> foreign(NewNorth("Elsewhere"));
    // A model drops only wellbores it holds. The refusal must come before any cell is touched,
    // which the unchanged count confirms.
    EXPECT_EQ(foreign->DropStrovaWellbore(wellbore), 0);
    EXPECT_EQ(model->DropStrovaWellbore(nullptr), 0);
    EXPECT_EQ(BagCount(wellbore), 3);

    // The wellbore is deleted here along with its three cells, so from now on only the other one
    // may be used.
    ASSERT_EQ(model->DropStrovaWellbore(wellbore), 1);
    ASSERT_EQ(Cells(geometry)->Count(), 1);
    EXPECT_EQ(geometry->NthWellboreCell(0)->Wellbore(), other);
    EXPECT_EQ(Cells(refinement)->Count(), 0);
    EXPECT_EQ(Cells(second)->Count(), 0);
    EXPECT_EQ(BagCount(other), 1);
    // The remaining cell (1, 1, 1) keeps its number 1 + 10 + 200 = 211 and moves up to be the only
    // record.
    EXPECT_EQ(Written(geometry, 1, 36), Ints({1, other->Identifier(), 1 + 10 + 200}));
}

// Before the model goes, every geometry lets its cells go while the
// wellbores they name still exist: the model deletes its wellbores before
// the geometries of its geobody parts.
TEST_F(WellboreCellTest, PreparingForTheModelsDeletionReleasesTheCells)
{
    StrovaGeometry *refinement = new StrovaGeometry(geometry, 1, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2);
    geometry->SetWellboreIntersection(wellbore, 3, 4, 2);
    refinement->SetWellboreIntersection(wellbore, 0, 0, 0);
    // The preparation is called directly and not by deleting the model, so that the sets and the
    // bag still exist and can be counted afterwards.
    StrovaTestAccess::PrepareGeometryForModelDelete(*geometry);
    EXPECT_EQ(Cells(geometry)->Count(), 0);
    EXPECT_EQ(Cells(refinement)->Count(), 0);
    EXPECT_EQ(BagCount(wellbore), 0);
}

TEST_F(WellboreCellTest, TheModelGoesWithCellsInEveryKindOfGeometry)
{
    StrovaGeobody *body = new StrovaGeobody(Text("G1"), model);
    StrovaGeobodyPart *part = new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, body, 0.0f, 1.0f, 0, 3, 0.0f, 1.0f, 0,
                                                    3, 0.0f, 1.0f, 0, 3, -999.0f);
    ASSERT_GE(part->GeometryCount(), 1);
    // Three owners are covered, each with a cell on the same wellbore: a geobody part here, then a
    // block unit, then the model itself.
    part->GridGeometry(0)->SetWellboreIntersection(wellbore, 1, 1, 1);
    StrovaBlockUnit *blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 1.0f, 0, 3, 0.0f,
                                                     1.0f, 0, 3, 0.0f, 1.0f, 0, 3, -999.0f);
    ASSERT_GE(blockUnit->GeometryCount(), 1);
    blockUnit->GridGeometry(0)->SetWellboreIntersection(wellbore, 2, 2, 2);
    geometry->SetWellboreIntersection(wellbore, 3, 4, 2);
    EXPECT_EQ(BagCount(wellbore), 3);
    // There is nothing left to compare after this; the test is that the deletion runs through,
    // whatever order the owners go in. All pointers into the model are dead, and model is cleared
    // so that it is not used again.
    delete model;
    model = nullptr;
}

// ---------------------------------------------------------------------------
// Wellbore surface crossings

class WellboreSurfaceTest : public WellboreCellTest
{
protected:
    // Adds two surfaces of different kinds, a section and a reference surface, and takes the first
    // IJ surface of each. Surface and IJ surface have different identifiers, which lets the tests
    // see which of the two a record names.
    void SetUp() override
    {
        WellboreCellTest::SetUp();
        section = new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), model, StrovaSurface::FAULT, 0, 2, 0, 2,
                                    -999.0f);
        ij = section->NthIJSurface(0);
        reference =
            new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
        referenceIJ = reference->NthIJSurface(0);
    }

    // A crossing is in two lists: the wellbore's set, from which it is dropped and deleted, and
    // this bag of the IJ surface, which only refers to it. The tests check both because each has
    // to follow the other.
    static cBagStrovaWellboreSurface *Bag(StrovaIJSurface *s) { return StrovaTestAccess::IJWellboreSurfaces(*s); }
    static cSetStrovaWellboreSurface *Crossings(StrovaWellbore *w) { return StrovaTestAccess::WellboreSurfaceSet(*w); }

    std::string WrittenCrossings(StrovaWellbore *w, short binary, int version)
    {
        UseRecordForm(context, binary, version);
        return BytesWrittenBy([&](FILE *file) { Crossings(w)->Archive(&context, file); });
    }

    // Reads the crossings into the wellbore's set and relinks them, as the
    // wellbore's reading and relinking do.
    void ReadCrossings(StrovaWellbore *w, const std::string &bytes, short binary, int version)
    {
        UseRecordForm(context, binary, version);
        ReadFromBytes(bytes, [&](FILE *file) { Crossings(w)->UnArchive(&context, file); });
        // As with the cells, reading leaves only identifiers; the crossings find their surfaces
        // and enter the bags in this step.
        Crossings(w)->Relink(w);
    }

    // A record is 16 bytes: the identifier, U, V and the depth. The three values are sums of
    // powers of two, so a float holds them exactly and both the text and the equality checks are
    // free of rounding.
    static std::string Crossing(int named) { return Int32(named) + Float32(1.5f) + Float32(-0.25f) + Float32(1234.5f); }
    static std::string CrossingText(int named) { return Lines({N(named), "1.5", "-0.25", "1234.5"}); }

    StrovaSection *section = nullptr;
    StrovaIJSurface *ij = nullptr;
    StrovaReferenceSurface *reference = nullptr;
    StrovaIJSurface *referenceIJ = nullptr;
};

TEST_F(WellboreSurfaceTest, ACrossingKeepsItsValuesAndJoinsBothLists)
{
    // The constructor enters the crossing in both lists, so there is no separate call to add it.
    // Other tests therefore create crossings without keeping the pointer.
    StrovaWellboreSurface *crossing = new StrovaWellboreSurface(wellbore, ij, 1.5f, -0.25f, 1234.5f);
    StrovaWellboreSurface *second = new StrovaWellboreSurface(wellbore, referenceIJ, 0.0f, 1.0f, 2.0f);
    EXPECT_EQ(crossing->Wellbore(), wellbore);
    EXPECT_EQ(crossing->Surface(), ij);
    EXPECT_EQ(crossing->U(), 1.5f);
    EXPECT_EQ(crossing->V(), -0.25f);
    EXPECT_EQ(crossing->MD(), 1234.5f);
    EXPECT_EQ(crossing->IsA(), S_StrovaWellboreSurface);
    EXPECT_EQ(crossing->IsOfType(S_StrovaWellboreSurface), 1);
    EXPECT_EQ(crossing->IsOfType(S_StrovaObject), 1);
    EXPECT_EQ(crossing->IsOfType(S_StrovaWellboreCell), 0);
    EXPECT_NE(crossing->Identifier(), second->Identifier());
    ASSERT_EQ(wellbore->WellboreSurfaceCount(), 2);
    EXPECT_EQ(wellbore->NthStrovaWellboreSurface(0), crossing);
    EXPECT_EQ(wellbore->NthStrovaWellboreSurface(1), second);
    ASSERT_EQ(Bag(ij)->Count(), 1);
    EXPECT_EQ(Bag(ij)->NthObject(0), crossing);
    EXPECT_EQ(Bag(referenceIJ)->Count(), 1);

    // A wellbore refuses to drop a crossing that is in another wellbore's set, and the bag must
    // not change.
    EXPECT_EQ(NewWellbore("W2")->DropStrovaWellboreSurface(crossing), 0);
    EXPECT_EQ(Bag(ij)->Count(), 1);
    EXPECT_EQ(wellbore->DropStrovaWellboreSurface(crossing), 1);
    EXPECT_EQ(Bag(ij)->Count(), 0);
    EXPECT_EQ(wellbore->WellboreSurfaceCount(), 1);
    // A deleted wellbore takes its crossings out of the bags.
    ASSERT_EQ(model->DropStrovaWellbore(wellbore), 1);
    // The crossing second went with its wellbore, while the surface stays and must be left with an
    // empty bag.
    EXPECT_EQ(Bag(referenceIJ)->Count(), 0);
}

// From 23 on a crossing names its IJ surface, before that the IJ surface's
// surface; read back, it lies on that surface's first IJ surface.
TEST_F(WellboreSurfaceTest, RecordsAtBothLayoutsInBothForms)
{
    // Both crossings have the same three values, so the two records differ in the identifier alone
    // and the Crossing helper can build either one.
    new StrovaWellboreSurface(wellbore, ij, 1.5f, -0.25f, 1234.5f);
    new StrovaWellboreSurface(wellbore, referenceIJ, 1.5f, -0.25f, 1234.5f);
    const int s = ij->Identifier(), f = section->Identifier();
    const int rs = referenceIJ->Identifier(), r = reference->Identifier();
    struct Case
    {
        short binary;
        int version;
        std::string bytes;
    };
    // Versions 22 and 23 stand on the two sides of the change: the layout is the same and just the
    // identifier differs. With two records the binary form is 4 + 2 * 16 = 36 bytes long.
    const std::vector<Case> cases = {
        {1, 36, Int32(2) + Crossing(s) + Crossing(rs)},
        {1, 23, Int32(2) + Crossing(s) + Crossing(rs)},
        {1, 22, Int32(2) + Crossing(f) + Crossing(r)},
        {1, 9, Int32(2) + Crossing(f) + Crossing(r)},
        {0, 36, Lines({"2"}) + CrossingText(s) + CrossingText(rs)},
        {0, 22, Lines({"2"}) + CrossingText(f) + CrossingText(r)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        EXPECT_EQ(WrittenCrossings(wellbore, c.binary, c.version), c.bytes);
        StrovaWellbore *reader = NewWellbore("R");
        ReadCrossings(reader, c.bytes, c.binary, c.version);
        EXPECT_FALSE(myfreadfailed(&context));
        ASSERT_EQ(reader->WellboreSurfaceCount(), 2);
        StrovaWellboreSurface *read = reader->NthStrovaWellboreSurface(0);
        EXPECT_EQ(read->Wellbore(), reader);
        // At version 22 the record names the section, so reaching its IJ surface takes one more
        // step than at 23. The result must be the same.
        EXPECT_EQ(read->Surface(), ij);
        EXPECT_EQ(read->U(), 1.5f);
        EXPECT_EQ(read->V(), -0.25f);
        EXPECT_EQ(read->MD(), 1234.5f);
        EXPECT_EQ(reader->NthStrovaWellboreSurface(1)->Surface(), referenceIJ);
        // The original crossing and the reader's copy lie on the same IJ surface.
        EXPECT_EQ(Bag(ij)->Count(), 2);
        EXPECT_EQ(WrittenCrossings(reader, c.binary, c.version), c.bytes);
        // Relinking again keeps each crossing in the bag once.
        Crossings(reader)->Relink(reader);
        EXPECT_EQ(Bag(ij)->Count(), 2);
        // Dropping the reader deletes its crossings and returns the bag to one entry for the next
        // case.
        ASSERT_EQ(model->DropStrovaWellbore(reader), 1);
        EXPECT_EQ(Bag(ij)->Count(), 1);
    }
}

// A stored identifier finds only what its layout names; a crossing that
// finds nothing stays without a surface, fails nothing and writes the
// identifier back. A surface without IJ surfaces gives none.
TEST_F(WellboreSurfaceTest, StoredIdentifiersFindOnlyWhatTheLayoutNames)
{
    StrovaSection *bare =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F2"), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    // The section stays in the model with its identifier but has no IJ surface left. At version 22
    // it will be found and still lead to nothing.
    StrovaTestAccess::DeleteIJSurfaces(*bare);
    ASSERT_EQ(bare->NthIJSurface(0), nullptr);
    struct Case
    {
        int version;
        int named;
        StrovaIJSurface *found;
    };
    // From 23 on the section's own identifier finds nothing, and before that the IJ surface's
    // finds nothing, although both objects exist. A wellbore's identifier shows that other kinds
    // of object are not accepted either.
    const Case cases[] = {
        {36, ij->Identifier(), ij},
        {36, referenceIJ->Identifier(), referenceIJ},
        {36, section->Identifier(), nullptr},
        {36, 0, nullptr},
        {36, 99999, nullptr},
        {22, section->Identifier(), ij},
        {22, reference->Identifier(), referenceIJ},
        {22, ij->Identifier(), nullptr},
        {22, bare->Identifier(), nullptr},
        {22, 99999, nullptr},
        {22, wellbore->Identifier(), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " names " + std::to_string(c.named));
        StrovaWellbore *reader = NewWellbore("R");
        std::string bytes = Int32(1) + Crossing(c.named);
        ReadCrossings(reader, bytes, 1, c.version);
        EXPECT_FALSE(myfreadfailed(&context));
        ASSERT_EQ(reader->WellboreSurfaceCount(), 1);
        EXPECT_EQ(reader->NthStrovaWellboreSurface(0)->Surface(), c.found);
        // The written bytes are compared where no surface was found, since there the identifier
        // has to come from what the crossing kept.
        if (c.found == nullptr) {
            EXPECT_EQ(WrittenCrossings(reader, 1, c.version), bytes);
        }
        model->DropStrovaWellbore(reader);
    }
}

// A crossing whose IJ surface goes first forgets it and then names none.
TEST_F(WellboreSurfaceTest, ACrossingOutlivingItsSurfaceWritesZero)
{
    StrovaWellboreSurface *onSection = new StrovaWellboreSurface(wellbore, ij, 1.5f, -0.25f, 1234.5f);
    // A second IJ surface on the reference surface can be dropped alone. The two cases then
    // differ: ij goes because its whole section goes, extra while its parent stays.
    StrovaIJSurface *extra = new StrovaIJSurface(reference, StrovaCoordinateSystem::LUF, 0, 3, 0, 3, -999.0f);
    StrovaWellboreSurface *onExtra = new StrovaWellboreSurface(wellbore, extra, 1.5f, -0.25f, 1234.5f);
    ASSERT_EQ(model->DropStrovaSection(section), 1);
    ASSERT_EQ(reference->DropIJSurface(extra), 1);
    // The crossings still belong to the wellbore and can be used, but ij, section and extra are
    // deleted, so the surface pointers must have been cleared.
    EXPECT_EQ(onSection->Surface(), nullptr);
    EXPECT_EQ(onExtra->Surface(), nullptr);
    // Zero is written at both layouts. This differs from a crossing read with an identifier that
    // finds nothing, which keeps that number.
    for (int version : {36, 22})
        EXPECT_EQ(WrittenCrossings(wellbore, 1, version), Int32(2) + Crossing(0) + Crossing(0));
    // A crossing without a surface is in no bag, and dropping it has to work all the same.
    EXPECT_EQ(wellbore->DropStrovaWellboreSurface(onSection), 1);
}

TEST_F(WellboreSurfaceTest, CutOrOverlongRecordsFailCleanly)
{
    StrovaWellbore *reader = NewWellbore("R");
    // The promised 100000 crossings do not follow, so the read fails and the one complete crossing
    // must not stay in the set.
    ReadCrossings(reader, Int32(100000) + Crossing(ij->Identifier()), 1, 36);
    EXPECT_TRUE(myfreadfailed(&context));
    EXPECT_EQ(reader->WellboreSurfaceCount(), 0);

    new StrovaWellboreSurface(wellbore, ij, 1.5f, -0.25f, 1234.5f);
    new StrovaWellboreSurface(wellbore, referenceIJ, 0.5f, 2.0f, 8.0f);
    for (short binary : {short(1), short(0)}) {
        std::string whole = WrittenCrossings(wellbore, binary, 36);
        for (size_t cut = 0; cut < whole.size(); cut++) {
            // Cutting the last line end off the text still leaves the last number whole, so that
            // length is not a failure and is left out.
            if (!binary && cut == whole.size() - 1)
                continue;
            SCOPED_TRACE(std::to_string(binary) + " cut at " + std::to_string(cut));
            // The same wellbore reads each of the cut texts, so a failed read must also leave its
            // set in a state from which the next read can start.
            ReadCrossings(reader, whole.substr(0, cut), binary, 36);
            EXPECT_TRUE(myfreadfailed(&context));
        }
    }
    ReadCrossings(reader, std::string(), 1, 36);
    // The one entry is the crossing of the fixture's wellbore. None of the crossings begun by the
    // failed reads may be left in the bag.
    EXPECT_EQ(Bag(ij)->Count(), 1);
}

// Saved whole, a crossing reopens on its surface in the reopened model, by
// the parent surface's identifier at 22 and the IJ surface's own at 23.
TEST_F(WellboreSurfaceTest, ASavedCrossingReopensOnItsSurface)
{
    new StrovaWellboreSurface(wellbore, ij, 1.5f, -0.25f, 1234.5f);
    // Different values and a different kind of surface from the first crossing, so a swap of the
    // two after reopening would be noticed.
    new StrovaWellboreSurface(wellbore, referenceIJ, 0.5f, 2.0f, 8.0f);
    struct Case
    {
        short binary;
        int version;
    };
    // Both forms are saved just before and just after the identifier changes its meaning, with an
    // older and a newer binary version added.
    for (const Case &c : {Case{1, 22}, Case{1, 23}, Case{0, 22}, Case{0, 23}, Case{1, 36}, Case{1, 19}}) {
        std::string name = "m" + N(c.version) + (c.binary ? ".bin" : ".txt");
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Save(name, c.binary, c.version));
        std::unique_ptr<StrovaModel> opened = Reopen(name, true, false);
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->WellboreCount(), 1);
        StrovaWellbore *w = opened->NthStrovaWellbore(0);
        ASSERT_EQ(w->WellboreSurfaceCount(), 2);
        StrovaSection *s = opened->NthStrovaSection(0);
        StrovaReferenceSurface *r = opened->NthStrovaReferenceSurface(0);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(r, nullptr);
        StrovaWellboreSurface *first = w->NthStrovaWellboreSurface(0);
        // The expected surface is taken from the reopened model, so a crossing tied to the surface
        // of the model that was saved would fail here.
        EXPECT_EQ(first->Surface(), s->NthIJSurface(0));
        EXPECT_EQ(first->Wellbore(), w);
        EXPECT_EQ(first->U(), 1.5f);
        EXPECT_EQ(first->MD(), 1234.5f);
        EXPECT_EQ(w->NthStrovaWellboreSurface(1)->Surface(), r->NthIJSurface(0));
        // Reading the model and linking it must enter the crossing once, even if relinking happens
        // more than once on the way.
        EXPECT_EQ(Bag(s->NthIJSurface(0))->Count(), 1);
    }
}

} // namespace
