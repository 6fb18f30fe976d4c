// The main handler's commands on cells, properties and values, run as the
// program on the small model: 3 x 3 x 3 nodes (2 x 2 x 2 cells), property 1
// "PORO" with one float per cell, property 2 "DEPTH" with one per node.

#include <gtest/gtest.h>

#include <string>

#include "StrovaArrayByte.h"
#include "StrovaArrayShort.h"
#include "tavish_models.hpp"
#include "tavish_run.hpp"

using tavish_models::CellValue;
using tavish_models::NodeValue;
using tavish_models::Text;

namespace {

// Formats a value with the six decimals the program prints, so 5.5f becomes "5.500000". Expected
// answers can then be put together from CellValue and NodeValue.
std::string Float(float v)
{
    // The longest finite float needs 39 digits, a sign, a point and six decimals, 47 characters in
    // all, so nothing is cut off.
    char text[64];
    snprintf(text, sizeof text, "%f", v);
    return text;
}

// The model is built by a call in each test and not in SetUp, because some tests add properties or
// blocks of their own before the program opens it.
class MainCommandTest : public ::testing::Test
{
protected:
    // What extra adds is part of the saved model, so the program sees it like the rest. The
    // assertion inside is fatal to this helper only: it returns from Build, and the calling test
    // goes on.
    void Build(const std::function<void(tavish_models::Small &)> &extra = nullptr)
    {
        ASSERT_TRUE(tavish_models::BuildSmallModel(dir.path, extra));
    }
    TempDir dir{"tavish_main_"};
};

// ---------------------------------------------------------------------------
// Reading values: each line's answer, in one run per property
// ---------------------------------------------------------------------------

struct ReadCase
{
    const char *line;
    // The text printed between two prompts, or an empty string when the command prints nothing.
    std::string answer;
};

// The parameter pairs the command that selects a property with the line to try on it, so one test
// body serves both cell and node properties.
class ReadTest : public MainCommandTest, public ::testing::WithParamInterface<std::pair<const char *, ReadCase>>
{
};

TEST_P(ReadTest, AnswersInTheArraysOwnLayout)
{
    Build();
    const char *select = GetParam().first;
    const ReadCase &c = GetParam().second;
    // Every parameter builds its own model and starts its own program, so no case depends on what
    // an earlier one selected or loaded.
    TavishResult r = RunOnModel(dir.path, std::string(select) + "\n" + c.line + "\n");
    EXPECT_EQ(r.status, 0);
    // The first answer is empty even for a selection that finds nothing, such as "get p 1 99".
    // Such a miss shows only in the second answer, which is then empty too.
    EXPECT_EQ(r.out, Expect({"", c.answer})) << c.line;
}

// Cells: I fastest over 2 x 2 x 2.
INSTANTIATE_TEST_SUITE_P(
    CellProperty, ReadTest,
    ::testing::Values(std::make_pair("get p 1 1", ReadCase{"read 0, 0, 0", "0,0,0 = " + Float(CellValue(0)) + "\n"}),
                      std::make_pair("get p 1 1", ReadCase{"read 1 0 0", "1,0,0 = " + Float(CellValue(1)) + "\n"}),
                      std::make_pair("get p 1 1", ReadCase{"read 0 1 0", "0,1,0 = " + Float(CellValue(2)) + "\n"}),
                      std::make_pair("get p 1 1", ReadCase{"read 1,1,1", "1,1,1 = " + Float(CellValue(7)) + "\n"}),
                      std::make_pair("get p 1 1", ReadCase{"read 2 0 0", "Out of bounds\n"}),
                      std::make_pair("get p 1 1", ReadCase{"read 0 0 2", "Out of bounds\n"}),
                      std::make_pair("get p 1 1", ReadCase{"read -1 0 0", "Out of bounds\n"}),
                      // A missing index reads nothing.
                      std::make_pair("get p 1 1", ReadCase{"read 1 1", ""}),
                      std::make_pair("get p 1 1", ReadCase{"read ", ""}),
                      // A word that is no number reads as 0.
                      std::make_pair("get p 1 1", ReadCase{"read x 1 0", "0,1,0 = " + Float(CellValue(2)) + "\n"}),
                      // No current property: nothing.
                      std::make_pair("get p 1 99", ReadCase{"read 0 0 0", ""}),
                      std::make_pair("get p 2 1", ReadCase{"read 0 0 0", ""})));

// Nodes: I fastest over 3 x 3 x 3, so (2, 0, 0) is inside.
INSTANTIATE_TEST_SUITE_P(
    NodeProperty, ReadTest,
    ::testing::Values(std::make_pair("get p 1 2", ReadCase{"read 2 0 0", "2,0,0 = " + Float(NodeValue(2)) + "\n"}),
                      std::make_pair("get p 1 2", ReadCase{"read 0 2 0", "0,2,0 = " + Float(NodeValue(6)) + "\n"}),
                      std::make_pair("get p 1 2", ReadCase{"read 2 2 2", "2,2,2 = " + Float(NodeValue(26)) + "\n"}),
                      std::make_pair("get p 1 2", ReadCase{"read 3 0 0", "Out of bounds\n"}),
                      std::make_pair("get p 1 2", ReadCase{"read 0 0 3", "Out of bounds\n"})));

// Other kinds answer an index outside their values the same way.
TEST_F(MainCommandTest, ByteAndShortPropertiesAndTheirBounds)
{
    Build([](tavish_models::Small &s) {
        unsigned char *bytes = new unsigned char[8];
        unsigned short *shorts = new unsigned short[8];
        // Each value tells its index: cell (1, 1, 1) is 1 + 2 + 4 = 7, so its byte is 'H', and
        // cell (0, 1, 0) is 2, so its short is 302. Values from 300 up do not fit in a byte, so a
        // short read as a byte would show.
        for (int n = 0; n < 8; n++) {
            bytes[n] = static_cast<unsigned char>('A' + n);
            shorts[n] = static_cast<unsigned short>(300 + n);
        }
        // The casts on the no-data values give each call the element type of its array. The small
        // model already has two properties, so these become numbers 3 and 4.
        new StrovaProperty(s.geometry, Text("FACIES"), Text("code"), Text("1"), nullptr, static_cast<unsigned char>(0),
                           bytes, StrovaProperty::CELL_CENTERED);
        new StrovaProperty(s.geometry, Text("ZONE"), Text("code"), Text("1"), nullptr, static_cast<unsigned short>(0),
                           shorts, StrovaProperty::CELL_CENTERED);
    });
    TavishResult r = RunOnModel(dir.path, "get p 1 3\nread 1 0 0\nread 1 1 1\nread 2 1 1\n"
                                          "get p 1 4\nread 0 1 0\nread 0 0 2\n");
    // A byte of a three-index read prints as a character.
    EXPECT_EQ(r.out,
              Expect({"", "1,0,0 = B\n", "1,1,1 = H\n", "Out of bounds\n", "", "0,1,0 = 302\n", "Out of bounds\n"}));
}

// ---------------------------------------------------------------------------
// Writing values
// ---------------------------------------------------------------------------

TEST_F(MainCommandTest, SetWritesInTheArraysLayoutAndReleaseWritesTheFile)
{
    Build();
    // Both properties are written in one run, with "release" after each. Indices may be separated
    // by blanks or commas, and each refused "set" is followed later by a check that the values
    // around it are unchanged.
    TavishResult r = RunOnModel(dir.path, "get p 1 1\nset 1 1 1 5.5\nread 1 1 1\nset 2 0 0 9\nset 1,0,0 -2\n"
                                          "set 0 0 0\nread 0 0 0\nrelease\nread 0 0 0\nshow p\n"
                                          "get p 1 2\nset 2 2 2 7\nset 0 0 3 7\nread 2 2 2\nrelease\n");
    EXPECT_EQ(r.out, Expect({"", "", "1,1,1 = 5.500000\n",
                             // Outside the cells: nothing written.
                             "Out of bounds\n", "",
                             // A missing value word: nothing written.
                             "", "0,0,0 = " + Float(CellValue(0)) + "\n",
                             // "release" leaves no current property.
                             "", "", "no current property\n", "", "", "Out of bounds\n", "2,2,2 = 7.000000\n", ""}));

    // The program has ended by now, so these values come from the saved files and not from its
    // memory.
    tavish_models::Reopened saved(dir.File("m"));
    float *cells = saved.FloatValues(0);
    ASSERT_NE(cells, nullptr);
    for (int n = 0; n < 8; n++) {
        float want = n == 7 ? 5.5f : n == 1 ? -2.0f : CellValue(n);
        EXPECT_EQ(cells[n], want) << "cell " << n;
    }
    float *nodes = saved.FloatValues(1);
    ASSERT_NE(nodes, nullptr);
    // Node (2, 2, 2) is 2 + 3 * 2 + 9 * 2 = 26, the last of 27. The refused (0, 0, 3) would be
    // index 27, one past the end.
    for (int n = 0; n < 27; n++)
        EXPECT_EQ(nodes[n], n == 26 ? 7.0f : NodeValue(n)) << "node " << n;
}

// "ver p" selects without loading; "read" and "set" load what they need.
TEST_F(MainCommandTest, VersionSelectsWithoutLoadingAndReadLoadsFirst)
{
    Build();
    // The same "ver p 1 1" is asked before and after loading, so its answer changes from -1 to 1.
    // The closing "ver p 1 9" finds no property and leaves none selected, which is why the last
    // read prints nothing.
    TavishResult r = RunOnModel(dir.path, "ver p 1 1\nver p 1 1 true\nread 1 0 0\nver p 1 1\n"
                                          "ver p 1 2 T\nset 1 0 0 4\nread 1 0 0\nver p 1 9\nread 0 0 0\n");
    // Before its data file is read an array knows no save counter; the
    // model was saved once.
    EXPECT_EQ(r.out, Expect({"Version -1\n", "Version 1\n", "1,0,0 = " + Float(CellValue(1)) + "\n", "Version 1\n",
                             "Version 1\n", "", "1,0,0 = 4.000000\n", "", ""}));
}

TEST_F(MainCommandTest, ListShowAndDropProperties)
{
    // "show p" prints the geometry's identifier, which is known only once the model is built, so
    // the callback copies it out for the expected text.
    int geometryId = 0;
    Build([&](tavish_models::Small &s) { geometryId = s.geometry->Identifier(); });
    TavishResult r = RunOnModel(dir.path, "show p\nlist p\nget p 1 1\nshow p\nget p 1 2\nshow p\n"
                                          "drop p 1 1\nshow p\nlist p\nget p 1 1\nread 2 0 0\ndrop p 1 5\n"
                                          "get p 1 1\ndrop p 1\nshow p\n");
    std::string geometry = "Geometry is " + std::to_string(geometryId) + "\n";
    // The sample (1, 1, 1) is index 1 + 2 + 4 = 7 among the cells but 1 + 3 + 9 = 13 among the
    // nodes. Dropping "PORO" clears the selection even though "DEPTH" was the current property.
    // Afterwards "get p 1 1" finds "DEPTH": its read of (2, 0, 0) succeeds, where a cell property
    // would answer "Out of bounds".
    EXPECT_EQ(r.out, Expect({"no current property\n",
                             "1 PORO - porosity - frac (Geometry 3 3 3)\n2 DEPTH - depth - m (Geometry 3 3 3)\n", "",
                             "PORO - porosity - frac (not locked,not applicable,cell-centered)\n"
                             "Parent block unit U1 - B1\n" +
                                 geometry + "Sample data\n1,1,1 = " + Float(CellValue(7)) + "\n",
                             "",
                             "DEPTH - depth - m (not locked,not applicable,node-centered)\n"
                             "Parent block unit U1 - B1\n" +
                                 geometry + "Sample data\n1,1,1 = " + Float(NodeValue(13)) + "\n",
                             // The dropped property's neighbour moves up.
                             "", "no current property\n", "1 DEPTH - depth - m (Geometry 3 3 3)\n", "",
                             "2,0,0 = " + Float(NodeValue(2)) + "\n", "",
                             // A drop with a missing number keeps the selection.
                             "", "",
                             "DEPTH - depth - m (not locked,not applicable,node-centered)\n"
                             "Parent block unit U1 - B1\n" +
                                 geometry + "Sample data\n1,1,1 = " + Float(NodeValue(13)) + "\n"}));
}

// The sample (1, 1, 1) lies outside a grid of one cell per axis.
TEST_F(MainCommandTest, ShowOfAPropertyOnASingleCellGrid)
{
    Build([](tavish_models::Small &s) {
        StrovaBlock *other = new StrovaBlock(Text("B2"), s.model);
        // Two nodes along each axis make a single cell, so the property below needs just one value
        // and (0, 0, 0) is its only valid index.
        StrovaBlockUnit *small = new StrovaBlockUnit(StrovaCoordinateSystem::LUF, other, s.unit, 0.0f, 1.0f, 0, 2, 0.0f,
                                                     1.0f, 0, 2, 0.0f, 1.0f, 0, 2, -999.0f);
        new StrovaProperty(small->GridGeometry(0), Text("ONE"), Text("t"), Text("u"), -999.0f, new float[1]{3.0f},
                           StrovaProperty::CELL_CENTERED);
    });
    // "get b 2" has to come first: it makes the added block current, so that "get p 1 1" picks
    // "ONE" and not "PORO" of the first block.
    TavishResult r = RunOnModel(dir.path, "get b 2\nget p 1 1\nshow p\nread 0 0 0\n");
    // Three prompts of six characters each: the one at the start and those after the two silent
    // "get" commands.
    ASSERT_EQ(r.out.substr(0, 3 * 6), Ready(3));
    // Only the end of the dump is compared. The read after it shows that the failed sample leaves
    // the property selected and readable.
    EXPECT_NE(r.out.find("Sample data\nOut of bounds\nready\n0,0,0 = 3.000000\nready\n"), std::string::npos) << r.out;
}

// ---------------------------------------------------------------------------
// Cells
// ---------------------------------------------------------------------------

TEST_F(MainCommandTest, CellStatusReadAndSet)
{
    Build();
    // The first number picks the geometry and the next three the cell. Each change is followed by
    // a query, because setting a status prints nothing.
    TavishResult r = RunOnModel(dir.path, "cell status 1 0 0 0\nset cell status 1 0 0 0 inactive\n"
                                          "cell status 1 0 0 0\nset cell status 1 0 0 0 dead\ncell status 1 0 0 0\n"
                                          "set cell status 1 1 1 1 truncated\ncell status 1 1 1 1\n"
                                          "set cell status 1 1 1 1 active\ncell status 1 1 1 1\n"
                                          "set cell status 1 0 0 0 Active\ncell status 1 0 0 0\n"
                                          "cell status 2 0 0 0\ncell status 1 0 0\nset cell status 1 0 0 0\n"
                                          "set cell status 1 9 9 9 inactive\ncell status 1 9 9 9\n");
    // Cell (0, 0, 0) is still inactive after "dead" and after "Active". A cell outside the grid
    // accepts a "set" silently and answers as active, unlike property reads, which answer "Out of
    // bounds".
    EXPECT_EQ(r.out, Expect({"Active cell\n", "", "Inactive cell\n", "", "Inactive cell\n", "", "Truncated cell\n", "",
                             "Active cell\n",
                             // The comparison is of whole words, case included.
                             "", "Inactive cell\n",
                             // No second geometry; missing words; outside the grid.
                             "", "", "", "", "Active cell\n"}));
}

TEST_F(MainCommandTest, GeometryVersion)
{
    Build();
    TavishResult r = RunOnModel(dir.path, "ver g 1 t\nver g 2\nver g\n");
    // The model was saved once, hence version 1. A geometry number that does not exist and a
    // missing number both print nothing.
    EXPECT_EQ(r.out, Expect({"Version 1\n", "", ""}));
}

} // namespace
