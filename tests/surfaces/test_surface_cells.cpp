// Surface cells: what a geometry records on the IJ surfaces it crosses, the
// cell numbers and indexes, the IJ surface's bag, the record in the geometry
// data file at both layouts and in both forms, and what happens to cells
// whose IJ surface goes away.

#include "model_files.hpp"
#include "record_io.hpp"
#include "test_files.hpp"
#include "test_access.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaIJSurface.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSurfaceCell.h"
#include "cSetStrovaSurfaceCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Exactly representable, so that the text form shows them as written.
const std::vector<float> kUVs = {0.5f, 0.25f, 1.5f, -2.0f, 3.75f, 100.0f, 0.125f, 8.0f};

float *NewUVs()
{
    float *uvs = new float[8];
    std::copy(kUVs.begin(), kUVs.end(), uvs);
    return uvs;
}

class SurfaceCellTest : public NorthModelTest
{
protected:
    void SetUp() override
    {
        NorthModelTest::SetUp();
        surface =
            new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::FAULT);
        ij = surface->NthIJSurface(0);
        geometry = NewGeometry();
    }

    // Axis counts 5, 4 and 3.
    StrovaGeometry *NewGeometry()
    {
        StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 5, nullptr,
                                          0.0f, 1.0f, 0, 4, 0.0f, 1.0f, 0, 3);
        StrovaGeometry *made = new StrovaGeometry(model, grid, -999.0f);
        model->AddGeometry(made);
        return made;
    }
    cSetStrovaSurfaceCell *Cells(StrovaGeometry *g) { return StrovaTestAccess::GeometrySurfaceCells(*g); }

    void Form(short binary, int version) { UseRecordForm(context, binary, version); }
    // The geometry's surface-cell set as the geometry data file holds it.
    std::string Written(StrovaGeometry *g, short binary, int version)
    {
        Form(binary, version);
        FILE *file = tmpfile();
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return std::string();
        Cells(g)->Archive(&context, file);
        std::string bytes = StreamBytes(file);
        fclose(file);
        return bytes;
    }
    // Reads the set from bytes into the geometry's set and relinks it with
    // the geometry, as loading the geometry's data does.
    void ReadInto(StrovaGeometry *g, const std::string &bytes, short binary, int version)
    {
        Form(binary, version);
        FILE *file = tmpfile();
        ASSERT_NE(file, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), file);
        rewind(file);
        Cells(g)->UnArchive(&context, file);
        fclose(file);
        Cells(g)->Relink(g);
    }

    static std::string UVBytes()
    {
        std::string bytes;
        for (float uv : kUVs)
            bytes += Float32(uv);
        return bytes;
    }

    StrovaReferenceSurface *surface = nullptr;
    StrovaIJSurface *ij = nullptr;
    StrovaGeometry *geometry = nullptr;
};

// ---------------------------------------------------------------------------
// Cell numbers and indexes

TEST_F(SurfaceCellTest, CellNumbersCountIFastestAndIndexesComeBack)
{
    struct Case
    {
        int i, j, k;
    };
    const Case cases[] = {{0, 0, 0}, {2, 3, 1}, {4, 0, 0}, {0, 1, 0}, {4, 3, 2}, {1, 0, 2}};
    for (const Case &c : cases)
        geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::FRONT, c.i, c.j, c.k, 0, nullptr);
    // The record shows the cell number: i + 5 j + 20 k.
    std::string bytes = Written(geometry, 1, 36);
    ASSERT_EQ(bytes.size(), 4u + 6 * 20);
    for (size_t n = 0; n < 6; n++) {
        const Case &c = cases[n];
        SCOPED_TRACE(n);
        EXPECT_EQ(bytes.substr(4 + 20 * n + 4, 4), Int32(c.i + 5 * c.j + 20 * c.k));
        StrovaSurfaceCell *cell = geometry->NthSurfaceCell(static_cast<int>(n));
        ASSERT_NE(cell, nullptr);
        int i = -1, j = -1, k = -1;
        cell->CellIndex(geometry, i, j, k);
        EXPECT_EQ(std::vector<int>({i, j, k}), std::vector<int>({c.i, c.j, c.k}));
    }
    // Cell (2, 3, 1) is number 37.
    EXPECT_EQ(bytes.substr(4 + 20 + 4, 4), Int32(37));
}

TEST_F(SurfaceCellTest, CellIndexIntoAnArrayWritesOnlyWhatItsSizeHolds)
{
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::BACK, 2, 3, 1, 4, nullptr);
    StrovaSurfaceCell *cell = geometry->NthSurfaceCell(0);
    ASSERT_NE(cell, nullptr);
    const std::vector<std::vector<int>> expected = {
        {-7, -7, -7, -7}, {2, -7, -7, -7}, {2, 3, -7, -7}, {2, 3, 1, -7}, {2, 3, 1, -7}};
    for (int size = 0; size <= 4; size++) {
        SCOPED_TRACE(size);
        std::vector<int> out(4, -7);
        cell->CellIndex(geometry, out.data(), size);
        EXPECT_EQ(out, expected[size]);
    }
    cell->CellIndex(geometry, nullptr, 3);
}

// The indexes follow the grid of the geometry passed, which the caller chooses.
TEST_F(SurfaceCellTest, CellIndexUsesTheGridOfTheGeometryGiven)
{
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::FRONT, 2, 3, 1, 0, nullptr);
    StrovaGrid *wide = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 10, nullptr, 0.0f,
                                      1.0f, 0, 2, 0.0f, 1.0f, 0, 3);
    StrovaGeometry *other = new StrovaGeometry(model, wide, -999.0f);
    model->AddGeometry(other);
    int i = 0, j = 0, k = 0;
    geometry->NthSurfaceCell(0)->CellIndex(other, i, j, k);
    // 37 on a 10 x 2 grid.
    EXPECT_EQ(std::vector<int>({i, j, k}), std::vector<int>({7, 1, 1}));
    // A grid whose axes hold no node divides by nothing.
    StrovaGeometry *empty =
        new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 0, 0, 0, 0, 0), -999.0f);
    model->AddGeometry(empty);
    geometry->NthSurfaceCell(0)->CellIndex(empty, i, j, k);
    EXPECT_EQ(std::vector<int>({i, j, k}), std::vector<int>({0, 0, 37}));
}

// ---------------------------------------------------------------------------
// What a cell answers, and the IJ surface's bag

TEST_F(SurfaceCellTest, ACellKeepsWhatItWasGivenAndJoinsTheBag)
{
    float *uvs = NewUVs();
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::BACK, 1, 1, 1, 5, uvs);
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::FRONT, 0, 0, 0, 2, nullptr);
    StrovaSurfaceCell *first = geometry->NthSurfaceCell(0);
    StrovaSurfaceCell *second = geometry->NthSurfaceCell(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(geometry->NthSurfaceCell(2), nullptr);
    EXPECT_EQ(first->IsA(), S_StrovaSurfaceCell);
    EXPECT_EQ(first->IsOfType(S_StrovaSurfaceCell), 1);
    EXPECT_EQ(first->IsOfType(S_StrovaObject), 1);
    EXPECT_EQ(first->IsOfType(S_StrovaHistoryObject), 0);
    EXPECT_EQ(first->Geometry(), geometry);
    EXPECT_EQ(first->Surface(), ij);
    EXPECT_EQ(first->Side(), StrovaSurfaceCell::BACK);
    EXPECT_EQ(first->CellFaceNumber(), 5);
    EXPECT_EQ(first->UVArray(), uvs);
    EXPECT_EQ(first->UVArrayLength(), 8);
    EXPECT_EQ(second->UVArray(), nullptr);
    EXPECT_EQ(second->UVArrayLength(), 8);
    EXPECT_NE(first->Identifier(), second->Identifier());

    ASSERT_EQ(ij->SurfaceCellCount(), 2);
    EXPECT_EQ(ij->NthSurfaceCell(0), first);
    EXPECT_EQ(ij->NthSurfaceCell(1), second);
    EXPECT_EQ(ij->NthSurfaceCell(2), nullptr);

    // Dropping a cell takes it out of the bag; another geometry's cell is
    // not this one's to drop.
    StrovaGeometry *other = NewGeometry();
    EXPECT_EQ(other->DropStrovaSurfaceCell(first), 0);
    EXPECT_EQ(geometry->DropStrovaSurfaceCell(first), 1);
    EXPECT_EQ(ij->SurfaceCellCount(), 1);
    EXPECT_EQ(ij->NthSurfaceCell(0), second);
    EXPECT_EQ(geometry->NthSurfaceCell(0), second);
    EXPECT_EQ(geometry->DropStrovaSurfaceCell(nullptr), 0);
}

TEST_F(SurfaceCellTest, DropBagsEmptiesTheBagWhileTheCellsStillNameTheirSurface)
{
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::FRONT, 0, 0, 0, 0, nullptr);
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::BACK, 1, 0, 0, 0, nullptr);
    StrovaTestAccess::DropSurfaceCellBag(*ij);
    EXPECT_EQ(ij->SurfaceCellCount(), 0);
    EXPECT_EQ(ij->NthSurfaceCell(0), nullptr);
    EXPECT_EQ(geometry->NthSurfaceCell(0)->Surface(), ij);
    EXPECT_EQ(geometry->NthSurfaceCell(1)->Surface(), ij);
    // Deleting a cell that is no longer in the bag leaves the bag alone.
    EXPECT_EQ(geometry->DropStrovaSurfaceCell(geometry->NthSurfaceCell(0)), 1);
    EXPECT_EQ(ij->SurfaceCellCount(), 0);
}

// Before the model goes, the cells of a geometry and of its refinements, and
// every other cell on the same IJ surfaces, forget those surfaces, so the
// model may delete surfaces and geometries in any order.
TEST_F(SurfaceCellTest, PreparingForTheModelsDeletionUnlinksCellsAndSurfaces)
{
    StrovaGeometry *refinement = new StrovaGeometry(geometry, 1, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2);
    StrovaGeometry *other = NewGeometry();
    StrovaReferenceSurface *second =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::FAULT);
    StrovaIJSurface *secondIJ = second->NthIJSurface(0);
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::FRONT, 0, 0, 0, 0, nullptr);
    refinement->SetSurfaceIntersection(secondIJ, StrovaSurfaceCell::FRONT, 1, 1, 1, 0, NewUVs());
    other->SetSurfaceIntersection(ij, StrovaSurfaceCell::BACK, 1, 0, 0, 0, nullptr);
    StrovaGeometry *untouched = NewGeometry();
    StrovaReferenceSurface *third =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::FAULT);
    untouched->SetSurfaceIntersection(third->NthIJSurface(0), StrovaSurfaceCell::FRONT, 0, 0, 0, 0, nullptr);

    StrovaTestAccess::PrepareGeometryForModelDelete(*geometry);
    EXPECT_EQ(ij->SurfaceCellCount(), 0);
    EXPECT_EQ(secondIJ->SurfaceCellCount(), 0);
    EXPECT_EQ(geometry->NthSurfaceCell(0)->Surface(), nullptr);
    EXPECT_EQ(refinement->NthSurfaceCell(0)->Surface(), nullptr);
    EXPECT_EQ(other->NthSurfaceCell(0)->Surface(), nullptr);
    // Surfaces the geometry does not touch keep their cells.
    EXPECT_EQ(third->NthIJSurface(0)->SurfaceCellCount(), 1);
    EXPECT_EQ(untouched->NthSurfaceCell(0)->Surface(), third->NthIJSurface(0));

    // The surfaces may now go before the geometries.
    EXPECT_EQ(model->DropStrovaReferenceSurface(surface), 1);
    EXPECT_EQ(model->DropStrovaReferenceSurface(second), 1);
    model->DropGeometry(other);
}

// ---------------------------------------------------------------------------
// The record in the geometry data file

TEST_F(SurfaceCellTest, RecordsAtBothLayoutsInBothForms)
{
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::BACK, 2, 3, 1, 4, NewUVs());
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::FRONT, 0, 0, 0, 1, nullptr);
    const int s = ij->Identifier();
    const int r = surface->Identifier();
    std::vector<std::string> uvLines;
    for (const char *text : {"0.5", "0.25", "1.5", "-2", "3.75", "100", "0.125", "8"})
        uvLines.push_back(text);
    auto textRecords = [&](int named) {
        std::string text = Lines({"2", "; Surface cell", N(named), "37", "4", "1", "8"});
        for (const std::string &line : uvLines)
            text += line + "\n";
        return text + Lines({"; Surface cell", N(named), "0", "1", "0", "0"});
    };
    struct Case
    {
        int version;
        short binary;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        // From 23 on the cell names the IJ surface, before that its surface.
        {36, 1, Ints({2, s, 37, 4, 1, 8}) + UVBytes() + Ints({s, 0, 1, 0, 0})},
        {23, 1, Ints({2, s, 37, 4, 1, 8}) + UVBytes() + Ints({s, 0, 1, 0, 0})},
        {22, 1, Ints({2, r, 37, 4, 1, 8}) + UVBytes() + Ints({r, 0, 1, 0, 0})},
        {19, 1, Ints({2, r, 37, 4, 1, 8}) + UVBytes() + Ints({r, 0, 1, 0, 0})},
        {36, 0, textRecords(s)},
        {22, 0, textRecords(r)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        EXPECT_EQ(Written(geometry, c.binary, c.version), c.bytes);

        // Read into another geometry, the cells find the same IJ surface,
        // which lies on a reference surface, by either identifier.
        StrovaGeometry *reader = NewGeometry();
        int before = ij->SurfaceCellCount();
        ReadInto(reader, c.bytes, c.binary, c.version);
        EXPECT_FALSE(myfreadfailed(&context));
        ASSERT_EQ(reader->NthSurfaceCell(1) != nullptr, true);
        StrovaSurfaceCell *withUVs = reader->NthSurfaceCell(0);
        StrovaSurfaceCell *without = reader->NthSurfaceCell(1);
        EXPECT_EQ(withUVs->Geometry(), reader);
        EXPECT_EQ(withUVs->Surface(), ij);
        EXPECT_EQ(without->Surface(), ij);
        EXPECT_EQ(ij->SurfaceCellCount(), before + 2);
        EXPECT_EQ(withUVs->Side(), StrovaSurfaceCell::BACK);
        EXPECT_EQ(without->Side(), StrovaSurfaceCell::FRONT);
        EXPECT_EQ(withUVs->CellFaceNumber(), 4);
        ASSERT_NE(withUVs->UVArray(), nullptr);
        EXPECT_EQ(std::vector<float>(withUVs->UVArray(), withUVs->UVArray() + 8), kUVs);
        EXPECT_EQ(without->UVArray(), nullptr);
        int i = 0, j = 0, k = 0;
        withUVs->CellIndex(reader, i, j, k);
        EXPECT_EQ(std::vector<int>({i, j, k}), std::vector<int>({2, 3, 1}));
        // Written again, the record is the same.
        EXPECT_EQ(Written(reader, c.binary, c.version), c.bytes);
        model->DropGeometry(reader);
        EXPECT_EQ(ij->SurfaceCellCount(), before);
    }
}

// A read cell names its IJ surface by the identifier alone: the wrong kind of
// identifier finds nothing, and a cell that finds nothing lies on no surface
// without failing the read.
TEST_F(SurfaceCellTest, StoredIdentifiersFindOnlyWhatTheLayoutNames)
{
    const int s = ij->Identifier();
    const int r = surface->Identifier();
    struct Case
    {
        int version;
        int named;
        bool found;
    };
    const Case cases[] = {
        {36, s, true}, {36, r, false}, {36, 0, false}, {36, 99999, false},
        {22, r, true}, {22, s, false}, {22, 0, false}, {22, 99999, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " names " + std::to_string(c.named));
        StrovaGeometry *reader = NewGeometry();
        ReadInto(reader, Ints({1, c.named, 3, 0, 0, 0}), 1, c.version);
        EXPECT_FALSE(myfreadfailed(&context));
        ASSERT_NE(reader->NthSurfaceCell(0), nullptr);
        EXPECT_EQ(reader->NthSurfaceCell(0)->Surface(), c.found ? ij : nullptr);
        EXPECT_EQ(ij->SurfaceCellCount(), c.found ? 1 : 0);
        model->DropGeometry(reader);
    }
}

// A relinked geometry relinks its cells again: each stays in the bag once,
// and a cell made in memory keeps its IJ surface even where the model could
// not find it (a surface in no list of the model).
TEST_F(SurfaceCellTest, RelinkingAgainKeepsEachCellOnItsSurfaceOnce)
{
    for (int version : {36, 22}) {
        SCOPED_TRACE(version);
        StrovaGeometry *reader = NewGeometry();
        ReadInto(reader,
                 Ints({1, Since(version, kIJSurfacesFrom) ? ij->Identifier() : surface->Identifier(), 3, 0, 0, 0}), 1,
                 version);
        Cells(reader)->Relink(reader);
        EXPECT_EQ(ij->SurfaceCellCount(), 1);
        EXPECT_EQ(reader->NthSurfaceCell(0)->Surface(), ij);
        model->DropGeometry(reader);
        EXPECT_EQ(ij->SurfaceCellCount(), 0);
    }
    std::unique_ptr<StrovaSurface> loose(
        new StrovaSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::FAULT));
    geometry->SetSurfaceIntersection(loose->NthIJSurface(0), StrovaSurfaceCell::FRONT, 1, 1, 0, 0, nullptr);
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::BACK, 1, 1, 0, 0, nullptr);
    Cells(geometry)->Relink(geometry);
    EXPECT_EQ(geometry->NthSurfaceCell(0)->Surface(), loose->NthIJSurface(0));
    EXPECT_EQ(geometry->NthSurfaceCell(1)->Surface(), ij);
    EXPECT_EQ(loose->NthIJSurface(0)->SurfaceCellCount(), 1);
    EXPECT_EQ(ij->SurfaceCellCount(), 1);
    // The loose surface goes first; its cell forgets it.
    loose.reset();
    EXPECT_EQ(geometry->NthSurfaceCell(0)->Surface(), nullptr);
}

// Any count but 8 means the record holds no UV values.
TEST_F(SurfaceCellTest, AUVCountOtherThanEightGivesNoUVArray)
{
    const int s = ij->Identifier();
    for (int uvCount : {0, 1, 7, 9, -8}) {
        SCOPED_TRACE(uvCount);
        StrovaGeometry *reader = NewGeometry();
        ReadInto(reader, Ints({2, s, 1, 0, 0, uvCount, s, 2, 0, 1, 0}), 1, 36);
        EXPECT_FALSE(myfreadfailed(&context));
        ASSERT_NE(reader->NthSurfaceCell(1), nullptr);
        EXPECT_EQ(reader->NthSurfaceCell(0)->UVArray(), nullptr);
        EXPECT_EQ(reader->NthSurfaceCell(1)->Side(), StrovaSurfaceCell::BACK);
        model->DropGeometry(reader);
    }
}

TEST_F(SurfaceCellTest, DamagedOrCutRecordsFailCleanly)
{
    const int s = ij->Identifier();
    for (int side : {2, -1}) {
        SCOPED_TRACE(side);
        StrovaGeometry *reader = NewGeometry();
        ReadInto(reader, Ints({1, s, 1, 0, side, 0}), 1, 36);
        EXPECT_TRUE(myfreadfailed(&context));
        model->DropGeometry(reader);
    }
    // A count the rest of the file cannot hold.
    StrovaGeometry *counted = NewGeometry();
    ReadInto(counted, Ints({100000, s, 1, 0, 0, 0}), 1, 36);
    EXPECT_TRUE(myfreadfailed(&context));
    EXPECT_EQ(counted->NthSurfaceCell(0), nullptr);

    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::BACK, 2, 3, 1, 4, NewUVs());
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::FRONT, 0, 0, 0, 1, nullptr);
    for (short binary : {short(1), short(0)}) {
        std::string whole = Written(geometry, binary, 36);
        for (size_t cut = 0; cut < whole.size(); cut++) {
            // The last text value without its line end still reads whole.
            if (!binary && cut == whole.size() - 1)
                continue;
            SCOPED_TRACE(std::to_string(binary) + " cut at " + std::to_string(cut));
            StrovaGeometry *reader = NewGeometry();
            ReadInto(reader, whole.substr(0, cut), binary, 36);
            EXPECT_TRUE(myfreadfailed(&context));
            model->DropGeometry(reader);
        }
    }
    EXPECT_EQ(ij->SurfaceCellCount(), 2);
}

// ---------------------------------------------------------------------------
// Cells whose IJ surface goes away

// A cell on a reference surface that the model drops loses its surface; it
// is then written naming no surface and reads back without one.
TEST_F(SurfaceCellTest, ACellOutlivingItsSurfaceIsWrittenNamingNone)
{
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::BACK, 2, 3, 1, 4, NewUVs());
    ASSERT_EQ(model->DropStrovaReferenceSurface(surface), 1);
    StrovaSurfaceCell *cell = geometry->NthSurfaceCell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Surface(), nullptr);
    for (int version : {36, 22}) {
        SCOPED_TRACE(version);
        std::string bytes = Written(geometry, 1, version);
        EXPECT_EQ(bytes, Ints({1, 0, 37, 4, 1, 8}) + UVBytes());
        StrovaGeometry *reader = NewGeometry();
        ReadInto(reader, bytes, 1, version);
        EXPECT_FALSE(myfreadfailed(&context));
        ASSERT_NE(reader->NthSurfaceCell(0), nullptr);
        EXPECT_EQ(reader->NthSurfaceCell(0)->Surface(), nullptr);
        model->DropGeometry(reader);
    }
    // Deleting the cell afterwards touches no surface.
    EXPECT_EQ(geometry->DropStrovaSurfaceCell(cell), 1);
}

// An IJ surface dropped from its surface takes itself out of its cells too.
TEST_F(SurfaceCellTest, ACellOnADroppedIJSurfaceLosesIt)
{
    StrovaIJSurface *second = new StrovaIJSurface(surface, StrovaCoordinateSystem::LUF, 0, 3, 0, 3, -999.0f);
    geometry->SetSurfaceIntersection(second, StrovaSurfaceCell::FRONT, 0, 0, 0, 0, nullptr);
    geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::FRONT, 1, 0, 0, 0, nullptr);
    ASSERT_EQ(surface->DropIJSurface(second), 1);
    EXPECT_EQ(geometry->NthSurfaceCell(0)->Surface(), nullptr);
    EXPECT_EQ(geometry->NthSurfaceCell(1)->Surface(), ij);
    EXPECT_EQ(Written(geometry, 1, 36), Ints({2, 0, 0, 0, 0, 0, ij->Identifier(), 1, 0, 0, 0}));
}

} // namespace
