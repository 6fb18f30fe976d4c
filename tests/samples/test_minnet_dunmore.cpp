// Minnet and Dunmore, each run twice on one path in a scratch directory (the
// first run writes, the second checks), and each on the other's model.

#include "run_program.hpp"

#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaEventDescr.h"
#include "StrovaGeometry.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaModel.h"
#include "StrovaPillar.h"
#include "StrovaSection.h"
#include "StrovaTruncation.h"
#include "StrovaUnit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using samples::ProgramRun;
using samples::SplitLines;

// Concatenates the parts in the order given, so an expected output can be written as headings and
// listings side by side; a heading is a list of one line.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

bool StartsWith(const std::string &text, const std::string &prefix)
{
    // A text shorter than the prefix compares unequal here and does not throw, because the start
    // position 0 is valid even for an empty string.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own scratch
// directory, while several Run calls within one test see the files the earlier ones left.
class SplitNodeProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no program is started
        // without a usable directory.
        ASSERT_TRUE(scratch.Ok());
        // The programs' default paths lie in "../regression1".
        std::filesystem::create_directory(scratch.Root() + "/regression1");
    }

    ProgramRun Run(const char *exe, const std::vector<std::string> &args = {})
    {
        return samples::RunProgram(scratch, exe, args);
    }

    std::string Regression(const std::string &name) { return scratch.Root() + "/regression1/" + name; }

    // Maps each file name to the file's whole content, so comparing two snapshots with == detects
    // added, removed and altered files alike. Subdirectories are not descended into.
    std::map<std::string, std::string> Snapshot(const std::string &dir)
    {
        std::map<std::string, std::string> files;
        for (auto &entry : std::filesystem::directory_iterator(dir))
            files[entry.path().filename().string()] = samples::ReadWholeFile(entry.path().string());
        return files;
    }

    samples::ScratchDir scratch;
};

#ifdef MINNET_EXE

// Node n = i + 5 j of the southern boundary: X = 5 i, Y = 2 j, Z = sqrt(i² + j²).
const std::vector<std::string> kNodeLines = {
    "0,0(0,0,0)", "1,0(5,0,1)",       "2,0(10,0,2)",       "3,0(15,0,3)",       "4,0(20,0,4)",
    "0,1(0,2,1)", "1,1(5,2,1.41421)", "2,1(10,2,2.23607)", "3,1(15,2,3.16228)", "4,1(20,2,4.12311)",
    "0,2(0,4,2)", "1,2(5,4,2.23607)", "2,2(10,4,2.82843)", "3,2(15,4,3.60555)", "4,2(20,4,4.47214)"};

// The corner lines of node 3,1 and of node 2,2 once split.
const std::vector<std::string> kCorners31 = {"    0 (15,2,3.16228)", "    1 (14,1.2,2.6)", "    2 (16,2.2,2.4)",
                                             "    3 (17,2.3,1.9)"};
// Node 2,2 is n = 2 + 5·2 = 12. Its corners 1 to 3 keep the node's own position (10, 4, sqrt(8))
// and only corner 0 is moved; for node 3,1 (n = 8) it is corner 0 that stays in place.
const std::vector<std::string> kCorners22 = {"    0 (11,4.5,2.9)", "    1 (10,4,2.82843)", "    2 (10,4,2.82843)",
                                             "    3 (10,4,2.82843)"};

// A listing: the empty line, "Some are split " when any node is, then each
// node line with the corner lines of the split nodes under it.
std::vector<std::string> Listing(const std::map<int, std::vector<std::string>> &corners)
{
    std::vector<std::string> lines{""};
    if (!corners.empty())
        lines.push_back("Some are split ");
    // The bound is 5 x 3 nodes and must match the size of kNodeLines. With nodes 8 and 12 split
    // the result has 2 + 15 + 2·4 = 25 lines; with no node split it has 1 + 15 = 16.
    for (int n = 0; n < 15; n++) {
        lines.push_back(kNodeLines[n]);
        auto found = corners.find(n);
        if (found != corners.end())
            lines.insert(lines.end(), found->second.begin(), found->second.end());
    }
    return lines;
}

// Every node split, corner k of node (i, j) at (i, j, k).
std::map<int, std::vector<std::string>> AllSplit()
{
    // The first access to a key creates its empty list, and k is the innermost loop, so the
    // corners of a node are appended in the order 0 to 3. Node 7 is i = 2, j = 1, and its last
    // line is "    3 (2,1,3)".
    std::map<int, std::vector<std::string>> corners;
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 5; i++)
            for (int k = 0; k < 4; k++)
                corners[i + 5 * j].push_back("    " + std::to_string(k) + " (" + std::to_string(i) + "," +
                                             std::to_string(j) + "," + std::to_string(k) + ")");
    return corners;
}

// What the build phase prints after "zValues are null".
std::vector<std::string> BuildLines()
{
    // Three headings, each followed by its listing. Both the first and the second run of Minnet
    // are compared with this list, so a change to the build phase affects both tests.
    return Joined({{"Original arrays"},
                   Listing({}),
                   {"Two split nodes"},
                   Listing({{8, kCorners31}, {12, kCorners22}}),
                   {"All split nodes"},
                   Listing(AllSplit())});
}

// The output without its leading "zValues are null", which has no line end.
std::vector<std::string> AfterZValuesLine(const std::string &output, size_t at)
{
    // The first build heading stands on the same line as this text. Cutting the text off at
    // position `at` lets the rest split into exactly the lines of BuildLines().
    const std::string text = "zValues are null";
    // A non-fatal check is used because GoogleTest's ASSERT macros return without a value and do
    // not compile in a function that returns one. `at` must not exceed the output's length, or
    // compare throws.
    EXPECT_EQ(output.compare(at, text.size(), text), 0) << output.substr(at, 40);
    return SplitLines(output.substr(at + text.size()));
}

TEST_F(SplitNodeProgramTest, MinnetFirstRunPrintsTheBuiltSplitNodes)
{
    ProgramRun run = Run(MINNET_EXE);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(AfterZValuesLine(run.output, 0), BuildLines());
    StrovaContext context;
    // The temporary string returned by Regression lives until the end of the full expression, so
    // the pointer stays valid during the call.
    EXPECT_EQ(context.FileVersion(const_cast<char *>(Regression("minnet.txt").c_str())), 36);
    EXPECT_EQ(context.BinaryFlag(), 0);
}

TEST_F(SplitNodeProgramTest, MinnetSecondRunChecksTheFirstRunsModel)
{
    ASSERT_EQ(Run(MINNET_EXE).status, 0);
    ProgramRun run = Run(MINNET_EXE);
    EXPECT_EQ(run.status, 0);
    // The second run finds the stored model and lists four sets of split nodes before it builds
    // again: nodes 8 and 12, node 8 alone, none, and all 15.
    std::vector<std::string> checks = Joined({{"Expect 2 split"},
                                              Listing({{8, kCorners31}, {12, kCorners22}}),
                                              {"Expect 1 split"},
                                              Listing({{8, kCorners31}}),
                                              {"Expect none split"},
                                              Listing({}),
                                              {"Expect all split."},
                                              Listing(AllSplit())});
    // The checks are joined into one text rather than compared line by line, because its length is
    // also the offset at which the build phase's output begins.
    std::string checkText;
    for (const auto &line : checks)
        checkText += line + "\n";
    // Fatal, since the next check cuts the output at checkText.size() and that position exists
    // only if this prefix matched.
    ASSERT_EQ(run.output.compare(0, checkText.size(), checkText), 0) << run.output.substr(0, 400);
    EXPECT_EQ(AfterZValuesLine(run.output, checkText.size()), BuildLines());
}

TEST_F(SplitNodeProgramTest, MinnetModelHoldsItsSectionsAndLogicalOrder)
{
    ASSERT_EQ(Run(MINNET_EXE, {"m.txt"}).status, 0);
    // The context is declared before the model, so the model, which was given the context's
    // address, is destroyed first.
    StrovaContext context;
    std::unique_ptr<StrovaModel> model(
        StrovaModel::UnarchiveModel(&context, const_cast<char *>(scratch.File("m.txt").c_str())));
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->SectionCount(), 3);
    EXPECT_STREQ(model->NthStrovaSection(0)->SectionName()->String(), "northern boundary");
    EXPECT_STREQ(model->NthStrovaSection(1)->SectionName()->String(), "southern boundary");
    EXPECT_STREQ(model->NthStrovaSection(2)->SectionName()->String(), "nother boundary");
    // The sequence does not follow the numbers in the names: Horizon 6 stands before Unit 5 and
    // Horizon 5, and Diapir 1 lies between Horizon 5 and Unit 6.
    const std::vector<std::string> expected = {"Horizon 1", "Unit 1",    "Unconformity 1", "Horizon 2", "Unit 2",
                                               "Horizon 3", "Unit 3",    "Horizon 4",      "Unit 4",    "Horizon 6",
                                               "Unit 5",    "Horizon 5", "Diapir 1",       "Unit 6",    "Horizon 7"};
    StrovaLogicalOrder *order = model->LogicalOrder();
    // The loop below runs to order->Count() and indexes `expected` with the same n, so the two
    // counts must agree before it starts.
    ASSERT_EQ(order->Count(), static_cast<int>(expected.size()));
    for (int n = 0; n < order->Count(); n++) {
        // Entries come back as the common base type, and IsOfType decides which cast is valid. An
        // entry of some other type leaves the name empty, which equals no expected name and fails
        // with its position.
        StrovaLogicalOrderEntry *entry = order->NthObject(n);
        std::string name;
        if (entry->IsOfType(S_StrovaUnit))
            name = static_cast<StrovaUnit *>(entry)->UnitName()->String();
        else if (entry->IsOfType(S_StrovaHorizon))
            name = static_cast<StrovaHorizon *>(entry)->HorizonName()->String();
        else if (entry->IsOfType(S_StrovaEventDescr))
            name = static_cast<StrovaEventDescr *>(entry)->EventDescrName()->String();
        EXPECT_EQ(name, expected[n]) << "entry " << n;
    }
}

TEST_F(SplitNodeProgramTest, MinnetFailedSaveEndsWithStatus1)
{
    // The directories in this path do not exist under the scratch directory, so the model cannot
    // be written and the program has to report that through its exit status.
    ProgramRun run = Run(MINNET_EXE, {"no/such/dir/m.txt"});
    EXPECT_EQ(run.status, 1);
}

#endif

#ifdef DUNMORE_EXE

// Returns whole lines in output order, so callers can test the number of matches or their exact
// text. No match gives an empty list, which is how the absence of complaints is checked.
std::vector<std::string> LinesStartingWith(const std::vector<std::string> &lines, const std::string &prefix)
{
    std::vector<std::string> found;
    for (const auto &line : lines)
        if (StartsWith(line, prefix))
            found.push_back(line);
    return found;
}

TEST_F(SplitNodeProgramTest, DunmoreFirstRunBuildsAndPrintsThePillarPoints)
{
    ProgramRun run = Run(DUNMORE_EXE);
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> lines = SplitLines(run.output);
    // Two heading lines and six points. The check is fatal because the lines are indexed up to 7
    // below.
    ASSERT_EQ(lines.size(), 8u) << run.output;
    EXPECT_EQ(lines[0], "Building model ../regression1/pillar.txt");
    EXPECT_EQ(lines[1], "Experimental. . .");
    // The points at the control points' depths are the control points.
    EXPECT_EQ(lines[2], "Point: 1.200000, 1.300000, 200.500000");
    EXPECT_EQ(lines[5], "Point: 0.800000, 0.900000, 202.000000");
    EXPECT_EQ(lines[7], "Point: 1.100000, 1.000000, 203.000000");
    const char *const depths[6] = {"200.500000", "201.000000", "201.500000", "202.000000", "202.500000", "203.000000"};
    for (int k = 0; k < 6; k++) {
        ASSERT_TRUE(StartsWith(lines[2 + k], "Point: ")) << lines[2 + k];
        // The depth is whatever follows the last ", " of the line. Without any ", " the sum wraps
        // round to 1, and the resulting text simply differs from the depth.
        EXPECT_EQ(lines[2 + k].substr(lines[2 + k].rfind(", ") + 2), depths[k]);
    }
    StrovaContext context;
    EXPECT_EQ(context.FileVersion(const_cast<char *>(Regression("pillar.txt").c_str())), 36);
    EXPECT_EQ(context.BinaryFlag(), 0);
}

TEST_F(SplitNodeProgramTest, DunmoreSecondRunFindsWhatTheFirstStored)
{
    ProgramRun first = Run(DUNMORE_EXE);
    ASSERT_EQ(first.status, 0);
    // Taken between the two runs and compared at the end: the second run must leave the names and
    // contents in the directory as they were.
    auto before = Snapshot(scratch.Root() + "/regression1");
    ProgramRun run = Run(DUNMORE_EXE);
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> lines = SplitLines(run.output);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Model ../regression1/pillar.txt exists");
    for (const char *complaint : {"Bad", "Failed", "Z layers", "Unexpected"})
        EXPECT_TRUE(LinesStartingWith(lines, complaint).empty()) << complaint << "\n" << run.output;
    // The first experimental block gives the build's six points.
    std::vector<std::string> firstLines = SplitLines(first.output);
    // Leaves out the "Building model" line, which only the first run prints. What remains is
    // "Experimental. . ." and six points, seven lines in all.
    std::vector<std::string> points(firstLines.begin() + 1, firstLines.end());
    // With seven lines in `points` this asks for at least 1 + 7 + 2 = 10 lines, which makes the
    // indexes 8 and 9 used below valid.
    ASSERT_GE(lines.size(), 1 + points.size() + 2);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + points.size()), points);
    EXPECT_EQ(lines[1 + points.size()], "Splits. . .");
    EXPECT_EQ(lines[2 + points.size()], "Experimental. . .");
    // One position for the unsplit pillar, none for the split one.
    ASSERT_EQ(LinesStartingWith(lines, "2, 2, 1 Values = 1, ").size(), 1u);
    // The ", " after the number belongs to the prefix, so that a value of 1 is not confused with
    // 10 or more.
    ASSERT_EQ(LinesStartingWith(lines, "3, 3, 1 Values = 0, ").size(), 1u);
    ASSERT_EQ(LinesStartingWith(lines, "2, 2, 2 Values = 1, ").size(), 1u);
    ASSERT_EQ(LinesStartingWith(lines, "3, 3, 2 Values = 0, ").size(), 1u);
    // The last number counts the eight corners from 0 to 7. The same four leading pairs repeat,
    // first with 0 and then with 1 in third place, and each combination must be printed exactly
    // once.
    for (const char *corner : {"3, 3, 0, 0, ", "2, 3, 0, 1, ", "2, 2, 0, 2, ", "3, 2, 0, 3, ", "3, 3, 1, 4, ",
                               "2, 3, 1, 5, ", "2, 2, 1, 6, ", "3, 2, 1, 7, "})
        EXPECT_EQ(LinesStartingWith(lines, corner).size(), 1u) << corner;
    EXPECT_EQ(Snapshot(scratch.Root() + "/regression1"), before);
}

TEST_F(SplitNodeProgramTest, DunmoreReportsAChangedTopTruncation)
{
    ASSERT_EQ(Run(DUNMORE_EXE, {"p.txt"}).status, 0);
    {
        // The inner scope ends the life of the model and its context before the program opens the
        // file again.
        StrovaContext context;
        std::unique_ptr<StrovaModel> model(
            StrovaModel::UnarchiveModel(&context, const_cast<char *>(scratch.File("p.txt").c_str())));
        ASSERT_NE(model, nullptr);
        StrovaGeometry *geometry = model->NthStrovaBlock(0)->NthStrovaBlockUnit(0)->GridGeometry(0);
        ASSERT_EQ(geometry->Load(), 1);
        // The change is made on the pillar's truncation, so the geometry is loaded first and
        // marked as changed afterwards, before the model is archived. 205.5 is exact in float and
        // prints as 205.500000.
        geometry->DemandPillar(1, 1)->TopTruncation()->SetSelfLimit(205.5f);
        geometry->MarkChanged();
        ASSERT_EQ(model->ArchiveModel(), 1);
    }
    ProgramRun run = Run(DUNMORE_EXE, {"p.txt"});
    std::vector<std::string> lines = SplitLines(run.output);
    // Comparing the full list shows that the altered limit is reported and that no second "Bad"
    // line comes with it.
    EXPECT_EQ(LinesStartingWith(lines, "Bad"),
              std::vector<std::string>{"Bad top trunc 2, 1, 32761 vs 32761, 205.500000 vs 202.1"});
}

TEST_F(SplitNodeProgramTest, DunmoreFailedSaveEndsWithStatus1)
{
    ProgramRun run = Run(DUNMORE_EXE, {"no/such/dir/p.txt"});
    EXPECT_EQ(run.status, 1);
}

#endif

#if defined(MINNET_EXE) && defined(DUNMORE_EXE)

TEST_F(SplitNodeProgramTest, DunmoreSkipsTheChecksOnMinnetsModel)
{
    ASSERT_EQ(Run(MINNET_EXE, {"m.txt"}).status, 0);
    ProgramRun run = Run(DUNMORE_EXE, {"m.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    // The whole output is compared: a model without the needed geometry produces two lines and
    // status 0, and no point or split output follows.
    EXPECT_EQ(SplitLines(run.output),
              (std::vector<std::string>{"Model m.txt exists",
                                        "Skipping the pillar checks: the model has no block unit grid geometry"}));
}

TEST_F(SplitNodeProgramTest, MinnetSkipsTheChecksOnDunmoresModel)
{
    ASSERT_EQ(Run(DUNMORE_EXE, {"p.txt"}).status, 0);
    ProgramRun run = Run(MINNET_EXE, {"p.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    // Unlike Dunmore, Minnet goes on after skipping, so the two messages for sections 1 and 2 are
    // followed by the complete build output.
    std::string skips = "Skipping the checks of section 1: it has no 5 x 3 nodes with X, Y and Z values\n"
                        "Skipping the checks of section 2: it has no 5 x 3 nodes with X, Y and Z values\n";
    ASSERT_EQ(run.output.compare(0, skips.size(), skips), 0) << run.output.substr(0, 300);
    EXPECT_EQ(AfterZValuesLine(run.output, skips.size()), BuildLines());
}

#endif

#if defined(CORVEL_EXE) && defined(MINNET_EXE) && defined(DUNMORE_EXE)

TEST_F(SplitNodeProgramTest, BothRunOnTheSampleModelWithoutCrashing)
{
    // Run without arguments, Corvel leaves tmodel1.txt in the scratch directory, and both later
    // runs open that file.
    ASSERT_EQ(Run(CORVEL_EXE).status, 0);
    ProgramRun dunmore = Run(DUNMORE_EXE, {"tmodel1.txt"});
    EXPECT_EQ(dunmore.status, 0) << dunmore.output;
    EXPECT_EQ(dunmore.errors, "");
    EXPECT_TRUE(StartsWith(dunmore.output, "Model tmodel1.txt exists\n"));
    ProgramRun minnet = Run(MINNET_EXE, {"tmodel1.txt"});
    EXPECT_EQ(minnet.status, 0) << minnet.output;
    EXPECT_EQ(minnet.errors, "");
    // "All split nodes" is the last heading of the build phase, so finding it shows that the run
    // got that far, whatever the checks before it printed.
    EXPECT_NE(minnet.output.find("All split nodes"), std::string::npos);
}

#endif

} // namespace
