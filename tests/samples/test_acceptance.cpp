// The acceptance suite: Tavish run on command files against copies of Corvel's sample model,
// its answers compared with the hand-written ones in acceptance/. The same answers must come
// from the binary copy that "save as" writes, and the model written at older file versions
// must open and report its version.

#include "run_program.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#if defined(TAVISH_EXE) && defined(CORVEL_EXE) && defined(ACCEPTANCE_DIR)

namespace {

using samples::ProgramRun;
using samples::ReadWholeFile;
using samples::ScratchDir;
using samples::SplitLines;

// One command's hand-written answer; kind is '=', '~', '/' or '*' as the file's head says.
struct Expectation
{
    char kind = '=';
    std::string command;
    std::vector<std::string> lines;
};

std::vector<Expectation> ReadExpectations(const std::string &path)
{
    std::vector<Expectation> all;
    for (const std::string &line : SplitLines(ReadWholeFile(path))) {
        if (line.compare(0, 1, "#") == 0)
            continue;
        if (line.size() > 2 && line[1] == ' ' && std::string("=~/*").find(line[0]) != std::string::npos) {
            all.push_back({line[0], line.substr(2), {}});
            continue;
        }
        if (!all.empty())
            all.back().lines.push_back(line);
    }
    // Blank lines only separate the blocks.
    for (Expectation &e : all)
        while (!e.lines.empty() && e.lines.back().empty())
            e.lines.pop_back();
    return all;
}

std::vector<std::string> ReadCommands(const std::string &path)
{
    std::vector<std::string> commands;
    for (const std::string &line : SplitLines(ReadWholeFile(path)))
        if (!line.empty())
            commands.push_back(line);
    return commands;
}

// What Tavish printed after each "ready": block n answers the n-th line of its input.
std::vector<std::vector<std::string>> AnswerBlocks(const std::string &output)
{
    std::vector<std::vector<std::string>> blocks;
    for (const std::string &line : SplitLines(output)) {
        if (line == "ready")
            blocks.emplace_back();
        else if (!blocks.empty())
            blocks.back().push_back(line);
    }
    return blocks;
}

std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

// A block as a failure message shows it: its first 60 lines.
std::string Shown(const std::vector<std::string> &block)
{
    const size_t shown = 60;
    if (block.size() <= shown)
        return Joined(block);
    return Joined(std::vector<std::string>(block.begin(), block.begin() + shown)) + "... (" +
           std::to_string(block.size() - shown) + " more lines)\n";
}

::testing::AssertionResult Matches(const Expectation &e, const std::vector<std::string> &block)
{
    if (e.kind == '=') {
        if (block == e.lines)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << e.command << "\" answered\n"
                                             << Shown(block) << "instead of\n"
                                             << Joined(e.lines);
    }
    // '~' and '/': the lines in order, others between them.
    size_t at = 0;
    for (const std::string &wanted : e.lines) {
        std::regex pattern(e.kind == '/' ? wanted : std::string());
        while (at < block.size() && !(e.kind == '/' ? std::regex_match(block[at], pattern) : block[at] == wanted))
            ++at;
        if (at == block.size())
            return ::testing::AssertionFailure()
                   << "\"" << e.command << "\": no line \"" << wanted << "\" in its place of\n"
                   << Shown(block);
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// The history listing as (indent, first description line, first parsable line) per record
// printed: each record at indent 0 in creation order, and under it, two blanks deeper, the
// records it links to with AddRelatedHistory (record 2 to 1, 3 to 2, each "top stuff" to its
// block's record before it). A null text is not compared: the free texts of records 1 and 2,
// and the parsable text of records that have none.
struct PrintedRecord
{
    size_t indent;
    const char *description;
    const char *parsable;
};

std::vector<PrintedRecord> ExpectedHistory()
{
    const char *record1 = "new StrovaModel(\"test model 1\", penUltimateCs);";
    const char *faults = "adding faults to the model";
    const char *boundaries = "boundary creation";
    std::vector<PrintedRecord> records = {
        {0, nullptr, record1}, {0, nullptr, boundaries}, {2, nullptr, record1},
        {0, faults, nullptr},  {2, nullptr, boundaries}, {4, nullptr, record1},
    };
    for (int block = 0; block < 3; ++block) {
        const char *bottom = "commemorate creation of bottom block unit";
        const char *bottomParsable = "object:StrovaBlockUnit, related StrovaGeometry and StrovaGrid";
        const char *top = "top stuff";
        const char *topParsable = "object:StrovaBlockUnitHorizonSurface, related none";
        records.push_back({0, bottom, bottomParsable});
        records.push_back({0, top, topParsable});
        records.push_back({2, bottom, bottomParsable});
        for (int set = 0; set < 2; ++set)
            records.push_back({0, "MakeSurfaceNodePropertySet", "object:StrovaIJSurface, related StrovaProperty"});
        for (int side = 0; side < 8; ++side)
            records.push_back({0, "blockUnitSide and macro volume", nullptr});
    }
    records.push_back({0, "lookup history", "a string and a table lookup"});
    records.push_back({0, "wellbores and wellbore properties", nullptr});
    records.push_back({0, "model property groups plus StrovaHistory", "includes StrovaPropertyGroup"});
    records.push_back({0, "Geobody construction", nullptr});
    return records;
}

::testing::AssertionResult HistoryMatches(const std::vector<std::string> &block)
{
    static const std::regex description("( *)Description:(.*)");
    static const std::regex parsable("( *)Parsable:(.*)");
    std::vector<PrintedRecord> wanted = ExpectedHistory();
    size_t n = 0;
    std::vector<size_t> perIndent(3, 0);
    for (size_t at = 0; at < block.size(); ++at) {
        std::smatch match;
        if (!std::regex_match(block[at], match, description))
            continue;
        size_t indent = size_t(match[1].length());
        if (indent % 2 == 0 && indent / 2 < perIndent.size())
            ++perIndent[indent / 2];
        if (n >= wanted.size())
            return ::testing::AssertionFailure() << "more entries than " << wanted.size() << ": " << block[at];
        const PrintedRecord &w = wanted[n];
        if (indent != w.indent || (w.description && match[2].str() != w.description))
            return ::testing::AssertionFailure()
                   << "entry " << n + 1 << " printed \"" << block[at] << "\", wanted indent " << w.indent << " and \""
                   << (w.description ? w.description : "*") << "\"";
        if (w.parsable) {
            // The parsable line follows the description's lines.
            size_t next = at + 1;
            std::smatch p;
            while (next < block.size() && !std::regex_match(block[next], p, parsable))
                ++next;
            if (next == block.size() || size_t(p[1].length()) != indent || p[2].str() != w.parsable)
                return ::testing::AssertionFailure() << "entry " << n + 1 << ": no \"" << std::string(indent, ' ')
                                                     << "Parsable:" << w.parsable << "\"";
        }
        ++n;
    }
    if (n != wanted.size())
        return ::testing::AssertionFailure() << n << " entries printed, wanted " << wanted.size();
    if (perIndent != std::vector<size_t>{43, 5, 1})
        return ::testing::AssertionFailure()
               << "records at indent 0, 2, 4: " << perIndent[0] << ", " << perIndent[1] << ", " << perIndent[2];
    return ::testing::AssertionSuccess();
}

class Acceptance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.Ok());
#ifdef SAMPLE_MODEL_DIR
        // The sample model that the build wrote, copied so that nothing here changes it.
        std::error_code failed;
        std::filesystem::copy(SAMPLE_MODEL_DIR, scratch.Path(), std::filesystem::copy_options::recursive, failed);
        ASSERT_FALSE(failed) << SAMPLE_MODEL_DIR << ": " << failed.message();
#else
        ASSERT_EQ(samples::RunProgram(scratch, CORVEL_EXE, {}).status, 0);
#endif
        ASSERT_TRUE(scratch.Exists("tmodel1.txt"));
    }

    // Tavish on a command file of the given lines, in the scratch directory.
    ProgramRun Tavish(const std::vector<std::string> &lines)
    {
        std::string path = scratch.Root() + "/commands" + std::to_string(files++) + ".tav";
        std::ofstream(path) << Joined(lines);
        return samples::RunProgram(scratch, TAVISH_EXE, {path});
    }

    // The acceptance commands on one model: every answer against its expectation, the open's
    // answer dropped. Gives the answers.
    std::vector<std::vector<std::string>> Answers(const std::string &model)
    {
        std::string dir = ACCEPTANCE_DIR;
        std::vector<std::string> commands = ReadCommands(dir + "/sample_model.tav");
        std::vector<Expectation> expected = ReadExpectations(dir + "/sample_model.expected");
        EXPECT_EQ(commands.size(), expected.size());
        std::vector<std::string> input{"open " + model};
        input.insert(input.end(), commands.begin(), commands.end());
        input.push_back("quit");
        ProgramRun run = Tavish(input);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        std::vector<std::vector<std::string>> blocks = AnswerBlocks(run.output);
        // One block per input line, and the quit's is empty.
        EXPECT_EQ(blocks.size(), input.size());
        if (blocks.size() != input.size())
            return {};
        EXPECT_TRUE(blocks.back().empty());
        blocks.erase(blocks.begin());
        blocks.pop_back();
        for (size_t n = 0; n < commands.size() && n < expected.size(); ++n) {
            const Expectation &e = expected[n];
            EXPECT_EQ(e.command, commands[n]) << "the expectations and the command file disagree";
            if (e.kind == '*')
                EXPECT_TRUE(HistoryMatches(blocks[n])) << model;
            else
                EXPECT_TRUE(Matches(e, blocks[n])) << model;
        }
        return blocks;
    }

    ScratchDir scratch;
    int files = 0;
};

TEST_F(Acceptance, SampleModelAnswersAsWritten)
{
    Answers("tmodel1.txt");
}

TEST_F(Acceptance, BinaryCopyGivesTheSameAnswers)
{
    ProgramRun save = Tavish({"open tmodel1.txt", "save as c.bin", "version c.bin", "quit"});
    ASSERT_EQ(save.status, 0) << save.errors;
    std::vector<std::vector<std::string>> saved = AnswerBlocks(save.output);
    // The save answers with the library's progress texts only.
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[2], std::vector<std::string>{"File version 36"});
    // A binary model file begins with its version as one byte.
    std::string head = ReadWholeFile(scratch.File("c.bin")).substr(0, 1);
    ASSERT_EQ(head, std::string(1, '\x24'));

    std::vector<std::vector<std::string>> text = Answers("tmodel1.txt");
    std::vector<std::vector<std::string>> binary = Answers("c.bin");
    ASSERT_EQ(binary.size(), text.size());
    std::vector<std::string> commands = ReadCommands(std::string(ACCEPTANCE_DIR) + "/sample_model.tav");
    for (size_t n = 0; n < text.size(); ++n)
        EXPECT_EQ(Joined(binary[n]), Joined(text[n])) << commands[n];
}

// Corvel's model at a file version that Tavish reports, opens and lists. The rotation is
// stored above version 24, the event descriptions above 23; below 30 the logical order is
// rebuilt from the units' and horizons' neighbours.
struct VersionCase
{
    int version;
    const char *rotation;
    bool events;
};

std::ostream &operator<<(std::ostream &out, const VersionCase &c)
{
    return out << "version " << c.version;
}

class AcceptanceVersions : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(AcceptanceVersions, CorvelModelOpensAndReportsItsVersion)
{
    const VersionCase &c = GetParam();
    ScratchDir scratch;
    ASSERT_TRUE(scratch.Ok());
    ProgramRun corvel = samples::RunProgram(scratch, CORVEL_EXE, {"m.txt", std::to_string(c.version)});
    ASSERT_EQ(corvel.status, 0);
    std::string path = scratch.Root() + "/version.tav";
    std::ofstream(path) << "version m.txt\nopen m.txt\nrotation\nlist order\nquit\n";
    ProgramRun run = samples::RunProgram(scratch, TAVISH_EXE, {path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    std::vector<std::vector<std::string>> blocks = AnswerBlocks(run.output);
    ASSERT_EQ(blocks.size(), 5u) << run.output;
    EXPECT_EQ(blocks[0], std::vector<std::string>{"File version " + std::to_string(c.version)});
    EXPECT_EQ(blocks[2], std::vector<std::string>{std::string("Model rotation: ") + c.rotation});
    std::vector<std::string> order =
        c.events
            ? std::vector<std::string>{"1) Horizon: Horizon 3", "2) Unconformity: Unconformity 3", "3) Unit: Unit 2",
                                       "4) Horizon: Horizon 2", "5) Unconformity: Unconformity 2", "6) Unit: Unit 1",
                                       "7) Horizon: Horizon 1", "8) Unconformity: Unconformity 1"}
            : std::vector<std::string>{"1) Horizon: Horizon 3", "2) Unit: Unit 2", "3) Horizon: Horizon 2",
                                       "4) Unit: Unit 1", "5) Horizon: Horizon 1"};
    EXPECT_EQ(blocks[3], order);
}

INSTANTIATE_TEST_SUITE_P(Versions, AcceptanceVersions,
                         ::testing::Values(VersionCase{36, "47.500000", true}, VersionCase{29, "47.500000", true},
                                           VersionCase{23, "0.000000", false}, VersionCase{20, "0.000000", false},
                                           VersionCase{9, "0.000000", false}),
                         [](const ::testing::TestParamInfo<VersionCase> &info) {
                             return "v" + std::to_string(info.param.version);
                         });

} // namespace

#endif
