// Corvel run in a scratch directory: its command line and exit status, and the sample model
// it writes, opened with the library.

#include "run_program.hpp"

#include "SKVString.h"
#include "StrovaArray.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayShort.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaFaultIntersection.h"
#include "StrovaReservoir.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaEventDescr.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeometry.h"
#include "StrovaGeometryUnit.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaLogicalOrder.h"
#include "StrovaLogicalOrderEntry.h"
#include "StrovaLookup.h"
#include "StrovaLookupTable.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaPolyLine.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaSection.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaTrimVertex.h"
#include "StrovaUnit.h"
#include "StrovaVertex.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"
#include "StrovaWireframe.h"
#include "cNameValuePair.h"
#include "cSetStrovaPolyLineNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifdef CORVEL_EXE

namespace {

using samples::ProgramRun;
using samples::RunProgram;
using samples::ScratchDir;

// Adapts constant text to the library's char * parameters. Nothing is copied: the result points
// into the caller's text, which must outlive its use, and a literal passed this way must not be
// written to.
char *T(const char *text)
{
    return const_cast<char *>(text);
}

// A null object and a null string both become "", so a missing name shows up as a failed
// comparison instead of a crash. A check against "" could not tell the two from an empty name.
std::string Str(SKVString *text)
{
    return text && text->String() ? text->String() : "";
}

// ---------------------------------------------------------------- command line

struct CommandLineCase
{
    // Also used as the test's name suffix, so it must be unique and made of letters, digits and
    // underscores.
    const char *label;
    std::vector<std::string> args;
    const char *written; // null: nothing may be written
    // Not looked at when written is null, since the test returns before it; those cases put 0
    // here.
    int version;
    int status;
};

// Googletest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of CommandLineCase.
std::ostream &operator<<(std::ostream &out, const CommandLineCase &c)
{
    return out << c.label;
}

class CorvelCommandLine : public ::testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CorvelCommandLine, WritesTheNamedVersionAndExitsZeroOnlyWhenSaved)
{
    const CommandLineCase &c = GetParam();
    ScratchDir scratch;
    ASSERT_TRUE(scratch.Ok());
    ProgramRun run = RunProgram(scratch, CORVEL_EXE, c.args);
    EXPECT_EQ(run.status, c.status) << run.errors;
    EXPECT_EQ(run.output, "");
    // A failed run must leave the directory empty, without a partial model or side file. The
    // version checks below need a file, so the case ends here.
    if (c.written == nullptr) {
        EXPECT_TRUE(scratch.Listing().empty());
        return;
    }
    // Kept in a named string because two calls below take a pointer into it.
    std::string path = scratch.File(c.written);
    ASSERT_TRUE(scratch.Exists(c.written));
    StrovaContext context;
    EXPECT_EQ(context.FileVersion(T(path.c_str())), c.version);
    EXPECT_EQ(context.BinaryFlag(), 0);
    EXPECT_FALSE(context.FileTruncated(T(path.c_str())));
}

// The version argument is read by its leading digits: "23abc" gives 23 and "abc" fails. A negative
// number such as "-5" falls back to 36, whereas 10 is refused with status 1. Arguments after the
// second have no effect, so "-b" leaves the file as text and BinaryFlag at 0.
INSTANTIATE_TEST_SUITE_P(Cases, CorvelCommandLine,
                         ::testing::Values(CommandLineCase{"NoArgument", {}, "tmodel1.txt", 36, 0},
                                           CommandLineCase{"Version9", {"x.txt", "9"}, "x.txt", 9, 0},
                                           CommandLineCase{"NegativeVersion", {"x.txt", "-5"}, "x.txt", 36, 0},
                                           CommandLineCase{"PathOnly", {"x.txt"}, "x.txt", 36, 0},
                                           CommandLineCase{"LeadingDigits", {"x.txt", "23abc"}, "x.txt", 23, 0},
                                           CommandLineCase{
                                               "ExtraArgumentsIgnored", {"x.txt", "20", "-b", "y"}, "x.txt", 20, 0},
                                           CommandLineCase{"NotANumber", {"x.txt", "abc"}, nullptr, 0, 1},
                                           CommandLineCase{"UnsupportedVersion", {"x.txt", "10"}, nullptr, 0, 1},
                                           CommandLineCase{"MissingDirectory", {"no/such/x.txt"}, nullptr, 0, 1}),
                         [](const ::testing::TestParamInfo<CommandLineCase> &info) { return info.param.label; });

TEST(CorvelRuns, SecondRunMovesTheFirstModelToItsBackup)
{
    ScratchDir scratch;
    ASSERT_EQ(RunProgram(scratch, CORVEL_EXE, {}).status, 0);
    // The first model has to be read before the second run, which gives its name to a new file.
    std::string first = samples::ReadWholeFile(scratch.File("tmodel1.txt"));
    ASSERT_EQ(RunProgram(scratch, CORVEL_EXE, {}).status, 0);
    ASSERT_TRUE(scratch.Exists("tmodel1.txt.bak"));
    // Same records but for the history time stamps; the sizes match.
    EXPECT_EQ(samples::ReadWholeFile(scratch.File("tmodel1.txt.bak")).size(), first.size());
}

// ---------------------------------------------------------------- the sample model

// One Corvel run per test program, its model opened with every side file read.
class CorvelModel : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The tests share the one model, so they must
    // leave it unchanged or their results would depend on their order. Nothing is asserted here: a
    // failure is kept in status and model, and SetUp reports it for each test.
    static void SetUpTestSuite()
    {
        scratch = new ScratchDir();
        status = RunProgram(*scratch, CORVEL_EXE, {}).status;
        context = new StrovaContext();
        // Both switches are set before the model is opened so that they apply to that opening.
        context->SetLoadOnDemand(0);
        context->SetLoadOnDemand2(0);
        std::string path = scratch->File("tmodel1.txt");
        model = StrovaModel::UnarchiveModel(context, T(path.c_str()));
        // The model's wireframes come first, then the data of the individual ones in the loop
        // below. The tests on edge sets, loops and polylines need both steps.
        if (model && !model->IsWireframeLoaded())
            model->LoadWireframe();
        // Each wireframe's own data are read on request.
        for (int n = 0; model && n < model->WireframeCount(); n++)
            if (!model->NthStrovaWireframe(n)->IsWireframeLoaded())
                model->NthStrovaWireframe(n)->LoadWireframe();
    }
    // The order is the reverse of the set-up: the model goes before the context it was opened
    // with, and the directory holding their files goes last. The pointers are reset so that none
    // is left dangling.
    static void TearDownTestSuite()
    {
        delete model;
        model = nullptr;
        delete context;
        context = nullptr;
        delete scratch;
        scratch = nullptr;
    }
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can use model
    // without checking it for null.
    void SetUp() override
    {
        ASSERT_EQ(status, 0);
        ASSERT_NE(model, nullptr);
    }

    static StrovaSection *Section(const char *name) { return model->SectionNamed(T(name)); }
    // Takes the unit by its number in the model, not the block unit by its place in the block. The
    // tests use unit 0 for the upper and unit 1 for the lower block unit.
    static StrovaBlockUnit *BlockUnit(int block, int unit)
    {
        return model->NthStrovaBlock(block)->BlockUnitForUnit(model->NthStrovaUnit(unit));
    }

    static ScratchDir *scratch;
    static int status;
    static StrovaContext *context;
    static StrovaModel *model;
};

ScratchDir *CorvelModel::scratch = nullptr;
// No successful run leaves -1, so SetUp fails if the program's status was not stored.
int CorvelModel::status = -1;
StrovaContext *CorvelModel::context = nullptr;
StrovaModel *CorvelModel::model = nullptr;

// Names an entry together with its kind, so that a horizon and an event with the same text do not
// compare equal. IsOfType must come before each static_cast, which checks nothing itself. An entry
// of another kind gives "?", which matches no expected name.
std::string EntryName(StrovaLogicalOrderEntry *entry)
{
    if (entry->IsOfType(S_StrovaHorizon))
        return "Horizon: " + Str(static_cast<StrovaHorizon *>(entry)->HorizonName());
    if (entry->IsOfType(S_StrovaUnit))
        return "Unit: " + Str(static_cast<StrovaUnit *>(entry)->UnitName());
    if (entry->IsOfType(S_StrovaEventDescr))
        return "Event: " + Str(static_cast<StrovaEventDescr *>(entry)->EventDescrName());
    return "?";
}

TEST_F(CorvelModel, FrameworkHasItsOrderEventsRotationAndCoordinateSystems)
{
    StrovaLogicalOrder *order = model->LogicalOrder();
    const char *expected[8] = {"Horizon: Horizon 3", "Event: Unconformity 3", "Unit: Unit 2",
                               "Horizon: Horizon 2", "Event: Unconformity 2", "Unit: Unit 1",
                               "Horizon: Horizon 1", "Event: Unconformity 1"};
    // A wrong count has to stop the test here, or the loop would ask for entries that are not
    // there.
    ASSERT_EQ(order->Count(), 8);
    for (int n = 0; n < 8; n++)
        EXPECT_EQ(EntryName(order->NthObject(n)), expected[n]) << "entry " << n;

    StrovaEventDescr *first = model->NthStrovaEventDescr(0);
    StrovaEventDescr *second = model->NthStrovaEventDescr(1);
    ASSERT_EQ(first->SectionCount(), 2);
    EXPECT_EQ(Str(first->NthSection(0)->SectionName()), "northern boundary");
    EXPECT_EQ(Str(first->NthSection(1)->SectionName()), "western boundary");
    ASSERT_EQ(second->SectionCount(), 2);
    EXPECT_EQ(Str(second->NthSection(0)->SectionName()), "southern boundary");
    EXPECT_EQ(Str(second->NthSection(1)->SectionName()), "eastern boundary");
    EXPECT_EQ(model->NthStrovaEventDescr(2)->SectionCount(), 0);

    // 47.5 is exact in binary, so equality can be asked for without a tolerance; the same holds
    // for 96.5 below.
    EXPECT_EQ(model->Rotation(), 47.5f);
    EXPECT_STREQ(model->NameValuePairs()->GetNameValuePair(T("primary geometry")), "bug");
    StrovaCoordinateSystem *cs = model->CoordinateSystem();
    EXPECT_EQ(Str(cs->Name()), "penultimate cs");
    // The coordinate systems are nested: the model's has a vertex, and that vertex has a
    // coordinate system of its own. Both links are asserted before they are followed.
    ASSERT_NE(cs->Vertex(), nullptr);
    EXPECT_EQ(Str(cs->Vertex()->VertexName()), "model vertex");
    EXPECT_EQ(cs->Vertex()->X(), 96.5);
    ASSERT_NE(cs->Vertex()->CoordinateSystem(), nullptr);
    EXPECT_EQ(Str(cs->Vertex()->CoordinateSystem()->Name()), "Austrailian TM 146 E");
    EXPECT_EQ(cs->Vertex()->CoordinateSystem()->InSpheroid(), 8);

    EXPECT_EQ(samples::ReadWholeFile(scratch->File("tmodel1.txt")).find("rotation vertex"), std::string::npos);
    ASSERT_EQ(model->ReservoirCount(), 1);
    EXPECT_EQ(model->NthStrovaReservoir(0)->UnitCount(), 2);
}

TEST_F(CorvelModel, HistoryHoldsFortyThreeRecordsWithFiveBackLinks)
{
    // The total is 3 opening records, 12 for each of the 3 blocks and 4 closing ones: 3 + 36 + 4 =
    // 43. A block's 12 are its bottom and top records, 2 node property sets and 8 sides. The
    // closing records therefore have the indices 39 to 42. The variable names below count from 1,
    // the indices from 0.
    ASSERT_EQ(model->HistoryCount(), 43);
    StrovaHistory *record1 = model->NthStrovaHistory(0);
    StrovaHistory *record2 = model->NthStrovaHistory(1);
    StrovaHistory *record3 = model->NthStrovaHistory(2);
    EXPECT_EQ(Str(record1->ParsableDescription()), "new StrovaModel(\"test model 1\", penUltimateCs);");
    EXPECT_EQ(Str(record2->ParsableDescription()), "boundary creation\n\tnorth\n\tsouth\n\teast\n\twest");
    EXPECT_EQ(Str(record3->ChangeDescription()), "adding faults to the model");
    EXPECT_EQ(record2->NthForwardRelatedHistory(0), record1);
    EXPECT_EQ(record3->NthForwardRelatedHistory(0), record2);
    EXPECT_EQ(record1->NthChangedObject(0), model);
    EXPECT_EQ(record1->NthRelatedObject(7), model->NthStrovaHorizon(2));

    int linked = 0, sides = 0, nodeSets = 0;
    for (int n = 0; n < model->HistoryCount(); n++) {
        StrovaHistory *record = model->NthStrovaHistory(n);
        // A null marks the end of the links. The five are record 2 to 1, record 3 to 2 and one
        // from the "top stuff" record of each block.
        for (int f = 0; record->NthForwardRelatedHistory(f); f++)
            linked++;
        std::string change = Str(record->ChangeDescription());
        // The comparison adds 1 or 0. Over three blocks this gives 3 * 8 = 24 sides and 3 * 2 = 6
        // node sets.
        sides += change == "blockUnitSide and macro volume";
        nodeSets += change == "MakeSurfaceNodePropertySet";
        if (change == "top stuff") {
            EXPECT_EQ(Str(record->NthForwardRelatedHistory(0)->ChangeDescription()),
                      "commemorate creation of bottom block unit");
        }
    }
    EXPECT_EQ(linked, 5);
    EXPECT_EQ(sides, 24);
    EXPECT_EQ(nodeSets, 6);
    // Kind 8 lists the three wellbores and their twelve properties.
    StrovaHistory *wellbores = model->NthStrovaHistory(40);
    EXPECT_EQ(Str(wellbores->ChangeDescription()), "wellbores and wellbore properties");
    EXPECT_EQ(wellbores->NthChangedObject(2), model->NthStrovaWellbore(2));
    // An object at 11 and null at 12 pin the length at twelve: 3 wellbores with 2 samplings of 2
    // properties each.
    EXPECT_NE(wellbores->NthRelatedObject(11), nullptr);
    EXPECT_EQ(wellbores->NthRelatedObject(12), nullptr);

    // Counts the objects that come before the first null, which is how these lists end. It takes a
    // function so that changed and related objects can share the loop.
    auto count = [](std::function<StrovaHistoryObject *(int)> nth) {
        int n = 0;
        while (nth(n))
            n++;
        return n;
    };
    // Kind 9: 3 groupings and 18 properties changed; record 1, 18 groups, 72 time steps related.
    StrovaHistory *groups = model->NthStrovaHistory(41);
    EXPECT_EQ(Str(groups->ChangeDescription()), "model property groups plus StrovaHistory");
    EXPECT_EQ(Str(groups->ParsableDescription()),
              "includes StrovaPropertyGroup\n StrovaProperty and StrovaTimeStepGroup");
    // 3 + 18 = 21 changed objects, and 1 + 18 + 72 = 91 related ones. The 18 is 3 groupings of 6
    // groups, and 72 is 4 for each of those groups.
    EXPECT_EQ(count([groups](int n) { return groups->NthChangedObject(n); }), 21);
    EXPECT_EQ(count([groups](int n) { return groups->NthRelatedObject(n); }), 91);
    EXPECT_EQ(groups->NthRelatedObject(0), record1);
    StrovaHistory *geobody = model->NthStrovaHistory(42);
    EXPECT_EQ(Str(geobody->ChangeDescription()), "Geobody construction");
    EXPECT_EQ(count([geobody](int n) { return geobody->NthChangedObject(n); }), 4);
    EXPECT_EQ(geobody->NthChangedObject(0), model->NthStrovaGeobody(0));
}

TEST_F(CorvelModel, FaultLatticeHasTwentyFourVerticesAndFortySixPolyLines)
{
    StrovaWireframe *lattice = Section("boundary blocks 2, 3")->Wireframe();
    ASSERT_NE(lattice, nullptr);
    // These counts fit a lattice of 2 by 4 by 3 vertices with a polyline between neighbours: 24
    // vertices, and 12 + 18 + 16 = 46 polylines along the three directions.
    EXPECT_EQ(lattice->VertexCount(), 24);
    ASSERT_EQ(lattice->PolyLineCount(), 46);
    for (int n = 0; n < 46; n++)
        EXPECT_EQ(lattice->NthStrovaPolyLine(n)->PolyLineNodes()->Count(), 2) << "polyline " << n;
    // Vertex (a, b, c) = (1, 1, 0) lies at (300, 300, 0) and joins four polylines.
    StrovaTrimVertex *vertex = lattice->NthStrovaTrimVertex(15);
    EXPECT_EQ(vertex->X(), 300.0);
    EXPECT_EQ(vertex->Y(), 300.0);
    EXPECT_EQ(vertex->Z(), 0.0);
    int lines = 0;
    while (vertex->NthPolyLine(lines))
        lines++;
    EXPECT_EQ(lines, 4);

    // Each fault intersection's loop runs up one lattice polyline and back.
    ASSERT_EQ(model->FaultIntersectionCount(), 2);
    for (int f = 0; f < 2; f++) {
        StrovaEdgeSet *edges = model->NthStrovaFaultIntersection(f)->Edges();
        ASSERT_NE(edges, nullptr);
        ASSERT_EQ(edges->CountOfBoundaryLoop(), 1);
        EXPECT_EQ(edges->NthBoundaryLoop(0)->CountOfLoopEdge(), 2);
        // The edge count alone would also accept two edges that do not meet, so the loop is
        // checked for closure as well.
        EXPECT_TRUE(edges->NthBoundaryLoop(0)->IsLoop(model));
    }
}

TEST_F(CorvelModel, EveryMacroVolumeHasItsSidesAndEdgeSets)
{
    for (int blk = 0; blk < 3; blk++) {
        StrovaMacroVolume *upper = BlockUnit(blk, 0)->NthMacroVolume(0);
        StrovaMacroVolume *lower = BlockUnit(blk, 1)->NthMacroVolume(0);
        for (StrovaMacroVolume *volume : {upper, lower}) {
            SCOPED_TRACE("block " + std::to_string(blk));
            ASSERT_NE(volume, nullptr);
            EXPECT_EQ(volume->CountOfSides(), 4);
            ASSERT_NE(volume->TopEdgesObj(), nullptr);
            ASSERT_NE(volume->BottomEdgesObj(), nullptr);
            // The macro volume holds a stub that stands for the edge set, and the set itself is
            // looked up through the model. Both the stub and the set it leads to must exist.
            EXPECT_NE(volume->TopEdgesObj()->EdgeSet(model, 1), nullptr);
            EXPECT_NE(volume->BottomEdgesObj()->EdgeSet(model, 1), nullptr);
            int k = 0;
            while (volume->NthKLayerEdge(k))
                k++;
            EXPECT_EQ(k, 4);
            EXPECT_NE(volume->NthILayerEdge(0), nullptr);
            EXPECT_EQ(volume->NthILayerEdge(1), nullptr);
            EXPECT_NE(volume->NthJLayerEdge(0), nullptr);
            EXPECT_EQ(volume->NthJLayerEdge(1), nullptr);
            for (int n = 0; n < 4; n++) {
                StrovaEdgeSet *layer = volume->NthKLayerEdge(n)->EdgeSet(model, 1);
                ASSERT_NE(layer, nullptr);
                EXPECT_EQ(layer->CountOfBoundaryLoop(), 1);
                EXPECT_EQ(layer->NthBoundaryLoop(0)->CountOfLoopEdge(), 4);
            }
        }
        // This compares pointers: the two block units share one edge set at their common surface,
        // so a change made through one is seen by the other.
        EXPECT_EQ(lower->TopEdgesObj()->EdgeSet(model, 1), upper->BottomEdgesObj()->EdgeSet(model, 1));
        // Side 1 faces the next block. It lies on the fault between blocks 1 and 2, then on that
        // between 2 and 3, and for the last block, which has no neighbour there, on the outer
        // boundary.
        EXPECT_EQ(Str(lower->NthBlockUnitSide(1)->Section()->SectionName()), blk == 0   ? "boundary blocks 1, 2"
                                                                             : blk == 1 ? "boundary blocks 2, 3"
                                                                                        : "eastern boundary");
    }
}

TEST_F(CorvelModel, KLayerLoopsReuseTheLatticeWhereItLies)
{
    // Block 1's lower block unit: its base loop lies on the bottom surface at depth 0.
    StrovaMacroVolume *volume = BlockUnit(0, 1)->NthMacroVolume(0);
    StrovaEdgeSet *base = volume->BottomEdgesObj()->EdgeSet(model, 1);
    ASSERT_NE(base, nullptr);
    StrovaTrimLoop *baseLoop = base->NthBoundaryLoop(0);
    ASSERT_EQ(baseLoop->CountOfLoopEdge(), 4);
    StrovaWireframe *lattice = Section("boundary blocks 2, 3")->Wireframe();
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE("layer " + std::to_string(k));
        StrovaEdgeSet *layer = volume->NthKLayerEdge(k)->EdgeSet(model, 1);
        ASSERT_NE(layer, nullptr);
        // The layer's edge set must be in the same wireframe as the base's, since the polyline
        // checks below compare owners.
        EXPECT_EQ(layer->Owner(), base->Owner());
        StrovaTrimLoop *loop = layer->NthBoundaryLoop(0);
        ASSERT_EQ(loop->CountOfLoopEdge(), 4);
        for (int e = 0; e < 4; e++) {
            StrovaTrimEdge *edge = loop->NthLoopEdge(e);
            StrovaTrimEdge *baseEdge = baseLoop->NthLoopEdge(e);
            // Edges are compared by position, so a layer's loop must start at the same corner and
            // run the same way round as the base loop.
            EXPECT_EQ(edge->Direction(), baseEdge->Direction());
            StrovaTrimVertex *start = edge->StartingPoint(model);
            ASSERT_NE(start, nullptr);
            // The layers are 100 apart: layer 0 lies at the base's depth and layer 3 lies 300 from
            // it.
            EXPECT_EQ(start->Z(), baseEdge->StartingPoint(model)->Z() + 100.0 * k);
            StrovaPolyLine *line = edge->PolyLine(model);
            // Where a polyline comes from depends on the layer. Layer 0 uses the base loop's own
            // polylines, the very same objects. Layer 3 falls on polylines of the fault lattice
            // and borrows them. Layers 1 and 2 have nothing to borrow and keep theirs in the
            // wireframe of the base.
            if (k == 0)
                EXPECT_EQ(line, baseEdge->PolyLine(model));
            else if (k == 3)
                EXPECT_EQ(line->Owner(), lattice);
            else
                EXPECT_EQ(line->Owner(), base->Owner());
            EXPECT_EQ(line->PolyLineNodes()->Count(), 2);
        }
    }
}

TEST_F(CorvelModel, NorthernBoundaryCarriesTheThrowProperties)
{
    StrovaSection *northern = Section("northern boundary");
    ASSERT_EQ(northern->PropertyCount(), 5);
    for (int n = 0; n < 5; n++) {
        StrovaProperty *property = northern->NthStrovaProperty(n);
        // Four properties share the name "throw" and the last one is "throws", so here they have
        // to be told apart by index, not by name.
        EXPECT_EQ(Str(property->Data()->PropertyName()), n == 4 ? "throws" : "throw");
        EXPECT_EQ(property->TrimLoopCount(), 2) << n;
    }
    // The 9-wide cell array reads the 10-wide node buffer: cell n holds entry n's i·j.
    StrovaArrayFloat *p3 = static_cast<StrovaArrayFloat *>(northern->NthStrovaProperty(2)->Data());
    // 54 is 9 * 6 cells.
    ASSERT_EQ(p3->ValueLength(), 54);
    const struct
    {
        int ci, cj;
        float value;
    } cells[] = {{1, 1, 0.0f}, {2, 1, 1.0f}, {0, 0, 0.0f}, {8, 5, 3.0f * 5}, {5, 2, 3.0f * 2}};
    for (auto &cell : cells) {
        int n = cell.ci + 9 * cell.cj;
        EXPECT_EQ(p3->Value()[n], cell.value) << "cell " << cell.ci << "," << cell.cj;
    }

    StrovaLookup *waveforms = model->LookupNamed(T("Waveforms"));
    ASSERT_NE(waveforms, nullptr);
    StrovaLookupTable *slot4 = static_cast<StrovaLookupTable *>(waveforms->NthItem(4));
    ASSERT_EQ(slot4->Rows(), 15);
    // With 15 rows, indices 0 to 14 take one value for each row, and 14 * 4 = 56 agrees with 4 per
    // row. Index 16 = 15 + 1 is already past that first run and holds a value of another size,
    // 400.
    EXPECT_EQ(slot4->Translation()[1], 4.0f);
    EXPECT_EQ(slot4->Translation()[14], 56.0f);
    EXPECT_EQ(slot4->Translation()[16], 400.0f);

    ASSERT_EQ(northern->CountOfPropertyGroup(), 1);
    StrovaPropertyGroup *group = northern->NthPropertyGroup(0);
    ASSERT_EQ(group->TimeStepCount(), 4);
    EXPECT_EQ(Str(group->NthTimeStepGroup(3)->TimeStepName()), "3 month");
    // The group refers to the section's own property objects, not to copies, and in its own order:
    // the section's property 4 comes before its property 3.
    EXPECT_EQ(group->NthTimeStepGroup(0)->NthStrovaProperty(0), northern->NthStrovaProperty(4));
    EXPECT_EQ(group->NthTimeStepGroup(0)->NthStrovaProperty(1), northern->NthStrovaProperty(3));
}

TEST_F(CorvelModel, BlockUnitGeometriesCarryTheirPropertiesAndStatuses)
{
    for (int blk = 0; blk < 3; blk++) {
        EXPECT_EQ(model->NthStrovaBlock(blk)->NthStrovaBlockUnit(0)->Unit(), model->NthStrovaUnit(0));
        for (int u = 0; u < 2; u++) {
            SCOPED_TRACE("block " + std::to_string(blk) + " unit " + std::to_string(u));
            StrovaGeometry *geometry = BlockUnit(blk, u)->GridGeometry(0);
            StrovaGrid *grid = geometry->Grid();
            EXPECT_EQ(grid->Axis(0)->Count(), 4);
            EXPECT_EQ(grid->Axis(2)->Count(), 4);
            // The blocks lie side by side along the first axis, 300 apart, so block 2 starts at
            // 600.
            EXPECT_EQ(grid->Axis(0)->Origin(), 300.0f * blk);
            ASSERT_EQ(geometry->PropertyCount(), 10);
            StrovaProperty *propertyA = geometry->NthStrovaProperty(2);
            EXPECT_EQ(Str(propertyA->Data()->PropertyName()), "Property A");
            EXPECT_EQ(Str(propertyA->Data()->PropertyType()), "Type A");
            EXPECT_EQ(Str(propertyA->Data()->UnitOfMeasure()), "furlongs/fortnight");
            // The same name is found at index 2 and again at 7, so a lookup by name could not say
            // which one is meant.
            EXPECT_EQ(Str(geometry->NthStrovaProperty(7)->Data()->PropertyName()), "Property A");
            StrovaArrayFloat *a = static_cast<StrovaArrayFloat *>(propertyA->Data());
            ASSERT_EQ(a->ValueLength(), 27);
            // Four nodes on an axis leave 3 cells, hence 27 values, with cell (i, j, k) at i + 3 *
            // j + 9 * k. Both values fit i + 4 * j + 16 * k, the number of the cell's first node:
            // cell (2, 2, 2) gives 2 + 8 + 32 = 42, and cell (0, 1, 0) at index 3 gives 4.
            EXPECT_EQ(a->Value()[2 + 3 * 2 + 9 * 2], 42.0f);
            EXPECT_EQ(a->Value()[3], 4.0f);
            unsigned char *b = static_cast<StrovaArrayByte *>(geometry->NthStrovaProperty(3)->Data())->Value();
            ASSERT_NE(b, nullptr);
            // The values are read as unsigned bytes, so 255 has to be written as such and not as
            // -1.
            EXPECT_EQ(b[0], 255);
            EXPECT_EQ(b[7], 6);
            EXPECT_EQ(b[8], 255);
            unsigned short *c = static_cast<StrovaArrayShort *>(geometry->NthStrovaProperty(4)->Data())->Value();
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c[4], 4);
            EXPECT_EQ(c[5], 0);
            // The block number serves as the layer index here, so across the three blocks the
            // layers 0, 1 and 2 are looked at, one in each.
            EXPECT_EQ(geometry->KLayerID(blk), 99);
            EXPECT_EQ(geometry->CellStatus(1, 1, 0), StrovaGeometry::S_TRUNCATED);
            EXPECT_EQ(geometry->CellStatus(2, 2, 2), StrovaGeometry::S_INACTIVE);
            EXPECT_EQ(geometry->CellStatus(1, 0, 0), StrovaGeometry::S_ACTIVE);
        }
    }
}

TEST_F(CorvelModel, HorizonTwoSurfacesAreRefinedAndCarryTipLoops)
{
    for (int h = 0; h < 3; h++) {
        StrovaHorizon *horizon = model->NthStrovaHorizon(h);
        ASSERT_EQ(horizon->BlockUnitHorizonSurfaceCount(), 3);
        // The middle horizon has a second, finer surface in every block; the other two have just
        // the one.
        for (int s = 0; s < 3; s++)
            EXPECT_EQ(horizon->NthStrovaBlockUnitHorizonSurface(s)->IJSurfaceCount(), h == 1 ? 2 : 1);
    }
    StrovaBlockUnitHorizonSurface *top = model->NthStrovaHorizon(1)->NthStrovaBlockUnitHorizonSurface(0);
    // Splitting the 3 intervals between 4 nodes in two gives 2 * 3 + 1 = 7 nodes. Node (3, 3) is
    // then the centre of the surface, a point that a grid of 4 nodes does not have.
    EXPECT_EQ(top->NthIJSurface(1)->Grid()->Axis(0)->Count(), 7);
    EXPECT_FLOAT_EQ(top->NthIJSurface(1)->ZValueAt(3, 3), 600.0f);
    ASSERT_EQ(top->CountOfPropertyGroup(), 3);
    StrovaProperty *vectors = top->NthPropertyGroup(0)->NthTimeStepGroup(0)->NthStrovaProperty(4);
    ASSERT_EQ(vectors->TrimLoopCount(), 1);
    // The property holds a stub; the loop itself is looked up through the model, as with the edge
    // sets.
    StrovaTrimLoop *loop = vectors->NthTrimLoop(0)->TrimLoop(model, 1);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(Str(loop->LoopClass()), "tip loop");
}

TEST_F(CorvelModel, WellboresHaveTheirTrajectoriesSamplingsAndLogs)
{
    ASSERT_EQ(model->WellboreCount(), 3);
    for (int w = 0; w < 3; w++) {
        StrovaWellbore *wellbore = model->NthStrovaWellbore(w);
        EXPECT_EQ(Str(wellbore->WellboreName()), "Wellbore " + std::to_string(w + 1));
        ASSERT_EQ(wellbore->WellboreSamplingCount(), 2);
        for (int s = 0; s < 2; s++) {
            StrovaWellboreSampling *sampling = wellbore->NthStrovaWellboreSampling(s);
            EXPECT_EQ(sampling->Count(), 4954);
            ASSERT_EQ(sampling->WellborePropertyCount(), 2);
            StrovaArrayFloat *gr = static_cast<StrovaArrayFloat *>(sampling->NthStrovaWellboreProperty(1)->Data());
            ASSERT_NE(gr->Value(), nullptr);
            // The sum is formed in double and then narrowed, which can differ in the last bit from
            // a float sum, so the comparison allows for rounding.
            EXPECT_FLOAT_EQ(gr->Value()[10], static_cast<float>(16.0 + 2.4));
        }
        float x, y, z, md;
        wellbore->WellboreGeometry()->XYZMDAt(6, x, y, z, md);
        // Each well stands in the middle of its block: 150, 450 and 750 along x. Depth and
        // measured depth agree at 600, as they do on a straight vertical path measured from depth
        // 0.
        EXPECT_EQ(x, 300.0f * w + 150.0f);
        EXPECT_EQ(y, 150.0f);
        EXPECT_EQ(z, 600.0f);
        EXPECT_EQ(md, 600.0f);
    }
    float last = model->NthStrovaWellbore(0)->NthStrovaWellboreSampling(1)->MeasuredDepthAt(4953);
    // The last depth must be 772.978 and not the rounder 772.95. The two are 0.028 apart, well
    // above the 0.01 asked for in the second check.
    EXPECT_NEAR(last, 772.978, 0.001);
    EXPECT_GT(std::abs(last - 772.95f), 0.01f);
}

TEST_F(CorvelModel, ModelPropertyGroupsComeInCreationOrder)
{
    const char *names[7] = {"Surface group", "Surface node group", "Section 1 group", "Property A",
                            "Property B",    "Property C",         "Geobody group"};
    // The count is asserted first because the loop below asks for all seven by index.
    ASSERT_EQ(model->PropertyGroupCount(), 7);
    for (int n = 0; n < 7; n++)
        EXPECT_EQ(Str(model->NthStrovaModelPropertyGroup(n)->GroupName()), names[n]);
    EXPECT_EQ(model->NthStrovaModelPropertyGroup(0)->GroupCount(), 3);
    EXPECT_EQ(model->NthStrovaModelPropertyGroup(1)->GroupCount(), 6);
    // Groupings 3 to 5 are Properties A, B and C. Each has 6 groups, one for each of the 2 units
    // in the 3 blocks.
    for (int n = 3; n < 6; n++) {
        StrovaModelPropertyGroup *grouping = model->NthStrovaModelPropertyGroup(n);
        ASSERT_EQ(grouping->GroupCount(), 6);
        StrovaPropertyGroup *group = grouping->NthGroup(0);
        EXPECT_EQ(group->ParentBlockUnit(), model->NthStrovaUnit(0)->NthBlockUnit(0));
        ASSERT_EQ(group->TimeStepCount(), 5);
        // "Default Group" is the fifth and last time step, after the four others, so index 0 is
        // not the default.
        EXPECT_EQ(Str(group->NthTimeStepGroup(4)->TimeStepName()), "Default Group");
        // The first property of the first time step must bear the name of the grouping, which ties
        // the grouping to the right data.
        EXPECT_EQ(Str(group->NthTimeStepGroup(0)->NthStrovaProperty(0)->Data()->PropertyName()),
                  Str(grouping->GroupName()));
    }
}

TEST_F(CorvelModel, GeobodyPartsHaveTheirGridsAndBlockUnits)
{
    ASSERT_EQ(model->GeobodyCount(), 1);
    StrovaGeobody *geobody = model->NthStrovaGeobody(0);
    EXPECT_EQ(Str(geobody->BodyName()), "Body test 1");
    ASSERT_EQ(geobody->GeobodyPartCount(), 3);
    for (int p = 0; p < 2; p++) {
        StrovaGeobodyPart *part = geobody->NthBodyPart(p);
        ASSERT_EQ(part->GeometryCount(), 2);
        // Geometry 1 of the first two parts is the refined one, with 7 nodes along the axes
        // checked where a block unit's grid has 4. The third part has no geometry at all, so it is
        // left out of the loop.
        EXPECT_EQ(part->GridGeometry(1)->Grid()->Axis(0)->Count(), 7);
        EXPECT_EQ(part->GridGeometry(1)->Grid()->Axis(2)->Count(), 7);
        EXPECT_EQ(part->GridGeometry(1)->PropertyCount(), 5);
        EXPECT_EQ(part->CountOfPropertyGroup(), 2);
    }
    EXPECT_EQ(geobody->NthBodyPart(2)->GeometryCount(), 0);
    StrovaGeobodyPart *part1 = geobody->NthBodyPart(0);
    ASSERT_EQ(part1->BlockUnitCount(), 2);
    // Part 1 reaches across a fault: it covers the upper block units of two neighbouring blocks
    // and has two volumes.
    EXPECT_EQ(part1->NthBlockUnit(0), BlockUnit(0, 0));
    EXPECT_EQ(part1->NthBlockUnit(1), BlockUnit(1, 0));
    EXPECT_EQ(part1->CountOfVolumes(), 2);
}

TEST_F(CorvelModel, ColourTablesAndGlobalGeometryAreRegistered)
{
    StrovaColorTableList *tables = model->ColorTableList();
    ASSERT_EQ(tables->TypeCount(), 3);
    const struct
    {
        const char *type;
        int rows;
    } expected[3] = {{"type a", 7}, {"type b", 3}, {"type c", 7}};
    for (auto &table : expected) {
        StrovaColorTable *found = tables->TableFor(T(table.type));
        ASSERT_NE(found, nullptr) << table.type;
        // A table can be found before its rows have been read, so it is loaded where needed before
        // the rows are counted.
        if (!found->IsLoaded())
            found->Load();
        EXPECT_EQ(found->ColorRowCount(), table.rows) << table.type;
    }

    ASSERT_EQ(model->GeometryCount(), 1);
    StrovaGeometry *global = model->GridGeometry(0);
    ASSERT_EQ(global->GeometryUnitCount(), 2);
    EXPECT_EQ(global->NthGeometryUnit(0)->RelatedUnit(), model->NthStrovaUnit(0));
    // The two units share the layers 0 to 9 without overlap, but count in opposite directions:
    // unit 0 has its top at 9 and its bottom at 5, unit 1 its top at 0 and its bottom at 4. Code
    // using these indices must not assume that the top is the smaller one.
    EXPECT_EQ(global->NthGeometryUnit(0)->TopLayerNdx(), 9);
    EXPECT_EQ(global->NthGeometryUnit(0)->BottomLayerNdx(), 5);
    EXPECT_EQ(global->NthGeometryUnit(1)->TopLayerNdx(), 0);
    EXPECT_EQ(global->NthGeometryUnit(1)->BottomLayerNdx(), 4);
    StrovaArrayInt *ids = static_cast<StrovaArrayInt *>(global->PropertyNamed(T("BlockUnits"))->Data());
    // 729 is 9 * 9 * 9 cells. The values are identifiers of block units, so a cell can be traced
    // to the block unit it lies in.
    ASSERT_EQ(ids->ValueLength(), 729);
    EXPECT_EQ(ids->Value()[0], BlockUnit(0, 0)->Identifier());
    // The 10-wide buffer in the 9-wide cell array: entry (0, 1, 0) = 10 is cell (1, 1, 0).
    EXPECT_EQ(ids->Value()[3], BlockUnit(1, 0)->Identifier());
    // Entry 100 of the 10-wide buffer is (0, 0, 1), still in block 1. As a cell it is 1 + 9 * 2 +
    // 81 * 1, that is (1, 2, 1).
    EXPECT_EQ(ids->Value()[100], BlockUnit(0, 0)->Identifier());
    // This group is registered with the model itself, apart from the seven model property groups
    // counted in the test before last.
    ASSERT_EQ(model->StrovaPropertyGroupCount(), 1);
    StrovaPropertyGroup *group = model->NthStrovaPropertyGroup(0);
    EXPECT_EQ(Str(group->GroupName()), "Global testing");
    ASSERT_EQ(group->TimeStepCount(), 1);
    EXPECT_EQ(Str(group->NthTimeStepGroup(0)->TimeStepName()), "global time step one");
    // The time step must refer to the very property object that the global geometry finds by name.
    EXPECT_EQ(group->NthTimeStepGroup(0)->NthStrovaProperty(1), global->PropertyNamed(T("offset")));
}

} // namespace

#endif
