// Alder1 and Alder2 run in scratch directories: the form and place their
// arguments choose, and the two models, which differ only where the programs do.

#include "run_program.hpp"

#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaHistory.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTripletArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#if defined(ALDER1_EXE) && defined(ALDER2_EXE)

namespace {

using samples::ProgramRun;
using samples::SplitLines;

// One way of calling a program and what must come of it: args is the command line given to exe,
// file the model's name inside the scratch directory, and binary the value BinaryFlag must give, 0
// for text and 1 for binary. The default name keeps its .txt ending even with "-b", so the ending
// says nothing about the form.
struct AlderForm
{
    const char *exe;
    std::vector<std::string> args;
    std::string file;
    int binary;
};

// Googletest builds a new fixture object for each parameter, so a file left by one form cannot
// satisfy the check of another.
class AlderFormTest : public ::testing::TestWithParam<AlderForm>
{
protected:
    samples::ScratchDir scratch;
};

TEST_P(AlderFormTest, WritesVersion36WhereAndHowTheArgumentsSay)
{
    const AlderForm &form = GetParam();
    ProgramRun run = samples::RunProgram(scratch, form.exe, form.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
    StrovaContext context;
    // FileVersion comes first because it is the call that shows the context the file; BinaryFlag
    // is then asked of the same context. The string that File returns lives until the end of this
    // expression, long enough for the call.
    EXPECT_EQ(context.FileVersion(const_cast<char *>(scratch.File(form.file).c_str())), 36);
    EXPECT_EQ(context.BinaryFlag(), form.binary);
}

// The flag counts when it comes first: {"-b", "r.bin"} gives a binary r.bin, while {"r.txt", "-b"}
// still gives text.
INSTANTIATE_TEST_SUITE_P(Arguments, AlderFormTest,
                         ::testing::Values(AlderForm{ALDER1_EXE, {}, "alder1.txt", 0},
                                           AlderForm{ALDER2_EXE, {}, "alder2.txt", 0},
                                           AlderForm{ALDER1_EXE, {"-b"}, "alder1.txt", 1},
                                           AlderForm{ALDER2_EXE, {"-b"}, "alder2.txt", 1},
                                           AlderForm{ALDER1_EXE, {"-b", "r.bin"}, "r.bin", 1},
                                           AlderForm{ALDER2_EXE, {"r.txt", "-b"}, "r.txt", 0}));

// Both programs are told to write the same file name, so that the names of their side files can be
// compared too; that takes a directory for each.
class AlderTest : public ::testing::Test
{
protected:
    samples::ScratchDir first;
    samples::ScratchDir second;
};

// The lines of a that b lacks and of b that a lacks, by longest common subsequence.
void LineDifferences(const std::vector<std::string> &a, const std::vector<std::string> &b,
                     std::vector<std::string> &onlyA, std::vector<std::string> &onlyB)
{
    // common[i][j] is the length of the longest common subsequence of a from i on and b from j on.
    // The extra row and column stay 0 and stand for a list that has run out, so the loops can read
    // i + 1 and j + 1 without a bounds check.
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    // The test comes before the decrement, so the unsigned index handles 0 as its last value and
    // an empty list skips the loop.
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // A tie drops the line of a first. With a = x, p, q and b = y, p: x goes to onlyA on a tie
        // of 1 and 1, y to onlyB, p matches, and q is left for the tail below.
        if (a[i] == b[j]) {
            i++;
            j++;
        } else if (common[i + 1][j] >= common[i][j + 1]) {
            onlyA.push_back(a[i++]);
        } else {
            onlyB.push_back(b[j++]);
        }
    }
    // One list has run out here, so at most one of these inserts adds lines. Results are appended,
    // not replaced: callers pass empty vectors.
    onlyA.insert(onlyA.end(), a.begin() + i, a.end());
    onlyB.insert(onlyB.end(), b.begin() + j, b.end());
}

TEST_F(AlderTest, ModelsDifferOnlyInNameLapTypeAndHistory)
{
    ASSERT_EQ(samples::RunProgram(first, ALDER1_EXE, {"ref.txt"}).status, 0);
    ASSERT_EQ(samples::RunProgram(second, ALDER2_EXE, {"ref.txt"}).status, 0);
    ASSERT_EQ(first.Listing(), second.Listing());

    std::vector<std::string> onlyFirst, onlySecond;
    LineDifferences(SplitLines(samples::ReadWholeFile(first.File("ref.txt"))),
                    SplitLines(samples::ReadWholeFile(second.File("ref.txt"))), onlyFirst, onlySecond);
    // Alder2's file may have no line of its own but the model name; whatever else differs must
    // then be extra lines in Alder1's file.
    EXPECT_EQ(onlySecond, std::vector<std::string>{"ref model 2"});
    ASSERT_FALSE(onlyFirst.empty());
    EXPECT_EQ(onlyFirst[0], "ref model 1");
    std::string history;
    for (size_t n = 1; n < onlyFirst.size(); n++)
        history += onlyFirst[n] + "\n";
    // The text form of the history has plus signs where the description has blanks, hence this
    // spelling.
    EXPECT_NE(history.find("Making+the+top+surface"), std::string::npos) << history;

    // Of the side files only the geometry's differs, in one line.
    int differing = 0;
    for (const auto &name : first.Listing()) {
        if (name == "ref.txt")
            continue;
        std::vector<std::string> a, b;
        LineDifferences(SplitLines(samples::ReadWholeFile(first.File(name))),
                        SplitLines(samples::ReadWholeFile(second.File(name))), a, b);
        if (!a.empty() || !b.empty()) {
            differing++;
            EXPECT_EQ(a.size(), 1u) << name;
            EXPECT_EQ(b.size(), 1u) << name;
        }
    }
    EXPECT_EQ(differing, 1);

    // The contexts are declared before the models so that they are destroyed after them.
    StrovaContext context1, context2;
    std::unique_ptr<StrovaModel> model1(
        StrovaModel::UnarchiveModel(&context1, const_cast<char *>(first.File("ref.txt").c_str())));
    std::unique_ptr<StrovaModel> model2(
        StrovaModel::UnarchiveModel(&context2, const_cast<char *>(second.File("ref.txt").c_str())));
    ASSERT_NE(model1, nullptr);
    ASSERT_NE(model2, nullptr);
    StrovaBlockUnit *blockUnit1 = model1->NthStrovaBlock(0)->NthStrovaBlockUnit(0);
    StrovaBlockUnit *blockUnit2 = model2->NthStrovaBlock(0)->NthStrovaBlockUnit(0);
    StrovaGeometry *geometry1 = blockUnit1->GridGeometry(0);
    StrovaGeometry *geometry2 = blockUnit2->GridGeometry(0);
    ASSERT_EQ(geometry1->Load(), 1);
    ASSERT_EQ(geometry2->Load(), 1);
    EXPECT_EQ(geometry1->LapType(), StrovaGeometry::S_OFFLAP);
    EXPECT_EQ(geometry2->LapType(), StrovaGeometry::S_ONLAP);
    StrovaReferenceSurface *surface1 = model1->NthStrovaReferenceSurface(0);
    for (StrovaModel *model : {model1.get(), model2.get()}) {
        StrovaGeometry *geometry = model->NthStrovaBlock(0)->NthStrovaBlockUnit(0)->GridGeometry(0);
        EXPECT_EQ(geometry->ReferenceSurface(), model->NthStrovaReferenceSurface(0));
        EXPECT_EQ(geometry->SurfaceOffset(), 5.0f);
        EXPECT_EQ(geometry->KLayerThickness(), 1.2f);
    }
    // The identifiers made before the history are the same in both.
    EXPECT_EQ(surface1->Identifier(), model2->NthStrovaReferenceSurface(0)->Identifier());
    EXPECT_EQ(blockUnit1->Identifier(), blockUnit2->Identifier());
    EXPECT_EQ(geometry1->Identifier(), geometry2->Identifier());

    ASSERT_EQ(model1->HistoryCount(), 1);
    EXPECT_EQ(model2->HistoryCount(), 0);
    StrovaHistory *history1 = model1->NthStrovaHistory(0);
    EXPECT_STREQ(history1->ChangeDescription()->String(), "Making the top surface");
    EXPECT_EQ(history1->NthChangedObject(0), surface1);
    EXPECT_EQ(history1->NthChangedObject(1), blockUnit1);
    EXPECT_EQ(history1->NthChangedObject(2), geometry1);
    // The null at index 3 ends the list, so the record names exactly these three objects, in this
    // order.
    EXPECT_EQ(history1->NthChangedObject(3), nullptr);
}

TEST_F(AlderTest, SurfaceDepthsFollowTheTable)
{
    ASSERT_EQ(samples::RunProgram(first, ALDER2_EXE, {}).status, 0);
    StrovaContext context;
    std::unique_ptr<StrovaModel> model(
        StrovaModel::UnarchiveModel(&context, const_cast<char *>(first.File("alder2.txt").c_str())));
    ASSERT_NE(model, nullptr);
    StrovaIJSurface *surface = model->NthStrovaReferenceSurface(0)->NthIJSurface(0);
    ASSERT_EQ(surface->Geometry()->Load(), 1);
    // The first index is i. The table is not symmetric, 21 at (0, 1) but 14 at (1, 0), so swapped
    // indices would fail. Small whole numbers are exact as floats, which allows EXPECT_EQ.
    const float byNode[3][3] = {{20.0f, 21.0f, 22.0f}, {14.0f, 15.0f, 16.0f}, {13.0f, 12.0f, 11.0f}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(surface->ZValueAt(i, j), byNode[i][j]) << i << "," << j;
}

class AlderFailureTest : public ::testing::TestWithParam<const char *>
{
protected:
    samples::ScratchDir scratch;
};

TEST_P(AlderFailureTest, FailedSaveEndsWithStatus1)
{
    // The scratch directory starts without these subdirectories, so the path cannot be opened for
    // writing.
    ProgramRun run = samples::RunProgram(scratch, GetParam(), {"no/such/dir/a.txt"});
    EXPECT_EQ(run.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, AlderFailureTest, ::testing::Values(ALDER1_EXE, ALDER2_EXE));

} // namespace

#endif
