// The rules that read side data: closed macro volumes, the grids' references to fault sections,
// tip loops, parameterised trim loops and the two property-grouping rules. Each rule's
// verdicts come as one table per kind of model; the loads table saves a model, reopens it with
// delayed loading and checks that every rule leaves geometries, coordinate arrays and
// triangulated surfaces as loaded as it found them.

#include "structure_fixture.hpp"
#include "recording_reporter.hpp"

#include "StrovaArray.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaClassificationContext.h"
#include "StrovaEdgeSet.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeometry.h"
#include "StrovaGoodVolumeRule.h"
#include "StrovaGrid.h"
#include "StrovaHaveFaultRelationshipsRule.h"
#include "StrovaHaveTipLoopRule.h"
#include "StrovaIJKCellPair.hpp"
#include "StrovaIJSurface.h"
#include "StrovaMacroVolume.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaParameterizedSurfaceRule.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaStandardModelPropertyGroupingRule.h"
#include "StrovaStandardPropertyGroupingRule.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaTripletArray.h"
#include "cSetStrovaPolyLineNode.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

template <typename Case>
std::string ParamName(const testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Four coordinates on a 2 x 2 patch: all X, then all Y, then all Z.
float kPatch[12] = {0, 1, 0, 1, 0, 0, 1, 1, 5, 5, 6, 6};

class SideDataRulesTest : public StructureTest
{
protected:
    STVERR Apply(StrovaRule &rule, StrovaModel *on = nullptr)
    {
        StrovaClassificationContext classification(on != nullptr ? on : model, nullptr, &reporter);
        return rule.apply(&classification);
    }

    StrovaBlockUnit *NewBlockUnit(StrovaUnit *in)
    {
        return new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, in, 0.0f, 1.0f, 0, 3, 0.0f, 1.0f, 0, 3, 0.0f,
                                   1.0f, 0, 3, -999.0f);
    }

    StrovaGeometry *NewModelGeometry()
    {
        StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LDF, 0, 3, 0, 3, 0, 3);
        StrovaGeometry *geometry = new StrovaGeometry(model, grid, -999.0f);
        model->AddGeometry(geometry);
        return geometry;
    }

    // A fault (or other) section on an irregular 2 x 2 patch with coordinates.
    StrovaSection *NewSection(const char *name, StrovaSurface::SurfaceType type = StrovaSurface::FAULT)
    {
        return new StrovaSection(StrovaCoordinateSystem::LUF, Text(name), model, type, 0, 2, 0, 2, -999.0f, kPatch);
    }

    // A fault section whose patch follows two regular axes.
    StrovaSection *NewRegularSection(const char *name)
    {
        return new StrovaSection(StrovaCoordinateSystem::LUF, Text(name), model, StrovaSurface::FAULT, nullptr, 0.0f,
                                 1.0f, 0, 2, nullptr, 0.0f, 1.0f, 0, 2, -999.0f);
    }

    static StrovaTriangulatedSurface *Triangulate(StrovaSurface *surface)
    {
        float xyz[9] = {0, 1, 0, 0, 0, 1, 5, 5, 5};
        int corners[3] = {0, 1, 2};
        return surface->CreateTriangulatedSurface(3, xyz, 1, corners);
    }

    // A polyline of the owner's wireframe with that many inner nodes.
    static StrovaPolyLine *Line(StrovaWireframeOwner *owner, StrovaTrimVertex *left, StrovaTrimVertex *right,
                                int inner = 0)
    {
        StrovaPolyLine *line = new StrovaPolyLine(owner, left, right);
        for (int i = 0; i < inner; i++)
            *line->PolyLineNodes() += new StrovaPolyLineNode(owner->ParentModel()->Context(), 0.5 + i, 0.5, 0.0);
        return line;
    }

    // A loop of one forward edge per polyline.
    static StrovaTrimLoop *Loop(StrovaWireframeOwner *owner, const std::vector<StrovaPolyLine *> &lines)
    {
        StrovaTrimLoop *loop = new StrovaTrimLoop(owner, Text("loop"));
        for (StrovaPolyLine *line : lines)
            loop->AddLoopEdge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
        return loop;
    }

    RecordingReporter reporter;
};

// ---------------------------------------------------------------------------------------------
// Closed macro volumes

// Edge sets written as boundary loops separated by "|", each a string of polyline letters,
// then "/" and interior loops; "-" for no edge set at all. A to E are open lines between
// the corners of a triangle, L a closed line with an inner node, l one without.
struct VolumeCase
{
    const char *name;
    const char *top;
    const char *bottom;
    const char *side;
    bool bottomIsTop;
    STVERR expected;
};

class SideDataRulesVolume : public SideDataRulesTest, public testing::WithParamInterface<VolumeCase>
{
protected:
    void SetUp() override
    {
        SideDataRulesTest::SetUp();
        // A first block unit whose volume is closed by two edge sets, so that the case's
        // volume, in a block unit of a second unit, is the one that decides.
        StrovaBlockUnit *closed = NewBlockUnit(unit);
        BuildLines(closed);
        Fill(closed, closed->NthMacroVolume(0), "ABC", "ABC", "-", false);
        lines.clear();
        second = new StrovaUnit(Text("U2"), model);
        tested = NewBlockUnit(second);
        lease = NewSection("L1", StrovaSurface::LEASE_BOUNDARY);
        BuildLines(tested);
    }

    void BuildLines(StrovaBlockUnit *owner)
    {
        StrovaTrimVertex *a = new StrovaTrimVertex(owner, 0.0, 0.0, 0.0);
        StrovaTrimVertex *b = new StrovaTrimVertex(owner, 1.0, 0.0, 0.0);
        StrovaTrimVertex *c = new StrovaTrimVertex(owner, 0.0, 1.0, 0.0);
        lines['A'] = Line(owner, a, b);
        lines['B'] = Line(owner, b, c);
        lines['C'] = Line(owner, c, a);
        lines['D'] = Line(owner, c, a, 1);
        lines['E'] = Line(owner, a, c);
        lines['L'] = Line(owner, a, a, 2);
        lines['l'] = Line(owner, b, b);
    }

    void FillEdgeSet(StrovaBlockUnit *owner, StrovaEdgeSet *edgeSet, const std::string &text)
    {
        std::vector<std::string> kinds = Split(text, '/');
        for (size_t k = 0; k < kinds.size(); k++) {
            if (k == 0 && kinds[0].empty())
                continue;
            for (const std::string &loopText : Split(kinds[k], '|')) {
                std::vector<StrovaPolyLine *> used;
                for (char letter : loopText)
                    used.push_back(lines.at(letter));
                StrovaTrimLoop *loop = Loop(owner, used);
                if (k == 0)
                    edgeSet->AddBoundaryLoop(loop);
                else
                    edgeSet->AddInteriorLoop(loop);
            }
        }
    }

    void Fill(StrovaBlockUnit *owner, StrovaMacroVolume *volume, const std::string &top, const std::string &bottom,
              const std::string &side, bool bottomIsTop)
    {
        StrovaEdgeSet *topSet = nullptr;
        if (top != "-") {
            topSet = new StrovaEdgeSet(owner);
            FillEdgeSet(owner, topSet, top);
            volume->SetTopEdge(topSet);
        }
        if (bottomIsTop) {
            volume->SetBottomEdge(topSet);
        } else if (bottom != "-") {
            StrovaEdgeSet *bottomSet = new StrovaEdgeSet(owner);
            FillEdgeSet(owner, bottomSet, bottom);
            volume->SetBottomEdge(bottomSet);
        }
        if (side != "-") {
            StrovaBlockUnitSide *onLease = new StrovaBlockUnitSide(lease);
            volume->AddBlockUnitSide(onLease);
            ASSERT_NE(onLease->Edges(), nullptr);
            FillEdgeSet(owner, onLease->Edges(), side);
        }
    }

    std::map<char, StrovaPolyLine *> lines;
    StrovaUnit *second = nullptr;
    StrovaBlockUnit *tested = nullptr;
    StrovaSection *lease = nullptr;
};

TEST_P(SideDataRulesVolume, Verdict)
{
    const VolumeCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Fill(tested, tested->NthMacroVolume(0), c.top, c.bottom, c.side, c.bottomIsTop));
    StrovaGoodVolumeRule rule;
    EXPECT_EQ(Apply(rule), c.expected);
}

INSTANTIATE_TEST_SUITE_P(SideDataRules, SideDataRulesVolume,
                         testing::Values(VolumeCase{"TopEdgesOnly", "ABC", "-", "-", false, -1},
                                         VolumeCase{"NoEdgeSets", "-", "-", "-", false, -1},
                                         VolumeCase{"TopAndBottomShareEveryLine", "ABC", "ABC", "-", false, 0},
                                         VolumeCase{"ClosedByTopBottomAndSide", "ABC", "ABD", "CD", false, 0},
                                         VolumeCase{"LineUsedThreeTimes", "ABC", "ABD", "CDA", false, -1},
                                         VolumeCase{"LineUsedOnce", "ABC", "ABD", "-", false, -1},
                                         VolumeCase{"SideWithoutBoundaryLoops", "ABC", "ABC", "", false, -1},
                                         VolumeCase{"LoopWithoutEdges", "ABC|", "ABC", "-", false, -1},
                                         VolumeCase{"OneEdgeLoopOnLineWithInnerNodes", "L", "L", "-", false, 0},
                                         VolumeCase{"OneEdgeLoopOnBareLine", "l", "l", "-", false, -1},
                                         VolumeCase{"InteriorLoopsNotCounted", "ABC/E", "ABC/EE", "-", false, 0},
                                         // One edge set as top and bottom is gathered once: it closes nothing.
                                         VolumeCase{"SameEdgeSetAsTopAndBottom", "ABC", "-", "-", true, -1}),
                         ParamName<VolumeCase>);

TEST_F(SideDataRulesTest, VolumeCountsLinesOfManyEdgesAcrossTheVolume)
{
    // A large fan of lines, each used once on top and once at the bottom, passes; one line used
    // a third time, by the last edge of the side, fails.
    StrovaBlockUnit *owner = NewBlockUnit(unit);
    StrovaSection *lease = NewSection("L1", StrovaSurface::LEASE_BOUNDARY);
    std::vector<StrovaPolyLine *> fan;
    StrovaTrimVertex *hub = new StrovaTrimVertex(owner, 0.0, 0.0, 0.0);
    for (int i = 0; i < 3000; i++)
        fan.push_back(Line(owner, hub, new StrovaTrimVertex(owner, 1.0, static_cast<double>(i), 0.0)));
    StrovaMacroVolume *volume = owner->NthMacroVolume(0);
    StrovaEdgeSet *top = new StrovaEdgeSet(owner);
    top->AddBoundaryLoop(Loop(owner, fan));
    volume->SetTopEdge(top);
    StrovaEdgeSet *bottom = new StrovaEdgeSet(owner);
    bottom->AddBoundaryLoop(Loop(owner, std::vector<StrovaPolyLine *>(fan.begin(), fan.begin() + 2000)));
    volume->SetBottomEdge(bottom);
    StrovaBlockUnitSide *side = new StrovaBlockUnitSide(lease);
    volume->AddBlockUnitSide(side);
    side->Edges()->AddBoundaryLoop(Loop(owner, std::vector<StrovaPolyLine *>(fan.begin() + 2000, fan.end())));

    StrovaGoodVolumeRule rule;
    EXPECT_EQ(Apply(rule), 0);
    side->Edges()->NthBoundaryLoop(0)->AddLoopEdge(new StrovaTrimEdge(fan[0], S_RIGHT_TO_LEFT));
    StrovaGoodVolumeRule again;
    EXPECT_EQ(Apply(again), -1);
}

// ---------------------------------------------------------------------------------------------
// Grids' references to fault sections

enum class Mark
{
    StairSteps,
    SurfaceToGrid,
    SurfaceCell
};

// Which section (0 and 1 faults, 2 a lease boundary) a geometry (0 the model's own, 1 the
// block unit's) refers to, and how; patch 1 is a second IJ surface of the section.
struct Reference
{
    Mark how;
    int section;
    int geometry;
    int patch;
};

struct RelationCase
{
    const char *name;
    int faults;
    bool geometries;
    std::vector<Reference> references;
    STVERR expected;
};

class SideDataRulesRelations : public SideDataRulesTest, public testing::WithParamInterface<RelationCase>
{
};

TEST_P(SideDataRulesRelations, Verdict)
{
    const RelationCase &c = GetParam();
    std::vector<StrovaSection *> sections;
    for (int i = 0; i < c.faults; i++)
        sections.push_back(NewSection(i == 0 ? "F1" : "F2"));
    sections.resize(2, nullptr);
    sections.push_back(NewSection("L1", StrovaSurface::LEASE_BOUNDARY));
    for (StrovaSection *section : sections) {
        if (section != nullptr)
            new StrovaIJSurface(section, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, kPatch);
    }
    std::vector<StrovaGeometry *> geometries;
    if (c.geometries) {
        geometries.push_back(NewModelGeometry());
        geometries.push_back(NewBlockUnit(unit)->GridGeometry(0));
    }
    for (const Reference &r : c.references) {
        StrovaIJSurface *patch = sections.at(static_cast<size_t>(r.section))->NthIJSurface(r.patch);
        StrovaGeometry *geometry = geometries.at(static_cast<size_t>(r.geometry));
        switch (r.how) {
        case Mark::StairSteps:
            geometry->SetStairSteppedSurface(patch, new StrovaIJKCellPair[1]{{0, 0, 0, 1, 1, 0, 0, 2}}, 1);
            break;
        case Mark::SurfaceToGrid:
            geometry->SetSurfaceIntersection(patch, new int[2]{0, 1}, new int[2]{0, 1}, 2);
            break;
        case Mark::SurfaceCell:
            geometry->SetSurfaceIntersection(patch, StrovaSurfaceCell::FRONT, 1, 1, 1, 0, nullptr);
            break;
        }
    }
    StrovaHaveFaultRelationshipsRule rule;
    EXPECT_EQ(Apply(rule), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    SideDataRules, SideDataRulesRelations,
    testing::Values(
        RelationCase{"NoFaultsNoGeometry", 0, false, {}, 0}, RelationCase{"NoFaultsWithGeometry", 0, true, {}, 0},
        RelationCase{"FaultWithoutGeometry", 1, false, {}, -1}, RelationCase{"FaultNoGridRefersTo", 1, true, {}, -1},
        RelationCase{"MarkedByStairSteps", 1, true, {{Mark::StairSteps, 0, 1, 0}}, 0},
        RelationCase{"MarkedBySurfaceToGrid", 1, true, {{Mark::SurfaceToGrid, 0, 0, 0}}, 0},
        RelationCase{"MarkedBySurfaceCell", 1, true, {{Mark::SurfaceCell, 0, 1, 0}}, 0},
        RelationCase{"MarkedThroughSecondPatch", 1, true, {{Mark::SurfaceCell, 0, 0, 1}}, 0},
        RelationCase{"OnlyTheLeaseBoundaryReferred", 1, true, {{Mark::StairSteps, 2, 0, 0}}, -1},
        RelationCase{"SecondFaultUnmarked", 2, true, {{Mark::StairSteps, 0, 0, 0}}, -1},
        RelationCase{
            "FaultsMarkedInDifferentGrids", 2, true, {{Mark::SurfaceToGrid, 1, 0, 0}, {Mark::StairSteps, 0, 1, 1}}, 0},
        RelationCase{
            "BothFaultsMarkedInOneGrid", 2, true, {{Mark::SurfaceCell, 1, 1, 0}, {Mark::SurfaceToGrid, 0, 1, 0}}, 0}),
    ParamName<RelationCase>);

// ---------------------------------------------------------------------------------------------
// Parameterised trim loops

// A loop of one edge along a line of four nodes (left vertex, two inner nodes, right vertex);
// each letter says where that node has a parameter: P the surface's first IJ surface, Q its
// second, T its triangulated form, B both P and T, - nowhere.
enum class Kind
{
    Section,
    Reference,
    HorizonSurface
};

struct ParameterCase
{
    const char *name;
    const char *nodes;
    bool triangulated;
    bool interior;
    Kind kind;
    STVERR expected;
};

class SideDataRulesParameters : public SideDataRulesTest, public testing::WithParamInterface<ParameterCase>
{
protected:
    StrovaSurface *NewSurface(Kind kind)
    {
        switch (kind) {
        case Kind::Reference:
            return new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f,
                                              StrovaSurface::HORIZON);
        case Kind::HorizonSurface:
            return new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, horizon, 0, 2, 0, 2, -999.0f,
                                                     StrovaSurface::HORIZON);
        case Kind::Section:
            break;
        }
        return NewSection("F1");
    }

    // The loop on the surface, its nodes parameterised as the letters say.
    StrovaTrimLoop *ParameterisedLoop(StrovaSurface *surface, const std::string &letters)
    {
        StrovaIJSurface *first = surface->NthIJSurface(0);
        StrovaIJSurface *second = surface->NthIJSurface(1);
        StrovaTriangulatedSurface *triangulated = surface->TriangulatedSurface();
        StrovaTrimVertex *left = new StrovaTrimVertex(surface, 0.0, 0.0, 0.0);
        StrovaTrimVertex *right = new StrovaTrimVertex(surface, 1.0, 1.0, 0.0);
        StrovaPolyLine *line = Line(surface, left, right, 2);
        for (int n = 0; n < 4; n++) {
            StrovaPolyLineNode *node = line->Traverse(n);
            char letter = letters.at(static_cast<size_t>(n));
            if (letter == 'P' || letter == 'B')
                node->SetUVValue(first, 0.25f * static_cast<float>(n), 0.5f);
            if (letter == 'Q')
                node->SetUVValue(second, 0.5f, 0.25f * static_cast<float>(n));
            if (letter == 'T' || letter == 'B')
                node->SetUVValue(triangulated, 0, 0.25f * static_cast<float>(n), 0.5f);
        }
        return Loop(surface, {line});
    }

    // The case's surface with a second IJ surface, its triangulated form when asked, and the
    // case's loop after a good boundary loop, so that the case's loop is the one that decides.
    void Build(const ParameterCase &c)
    {
        StrovaSurface *surface = NewSurface(c.kind);
        new StrovaIJSurface(surface, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, kPatch);
        if (c.triangulated) {
            ASSERT_NE(Triangulate(surface), nullptr);
        }
        StrovaEdgeSet *edges = surface->Edges();
        ASSERT_NE(edges, nullptr);
        edges->AddBoundaryLoop(ParameterisedLoop(surface, c.triangulated ? "BBBB" : "PPPP"));
        StrovaTrimLoop *loop = ParameterisedLoop(surface, c.nodes);
        if (c.interior)
            edges->AddInteriorLoop(loop);
        else
            edges->AddBoundaryLoop(loop);
    }
};

TEST_P(SideDataRulesParameters, Verdict)
{
    const ParameterCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Build(c));
    StrovaParameterizedSurfaceRule rule;
    EXPECT_EQ(Apply(rule), c.expected);
}

// The parameters name the IJ and triangulated surfaces by identifier: opened again, in
// either form, the model gets the verdict it got in memory.
TEST_P(SideDataRulesParameters, VerdictAfterReopening)
{
    const ParameterCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Build(c));
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        std::string name = binary ? "parameters.bin" : "parameters.txt";
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        std::unique_ptr<StrovaModel> opened = Reopen(name);
        ASSERT_NE(opened, nullptr);
        StrovaParameterizedSurfaceRule rule;
        EXPECT_EQ(Apply(rule, opened.get()), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SideDataRules, SideDataRulesParameters,
    testing::Values(ParameterCase{"AllOnFirstPatch", "PPPP", false, false, Kind::Section, 0},
                    ParameterCase{"ThirdNodeMissing", "PP-P", false, false, Kind::Section, -1},
                    ParameterCase{"ThirdNodeMissingInInteriorLoop", "PP-P", false, true, Kind::Section, -1},
                    ParameterCase{"ThirdNodeMissingOnReferenceSurface", "PP-P", false, false, Kind::Reference, -1},
                    ParameterCase{"ThirdNodeMissingOnHorizonSurface", "PP-P", false, true, Kind::HorizonSurface, -1},
                    ParameterCase{"AllOnHorizonSurface", "PPPP", false, false, Kind::HorizonSurface, 0},
                    ParameterCase{"NodesBeforeTheFirstParameterNotTested", "-PPP", false, false, Kind::Section, 0},
                    ParameterCase{"AllOnSecondPatch", "QQQQ", false, false, Kind::Section, 0},
                    ParameterCase{"SwitchingPatchesFails", "PQPP", false, false, Kind::Section, -1},
                    ParameterCase{"NoParametersNoTriangulation", "----", false, false, Kind::Section, -1},
                    ParameterCase{"AllOnTriangulation", "TTTT", true, false, Kind::Section, 0},
                    ParameterCase{"OneMissingOnTriangulation", "TT-T", true, true, Kind::Section, -1},
                    ParameterCase{"NoParametersWithTriangulation", "----", true, false, Kind::Section, -1},
                    ParameterCase{"PatchDecidesBeforeTriangulation", "PPPP", true, false, Kind::Reference, 0},
                    ParameterCase{"AllOnReferenceSurface", "PPPP", false, false, Kind::Reference, 0},
                    ParameterCase{"AllOnSecondPatchOfReferenceSurface", "QQQQ", false, true, Kind::Reference, 0},
                    ParameterCase{"AllOnTriangulationOfReferenceSurface", "TTTT", true, false, Kind::Reference, 0},
                    ParameterCase{"OneMissingOnTriangulationOfReferenceSurface", "TT-T", true, false, Kind::Reference,
                                  -1}),
    ParamName<ParameterCase>);

TEST_F(SideDataRulesTest, ParametersLargestFloatMeansNone)
{
    // A parameter stored as the largest float is no parameter; the next float below it is one.
    StrovaSection *section = NewSection("F1");
    StrovaIJSurface *patch = section->NthIJSurface(0);
    StrovaTrimVertex *left = new StrovaTrimVertex(section, 0.0, 0.0, 0.0);
    StrovaTrimVertex *right = new StrovaTrimVertex(section, 1.0, 0.0, 0.0);
    left->SetUVValue(patch, 0.0f, 0.0f);
    right->SetUVValue(patch, FLT_MAX, 0.0f);
    section->Edges()->AddBoundaryLoop(Loop(section, {Line(section, left, right)}));
    StrovaParameterizedSurfaceRule rule;
    EXPECT_EQ(Apply(rule), -1);
    right->SetUVValue(patch, std::nextafter(FLT_MAX, 0.0f), 0.0f);
    StrovaParameterizedSurfaceRule again;
    EXPECT_EQ(Apply(again), 0);
}

// ---------------------------------------------------------------------------------------------
// Property groups: one full owner-by-type set per group

struct Placed
{
    int geometry;
    const char *type;
};

enum class Holder
{
    Model,
    Unit,
    Geobody
};

struct GroupingCase
{
    const char *name;
    Holder holder;
    std::vector<std::vector<Placed>> steps;
    STVERR expected;
};

// Three geometries of the model's own to lay properties on.
class SideDataRulesGroupingBase : public SideDataRulesTest
{
protected:
    void SetUp() override
    {
        SideDataRulesTest::SetUp();
        for (int i = 0; i < 3; i++)
            geometries.push_back(NewModelGeometry());
    }

    StrovaProperty *On(int geometry, const char *type)
    {
        return new StrovaProperty(geometries.at(static_cast<size_t>(geometry)), Text("P"),
                                  type != nullptr ? Text(type) : nullptr, Text("u"), -999.0f, new float[8](),
                                  StrovaProperty::CELL_CENTERED);
    }

    void Fill(StrovaPropertyGroup *group, const std::vector<std::vector<Placed>> &steps)
    {
        int n = 0;
        for (const std::vector<Placed> &placed : steps) {
            StrovaTimeStepGroup *step = new StrovaTimeStepGroup(("T" + std::to_string(n++)).c_str(), group);
            for (const Placed &p : placed)
                step->AddProperty(On(p.geometry, p.type));
        }
    }

    std::vector<StrovaGeometry *> geometries;
};

class SideDataRulesGrouping : public SideDataRulesGroupingBase, public testing::WithParamInterface<GroupingCase>
{
};

TEST_P(SideDataRulesGrouping, Verdict)
{
    const GroupingCase &c = GetParam();
    // A passing group of the model comes first, so that the case's group decides.
    Fill(new StrovaPropertyGroup(Text("Good"), model), {{{0, "A"}, {1, "A"}}});
    StrovaPropertyGroup *group = nullptr;
    switch (c.holder) {
    case Holder::Model:
        group = new StrovaPropertyGroup(Text("G"), model);
        break;
    case Holder::Unit:
        group = new StrovaPropertyGroup(Text("G"), new StrovaBlockUnit(block, unit));
        ASSERT_EQ(unit->NthStrovaPropertyGroup(0), group);
        break;
    case Holder::Geobody: {
        StrovaGeobody *geobody = new StrovaGeobody(Text("G1"), model);
        group = new StrovaPropertyGroup(Text("G"), new StrovaGeobodyPart(geobody));
        ASSERT_EQ(geobody->NthStrovaPropertyGroup(0), group);
        break;
    }
    }
    Fill(group, c.steps);
    StrovaStandardPropertyGroupingRule rule;
    EXPECT_EQ(Apply(rule), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    SideDataRules, SideDataRulesGrouping,
    testing::Values(
        GroupingCase{"CrossedStepsOfModelGroup", Holder::Model, {{{0, "A"}}, {{1, "B"}}}, -1},
        GroupingCase{"CrossedStepsOfUnitGroup", Holder::Unit, {{{0, "A"}}, {{1, "B"}}}, -1},
        GroupingCase{"CrossedStepsOfGeobodyGroup", Holder::Geobody, {{{0, "A"}}, {{1, "B"}}}, -1},
        GroupingCase{"FullSetOfModelGroup", Holder::Model, {{{0, "A"}, {1, "B"}}, {{0, "B"}, {1, "A"}}}, 0},
        GroupingCase{"FullSetOfUnitGroup", Holder::Unit, {{{0, "A"}, {1, "A"}}, {{1, "B"}, {0, "B"}}}, 0},
        GroupingCase{"FullSetOfGeobodyGroup", Holder::Geobody, {{{0, "A"}, {1, "B"}, {0, "B"}, {1, "A"}}}, 0},
        GroupingCase{"SameTypeTwiceOnOneOwnerInOneStep", Holder::Model, {{{0, "A"}, {0, "A"}}}, -1},
        GroupingCase{"SameTypeOnOneOwnerInTwoSteps", Holder::Model, {{{0, "A"}}, {{0, "A"}}}, 0},
        GroupingCase{"TypeMissingOnOneOwner", Holder::Model, {{{0, "A"}, {1, "A"}, {2, "A"}, {0, "B"}, {2, "B"}}}, -1},
        GroupingCase{"NoTypeTextCountsAsEmpty", Holder::Model, {{{0, ""}, {0, nullptr}}}, -1},
        GroupingCase{"EmptyTypeOnEveryOwner", Holder::Model, {{{0, nullptr}, {1, ""}}}, 0},
        GroupingCase{"EmptyGroup", Holder::Unit, {}, 0}),
    ParamName<GroupingCase>);

// ---------------------------------------------------------------------------------------------
// Model property groups: every group on the same owners

struct ModelGroupingCase
{
    const char *name;
    // Per property group, per time step, the geometries its properties lie on.
    std::vector<std::vector<std::vector<int>>> groups;
    STVERR expected;
};

class SideDataRulesModelGrouping : public SideDataRulesGroupingBase,
                                   public testing::WithParamInterface<ModelGroupingCase>
{
};

TEST_P(SideDataRulesModelGrouping, Verdict)
{
    const ModelGroupingCase &c = GetParam();
    // A first model property group that passes, so that the case's decides.
    StrovaModelPropertyGroup *good = new StrovaModelPropertyGroup(Text("Good"), model);
    StrovaPropertyGroup *single = new StrovaPropertyGroup(Text("S"), model);
    Fill(single, {{{2, "A"}}});
    good->AddGroup(single);

    StrovaModelPropertyGroup *tested = new StrovaModelPropertyGroup(Text("MG"), model);
    int n = 0;
    for (const auto &steps : c.groups) {
        StrovaPropertyGroup *group = new StrovaPropertyGroup(Text(("G" + std::to_string(n++)).c_str()), model);
        std::vector<std::vector<Placed>> placed;
        for (const std::vector<int> &owners : steps) {
            placed.emplace_back();
            for (int owner : owners)
                placed.back().push_back({owner, "A"});
        }
        Fill(group, placed);
        tested->AddGroup(group);
    }
    StrovaStandardModelPropertyGroupingRule rule;
    EXPECT_EQ(Apply(rule), c.expected);
}

INSTANTIATE_TEST_SUITE_P(SideDataRules, SideDataRulesModelGrouping,
                         testing::Values(ModelGroupingCase{"SecondOnFewerOwners", {{{0, 1}}, {{0}}}, -1},
                                         ModelGroupingCase{"SecondOnAnotherOwner", {{{0, 1}}, {{0, 2}}}, -1},
                                         ModelGroupingCase{"SecondOnSameOwnersReordered", {{{0, 1}}, {{1, 0}}}, 0},
                                         ModelGroupingCase{"OwnersSpreadOverTimeSteps", {{{0}, {1}}, {{1}, {0, 1}}}, 0},
                                         ModelGroupingCase{"FirstPropertyOfAStepCounts", {{{0, 1}}, {{2, 0, 1}}}, -1},
                                         ModelGroupingCase{"ThirdGroupDiffers", {{{0}}, {{0}}, {{1}}}, -1},
                                         ModelGroupingCase{"SingleGroup", {{{0, 1, 2}}}, 0},
                                         ModelGroupingCase{"NoGroups", {}, 0}),
                         ParamName<ModelGroupingCase>);

// ---------------------------------------------------------------------------------------------
// Loads: what each rule reads from side files and leaves behind

// Whether each geometry, coordinate array and triangulated surface of a model is loaded, in a
// fixed order.
std::vector<int> LoadedState(StrovaModel *model)
{
    std::vector<int> state;
    StrovaGeometry *geometry;
    for (int i = 0; (geometry = model->GridGeometry(i)) != nullptr; i++)
        state.push_back(geometry->IsLoaded());
    StrovaBlock *block;
    for (int b = 0; (block = model->NthStrovaBlock(b)) != nullptr; b++) {
        StrovaBlockUnit *blockUnit;
        for (int u = 0; (blockUnit = block->NthStrovaBlockUnit(u)) != nullptr; u++) {
            for (int g = 0; (geometry = blockUnit->GridGeometry(g)) != nullptr; g++)
                state.push_back(geometry->IsLoaded());
        }
    }
    std::vector<StrovaSurface *> surfaces;
    StrovaSection *section;
    for (int i = 0; (section = model->NthStrovaSection(i)) != nullptr; i++)
        surfaces.push_back(section);
    StrovaReferenceSurface *reference;
    for (int i = 0; (reference = model->NthStrovaReferenceSurface(i)) != nullptr; i++)
        surfaces.push_back(reference);
    for (StrovaSurface *surface : surfaces) {
        StrovaIJSurface *patch;
        for (int i = 0; (patch = surface->NthIJSurface(i)) != nullptr; i++)
            state.push_back(patch->Geometry() != nullptr ? patch->Geometry()->IsLoaded() : -1);
        state.push_back(surface->TriangulatedSurface() != nullptr ? surface->TriangulatedSurface()->IsLoaded() : -1);
    }
    return state;
}

struct LoadsCase
{
    const char *name;
    std::function<StrovaRule *()> make;
    STVERR intact;
    STVERR broken;
    // The rule needs the wireframe data (for the tip-loop rule: a fault section without
    // bounds from its axes is there).
    bool loadsWireframe;
};

class SideDataRulesLoads : public SideDataRulesTest, public testing::WithParamInterface<LoadsCase>
{
protected:
    // Faults F1 (irregular patch, closed by the block unit's stair steps), F3 (a regular patch,
    // a surface-to-grid record of the model's second geometry) and F4 (a triangulated form); a
    // lease boundary with a triangulated form and a loop parameterised on it; a closed volume;
    // a property group with one full owner-by-type set and a model property group over it.
    // Broken, each rule meets one offence: a fault no grid refers to, a volume of top edges
    // only, a node without parameter, a type on one owner only, a group on fewer owners.
    void Build(bool broken)
    {
        StrovaGeometry *first = NewModelGeometry();
        StrovaGeometry *second = NewModelGeometry();
        StrovaBlockUnit *blockUnit = NewBlockUnit(unit);
        StrovaGeometry *third = blockUnit->GridGeometry(0);

        StrovaSection *f1 = NewSection("F1");
        StrovaSection *f3 = NewRegularSection("F3");
        StrovaSection *f4 = NewSection("F4");
        ASSERT_NE(Triangulate(f4), nullptr);
        third->SetStairSteppedSurface(f1->NthIJSurface(0), new StrovaIJKCellPair[1]{{0, 0, 0, 1, 1, 0, 0, 2}}, 1);
        second->SetSurfaceIntersection(f3->NthIJSurface(0), new int[2]{0, 1}, new int[2]{0, 1}, 2);
        third->SetSurfaceIntersection(f4->NthIJSurface(0), StrovaSurfaceCell::BACK, 0, 0, 0, 1, nullptr);
        if (broken)
            NewSection("F5");

        StrovaSection *lease = NewSection("L1", StrovaSurface::LEASE_BOUNDARY);
        StrovaTriangulatedSurface *triangulated = Triangulate(lease);
        StrovaTrimVertex *a = new StrovaTrimVertex(lease, 0.0, 0.0, 0.0);
        StrovaTrimVertex *b = new StrovaTrimVertex(lease, 1.0, 0.0, 0.0);
        StrovaTrimVertex *c = new StrovaTrimVertex(lease, 0.0, 1.0, 0.0);
        StrovaPolyLine *ab = Line(lease, a, b, 1);
        StrovaPolyLine *bc = Line(lease, b, c);
        StrovaPolyLine *ca = Line(lease, c, a);
        for (StrovaPolyLine *line : {ab, bc, ca}) {
            for (int n = 0; line->Traverse(n) != nullptr; n++) {
                if (!(broken && line == ab && n == 1))
                    line->Traverse(n)->SetUVValue(triangulated, 0, 0.1f, 0.1f);
            }
        }
        lease->Edges()->AddBoundaryLoop(Loop(lease, {ab, bc, ca}));

        StrovaMacroVolume *volume = blockUnit->NthMacroVolume(0);
        StrovaEdgeSet *top = new StrovaEdgeSet(blockUnit);
        top->AddBoundaryLoop(Loop(lease, {ab, bc, ca}));
        volume->SetTopEdge(top);
        if (!broken) {
            StrovaBlockUnitSide *side = new StrovaBlockUnitSide(lease);
            volume->AddBlockUnitSide(side);
            side->Edges()->AddBoundaryLoop(Loop(lease, {ab, bc, ca}));
        }

        auto property = [](StrovaGeometry *on, const char *type) {
            return new StrovaProperty(on, Text("P"), Text(type), Text("u"), -999.0f, new float[8](),
                                      StrovaProperty::CELL_CENTERED);
        };
        StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("G"), blockUnit);
        StrovaTimeStepGroup *step = new StrovaTimeStepGroup("T1", group);
        step->AddProperty(property(first, "A"));
        step->AddProperty(property(third, "A"));
        if (!broken)
            step->AddProperty(property(first, "B"));
        step->AddProperty(property(third, "B"));
        StrovaPropertyGroup *other = new StrovaPropertyGroup(Text("H"), model);
        StrovaTimeStepGroup *otherStep = new StrovaTimeStepGroup("T1", other);
        otherStep->AddProperty(property(first, "C"));
        if (!broken)
            otherStep->AddProperty(property(third, "C"));
        StrovaModelPropertyGroup *modelGroup = new StrovaModelPropertyGroup(Text("MG"), model);
        modelGroup->AddGroup(group);
        modelGroup->AddGroup(other);
    }
};

TEST_P(SideDataRulesLoads, LeavesSideDataAsFound)
{
    const LoadsCase &c = GetParam();
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken" : "intact");
        std::string name = broken ? "broken.bin" : "intact.bin";
        delete model;
        model = NewNorth();
        unit = new StrovaUnit(Text("U1"), model);
        block = new StrovaBlock(Text("B1"), model);
        ASSERT_NO_FATAL_FAILURE(Build(broken));
        ASSERT_NO_FATAL_FAILURE(Save(name, 1));

        for (bool preload : {false, true}) {
            SCOPED_TRACE(preload ? "some data loaded first" : "nothing loaded");
            std::unique_ptr<StrovaModel> opened = Reopen(name, true, false);
            ASSERT_NE(opened, nullptr);
            ASSERT_EQ(opened->IsWireframeLoaded(), 0);
            if (preload) {
                // What the rule finds loaded must stay loaded.
                ASSERT_EQ(opened->GridGeometry(1)->Load(), 1);
                ASSERT_EQ(opened->NthStrovaSection(0)->NthIJSurface(0)->Geometry()->Load(), 1);
                ASSERT_EQ(opened->NthStrovaSection(2)->TriangulatedSurface()->Load(), 1);
            }
            // Loading some side data may bring the wireframe data with it.
            STROVABOOL wireframeBefore = opened->IsWireframeLoaded();
            std::vector<int> before = LoadedState(opened.get());
            ASSERT_EQ(before[1], preload ? 1 : 0);
            std::unique_ptr<StrovaRule> rule(c.make());
            EXPECT_EQ(Apply(*rule, opened.get()), broken ? c.broken : c.intact);
            EXPECT_EQ(LoadedState(opened.get()), before);
            EXPECT_EQ(opened->IsWireframeLoaded(), wireframeBefore || c.loadsWireframe ? 1 : 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SideDataRules, SideDataRulesLoads,
    testing::Values(
        LoadsCase{"GoodVolume", [] { return new StrovaGoodVolumeRule(); }, 0, -1, true},
        LoadsCase{"HaveFaultRelationships", [] { return new StrovaHaveFaultRelationshipsRule(); }, 0, -1, false},
        LoadsCase{"HaveTipLoop", [] { return new StrovaHaveTipLoopRule(); }, 0, 0, true},
        LoadsCase{"ParameterizedSurface", [] { return new StrovaParameterizedSurfaceRule(); }, 0, -1, true},
        LoadsCase{"StandardPropertyGrouping", [] { return new StrovaStandardPropertyGroupingRule(); }, 0, -1, false},
        LoadsCase{"StandardModelPropertyGrouping", [] { return new StrovaStandardModelPropertyGroupingRule(); }, 0, -1,
                  false}),
    ParamName<LoadsCase>);

// The tip-loop rule finds no fault section to fail (a patch has two axes, so no section without
// triangulated form has full geometry) but still makes its loads: coordinate arrays for the
// length of the test, the wireframe data, kept, when no patch bounds the section.
struct TipLoopCase
{
    const char *name;
    bool regular;
    bool triangulated;
    bool coordinatesLoadedFirst;
    bool loadsWireframe;
};

class SideDataRulesTipLoop : public SideDataRulesTest, public testing::WithParamInterface<TipLoopCase>
{
};

TEST_P(SideDataRulesTipLoop, NeverFailsAndLoadsAsWritten)
{
    const TipLoopCase &c = GetParam();
    StrovaSection *fault = c.regular ? NewRegularSection("F1") : NewSection("F1");
    if (c.triangulated) {
        ASSERT_NE(Triangulate(fault), nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(Save("tip.txt", 0));
    std::unique_ptr<StrovaModel> opened = Reopen("tip.txt", true, false);
    ASSERT_NE(opened, nullptr);
    StrovaSection *reopened = opened->NthStrovaSection(0);
    StrovaTripletArray *coordinates = reopened->NthIJSurface(0)->Geometry();
    ASSERT_EQ(coordinates->IsLoaded(), 0);
    if (c.coordinatesLoadedFirst) {
        ASSERT_EQ(coordinates->Load(), 1);
    }

    StrovaHaveTipLoopRule rule;
    EXPECT_EQ(Apply(rule, opened.get()), 0);
    // A coordinate array loaded before the rule stays loaded; one it loads goes again.
    EXPECT_EQ(coordinates->IsLoaded(), c.coordinatesLoadedFirst ? 1 : 0);
    EXPECT_EQ(opened->IsWireframeLoaded(), c.loadsWireframe ? 1 : 0);
    if (c.triangulated) {
        EXPECT_EQ(reopened->TriangulatedSurface()->IsLoaded(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SideDataRules, SideDataRulesTipLoop,
                         testing::Values(TipLoopCase{"IrregularPatchBoundsTheSection", false, false, false, false},
                                         TipLoopCase{"IrregularPatchCoordinatesLoadedFirst", false, false, true, false},
                                         TipLoopCase{"RegularPatchLeavesTheWireframeLoaded", true, false, false, true},
                                         TipLoopCase{"RegularPatchCoordinatesLoadedFirst", true, false, true, true},
                                         TipLoopCase{"TriangulatedSectionLoadsNothing", true, true, false, false}),
                         ParamName<TipLoopCase>);

TEST_F(SideDataRulesTest, TipLoopPassesSectionsWithOrWithoutClosedLoops)
{
    // With the wireframe data in memory, a regular fault with a closed tip loop, one with an
    // open loop and one without loops all pass, as does a model without sections.
    StrovaHaveTipLoopRule none;
    EXPECT_EQ(Apply(none), 0);
    StrovaSection *closed = NewRegularSection("F1");
    StrovaTrimVertex *a = new StrovaTrimVertex(closed, 0.0, 0.0, 0.0);
    StrovaTrimVertex *b = new StrovaTrimVertex(closed, 1.0, 0.0, 0.0);
    closed->Edges()->AddBoundaryLoop(Loop(closed, {Line(closed, a, b), Line(closed, b, a)}));
    StrovaSection *open = NewRegularSection("F2");
    StrovaTrimVertex *c = new StrovaTrimVertex(open, 0.0, 0.0, 0.0);
    StrovaTrimVertex *d = new StrovaTrimVertex(open, 1.0, 0.0, 0.0);
    open->Edges()->AddBoundaryLoop(Loop(open, {Line(open, c, d)}));
    NewRegularSection("F3");
    StrovaHaveTipLoopRule rule;
    EXPECT_EQ(Apply(rule), 0);
}

} // namespace
