// A model with reference surfaces and geometries that hang from them, saved
// and opened again: the geometries find their surfaces by identifier and read
// the same depths, with the surfaces' coordinates loaded at once or on demand.

#include "big_endian.hpp"
#include "model_files.hpp"
#include "test_access.h"

#include "FileFormat.hpp"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaIJSurface.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTripletArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test saves the same small model, reopens it under the same context and compares the copy
// with the original, which stays alive in the fixture. SetUp builds two surfaces and two
// geometries on them, one hung from the top surface alone and one spread between both. Reopen
// picks whether coordinates load at once, and ExpectDepths holds the depths that any pair of such
// geometries must give. The files all go to one path, so each save replaces the last and must come
// before the Reopen that reads it.
class ReferenceSurfaceFileTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
        // 2 x 2 nodes; Z 100, 110, 120, 130 at nodes (0,0), (1,0), (0,1), (1,1).
        float triplets[12] = {0, 1, 0, 1, 0, 0, 1, 1, 100, 110, 120, 130};
        top = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, triplets,
                                         StrovaSurface::HORIZON);
        float deeper[12] = {0, 1, 0, 1, 0, 0, 1, 1, 160, 170, 180, 190};
        bottom = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, deeper,
                                            StrovaSurface::UNCONFORMITY);
        referenced = new StrovaGeometry(model, RegularGrid(), -999.0f, top, 10.0f, 5.0f, StrovaGeometry::S_ONLAP);
        model->AddGeometry(referenced);
        // Zero offsets at both ends put the first K node on the top surface and the last on the
        // bottom one.
        proportional = new StrovaGeometry(model, RegularGrid(), -999.0f, top, 0.0f, bottom, 0.0f);
        model->AddGeometry(proportional);
        modelPath = Path("field.mdl");
    }
    void TearDown() override
    {
        // The surfaces and geometries are reached through the model and are not deleted one by one
        // here; the raw pointers in the fixture are dead after this line.
        delete model;
        // Reopen leaves its choice on the context, so the flag goes back to 1 whatever the last
        // test asked for.
        context.SetLoadOnDemand2(1);
        ModelFileTest::TearDown();
    }

    // Every call makes a new grid, 2 x 2 x 4 nodes, so no two geometries share one. The four K
    // nodes are what Column walks through.
    StrovaGrid *RegularGrid()
    {
        return new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 2, nullptr, 0.0f, 1.0f, 0,
                              2, 0.0f, 1.0f, 0, 4);
    }
    std::unique_ptr<StrovaModel> Reopen(short delayed)
    {
        // The flag must be set before the model is read, because it decides whether the
        // coordinates come in with it. The caller owns the model returned and has to check it for
        // null.
        context.SetLoadOnDemand2(delayed);
        return std::unique_ptr<StrovaModel>(StrovaModel::UnarchiveModel(&context, Text(modelPath)));
    }
    // Node depths of the geometry in column (i, j), K from 0 to 3.
    static std::vector<float> Column(StrovaGeometry *geometry, int i, int j)
    {
        std::vector<float> zs;
        for (int k = 0; k < 4; k++)
            zs.push_back(geometry->ZValue(i, j, k));
        return zs;
    }
    void ExpectDepths(StrovaGeometry *onlap, StrovaGeometry *between)
    {
        // The last K node lies at the surface's Z plus the offset of 10, and each node before it
        // is 5 less. At (0,0) Z is 100, so K = 3 gives 110 and K = 0 gives 110 - 3 * 5 = 95.
        EXPECT_EQ(Column(onlap, 0, 0), (std::vector<float>{95, 100, 105, 110}));
        EXPECT_EQ(Column(onlap, 1, 1), (std::vector<float>{125, 130, 135, 140}));
        // Four nodes make three equal steps between the surfaces: at (1,0) from 110 to 170, a step
        // of 20.
        EXPECT_EQ(Column(between, 1, 0), (std::vector<float>{110, 130, 150, 170}));
        EXPECT_EQ(Column(between, 0, 1), (std::vector<float>{120, 140, 160, 180}));
    }

    StrovaModel *model = nullptr;
    StrovaReferenceSurface *top = nullptr;
    StrovaReferenceSurface *bottom = nullptr;
    StrovaGeometry *referenced = nullptr;
    StrovaGeometry *proportional = nullptr;
    std::string modelPath;
};

TEST_F(ReferenceSurfaceFileTest, GeometriesFindTheirSurfacesAgainInEveryFormAndLayout)
{
    // Checked before any saving, so a later mismatch points to the file and not to the geometries
    // as built.
    ExpectDepths(referenced, proportional);
    struct Case
    {
        short binary;
        int version;
    };
    const Case cases[] = {{1, 36}, {0, 36}, {1, 22}, {0, 22}, {1, 28}, {1, 27}, {1, 9}, {0, 9}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        ASSERT_EQ(model->ArchiveModel(Text(modelPath), c.binary, c.version), 1);
        std::unique_ptr<StrovaModel> read = Reopen(0);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->ReferenceSurfaceCount(), 2);
        StrovaReferenceSurface *readTop = read->NthStrovaReferenceSurface(0);
        StrovaReferenceSurface *readBottom = read->NthStrovaReferenceSurface(1);
        EXPECT_EQ(readTop->Identifier(), top->Identifier());
        EXPECT_EQ(readBottom->Identifier(), bottom->Identifier());
        EXPECT_EQ(readTop->IsA(), S_StrovaReferenceSurface);
        // Version 9 keeps no kind, and the coordinates inline with no identifier.
        bool kinds = Since(c.version, kSurfaceKindFrom);
        EXPECT_EQ(readTop->Type(), kinds ? StrovaSurface::HORIZON : StrovaSurface::AUXILLIARY);
        EXPECT_EQ(readBottom->Type(), kinds ? StrovaSurface::UNCONFORMITY : StrovaSurface::AUXILLIARY);
        EXPECT_EQ(readTop->ParentModel(), read.get());
        ASSERT_EQ(readTop->IJSurfaceCount(), 1);
        StrovaIJSurface *ij = readTop->NthIJSurface(0);
        EXPECT_EQ(ij->ParentSurface(), readTop);
        EXPECT_EQ(ij->ParentModel(), read.get());
        // Layouts without IJ surface records have no identifier to give back, so the IJ surface
        // read gets one that differs from the original's.
        if (Since(c.version, kIJSurfacesFrom)) {
            EXPECT_EQ(ij->Identifier(), top->NthIJSurface(0)->Identifier());
        } else {
            EXPECT_NE(ij->Identifier(), top->NthIJSurface(0)->Identifier());
        }
        if (!IsOldestWritten(c.version)) {
            EXPECT_EQ(ij->Geometry()->Identifier(), top->NthIJSurface(0)->Geometry()->Identifier());
        }
        EXPECT_EQ(ij->Geometry()->IsLoaded(), 1);
        EXPECT_EQ(ij->ZValueAt(1, 1), 130.0f);
        EXPECT_EQ(read->AnyFileTruncated(), 0);

        if (Before(c.version, kModelGeometriesFrom)) {
            // Model-level geometries are not in files of this layout: geometries
            // made on the surfaces read give the same depths.
            EXPECT_EQ(read->GeometryCount(), 0);
            // These are not added to the model, so the test owns them. Declared after the model
            // read, they are destroyed before it, while the surfaces they hang from still exist.
            std::unique_ptr<StrovaGeometry> onlap(
                new StrovaGeometry(read.get(), RegularGrid(), -999.0f, readTop, 10.0f, 5.0f, StrovaGeometry::S_ONLAP));
            std::unique_ptr<StrovaGeometry> between(
                new StrovaGeometry(read.get(), RegularGrid(), -999.0f, readTop, 0.0f, readBottom, 0.0f));
            ExpectDepths(onlap.get(), between.get());
            EXPECT_EQ(read->LoadWireframe(), 1);
            continue;
        }
        ASSERT_EQ(read->GeometryCount(), 2);
        // Looked up by the identifiers of the originals, so the test does not depend on the order
        // in which the geometries come back.
        StrovaGeometry *onlap = read->GridGeometryIdentifiedBy(referenced->Identifier());
        StrovaGeometry *between = read->GridGeometryIdentifiedBy(proportional->Identifier());
        ASSERT_NE(onlap, nullptr);
        ASSERT_NE(between, nullptr);
        EXPECT_EQ(onlap->ReferenceSurface(), readTop);
        EXPECT_EQ(between->TopReferenceSurface(), readTop);
        EXPECT_EQ(between->BottomReferenceSurface(), readBottom);
        ExpectDepths(onlap, between);

        // The surfaces' share of the wireframe file reads back too.
        EXPECT_EQ(read->LoadWireframe(), 1);
        EXPECT_EQ(read->IsWireframeLoaded(), 1);
    }
}

TEST_F(ReferenceSurfaceFileTest, DelayedLoadingReadsTheSurfaceWhenTheGeometryLoads)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        ASSERT_EQ(model->ArchiveModel(Text(modelPath), binary, 36), 1);
        std::unique_ptr<StrovaModel> read = Reopen(1);
        ASSERT_NE(read, nullptr);
        StrovaReferenceSurface *readTop = read->NthStrovaReferenceSurface(0);
        StrovaReferenceSurface *readBottom = read->NthStrovaReferenceSurface(1);
        // Taken before anything is loaded: the same array objects are asked again later, which
        // shows that loading fills them in place.
        StrovaTripletArray *topCoordinates = readTop->NthIJSurface(0)->Geometry();
        StrovaTripletArray *bottomCoordinates = readBottom->NthIJSurface(0)->Geometry();
        EXPECT_EQ(topCoordinates->IsLoaded(), 0);
        EXPECT_EQ(bottomCoordinates->IsLoaded(), 0);
        // Not in memory: no Z to read.
        EXPECT_EQ(readTop->NthIJSurface(0)->ZValueAt(1, 1), 0.0f);

        StrovaGeometry *onlap = read->GridGeometryIdentifiedBy(referenced->Identifier());
        ASSERT_NE(onlap, nullptr);
        EXPECT_EQ(onlap->IsLoaded(), 0);
        // The geometry's data name its surface: it is found once they are read.
        ASSERT_EQ(onlap->Load(), 1);
        EXPECT_EQ(onlap->ReferenceSurface(), readTop);
        EXPECT_EQ(topCoordinates->IsLoaded(), 1);
        // The onlap geometry names only the top surface, so loading it must leave the other
        // surface's coordinates on disk.
        EXPECT_EQ(bottomCoordinates->IsLoaded(), 0);
        EXPECT_EQ(Column(onlap, 1, 1), (std::vector<float>{125, 130, 135, 140}));

        StrovaGeometry *between = read->GridGeometryIdentifiedBy(proportional->Identifier());
        // The top coordinates are already in memory by now; this load has to bring in the bottom
        // ones.
        ASSERT_EQ(between->Load(), 1);
        EXPECT_EQ(bottomCoordinates->IsLoaded(), 1);
        ExpectDepths(onlap, between);

        // By itself, too.
        ASSERT_EQ(bottomCoordinates->Unload(), 1);
        EXPECT_EQ(bottomCoordinates->IsLoaded(), 0);
        // Loads the coordinates straight from the surface, with no geometry involved. The null
        // call below only has to return.
        StrovaGeometry::LoadRefSurface(readBottom);
        EXPECT_EQ(bottomCoordinates->IsLoaded(), 1);
        EXPECT_EQ(readBottom->NthIJSurface(0)->ZValueAt(0, 1), 180.0f);
        StrovaGeometry::LoadRefSurface(nullptr);
    }
}

// Coordinates files of every layout read: version 1 plain, version 2 run-length
// coded, version 3 coded with the split points after the coordinates. Only
// the newest is written; the older ones are made from it by hand.
TEST_F(ReferenceSurfaceFileTest, EveryCoordinatesFileLayoutReads)
{
    const float columns[3][4] = {{0, 1, 0, 1}, {0, 0, 1, 1}, {100, 110, 120, 130}};
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        ASSERT_EQ(model->ArchiveModel(Text(modelPath), binary, 36), 1);
        // The coordinates lie in a file of their own, named after the model file with the triplet
        // array's identifier added: identifier 12 would give field.mdl.12.
        std::string name = modelPath + "." + std::to_string(top->NthIJSurface(0)->Geometry()->Identifier());
        const std::string newest = ReadFileBytes(name);
        const std::string end = binary ? StringValue("abracadabra jump jump") : "abracadabra jump jump\n";
        // No split points: a count of 0 just before the end marker.
        const std::string noSplits = binary ? Int32(0) : "0\n";
        // Sizes are unsigned, so without this check a short file would make the subtractions below
        // wrap round.
        ASSERT_GT(newest.size(), end.size() + noSplits.size());
        // The older layouts are cut out of this file by length, so its tail must be exactly the
        // split count and the end marker.
        ASSERT_EQ(newest.substr(newest.size() - end.size() - noSplits.size()), noSplits + end);
        const std::string coded = newest.substr(0, newest.size() - end.size() - noSplits.size());
        const std::string headText = "Strova Triplet File";
        // The binary header is one version byte and the 19 characters of text, so the coordinates
        // begin at byte 20. The text header is the whole first line.
        size_t afterHeader = binary ? 1 + headText.size() : coded.find('\n') + 1;
        auto header = [&](int version) {
            return binary ? Byte(version) + headText : headText + " Version " + std::to_string(version) + "\n";
        };
        // The cast drops no digits because all the test values are whole: 100 is written as "100",
        // not "100.000000".
        auto number = [&](float v) { return binary ? Float32(v) : std::to_string(static_cast<int>(v)) + "\n"; };
        auto count = [&](int n) { return binary ? Int32(n) : std::to_string(n) + "\n"; };
        // The plain body is a leading 7, which the test expects back from Version(0), then for
        // each of X, Y and Z a count of 4 and its values.
        std::string plain = count(7);
        for (const auto &column : columns) {
            plain += count(4);
            for (float v : column)
                plain += number(v);
        }
        struct Layout
        {
            int version;
            std::string file;
        };
        const Layout layouts[] = {
            {1, header(1) + plain + end},
            {2, header(2) + coded.substr(afterHeader) + end},
            {3, newest},
        };
        for (const Layout &layout : layouts) {
            SCOPED_TRACE(layout.version);
            // Only the coordinates file is replaced. The model file still names it by identifier,
            // so reopening with loading at once reads the layout just written.
            WriteFileBytes(name, layout.file);
            std::unique_ptr<StrovaModel> read = Reopen(0);
            ASSERT_NE(read, nullptr);
            StrovaTripletArray *coordinates = read->NthStrovaReferenceSurface(0)->NthIJSurface(0)->Geometry();
            ASSERT_EQ(coordinates->IsLoaded(), 1);
            if (layout.version == 1) {
                EXPECT_EQ(coordinates->Version(0), 7);
            }
            for (int node = 0; node < 4; node++) {
                float x, y, z;
                // Node 2 becomes i = 0, j = 1, matching the I-fastest order of the columns.
                coordinates->XYZAt(node % 2, node / 2, x, y, z);
                EXPECT_EQ(x, columns[0][node]);
                EXPECT_EQ(y, columns[1][node]);
                EXPECT_EQ(z, columns[2][node]);
            }
        }
    }
}

TEST_F(ReferenceSurfaceFileTest, ASurfaceWithThreeIJSurfacesKeepsThemAllAtThirtySix)
{
    float zs[6] = {1, 2, 3, 4, 5, 6};
    // Constructing an IJ surface on a surface adds it there, so the pointer need not be kept. With
    // the one made in SetUp, the next makes three.
    new StrovaIJSurface(top, StrovaCoordinateSystem::LUF, 0, 3, 0, 2, -1.0f, nullptr);
    StrovaIJSurface *third =
        new StrovaIJSurface(top, StrovaCoordinateSystem::LUF, model->CoordinateSystem()->Axis(0), 5.0f, 2.0f, 0, 3,
                            model->CoordinateSystem()->Axis(1), 7.0f, 3.0f, 0, 2, -1.0f, zs);
    ASSERT_EQ(model->ArchiveModel(Text(modelPath), 1, 36), 1);
    std::unique_ptr<StrovaModel> read = Reopen(0);
    StrovaReferenceSurface *readTop = read->NthStrovaReferenceSurface(0);
    ASSERT_EQ(readTop->IJSurfaceCount(), 3);
    StrovaIJSurface *readThird = readTop->SurfaceIJIdentifiedBy(third->Identifier());
    ASSERT_EQ(readThird, readTop->NthIJSurface(2));
    EXPECT_EQ(readThird->ZValueAt(2, 1), 6.0f);
    // The link must lead to the axis of the model just read, not to that of the model that was
    // saved.
    EXPECT_EQ(readThird->Grid()->Axis(0)->RelatedCoordinateSystemAxis(), read->CoordinateSystem()->Axis(0));
    float x, y, z;
    readThird->Geometry()->XYZAt(2, 1, x, y, z);
    // X is 5 + 2 * 2 = 9 and Y is 7 + 1 * 3 = 10. Z is the value at index 2 + 1 * 3 = 5, the last
    // of the six.
    EXPECT_EQ(x, 9.0f);
    EXPECT_EQ(y, 10.0f);
    EXPECT_EQ(z, 6.0f);

    // Written at an older layout only the first one remains.
    ASSERT_EQ(model->ArchiveModel(Text(modelPath), 1, 20), 1);
    std::unique_ptr<StrovaModel> old = Reopen(0);
    ASSERT_EQ(old->NthStrovaReferenceSurface(0)->IJSurfaceCount(), 1);
    EXPECT_EQ(old->NthStrovaReferenceSurface(0)->NthIJSurface(0)->ZValueAt(0, 1), 120.0f);
}

} // namespace
