/*
 * Checks a geometry object built over small structured grids: its starting state, K-layer
 * identifiers, cell status, reference surfaces, attached lists and the guards on node positions.
 * The tests take the model and the file context from the fixture, act through public members, and
 * use StrovaTestAccess to look at internal tables or call internal functions. Most are table
 * driven: a local array pairs inputs with expected results and a loop runs them. The guard tests
 * at the end share one list of calls, run it against different kinds of refinement, and compare
 * the thrown text.
 */
#include "geometry_fixture.hpp"

#include "Extra.hpp"
#include "StrovaBitArray.h"
#include "StrovaGeometryUnit.h"
#include "StrovaGridAxis.h"
#include "StrovaInterfaceSurfaceDesc.h"
#include "StrovaPillar.h"
#include "StrovaRadialGrid.h"
#include "StrovaSurfaceToGrid.h"
#include "StrovaUnit.h"
#include "StrovaUnstructuredGrid.h"
#include "test_files.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// A new geometry

TEST_F(GeometryTest, ANewRootGeometryHasEmptyColumnsLayersAndActiveNodes)
{
    // The sizes 4, 3 and 5 are all different, so a mixed-up axis shows in the counts: 4 * 3 = 12
    // vertex columns, 5 layer entries and 4 * 3 * 5 = 60 status fields.
    auto geometry = Root(PlainGrid(4, 3, 5), -1.5f);
    EXPECT_EQ(StrovaTestAccess::VertexColumns(*geometry), 12);
    StrovaGeometryObject **table = StrovaTestAccess::VertexTable(*geometry);
    // The fatal ASSERT form is needed before a pointer is indexed: a null table ends the test here
    // instead of crashing in the loop that follows.
    ASSERT_NE(table, nullptr);
    for (int n = 0; n < 12; n++)
        EXPECT_EQ(table[n], nullptr) << n;
    int *layers = StrovaTestAccess::KLayerIds(*geometry);
    ASSERT_NE(layers, nullptr);
    for (int k = 0; k < 5; k++)
        EXPECT_EQ(layers[k], 0) << k;
    StrovaBitArray *status = StrovaTestAccess::CellStatusArray(*geometry);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(StrovaTestAccess::BitArrayCount(status), 60);
    // Two bits hold four distinct values, enough for the four statuses used in these tests:
    // active, inactive, truncated and inactivated by pillar.
    EXPECT_EQ(StrovaTestAccess::BitArrayWidth(status), 2);
    for (int n = 0; n < 60; n++)
        EXPECT_EQ(status->BitField(n), StrovaGeometry::S_ACTIVE) << n;
    EXPECT_EQ(geometry->VertexIs(), StrovaGeometry::S_EQUAL_AXIS);
    EXPECT_EQ(geometry->IsLoaded(), 1);
    EXPECT_EQ(geometry->HasChanged(), 1);
    EXPECT_EQ(geometry->LGRType(), StrovaGeometry::S_NOT_LGR);
    EXPECT_EQ(geometry->LGRGridType(), StrovaGeometry::S_STRUCTURED_CPG);
    EXPECT_EQ(geometry->MissingValue(), -1.5f);
    EXPECT_EQ(geometry->ParentModel(), model);
    EXPECT_EQ(geometry->ParentGeometry(), nullptr);
    // For a root geometry this accessor returns the geometry itself, while the other parent
    // accessors, apart from the model, return null.
    EXPECT_EQ(geometry->ParentBUG(), geometry.get());
    EXPECT_EQ(geometry->ParentBlockUnit(), nullptr);
    EXPECT_EQ(geometry->ParentGeobodyPart(), nullptr);
    EXPECT_EQ(geometry->ReferenceID(), 0);
    EXPECT_EQ(geometry->IsA(), S_StrovaGeometry);
    // IsOfType also accepts a base type, here the history object, whereas IsA gives just the
    // object's own type. The grid type is refused although the geometry holds a grid.
    EXPECT_EQ(geometry->IsOfType(S_StrovaGeometry), 1);
    EXPECT_EQ(geometry->IsOfType(S_StrovaHistoryObject), 1);
    EXPECT_EQ(geometry->IsOfType(S_StrovaGrid), 0);
    EXPECT_EQ(geometry->WireFrame(), nullptr);
    EXPECT_EQ(geometry->GetColor(), nullptr);
    EXPECT_EQ(geometry->ParametricMap(), nullptr);
    EXPECT_EQ(geometry->UnstructuredGrid(), nullptr);
    EXPECT_EQ(geometry->RadialGrid(), nullptr);
    EXPECT_EQ(geometry->IsProportional(), 0);
    EXPECT_EQ(geometry->IsReferenced(), 0);
    for (int count :
         {geometry->LGRCount(), geometry->PropertyCount(), geometry->GeometryUnitCount(),
          geometry->SurfaceToGridCount(), geometry->StairStepCount(), geometry->InterfaceSurfaceDescCount()})
        EXPECT_EQ(count, 0);
    // Index 0 is already past the end of an empty list, and the Nth accessors answer that with
    // null.
    EXPECT_EQ(geometry->NthSurfaceCell(0), nullptr);
    EXPECT_EQ(geometry->NthWellboreCell(0), nullptr);
    EXPECT_EQ(geometry->NthStrovaProperty(0), nullptr);
    // The geometry's own identifier is a valid one, but it must not match in a search that covers
    // properties.
    EXPECT_EQ(geometry->PropertyIdentifiedBy(geometry->Identifier()), nullptr);
    EXPECT_EQ(geometry->PropertyNamed(GeometryText("porosity")), nullptr);
}

TEST_F(GeometryTest, ChangesAreMarkedOnlyOnRequest)
{
    // A new geometry already reports itself as changed, so marking it must leave the flag at 1 and
    // not toggle it.
    auto geometry = Root(PlainGrid(2, 2, 2));
    EXPECT_EQ(geometry->HasChanged(), 1);
    geometry->MarkChanged();
    EXPECT_EQ(geometry->HasChanged(), 1);
}

// ---------------------------------------------------------------------------
// K-layer identifiers

TEST_F(GeometryTest, OnlyLayersBelowTheLastKNodeTakeIdentifiers)
{
    // Five K nodes bound four layers, so 0 to 3 are valid layer numbers and 4 is refused, even
    // though the identifier array has five entries.
    auto geometry = Root(PlainGrid(4, 3, 5));
    struct
    {
        int layer;
        int id;
        // Expected return value of SetKLayerID: 1 when the identifier was stored, 0 when the layer
        // was refused.
        short stored;
    } sets[] = {
        {3, 7, 1}, {0, 11, 1}, {4, 7, 0}, {5, 7, 0}, {-1, 7, 0},
    };
    for (auto &c : sets)
        EXPECT_EQ(geometry->SetKLayerID(c.layer, c.id), c.stored) << c.layer;
    struct
    {
        int layer;
        // A layer in range that was never set reads as 0, while a layer out of range reads as -1,
        // so callers can tell the two apart.
        int id;
    } reads[] = {{0, 11}, {1, 0}, {2, 0}, {3, 7}, {4, -1}, {-1, -1}, {99, -1}};
    // These reads rely on the writes above having run first: layers 3 and 0 were set, 1 and 2 were
    // left alone.
    for (auto &c : reads)
        EXPECT_EQ(geometry->KLayerID(c.layer), c.id) << c.layer;
    // The refused layer 4 never reached the last entry.
    EXPECT_EQ(StrovaTestAccess::KLayerIds(*geometry)[4], 0);
}

// ---------------------------------------------------------------------------
// Cell status

TEST_F(GeometryTest, CellStatusIsStoredKFastest)
{
    // The field number is (i * 3 + j) * 5 + k for this grid. Node (1, 2, 3) therefore lands on (1
    // * 3 + 2) * 5 + 3 = 28.
    auto geometry = Root(PlainGrid(4, 3, 5));
    geometry->SetCellStatus(1, 2, 3, StrovaGeometry::S_TRUNCATED);
    StrovaBitArray *status = StrovaTestAccess::CellStatusArray(*geometry);
    // Scanning all 60 fields shows both that the right one was written and that its neighbours,
    // which share the same storage, kept their value.
    for (int n = 0; n < 60; n++)
        EXPECT_EQ(status->BitField(n), n == 28 ? StrovaGeometry::S_TRUNCATED : StrovaGeometry::S_ACTIVE) << n;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 5; k++)
                EXPECT_EQ(geometry->CellStatus(i, j, k),
                          i == 1 && j == 2 && k == 3 ? StrovaGeometry::S_TRUNCATED : StrovaGeometry::S_ACTIVE);
    struct
    {
        int i, j, k;
        StrovaGeometry::StrovaCellStatus status;
        // Position expected from the same formula: (0, 0, 1) gives 1, (0, 1, 0) gives 5, and the
        // last node (3, 2, 4) gives (3 * 3 + 2) * 5 + 4 = 59.
        int field;
    } more[] = {
        {0, 0, 1, StrovaGeometry::S_INACTIVE, 1},
        {0, 1, 0, StrovaGeometry::S_INACTIVATED_BY_PILLAR, 5},
        {3, 2, 4, StrovaGeometry::S_INACTIVE, 59},
    };
    for (auto &c : more) {
        geometry->SetCellStatus(c.i, c.j, c.k, c.status);
        EXPECT_EQ(status->BitField(c.field), c.status) << c.field;
        EXPECT_EQ(geometry->CellStatus(c.i, c.j, c.k), c.status);
    }
}

// Each of these would land on another node's field, or past the array.
TEST_F(GeometryTest, CellStatusOutsideTheGridChangesNothing)
{
    auto geometry = Root(PlainGrid(4, 3, 5));
    struct
    {
        // Without a range check on each index, (0, 3, 0) would give field 15, which belongs to
        // node (1, 0, 0), and (1, 0, -1) would give 14, which belongs to (0, 2, 4). (4, 0, 0)
        // would give 60, one past the end, and (0, -1, 4) would give -1.
        int i, j, k;
    } outside[] = {{0, 3, 0}, {0, 0, 5}, {4, 0, 0}, {-1, 0, 0}, {0, -1, 4}, {1, 0, -1}};
    for (auto &c : outside) {
        geometry->SetCellStatus(c.i, c.j, c.k, StrovaGeometry::S_INACTIVE);
        // Reading outside the grid returns active, so this line alone cannot show that the write
        // was dropped; the scan of the raw fields below does that.
        EXPECT_EQ(geometry->CellStatus(c.i, c.j, c.k), StrovaGeometry::S_ACTIVE);
    }
    StrovaBitArray *status = StrovaTestAccess::CellStatusArray(*geometry);
    for (int n = 0; n < 60; n++)
        EXPECT_EQ(status->BitField(n), StrovaGeometry::S_ACTIVE) << n;
}

// These kinds start with no vertex table, layer identifiers or status array. Reads must cope with
// the missing array by answering active, and the first status write has to create it at full size.
TEST_F(GeometryTest, RadialAndUnstructuredRefinementsMakeTheirStatusOnFirstUse)
{
    auto parent = Root(PlainGrid(4, 3, 5));
    StrovaGeometry *radial = new StrovaGeometry(parent.get(), 1);
    StrovaGeometry *unstructured =
        new StrovaGeometry(parent.get(), 2, StrovaGeometry::S_UNSTRUCTURED_TETRAHEDRAL, 4, 4, 12, 3, 12, 1, 1, 1, 1, 1);
    for (StrovaGeometry *g : {radial, unstructured}) {
        EXPECT_EQ(StrovaTestAccess::VertexTable(*g), nullptr);
        EXPECT_EQ(StrovaTestAccess::KLayerIds(*g), nullptr);
        // This has to be checked before SetCellStatus is called, because that call creates the
        // array.
        EXPECT_EQ(StrovaTestAccess::CellStatusArray(*g), nullptr);
        EXPECT_EQ(g->CellStatus(0, 0, 0), StrovaGeometry::S_ACTIVE);
        EXPECT_EQ(g->KLayerID(0), -1);
        EXPECT_EQ(g->SetKLayerID(0, 5), 0);
        int *counts = g->ObjectCounts();
        EXPECT_EQ(counts, nullptr);
        // ObjectCounts hands its array to the caller to free. It is null for these kinds, and
        // delete[] on null does nothing.
        delete[] counts;
        g->SetCellStatus(0, 0, 0, StrovaGeometry::S_INACTIVE);
        StrovaBitArray *status = StrovaTestAccess::CellStatusArray(*g);
        ASSERT_NE(status, nullptr);
        // The array made on demand must cover every node of the refinement's own grid, not just
        // the node being written.
        EXPECT_EQ(StrovaTestAccess::BitArrayCount(status), g->Grid()->NodeCount(0));
        EXPECT_EQ(g->CellStatus(0, 0, 0), StrovaGeometry::S_INACTIVE);
    }
}

// ---------------------------------------------------------------------------
// Reference surfaces

TEST_F(GeometryTest, ReferenceSurfaceConstructorsSetTheirFieldsAndKinds)
{
    // The geometry only keeps the surfaces: stand-ins never looked into will do.
    alignas(8) char topBytes[8], bottomBytes[8];
    // Two separate buffers give two different addresses, so a swapped top and bottom would be
    // noticed. They are declared before the geometries and so outlive them, since locals are
    // destroyed in reverse order.
    auto *top = reinterpret_cast<StrovaReferenceSurface *>(topBytes);
    auto *bottom = reinterpret_cast<StrovaReferenceSurface *>(bottomBytes);

    std::unique_ptr<StrovaGeometry> proportional(
        new StrovaGeometry(model, PlainGrid(2, 2, 3), 0.0f, top, 1.5f, bottom, 2.5f));
    EXPECT_EQ(proportional->IsProportional(), 1);
    EXPECT_EQ(proportional->IsReferenced(), 0);
    EXPECT_EQ(proportional->TopReferenceSurface(), top);
    EXPECT_EQ(proportional->BottomReferenceSurface(), bottom);
    EXPECT_EQ(proportional->TopOffset(), 1.5f);
    EXPECT_EQ(proportional->BottomOffset(), 2.5f);
    // This constructor takes neither a layer thickness nor a lap type, so both read as their
    // defaults, 0 and onlap.
    EXPECT_EQ(proportional->KLayerThickness(), 0.0f);
    EXPECT_EQ(proportional->LapType(), StrovaGeometry::S_ONLAP);

    std::unique_ptr<StrovaGeometry> referenced(
        new StrovaGeometry(model, PlainGrid(2, 2, 3), 0.0f, top, 10.0f, 5.0f, StrovaGeometry::S_OFFLAP));
    EXPECT_EQ(referenced->IsProportional(), 0);
    EXPECT_EQ(referenced->IsReferenced(), 1);
    // The single surface given here is kept in one field and the bottom surface stays null; the
    // 10.0 is its offset and the 5.0 the layer thickness.
    EXPECT_EQ(referenced->ReferenceSurface(), top);
    EXPECT_EQ(referenced->BottomReferenceSurface(), nullptr);
    EXPECT_EQ(referenced->SurfaceOffset(), 10.0f);
    EXPECT_EQ(referenced->BottomOffset(), 0.0f);
    EXPECT_EQ(referenced->KLayerThickness(), 5.0f);
    EXPECT_EQ(referenced->LapType(), StrovaGeometry::S_OFFLAP);
}

// The anchor depth is the surface plus its offset, 100 + 10 = 110, and nodes are 5 apart. Onlap
// puts the last node on the anchor, so node 0 is at 110 - 3 * 5 = 95. Offlap puts node 0 on the
// anchor, so the last node is at 110 + 3 * 5 = 125.
TEST_F(GeometryTest, ReferencedLayersHangFromTheSurfaceOrStackOnIt)
{
    struct
    {
        StrovaGeometry::StrovaLapType lap;
        float z[4];
    } cases[] = {
        {StrovaGeometry::S_ONLAP, {95, 100, 105, 110}},
        {StrovaGeometry::S_OFFLAP, {110, 115, 120, 125}},
    };
    for (auto &c : cases)
        for (int k = 0; k < 4; k++)
            EXPECT_EQ(StrovaTestAccess::ReferencedDepth(100.0f, 10.0f, 5.0f, c.lap, k, 4), c.z[k])
                << c.lap << " k " << k;
}

// K node 0 lies at the surface of smaller z, moved inward by that surface's offset.
TEST_F(GeometryTest, ProportionalLayersSpanTheSurfacesInwardOfTheirOffsets)
{
    // Offsets are 10 for the top and 20 for the bottom. In the first case node 0 is at 1000 + 10 =
    // 1010 and node 4 at 1100 - 20 = 1080, a step of 70 / 4 = 17.5. In the second the bottom
    // surface has the smaller z, so node 0 uses its offset: 1000 + 20 = 1020, up to 1100 - 10 =
    // 1090. With equal depths the top counts as the first surface, giving 1010 down to 980.
    struct
    {
        float top, bottom;
        float z[5];
    } cases[] = {
        {1000, 1100, {1010, 1027.5f, 1045, 1062.5f, 1080}},
        {1100, 1000, {1020, 1037.5f, 1055, 1072.5f, 1090}},
        {1000, 1000, {1010, 1002.5f, 995, 987.5f, 980}},
    };
    for (auto &c : cases)
        for (int k = 0; k < 5; k++)
            EXPECT_FLOAT_EQ(StrovaTestAccess::ProportionalDepth(c.top, c.bottom, 10.0f, 20.0f, k, 5), c.z[k])
                << c.top << " " << c.bottom << " k " << k;
}

// ---------------------------------------------------------------------------
// Lists

TEST_F(GeometryTest, SurfaceIntersectionsAreAddedReplacedAndRemovedBySurface)
{
    auto geometry = Root(PlainGrid(3, 3, 3));
    // No record and no entries: nothing happens.
    geometry->SetSurfaceIntersection(nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(geometry->SurfaceToGridCount(), 0);

    // The surface pointer is the lookup key, and null serves as an ordinary key here. The two
    // index arrays are given away to the call, as the test keeps no pointer with which to free
    // them.
    geometry->SetSurfaceIntersection(nullptr, new int[3]{0, 1, 2}, new int[3]{2, 1, 0}, 3);
    ASSERT_EQ(geometry->SurfaceToGridCount(), 1);
    StrovaSurfaceToGrid *record = geometry->IntersectionFor(nullptr);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record, geometry->NthSurfaceToGrid(0));
    EXPECT_EQ(record->Geometry(), geometry.get());
    EXPECT_EQ(record->ListLength(), 3);
    EXPECT_EQ(record->IList()[2], 2);

    // A second call with the same key must refill the existing record, not add another, so the
    // pointer obtained earlier stays valid and shows the new lists.
    geometry->SetSurfaceIntersection(nullptr, new int[2]{5, 6}, new int[2]{7, 8}, 2);
    ASSERT_EQ(geometry->SurfaceToGridCount(), 1);
    EXPECT_EQ(geometry->IntersectionFor(nullptr), record);
    EXPECT_EQ(record->ListLength(), 2);
    EXPECT_EQ(record->JList()[1], 8);
    EXPECT_EQ(geometry->NthSurfaceToGrid(1), nullptr);

    // The same empty call that did nothing at the start now finds a record for its key and removes
    // it.
    geometry->SetSurfaceIntersection(nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(geometry->SurfaceToGridCount(), 0);
    EXPECT_EQ(geometry->IntersectionFor(nullptr), nullptr);
}

TEST_F(GeometryTest, GeometryUnitsAreFoundAndDroppedByTheirUnit)
{
    auto geometry = Root(PlainGrid(3, 3, 6));
    StrovaUnit *upper = new StrovaUnit(GeometryText("Upper"), model);
    StrovaUnit *lower = new StrovaUnit(GeometryText("Lower"), model);
    // Constructing a geometry unit registers it with the geometry, in order of construction; no
    // separate add call is made.
    StrovaGeometryUnit *first = new StrovaGeometryUnit(geometry.get(), upper, 0, 2);
    StrovaGeometryUnit *second = new StrovaGeometryUnit(geometry.get(), lower, 3, 4);
    ASSERT_EQ(geometry->GeometryUnitCount(), 2);
    EXPECT_EQ(geometry->NthGeometryUnit(0), first);
    EXPECT_EQ(geometry->NthGeometryUnit(1), second);
    EXPECT_EQ(geometry->NthGeometryUnit(2), nullptr);
    EXPECT_EQ(geometry->UnitIntersect(lower), second);
    EXPECT_EQ(geometry->UnitIntersect(nullptr), nullptr);
    EXPECT_EQ(geometry->DropUnitIntersect(upper), 1);
    EXPECT_EQ(geometry->UnitIntersect(upper), nullptr);
    EXPECT_EQ(geometry->DropUnitIntersect(upper), 0);
    // The cast picks an overload: DropUnitIntersect takes either a unit or a geometry unit, and a
    // bare nullptr would fit both.
    EXPECT_EQ(geometry->DropUnitIntersect(static_cast<StrovaGeometryUnit *>(nullptr)), 0);
    // Here the entry itself is passed instead of its unit, which covers the other way of dropping.
    EXPECT_EQ(geometry->DropUnitIntersect(second), 1);
    EXPECT_EQ(geometry->GeometryUnitCount(), 0);
}

TEST_F(GeometryTest, InterfaceSurfaceDescriptionsAreDroppedOnce)
{
    auto parent = Root(PlainGrid(3, 3, 3));
    StrovaGeometry *lgr = new StrovaGeometry(parent.get(), 4, nullptr, 0.0f);
    // As with geometry units, the constructor adds the description to the refinement's list.
    StrovaInterfaceSurfaceDesc *first = new StrovaInterfaceSurfaceDesc(lgr, 1, 2, 2, 1, 1);
    StrovaInterfaceSurfaceDesc *second = new StrovaInterfaceSurfaceDesc(lgr, 0, 0, 0, 5, 5);
    ASSERT_EQ(lgr->InterfaceSurfaceDescCount(), 2);
    EXPECT_EQ(lgr->InterfaceSurfaceDesc(0), first);
    EXPECT_EQ(lgr->InterfaceSurfaceDesc(1), second);
    EXPECT_EQ(lgr->InterfaceSurfaceDesc(2), nullptr);
    EXPECT_EQ(lgr->InterfaceSurfaceDesc(-1), nullptr);
    EXPECT_EQ(lgr->DropInterfaceSurfaceDesc(first), 1);
    // The entry is already gone, so a repeated drop finds nothing and returns 0, just as a null
    // argument does.
    EXPECT_EQ(lgr->DropInterfaceSurfaceDesc(first), 0);
    EXPECT_EQ(lgr->DropInterfaceSurfaceDesc(nullptr), 0);
    // Dropping an entry closes the gap: the second description moves from index 1 to index 0.
    EXPECT_EQ(lgr->InterfaceSurfaceDesc(0), second);
}

// The setters are called with null on the wrong kinds and must still throw, so the kind has to be
// tested whatever the argument is.
TEST_F(GeometryTest, OnlyTheirOwnKindsTakeUnstructuredOrRadialGrids)
{
    auto root = Root(PlainGrid(3, 3, 3));
    StrovaGeometry *radial = new StrovaGeometry(root.get(), 1);
    StrovaGeometry *unstructured =
        new StrovaGeometry(root.get(), 2, StrovaGeometry::S_UNSTRUCTURED_3D_POLYHEDRAL, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    const std::string toStructured = "Illegal attempt to assign an unstructured grid to a structured geometry.";
    const std::string toNonRadial = "Illegal attempt to assign a radial grid to a non radial geometry.";
    struct
    {
        const char *what;
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {"unstructured on root", [&] { StrovaTestAccess::SetUnstructuredGrid(*root, nullptr); }, toStructured},
        {"unstructured on radial", [&] { StrovaTestAccess::SetUnstructuredGrid(*radial, nullptr); }, toStructured},
        {"radial on root", [&] { StrovaTestAccess::SetRadialGrid(*root, nullptr); }, toNonRadial},
        {"radial on unstructured", [&] { StrovaTestAccess::SetRadialGrid(*unstructured, nullptr); }, toNonRadial},
        {"radial grid built on root", [&] { StrovaTestAccess::NewRadialGrid(root.get()); }, toNonRadial},
    };
    // Remembered now so that the checks after the loop can show that a refused call left the
    // earlier companions in place.
    StrovaRadialGrid *radialBefore = radial->RadialGrid();
    StrovaUnstructuredGrid *unstructuredBefore = unstructured->UnstructuredGrid();
    for (auto &c : cases) {
        try {
            c.call();
            // Reached only if the call returned normally; without it a missing guard would pass
            // unnoticed.
            ADD_FAILURE() << c.what << " did not throw";
        } catch (const char *message) {
            // The guards throw plain C strings. Converting to std::string compares the text, where
            // comparing the pointers would compare addresses.
            EXPECT_EQ(std::string(message), c.message) << c.what;
        }
    }
    EXPECT_EQ(radial->RadialGrid(), radialBefore);
    EXPECT_EQ(unstructured->UnstructuredGrid(), unstructuredBefore);
    EXPECT_EQ(root->RadialGrid(), nullptr);
    EXPECT_EQ(root->UnstructuredGrid(), nullptr);

    // The right kind replaces its companion, deleting the earlier one.
    StrovaRadialGrid *replacement = StrovaTestAccess::NewRadialGrid(radial);
    // The setter was not called, so building a radial grid is enough to attach it. That is also
    // why building one on the root throws in the table above.
    EXPECT_EQ(radial->RadialGrid(), replacement);
    StrovaTestAccess::SetRadialGrid(*radial, nullptr);
    EXPECT_EQ(radial->RadialGrid(), nullptr);
}

// ---------------------------------------------------------------------------
// The guards of the node-position members

struct GuardedCall
{
    const char *name;
    // Chooses the expected message: true for the text about setting geometry, false for the text
    // about reading it.
    bool setter;
    std::function<void(StrovaGeometry &)> call;
};

// Every call uses index 0 on each axis, so it is valid on grids of any size. Setters come before
// readers, so on a geometry that accepts them the readers run after positions have been given.
std::vector<GuardedCall> GuardedCalls()
{
    return {
        {"SetZValue(all)", true,
         [](StrovaGeometry &g) {
             // Sized for the largest grid these calls meet, 3 * 3 * 3 = 27 nodes; a larger test
             // grid would need a larger buffer.
             std::vector<float> v(27, 1.0f);
             g.SetZValue(v.data());
         }},
        {"SetZValue(column)", true,
         [](StrovaGeometry &g) {
             // The geometry takes over this array when the call succeeds. If the guard throws, the
             // array still belongs to the caller, so it is freed here and the exception is passed
             // on for ThrownBy to see.
             float *v = new float[3]{1, 2, 3};
             try {
                 g.SetZValue(0, 0, v);
             } catch (...) {
                 delete[] v;
                 throw;
             }
         }},
        {"SetZValue(node)", true, [](StrovaGeometry &g) { g.SetZValue(0, 0, 0, 1.0f); }},
        {"SetCoordinateLine", true, [](StrovaGeometry &g) { g.SetCoordinateLine(0, 0, 0, 0, 0, 1, 1, 1, nullptr); }},
        {"SetCoordinatePolyLine", true,
         [](StrovaGeometry &g) {
             // Nine floats are three coordinates for each of three K nodes. Ownership follows the
             // same rule as for the column of z values above.
             float *v = new float[9]();
             try {
                 g.SetCoordinatePolyLine(0, 0, v);
             } catch (...) {
                 delete[] v;
                 throw;
             }
         }},
        {"SetCornerNode", true, [](StrovaGeometry &g) { g.SetCornerNode(0, 0, 0, 0, 1, 2, 3); }},
        {"SetXValue", true, [](StrovaGeometry &g) { g.SetXValue(0, 0, 0, 0, 1); }},
        {"SetYValue", true, [](StrovaGeometry &g) { g.SetYValue(0, 0, 0, 0, 1); }},
        {"SetZValue(corner)", true, [](StrovaGeometry &g) { g.SetZValue(0, 0, 0, 0, 1.0f); }},
        {"DemandPillar", true, [](StrovaGeometry &g) { g.DemandPillar(0, 0); }},
        {"Values(corner)", false,
         [](StrovaGeometry &g) {
             float x, y, z;
             g.Values(0, 0, 0, 0, x, y, z);
         }},
        {"Values(node)", false,
         [](StrovaGeometry &g) {
             float x, y, z;
             g.Values(0, 0, 0, x, y, z);
         }},
        {"Values(z)", false,
         [](StrovaGeometry &g) {
             float z;
             g.Values(0, 0, 0, z);
         }},
        {"NodeValues", false, [](StrovaGeometry &g) { delete[] g.NodeValues(0, 0, 0); }},
        {"CornerValues", false, [](StrovaGeometry &g) { delete[] g.CornerValues(0, 0, 0, 0); }},
        {"ZValue", false, [](StrovaGeometry &g) { g.ZValue(0, 0, 0); }},
        {"AllCornerValues", false,
         [](StrovaGeometry &g) {
             // The 24 passed to the call is the length of this buffer, so the two have to change
             // together.
             float b[24];
             g.AllCornerValues(b, 0, 24);
         }},
        {"LayerCornerValues", false,
         [](StrovaGeometry &g) {
             float b[24];
             g.LayerCornerValues(0, b, 0, 24);
         }},
        {"LayerCornerValuesLength", false, [](StrovaGeometry &g) { g.LayerCornerValuesLength(); }},
    };
}

// Members that neither set nor read positions answer on every kind.
std::vector<std::function<void(StrovaGeometry &)>> UnguardedCalls()
{
    // AllCornerValuesLength belongs here, while LayerCornerValuesLength is in the guarded list:
    // the first answers on every kind, the second throws on refinements without their own node
    // positions.
    return {
        [](StrovaGeometry &g) { g.VertexIs(0, 0); },
        [](StrovaGeometry &g) { g.GeometryType(); },
        [](StrovaGeometry &g) {
            int i, j, k;
            g.CellToNode(0, 0, 0, 6, i, j, k);
        },
        [](StrovaGeometry &g) { g.AllCornerValuesLength(); },
        [](StrovaGeometry &g) { delete[] g.ObjectCounts(); },
    };
}

// Returns the text a call throws, or an empty string when it throws nothing, so one comparison
// covers both outcomes. Only C strings are caught; an exception of another type passes through and
// fails the test.
std::string ThrownBy(const std::function<void(StrovaGeometry &)> &call, StrovaGeometry &g)
{
    try {
        call(g);
    } catch (const char *message) {
        return message;
    }
    return "";
}

TEST_F(GeometryTest, ImplicitAndNonCornerPointRefinementsRefuseNodePositions)
{
    auto root = Root(PlainGrid(3, 3, 3));
    int counts[2] = {2, 2};
    double w[3] = {0, 0.5, 1};
    double *f[2] = {w, w};
    int n[2] = {2, 2};
    // Pairs a refinement with the two messages it must give, one for setters and one for readers.
    struct Kind
    {
        const char *name;
        StrovaGeometry *geometry;
        std::string set, read;
    };
    const std::string setImplicit = "Illegal attempt to set geometry of implicit LGR";
    const std::string readImplicit = "Illegal attempt to read geometry of implicit LGR";
    const std::string setNonCPG = "Illegal attempt to set geometry of non-CPG LGR";
    const std::string readNonCPG = "Illegal attempt to read geometry of non-CPG LGR";
    // Rule-based and weight-based refinements are implicit and give the implicit texts; radial and
    // unstructured ones give the non-CPG texts. All are made under the same root with identifiers
    // 1 to 6.
    Kind kinds[] = {
        {"rule based", new StrovaGeometry(root.get(), 1, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2), setImplicit,
         readImplicit},
        {"rule based no span", new StrovaGeometry(root.get(), 2, 0, 2, counts, 0, 2, counts, 0, 2, counts), setImplicit,
         readImplicit},
        {"weight based", new StrovaGeometry(root.get(), 3, 0, w, 3, 0, w, 3, 0, w, 3), setImplicit, readImplicit},
        {"weight based no span", new StrovaGeometry(root.get(), 4, 0, 2, n, f, 0, 2, n, f, 0, 2, n, f), setImplicit,
         readImplicit},
        {"radial", new StrovaGeometry(root.get(), 5), setNonCPG, readNonCPG},
        {"unstructured",
         new StrovaGeometry(root.get(), 6, StrovaGeometry::S_UNSTRUCTURED_2D_POLYHEDRAL, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
         setNonCPG, readNonCPG},
    };
    for (Kind &kind : kinds) {
        for (const GuardedCall &call : GuardedCalls())
            EXPECT_EQ(ThrownBy(call.call, *kind.geometry), call.setter ? kind.set : kind.read)
                << kind.name << ": " << call.name;
        for (auto &call : UnguardedCalls())
            EXPECT_EQ(ThrownBy(call, *kind.geometry), "") << kind.name;
        // VertexIs without arguments describes the whole geometry and must also answer without
        // throwing on these kinds.
        EXPECT_EQ(kind.geometry->VertexIs(), StrovaGeometry::S_EQUAL_AXIS) << kind.name;
    }
    // The corner-point kinds answer without throwing.
    StrovaGeometry *cpg = new StrovaGeometry(root.get(), 7, PlainGrid(2, 2, 2), 0.0f);
    for (StrovaGeometry *g : {root.get(), cpg})
        for (const GuardedCall &call : GuardedCalls())
            EXPECT_EQ(ThrownBy(call.call, *g), "") << call.name;
}

// The kind of refinement is tested before its grid type.
TEST_F(GeometryTest, AnImplicitRefinementReadFromAFileThrowsTheImplicitTextWhateverItsGrid)
{
    // The context must be set to binary and given its versions before the read, because they
    // decide how the record is parsed.
    StrovaTestAccess::SetBinary(context, 1);
    StrovaTestAccess::SetFileVersion(context, 36);
    StrovaTestAccess::SetReadVersion(context, 36);
    // Each value is written as four bytes, so the order and number of Int calls must match exactly
    // what the reader takes.
    auto Int = [](int v) { return BE32(static_cast<std::uint32_t>(v)); };
    std::string grid = Int(90) + Int(0) + Int(3);
    // One block of five integers for each of the three axes announced above, which makes the grid
    // 3 + 3 * 5 = 18 integers long.
    for (int a = 0; a < 3; a++)
        grid += Int(0) + Int(0) + Int(2) + Int(0) + Int(0);
    // Identifier, grid, no units, no properties, reference 0, rule based,
    // radial, a window of zeros, no weights, no refinements.
    std::string record = Int(91) + grid + Int(0) + Int(0) + Int(0) + Int(1) + Int(1);
    for (int n = 0; n < 6; n++)
        record += Int(0);
    record += Int(0) + Int(0) + Int(0) + Int(0);
    TempDir dir;
    std::unique_ptr<StrovaGeometry> read;
    long consumed = ReadFrom(dir.NewFile(), record,
                             [&](FILE *in) { read.reset(StrovaTestAccess::ReadRecord<StrovaGeometry>(context, in)); });
    // The record is 34 integers, or 136 bytes. Requiring the reader to consume exactly that many
    // catches a field that was skipped or read twice, even if the resulting object looks right.
    EXPECT_EQ(consumed, static_cast<long>(record.size()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->LGRType(), StrovaGeometry::S_RULE_BASED);
    EXPECT_EQ(read->LGRGridType(), StrovaGeometry::S_STRUCTURED_RADIAL);
    // This geometry is both implicit and radial, so either message could apply. Testing the grid
    // type first would give the non-CPG text and fail here.
    for (const GuardedCall &call : GuardedCalls())
        EXPECT_EQ(ThrownBy(call.call, *read), call.setter ? "Illegal attempt to set geometry of implicit LGR"
                                                          : "Illegal attempt to read geometry of implicit LGR")
            << call.name;
}

} // namespace
