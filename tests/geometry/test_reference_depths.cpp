// Node depths of grid geometries read from real reference surfaces: the
// referenced (onlap, offlap) and proportional rules, missing surface values,
// and the loading of a reference surface's coordinates.

#include "geometry_fixture.hpp"

#include "StrovaIJSurface.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTripletArray.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <vector>

namespace {

const float kMissing = -999.0f;

class ReferenceDepthTest : public GeometryTest
{
protected:
    // A reference surface of 2 x 2 nodes from (0, 0) whose Z values are
    // z00, z10, z01, z11 (node (i, j) at i + 2j); X and Y are the node indexes.
    StrovaReferenceSurface *Surface(float z00, float z10, float z01, float z11)
    {
        float triplets[12] = {0, 1, 0, 1, 0, 0, 1, 1, z00, z10, z01, z11};
        return new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, kMissing, triplets,
                                          StrovaSurface::HORIZON);
    }
    std::unique_ptr<StrovaGeometry> Referenced(StrovaReferenceSurface *surface, StrovaGeometry::StrovaLapType lap,
                                               float offset = 10.0f, float thickness = 5.0f)
    {
        return std::unique_ptr<StrovaGeometry>(
            new StrovaGeometry(model, RegularGrid(2, 2, 4), kMissing, surface, offset, thickness, lap));
    }
    std::unique_ptr<StrovaGeometry> Proportional(StrovaReferenceSurface *top, float topOffset,
                                                 StrovaReferenceSurface *bottom, float bottomOffset)
    {
        return std::unique_ptr<StrovaGeometry>(
            new StrovaGeometry(model, RegularGrid(2, 2, 4), kMissing, top, topOffset, bottom, bottomOffset));
    }
    // Values(i, j, k, z) for k = 0 to 3, each required to be valid.
    static std::vector<float> Column(StrovaGeometry &geometry, int i, int j)
    {
        std::vector<float> zs;
        for (int k = 0; k < 4; k++) {
            float z = -1.0f;
            EXPECT_EQ(geometry.Values(i, j, k, z), 1) << "k " << k;
            zs.push_back(z);
        }
        return zs;
    }
};

TEST_F(ReferenceDepthTest, OnlapAndOfflapHangFromTheSurfaceZ)
{
    StrovaReferenceSurface *surface = Surface(100.0f, 100.0f, 100.0f, 100.0f);
    struct Case
    {
        StrovaGeometry::StrovaLapType lap;
        std::vector<float> zs;
    };
    const Case cases[] = {
        {StrovaGeometry::S_ONLAP, {95.0f, 100.0f, 105.0f, 110.0f}},
        {StrovaGeometry::S_OFFLAP, {110.0f, 115.0f, 120.0f, 125.0f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lap);
        std::unique_ptr<StrovaGeometry> geometry = Referenced(surface, c.lap);
        EXPECT_EQ(Column(*geometry, 1, 1), c.zs);
        for (int k = 0; k < 4; k++)
            EXPECT_EQ(geometry->ZValue(0, 1, k), c.zs[k]);
        float x = -1.0f, y = -1.0f, z = -1.0f;
        EXPECT_EQ(geometry->Values(1, 0, 2, x, y, z), 1);
        EXPECT_EQ(x, 1.0f);
        EXPECT_EQ(y, 0.0f);
        EXPECT_EQ(z, c.zs[2]);
    }
}

TEST_F(ReferenceDepthTest, EachNodeReadsItsOwnSurfaceZ)
{
    std::unique_ptr<StrovaGeometry> geometry =
        Referenced(Surface(100.0f, 200.0f, 300.0f, 400.0f), StrovaGeometry::S_OFFLAP, 0.0f, 1.0f);
    EXPECT_EQ(geometry->ZValue(0, 0, 0), 100.0f);
    EXPECT_EQ(geometry->ZValue(1, 0, 0), 200.0f);
    EXPECT_EQ(geometry->ZValue(0, 1, 0), 300.0f);
    EXPECT_EQ(geometry->ZValue(1, 1, 3), 403.0f);
}

// K node 0 lies at the surface with the smaller z, moved inward by its offset,
// whichever of the two is the top surface.
TEST_F(ReferenceDepthTest, ProportionalDepthsSpanTheTwoSurfacesInBothOrders)
{
    StrovaReferenceSurface *shallow = Surface(100.0f, 100.0f, 100.0f, 100.0f);
    StrovaReferenceSurface *deep = Surface(190.0f, 190.0f, 190.0f, 190.0f);
    struct Case
    {
        const char *label;
        StrovaReferenceSurface *top;
        float topOffset;
        StrovaReferenceSurface *bottom;
        float bottomOffset;
        std::vector<float> zs;
    };
    const Case cases[] = {
        // Top above bottom: 100 + 10 down to 190 - 20.
        {"top smaller", shallow, 10.0f, deep, 20.0f, {110.0f, 130.0f, 150.0f, 170.0f}},
        // Top below bottom: from 100 + 20 up to 190 - 10.
        {"top larger", deep, 10.0f, shallow, 20.0f, {120.0f, 140.0f, 160.0f, 180.0f}},
        {"no offsets", shallow, 0.0f, deep, 0.0f, {100.0f, 130.0f, 160.0f, 190.0f}},
        {"same surface", shallow, 0.0f, shallow, 0.0f, {100.0f, 100.0f, 100.0f, 100.0f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<StrovaGeometry> geometry = Proportional(c.top, c.topOffset, c.bottom, c.bottomOffset);
        EXPECT_EQ(Column(*geometry, 0, 0), c.zs);
        EXPECT_EQ(Column(*geometry, 1, 1), c.zs);
    }
}

TEST_F(ReferenceDepthTest, AMissingSurfaceZGivesNoPosition)
{
    // Node (1, 0) is missing on the first surface only, (0, 1) on the second only.
    StrovaReferenceSurface *first = Surface(100.0f, kMissing, 100.0f, 100.0f);
    StrovaReferenceSurface *second = Surface(190.0f, 190.0f, kMissing, 190.0f);
    std::unique_ptr<StrovaGeometry> referenced = Referenced(first, StrovaGeometry::S_ONLAP);
    std::unique_ptr<StrovaGeometry> proportional = Proportional(first, 0.0f, second, 0.0f);
    std::unique_ptr<StrovaGeometry> reversed = Proportional(second, 0.0f, first, 0.0f);
    struct Case
    {
        const char *label;
        StrovaGeometry *geometry;
        int i, j;
        STROVABOOL valid;
    };
    const Case cases[] = {
        {"referenced, missing", referenced.get(), 1, 0, 0}, {"referenced, present", referenced.get(), 0, 1, 1},
        {"top missing", proportional.get(), 1, 0, 0},       {"bottom missing", proportional.get(), 0, 1, 0},
        {"both present", proportional.get(), 1, 1, 1},      {"reversed, bottom missing", reversed.get(), 1, 0, 0},
        {"reversed, top missing", reversed.get(), 0, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        for (int k = 0; k < 4; k++) {
            float z = -1.0f;
            EXPECT_EQ(c.geometry->Values(c.i, c.j, k, z), c.valid);
            float x = -1.0f, y = -1.0f;
            EXPECT_EQ(c.geometry->Values(c.i, c.j, k, x, y, z), c.valid);
            if (c.valid) {
                EXPECT_NE(c.geometry->ZValue(c.i, c.j, k), FLT_MIN);
            } else {
                EXPECT_EQ(c.geometry->ZValue(c.i, c.j, k), FLT_MIN);
                EXPECT_EQ(c.geometry->ZValue(c.i, c.j, k), 1.1754944e-38f);
            }
        }
    }
}

TEST_F(ReferenceDepthTest, SurfacesWithoutZValues)
{
    float z = -1.0f;
    // A surface whose coordinates hold no Z: every node reads z 0, which is
    // not the missing value, so the positions count.
    StrovaReferenceSurface *flat =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, kMissing, StrovaSurface::HORIZON);
    std::unique_ptr<StrovaGeometry> onFlat = Referenced(flat, StrovaGeometry::S_ONLAP);
    EXPECT_EQ(Column(*onFlat, 1, 0), (std::vector<float>{-5.0f, 0.0f, 5.0f, 10.0f}));

    // A surface whose Z is the value 0 as its missing value: no depth.
    StrovaReferenceSurface *zeroMissing =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, 0.0f, StrovaSurface::HORIZON);
    std::unique_ptr<StrovaGeometry> onZeroMissing = Referenced(zeroMissing, StrovaGeometry::S_ONLAP);
    EXPECT_EQ(onZeroMissing->Values(1, 0, 0, z), 0);
}

// The surface's grid counts its nodes from its own low bounds; the geometry
// asks with its own indexes, so nodes the surface does not cover read z 0.
TEST_F(ReferenceDepthTest, SurfaceLowBoundsShiftTheLookup)
{
    float triplets[12] = {0, 0, 0, 0, 0, 0, 0, 0, 100.0f, 200.0f, 300.0f, 400.0f};
    StrovaReferenceSurface *shifted = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 1, 2, 0, 2,
                                                                 kMissing, triplets, StrovaSurface::HORIZON);
    std::unique_ptr<StrovaGeometry> geometry = Referenced(shifted, StrovaGeometry::S_OFFLAP, 0.0f, 1.0f);
    EXPECT_EQ(geometry->ZValue(1, 0, 0), 100.0f);
    EXPECT_EQ(geometry->ZValue(1, 1, 0), 300.0f);
    EXPECT_EQ(geometry->ZValue(0, 0, 0), 0.0f);
    EXPECT_EQ(geometry->ZValue(0, 1, 2), 2.0f);
}

TEST_F(ReferenceDepthTest, LoadRefSurfaceOfNothingOrOfAModelWithoutFileDoesNothing)
{
    StrovaGeometry::LoadRefSurface(nullptr);
    StrovaReferenceSurface *surface = Surface(1.0f, 2.0f, 3.0f, 4.0f);
    StrovaTripletArray *coordinates = surface->NthIJSurface(0)->Geometry();
    // Loaded already: left as it is.
    StrovaGeometry::LoadRefSurface(surface);
    EXPECT_EQ(coordinates->IsLoaded(), 1);
    EXPECT_EQ(surface->NthIJSurface(0)->ZValueAt(1, 1), 4.0f);
    // Not loaded, and the model has no file to read from: still not loaded.
    StrovaTestAccess::DropCoordinates(*coordinates);
    StrovaGeometry::LoadRefSurface(surface);
    EXPECT_EQ(coordinates->IsLoaded(), 0);
    EXPECT_EQ(surface->NthIJSurface(0)->ZValueAt(1, 1), 0.0f);
}

} // namespace
