#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaIdTree.h"
#include "StrovaModel.h"
#include "StrovaVertex.h"
#include "Extra.hpp"
#include "big_endian.hpp"
#include "record_files.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

char *Txt(const char *text)
{
    return const_cast<char *>(text);
}

// The axis fields of a record: related axis, low bound, count, origin, step.
std::string AxisBytes(int related, int low, int count, float origin, float step, bool oldFloats = false)
{
    std::string ends = oldFloats ? Double64(origin) + Double64(step) : Float32(origin) + Float32(step);
    return BE32(static_cast<std::uint32_t>(related)) + BE32(static_cast<std::uint32_t>(low)) +
           BE32(static_cast<std::uint32_t>(count)) + ends;
}

class GridTest : public testing::Test
{
protected:
    void Binary(int version)
    {
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetFileVersion(context, version);
        StrovaTestAccess::SetReadVersion(context, version);
    }
    void Text(int version)
    {
        StrovaTestAccess::SetBinary(context, 0);
        StrovaTestAccess::SetFileVersion(context, version);
        StrovaTestAccess::SetReadVersion(context, version);
    }
    std::string Written(StrovaGrid &grid)
    {
        return WrittenBy(dir.NewFile(), [&](FILE *out) { StrovaTestAccess::ArchiveRecord(grid, context, out); });
    }
    // Reads a grid from bytes; gives how many bytes it took.
    long Read(const std::string &bytes, std::unique_ptr<StrovaGrid> &grid)
    {
        return ReadFrom(dir.NewFile(), bytes,
                        [&](FILE *in) { grid.reset(StrovaTestAccess::ReadRecord<StrovaGrid>(context, in)); });
    }

    StrovaContext context;
    TempDir dir;
};

struct CountCase
{
    std::vector<int> counts;
    int nodes;
    int cellNodes;
    int columns;
};

const CountCase kCountCases[] = {
    {{5, 4, 3}, 60, 24, 20}, {{1, 4, 3}, 12, 6, 4}, {{5, 4}, 20, 12, 20},
    {{5}, 5, 4, 0},          {{1}, 1, 1, 0},        {{2, 1, 1}, 2, 1, 2},
};

StrovaGrid *GridOf(StrovaContext &context, const std::vector<int> &c)
{
    auto o = StrovaCoordinateSystem::LUF;
    if (c.size() == 1)
        return new StrovaGrid(&context, o, 0, c[0]);
    if (c.size() == 2)
        return new StrovaGrid(&context, o, 0, c[0], 0, c[1]);
    return new StrovaGrid(&context, o, 0, c[0], 0, c[1], 0, c[2]);
}

TEST_F(GridTest, NodeCountsMultiplyTheAxesAndCellCentredCountsKeepSingleNodes)
{
    for (const CountCase &c : kCountCases) {
        SCOPED_TRACE(testing::Message() << "axes " << c.counts.size() << " first " << c.counts[0]);
        std::unique_ptr<StrovaGrid> grid(GridOf(context, c.counts));
        EXPECT_EQ(grid->Dimensions(), static_cast<int>(c.counts.size()));
        EXPECT_EQ(grid->NodeCount(0), c.nodes);
        EXPECT_EQ(grid->NodeCount(1), c.cellNodes);
        EXPECT_EQ(grid->Vertices(), c.columns);
    }
}

TEST_F(GridTest, AxisValuesCountFromTheLowBoundAndExtrapolate)
{
    StrovaGrid grid(&context, StrovaCoordinateSystem::LUF, 100.0f, 25.0f, 3, 4);
    StrovaGridAxis *axis = grid.Axis(0);
    struct
    {
        int ndx;
        float value;
    } cases[] = {{3, 100.0f}, {5, 150.0f}, {2, 75.0f}, {10, 275.0f}, {-1, 0.0f}};
    for (auto &c : cases)
        EXPECT_EQ(axis->ValueAt(c.ndx), c.value) << c.ndx;
    EXPECT_EQ(axis->IsRegular(), 1);
    EXPECT_EQ(axis->LowBound(), 3);
    EXPECT_EQ(axis->Count(), 4);
    EXPECT_EQ(axis->Origin(), 100.0f);
    EXPECT_EQ(axis->Step(), 25.0f);
}

// Far nodes of a long axis must not drift by accumulating float error.
TEST_F(GridTest, AxisValuesAreComputedInDoublePrecision)
{
    StrovaGrid grid(&context, StrovaCoordinateSystem::LUF, 0.1f, 0.1f, 0, 10000000);
    double expected = static_cast<double>(0.1f) + 9999999.0 * static_cast<double>(0.1f);
    EXPECT_EQ(grid.Axis(0)->ValueAt(9999999), static_cast<float>(expected));
}

TEST_F(GridTest, AnAxisIsRegularUnlessItsStepIsZero)
{
    struct
    {
        float step;
        short regular;
    } cases[] = {{0.0f, 0}, {-0.0f, 0}, {1.0f, 1}, {-2.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (auto &c : cases) {
        StrovaGrid grid(&context, StrovaCoordinateSystem::LUF, 7.0f, c.step, 0, 3);
        EXPECT_EQ(grid.Axis(0)->IsRegular(), c.regular) << c.step;
        EXPECT_EQ(grid.IsRegular(0), c.regular) << c.step;
    }
    StrovaGrid plain(&context, StrovaCoordinateSystem::LUF, 2, 5);
    StrovaGridAxis *axis = plain.Axis(0);
    EXPECT_EQ(axis->IsRegular(), 0);
    for (int n : {0, 2, 6, 100})
        EXPECT_EQ(axis->ValueAt(n), 0.0f) << n;
}

TEST_F(GridTest, PositionsOutsideTheGridGiveNullAndNotRegular)
{
    StrovaGrid grid(&context, StrovaCoordinateSystem::LUF, 0, 2, 0, 3);
    EXPECT_EQ(grid.Axis(-1), nullptr);
    EXPECT_EQ(grid.Axis(2), nullptr);
    EXPECT_EQ(grid.IsRegular(-1), 0);
    EXPECT_EQ(grid.IsRegular(5), 0);
}

TEST_F(GridTest, EveryConstructorGivesItsAxesOrientationAndRelatedAxes)
{
    StrovaCoordinateSystem *system = nullptr;
    {
        system =
            new StrovaCoordinateSystem(&context, Txt("Local"), StrovaCoordinateSystem::RDF, nullptr, Txt("x"), Txt("m"),
                                       Txt("y"), Txt("m"), Txt("z"), Txt("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    StrovaCoordinateSystemAxis *cx = system->Axis(0);
    StrovaCoordinateSystemAxis *cy = system->Axis(1);
    auto o = StrovaCoordinateSystem::RUB;
    struct Expect
    {
        std::unique_ptr<StrovaGrid> grid;
        int dims;
        std::vector<short> regular;
        std::vector<StrovaCoordinateSystemAxis *> related;
    };
    std::vector<Expect> cases;
    cases.push_back({std::unique_ptr<StrovaGrid>(new StrovaGrid(&context, o, 0, 3)), 1, {0}, {nullptr}});
    cases.push_back({std::unique_ptr<StrovaGrid>(new StrovaGrid(&context, o, 1.0f, 2.0f, 0, 3)), 1, {1}, {nullptr}});
    cases.push_back(
        {std::unique_ptr<StrovaGrid>(new StrovaGrid(&context, o, 0, 3, 0, 4)), 2, {0, 0}, {nullptr, nullptr}});
    cases.push_back(
        {std::unique_ptr<StrovaGrid>(new StrovaGrid(&context, o, cx, 1.0f, 2.0f, 0, 3, cy, 3.0f, 4.0f, 0, 4)),
         2,
         {1, 1},
         {cx, cy}});
    cases.push_back({std::unique_ptr<StrovaGrid>(new StrovaGrid(&context, o, 0, 3, 0, 4, 0, 5)),
                     3,
                     {0, 0, 0},
                     {nullptr, nullptr, nullptr}});
    cases.push_back(
        {std::unique_ptr<StrovaGrid>(new StrovaGrid(&context, o, cx, 1.0f, 2.0f, 0, 3, cy, 3.0f, 4.0f, 0, 4, 0, 5)),
         3,
         {1, 1, 0},
         {cx, cy, nullptr}});
    cases.push_back({std::unique_ptr<StrovaGrid>(
                         new StrovaGrid(&context, o, cx, 1.0f, 2.0f, 0, 3, cy, 3.0f, 4.0f, 0, 4, 5.0f, 6.0f, 0, 5)),
                     3,
                     {1, 1, 1},
                     {cx, cy, nullptr}});
    for (size_t n = 0; n < cases.size(); n++) {
        SCOPED_TRACE(testing::Message() << "constructor " << n);
        StrovaGrid &grid = *cases[n].grid;
        EXPECT_EQ(grid.Dimensions(), cases[n].dims);
        EXPECT_EQ(grid.DisplayOrientation(), o);
        EXPECT_EQ(grid.IsOfType(S_StrovaGrid), 1);
        EXPECT_EQ(grid.IsOfType(S_StrovaHistoryObject), 1);
        EXPECT_EQ(grid.IsOfType(S_StrovaGridAxis), 0);
        EXPECT_EQ(grid.IsA(), S_StrovaGrid);
        for (int a = 0; a < cases[n].dims; a++) {
            StrovaGridAxis *axis = grid.Axis(a);
            EXPECT_EQ(axis->IsRegular(), cases[n].regular[a]) << a;
            EXPECT_EQ(axis->RelatedCoordinateSystemAxis(), cases[n].related[a]) << a;
            EXPECT_EQ(axis->ParentGrid(), &grid);
            EXPECT_EQ(axis->AxisIndex(), static_cast<StrovaGridAxis::GridNdx>(a));
            EXPECT_EQ(axis->IsOfType(S_StrovaGridAxis), 1);
            EXPECT_EQ(axis->IsOfType(S_StrovaGrid), 0);
        }
    }
    StrovaGrid last(&context, o, cx, 1.0f, 2.0f, 0, 3, cy, 3.0f, 4.0f, 0, 4, 5.0f, 6.0f, 7, 5);
    EXPECT_EQ(last.Axis(2)->Origin(), 5.0f);
    EXPECT_EQ(last.Axis(2)->Step(), 6.0f);
    EXPECT_EQ(last.Axis(2)->LowBound(), 7);
    EXPECT_EQ(last.Axis(1)->Origin(), 3.0f);
    EXPECT_EQ(last.Axis(1)->Step(), 4.0f);
    delete system;
}

TEST_F(GridTest, OriginAndStepCanBeSetAndAxesOfNoGridKnowNoIndex)
{
    StrovaGrid grid(&context, StrovaCoordinateSystem::LUF, 0, 3, 0, 4);
    StrovaGridAxis *axis = grid.Axis(1);
    axis->SetOrigin(10.0f);
    axis->SetStep(-2.0f);
    EXPECT_EQ(axis->ValueAt(3), 4.0f);
    EXPECT_EQ(axis->IsRegular(), 1);
    std::unique_ptr<StrovaGridAxis> loose(StrovaTestAccess::NewAxis(context, nullptr, 0, 2));
    EXPECT_EQ(loose->AxisIndex(), StrovaGridAxis::UNKNOWN);
    // An axis naming a grid that does not hold it.
    std::unique_ptr<StrovaGridAxis> stranger(StrovaTestAccess::NewAxis(context, &grid, 0, 2));
    EXPECT_EQ(stranger->AxisIndex(), StrovaGridAxis::UNKNOWN);
}

// ---------------------------------------------------------------------------
// Records

TEST_F(GridTest, BinaryRecordAtVersion36HasNoLegacyFields)
{
    Binary(36);
    StrovaTestAccess::IdCounter(context) = 7;
    StrovaGrid grid(&context, StrovaCoordinateSystem::LDF, 0, 10);
    ASSERT_EQ(grid.Identifier(), 7);
    std::string expected = BE32(7) + BE32(2) + BE32(1) + AxisBytes(0, 0, 10, 0.0f, 0.0f);
    EXPECT_EQ(Hex(Written(grid)), Hex(expected));
}

TEST_F(GridTest, BinaryRecordBeforeVersion32KeepsTheLegacyFloatAndFlag)
{
    for (int version : {9, 31}) {
        SCOPED_TRACE(version);
        Binary(version);
        StrovaTestAccess::IdCounter(context) = 7;
        StrovaGrid grid(&context, StrovaCoordinateSystem::LDF, 0, 10);
        std::string expected = BE32(7) + Float32(0.0f) + BE32(2) + BE32(1) + AxisBytes(0, 0, 10, 0.0f, 0.0f) + BE32(0);
        EXPECT_EQ(Hex(Written(grid)), Hex(expected));
    }
    Binary(32);
    StrovaTestAccess::IdCounter(context) = 7;
    StrovaGrid grid(&context, StrovaCoordinateSystem::LDF, 0, 10);
    EXPECT_EQ(Written(grid).size(), 12u + 20u);
}

TEST_F(GridTest, BinaryRecordWritesEveryAxisWithItsRelatedAxisIdentifier)
{
    Binary(36);
    std::unique_ptr<StrovaCoordinateSystem> system(
        new StrovaCoordinateSystem(&context, Txt("Local"), StrovaCoordinateSystem::RDF, nullptr, Txt("x"), Txt("m"),
                                   Txt("y"), Txt("m"), Txt("z"), Txt("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    int jRelated = system->Axis(1)->Identifier();
    StrovaTestAccess::IdCounter(context) = 40;
    StrovaGrid grid(&context, StrovaCoordinateSystem::RDB, nullptr, 100.0f, 25.0f, -2, 3, system->Axis(1), 0.5f, -1.0f,
                    1, 4, 6, 8);
    std::string expected = BE32(40) + BE32(7) + BE32(3) + AxisBytes(0, -2, 3, 100.0f, 25.0f) +
                           AxisBytes(jRelated, 1, 4, 0.5f, -1.0f) + AxisBytes(0, 6, 8, 0.0f, 0.0f);
    EXPECT_EQ(Hex(Written(grid)), Hex(expected));
}

TEST_F(GridTest, TextRecordOpensEachRecordWithItsCommentLine)
{
    Text(36);
    StrovaTestAccess::IdCounter(context) = 7;
    StrovaGrid grid(&context, StrovaCoordinateSystem::LDF, 100.0f, 2.5f, 0, 10);
    EXPECT_EQ(Written(grid), "; Grid\n7\n2\n1\n; Grid Axis\n0\n0\n10\n100\n2.5\n");
    Text(20);
    EXPECT_EQ(Written(grid), "; Grid\n7\n0\n2\n1\n; Grid Axis\n0\n0\n10\n100\n2.5\n0\n");
}

TEST_F(GridTest, ReadingTakesTheStoredIdentifierAndEntersTheGridTree)
{
    Binary(36);
    StrovaIdTree tree;
    *StrovaTestAccess::ContextTree(context, S_StrovaGrid) = &tree;
    StrovaTestAccess::IdCounter(context) = 3;
    std::string bytes = BE32(70) + BE32(2) + BE32(2) + AxisBytes(0, 1, 10, 5.0f, 2.0f) + AxisBytes(0, 0, 4, 0, 0);
    std::unique_ptr<StrovaGrid> grid;
    EXPECT_EQ(Read(bytes, grid), static_cast<long>(bytes.size()));
    *StrovaTestAccess::ContextTree(context, S_StrovaGrid) = nullptr;
    EXPECT_EQ(grid->Identifier(), 70);
    EXPECT_GT(StrovaTestAccess::IdCounter(context), 70);
    EXPECT_EQ(tree.Find(70), grid.get());
    EXPECT_EQ(grid->DisplayOrientation(), StrovaCoordinateSystem::LDF);
    ASSERT_EQ(grid->Dimensions(), 2);
    EXPECT_EQ(grid->Axis(0)->LowBound(), 1);
    EXPECT_EQ(grid->Axis(0)->Count(), 10);
    EXPECT_EQ(grid->Axis(0)->ValueAt(2), 7.0f);
    EXPECT_EQ(grid->Axis(1)->IsRegular(), 0);
    // A read axis knows its grid only once relinked.
    EXPECT_EQ(grid->Axis(0)->ParentGrid(), nullptr);
    EXPECT_EQ(grid->Axis(0)->AxisIndex(), StrovaGridAxis::UNKNOWN);
    StrovaTestAccess::RelinkGrid(*grid, nullptr);
    EXPECT_EQ(grid->Axis(1)->ParentGrid(), grid.get());
    EXPECT_EQ(grid->Axis(1)->AxisIndex(), StrovaGridAxis::J_AXIS);
}

// A version-4 record has the legacy float but no flag; from 5 to 31 the flag
// follows the axes, and a flag of 1 carries a vertex record that is dropped.
TEST_F(GridTest, ReadingOldRecordsSkipsTheLegacyFieldsByVersion)
{
    std::string axes = BE32(1) + AxisBytes(0, 0, 3, 0, 0);
    std::string tail = BE32(0x12345678);
    struct
    {
        int version;
        std::string record;
    } cases[] = {
        {4, BE32(9) + Double64(1.5) + BE32(1) + BE32(1) + AxisBytes(0, 0, 3, 0, 0, true)},
        {9, BE32(9) + Float32(1.5f) + BE32(1) + axes + BE32(0)},
        {31, BE32(9) + Float32(1.5f) + BE32(1) + axes + BE32(7)},
        {32, BE32(9) + BE32(1) + axes},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.version);
        Binary(c.version);
        std::unique_ptr<StrovaGrid> grid;
        EXPECT_EQ(Read(c.record + tail, grid), static_cast<long>(c.record.size()));
        EXPECT_EQ(grid->Identifier(), 9);
        EXPECT_EQ(grid->DisplayOrientation(), StrovaCoordinateSystem::LUB);
        ASSERT_EQ(grid->Dimensions(), 1);
        EXPECT_EQ(grid->Axis(0)->Count(), 3);
        EXPECT_FALSE(myfreadfailed(&context));
    }
}

TEST_F(GridTest, ReadingAnOldRecordReadsPastItsVertex)
{
    Binary(20);
    // The vertex record, with a nested coordinate system, as the vertex writes it.
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(&context, Txt("Local"), StrovaCoordinateSystem::RDF, nullptr, Txt("x"), Txt("m"),
                                   Txt("y"), Txt("m"), Txt("z"), Txt("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaVertex *vertex = new StrovaVertex(Txt("origin"), system, 1.0, 2.0, 3.0);
    std::string vertexBytes =
        WrittenBy(dir.NewFile(), [&](FILE *out) { StrovaTestAccess::ArchiveVertex(*vertex, context, out); });
    delete vertex;
    delete system;
    ASSERT_FALSE(vertexBytes.empty());
    std::string record = BE32(9) + Float32(0) + BE32(0) + BE32(1) + AxisBytes(0, 0, 3, 0, 0) + BE32(1) + vertexBytes;
    std::unique_ptr<StrovaGrid> grid;
    EXPECT_EQ(Read(record + BE32(5), grid), static_cast<long>(record.size()));
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(grid->Axis(0)->Count(), 3);
}

TEST_F(GridTest, RecordsRoundTripInBothForms)
{
    for (int binary : {1, 0}) {
        for (int version : {20, 36}) {
            SCOPED_TRACE(testing::Message() << "binary " << binary << " version " << version);
            binary ? Binary(version) : Text(version);
            StrovaGrid grid(&context, StrovaCoordinateSystem::RDF, nullptr, 0.25f, -1.5f, 2, 3, nullptr, 1e6f, 1e-3f,
                            -4, 5, 7.125f, 0.0f, 1, 9);
            std::string bytes = Written(grid);
            std::unique_ptr<StrovaGrid> back;
            EXPECT_EQ(Read(bytes, back), static_cast<long>(bytes.size()));
            EXPECT_EQ(back->Identifier(), grid.Identifier());
            EXPECT_EQ(back->DisplayOrientation(), StrovaCoordinateSystem::RDF);
            ASSERT_EQ(back->Dimensions(), 3);
            for (int a = 0; a < 3; a++) {
                EXPECT_EQ(back->Axis(a)->LowBound(), grid.Axis(a)->LowBound());
                EXPECT_EQ(back->Axis(a)->Count(), grid.Axis(a)->Count());
                EXPECT_EQ(back->Axis(a)->Origin(), grid.Axis(a)->Origin());
                EXPECT_EQ(back->Axis(a)->Step(), grid.Axis(a)->Step());
            }
            EXPECT_EQ(Written(*back), bytes);
        }
    }
}

// An axis count the file cannot hold fails the read without allocating for it.
TEST_F(GridTest, AnImpossibleAxisCountFailsTheReadCleanly)
{
    Binary(36);
    std::unique_ptr<StrovaGrid> grid;
    Read(BE32(9) + BE32(0) + BE32(100000000) + AxisBytes(0, 0, 3, 0, 0), grid);
    EXPECT_TRUE(myfreadfailed(&context));
    myfresetfailure(&context);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Dimensions(), 0);
    EXPECT_EQ(grid->NodeCount(0), 1);
    EXPECT_EQ(grid->Vertices(), 0);
    EXPECT_EQ(grid->Axis(0), nullptr);
}

TEST_F(GridTest, AnOrientationNoGridHasFailsTheRead)
{
    Binary(36);
    for (int orientation : {8, -1, 1000}) {
        std::unique_ptr<StrovaGrid> grid;
        Read(BE32(9) + BE32(static_cast<std::uint32_t>(orientation)) + BE32(1) + AxisBytes(0, 0, 3, 0, 0), grid);
        EXPECT_TRUE(myfreadfailed(&context)) << orientation;
        myfresetfailure(&context);
        EXPECT_EQ(grid->DisplayOrientation(), StrovaCoordinateSystem::LUF);
    }
}

// ---------------------------------------------------------------------------
// Relinking

class GridRelinkTest : public GridTest
{
protected:
    void SetUp() override
    {
        Binary(36);
        system =
            new StrovaCoordinateSystem(&context, Txt("Local"), StrovaCoordinateSystem::RDF, nullptr, Txt("x"), Txt("m"),
                                       Txt("y"), Txt("m"), Txt("z"), Txt("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        model = new StrovaModel(Txt("North"), system);
    }
    void TearDown() override { delete model; }

    std::unique_ptr<StrovaGrid> ReadWithRelated(int first, int second)
    {
        std::unique_ptr<StrovaGrid> grid;
        Read(BE32(50) + BE32(0) + BE32(2) + AxisBytes(first, 0, 3, 0, 1) + AxisBytes(second, 0, 4, 0, 1), grid);
        return grid;
    }

    StrovaCoordinateSystem *system = nullptr;
    StrovaModel *model = nullptr;
};

TEST_F(GridRelinkTest, RelinkingResolvesRelatedAxesThroughTheModelsCoordinateSystem)
{
    int yId = system->Axis(1)->Identifier();
    std::unique_ptr<StrovaGrid> grid = ReadWithRelated(yId, 987654);
    StrovaTestAccess::RelinkGrid(*grid, model);
    EXPECT_EQ(grid->Axis(0)->RelatedCoordinateSystemAxis(), system->Axis(1));
    EXPECT_EQ(grid->Axis(1)->RelatedCoordinateSystemAxis(), nullptr);
    EXPECT_EQ(grid->Axis(0)->AxisIndex(), StrovaGridAxis::I_AXIS);
    // An identifier that names no axis is gone after relinking.
    std::string bytes = Written(*grid);
    EXPECT_EQ(bytes.substr(12, 4), BE32(static_cast<std::uint32_t>(yId)));
    EXPECT_EQ(bytes.substr(32, 4), BE32(0));
}

TEST_F(GridRelinkTest, RelinkingWithoutACoordinateSystemKeepsTheStoredIdentifiers)
{
    std::unique_ptr<StrovaModel> bare(new StrovaModel(&context, Txt("Bare")));
    int yId = system->Axis(1)->Identifier();
    for (StrovaObject *parent : {static_cast<StrovaObject *>(bare.get()), static_cast<StrovaObject *>(nullptr)}) {
        std::unique_ptr<StrovaGrid> grid = ReadWithRelated(yId, 0);
        StrovaTestAccess::RelinkGrid(*grid, parent);
        EXPECT_EQ(grid->Axis(0)->ParentGrid(), grid.get());
        EXPECT_EQ(grid->Axis(0)->RelatedCoordinateSystemAxis(), nullptr);
        EXPECT_EQ(StrovaTestAccess::StoredRelatedAxisId(*grid->Axis(0)), yId);
        // A later relink with the model still finds the axis.
        StrovaTestAccess::RelinkGrid(*grid, model);
        EXPECT_EQ(grid->Axis(0)->RelatedCoordinateSystemAxis(), system->Axis(1));
    }
}

} // namespace
