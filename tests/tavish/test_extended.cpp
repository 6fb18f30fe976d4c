// The extended command handler: its test order and match rules, and its
// commands on groups, colour tables, geobodies, sections and property locks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include "Console.hpp"
#include "SKVString.h"
#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaHistory.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaPropertyGroup.h"
#include "StrovaTimeStepGroup.h"
#include "console_capture.hpp"
#include "tavish_models_ext.hpp"
#include "tavish_run.hpp"

namespace {
using tavish_ext::Answers;
using tavish_models::Small;
using tavish_models::Text;

// ---------------------------------------------------------------------------
// Which lines the handler takes, called directly on a model in memory
// ---------------------------------------------------------------------------

struct MatchCase
{
    const char *line;
    int result; // 0 taken here, 1 left for the model handler
};

// Console() is state shared by the whole process, so the fixture puts its own model there and
// gives the old state back afterwards. The handler is called without a selection: unit, block
// unit, property and wellbore are null.
class ExtendedMatchTest : public ::testing::TestWithParam<MatchCase>
{
protected:
    void SetUp() override
    {
        ASSERT_NE(capture.out, nullptr);
        model = tavish_models::NewModel(context, "InMemory");
        // Copied before the fields below are overwritten; TearDown puts this copy back.
        saved = Console();
        Console().model = model;
        Console().context = &context;
        Console().unit = nullptr;
        Console().blockUnit = nullptr;
        Console().property = nullptr;
        Console().wellbore = nullptr;
    }
    void TearDown() override
    {
        // Restored before the delete, so the console does not keep a pointer to a deleted model.
        Console() = saved;
        delete model;
    }

    ConsoleCapture capture;
    StrovaContext context;
    StrovaModel *model = nullptr;
    ConsoleState saved;
};

TEST_P(ExtendedMatchTest, TakesOnlyItsOwnLines)
{
    // The handler takes a writable char pointer, hence the copy of the literal. For the empty
    // line, &line[0] points at the terminating null, which is a valid empty C string.
    std::string line = GetParam().line;
    EXPECT_EQ(HandleExtendedCommand(&line[0]), GetParam().result) << GetParam().line;
}

// Pairs show the match rule of a command: "history" is a whole line, so a trailing blank sends it
// on, while "show groups extra" is matched by its beginning. "drop body" needs the blank after it.
// A result of 0 says only that the line was taken here, not that it did anything: "lock p 3" lacks
// its second number and is still taken.
INSTANTIATE_TEST_SUITE_P(
    Table, ExtendedMatchTest,
    ::testing::Values(MatchCase{"history", 0}, MatchCase{"history ", 1}, MatchCase{"show groups extra", 0},
                      MatchCase{"show group 1", 0}, MatchCase{"color tables", 0}, MatchCase{"color tables ", 1},
                      MatchCase{"color table x", 0}, MatchCase{"lock p 3", 0}, MatchCase{"unlockall 1 1", 0},
                      MatchCase{"unlock", 0}, MatchCase{"list uvt", 0}, MatchCase{"list uv 5", 0},
                      MatchCase{"list lgrs", 0}, MatchCase{"list lgrs ", 1}, MatchCase{"radial bugs", 0},
                      MatchCase{"radial bugs now", 1}, MatchCase{"weight bu", 0}, MatchCase{"unconstra", 0},
                      MatchCase{"unstructured", 0}, MatchCase{"drop body", 1}, MatchCase{"drop body 0", 0},
                      MatchCase{"list h", 1}, MatchCase{"list horizon surfaces 1", 1}, MatchCase{"drop g 0", 1},
                      MatchCase{"global drop g 0", 1}, MatchCase{"get sp 1 1", 0}, MatchCase{"get p 1 1", 1},
                      MatchCase{"bodies", 0}, MatchCase{"bodies ", 1}, MatchCase{"add ubug", 0},
                      MatchCase{"show surface above", 0}, MatchCase{"vrml g 1 g.wrl", 1}, MatchCase{"", 1}));

// ---------------------------------------------------------------------------
// The commands, run by the program on a saved model
// ---------------------------------------------------------------------------

class ExtendedCommandsTest : public ::testing::Test
{
protected:
    // The small model and: section S0 with node properties SP1, SP2; section
    // S1; model grouping MG1 of the block unit's group PG1 (holding PORO); a
    // colour table "Porosity"; geobody G1 whose part has one geometry with
    // property GP and a volume with one surface; an unconformity; a history.
    void SetUp() override
    {
        // The objects are added inside the callback because the program under test works on the
        // saved model, not on this one in memory.
        ASSERT_TRUE(tavish_models::BuildSmallModel(dir.path, [](Small &s) {
            StrovaSection *s0 = tavish_ext::AddPlainSection(s.model, "S0");
            tavish_ext::AddPlainSection(s.model, "S1");
            // The two properties differ in nothing but their names, so the tests tell them apart
            // by name once one has been dropped.
            for (const char *name : {"SP1", "SP2"})
                new StrovaProperty(s0, Text(name), Text("float type"), Text("m"), StrovaProperty::FRONT, -999.0f,
                                   new float[4]{1, 2, 3, 4}, StrovaProperty::NODE_CENTERED, nullptr);

            auto *grouping = new StrovaModelPropertyGroup(Text("MG1"), s.model);
            // The group belongs to the block unit and the grouping to the model; the grouping
            // merely refers to it. The lock tests depend on this two-level nesting.
            auto *group = new StrovaPropertyGroup(Text("PG1"), s.blockUnit);
            group->AddProperty(s.cellFloat);
            grouping->AddGroup(group);

            StrovaColor red(s.context, 255, 0, 0, Text("red"));
            // Made with 2 but given a single row; the listing is expected to report 1 row.
            auto *table = new StrovaColorTable(s.model, 2, StrovaColorTable::ALL);
            table->AddColorRow(0.0f, 1.0f, &red);
            s.model->ColorTableList()->AddTableFor(Text("Porosity"), table);

            auto *body = new StrovaGeobody(Text("G1"), s.model);
            auto *part = new StrovaGeobodyPart(StrovaCoordinateSystem::LUF, body, 0.0f, 10.0f, 0, 3, 0.0f, 10.0f, 0, 3,
                                               0, 3, -999.0f);
            new StrovaProperty(part->GridGeometry(0), Text("GP"), Text("float type"), Text("u"), -999.0f,
                               new float[8]{1, 2, 3, 4, 5, 6, 7, 8}, StrovaProperty::CELL_CENTERED);
            // This is the part's one volume and its one surface, so dropping either leaves none of
            // the kind that was there.
            part->NthGeobodyVolume(0)->AddGeobodySurface(s0, StrovaGeobodySurface::TOP);

            s.model->MakeUnconformity(Text("E1"));
            new StrovaHistory(s.model, Text("first change"), Text("parse me"));
        }));
    }

    TavishResult Run(const std::string &commands) { return RunTavishFile(dir.path, "open m\n" + commands); }

    // The answers of the lines after "open m", from 0.
    std::vector<std::string> Outputs(const std::string &commands, int lines)
    {
        // lines is the number of commands passed in, "save" included, so out[n] is the answer to
        // command n counted from 0. A command added in the middle of a test shifts the indexes
        // after it.
        return tavish_ext::AnswersAfterOpen(dir.path, commands, lines);
    }

    TempDir dir{"tavish_ext_"};
};

bool StartsWith(const std::string &text, const std::string &head)
{
    // A text shorter than head compares as unequal and does not throw, because the start position
    // is 0.
    return text.compare(0, head.size(), head) == 0;
}

TEST_F(ExtendedCommandsTest, LockCommandsOnBlockUnitProperties)
{
    // "unlockall" runs "unlock p", which reads words 3 and 4.
    std::vector<std::string> out = Outputs("lock p 3\nlock p 1 1\ntest p 1 1\nunlockall 1 1\ntest p 1 1\n"
                                           "unlockall 1 1 1\ntest p 1 1\ntest p 1 9\n",
                                           8);
    EXPECT_EQ(out[0], "");
    EXPECT_EQ(out[2], "Property is locked\n");
    // In "unlockall 1 1" word 3 is "1" and word 4 is missing, so the lock stays. "unlockall 1 1 1"
    // supplies both words and releases property 1 of block unit 1.
    EXPECT_EQ(out[4], "Property is locked\n");
    EXPECT_EQ(out[6], "Property not locked\n");
    // There is no property 9, so the answer is empty rather than "not locked".
    EXPECT_EQ(out[7], "");
    // "lock p 3" took no file lock.
    EXPECT_NE(access(dir.File("m/lock").c_str(), F_OK), 0);
}

TEST_F(ExtendedCommandsTest, SectionsByIndexAndTheirPropertiesByOrdinal)
{
    // "name section" counts from 0 but "get sp" counts from 1: section 0 and the section of "get
    // sp 1 1" are both S0. Each "show p" reports the selection left by the "get sp" before it, in
    // out[4], out[6] and out[8].
    std::vector<std::string> out = Outputs("name section 0\nname section 1\nname section 2\n"
                                           "get sp 1 1\nshow p\nget sp 9 1\nshow p\nget sp 1 9\nshow p\n",
                                           9);
    EXPECT_EQ(out[0], "Section named S0\n");
    EXPECT_EQ(out[1], "Section named S1\n");
    EXPECT_EQ(out[2], "");
    EXPECT_TRUE(StartsWith(out[4], "SP1 - float type - m (not locked,front,node-centered)\n")) << out[4];
    // A section that is not there leaves the selection alone.
    EXPECT_TRUE(StartsWith(out[6], "SP1 - ")) << out[6];
    // A property that is not there empties it.
    EXPECT_EQ(out[8], "no current property\n");
}

TEST_F(ExtendedCommandsTest, DroppingASectionPropertyMovesTheOthersUpAndEmptiesTheSelection)
{
    // SP2 is locked as number 2 while SP1, number 1, is selected and then dropped. SP2 then
    // answers to number 1.
    std::vector<std::string> out = Outputs("set lock sp 1 2\ntest lock sp 1 1\nget sp 1 1\ndrop sp 1 1\nshow p\n"
                                           "test lock sp 1 1\nreset lock sp 1 1\ntest lock sp 1 1\nsave\n",
                                           9);
    EXPECT_EQ(out[1], "Property not locked\n");
    EXPECT_EQ(out[4], "no current property\n");
    // The lock moved along with SP2: number 1 was unlocked in out[1] and is locked now, though no
    // lock command came between.
    EXPECT_EQ(out[5], "Property is locked\n");
    EXPECT_EQ(out[7], "Property not locked\n");
    // Opened again from disk to show that the drop was saved, not just made in the running
    // program.
    tavish_models::Reopened opened(dir.File("m"));
    ASSERT_NE(opened.model, nullptr);
    StrovaSection *section = opened.model->NthStrovaSection(0);
    // Must hold before index 0 is read below. The library counts from 0, so SP2 is now at 0.
    ASSERT_EQ(section->PropertyCount(), 1);
    EXPECT_STREQ(section->NthStrovaProperty(0)->Data()->PropertyName()->String(), "SP2");
}

TEST_F(ExtendedCommandsTest, GroupLocksCascadeAndResetOnlyTheGrouping)
{
    // Groups count from 1, so "show group 0" prints nothing. Locking the grouping MG1 also locks
    // its group PG1, but the reset frees MG1 alone, and the last listing shows the two in
    // different states.
    std::vector<std::string> out =
        Outputs("show group 0\nshow group 1\nset lock group 1\nshow group 1\nreset lock group 1\nshow group 1\n", 6);
    EXPECT_EQ(out[0], "");
    EXPECT_TRUE(StartsWith(out[1], "StrovaModelPropertyGroup named MG1 not locked\n")) << out[1];
    // Searched for, since the group's line comes somewhere after the grouping's. The name stands
    // directly before the state, so "PG1 locked" cannot match inside "PG1 not locked".
    EXPECT_NE(out[1].find("StrovaPropertyGroup named PG1 not locked\n"), std::string::npos) << out[1];
    EXPECT_TRUE(StartsWith(out[3], "StrovaModelPropertyGroup named MG1 locked\n")) << out[3];
    EXPECT_NE(out[3].find("StrovaPropertyGroup named PG1 locked\n"), std::string::npos) << out[3];
    EXPECT_TRUE(StartsWith(out[5], "StrovaModelPropertyGroup named MG1 not locked\n")) << out[5];
    EXPECT_NE(out[5].find("StrovaPropertyGroup named PG1 locked\n"), std::string::npos) << out[5];
}

TEST_F(ExtendedCommandsTest, ColourTablesByTypeNameWithoutRegardToCase)
{
    // out[2] is the reference that the upper-case spelling must equal. The final count of 0 shows
    // that "delete color table POROSITY" removed the table stored as "Porosity".
    std::vector<std::string> out = Outputs("color tables\ncolor table Porosity\ncolor table Porosity\n"
                                           "color table POROSITY\ncolor table Nothing\ncolor tables \n"
                                           "delete color table Nothing\ndelete color table POROSITY\ncolor tables\n",
                                           9);
    EXPECT_EQ(out[0], "1 color table types\nPorosity\n");
    EXPECT_NE(out[2].find("Color table with 1 rows\n"), std::string::npos) << out[2];
    EXPECT_EQ(out[3], out[2]);
    // No table of that name: nothing, and no crash.
    EXPECT_EQ(out[4], "");
    EXPECT_EQ(out[5], "");
    EXPECT_EQ(out[8], "0 color table types\n");
}

TEST_F(ExtendedCommandsTest, BodyGeometriesPropertiesAndLocks)
{
    // The numbers go from the outside in: body, part, geometry, property. "list body g 2 1" names
    // a second body, which does not exist, and prints nothing.
    std::vector<std::string> out = Outputs("list body g 1 1\nlist body g 2 1\nset lock body property 1 1 1 1\n"
                                           "test lock body property 1 1 1 1\nreset lock body property 1 1 1 1\n"
                                           "test lock body property 1 1 1 1\nget p 1 1\n"
                                           "drop body property 1 1 1 1\ntest lock body property 1 1 1 1\nshow p\n"
                                           "drop body g 1 1 1\nlist body g 1 1\n",
                                           12);
    EXPECT_EQ(out[0], "1 counts 3 3 3\n");
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out[3], "Property is locked\n");
    EXPECT_EQ(out[5], "Property not locked\n");
    // An empty answer means the property is gone; one that was merely unlocked would answer
    // "Property not locked".
    EXPECT_EQ(out[8], "");
    // The current property, on the block unit, survives the drop.
    EXPECT_TRUE(StartsWith(out[9], "PORO - ")) << out[9];
    EXPECT_EQ(out[11], "");
}

TEST_F(ExtendedCommandsTest, DroppingTheLastVolumeLeavesANewEmptyOne)
{
    // Bodies count from 1, so "drop body 0" matches none and G1 is still there for the next
    // command.
    std::vector<std::string> out = Outputs("drop body 0\ndrop body volume 1 1 1\nsave\n", 3);
    EXPECT_EQ(out[0], "");
    tavish_models::Reopened opened(dir.File("m"));
    ASSERT_NE(opened.model, nullptr);
    StrovaGeobody *body = opened.model->NthStrovaGeobody(0);
    ASSERT_NE(body, nullptr);
    StrovaGeobodyPart *part = body->NthBodyPart(0);
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->CountOfVolumes(), 1);
    // The volume built in SetUp had one surface, so a count of 0 shows that this is not the old
    // one.
    EXPECT_EQ(part->NthGeobodyVolume(0)->SurfaceCount(), 0);
}

TEST_F(ExtendedCommandsTest, DropsOfBodySurfacePartAndBody)
{
    // Dropped from the inside out: surface, part, body. The first "bodies" still lists G1, now
    // with 0 parts, and the second lists nothing.
    std::vector<std::string> out = Outputs("drop body surface 1 1 1 1\nsave\ndrop body part 1 1\nbodies\n"
                                           "drop body 1\nbodies\nsave\n",
                                           7);
    EXPECT_NE(out[3].find("Body named G1\n"), std::string::npos) << out[3];
    EXPECT_NE(out[3].find("0 StrovaBodyParts\n"), std::string::npos) << out[3];
    EXPECT_EQ(out[5], "");
    // Reads the result of the second "save", which came after the body was dropped.
    tavish_models::Reopened opened(dir.File("m"));
    ASSERT_NE(opened.model, nullptr);
    EXPECT_EQ(opened.model->NthStrovaGeobody(0), nullptr);
}

TEST_F(ExtendedCommandsTest, StructuralListings)
{
    std::vector<std::string> out =
        Outputs("show surface above\nshow unconformities\nhistory\nshow fault intersections\n", 4);
    // Compared exactly because the answer is fixed; the next two are searched for one line, as
    // other text may surround it.
    EXPECT_EQ(out[0], "No surface above\n");
    EXPECT_NE(out[1].find(" name:E1\n"), std::string::npos) << out[1];
    EXPECT_NE(out[2].find("Description:first change\n"), std::string::npos) << out[2];
    EXPECT_EQ(out[3], "");
}

// Lines that only look like this handler's commands reach the later handlers,
// which take none of them: the program prints nothing for them.
TEST_F(ExtendedCommandsTest, NearMissesOfItsCommandsPrintNothing)
{
    // The last two lines repeat two of the near misses in their exact form, to show that these
    // commands do print something when the line matches.
    std::vector<std::string> out =
        Outputs("color tables \nlist lgrs \nradial bugs now\nhistory \nbodies \nlist lgrs\nradial bugs\n", 7);
    for (int n = 0; n < 5; n++)
        EXPECT_EQ(out[n], "") << n;
    EXPECT_TRUE(StartsWith(out[5], "Listing lgrs\n")) << out[5];
    EXPECT_EQ(out[6], "listing radial bugs\n");
}

struct MissingWordCase
{
    const char *line;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one inherited from ExtendedCommandsTest.
class ExtendedMissingWordTest : public ExtendedCommandsTest, public ::testing::WithParamInterface<MissingWordCase>
{
};

// A line without a word its command needs does nothing: no word is read as 0.
TEST_P(ExtendedMissingWordTest, DoesNothing)
{
    // The line runs twice, first with no property selected and then with SP1 selected. The closing
    // "show p" catches a line that prints nothing but still changes the selection or drops SP1.
    std::vector<std::string> out =
        Outputs(std::string(GetParam().line) + "\nget sp 1 1\n" + GetParam().line + "\nshow p\n", 4);
    EXPECT_EQ(out[0], "") << GetParam().line;
    EXPECT_EQ(out[2], "") << GetParam().line;
    EXPECT_TRUE(StartsWith(out[3], "SP1 - ")) << GetParam().line << ": " << out[3];
}

// Each line stops short of a number its command needs: "get sp 1" has the section but not the
// property. "drop body " keeps its trailing blank, because without it this handler would not take
// the line at all.
INSTANTIATE_TEST_SUITE_P(
    Table, ExtendedMissingWordTest,
    ::testing::Values(MissingWordCase{"name section"}, MissingWordCase{"show section"}, MissingWordCase{"show group"},
                      MissingWordCase{"set lock group"}, MissingWordCase{"bug corners"}, MissingWordCase{"get sp 1"},
                      MissingWordCase{"drop sp 1"}, MissingWordCase{"test lock sp 1"}, MissingWordCase{"lock p 1"},
                      MissingWordCase{"test p"}, MissingWordCase{"drop body "},
                      MissingWordCase{"test lock body property 1 1 1"}, MissingWordCase{"drop body property 1 1 1"},
                      MissingWordCase{"list body g 1"}));

} // namespace
