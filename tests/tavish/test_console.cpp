// The command loop, line reading, the word splitter, number reading, and
// "list order": the program run on command files and standard input.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Console.hpp"
#include "StrovaEventDescr.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "tavish_models.hpp"
#include "tavish_run.hpp"

namespace {

// Checks the inspector's command loop at two levels. The helpers that split words, read numbers
// and match commands are called directly, while the loop itself is run as a separate program whose
// whole output is compared with the expected prompts and answers. Tests with a model first save
// one to a scratch directory, then run the program there and compare from the second prompt on.
// One test calls the listing handler in this process, so it must set the shared console state and
// put it back. This string is the answer expected to a line refused for want of an open model.
const std::string kRefusal = "open <filename> to open a model first.\n";

// ---------------------------------------------------------------------------
// GetToken and the number and match helpers, called directly
// ---------------------------------------------------------------------------

struct TokenCase
{
    const char *line;
    int n;
    const char *word; // null: none
};

class GetTokenTest : public ::testing::TestWithParam<TokenCase>
{
};

// The cases fix the edges: n below 1 counts as 1, so 0 and -3 both give "get"; blanks, tabs and
// line feeds separate words and runs of them count once; a comma does not separate, so "a,b c"
// starts with "a,b".
TEST_P(GetTokenTest, GivesTheNthWordOrNone)
{
    const TokenCase &c = GetParam();
    char *word = GetToken(c.line, c.n);
    if (c.word == nullptr) {
        EXPECT_EQ(word, nullptr);
    } else {
        ASSERT_NE(word, nullptr) << c.line << " word " << c.n;
        EXPECT_STREQ(word, c.word);
    }
}

INSTANTIATE_TEST_SUITE_P(Words, GetTokenTest,
                         ::testing::Values(TokenCase{"get p 1 2", 1, "get"}, TokenCase{"get p 1 2", 4, "2"},
                                           TokenCase{"get p 1 2", 5, nullptr}, TokenCase{"get p 1 2", 0, "get"},
                                           TokenCase{"get p 1 2", -3, "get"}, TokenCase{"  a\t\tb \n c  ", 2, "b"},
                                           TokenCase{"  a\t\tb \n c  ", 3, "c"},
                                           TokenCase{"  a\t\tb \n c  ", 4, nullptr}, TokenCase{"", 1, nullptr},
                                           TokenCase{"   ", 1, nullptr}, TokenCase{"a,b c", 1, "a,b"}));

TEST(GetToken, LeavesTheLineAloneAndEarlierWordsValid)
{
    char line[] = "lock w model";
    char *first = GetToken(line, 2);
    // The first word is compared only after this second call, so a result buffer reused between
    // calls would show up as "model" where "w" is expected.
    char *second = GetToken(line, 3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(first, "w");
    EXPECT_STREQ(second, "model");
    EXPECT_STREQ(line, "lock w model");
}

TEST(ReadNumber, ReadsAsTheStandardConversion)
{
    // Leading blanks and a sign are accepted, reading stops at the first character that does not
    // fit ("4x" gives 4), and a word with no number gives 0. 99999999999 must stop at the largest
    // 32-bit int; plain truncation to 32 bits would give 1215752191.
    struct
    {
        const char *word;
        int value;
    } cases[] = {{"12", 12}, {"-3", -3}, {"+7", 7},
                 {"  5", 5}, {"4x", 4},  {"x4", 0},
                 {"", 0},    {"1,", 1},  {"99999999999", 2147483647}};
    for (const auto &c : cases)
        EXPECT_EQ(ReadNumber(c.word), c.value) << c.word;
    EXPECT_EQ(ReadNumber(nullptr), 0);
}

TEST(Match, PrefixCountsTheLiteralsTrailingBlankAndAnExtraCharacterMakesItExact)
{
    EXPECT_TRUE(Prefix("lock w m", "lock ", 5));
    EXPECT_FALSE(Prefix("lockw m", "lock ", 5));
    // "list lgrs" has nine characters, so a count of 10 takes in the terminating zero as well: a
    // trailing blank then breaks the match.
    EXPECT_TRUE(Prefix("list lgrs", "list lgrs", 10));
    EXPECT_FALSE(Prefix("list lgrs ", "list lgrs", 10));
    // A count shorter than the literal compares only that much, here "weight bu".
    EXPECT_TRUE(Prefix("weight bugs now", "weight bugs", 9));
    EXPECT_TRUE(Exact("quit", "quit"));
    EXPECT_FALSE(Exact("quit ", "quit"));
    char line[] = "open abc";
    EXPECT_STREQ(RestOfLine(line, 5), "abc");
    // An offset past the end of the eight-character line gives an empty string, not a pointer
    // beyond it.
    EXPECT_STREQ(RestOfLine(line, 50), "");
}

// ---------------------------------------------------------------------------
// The loop, run as a program without a model
// ---------------------------------------------------------------------------

struct LoopCase
{
    // Becomes part of the gtest test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *name;
    std::string input;
    std::string expected;
};

class LoopTest : public ::testing::TestWithParam<LoopCase>
{
protected:
    TempDir dir{"tavish_loop_"};
};

TEST_P(LoopTest, FromStandardInput)
{
    TavishResult r = RunTavishIn(dir.path, GetParam().input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, GetParam().expected);
}

// The same table goes through a command file here, so both input sources must give identical
// output.
TEST_P(LoopTest, FromACommandFile)
{
    TavishResult r = RunTavishFile(dir.path, GetParam().input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, GetParam().expected);
}

// A wrong split or cut shows as a different number of refusals. "quit " with a trailing blank is
// not a quit, so it earns a refusal. In "LongLineTailIsNotAQuit", a reader that broke the line
// after 254 characters would take the tail as quit and print one refusal instead of two.
INSTANTIATE_TEST_SUITE_P(
    Lines, LoopTest,
    ::testing::Values(LoopCase{"Empty", "", "ready\n"},
                      LoopCase{"RefusedWithoutModel", "rotation\nquit \n", Expect({kRefusal, kRefusal})},
                      LoopCase{"QuitStops", "quit\nrotation\n", Expect({})},
                      LoopCase{"ExitStops", "exit\nrotation\n", Expect({})},
                      // The last line keeps its last character when no line end follows.
                      LoopCase{"FinalQuitWithoutLineEnd", "rotation\nquit", Expect({kRefusal})},
                      LoopCase{"FinalCommandWithoutLineEnd", "quit \nrotation", Expect({kRefusal, kRefusal})},
                      // A carriage return before the line feed is part of the line end.
                      LoopCase{"CarriageReturns", "rotation\r\nquit\r\nrotation\r\n", Expect({kRefusal})},
                      LoopCase{"EmptyLinesAreRefusedToo", "\n\n", Expect({kRefusal, kRefusal})},
                      // An over-long line is one command, and its tail never runs.
                      LoopCase{"LongLineIsOneCommand", std::string(300, 'x') + "\n", Expect({kRefusal})},
                      LoopCase{"LongLineTailIsNotAQuit", std::string(254, 'x') + "quit\nrotation\n",
                               Expect({kRefusal, kRefusal})},
                      // "lock p ..." is no file lock; with no model it is refused.
                      LoopCase{"LockPIsNotAFileLock", "lock p 3\n", Expect({kRefusal})},
                      LoopCase{"ListOrderNeedsAModel", "list order\n", Expect({kRefusal})},
                      LoopCase{"FailedOpenLeavesNoModel", "open nothing-here\nrotation\n", Expect({"", kRefusal})}),
    [](const ::testing::TestParamInfo<LoopCase> &info) { return std::string(info.param.name); });

TEST(Loop, TheCommandFileIsReadAndStandardInputIgnored)
{
    TempDir dir("tavish_loop_");
    WriteAll(dir.File("cmds"), "rotation\n");
    // Standard input holds "quit " with a blank, which would be refused visibly: reading it would
    // add refusals to the single one expected from the file.
    TavishResult r = RunTavishIn(dir.path, "quit \nquit \n", "cmds");
    EXPECT_EQ(r.out, Expect({kRefusal}));
}

TEST(Loop, AMissingCommandFileGivesWayToStandardInput)
{
    TempDir dir("tavish_loop_");
    TavishResult r = RunTavishIn(dir.path, "rotation\n", "no-such-file");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Expect({kRefusal}));
}

// ---------------------------------------------------------------------------
// With a model
// ---------------------------------------------------------------------------

class ModelLoopTest : public ::testing::Test
{
protected:
    // Returns void because ASSERT_TRUE leaves the function without a value. The extra step runs
    // before the model is saved, so what it adds reaches the file.
    void Build(const std::function<void(tavish_models::Small &)> &extra = nullptr)
    {
        ASSERT_TRUE(tavish_models::BuildSmallModel(dir.path, extra));
    }
    TempDir dir{"tavish_loop_"};
};

TEST_F(ModelLoopTest, RotationAndUnknownLines)
{
    Build([](tavish_models::Small &s) { s.model->SetRotation(12.5f); });
    // With a model open, an unknown line and "quit " print nothing rather than the refusal; the
    // second rotation answer proves the loop went on after them.
    TavishResult r = RunOnModel(dir.path, "rotation\nno such command\nquit \nrotation\n");
    EXPECT_EQ(r.out, Expect({"Model rotation: 12.500000\n", "", "", "Model rotation: 12.500000\n"}));
}

TEST_F(ModelLoopTest, ListOrderNamesEachKindAndNumbersFromTheBase)
{
    Build([](tavish_models::Small &s) {
        StrovaHorizon *top = new StrovaHorizon(tavish_models::Text("Top"), s.model);
        StrovaEventDescr *erosion = s.model->MakeUnconformity(tavish_models::Text("Erosion"));
        StrovaEventDescr *dome = s.model->MakeDiapir(tavish_models::Text("Dome"));
        s.model->LogicalOrder()->InsertAtTop(s.unit);
        s.model->LogicalOrder()->InsertAtTop(top);
        s.model->LogicalOrder()->InsertAtTop(erosion);
        // Inserted last but at the base, so it must be listed first; the other three appear in the
        // order they were put on top.
        s.model->LogicalOrder()->InsertAtBase(dome);
    });
    // "list orderly" gives the same listing, since the command is matched by its beginning.
    TavishResult r = RunOnModel(dir.path, "list order\nlist orderly\n");
    // Model files keep no event kind: the diapir reads back as an unconformity.
    std::string listing = "1) Unconformity: Dome\n2) Unit: U1\n3) Horizon: Top\n4) Unconformity: Erosion\n";
    EXPECT_EQ(r.out, Expect({listing, listing}));
}

// The kinds an open model holds in memory, printed by the handler itself.
TEST(ListOrder, NamesDiapirsOfAModelInMemoryAndSkipsOtherEntries)
{
    // Declared before the model is made and destroyed after the delete at the end, because the
    // context must outlive the model.
    StrovaContext context;
    StrovaModel *model = new StrovaModel(&context, tavish_models::Text("Mem"));
    StrovaUnit *unit = new StrovaUnit(tavish_models::Text("Lower"), model);
    StrovaEventDescr *dome = model->MakeDiapir(tavish_models::Text("Dome"));
    StrovaEventDescr *cut = model->MakeUnconformity(tavish_models::Text("Cut"));
    model->LogicalOrder()->InsertAtTop(unit);
    model->LogicalOrder()->InsertAtTop(dome);
    model->LogicalOrder()->InsertAtTop(cut);

    FILE *out = tmpfile();
    ASSERT_NE(out, nullptr);
    SetConsoleOut(out);
    // The handler takes its model from the shared console state, so the test sets it directly
    // instead of opening a file.
    Console().model = model;
    ListOrder();
    // The model and the output stream are both detached before they are deleted and closed, so
    // later tests in this process find no dangling pointers.
    Console().model = nullptr;
    SetConsoleOut(nullptr);
    EXPECT_EQ(StreamBytes(out), "1) Unit: Lower\n2) Diapir: Dome\n3) Unconformity: Cut\n");
    fclose(out);
    delete model;
}

// The progress reporter is registered before the first line: opening a model
// prints the reader's progress texts, one a line.
TEST_F(ModelLoopTest, OpenPrintsTheLibrarysProgressTexts)
{
    Build();
    TavishResult r = RunTavishFile(dir.path, "open m\n");
    // The line feeds on both sides make each search match a whole line; the first prompt supplies
    // the one before the earliest text.
    size_t system = r.out.find("\nCoordinate System\n");
    size_t lookups = r.out.find("\nLookup Tables\n");
    size_t pairs = r.out.find("\nName/Value Pairs\n");
    ASSERT_NE(system, std::string::npos) << r.out;
    ASSERT_NE(lookups, std::string::npos) << r.out;
    ASSERT_NE(pairs, std::string::npos) << r.out;
    EXPECT_LT(system, lookups);
    EXPECT_LT(lookups, pairs);
    EXPECT_EQ(r.out.compare(0, 6, "ready\n"), 0);
    // 6 is the length of "ready\n". The subtraction cannot wrap, since the asserts above have
    // already found longer texts in the output.
    EXPECT_EQ(r.out.substr(r.out.size() - 6), "ready\n");
}

// The small model is built without touching its logical order, so the command's answer is empty
// and only the two prompts remain.
TEST_F(ModelLoopTest, ListOrderOfAModelWithoutOnePrintsNothing)
{
    Build();
    TavishResult r = RunOnModel(dir.path, "list order\n");
    EXPECT_EQ(r.out, Expect({""}));
}

TEST_F(ModelLoopTest, OpeningAnotherModelThatFailsLeavesNoneOpen)
{
    Build();
    TavishResult r = RunOnModel(dir.path, "open nothing-here\nrotation\nopen m\nrotation\n");
    // The second open's own progress lines come before its next prompt.
    std::string before = "ready\nready\n" + kRefusal + "ready\n";
    EXPECT_EQ(r.out.substr(0, before.size()), before);
    std::string after = Expect({"Model rotation: 0.000000\n"});
    // Only the start and end of the output are compared, because the library's progress texts lie
    // between them. This check keeps the subtraction below from wrapping when the output is too
    // short.
    ASSERT_GE(r.out.size(), after.size());
    EXPECT_EQ(r.out.substr(r.out.size() - after.size()), after);
}

} // namespace
