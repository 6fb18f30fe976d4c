// Sorrel run in scratch directories: the form and place its arguments choose,
// the backup of an earlier model, and the model it writes opened with the library.

#include "run_program.hpp"

#include "SKVString.h"
#include "StrovaArray.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaLogicalOrder.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#ifdef SORREL_EXE

namespace {

using samples::ProgramRun;

// One row of the argument table: what Sorrel is started with, and which file in which form must
// come out.
struct SorrelForm
{
    std::vector<std::string> args;
    // Name inside the scratch directory. It also decides whether the test checks that the default
    // file is absent.
    std::string file;
    // Expected BinaryFlag() once FileVersion() has looked at the file: 1 for binary, 0 for text.
    int binary;
};

// googletest builds a new fixture object for each row, so every row has its own ScratchDir object.
class SorrelFormTest : public ::testing::TestWithParam<SorrelForm>
{
protected:
    samples::ScratchDir scratch;
};

TEST_P(SorrelFormTest, WritesVersion36WhereAndHowTheArgumentsSay)
{
    const SorrelForm &form = GetParam();
    ProgramRun run = samples::RunProgram(scratch, SORREL_EXE, form.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
    StrovaContext context;
    // FileVersion() takes a non-const char pointer, hence the cast. The pointer is used only
    // within this statement, so a temporary string from File() would live long enough.
    // BinaryFlag() is asked afterwards, on the same context.
    EXPECT_EQ(context.FileVersion(const_cast<char *>(scratch.File(form.file).c_str())), 36);
    EXPECT_EQ(context.BinaryFlag(), form.binary);
    // A run given a file name must write there instead of, not as well as, the default place. Rows
    // that expect the default file skip this.
    if (form.file != "sorrel.txt") {
        EXPECT_FALSE(scratch.Exists("sorrel.txt"));
    }
}

// The rows fix how arguments are read: "-b" counts only ahead of the name, so {"p.txt", "-b"}
// still gives text, and it must be the whole argument, so "-bx.txt" is a file name.
INSTANTIATE_TEST_SUITE_P(Arguments, SorrelFormTest,
                         ::testing::Values(SorrelForm{{}, "sorrel.txt", 0}, SorrelForm{{"-b"}, "sorrel.txt", 1},
                                           SorrelForm{{"-b", "p.bin"}, "p.bin", 1},
                                           SorrelForm{{"p.txt", "-b"}, "p.txt", 0},
                                           SorrelForm{{"-bx.txt"}, "-bx.txt", 0}));

class SorrelTest : public ::testing::Test
{
protected:
    // Shared by all runs within one test, which lets a later run find the model an earlier one
    // left.
    samples::ScratchDir scratch;
};

TEST_F(SorrelTest, LaterRunsKeepTheFirstBackup)
{
    // A binary first model, then text ones: the backup stays the binary file.
    ASSERT_EQ(samples::RunProgram(scratch, SORREL_EXE, {"-b"}).status, 0);
    // Read before the second run, which puts a text model under the same name.
    std::string first = samples::ReadWholeFile(scratch.File("sorrel.txt"));
    ASSERT_EQ(samples::RunProgram(scratch, SORREL_EXE, {}).status, 0);
    EXPECT_EQ(samples::ReadWholeFile(scratch.File("sorrel.txt.bak")), first);
    // The third run is the telling one: a backup renewed on every run would now hold the second
    // run's text model and differ from first.
    ASSERT_EQ(samples::RunProgram(scratch, SORREL_EXE, {}).status, 0);
    EXPECT_EQ(samples::ReadWholeFile(scratch.File("sorrel.txt.bak")), first);
    StrovaContext context;
    EXPECT_EQ(context.FileVersion(const_cast<char *>(scratch.File("sorrel.txt").c_str())), 36);
    // Text form here shows that the later runs did replace the binary model.
    EXPECT_EQ(context.BinaryFlag(), 0);
}

TEST_F(SorrelTest, FailedSaveEndsWithStatus1)
{
    // The test creates none of these directories, so the save has nowhere to go.
    ProgramRun run = samples::RunProgram(scratch, SORREL_EXE, {"no/such/dir/s.txt"});
    EXPECT_EQ(run.status, 1);
}

TEST_F(SorrelTest, ModelHangsTheBlockUnitBetweenItsSurfaces)
{
    ASSERT_EQ(samples::RunProgram(scratch, SORREL_EXE, {}).status, 0);
    StrovaContext context;
    // Geometries and coordinate arrays read at once.
    context.SetLoadOnDemand(0);
    context.SetLoadOnDemand2(0);
    // Declared after context, so it is destroyed first, while the context it was read with still
    // exists.
    std::unique_ptr<StrovaModel> model(
        StrovaModel::UnarchiveModel(&context, const_cast<char *>(scratch.File("sorrel.txt").c_str())));
    ASSERT_NE(model, nullptr);

    StrovaLogicalOrder *order = model->LogicalOrder();
    ASSERT_EQ(order->Count(), 3);
    // The expected order is not index order: horizon 1 comes first, then the unit, then horizon 0.
    // Comparing pointers checks that these are the model's own objects, not equal copies.
    EXPECT_EQ(order->NthObject(0), model->NthStrovaHorizon(1));
    EXPECT_EQ(order->NthObject(1), model->NthStrovaUnit(0));
    EXPECT_EQ(order->NthObject(2), model->NthStrovaHorizon(0));
    EXPECT_STREQ(model->NthStrovaHorizon(1)->HorizonName()->String(), "Horizon 2");

    StrovaBlockUnit *blockUnit = model->NthStrovaBlock(0)->NthStrovaBlockUnit(0);
    ASSERT_NE(blockUnit, nullptr);
    StrovaGeometry *geometry = blockUnit->GridGeometry(0);
    StrovaGrid *grid = geometry->Grid();
    EXPECT_EQ(grid->Axis(0)->Count(), 3);
    EXPECT_EQ(grid->Axis(1)->Count(), 3);
    EXPECT_EQ(grid->Axis(2)->Count(), 6);

    StrovaReferenceSurface *top = model->NthStrovaReferenceSurface(0);
    StrovaBlockUnitHorizonSurface *bottom = model->NthStrovaHorizon(1)->NthStrovaBlockUnitHorizonSurface(0);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(geometry->TopReferenceSurface(), top);
    // The two ends come from different owners: the top is a reference surface of the model, the
    // bottom a block unit surface held by horizon 1.
    EXPECT_EQ(geometry->BottomReferenceSurface(), bottom);
    EXPECT_EQ(geometry->TopOffset(), 4.0f);
    EXPECT_EQ(geometry->BottomOffset(), 2.0f);
    EXPECT_EQ(bottom->BlockUnitAboveMe(), blockUnit);
    // The bottom surface closes the unit from below, so it has a neighbour above and none beneath.
    EXPECT_EQ(bottom->BlockUnitBelowMe(), nullptr);
    // Depths by i alone: 16, 14.5, 13 on top and 0, 1.5, 3 below.
    const float topDepths[3] = {16.0f, 14.5f, 13.0f};
    // All depths are multiples of 0.5, which float holds exactly, so plain equality works. The gap
    // between the surfaces narrows with i: 16, 13, 10.
    const float bottomDepths[3] = {0.0f, 1.5f, 3.0f};
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) {
            EXPECT_EQ(top->NthIJSurface(0)->ZValueAt(i, j), topDepths[i]) << i << "," << j;
            EXPECT_EQ(bottom->NthIJSurface(0)->ZValueAt(i, j), bottomDepths[i]) << i << "," << j;
        }
    }

    ASSERT_EQ(top->CountOfPropertyGroup(), 1);
    EXPECT_STREQ(top->NthPropertyGroup(0)->GroupName()->String(), "Test group");
    // The name check below guards this index: a change in the order of the properties would show
    // there.
    StrovaProperty *vectors = top->NthStrovaProperty(4);
    ASSERT_NE(vectors, nullptr);
    EXPECT_STREQ(vectors->Data()->PropertyName()->String(), "Surface 3dVector property");
    ASSERT_EQ(vectors->TrimLoopCount(), 1);
    // The property's list yields an entry whose TrimLoop() call, given the model, returns the loop
    // itself. get() leaves ownership with the unique_ptr.
    StrovaTrimLoop *loop = vectors->NthTrimLoop(0)->TrimLoop(model.get(), 1);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->CountOfLoopEdge(), 4);
    // Sorrel's tip loop has no class name.
    EXPECT_STREQ(loop->LoopClass()->NonNullString(), "");
}

} // namespace

#endif
