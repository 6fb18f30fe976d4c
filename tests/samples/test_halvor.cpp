// Halvor run in scratch directories: its build, its value files, the model it
// writes (opened with the library) and its reading tests on that model.

#include "run_program.hpp"

#include "SKVString.h"
#include "StrovaArray.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayShort.h"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaUnit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifdef HALVOR_EXE

namespace {

using samples::ProgramRun;
using samples::SplitLines;

// Callers with a one-value format leave b at 0.0, because printf functions ignore surplus
// arguments. "%6.0f" pads on the left to six characters, so 5 gives five blanks and "5"; text
// beyond 127 characters would be cut.
std::string Format(const char *format, double a, double b = 0.0)
{
    char text[128];
    snprintf(text, sizeof(text), format, a, b);
    return text;
}

// Counts lines equal to the given one from end to end, so a longer line that merely contains it
// does not count.
int CountOf(const std::vector<std::string> &lines, const std::string &line)
{
    int count = 0;
    for (const auto &l : lines)
        count += l == line ? 1 : 0;
    return count;
}

// Counts lines, not occurrences: a line that holds the part twice still adds one.
int CountContaining(const std::vector<std::string> &lines, const std::string &part)
{
    int count = 0;
    for (const auto &l : lines)
        count += l.find(part) != std::string::npos ? 1 : 0;
    return count;
}

// The lines of the output that are summary lines of the tests and compares.
std::vector<std::string> Summaries(const std::vector<std::string> &lines)
{
    // The compare commands report as "96 were off by one" or "26904 were okay", so " were " picks
    // those up, while the test commands' summaries are known by how they begin. Output order is
    // kept, which lets callers check by position.
    std::vector<std::string> found;
    for (const auto &l : lines)
        if (l.rfind("Successfully compared", 0) == 0 || l.find(" were ") != std::string::npos)
            found.push_back(l);
    return found;
}

std::vector<std::string> Repeat(const std::string &line, int times)
{
    return std::vector<std::string>(times, line);
}

// Google Test builds a new fixture object for each test, so no files pass from one test to
// another. Within one test all runs share the same scratch directory, and a later command works on
// what an earlier one left there.
class HalvorTest : public ::testing::Test
{
protected:
    ProgramRun Halvor(const std::vector<std::string> &args) { return samples::RunProgram(scratch, HALVOR_EXE, args); }

    // Runs Halvor under a file-size limit, so that the writes of large files fail.
    ProgramRun HalvorLimited(const std::string &command)
    {
        // With sh -c the first word after the script becomes $0, which is how the program's path
        // gets in without quoting trouble. Ignoring XFSZ survives exec, so a write past the limit
        // returns an error to Halvor instead of killing it. The exec makes the status Halvor's
        // own. The command is pasted into the script, so the shell splits it into words.
        return samples::RunProgram(scratch, "/bin/sh",
                                   {"-c", "trap '' XFSZ; ulimit -f 100; exec \"$0\" " + command, HALVOR_EXE});
    }

    void Build()
    {
        // A fatal assertion returns only from the function it stands in, so a failed build is
        // recorded here but the calling test runs on.
        ProgramRun run = Halvor({"build"});
        ASSERT_EQ(run.status, 0) << run.output;
    }

    // Every file of the run directory with its contents.
    std::map<std::string, std::string> Snapshot()
    {
        // Whole contents are kept rather than sizes or times, so a file rewritten with the same
        // bytes counts as unchanged.
        std::map<std::string, std::string> files;
        for (const auto &name : scratch.Listing())
            files[name] = samples::ReadWholeFile(scratch.File(name));
        return files;
    }

    // The second field of each line of "v27000.txt".
    std::vector<float> RandomValues()
    {
        std::vector<float> values;
        for (const auto &line : SplitLines(samples::ReadWholeFile(scratch.File("v27000.txt")))) {
            size_t blank = line.find(' ');
            // A line without a blank gives -1, which keeps values[n] in step with line n + 1. As
            // real values are 0 or more, such a line then fails the checks on the value file's
            // contents.
            values.push_back(blank == std::string::npos ? -1.0f : std::strtof(line.c_str() + blank + 1, nullptr));
        }
        return values;
    }

    samples::ScratchDir scratch;
};

// The names of the files that differ between two snapshots, or are in one only.
std::vector<std::string> Changed(const std::map<std::string, std::string> &before,
                                 const std::map<std::string, std::string> &after)
{
    // Names that changed or vanished come first, then names that are new, each once. An empty
    // result therefore means the same set of files with the same bytes, which also rules out a
    // backup left behind.
    std::vector<std::string> names;
    for (const auto &file : before) {
        auto found = after.find(file.first);
        if (found == after.end() || found->second != file.second)
            names.push_back(file.first);
    }
    for (const auto &file : after)
        if (before.find(file.first) == before.end())
            names.push_back(file.first);
    return names;
}

TEST_F(HalvorTest, BuildPrintsTheSixtyReaderLines)
{
    ProgramRun run = Halvor({"build"});
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> lines = SplitLines(run.output);
    // This has to be fatal, since the checks below index up to lines[59].
    ASSERT_EQ(lines.size(), 60u) << run.output;
    // These two literals pin the spacing independently of Format, which the loop below relies on
    // for its expected text.
    EXPECT_EQ(lines[5], "0,0,5 =      5");
    EXPECT_EQ(lines[35], "0,5 =      5");
    // The first thirty lines carry three indices and the next thirty carry two, so j = 5 checks
    // lines[5] and lines[35].
    for (int j = 0; j < 30; j++) {
        EXPECT_EQ(lines[j], "0,0," + std::to_string(j) + " = " + Format("%6.0f", j));
        EXPECT_EQ(lines[30 + j], "0," + std::to_string(j) + " = " + Format("%6.0f", j));
    }
}

TEST_F(HalvorTest, GridValueFilesFollowTheirFormulas)
{
    Build();
    std::vector<std::string> flat = SplitLines(samples::ReadWholeFile(scratch.File("v31x31.txt")));
    // In spite of the 31s in its name the file holds 30 x 30 values.
    ASSERT_EQ(flat.size(), 900u);
    // n runs on across both loops and j moves fastest. Index 31 is i = 1, j = 1 and must read
    // "101".
    for (int i = 0, n = 0; i < 30; i++)
        for (int j = 0; j < 30; j++, n++)
            ASSERT_EQ(flat[n], std::to_string(i + j * 100)) << "line " << n;
    std::vector<std::string> cube = SplitLines(samples::ReadWholeFile(scratch.File("v31x31x31.txt")));
    ASSERT_EQ(cube.size(), 27000u);
    // Here k moves fastest, so the index is i * 900 + j * 30 + k. Index 2761 is i = 3, j = 2, k =
    // 1 and must read 3 + 10000 + 200 = 10203.
    for (int i = 0, n = 0; i < 30; i++)
        for (int j = 0; j < 30; j++)
            for (int k = 0; k < 30; k++, n++)
                ASSERT_EQ(cube[n], std::to_string(i + k * 10000 + j * 100)) << "line " << n;
}

TEST_F(HalvorTest, RandomValueFileHasItsRunsOfPortableValues)
{
    Build();
    std::vector<std::string> lines = SplitLines(samples::ReadWholeFile(scratch.File("v27000.txt")));
    // The total is 100 single values plus two stretches for every run length: 1 to 49 sum to 1225,
    // 200 to 299 to 24950 and 500 to 599 to 54950. That makes 100 + 2 * 81125 = 162350.
    ASSERT_EQ(lines.size(), 162350u);
    std::vector<float> values = RandomValues();
    for (size_t n = 0; n < lines.size(); n++)
        ASSERT_EQ(lines[n].substr(0, lines[n].find(' ')), std::to_string(n + 1)) << "line " << n + 1;
    // The generator of C's smallest rand() range, unseeded: its first value is 16838.
    EXPECT_EQ(lines[0], "1 16838");
    for (int n = 0; n < 100; n++)
        EXPECT_TRUE(values[n] >= 0 && values[n] <= 32767) << "line " << n + 1;
    // Position of the next run, just after the 100 single values. Length 1 takes two values and
    // moves it to 102, length 2 takes four and moves it to 106.
    size_t at = 100;
    const int runs[3][2] = {{1, 49}, {200, 299}, {500, 599}};
    for (const auto &run : runs) {
        for (int length = run[0]; length <= run[1]; length++) {
            // Checked before anything is read, so a file that ends early fails here instead of
            // being indexed past its end.
            ASSERT_LE(at + 2 * length, values.size());
            // Each length starts from one random value r: first r repeated length times, then r, r
            // + 1 and so on. For length 3 that is r, r, r, r, r + 1, r + 2. These sums are small
            // whole numbers that a float holds exactly, so plain equality works.
            float r = values[at];
            ASSERT_TRUE(r >= 0 && r <= 32767) << "run " << length;
            for (int n = 0; n < length; n++)
                ASSERT_EQ(values[at + n], r) << "run " << length;
            for (int n = 0; n < length; n++)
                ASSERT_EQ(values[at + length + n], r + n) << "run " << length;
            at += 2 * length;
        }
    }
    // The runs must use up the file, with nothing after the last one.
    EXPECT_EQ(at, values.size());
}

TEST_F(HalvorTest, BuildReusesValueFilesThatArePresent)
{
    std::string planted;
    // One line for each of the 30 x 30 x 30 cells, all with the value 7, which a generated file
    // would not have. It is also far shorter than a generated one, so a rewrite would show in the
    // comparison after the build.
    for (int n = 1; n <= 27000; n++)
        planted += std::to_string(n) + " 7\n";
    {
        // The file is closed, and so flushed, before the build reads it.
        std::FILE *file = std::fopen(scratch.File("v27000.txt").c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(planted.c_str(), file);
        std::fclose(file);
    }
    Build();
    EXPECT_EQ(samples::ReadWholeFile(scratch.File("v27000.txt")), planted);
    StrovaContext context;
    // The library takes a plain char pointer, hence the cast. The path is a temporary string that
    // lives until this statement ends, so the pointer serves for this call only. The context is
    // declared first and is therefore destroyed after the model.
    std::unique_ptr<StrovaModel> model(
        StrovaModel::UnarchiveModel(&context, const_cast<char *>(scratch.File("Halvor.txt").c_str())));
    ASSERT_NE(model, nullptr);
    // The cast is unchecked and relies on property 0 being the float one.
    StrovaArrayFloat *floats = static_cast<StrovaArrayFloat *>(
        model->NthStrovaUnit(0)->NthBlockUnit(0)->GridGeometry(0)->NthStrovaProperty(0)->Data());
    // Values are read only after Load() has returned 1; a failure stops the test before Value() is
    // indexed.
    ASSERT_EQ(floats->Load(), 1);
    for (int n = 0; n < 27000; n++)
        ASSERT_EQ(floats->Value()[n], 7.0f) << n;
}

// One build command with the model file it should write and the form that file should have.
struct FormCase
{
    std::vector<std::string> args;
    std::string file;
    // The expected BinaryFlag(): 1 for a binary model, 0 for a text one.
    int binary;
};

class HalvorFormTest : public HalvorTest, public ::testing::WithParamInterface<FormCase>
{
};

TEST_P(HalvorFormTest, BuildWritesVersion36InTheFormThePathAsks)
{
    const FormCase &form = GetParam();
    ProgramRun run = Halvor(form.args);
    ASSERT_EQ(run.status, 0) << run.output;
    StrovaContext context;
    // The order matters: the context is new, and looking at the file through FileVersion is what
    // BinaryFlag then reports on.
    EXPECT_EQ(context.FileVersion(const_cast<char *>(scratch.File(form.file).c_str())), 36);
    EXPECT_EQ(context.BinaryFlag(), form.binary);
    // The commit left no backup behind.
    for (const auto &name : scratch.Listing())
        EXPECT_EQ(name.find(".bak"), std::string::npos) << name;
}

// Without a path the model goes to "Halvor.txt". "big.bin.txt" shows that ".bin" need not be at
// the end of the path to select the binary form.
INSTANTIATE_TEST_SUITE_P(Paths, HalvorFormTest,
                         ::testing::Values(FormCase{{"build"}, "Halvor.txt", 0},
                                           FormCase{{"build", "plain.txt"}, "plain.txt", 0},
                                           FormCase{{"build", "big.bin.txt"}, "big.bin.txt", 1},
                                           FormCase{{"build", "model.bin"}, "model.bin", 1}));

class HalvorWordTest : public HalvorTest, public ::testing::WithParamInterface<std::vector<std::string>>
{
};

// The message goes to the ordinary output, the error output stays empty, and the word is refused
// before any file is created, value files included.
TEST_P(HalvorWordTest, UnknownCommandWordIsNotUnderstood)
{
    ProgramRun run = Halvor(GetParam());
    EXPECT_EQ(run.output, "Did not understand the test name\n");
    EXPECT_EQ(run.errors, "");
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(scratch.Listing().empty());
}

// The words must match exactly: no word at all, other capitals, an unlisted number and a trailing
// blank are all refused, and a path after a wrong word does not help.
INSTANTIATE_TEST_SUITE_P(Words, HalvorWordTest,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"Build"},
                                           std::vector<std::string>{"BUILD", "x.txt"},
                                           std::vector<std::string>{"test7"}, std::vector<std::string>{"build "}));

TEST_F(HalvorTest, ModelHoldsTheFifteenBlockUnitAndTenSurfaceProperties)
{
    Build();
    StrovaContext context;
    std::unique_ptr<StrovaModel> model(
        StrovaModel::UnarchiveModel(&context, const_cast<char *>(scratch.File("Halvor.txt").c_str())));
    ASSERT_NE(model, nullptr);
    StrovaBlockUnit *blockUnit = model->NthStrovaUnit(0)->NthBlockUnit(0);
    StrovaGeometry *geometry = blockUnit->GridGeometry(0);
    // The tables below are matched by position: entry n describes property set * 5 + n. Both the
    // short and the byte property of the block unit carry "short type".
    const char *const kinds[5] = {"float", "short", "byte", "2d", "3d"};
    const char *const blockTypes[5] = {"float type", "short type", "short type", "2d type", "3d type"};
    const char *const prefixes[3] = {"Block Unit", "Block Unit2", "Block Unit3"};
    for (int set = 0; set < 3; set++) {
        for (int n = 0; n < 5; n++) {
            // The sets lie one after another, five properties each. Set 1 with n = 2 is property
            // 7, named "Block Unit2 byte property".
            StrovaProperty *property = geometry->NthStrovaProperty(set * 5 + n);
            ASSERT_NE(property, nullptr) << set * 5 + n;
            StrovaArray *data = property->Data();
            EXPECT_EQ(std::string(data->PropertyName()->String()),
                      std::string(prefixes[set]) + " " + kinds[n] + " property");
            EXPECT_STREQ(data->PropertyType()->String(), blockTypes[n]);
            // The first three kinds are scalars and share one unit; the 2d and 3d vectors have the
            // other.
            EXPECT_STREQ(data->UnitOfMeasure()->String(), n < 3 ? "grams/acre" : "moles/liter");
            // Only the third set sits on the nodes, so its arrays are 31 x 31 x 31 instead of 30 x
            // 30 x 30.
            EXPECT_EQ(property->PropertyAttachedTo(),
                      set == 2 ? StrovaProperty::NODE_CENTERED : StrovaProperty::CELL_CENTERED);
        }
    }
    // Asking one past the last property gives null, which shows that there are exactly fifteen.
    EXPECT_EQ(geometry->NthStrovaProperty(15), nullptr);

    const char *const groups[3] = {"Test group", "Test2 group", "Test3 group"};
    const char *const groupings[3] = {"BlockUnit group", "BlockUnit2 group", "BlockUnit3 group"};
    ASSERT_EQ(blockUnit->CountOfPropertyGroup(), 3);
    ASSERT_EQ(model->PropertyGroupCount(), 3);
    for (int set = 0; set < 3; set++) {
        StrovaPropertyGroup *group = blockUnit->NthPropertyGroup(set);
        EXPECT_STREQ(group->GroupName()->String(), groups[set]);
        ASSERT_EQ(group->TimeStepCount(), 1);
        StrovaTimeStepGroup *step = group->NthTimeStepGroup(0);
        EXPECT_STREQ(step->TimeStepName()->String(), "Default Step");
        ASSERT_EQ(step->StrovaPropertyCount(), 3);
        // Pointers are compared, so the group must refer to the very objects the geometry holds,
        // not to equal copies. Only the three scalars of a set are in its group: for set 1 these
        // are properties 5, 6 and 7.
        for (int n = 0; n < 3; n++)
            EXPECT_EQ(step->NthStrovaProperty(n), geometry->NthStrovaProperty(set * 5 + n));
        StrovaModelPropertyGroup *grouping = model->NthStrovaModelPropertyGroup(set);
        EXPECT_STREQ(grouping->GroupName()->String(), groupings[set]);
        ASSERT_EQ(grouping->GroupCount(), 1);
        EXPECT_EQ(grouping->NthGroup(0), group);
    }

    ASSERT_EQ(model->LookupCount(), 3);
    // Each block-unit set has a lookup of its own with ten empty entries. The short property of
    // set n, at n * 5 + 1, must point to lookup n: properties 1, 6 and 11.
    for (int n = 0; n < 3; n++) {
        StrovaLookup *lookup = model->NthStrovaLookup(n);
        EXPECT_STREQ(lookup->LookupName()->String(), "dummy lookup");
        ASSERT_EQ(lookup->Count(), 10);
        for (int code = 0; code < 10; code++)
            EXPECT_EQ(lookup->NthItem(code), nullptr);
        EXPECT_EQ(static_cast<StrovaArrayShort *>(geometry->NthStrovaProperty(n * 5 + 1)->Data())->LookupTable(),
                  lookup);
    }

    StrovaReferenceSurface *surface = model->NthStrovaReferenceSurface(0);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->PropertyCount(), 10);
    // The surface names its short and byte types as unsigned and, unlike the block unit, gives the
    // byte property a type of its own.
    const char *const surfaceTypes[5] = {"float type", "unsigned short type", "unsigned byte type", "2d type",
                                         "3d type"};
    for (int set = 0; set < 2; set++) {
        for (int n = 0; n < 5; n++) {
            StrovaProperty *property = surface->NthStrovaProperty(set * 5 + n);
            StrovaArray *data = property->Data();
            EXPECT_EQ(std::string(data->PropertyName()->String()),
                      std::string(set == 0 ? "Surface" : "Surface2") + " " + kinds[n] + " property");
            EXPECT_STREQ(data->PropertyType()->String(), surfaceTypes[n]);
            EXPECT_STREQ(data->UnitOfMeasure()->String(), "moles/liter");
            EXPECT_EQ(property->HowApplies(), StrovaProperty::FRONT);
            EXPECT_EQ(property->PropertyAttachedTo(), StrovaProperty::FACE_CENTERED);
        }
    }
    // The surface sets run after the block-unit sets and take their first lookup.
    EXPECT_EQ(static_cast<StrovaArrayShort *>(surface->NthStrovaProperty(1)->Data())->LookupTable(),
              model->NthStrovaLookup(0));
    // Property 7 is the byte property of the second surface set, so this shows that both surface
    // sets use the same lookup.
    EXPECT_EQ(static_cast<StrovaArrayByte *>(surface->NthStrovaProperty(7)->Data())->LookupTable(),
              model->NthStrovaLookup(0));
}

TEST_F(HalvorTest, ModelValuesComeFromTheirSources)
{
    Build();
    std::vector<float> random = RandomValues();
    StrovaContext context;
    std::unique_ptr<StrovaModel> model(
        StrovaModel::UnarchiveModel(&context, const_cast<char *>(scratch.File("Halvor.txt").c_str())));
    ASSERT_NE(model, nullptr);
    StrovaGeometry *geometry = model->NthStrovaUnit(0)->NthBlockUnit(0)->GridGeometry(0);
    StrovaReferenceSurface *surface = model->NthStrovaReferenceSurface(0);
    // Loads an array before its values are used. The check is EXPECT because a fatal assertion
    // returns without a value, which a lambda that returns a pointer cannot do.
    auto loaded = [](StrovaProperty *property) {
        StrovaArray *array = property->Data();
        EXPECT_EQ(array->Load(), 1);
        return array;
    };

    float *fromFile = static_cast<StrovaArrayFloat *>(loaded(geometry->NthStrovaProperty(0)))->Value();
    unsigned short *shortsFromFile = static_cast<StrovaArrayShort *>(loaded(geometry->NthStrovaProperty(1)))->Value();
    ASSERT_NE(fromFile, nullptr);
    // The file is longer than the array, which takes its first 27000 values. They are whole
    // numbers of at most 32767 + 599 = 33366, so the cast to unsigned short loses nothing.
    for (int n = 0; n < 27000; n++) {
        ASSERT_EQ(fromFile[n], random[n]) << n;
        ASSERT_EQ(shortsFromFile[n], static_cast<unsigned short>(random[n])) << n;
    }
    // The surface starts again at the top of the file instead of reading on after the block unit's
    // values.
    float *surfaceFromFile = static_cast<StrovaArrayFloat *>(loaded(surface->NthStrovaProperty(0)))->Value();
    for (int n = 0; n < 900; n++)
        ASSERT_EQ(surfaceFromFile[n], random[n]) << n;

    // Cells of 30 x 30 x 30 at i + 30 j + 900 k; nodes of 31 x 31 x 31 at i + 31 j + 961 k.
    float *grid = static_cast<StrovaArrayFloat *>(loaded(geometry->NthStrovaProperty(5)))->Value();
    unsigned short *shorts = static_cast<StrovaArrayShort *>(loaded(geometry->NthStrovaProperty(6)))->Value();
    unsigned char *bytes = static_cast<StrovaArrayByte *>(loaded(geometry->NthStrovaProperty(7)))->Value();
    // Index 2761 is cell (1, 2, 3), and the value I * 10000 + J * 100 + K spells the indices out:
    // 10203.
    EXPECT_EQ(grid[1 + 2 * 30 + 3 * 900], 10203.0f);
    EXPECT_EQ(grid[29 + 29 * 30 + 29 * 900], 292929.0f);
    // The last cell's 292929 does not fit the smaller types and keeps its low bits: 292929 - 4 *
    // 65536 = 30785 in 16 bits, and 30785 - 120 * 256 = 65 in 8 bits.
    EXPECT_EQ(shorts[29 + 29 * 30 + 29 * 900], 30785);
    EXPECT_EQ(bytes[29 + 29 * 30 + 29 * 900], 65);
    // Property 10 opens the node-centred set, so the strides are 31 and 961. The index used is
    // 29790, the last of its 29791 elements.
    float *sequential = static_cast<StrovaArrayFloat *>(loaded(geometry->NthStrovaProperty(10)))->Value();
    EXPECT_EQ(sequential[30 + 30 * 31 + 30 * 961], 303030.0f);
    float *surfaceGrid = static_cast<StrovaArrayFloat *>(loaded(surface->NthStrovaProperty(5)))->Value();
    // Surface values are I * 100 + J, so face (3, 4) at index 123 holds 304.
    EXPECT_EQ(surfaceGrid[3 + 4 * 30], 304.0f);
}

// A command together with the complete output it must give on a model that no other command has
// changed.
struct FreshCase
{
    const char *command;
    std::vector<std::string> summaries;
};

class HalvorFreshModelTest : public HalvorTest, public ::testing::WithParamInterface<FreshCase>
{
};

TEST_P(HalvorFreshModelTest, CommandFindsEveryElementAsBuilt)
{
    Build();
    ProgramRun run = Halvor({GetParam().command});
    EXPECT_EQ(run.status, 0) << run.output;
    // Nothing but the summaries: no mismatch or value line.
    EXPECT_EQ(SplitLines(run.output), GetParam().summaries);
    for (const auto &name : scratch.Listing())
        EXPECT_EQ(name.find(".bak"), std::string::npos) << name;
}

// The counts are elements per array: 27000 is 30 x 30 x 30 and 900 is 30 x 30, while test1 and
// test1_2d read smaller boxes of 375 and 15. The test commands print one summary for each of the
// five kinds; compare2d prints a single line.
INSTANTIATE_TEST_SUITE_P(Commands, HalvorFreshModelTest,
                         ::testing::Values(FreshCase{"test1", Repeat("Successfully compared 375 values", 5)},
                                           FreshCase{"test1_2d", Repeat("Successfully compared 15 values", 5)},
                                           FreshCase{"test2", Repeat("Successfully compared 27000 values", 5)},
                                           FreshCase{"test2_2d", Repeat("Successfully compared 900 values", 5)},
                                           FreshCase{"test3", Repeat("Successfully compared 27000 values", 5)},
                                           FreshCase{"test3_2d", Repeat("Successfully compared 900 values", 5)},
                                           FreshCase{"test4", Repeat("Successfully compared 27000 values", 5)},
                                           FreshCase{"test4_2d", Repeat("Successfully compared 900 values", 5)},
                                           FreshCase{"compare",
                                                     {"0 were off by one quarter", "0 were off by one",
                                                      "0 were off by one", "27000 were okay", "27000 were okay"}},
                                           FreshCase{"compare2d", {"0 were off by one quarter"}}),
                         [](const ::testing::TestParamInfo<FreshCase> &info) {
                             // Google Test allows only letters, digits and underscores in these
                             // names and needs them to be distinct, which the command words
                             // satisfy.
                             return std::string(info.param.command);
                         });

TEST_F(HalvorTest, RebuildReplacesTheChangedModelAndLeavesNoBackup)
{
    Build();
    // test2 changes elements in the stored arrays. If the second build kept any of those arrays,
    // the compare below would count 96 differences instead of 0.
    ASSERT_EQ(Halvor({"test2"}).status, 0);
    Build();
    for (const auto &name : scratch.Listing())
        EXPECT_EQ(name.find(".bak"), std::string::npos) << name;
    ProgramRun run = Halvor({"compare"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(SplitLines(run.output),
              (std::vector<std::string>{"0 were off by one quarter", "0 were off by one", "0 were off by one",
                                        "27000 were okay", "27000 were okay"}));
}

TEST_F(HalvorTest, BinaryModelReadsBackLikeTheTextOne)
{
    ASSERT_EQ(Halvor({"build", "m.bin"}).status, 0);
    ProgramRun test1 = Halvor({"test1", "m.bin"});
    EXPECT_EQ(test1.status, 0);
    EXPECT_EQ(SplitLines(test1.output), Repeat("Successfully compared 375 values", 5));
    ASSERT_EQ(Halvor({"test2", "m.bin"}).status, 0);
    ProgramRun compare = Halvor({"compare", "m.bin"});
    // test2 changes 96 elements, leaving 27000 - 96 = 26904 equal. Only the summaries are checked,
    // as compare also prints the vector elements that differ.
    EXPECT_EQ(Summaries(SplitLines(compare.output)),
              (std::vector<std::string>{"96 were off by one quarter", "96 were off by one", "96 were off by one",
                                        "26904 were okay", "26904 were okay"}));
}

TEST_F(HalvorTest, CompareAfterTest2CountsTheChangedElements)
{
    Build();
    ASSERT_EQ(Halvor({"test2"}).status, 0);
    std::vector<float> random = RandomValues();
    ProgramRun run = Halvor({"compare"});
    EXPECT_NE(run.status, 0);
    std::vector<std::string> lines = SplitLines(run.output);
    EXPECT_EQ(Summaries(lines), (std::vector<std::string>{"96 were off by one quarter", "96 were off by one",
                                                          "96 were off by one", "26904 were okay", "26904 were okay"}));
    // Only the vector blocks print: the 96 changed elements each.
    EXPECT_EQ(lines.size(), 5u + 2 * 96);
    // Element 5650 is cell (10, 8, 6), the first of the first box.
    float v = random[5650];
    char expected[160];
    // The left side is the built value, whose components go up by one from v. The right side is
    // what test2 stored, which starts at 123 whatever was there before.
    snprintf(expected, sizeof(expected), "5650 - %f,%f vs. %f,%f", v, v + 1, 123.0, 124.0);
    EXPECT_EQ(CountOf(lines, expected), 1) << expected;
    snprintf(expected, sizeof(expected), "5650 - %f,%f,%f vs. %f,%f,%f", v, v + 1, v + 2, 123.0, 124.0, 125.0);
    EXPECT_EQ(CountOf(lines, expected), 1) << expected;
}

TEST_F(HalvorTest, Test2TwiceMarksTheBoxElementsInFrag)
{
    Build();
    ASSERT_EQ(Halvor({"test2"}).status, 0);
    std::vector<float> random = RandomValues();
    ProgramRun run = Halvor({"test2"});
    EXPECT_NE(run.status, 0);
    std::vector<std::string> lines = SplitLines(run.output);
    // Only the three scalar kinds differ on a second run, because test2 adds to the value it
    // finds. The vectors get the same fixed values again, so their summaries still count all
    // 27000.
    EXPECT_EQ(CountContaining(lines, "(In frag)"), 3 * 96);
    EXPECT_EQ(CountContaining(lines, "(Not in frag)"), 0);
    std::vector<std::string> summaries = Repeat("Successfully compared 26904 values", 3);
    summaries.push_back("Successfully compared 27000 values");
    summaries.push_back("Successfully compared 27000 values");
    EXPECT_EQ(Summaries(lines), summaries);
    float v = random[5650];
    char expected[160];
    // The first run left v + 0.25 and the second expects v + 0.5; the shorts step by 1 in the same
    // way. These lines number elements from one, so index 5650 appears as 5651.
    snprintf(expected, sizeof(expected), "5651 - %f vs. %f (In frag)", v + 0.25f, v + 0.5f);
    EXPECT_EQ(CountOf(lines, expected), 1) << expected;
    snprintf(expected, sizeof(expected), "5651 - %hu vs. %hu (In frag)", static_cast<unsigned short>(v + 1),
             static_cast<unsigned short>(v + 2));
    EXPECT_EQ(CountOf(lines, expected), 1) << expected;
}

TEST_F(HalvorTest, Test3AfterTest2ReportsTheOldBoxesNotInFrag)
{
    Build();
    ASSERT_EQ(Halvor({"test2"}).status, 0);
    ProgramRun run = Halvor({"test3"});
    EXPECT_NE(run.status, 0);
    std::vector<std::string> lines = SplitLines(run.output);
    // The elements test2 changed lie outside the box test3 writes, hence "Not in frag". All five
    // kinds report them, the vectors too, since the stored 123 and up differ from the built
    // values.
    EXPECT_EQ(CountContaining(lines, "(Not in frag)"), 5 * 96);
    EXPECT_EQ(CountContaining(lines, "(In frag)"), 0);
    EXPECT_EQ(Summaries(lines), Repeat("Successfully compared 26904 values", 5));
}

TEST_F(HalvorTest, Test4TwiceIsCleanBothTimes)
{
    Build();
    // Counted after the build, so that both passes are held against the same number: five more
    // files after the first, and still five, not ten, after the second.
    size_t before = scratch.Listing().size();
    for (int pass = 1; pass <= 2; pass++) {
        ProgramRun run = Halvor({"test4"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(SplitLines(run.output), Repeat("Successfully compared 27000 values", 5)) << "pass " << pass;
        // Five data files the model file does not list; the model file is never
        // written, so the second run hands out the same identifiers again.
        EXPECT_EQ(scratch.Listing().size(), before + 5) << "pass " << pass;
    }
}

struct SliceCase
{
    const char *command;
    std::vector<std::string> expected;
};

// The printed form of the values of a box of an array whose element (I, J, K)
// is I * 10000 + J * 100 + K, I fastest.
std::vector<std::string> BoxLines(int iLow, int iCount, int jLow, int jCount, int kLow, int kCount)
{
    std::vector<std::string> lines;
    for (int k = kLow; k < kLow + kCount; k++)
        for (int j = jLow; j < jLow + jCount; j++)
            for (int i = iLow; i < iLow + iCount; i++)
                lines.push_back(Format("%6.0f", i * 10000 + j * 100 + k));
    return lines;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<std::string> Test5Lines()
{
    std::vector<std::string> cross = BoxLines(15, 1, 12, 6, 12, 6);
    cross[0] = "n" + cross[0]; // the heading ends with "\nn"
    // The boxes hold 17 * 17 = 289, 36 and 30 values, 355 together. The column has 30 entries
    // because this array is by cells.
    return Joined({{"Middle k layer"},
                   BoxLines(12, 17, 12, 17, 15, 1),
                   {"Middle cross-line"},
                   cross,
                   {"Lower left column"},
                   BoxLines(0, 1, 0, 1, 0, 30)});
}

std::vector<std::string> Test6Lines()
{
    // Both slices are 6 x 6 here, and the column has 31 entries, K from 0 to 30, because this
    // array is by nodes. That makes 36 + 36 + 31 = 103 values.
    return Joined({{"Middle k layer"},
                   BoxLines(12, 6, 12, 6, 15, 1),
                   {"Middle cross-line"},
                   BoxLines(15, 1, 12, 6, 12, 6),
                   {"Lower left column"},
                   BoxLines(0, 1, 0, 1, 0, 31)});
}

std::vector<std::string> Test5_2dLines()
{
    // Element (I, J) of the second surface set is I * 100 + J.
    std::vector<std::string> lines{"middle line"};
    for (int j = 0; j < 30; j++)
        lines.push_back(Format("%6.0f", 1500 + j));
    lines.push_back("crossways line");
    for (int i = 0; i < 30; i++)
        lines.push_back(Format("%6.0f", i * 100 + 15));
    return lines;
}

class HalvorSliceTest : public HalvorTest, public ::testing::WithParamInterface<SliceCase>
{
};

TEST_P(HalvorSliceTest, SliceCommandPrintsItsBoxes)
{
    Build();
    // Taken after the build and before the command, so any difference found later comes from the
    // command alone.
    auto before = Snapshot();
    ProgramRun run = Halvor({GetParam().command});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(SplitLines(run.output), GetParam().expected);
    EXPECT_EQ(Changed(before, Snapshot()), std::vector<std::string>{}) << "a slice command wrote a file";
}

INSTANTIATE_TEST_SUITE_P(Commands, HalvorSliceTest,
                         ::testing::Values(SliceCase{"test5", Test5Lines()}, SliceCase{"test6", Test6Lines()},
                                           SliceCase{"test5_2d", Test5_2dLines()}),
                         [](const ::testing::TestParamInfo<SliceCase> &info) {
                             return std::string(info.param.command);
                         });

TEST_F(HalvorTest, SliceLineCountsMatchTheBoxes)
{
    // 103 values after test6's headings ending in the node column's last, 355 for test5, 60 for test5_2d.
    EXPECT_EQ(Test6Lines().size(), 3u + 103);
    // Six characters wide: the last node of the column at I = 0 and J = 0 has the value 30.
    EXPECT_EQ(Test6Lines().back(), "    30");
    EXPECT_EQ(Test5Lines().size(), 3u + 355);
    EXPECT_EQ(Test5_2dLines().size(), 2u + 60);
}

TEST_F(HalvorTest, AllRunsEveryCommandInTableOrder)
{
    // No build comes first, because "all" starts with the build command itself, and its sixty
    // lines open the output.
    ProgramRun run = Halvor({"all"});
    std::vector<std::string> lines = SplitLines(run.output);
    ASSERT_GT(lines.size(), 60u);
    EXPECT_EQ(lines[5], "0,0,5 =      5");
    std::vector<std::string> summaries = Summaries(lines);
    // compare, test1 to test4, compare2d, test1_2d to test4_2d.
    ASSERT_EQ(summaries.size(), 5u + 4 * 5 + 1 + 4 * 5);
    EXPECT_EQ(summaries[0], "0 were off by one quarter");
    EXPECT_EQ(summaries[5], "Successfully compared 375 values");
    EXPECT_EQ(summaries[25], "0 were off by one quarter");
    EXPECT_EQ(summaries[26], "Successfully compared 15 values");
    EXPECT_EQ(lines.back(), "    30");
    // test3 follows test2 on the same model and reports its boxes.
    EXPECT_EQ(CountContaining(lines, "(Not in frag)"), 5 * 96 + 5 * 12);
    EXPECT_NE(run.status, 0);
}

TEST_F(HalvorTest, FailedSaveRollsBackAndKeepsTheOldModel)
{
    Build();
    auto before = Snapshot();
    // The first build ran without a limit, so there is a complete model to go back to when this
    // one cannot write its large files.
    ProgramRun run = HalvorLimited("build");
    EXPECT_NE(run.status, 0);
    // Statuses from 128 up stand for an end by a signal, so this asks for a failure that Halvor
    // reported itself.
    EXPECT_LT(run.status, 128);
    EXPECT_EQ(run.errors, "");
    // Every file as it was: the backups were put back, none was committed away.
    EXPECT_EQ(Changed(before, Snapshot()), std::vector<std::string>{});
}

TEST_F(HalvorTest, SaveIntoMissingDirectoryFails)
{
    ProgramRun run = Halvor({"build", "no/such/dir/m.txt"});
    EXPECT_NE(run.status, 0);
    EXPECT_LT(run.status, 128);
    EXPECT_EQ(run.errors, "");
}

TEST_F(HalvorTest, FailedWriteOfTest2RollsBackTheDataFiles)
{
    Build();
    ProgramRun run = HalvorLimited("test2");
    EXPECT_NE(run.status, 0);
    EXPECT_LT(run.status, 128);
    EXPECT_EQ(run.errors, "");
    // One report for each of the five kinds: a failed write does not stop the command from trying
    // the next array.
    EXPECT_EQ(CountContaining(SplitLines(run.output), "rolled back"), 5);
    // The data files are the build's again, as a fresh compare shows.
    ProgramRun compare = Halvor({"compare"});
    EXPECT_EQ(compare.status, 0);
    EXPECT_EQ(SplitLines(compare.output),
              (std::vector<std::string>{"0 were off by one quarter", "0 were off by one", "0 were off by one",
                                        "27000 were okay", "27000 were okay"}));
}

// The parameter is the number of lines kept in the value file; 0 means that there is no file at
// all.
class HalvorValueFileTest : public HalvorTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(HalvorValueFileTest, MissingOrShortRandomFileIsReportedAndZeroFilled)
{
    Build();
    int keptLines = GetParam();
    std::vector<std::string> lines = SplitLines(samples::ReadWholeFile(scratch.File("v27000.txt")));
    // Removed after the build, and only test1 runs from here on, so the gap is still there when
    // the values are read.
    std::remove(scratch.File("v27000.txt").c_str());
    if (keptLines > 0) {
        std::FILE *file = std::fopen(scratch.File("v27000.txt").c_str(), "w");
        ASSERT_NE(file, nullptr);
        for (int n = 0; n < keptLines; n++)
            std::fprintf(file, "%s\n", lines[n].c_str());
        std::fclose(file);
    }
    ProgramRun run = Halvor({"test1"});
    EXPECT_NE(run.status, 0);
    EXPECT_LT(run.status, 128);
    EXPECT_EQ(run.errors, "");
    std::vector<std::string> out = SplitLines(run.output);
    // A file that is too short gets the same message as one that is absent, and it is printed
    // once.
    EXPECT_EQ(CountOf(out, "Unable to open v27000.txt"), 1);
    // test1's box lies past the lines kept: the float block compares with 0.
    size_t summary = 0;
    // The first summary belongs to the float block, so the mismatch lines ahead of it are that
    // block's. Finding none must stop the test, as out[summary] is read below.
    while (summary < out.size() && out[summary].rfind("Successfully compared", 0) != 0)
        summary++;
    ASSERT_LT(summary, out.size());
    int mismatches = 0;
    const std::string zero = ", mainValue=0";
    for (size_t n = 0; n < summary; n++) {
        if (out[n].rfind("fragNdx=", 0) != 0)
            continue;
        mismatches++;
        // Without this check a shorter line would make the unsigned subtraction wrap round, and
        // substr would throw.
        ASSERT_GE(out[n].size(), zero.size());
        // The text is matched at the end of the line, so the value must be exactly 0;
        // "mainValue=10" would not pass.
        EXPECT_EQ(out[n].substr(out[n].size() - zero.size()), zero) << out[n];
    }
    // The 22 characters skipped are "Successfully compared ", and atoi stops at the blank after
    // the number. Stored values that happen to be 0 compare as equal, so mismatches and matches
    // are added: together they must cover the box of 375.
    EXPECT_EQ(mismatches + std::atoi(out[summary].c_str() + 22), 375) << out[summary];
}

INSTANTIATE_TEST_SUITE_P(KeptLines, HalvorValueFileTest, ::testing::Values(0, 100));

class HalvorNoModelTest : public HalvorTest, public ::testing::WithParamInterface<const char *>
{
};

// No build is run here, so the model file does not exist. The command has to name that file in its
// ordinary output and end with a failure status of its own.
TEST_P(HalvorNoModelTest, ReadingCommandWithoutModelFailsCleanly)
{
    ProgramRun run = Halvor({GetParam(), "missing.txt"});
    EXPECT_NE(run.status, 0);
    EXPECT_LT(run.status, 128) << "ended by a signal";
    EXPECT_EQ(run.errors, "");
    EXPECT_NE(run.output.find("Unable to open the model missing.txt"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Commands, HalvorNoModelTest,
                         ::testing::Values("compare", "test1", "test2", "test3", "test4", "compare2d", "test1_2d",
                                           "test2_2d", "test3_2d", "test4_2d", "test5", "test5_2d", "test6"));

} // namespace

#endif
