// Model commands: saving, selections of units, block units and geometries,
// drops, colours, sections, reservoirs and name/value pairs.

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaColor.h"
#include "StrovaEdgeSet.h"
#include "StrovaHorizon.h"
#include "StrovaReferenceSurface.h"
#include "StrovaMacroVolume.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaSurfaceCell.h"
#include "StrovaIJSurface.h"
#include "StrovaWireframe.h"
#include "cNameValuePair.h"
#include "tavish_models.hpp"
#include "tavish_run.hpp"

using tavish_models::Text;

namespace {

class ModelCommandTest : public ::testing::Test
{
protected:
    void Build(const std::function<void(tavish_models::Small &)> &extra = nullptr)
    {
        ASSERT_TRUE(tavish_models::BuildSmallModel(dir.path, extra));
    }
    TempDir dir{"tavish_model_"};
};

// A save passes the library's progress texts to the console, so the saves
// run on their own and what they wrote is read back afterwards.
TEST_F(ModelCommandTest, SaveAsPicksFormByNameAndRefusesOtherVersions)
{
    Build();
    TavishResult saves = RunOnModel(dir.path, "save as b.txt\nsave as a.bin 9\nsave as c.bin 12\nsave as\n");
    EXPECT_EQ(saves.status, 0);
    TavishResult r = RunTavishIn(dir.path, "version a.bin\nversion b.txt\nversion c.bin\n");
    EXPECT_EQ(r.out, Expect({"File version 9\n", "File version 36\n", "File version -1\n"}));

    // The library reads back the form the name asked for.
    StrovaContext context;
    EXPECT_EQ(context.FileVersion(Text(dir.File("a.bin").c_str())), 9);
    EXPECT_EQ(context.BinaryFlag(), 1);
    EXPECT_EQ(context.FileVersion(Text(dir.File("b.txt").c_str())), 36);
    EXPECT_EQ(context.BinaryFlag(), 0);
    EXPECT_EQ(access(dir.File("c.bin").c_str(), F_OK), -1);
    tavish_models::Reopened text(dir.File("b.txt"));
    ASSERT_NE(text.model, nullptr);
    ASSERT_NE(text.Geometry(), nullptr);
    float *poro = text.FloatValues(0);
    ASSERT_NE(poro, nullptr);
    EXPECT_EQ(poro[7], tavish_models::CellValue(7));
}

TEST_F(ModelCommandTest, SaveWritesInPlaceAndCloseDropsTheModel)
{
    Build();
    TavishResult saved = RunOnModel(dir.path, "set cell status 1 1 0 1 truncated\nsave\n");
    EXPECT_EQ(saved.status, 0);
    {
        tavish_models::Reopened reopened(dir.File("m"));
        ASSERT_NE(reopened.Geometry(), nullptr);
        EXPECT_EQ(reopened.Geometry()->CellStatus(1, 0, 1), StrovaGeometry::S_TRUNCATED);
        EXPECT_EQ(reopened.Geometry()->CellStatus(0, 0, 0), StrovaGeometry::S_ACTIVE);
    }
    TavishResult r = RunOnModel(dir.path, "close\nrotation\nlist u\n");
    std::string refusal = "open <filename> to open a model first.\n";
    EXPECT_EQ(r.out, Expect({"", refusal, refusal}));
}

TEST_F(ModelCommandTest, UnitsBlockUnitsAndTheirDefaults)
{
    Build([](tavish_models::Small &s) {
        StrovaUnit *second = new StrovaUnit(Text("U2"), s.model);
        StrovaBlock *other = new StrovaBlock(Text("B2"), s.model);
        new StrovaBlockUnit(StrovaCoordinateSystem::LUF, other, second, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 4, 0.0f, 1.0f,
                            0, 5, -999.0f);
        new StrovaBlockUnit(StrovaCoordinateSystem::LUF, other, s.unit, 0.0f, 1.0f, 0, 6, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f,
                            0, 2, -999.0f);
    });
    TavishResult r = RunOnModel(dir.path, "list u\nlist b\nlist g\nget u 2\nlist b\nlist g\n"
                                          "get u 0\nlist b\nget b 2\nlist g\nget b 9\nlist g\nget u\nlist b\n");
    EXPECT_EQ(r.out, Expect({"1 U1\n2 U2\n", "1 B1\n2 B2\n", "1 counts 3 3 3\n", "", "1 B2\n", "1 counts 2 4 5\n",
                             // "get u 0" empties the unit; the next command takes the first again.
                             "", "1 B1\n2 B2\n", "", "1 counts 6 2 2\n", "", "1 counts 3 3 3\n",
                             // A missing number changes nothing.
                             "", "1 B1\n2 B2\n"}));
}

TEST_F(ModelCommandTest, DropGeometryCountsFromZeroDropBlockUnitFromOne)
{
    Build([](tavish_models::Small &s) {
        StrovaBlock *other = new StrovaBlock(Text("B2"), s.model);
        new StrovaBlockUnit(StrovaCoordinateSystem::LUF, other, s.unit, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f,
                            0, 2, -999.0f);
        StrovaGrid *grid = new StrovaGrid(s.context, StrovaCoordinateSystem::LUF, 0, 4, 0, 4, 0, 4);
        s.model->AddGeometry(new StrovaGeometry(s.model, grid, -999.0f));
        StrovaGrid *second = new StrovaGrid(s.context, StrovaCoordinateSystem::LUF, 0, 5, 0, 5, 0, 5);
        s.model->AddGeometry(new StrovaGeometry(s.model, second, -999.0f));
    });
    TavishResult r = RunOnModel(dir.path, "get p 1 1\ndrop g 1\ndrop g 0\nshow p\nlist g\ndrop g 0\n"
                                          "drop b 1\nlist b\nlist g\nglobal drop g 2\nglobal drop g 1\n"
                                          "global drop g 1\nglobal drop g 0\nglobal drop g 0\n");
    EXPECT_EQ(r.out, Expect({"", "", "dropped\n",
                             // The dropped geometry's property was current: it is no longer.
                             "no current property\n", "", "",
                             // "drop b 1" leaves B1's block unit out of the unit's list.
                             "", "1 B2\n", "1 counts 2 2 2\n", "", "dropped\n", "", "dropped\n", ""}));
}

TEST_F(ModelCommandTest, BlockUnitColours)
{
    Build();
    TavishResult r = RunOnModel(dir.path, "b color\nb set color red 255 0 0\nget b 1\nb color\n"
                                          "b set color red 255 0 0\nb color\nb set color teal 0 128\nb color\n");
    EXPECT_EQ(r.out, Expect({"get block unit first\n", "get block unit first\n", "", "No color for block unit\n", "",
                             "red (255-0-0)\n", "", "red (255-0-0)\n"}));
}

TEST_F(ModelCommandTest, HorizonsReferenceSurfacesAndSections)
{
    int faultId = 0, domeId = 0, referenceId = 0;
    Build([&](tavish_models::Small &s) {
        new StrovaHorizon(Text("Top"), s.model);
        new StrovaHorizon(Text("Base"), s.model);
        StrovaSection *fault = new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), s.model, StrovaSurface::FAULT,
                                                 0, 2, 0, 2, -999.0f);
        StrovaSection *dome = new StrovaSection(StrovaCoordinateSystem::LUF, Text("Salt"), s.model,
                                                StrovaSurface::SALT_DOME, 0, 2, 0, 2, -999.0f);
        new StrovaProperty(dome, Text("A"), Text("amp"), Text("1"), StrovaProperty::FRONT, -999.0f, new float[1]{1.0f},
                           StrovaProperty::CELL_CENTERED, nullptr);
        StrovaReferenceSurface *reference = new StrovaReferenceSurface(
            s.model, StrovaCoordinateSystem::LUF, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 2, -999.0f, StrovaSurface::HORIZON);
        faultId = fault->Identifier();
        domeId = dome->Identifier();
        referenceId = reference->Identifier();
    });
    TavishResult r = RunOnModel(dir.path, "list h\ndrop h 3\ndrop h 1\nlist h\nlist r\nlist s\ndrop s 1\nlist s\n"
                                          "drop r 1\nlist r\n");
    std::string dome = " Salt (UNKNOWN) (has 1 properties) no triangulatedSurface 0 boundary loops\n";
    // The first drop reads the model's wireframe data, whose file follows
    // the sets it changes, and the read reports its sections.
    std::string wireframeRead = "Wireframe files\nBlocks wireframe\nHorizons wireframe\nSections wireframe\n"
                                "Reference surfaces wire frame\n";
    EXPECT_EQ(r.out, Expect({"1 - Top\n2 - Base\n", "", wireframeRead, "1 - Base\n",
                             "1 - " + std::to_string(referenceId) + "\n",
                             "1 - " + std::to_string(faultId) +
                                 " F1 (FAULT) (has 0 properties) no triangulatedSurface 0 boundary loops\n"
                                 "2 - " +
                                 std::to_string(domeId) + dome,
                             "", "1 - " + std::to_string(domeId) + dome, "", ""}));
}

// Both listings head each section with its number and identifier; under it
// "cell surface" gives the cells on its IJ surface and "cell slist" the
// entries of its surface-to-grid records.
TEST_F(ModelCommandTest, CellSurfaceAndCellSListPerSection)
{
    Build([](tavish_models::Small &s) {
        StrovaSection *cut = new StrovaSection(StrovaCoordinateSystem::LUF, Text("Cut"), s.model, StrovaSurface::FAULT,
                                               0, 2, 0, 2, -999.0f);
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("Bare"), s.model, StrovaSurface::FAULT, 0, 2, 0, 2,
                          -999.0f);
        StrovaIJSurface *ij = cut->NthIJSurface(0);
        s.geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::FRONT, 1, 0, 1, 2, nullptr);
        s.geometry->SetSurfaceIntersection(ij, StrovaSurfaceCell::BACK, 0, 1, 0, 3, nullptr);
        s.geometry->SetSurfaceIntersection(ij, new int[3]{1, 2, 0}, new int[3]{0, 1, 2}, 3);
    });
    int cutId = 0, bareId = 0, firstCell = 0, secondCell = 0;
    {
        tavish_models::Reopened saved(dir.File("m"));
        ASSERT_NE(saved.model, nullptr);
        ASSERT_NE(saved.model->NthStrovaSection(1), nullptr);
        cutId = saved.model->NthStrovaSection(0)->Identifier();
        bareId = saved.model->NthStrovaSection(1)->Identifier();
        StrovaGeometry *geometry = saved.Geometry();
        ASSERT_NE(geometry, nullptr);
        ASSERT_NE(geometry->NthSurfaceCell(1), nullptr);
        firstCell = geometry->NthSurfaceCell(0)->Identifier();
        secondCell = geometry->NthSurfaceCell(1)->Identifier();
    }
    // The cells and records are read with their geometry, which "load g" reads.
    TavishResult r = RunOnModel(dir.path, "cell surface\ncell slist\nload g\ncell surface\ncell slist\n");
    std::string cutHead = "1 - " + std::to_string(cutId) + "\n";
    std::string bareHead = "2 - " + std::to_string(bareId) + "\n";
    EXPECT_EQ(r.out, Expect({cutHead + bareHead, cutHead + bareHead, "",
                             cutHead + "1(1) 0(0) 1(1) " + std::to_string(firstCell) + "\n" + "0(0) 1(1) 0(0) " +
                                 std::to_string(secondCell) + "\n" + bareHead,
                             cutHead + "1 - 1, 0\n2 - 2, 1\n3 - 0, 2\n" + bareHead}));
}

TEST_F(ModelCommandTest, ReservoirsNumberUnitsFromZeroAndChopTheLast)
{
    Build([](tavish_models::Small &s) {
        StrovaUnit *second = new StrovaUnit(Text("U2"), s.model);
        StrovaReservoir *reservoir = new StrovaReservoir(s.model, Text("R1"));
        reservoir->AddUnit(s.unit);
        reservoir->AddUnit(second);
        new StrovaReservoir(s.model, Text("Empty"));
    });
    TavishResult r = RunOnModel(dir.path, "show reservoirs\nchop reservoirs\nshow reservoirs\nlist u\n");
    EXPECT_EQ(r.out, Expect({"Reservoir: R1, 2 units\n0) U1\n1) U2\nReservoir: Empty, 0 units\n",
                             "Reservoir: R1, 2 units\ndropping U2\nReservoir: Empty, 0 units\nFailed to read unit\n",
                             "Reservoir: R1, 1 units\n0) U1\nReservoir: Empty, 0 units\n", "1 U1\n2 U2\n"}));
}

TEST_F(ModelCommandTest, NameValuePairs)
{
    Build([](tavish_models::Small &s) {
        s.model->NameValuePairs()->SetNameValuePair(Text("operator"), Text("north team"));
        s.model->NameValuePairs()->SetNameValuePair(Text("two words"), Text("v"));
    });
    TavishResult r = RunOnModel(dir.path, "show name operator\nshow name two words\nshow name nobody\nshow name \n");
    EXPECT_EQ(r.out, Expect({"value is north team\n", "value is v\n", "not found\n", "not found\n"}));
}

TEST_F(ModelCommandTest, MacroVolumeDumpsEachLayerEdgeSet)
{
    Build([](tavish_models::Small &s) {
        StrovaMacroVolume *volume = s.blockUnit->NthMacroVolume(0);
        volume->AddKLayerEdge(new StrovaEdgeSet(s.blockUnit));
        volume->AddJLayerEdge(new StrovaEdgeSet(s.blockUnit));
    });
    TavishResult r = RunOnModel(dir.path, "macroVolume\nmacroVolume\n");
    std::string sets = "kLayer edge set 0\nEdges\n0 Boundary loops\n0 Interior loops\n"
                       "jLayer edge set 0\nEdges\n0 Boundary loops\n0 Interior loops\n";
    // The first run reads the wireframe data, whose callback lines come first.
    ASSERT_GE(r.out.size(), Expect({sets}).size());
    std::string second = "ready\n" + sets + "ready\n";
    EXPECT_EQ(r.out.substr(r.out.size() - second.size()), second);
    EXPECT_NE(r.out.find("Loading wireframe "), std::string::npos);
    EXPECT_EQ(r.out.rfind("ready\n" + sets, r.out.size() - second.size()) == std::string::npos, false);
}

} // namespace

namespace {

// Each drop empties a selection that lay inside what it deleted, and the
// commands that walk to the victim's neighbours then find them gone.
struct DropCase
{
    const char *name;
    const char *select; // makes the selection; its answer is not compared
    const char *drop;
    const char *after; // answered by expected
    std::string expected;
};

class DropSelectionTest : public ::testing::TestWithParam<DropCase>
{
protected:
    TempDir dir{"tavish_drop_"};
};

// The small model with a horizon "Top" whose surface lies above the block
// unit, and a section "F1" with a node property; gives the surface's identifier.
int AddNeighbours(tavish_models::Small &s)
{
    StrovaHorizon *top = new StrovaHorizon(Text("Top"), s.model);
    auto *surface = new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, top, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0,
                                                      2, -999.0f, StrovaSurface::HORIZON);
    s.blockUnit->SetSurfaceAboveMe(surface);
    StrovaSection *fault =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), s.model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    new StrovaProperty(fault, Text("THROW"), Text("length"), Text("m"), StrovaProperty::FRONT, -999.0f,
                       new float[4]{1, 2, 3, 4}, StrovaProperty::NODE_CENTERED, nullptr);
    return surface->Identifier();
}

TEST_P(DropSelectionTest, EmptiesTheSelectionInsideTheVictim)
{
    ASSERT_TRUE(tavish_models::BuildSmallModel(dir.path, [](tavish_models::Small &s) { AddNeighbours(s); }));
    const DropCase &c = GetParam();
    TavishResult r = RunOnModel(dir.path, std::string(c.select) + "\n" + c.drop + "\n" + c.after + "\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(SkipAnswers(r.out, 2), Expect({c.expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropSelectionTest,
    ::testing::Values(DropCase{"Section", "get sp 1 1", "drop s 1", "show p", "no current property\n"},
                      DropCase{"OtherSection", "get sp 1 1", "drop s 2", "read 1 1", "1,1 = 4.000000\n"},
                      DropCase{"Geometry", "get p 1 2", "drop g 0", "read 0 0 0", ""},
                      DropCase{"HorizonAbove", "show surface above", "drop h 1", "show surface above",
                               "No surface above\n"},
                      DropCase{"BlockUnit", "get b 1", "drop b 1", "b color", "get block unit first\n"},
                      DropCase{"Wellbore", "get w 1", "drop w 1", "get wp 1", ""},
                      DropCase{"Property", "get p 1 1", "drop p 1 2", "show p", "no current property\n"}),
    [](const ::testing::TestParamInfo<DropCase> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// Where a shorter literal would also match a longer command, the longer one
// is tested first; lines that only look like commands run nothing.
struct OrderCase
{
    const char *line;
    std::string expected; // "%s" stands for the horizon surface's identifier
};

class MatchOrderTest : public ::testing::TestWithParam<OrderCase>
{
protected:
    TempDir dir{"tavish_order_"};
};

TEST_P(MatchOrderTest, TheLongerLiteralWins)
{
    int surfaceId = 0;
    ASSERT_TRUE(
        tavish_models::BuildSmallModel(dir.path, [&](tavish_models::Small &s) { surfaceId = AddNeighbours(s); }));
    std::string expected = GetParam().expected;
    size_t at = expected.find("%s");
    if (at != std::string::npos)
        expected.replace(at, 2, std::to_string(surfaceId));
    TavishResult r = RunOnModel(dir.path, std::string(GetParam().line) + "\n");
    EXPECT_EQ(r.out, Expect({expected})) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MatchOrderTest,
    ::testing::Values(OrderCase{"list horizon surfaces 1",
                                "StrovaBlockUnitHorizonSurface id:%s\n0 Properties\n0 Block Unit Property Groups\n"},
                      OrderCase{"list horizon surfaces 2", ""}, OrderCase{"list h", "1 - Top\n"},
                      OrderCase{"list hx", "1 - Top\n"},
                      // The model has no global geometry; the block unit has one.
                      OrderCase{"global drop g 0", ""}, OrderCase{"drop g 0", "dropped\n"},
                      OrderCase{"b set color red 1 2 3", "get block unit first\n"},
                      OrderCase{"b color", "get block unit first\n"},
                      // Neither the extended handler nor any later one takes these.
                      OrderCase{"list lgrs ", ""}, OrderCase{"radial bugs now", ""}, OrderCase{"color tables ", ""},
                      OrderCase{"close ", ""}, OrderCase{"save ", ""}));

} // namespace

namespace {

// "add ubug" puts a refinement with a grouped property under the block
// unit's geometry and saves; dropping the geometry must take that property
// out of its group too, or the next save writes a deleted property.
TEST(DropGeometry, TakesRefinementPropertiesOutOfTheirGroups)
{
    TempDir dir("tavish_drop_");
    ASSERT_TRUE(tavish_models::BuildSmallModel(dir.path));
    TavishResult r = RunOnModel(dir.path, "add ubug\ndrop g 0\nsave\n");
    EXPECT_EQ(r.status, 0);
    tavish_models::Reopened saved(dir.File("m"));
    ASSERT_NE(saved.model, nullptr);
    EXPECT_EQ(saved.Geometry(), nullptr);
}

} // namespace
