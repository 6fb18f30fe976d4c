// The main handler's integrity tests, model-file commands and wellbores, run
// as the program on the small model.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <unistd.h>

#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaEdgeSet.h"
#include "StrovaHorizon.h"
#include "StrovaPolyLine.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframe.h"
#include "tavish_models.hpp"
#include "tavish_run.hpp"

using tavish_models::Text;

namespace {

class IntegrityTest : public ::testing::Test
{
protected:
    void Build(const std::function<void(tavish_models::Small &)> &extra = nullptr)
    {
        ASSERT_TRUE(tavish_models::BuildSmallModel(dir.path, extra));
    }
    TempDir dir{"tavish_integrity_"};
};

// The wireframe callback's lines in the output.
std::vector<std::string> LoadingLines(const std::string &out)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at < out.size();) {
        size_t end = out.find('\n', at);
        end = end == std::string::npos ? out.size() : end + 1;
        if (out.compare(at, 18, "Loading wireframe ") == 0)
            lines.push_back(out.substr(at, end - at));
        at = end;
    }
    return lines;
}

// Two polylines between two trim vertices of the owner's wireframe, joined
// into one loop of two edges; the vertices' identifiers go to ends.
StrovaTrimLoop *TwoEdgeLoop(StrovaWireframeOwner *owner, const char *loopClass, int *ends = nullptr)
{
    StrovaTrimVertex *a = new StrovaTrimVertex(owner, 0.0, 0.0, 0.0);
    StrovaTrimVertex *b = new StrovaTrimVertex(owner, 1.0, 0.0, 0.0);
    if (ends != nullptr) {
        ends[0] = a->Identifier();
        ends[1] = b->Identifier();
    }
    StrovaPolyLine *there = new StrovaPolyLine(owner, a, b);
    StrovaPolyLine *back = new StrovaPolyLine(owner, b, a);
    StrovaTrimLoop *loop = new StrovaTrimLoop(owner, Text(loopClass));
    loop->AddLoopEdge(new StrovaTrimEdge(there, S_LEFT_TO_RIGHT));
    loop->AddLoopEdge(new StrovaTrimEdge(back, S_LEFT_TO_RIGHT));
    return loop;
}

// A section whose edge set holds one boundary loop, and a reference surface
// whose property refers to a loop of the reference surface's wireframe.
struct Linked
{
    int sectionWireframe = 0;
    int referenceWireframe = 0;
    int reference = 0;
    int trimEnds[2] = {0, 0}; // the vertices of the property's loop
};

void AddLinked(tavish_models::Small &s, Linked &ids)
{
    StrovaSection *section =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), s.model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    section->Edges()->AddBoundaryLoop(TwoEdgeLoop(section, "outer"));
    ids.sectionWireframe = section->Wireframe()->Identifier();

    StrovaReferenceSurface *reference = new StrovaReferenceSurface(
        s.model, StrovaCoordinateSystem::LUF, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 2, -999.0f, StrovaSurface::HORIZON);
    StrovaProperty *amplitude =
        new StrovaProperty(reference, Text("AMP"), Text("amplitude"), Text("1"), StrovaProperty::FRONT, -999.0f,
                           new float[4]{1, 2, 3, 4}, StrovaProperty::NODE_CENTERED, nullptr);
    amplitude->AddTrimLoop(TwoEdgeLoop(reference, "trim", ids.trimEnds));
    ids.referenceWireframe = reference->Wireframe()->Identifier();
    ids.reference = reference->Identifier();
}

// Reading wireframe data passes the library's progress texts to the console;
// the first "test edge pointers" reads every wireframe, so the answers are
// compared from the next command on.
TEST_F(IntegrityTest, ConsistentWireframesCountEveryLinkFound)
{
    Linked ids;
    Build([&](tavish_models::Small &s) { AddLinked(s, ids); });
    TavishResult r = RunOnModel(dir.path, "test edge pointers\ntest edge pointers\ntest vertex stubs\n"
                                          "test surface loops\n");
    std::vector<std::string> loaded = LoadingLines(r.out);
    std::string reading = r.out.substr(0, r.out.find("ready\n", 6) + 6);
    std::string found = "Found 1, Lost 0, out of 1\n";
    ASSERT_GE(reading.size(), found.size() + 6);
    EXPECT_EQ(reading.substr(reading.size() - found.size() - 6), found + "ready\n");
    // One edge set; two edges of two ends in the section's loop and two in
    // the free loop of the reference surface's wireframe; the reference
    // surface's loop points back at its property; the section has none.
    EXPECT_EQ(SkipAnswers(r.out, 1),
              Expect({found, "Found 8, Lost 0, out of 8\n", "Found 1, Lost 0, Wrong 0 out of 1\nNo loops found\n"}));
    std::string first = "Loading wireframe " + std::to_string(ids.sectionWireframe) + "\n";
    std::string second = "Loading wireframe " + std::to_string(ids.referenceWireframe) + "\n";
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), first), 1);
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), second), 1);

    // Dropping the data tells the callback once per wireframe read.
    TavishResult again = RunOnModel(dir.path, "test edge pointers\nunload wireframe\n");
    std::string dropped = SkipAnswers(again.out, 1);
    for (int id : {ids.sectionWireframe, ids.referenceWireframe}) {
        std::string line = "\nUnloading wireframe " + std::to_string(id) + "\n";
        size_t at = dropped.find(line);
        EXPECT_NE(at, std::string::npos) << dropped;
        EXPECT_EQ(dropped.find(line, at + 1), std::string::npos) << dropped;
    }
}

TEST_F(IntegrityTest, SurfaceLoopsChoosesTheFirstReferencePropertyWithALoop)
{
    Linked ids;
    Build([&](tavish_models::Small &s) { AddLinked(s, ids); });
    TavishResult r = RunOnModel(dir.path, "test edge pointers\nsurface loops\nshow p\n");
    auto stub = [&](const char *which, int end) {
        return std::string(which) + " point stub " + std::to_string(ids.referenceWireframe) + " - " +
               std::to_string(ids.trimEnds[end]) + "\n";
    };
    // The second edge starts where the first ended: no second start line.
    std::string loop = "TrimLoop->StrovaProperty back link available\n"
                       "Classification:trim\nFaceHint -1\n"
                       "TrimEdge->TrimLoop back link available\n" +
                       stub("Starting", 0) + "Loop 1, edge 1, start, x 0.000000, y 0.000000, z 0.000000\n" +
                       stub("Ending", 1) + "Loop 1, edge 1, end, x 1.000000, y 0.000000, z 0.000000\n" +
                       "TrimEdge->TrimLoop back link available\n" + stub("Starting", 1) + stub("Ending", 0) +
                       "Loop 1, edge 2, end, x 0.000000, y 0.000000, z 0.000000\n";
    std::string dump = "AMP - amplitude - 1 (not locked,front,node-centered)\nParent surface with id " +
                       std::to_string(ids.reference) + "\n" + loop + "Sample data\n1,1 = 4.000000\n";
    EXPECT_EQ(SkipAnswers(r.out, 1), Expect({loop, dump}));
}

// A loop of a horizon surface's property finds that property as its owner
// in the model the program opened.
TEST_F(IntegrityTest, SurfaceLoopsOfAHorizonSurfacePropertyPointBack)
{
    Build([](tavish_models::Small &s) {
        StrovaHorizon *horizon = new StrovaHorizon(Text("H1"), s.model);
        StrovaBlockUnitHorizonSurface *surface = new StrovaBlockUnitHorizonSurface(
            StrovaCoordinateSystem::LUF, horizon, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 2, -999.0f, StrovaSurface::HORIZON);
        StrovaProperty *amplitude =
            new StrovaProperty(surface, Text("AMP"), Text("amplitude"), Text("1"), StrovaProperty::FRONT, -999.0f,
                               new float[4]{1, 2, 3, 4}, StrovaProperty::NODE_CENTERED, nullptr);
        amplitude->AddTrimLoop(TwoEdgeLoop(surface, "trim"));
    });
    TavishResult r = RunOnModel(dir.path, "test edge pointers\ntest surface loops\n");
    EXPECT_EQ(SkipAnswers(r.out, 1), Expect({"Found 1, Lost 0, Wrong 0 out of 1\n"}));
}

TEST_F(IntegrityTest, WithoutWireframeLinksTheTestsCountNothing)
{
    Build();
    TavishResult r = RunOnModel(dir.path, "load wireframe\ntest edge pointers\ntest vertex stubs\n"
                                          "test surface loops\nsurface loops\ntest edge pointers now\n");
    // No wireframe of this model has data to read.
    EXPECT_TRUE(LoadingLines(r.out).empty());
    EXPECT_EQ(SkipAnswers(r.out, 1), Expect({"Found 0, Lost 0, out of 0\n", "Found 0, Lost 0, out of 0\n", "", "",
                                             // "test edge pointers" matches only exactly.
                                             ""}));
}

// ---------------------------------------------------------------------------
// Model files
// ---------------------------------------------------------------------------

TEST_F(IntegrityTest, TruncationOfASideFile)
{
    Build();
    TavishResult whole = RunOnModel(dir.path, "any trunc\n");
    EXPECT_EQ(whole.out, Expect({"no file truncated\n"}));

    // Cut the property data file of "PORO" short.
    tavish_models::Reopened probe(dir.File("m"));
    ASSERT_NE(probe.Geometry(), nullptr);
    std::string side =
        dir.File("m/m.bin." + std::to_string(probe.Geometry()->NthStrovaProperty(0)->Data()->Identifier()));
    std::string bytes = ReadAll(side);
    ASSERT_GT(bytes.size(), 10u) << side;
    WriteAll(side, bytes.substr(0, bytes.size() - 10));
    TavishResult cut = RunOnModel(dir.path, "any trunc\n");
    EXPECT_EQ(cut.out, Expect({"at least one file truncated\n"}));
}

TEST_F(IntegrityTest, SectionCoordinateVersion)
{
    Build([](tavish_models::Small &s) {
        // The section copies the node positions.
        float xyz[12] = {0, 1, 0, 1, 0, 0, 1, 1, 5, 6, 7, 8};
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), s.model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f,
                          xyz);
    });
    TavishResult r = RunOnModel(dir.path, "ver s 1 t\nver s 2\nver s\n");
    EXPECT_EQ(r.out, Expect({"Version 1\n", "", ""}));
}

// A value written and released moves the old data file to its backup:
// rollback restores it, commit keeps the new one.
TEST_F(IntegrityTest, RollbackRestoresAndCommitKeeps)
{
    Build();
    TavishResult back = RunOnModel(dir.path, "get p 1 1\nset 0 0 0 42\nrelease\nrollback\n");
    EXPECT_EQ(back.out, Expect({"", "", "", ""}));
    {
        tavish_models::Reopened reopened(dir.File("m"));
        ASSERT_NE(reopened.FloatValues(0), nullptr);
        EXPECT_EQ(reopened.FloatValues(0)[0], tavish_models::CellValue(0));
    }
    TavishResult kept = RunOnModel(dir.path, "get p 1 1\nset 0 0 0 42\nrelease\ncommit\nrollback\n");
    EXPECT_EQ(kept.out, Expect({"", "", "", "", ""}));
    tavish_models::Reopened reopened(dir.File("m"));
    ASSERT_NE(reopened.FloatValues(0), nullptr);
    EXPECT_EQ(reopened.FloatValues(0)[0], 42.0f);
    std::string side =
        dir.File("m/m.bin." + std::to_string(reopened.Geometry()->NthStrovaProperty(0)->Data()->Identifier()));
    EXPECT_EQ(access((side + ".bak").c_str(), F_OK), -1);
}

// ---------------------------------------------------------------------------
// Wellbores: "W1" has a regular sampling of four samples with "GR" and a
// listed one of three with "RES"
// ---------------------------------------------------------------------------

const std::string kGamma = "0 = 10.000000\n1 = 20.000000\n2 = 30.000000\n3 = 40.000000\n";
const std::string kResistivity = "0 = 1.500000\n1 = 2.500000\n2 = 3.500000\n";
const std::string kListW1 = "1 - W1\n  Sampling 1000.000000 0.500000\n    GR gamma API\n"
                            "  Sampling 0 - 1000.000000\n  Sampling 1 - 1010.000000\n  Sampling 2 - 1020.000000\n"
                            "    RES resistivity ohmm\n";
const std::string kTrajectory = "   0 - x:0.000000 y:0.000000 z:0.000000 md:1000.000000\n"
                                "   1 - x:1.000000 y:1.000000 z:10.000000 md:1010.000000\n"
                                "   2 - x:2.000000 y:2.000000 z:20.000000 md:1020.000000\n";

TEST_F(IntegrityTest, WellborePropertiesAreNumberedAcrossSamplings)
{
    Build();
    TavishResult r = RunOnModel(dir.path, "list w\nget wp 1\nget wp 2\nget wp 3\nget wp 0\nget wp\n"
                                          "drop wp 3\ndrop wp 1\nget wp 1\nlist w\nlist wg\nlist wg\n");
    EXPECT_EQ(r.out, Expect({kListW1, kGamma, kResistivity, "", "", "", "", "", kResistivity,
                             "1 - W1\n  Sampling 1000.000000 0.500000\n  Sampling 0 - 1000.000000\n"
                             "  Sampling 1 - 1010.000000\n  Sampling 2 - 1020.000000\n    RES resistivity ohmm\n",
                             // The trajectory is loaded for the dump and unloaded again.
                             "1 - W1\n" + kTrajectory, "1 - W1\n" + kTrajectory}));
}

TEST_F(IntegrityTest, SelectingAndDroppingWellbores)
{
    Build([](tavish_models::Small &s) {
        float trajectory[8] = {5, 6, 7, 8, 9, 10, 2000, 2010}; // copied
        StrovaWellbore *second =
            new StrovaWellbore(StrovaCoordinateSystem::LUF, s.model, Text("W2"), -999.0f, trajectory, 0, 2);
        StrovaWellboreSampling *sampling = new StrovaWellboreSampling(second, 2, 2000.0f, 10.0f);
        new StrovaWellboreProperty(sampling, Text("SON"), Text("sonic"), Text("us"), -999.0f, new float[2]{7, 8});
    });
    TavishResult r = RunOnModel(dir.path, "get w 2\nget wp 1\nget w 9\nget wp 1\nget w 2\ndrop w 1\nget wp 1\n"
                                          "drop w 5\nlist wg\ndrop w 1\nlist w\nget wp 1\ndrop wp 1\nget w 1\n");
    EXPECT_EQ(r.out, Expect({"", "0 = 7.000000\n1 = 8.000000\n",
                             // An empty selection defaults to the first wellbore.
                             "", kGamma, "",
                             // Dropping one leaves no current wellbore: the new first one follows.
                             "", "0 = 7.000000\n1 = 8.000000\n", "",
                             "1 - W2\n   0 - x:5.000000 y:7.000000 z:9.000000 md:2000.000000\n"
                             "   1 - x:6.000000 y:8.000000 z:10.000000 md:2010.000000\n",
                             // No wellbores left: nothing to list, read or drop.
                             "", "", "", "", ""}));
}

} // namespace

namespace {

// Side files that are gone: the trajectory prints no nodes and the property
// no values, and nothing is read past what loaded.
TEST_F(IntegrityTest, MissingSideFilesPrintNothingOfTheirValues)
{
    Build();
    {
        tavish_models::Reopened probe(dir.File("m"));
        ASSERT_NE(probe.model, nullptr);
        StrovaWellbore *well = probe.model->NthStrovaWellbore(0);
        ASSERT_NE(well, nullptr);
        std::string stem = dir.File("m/m.bin.");
        ASSERT_EQ(unlink((stem + std::to_string(well->WellboreGeometry()->Identifier())).c_str()), 0);
        StrovaWellboreProperty *gamma = well->NthStrovaWellboreSampling(0)->NthStrovaWellboreProperty(0);
        ASSERT_EQ(unlink((stem + std::to_string(gamma->Data()->Identifier())).c_str()), 0);
    }
    TavishResult r = RunOnModel(dir.path, "list wg\nget wp 1\nget wp 2\n");
    EXPECT_EQ(r.out, Expect({"1 - W1\n", "", kResistivity}));
}

} // namespace
