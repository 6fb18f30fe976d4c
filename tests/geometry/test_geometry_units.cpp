// Geometry units and surface-to-grid records: what they keep, where they
// attach, their records at the versions where they change, and the lazy
// look-up of a unit after a load.

#include <gtest/gtest.h>

#include "record_files.hpp"

#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGeometryUnit.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaSurfaceToGrid.h"
#include "StrovaUnit.h"
#include "Extra.hpp"

#include <memory>
#include <string>
#include <vector>

namespace {

char *Text(const char *text)
{
    return const_cast<char *>(text);
}

// A model and a 4 x 3 x 5 corner-point geometry that is not attached to it.
class GeometryRecordTest : public RecordFileTest
{
protected:
    GeometryRecordTest() : RecordFileTest("strova_units_") {}

    void SetUp() override
    {
        model = new StrovaModel(&context, Text("Units"));
        geometry =
            new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 4, 0, 3, 0, 5), -999.0f);
        RecordFileTest::SetUp();
    }

    void TearDown() override
    {
        delete geometry;
        delete model;
    }

    template <class T>
    std::string Written(T &object, short binary, int version = 36)
    {
        StrovaTestAccess::SetBinary(context, binary);
        StrovaTestAccess::SetFileVersion(context, version);
        return WrittenBy(dir.NewFile(), [&](FILE *out) { StrovaTestAccess::ArchiveObject(object, out); });
    }

    template <class T>
    T *Read(const std::string &bytes, short binary, long *consumed = nullptr)
    {
        return ReadRecord<T>(bytes, binary, consumed);
    }

    StrovaModel *model = nullptr;
    StrovaGeometry *geometry = nullptr;
};

// ---------------------------------------------------------------------------
// Geometry units

using GeometryUnitTest = GeometryRecordTest;

TEST_F(GeometryUnitTest, JoinsItsGeometryAndKeepsTheUnitIdentifier)
{
    StrovaUnit *unit = new StrovaUnit(Text("Upper"), model);
    StrovaGeometryUnit *gu = new StrovaGeometryUnit(geometry, unit, 1, 3);
    EXPECT_EQ(geometry->GeometryUnitCount(), 1);
    EXPECT_EQ(geometry->NthGeometryUnit(0), gu);
    EXPECT_EQ(gu->RelatedUnit(), unit);
    EXPECT_EQ(StrovaTestAccess::StoredUnitId(*gu), unit->Identifier());
    EXPECT_EQ((std::vector<int>{gu->TopLayerNdx(), gu->BottomLayerNdx()}), (std::vector<int>{1, 3}));
    // No range check ties the indices to the K axis or to each other.
    gu->SetTopLayerNdx(9);
    gu->SetBottomLayerNdx(-2);
    EXPECT_EQ((std::vector<int>{gu->TopLayerNdx(), gu->BottomLayerNdx()}), (std::vector<int>{9, -2}));
    EXPECT_EQ(gu->IsA(), S_StrovaGeometryUnit);
    EXPECT_EQ(gu->IsOfType(S_StrovaGeometryUnit), 1);
    EXPECT_EQ(gu->IsOfType(S_StrovaObject), 1);
    EXPECT_EQ(gu->IsOfType(S_StrovaSurfaceToGrid), 0);

    gu->SetRelatedUnit(nullptr);
    EXPECT_EQ(StrovaTestAccess::StoredUnitId(*gu), 0);
    EXPECT_EQ(gu->RelatedUnit(), nullptr);
}

TEST_F(GeometryUnitTest, RecordInBothForms)
{
    StrovaUnit *unit = new StrovaUnit(Text("Upper"), model);
    StrovaGeometryUnit *gu = new StrovaGeometryUnit(geometry, unit, 2, 4);
    StrovaGeometryUnit *bare = new StrovaGeometryUnit(geometry, nullptr, 0, 1);
    const int id = gu->Identifier();
    const int unitId = unit->Identifier();
    EXPECT_EQ(Hex(Written(*gu, 1)), Hex(Ints({id, unitId, 2, 4})));
    EXPECT_EQ(Written(*gu, 0), Lines({"; GeometryUnit", std::to_string(id), std::to_string(unitId), "2", "4"}));
    // A unit-less geometry unit writes 0 for its unit.
    EXPECT_EQ(Hex(Written(*bare, 1)), Hex(Ints({bare->Identifier(), 0, 0, 1})));
}

TEST_F(GeometryUnitTest, ReadUnitIsLookedUpOnFirstRequestAndAgainUntilFound)
{
    const int nextId = StrovaTestAccess::IdCounter(context);
    long consumed = 0;
    const std::string text = Lines({"; GeometryUnit", "500", std::to_string(nextId), "3", "7"});
    StrovaGeometryUnit *gu = Read<StrovaGeometryUnit>(text, 0, &consumed);
    EXPECT_EQ(consumed, static_cast<long>(text.size()));
    EXPECT_EQ(gu->Identifier(), 500);
    EXPECT_EQ(StrovaTestAccess::IdCounter(context), 501);
    EXPECT_EQ(gu->IsA(), S_StrovaGeometryUnit);
    EXPECT_EQ(StrovaTestAccess::ParentGeometry(*gu), nullptr);
    EXPECT_EQ(gu->RelatedUnit(), nullptr);
    StrovaTestAccess::RelinkCompanion(*gu, geometry);
    EXPECT_EQ(StrovaTestAccess::ParentGeometry(*gu), geometry);
    // Nothing in the model has that identifier yet: asked again on the next call.
    EXPECT_EQ(gu->RelatedUnit(), nullptr);
    StrovaTestAccess::IdCounter(context) = nextId;
    StrovaUnit *unit = new StrovaUnit(Text("Lower"), model);
    ASSERT_EQ(unit->Identifier(), nextId);
    EXPECT_EQ(gu->RelatedUnit(), unit);
    EXPECT_EQ((std::vector<int>{gu->TopLayerNdx(), gu->BottomLayerNdx()}), (std::vector<int>{3, 7}));
    delete gu;
}

TEST_F(GeometryUnitTest, UnitlessRecordNeverLooksUp)
{
    StrovaGeometryUnit *gu = Read<StrovaGeometryUnit>(Ints({12, 0, 1, 2}), 1);
    StrovaTestAccess::RelinkCompanion(*gu, geometry);
    EXPECT_EQ(gu->RelatedUnit(), nullptr);
    EXPECT_EQ(Hex(Written(*gu, 1)), Hex(Ints({12, 0, 1, 2})));
    delete gu;
}

TEST_F(GeometryUnitTest, GeometryDropsItsUnits)
{
    StrovaUnit *unit = new StrovaUnit(Text("Upper"), model);
    StrovaGeometryUnit *first = new StrovaGeometryUnit(geometry, unit, 0, 1);
    new StrovaGeometryUnit(geometry, nullptr, 2, 3);
    EXPECT_EQ(geometry->UnitIntersect(unit), first);
    EXPECT_EQ(geometry->DropUnitIntersect(unit), 1);
    EXPECT_EQ(geometry->GeometryUnitCount(), 1);
    EXPECT_EQ(geometry->UnitIntersect(unit), nullptr);
}

// ---------------------------------------------------------------------------
// Surface-to-grid records

using SurfaceToGridTest = GeometryRecordTest;

TEST_F(SurfaceToGridTest, KeepsItsListsAndReportsOneLength)
{
    int *is = new int[3]{1, 2, 3};
    int *js = new int[3]{4, 5, 6};
    StrovaSurfaceToGrid *record = StrovaTestAccess::NewSurfaceToGrid(geometry, nullptr, is, js, 3);
    EXPECT_EQ(record->IList(), is);
    EXPECT_EQ(record->JList(), js);
    EXPECT_EQ((std::vector<int>{record->IListLength(), record->JListLength(), record->ListLength()}),
              (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(record->Geometry(), geometry);
    EXPECT_EQ(record->Surface(), nullptr);
    EXPECT_EQ(record->IsA(), S_StrovaSurfaceToGrid);
    EXPECT_EQ(record->IsOfType(S_StrovaSurfaceToGrid), 1);
    EXPECT_EQ(record->IsOfType(S_StrovaObject), 1);
    EXPECT_EQ(record->IsOfType(S_StrovaGeometryUnit), 0);

    StrovaTestAccess::SetList(*record, new int[1]{7}, new int[1]{8}, 1);
    EXPECT_EQ((std::vector<int>{record->IListLength(), record->JListLength(), record->ListLength()}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(record->JList()[0], 8);
    delete record;
}

TEST_F(SurfaceToGridTest, RecordInBothForms)
{
    StrovaSurfaceToGrid *record =
        StrovaTestAccess::NewSurfaceToGrid(geometry, nullptr, new int[2]{1, 2}, new int[2]{3, 4}, 2);
    const int id = record->Identifier();
    EXPECT_EQ(Hex(Written(*record, 1)), Hex(Ints({id, 0, 2, 1, 2, 3, 4})));
    EXPECT_EQ(Written(*record, 0), Lines({"; Surface to grid", std::to_string(id), "0", "2", "1", "2", "3", "4"}));
    delete record;
}

TEST_F(SurfaceToGridTest, ReadRecordKeepsItsSurfaceIdentifierUntilResolved)
{
    for (int version : {22, 23}) {
        StrovaTestAccess::SetReadVersion(context, version);
        const std::string bytes = Ints({40, 77, 2, 5, 6, 7, 8});
        long consumed = 0;
        StrovaSurfaceToGrid *record = Read<StrovaSurfaceToGrid>(bytes, 1, &consumed);
        EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
        EXPECT_EQ(record->Identifier(), 40);
        EXPECT_EQ(record->Geometry(), nullptr);
        EXPECT_EQ(StrovaTestAccess::StoredSurfaceId(*record), 77);
        EXPECT_EQ((std::vector<int>(record->JList(), record->JList() + 2)), (std::vector<int>{7, 8}));
        // The model has no surface 77: the record stays without one and is
        // written again with the identifier it was read with.
        StrovaTestAccess::RelinkCompanion(*record, geometry);
        EXPECT_EQ(record->Geometry(), geometry);
        EXPECT_EQ(record->Surface(), nullptr);
        EXPECT_EQ(Hex(Written(*record, 1, version)), Hex(bytes));
        delete record;
    }
}

TEST_F(SurfaceToGridTest, EmptyListsReadBackEmpty)
{
    const std::string text = Lines({"; Surface to grid", "9", "3", "0"});
    StrovaSurfaceToGrid *record = Read<StrovaSurfaceToGrid>(text, 0);
    EXPECT_EQ(record->ListLength(), 0);
    EXPECT_EQ(record->IListLength(), 0);
    StrovaTestAccess::RelinkCompanion(*record, geometry);
    EXPECT_EQ(Written(*record, 0), text);
    delete record;
}

TEST_F(SurfaceToGridTest, ImpossibleLengthsFailTheReadCleanly)
{
    for (const std::string &bytes : {Ints({1, 2, -1}), Ints({1, 2, 1000, 1, 2}), Ints({1, 2, 0x7fffffff})}) {
        myfresetfailure(&context);
        StrovaSurfaceToGrid *record = Read<StrovaSurfaceToGrid>(bytes, 1);
        EXPECT_TRUE(myfreadfailed(&context)) << Hex(bytes);
        EXPECT_EQ(record->ListLength(), 0);
        delete record;
    }
}

TEST_F(SurfaceToGridTest, GeometrySetsAndFindsItsIntersections)
{
    geometry->SetSurfaceIntersection(nullptr, new int[1]{1}, new int[1]{2}, 1);
    ASSERT_EQ(geometry->SurfaceToGridCount(), 1);
    StrovaSurfaceToGrid *record = geometry->NthSurfaceToGrid(0);
    EXPECT_EQ(record->Geometry(), geometry);
    EXPECT_EQ(record->ListLength(), 1);
}

} // namespace
