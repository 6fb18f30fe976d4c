// The refined-grid and block-unit-grid commands, the test refinement, and the
// refinement listings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "Console.hpp"
#include "RefinementListings.hpp"
#include "SKVString.h"
#include "StrovaIJKCellPair.hpp"
#include "StrovaIJSurface.h"
#include "StrovaParametricLGRMap.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPropertyGroup.h"
#include "StrovaStairSteppedFault.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaWireframe.h"
#include "console_capture.hpp"
#include "tavish_models_ext.hpp"
#include "tavish_run.hpp"

namespace {
using tavish_ext::Answers;
using tavish_models::Small;
using tavish_models::Text;

// The format attribute makes the compiler check the arguments against the format: parameter 1 is
// the format, and the values start at parameter 2.
std::string Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char *format, ...)
{
    // vsnprintf stops at the buffer's size and still ends the text with a null, so a result longer
    // than 511 characters is cut, not overrun. Longer expected texts are therefore joined from
    // several calls.
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// Tests here work through files: Build saves a small model in a temporary directory, Outputs runs
// commands on it, and a Reopened model then reads back what was saved. GoogleTest makes a new
// fixture object for each test, so no test sees another's directory.
class RefinedGridTest : public ::testing::Test
{
protected:
    // A failing ASSERT in a helper leaves only the helper. Callers wrap Build in
    // ASSERT_NO_FATAL_FAILURE so that the test itself stops too when there is no model to work on.
    void Build(const std::function<void(Small &)> &extra = nullptr)
    {
        ASSERT_TRUE(tavish_models::BuildSmallModel(dir.path, extra));
    }

    // The tests pass the number of command lines as the count and read out[n] as the answer to the
    // command at position n, counted from 0. A command added to the string needs the count raised
    // and the later indexes moved.
    std::vector<std::string> Outputs(const std::string &commands, int lines)
    {
        return tavish_ext::AnswersAfterOpen(dir.path, commands, lines);
    }

    TempDir dir{"tavish_lgr_"};
};

// ---------------------------------------------------------------------------
// Cell corners
// ---------------------------------------------------------------------------

// The lines for the cells of layers kFirst to kLast, each labelled with the
// cell whose corners the library gives for it.
std::string CornerLines(StrovaGeometry *geometry, int kFirst, int kLast)
{
    // The order of the loops is part of the expectation, because the whole text is compared: layer
    // outermost, then j, then i, then the eight corners. The bounds of 2 fit the small model's
    // grid, whose three nodes along an axis give two cells.
    std::string lines;
    for (int k = kFirst; k <= kLast; k++)
        for (int j = 0; j < 2; j++)
            for (int i = 0; i < 2; i++)
                for (int c = 0; c < 8; c++) {
                    float x = 0, y = 0, z = 0;
                    geometry->Values(i, j, k, c, x, y, z);
                    lines += Printf("%d %d %d corner:%d x:%f y:%f z:%f\n", i, j, k, c, x, y, z);
                }
    return lines;
}

// This line ends the answer once per command, not once per cell or layer, so it adds one to the
// line counts checked below.
const std::string kOffset = "Offset:-1.000000 -2.000000 -3.000000\n";

// The numbers after "bug corners" are layers counted from 0: 1 gives the cells with k = 1 and 0
// those with k = 0. The refused 99 stands before a valid request, so the last answer shows that
// commands still work after it.
TEST_F(RefinedGridTest, CornerLinesCarryTheCellOfTheirValues)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    std::vector<std::string> out = Outputs("all bug corners\nbug corners 1\nbug corners 99\nbug corners 0\n", 4);
    tavish_models::Reopened opened(dir.File("m"));
    StrovaGeometry *geometry = opened.Geometry();
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(out[0], CornerLines(geometry, 0, 1) + kOffset);
    EXPECT_EQ(out[1], CornerLines(geometry, 1, 1) + kOffset);
    // The library's refusal is printed and the program goes on.
    EXPECT_EQ(out[2], "Request for corner values is out of range.\n");
    EXPECT_EQ(out[3], CornerLines(geometry, 0, 0) + kOffset);
    // 64 and 32 corner lines.
    EXPECT_EQ(std::count(out[0].begin(), out[0].end(), '\n'), 65);
    // One layer is 2 x 2 cells with 8 corners each, which makes 32 lines, and the offset line
    // makes 33. Both layers give 64 + 1 = 65.
    EXPECT_EQ(std::count(out[1].begin(), out[1].end(), '\n'), 33);
}

TEST_F(RefinedGridTest, CornerCommandsWithoutABlockUnitGridPrintNothing)
{
    // The geometry is taken from the block unit while the model is being built, so every command
    // here meets a block unit with no grid. Those that start with a heading still print it, and
    // the others answer with an empty text.
    ASSERT_NO_FATAL_FAILURE(Build([](Small &s) { s.blockUnit->DropGeometry(s.geometry); }));
    std::vector<std::string> out =
        Outputs("all bug corners\nbug corners 0\nadd ubug\nrule bugs\nlist lgrs\ndrop lgr 6\n", 6);
    EXPECT_EQ(out[0], "");
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out[2], "Adding unconstrained LGRs\n");
    EXPECT_EQ(out[3], "listing rule-based LGRs\n");
    EXPECT_EQ(out[4], "Listing lgrs\n");
    EXPECT_EQ(out[5], "");
}

// ---------------------------------------------------------------------------
// The test refinement
// ---------------------------------------------------------------------------

TEST_F(RefinedGridTest, AddUbugWritesTheTestRefinement)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    std::vector<std::string> out = Outputs("add ubug\n", 1);
    // The save may add the library's progress texts.
    EXPECT_EQ(out[0].compare(0, 26, "Adding unconstrained LGRs\n"), 0) << out[0];

    // The checks read the saved file into a model of their own, so they cover what was written and
    // not just what the program held in memory.
    tavish_models::Reopened opened(dir.File("m"));
    StrovaGeometry *parent = opened.Geometry();
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->LGRCount(), 1);
    StrovaGeometry *lgr = parent->NthLGR(0);
    ASSERT_NE(lgr, nullptr);
    // This reference number is what "drop lgr" takes as its argument and what the listings show in
    // brackets. It is not the identifier.
    EXPECT_EQ(lgr->ReferenceID(), 6);
    EXPECT_EQ(lgr->LGRType(), StrovaGeometry::S_UNCONSTRAINED);
    EXPECT_EQ(lgr->LGRGridType(), StrovaGeometry::S_STRUCTURED_CPG);
    for (int a = 0; a < 3; a++) {
        // The axis counts are nodes, so 10 along an axis make 9 cells. That is why the cell
        // property below has 9 x 9 x 9 = 729 values.
        EXPECT_EQ(lgr->Grid()->Axis(a)->LowBound(), 0);
        EXPECT_EQ(lgr->Grid()->Axis(a)->Count(), 10);
    }
    // Coordinate line (3, 4) from (1003, 1004, 10000) to (1005, 1006, 11000).
    float x = 0, y = 0, z = 0;
    lgr->Values(3, 4, 0, 0, x, y, z);
    EXPECT_FLOAT_EQ(x, 1003.0f);
    EXPECT_FLOAT_EQ(y, 1004.0f);
    EXPECT_FLOAT_EQ(z, 10000.0f);

    StrovaProperty *property = lgr->NthStrovaProperty(0);
    ASSERT_NE(property, nullptr);
    EXPECT_STREQ(property->Data()->PropertyName()->String(), "LGR float property");
    auto *values = static_cast<StrovaArrayFloat *>(property->Data());
    // The values may still be on disk after opening, so they are loaded before the length and the
    // array are read.
    if (!values->IsLoaded())
        values->Load();
    ASSERT_EQ(values->ValueLength(), 729);
    EXPECT_FLOAT_EQ(values->Value()[0], 0.0f);
    // Both ends fit a value of one tenth of the index: 728 x 0.1 = 72.8.
    EXPECT_FLOAT_EQ(values->Value()[728], 72.8f);

    StrovaBlockUnit *blockUnit = opened.model->NthStrovaUnit(0)->NthBlockUnit(0);
    ASSERT_EQ(blockUnit->CountOfPropertyGroup(), 1);
    StrovaPropertyGroup *group = blockUnit->NthPropertyGroup(0);
    EXPECT_STREQ(group->GroupName()->String(), "Tavish Test group");
    // The pointers are compared, not the names: the group must refer to the very property that
    // hangs on the refinement. Dropping a refinement therefore concerns the group as well.
    EXPECT_EQ(group->NthTimeStepGroup(0)->NthStrovaProperty(0), property);

    StrovaParametricLGRMap *map = lgr->ParametricMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->CellToCellMapCount(), 5);
    ASSERT_EQ(map->ParentMapCount(), 12);
    const int parentI[12] = {20, 11, 12, 13, 20, 21, 30, 5, 6, 7, 8, 20};
    const int refinedIndex[12] = {0, 0, 0, 0, 1, 1, 2, 3, 3, 3, 4, 4};
    for (int e = 0; e < 12; e++) {
        EXPECT_EQ(map->ParentINdx()[e], parentI[e]) << e;
        EXPECT_EQ(map->LGRNdx()[e], refinedIndex[e]) << e;
    }
}

TEST_F(RefinedGridTest, DropLgrDropsTheRefinementOnce)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    Outputs("add ubug\n", 1);
    int id = 0;
    {
        // The identifier is read from the saved file because the expected answer names it. The
        // braces end the reopened model before the next run opens the same file.
        tavish_models::Reopened opened(dir.File("m"));
        ASSERT_NE(opened.Geometry(), nullptr);
        ASSERT_NE(opened.Geometry()->NthLGR(0), nullptr);
        id = opened.Geometry()->NthLGR(0)->Identifier();
    }
    // The first drop finds the refinement, the second finds nothing under that number and stays
    // silent, and a missing number gets the usage line.
    std::vector<std::string> out = Outputs("drop lgr 6\ndrop lgr 6\ndrop lgr\nlist lgrs\n", 4);
    EXPECT_EQ(out[0], Printf("Dropping %d-6\n", id));
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out[2], "Arg is referenceId\n");
    EXPECT_EQ(out[3].find("(6)"), std::string::npos) << out[3];
}

// Reference numbers and group names need not be unique: both refinements carry 6 and both groups
// the same name. Only the identifiers tell the two refinements apart.
TEST_F(RefinedGridTest, AddUbugTwiceGivesTwoRefinementsAndTwoGroups)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    std::vector<std::string> out = Outputs("add ubug\nadd ubug\nlist lgrs\n", 3);
    tavish_models::Reopened opened(dir.File("m"));
    StrovaGeometry *parent = opened.Geometry();
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->LGRCount(), 2);
    EXPECT_EQ(parent->NthLGR(0)->ReferenceID(), 6);
    EXPECT_EQ(parent->NthLGR(1)->ReferenceID(), 6);
    StrovaBlockUnit *blockUnit = opened.model->NthStrovaUnit(0)->NthBlockUnit(0);
    ASSERT_EQ(blockUnit->CountOfPropertyGroup(), 2);
    EXPECT_STREQ(blockUnit->NthPropertyGroup(1)->GroupName()->String(), "Tavish Test group");
    // Each line gives identifier, reference number in brackets and a pair that reads 0-0 for the
    // block unit's own geometry and 3-0 for these refinements. A level down is indented by two
    // spaces.
    EXPECT_EQ(out[2], Printf("Listing lgrs\n%d (%d) is 0-0\n  %d (6) is 3-0\n  %d (6) is 3-0\n", parent->Identifier(),
                             parent->ReferenceID(), parent->NthLGR(0)->Identifier(), parent->NthLGR(1)->Identifier()));
}

TEST_F(RefinedGridTest, UnconstrainedListingShowsTheParametricMap)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    std::vector<std::string> out =
        Outputs("add ubug\nunconstrained bugs\nrule bugs\nweight bugs\nradial bugs\nunstructured bugs\n", 6);
    const std::string &listing = out[1];
    // The listing is checked in three pieces: this start, one property line somewhere in the
    // middle, and the map at the very end. Text between them may change without failing the test.
    const std::string head = "listing unconstrained LGRs\nUnconstrained LGR, ref 6\n"
                             "x: Ref LB: 0 Ref Cnt: 10\ny: Ref LB: 0 Ref Cnt: 10\nz: Ref LB: 0 Ref Cnt: 10\n";
    EXPECT_EQ(listing.compare(0, head.size(), head), 0) << listing;
    EXPECT_NE(listing.find("LGR float property - float type - grams/acre"), std::string::npos) << listing;
    // In the first table P is where a cell's parents start in the parent list and C how many there
    // are, so each P is the sum of the C before it: 0, 4, 6, 7, 10. In the parent list P points
    // back to the refined entry. Parent entries 0, 4 and 11 have P 0, 1 and 4, so the reverse
    // lookup gives refined cells (0, 1, 2), (2, 3, 1) and (7, 9, 1).
    const std::string map = "Cell To Cell\n"
                            "Ndx:0\tI:0\tJ:1\tK:2\tP:0\tC:4\n"
                            "Ndx:1\tI:2\tJ:3\tK:1\tP:4\tC:2\n"
                            "Ndx:2\tI:5\tJ:3\tK:2\tP:6\tC:1\n"
                            "Ndx:3\tI:8\tJ:4\tK:5\tP:7\tC:3\n"
                            "Ndx:4\tI:7\tJ:9\tK:1\tP:10\tC:2\n"
                            "Parent List\n"
                            "Ndx:0\tI:20\tJ:21\tK:22\tP:0\n"
                            "Ndx:1\tI:11\tJ:12\tK:13\tP:0\n"
                            "Ndx:2\tI:12\tJ:13\tK:14\tP:0\n"
                            "Ndx:3\tI:13\tJ:14\tK:15\tP:0\n"
                            "Ndx:4\tI:20\tJ:21\tK:22\tP:1\n"
                            "Ndx:5\tI:21\tJ:22\tK:23\tP:1\n"
                            "Ndx:6\tI:30\tJ:31\tK:32\tP:2\n"
                            "Ndx:7\tI:5\tJ:2\tK:7\tP:3\n"
                            "Ndx:8\tI:6\tJ:3\tK:8\tP:3\n"
                            "Ndx:9\tI:7\tJ:4\tK:9\tP:3\n"
                            "Ndx:10\tI:8\tJ:7\tK:6\tP:4\n"
                            "Ndx:11\tI:20\tJ:21\tK:22\tP:4\n"
                            // Refined cell (8, 4, 5) is entry 3: parent entries 7 to 9.
                            "LGRCellToCell: 8, 4, 5=3\n"
                            "i:5\tj:2\tk:7\ni:6\tj:3\tk:8\ni:7\tj:4\tk:9\n"
                            // Parent cell (20, 21, 22) is named by entries 0, 4 and 11.
                            "ParentCellToCell: 20, 21, 22=3\n"
                            "i:0\tj:1\tk:2\ni:2\tj:3\tk:1\ni:7\tj:9\tk:1\n"
                            "Interface Surface Descriptions: 0\n";
    // The sizes are unsigned, so a listing shorter than the map would make the subtraction below
    // wrap round and substr throw. The assertion stops the test first.
    ASSERT_GE(listing.size(), map.size());
    EXPECT_EQ(listing.substr(listing.size() - map.size()), map);
    // The only refinement is an unconstrained one, so the other kinds print their heading and
    // nothing more.
    EXPECT_EQ(out[2], "listing rule-based LGRs\n");
    EXPECT_EQ(out[3], "listing weight-based LGRs\n");
    EXPECT_EQ(out[4], "listing radial bugs\n");
    EXPECT_EQ(out[5], "listing unstructured bugs\n");
}

// ---------------------------------------------------------------------------
// Polyline-node parameters and stair steps
// ---------------------------------------------------------------------------

TEST_F(RefinedGridTest, NodeParameterListings)
{
    ASSERT_NO_FATAL_FAILURE(Build([](Small &s) {
        StrovaSection *section =
            tavish_ext::AddTriangulatedSection(s.model, "A", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
        StrovaPolyLine *line = tavish_ext::AddPolyLine(s.model, section, {0, 0, 0}, {9, 9, 9}, {{1, 2, 3}});
        StrovaPolyLineNode *node = line->PolyLineNodes()->NthObject(0);
        // One node gets three separate values: a UV pair on the IJ surface for "list uv", a UV
        // pair with face 3 on the triangulated surface for "list uvt", and a layer parameter for
        // "list bug". The fractions are exact in binary, so six decimals print them without
        // rounding.
        node->SetUVValue(section->NthIJSurface(0), 0.125f, 0.75f);
        node->SetUVValue(section->TriangulatedSurface(), 3, 0.5f, 0.25f);
        node->SetLayerValue(s.geometry, StrovaPolyLineNode::K_SLICE, 2.5f);
    }));
    // The wireframe of the section's polyline, counted from 1.
    int w = 0;
    {
        tavish_models::Reopened opened(dir.File("m"));
        ASSERT_NE(opened.model, nullptr);
        ASSERT_EQ(opened.model->LoadWireframe(), 1);
        for (int n = 0; opened.model->NthStrovaWireframe(n) != nullptr; n++) {
            StrovaWireframe *wireframe = opened.model->NthStrovaWireframe(n);
            // A wireframe's polylines are asked for only after its own data is loaded; loading the
            // model's wireframe list is a separate step before that.
            if (!wireframe->IsWireframeLoaded())
                wireframe->LoadWireframe();
            if (wireframe->NthStrovaPolyLine(0) != nullptr)
                w = n + 1;
        }
        // Zero means that no wireframe held a polyline. The listings count from 1, so a found
        // index is stored plus one.
        ASSERT_GT(w, 0);
    }
    std::vector<std::string> out = Outputs("list uvt\nlist uv\nlist uv 5\nlist bug\nlist stair step bug\n", 5);
    // The text is searched for, not compared whole, because reading the wireframe data can put
    // progress lines before it.
    EXPECT_NE(out[0].find(Printf("w:%d l:1 p:2 s:1 face:3 u:0.500000 v:0.250000\n", w)), std::string::npos) << out[0];
    EXPECT_NE(out[1].find(Printf("w:%d l:1 p:2 s:1 u:0.125000 v:0.750000\n", w)), std::string::npos) << out[1];
    // The node stored at index 0 is listed as p:2, and no line may appear for p:1.
    EXPECT_EQ(out[1].find("p:1 "), std::string::npos) << out[1];
    // With a number the command prints the same node lines, without the text that stands before
    // the first "w:" in the plain form.
    EXPECT_EQ(out[2], out[1].substr(out[1].find("w:")));
    EXPECT_EQ(out[3].substr(out[3].find("w:")), Printf("w:%d l:1 p:2 s:1 type:2 param:2.500000\n", w));
    // This model has no stair-stepped faults, so under the heading comes only the polyline walk,
    // with the same line as "list bug".
    EXPECT_EQ(out[4], "listing stair steps\n" + out[3].substr(out[3].find("w:")));
}

TEST_F(RefinedGridTest, StairStepFaultsOfEachGeometry)
{
    ASSERT_NO_FATAL_FAILURE(Build([](Small &s) {
        StrovaSection *section = tavish_ext::AddPlainSection(s.model, "F");
        // The geometry keeps the array.
        auto *pairs = new StrovaIJKCellPair[2]{{0, 0, 0, 1, 1, 0, 0, 2}, {0, 1, 1, 3, 1, 1, 1, 4}};
        // Each pair holds i, j, k and face of one cell, then the same for its partner: {0, 0, 0,
        // 1, 1, 0, 0, 2} is listed as cell (0, 0, 0) face 1 and cell (1, 0, 0) face 2.
        s.geometry->SetStairSteppedSurface(section->NthIJSurface(0), pairs, 2);
    }));
    std::string expected;
    {
        tavish_models::Reopened opened(dir.File("m"));
        StrovaGeometry *geometry = opened.Geometry();
        ASSERT_NE(geometry, nullptr);
        StrovaStairSteppedFault *fault = geometry->NthStairSteppedFault(0);
        ASSERT_NE(fault, nullptr);
        StrovaIJSurface *surface = fault->Surface();
        ASSERT_NE(surface, nullptr);
        bool onSurface = false;
        // The surface's own list is walked until it gives null. Either result is accepted, but the
        // command must report the same one that the library gives here.
        for (int q = 0; surface->NthStairSteppedFault(q) != nullptr; q++)
            onSurface = onSurface || surface->NthStairSteppedFault(q) == fault;
        expected = Printf("listing stair steps\nFault: Geometry %d, Surface %d\nReachable from geometry\n",
                          geometry->Identifier(), surface->Identifier()) +
                   (onSurface ? "Reachable from surface\n" : "NOT REACHABLE from surface\n") +
                   "1) i:0 j:0 k:0 face: 1 and i:1 j:0 k:0 face: 2\n"
                   "2) i:0 j:1 k:1 face: 3 and i:1 j:1 k:1 face: 4\n";
    }
    std::vector<std::string> out = Outputs("list stair step bug\n", 1);
    // The polyline walk that follows loads the wireframe data (progress texts).
    EXPECT_EQ(out[0].compare(0, expected.size(), expected), 0) << out[0];
}

// ---------------------------------------------------------------------------
// The kind listings and printers, called directly on refinements in memory
// ---------------------------------------------------------------------------

class RefinementListingTest : public ::testing::Test
{
protected:
    // The model is built in memory and never saved. The objects attach themselves to the parents
    // given to their constructors, so the tests keep plain pointers and delete none of them.
    void SetUp() override
    {
        ASSERT_NE(capture.out, nullptr);
        model = tavish_models::NewModel(context, "InMemory");
        auto *unit = new StrovaUnit(Text("U"), model);
        auto *block = new StrovaBlock(Text("B"), model);
        auto *blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LUF, block, unit, 0.0f, 1.0f, 0, 3, 0.0f, 1.0f, 0,
                                              3, 0.0f, 1.0f, 0, 3, -999.0f);
        parent = blockUnit->GridGeometry(0);
    }
    // TearDown also runs when SetUp stopped early; the model pointer is then still null, and
    // deleting null does nothing. The context is a member, so it outlives the model.
    void TearDown() override { delete model; }

    // What the listing printed.
    template <class Listing>
    std::string Printed(Listing listing)
    {
        // The first call throws away what was captured earlier, so the second returns only what
        // this listing printed.
        capture.Fresh();
        listing();
        return capture.Fresh();
    }

    // Repeats the printers' layout: index, bracket, value and a space after every item, the last
    // included. With a count of 0 only the line end is left.
    static std::string Weights(int count, const double *values)
    {
        std::string line;
        for (int n = 0; n < count; n++)
            line += Printf("%d) %f ", n, values[n]);
        return line + "\n";
    }

    ConsoleCapture capture;
    StrovaContext context;
    StrovaModel *model = nullptr;
    StrovaGeometry *parent = nullptr;
};

TEST_F(RefinementListingTest, WeightsBeyondAHundredArePrintedInFull)
{
    auto *rule = new StrovaGeometry(parent, 11, 0, 2, 0, 4, 0, 2, 0, 4, 0, 2, 0, 4);
    // 150 weights, from 0.00 to 1.49, go past one hundred on a single axis, while the other two
    // axes stay short.
    std::vector<double> xs(150);
    for (int n = 0; n < 150; n++)
        xs[n] = n * 0.01;
    double ys[2] = {0.0, 1.0};
    double zs[2] = {0.25, 0.75};
    auto *weighted = new StrovaGeometry(rule, 12, 0, xs.data(), 150, 0, ys, 2, 0, zs, 2);
    (void)weighted;
    std::string text = Printed([&] { DumpWeightBasedLgr(parent); });
    // The rule-based level prints its heading only; the one below it in full.
    EXPECT_EQ(text, "Rule based LGR, ref 11\n"
                    "Weight based LGR, ref 12\n"
                    "x: Ref LB: 0 Ref Cnt: 150 WeightLen 150\n" +
                        Weights(150, xs.data()) + "y: Ref LB: 0 Ref Cnt: 2 WeightLen 2\n" + Weights(2, ys) +
                        "z: Ref LB: 0 Ref Cnt: 2 WeightLen 2\n" + Weights(2, zs));
    // The comparing printer writes "vs." only where two values differ, so none may appear for
    // weights that were stored unchanged.
    EXPECT_EQ(text.find("vs."), std::string::npos);

    // The given prefix starts every line, and the two spaces per level come after it.
    std::string tree = Printed([&] { ListLgrTree(parent, "> "); });
    EXPECT_EQ(tree, Printf("> %d (%d) is 0-0\n>   %d (11) is 1-0\n>     %d (12) is 2-0\n", parent->Identifier(),
                           parent->ReferenceID(), rule->Identifier(), weighted->Identifier()));
    EXPECT_EQ(Printed([&] { DumpUnconstrainedLgr(parent); }), "");
    EXPECT_EQ(Printed([&] { DumpRadialLgr(parent); }), "");
}

TEST_F(RefinementListingTest, RuleBasedLevelsAndTheirCounts)
{
    // For each axis the first two of the four numbers are printed as the original lower bound and
    // count, so y shows 1 and 2. The refined pair is read back from the grid.
    auto *rule = new StrovaGeometry(parent, 11, 0, 2, 0, 4, 1, 2, 0, 6, 0, 1, 0, 3);
    int is[2] = {2, 3};
    int js[2] = {1, 1};
    int ks[2] = {2, 2};
    // This form takes an array of counts per axis instead of a span. The rule listing leaves it
    // out, and the weight listing prints it in full as "no span", with the counts after the
    // weights of all three axes.
    auto *counted = new StrovaGeometry(parent, 13, 0, 2, is, 0, 2, js, 0, 2, ks);
    auto axis = [](StrovaGeometry *g, int a) {
        return Printf("%d Ref Cnt: %d", g->Grid()->Axis(a)->LowBound(), g->Grid()->Axis(a)->Count());
    };
    EXPECT_EQ(Printed([&] { DumpRuleBasedLgr(parent); }),
              "Rule based LGR, ref 11\n"
              "x: Orig LB:0 Orig Cnt: 2 Ref LB: " +
                  axis(rule, 0) + "\n" + "y: Orig LB:1 Orig Cnt: 2 Ref LB: " + axis(rule, 1) + "\n" +
                  "z: Orig LB:0 Orig Cnt: 1 Ref LB: " + axis(rule, 2) + "\n");
    std::string text = Printed([&] { DumpWeightBasedLgr(parent); });
    std::string expected = "Rule based LGR, ref 11\nRule based LGR (no span), ref 13\n";
    const char *labels[3] = {"x", "y", "z"};
    // Weights and lengths come from the refinement itself, so the test checks that the listing
    // shows what is stored, not how the weights were worked out.
    const double *weights[3] = {counted->XWeight(), counted->YWeight(), counted->ZWeight()};
    const int lengths[3] = {counted->XWeightLength(), counted->YWeightLength(), counted->ZWeightLength()};
    for (int a = 0; a < 3; a++)
        expected += Printf("%s: Ref LB: %s WeightLen %d\n", labels[a], axis(counted, a).c_str(), lengths[a]) +
                    Weights(lengths[a], weights[a]);
    expected += "I counts 0) 2 1) 3 \nJ counts 0) 1 1) 1 \nK counts 0) 2 1) 2 \n";
    EXPECT_EQ(text, expected);
}

TEST_F(RefinementListingTest, ArrayPrinters)
{
    const int ints[3] = {7, -1, 0};
    const double copied[3] = {1.5, 2.0, 3.0};
    const double stored[3] = {1.5, 2.5, 3.0};
    EXPECT_EQ(Printed([&] { PrintIntArray(3, ints); }), "0) 7 1) -1 2) 0 \n");
    EXPECT_EQ(Printed([&] { PrintIntArray(0, ints); }), "\n");
    EXPECT_EQ(Printed([&] { PrintDoubleArray(2, copied); }), "0) 1.500000 1) 2.000000 \n");
    // The last array is the one printed, and the other follows "vs." only where they differ: at
    // index 1 the stored 2.5 comes first, then the copied 2.0.
    EXPECT_EQ(Printed([&] { PrintDoubleArrayCompared(3, copied, stored); }),
              "0) 1.500000 1) 2.500000 vs. 2.000000 2) 3.000000 \n");
}

TEST_F(RefinementListingTest, GeometryWithoutRefinementsListsOnlyItself)
{
    for (auto listing :
         {DumpRuleBasedLgr, DumpWeightBasedLgr, DumpUnconstrainedLgr, DumpRadialLgr, DumpUnstructuredLgr})
        EXPECT_EQ(Printed([&] { listing(parent); }), "");
    EXPECT_EQ(Printed([&] { ListLgrTree(parent, ""); }),
              Printf("%d (%d) is 0-0\n", parent->Identifier(), parent->ReferenceID()));
    // Unlike the kind listings, which stay silent, these two say outright that there is nothing to
    // show.
    EXPECT_EQ(Printed([&] { DumpParametricMap(parent); }), "No parametric map\n");
    EXPECT_EQ(Printed([&] { DumpInterfaceSurfaces(parent); }), "Interface Surface Descriptions: 0\n");
}

} // namespace
