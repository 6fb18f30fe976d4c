// The whole model through the classifier: every kind of object the rules read,
// saved in both forms, opened with delayed loading on and off and without its
// wireframe data, gives one report, the same each time; the classification
// reads the files and writes none of them.

#include "full_model.hpp"
#include "recording_reporter.hpp"

#include "StrovaClassificationContext.h"
#include "StrovaClassifier.h"
#include "StrovaEdgeSet.h"
#include "StrovaGeometryUnit.h"
#include "StrovaLogicalOrder.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaSurfaceCell.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "cSetString.h"
#include "cSetStrovaPolyLineNode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Split at one corner, so the geometry's vertex kind is the split line.
void Split(StrovaGeometry *geometry)
{
    geometry->SetCornerNode(0, 0, 0, 0, 0.5f, 0.5f, 10.0f);
}

// A cell-centred float property on a geometry of 2 x 2 x 2 cells.
StrovaProperty *CellProperty(StrovaGeometry *geometry, const char *name, const char *type)
{
    return new StrovaProperty(geometry, Text(name), Text(type), Text("-"), -1.0f, new float[8]{1, 2, 3, 4, 5, 6, 7, 8},
                              StrovaProperty::CELL_CENTERED);
}

// The model of the structure tests with what the rules also read: a second,
// empty block; a second horizon above the upper block unit and a logical order
// from U2 at the base up to H2; a second fault that the lower block unit's
// side lies on; both macro volumes closed by their edge sets; trim loops on the
// first fault parameterised on its IJ surface and one on the lease boundary
// parameterised on its triangulated surface; a model-level geometry with a
// geometry unit, nested refinements, an "LGRID" property and a surface cell on
// the second fault; every geometry of the grid walk split; property groups of
// the model, of both units and of the geobody, each a full owner-by-type set,
// and the model property group over the two units' groups.
class ClassifiedModelTest : public FullModelTest
{
protected:
    void SetUp() override
    {
        FullModelTest::SetUp();
        AddWhatTheRulesRead();
    }

    // A polyline of the owner from (x, 0, 0) to (x + 1, 0, 0) through one inner
    // node; every node of it is given, in traverse order.
    StrovaPolyLine *Line(StrovaWireframeOwner *owner, double x, std::vector<StrovaPolyLineNode *> *nodes = nullptr)
    {
        StrovaTrimVertex *left = new StrovaTrimVertex(owner, x, 0.0, 0.0);
        StrovaTrimVertex *right = new StrovaTrimVertex(owner, x + 1.0, 0.0, 0.0);
        StrovaPolyLine *line = new StrovaPolyLine(owner, left, right);
        StrovaPolyLineNode *inner = new StrovaPolyLineNode(&context, x + 0.5, 0.0, 0.0);
        *line->PolyLineNodes() += inner;
        if (nodes != nullptr)
            *nodes = {left, inner, right};
        return line;
    }

    StrovaTrimLoop *Loop(StrovaWireframeOwner *owner, std::initializer_list<StrovaPolyLine *> lines)
    {
        StrovaTrimLoop *loop = new StrovaTrimLoop(owner, Text("outline"));
        for (StrovaPolyLine *line : lines)
            loop->AddLoopEdge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
        return loop;
    }

    // Top [a], bottom [b], side [a, b]: each polyline bounds exactly two edges.
    void Close(StrovaBlockUnit *owner, StrovaMacroVolume *volume, StrovaBlockUnitSide *side, double x)
    {
        StrovaPolyLine *a = Line(owner, x);
        StrovaPolyLine *b = Line(owner, x + 10.0);
        volume->TopEdges()->AddBoundaryLoop(Loop(owner, {a}));
        volume->BottomEdges()->AddBoundaryLoop(Loop(owner, {b}));
        side->Edges()->AddBoundaryLoop(Loop(owner, {a, b}));
    }

    void AddWhatTheRulesRead()
    {
        new StrovaBlock(Text("B2"), model);

        StrovaHorizon *top = new StrovaHorizon(Text("H2"), model);
        StrovaLogicalOrder *order = model->LogicalOrder();
        order->InsertAtTop(second);
        order->InsertAtTop(horizon);
        order->InsertAtTop(unit);
        order->InsertAtTop(top);
        StrovaBlockUnitHorizonSurface *onTop = new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, top, 0, 2,
                                                                                 0, 2, -999.0f, StrovaSurface::HORIZON);
        onTop->SetBlockUnitBelowMe(upper);

        fault2 = new StrovaSection(StrovaCoordinateSystem::LUF, Text("F2"), model, StrovaSurface::FAULT, 0, 2, 0, 2,
                                   -999.0f);
        StrovaMacroVolume *upperVolume = upper->NthMacroVolume(0);
        Close(upper, upperVolume, upperVolume->NthBlockUnitSide(0), 0.0);
        StrovaMacroVolume *lowerVolume = lower->NthMacroVolume(0);
        StrovaBlockUnitSide *lowerSide = new StrovaBlockUnitSide(fault2);
        lowerVolume->AddBlockUnitSide(lowerSide);
        lowerVolume->SetTopEdge(new StrovaEdgeSet(lower));
        lowerVolume->SetBottomEdge(new StrovaEdgeSet(lower));
        Close(lower, lowerVolume, lowerSide, 100.0);

        // Every node of the fault's loops has a parameter on its IJ surface;
        // those of the lease boundary's loop on its triangulated surface only.
        StrovaIJSurface *faultFace = fault->NthIJSurface(0);
        std::vector<StrovaPolyLineNode *> nodes;
        StrovaPolyLine *rim = Line(fault, 200.0, &nodes);
        for (StrovaPolyLineNode *node : nodes)
            node->SetUVValue(faultFace, 0.25f, 0.5f);
        fault->Edges()->AddBoundaryLoop(Loop(fault, {rim}));
        StrovaPolyLine *hole = Line(fault, 210.0, &nodes);
        for (StrovaPolyLineNode *node : nodes)
            node->SetUVValue(faultFace, 0.75f, 0.5f);
        fault->Edges()->AddInteriorLoop(Loop(fault, {hole}));
        float corners[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        int face[3] = {0, 1, 2};
        StrovaTriangulatedSurface *triangles = lease->CreateTriangulatedSurface(3, corners, 1, face);
        StrovaPolyLine *edge = Line(lease, 300.0, &nodes);
        for (StrovaPolyLineNode *node : nodes)
            node->SetUVValue(triangles, 0, 0.25f, 0.25f);
        lease->Edges()->AddBoundaryLoop(Loop(lease, {edge}));

        global =
            new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 3, 0, 3, 0, 3), -999.0f);
        model->AddGeometry(global);
        Split(global);
        new StrovaGeometryUnit(global, unit, 0, 1);
        StrovaGeometry *refined = new StrovaGeometry(global, 7, 0, 1, nullptr, 0, 1, nullptr, 0, 1, nullptr);
        new StrovaGeometry(refined, 9, 0, 1, nullptr, 0, 1, nullptr, 0, 1, nullptr);
        StrovaProperty *globalIds = CellProperty(global, "LGRID", "index");
        global->SetSurfaceIntersection(fault2->NthIJSurface(0), StrovaSurfaceCell::FRONT, 1, 1, 1, 0,
                                       new float[8]{0, 0, 1, 0, 1, 1, 0, 1});

        StrovaGeometry *upperGeometry = upper->GridGeometry(0);
        Split(upperGeometry);
        new StrovaGeometry(upperGeometry, 8, 0, 1, nullptr, 0, 1, nullptr, 0, 1, nullptr);
        CellProperty(upperGeometry, "LGRID", "index");
        StrovaGeometry *lowerGeometry =
            new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 3, 0, 3, 0, 3), -999.0f);
        lower->AddGeometry(lowerGeometry);
        Split(lowerGeometry);
        StrovaGeometry *partGeometry = geobody->NthBodyPart(0)->GridGeometry(0);

        StrovaPropertyGroup *ofModel = new StrovaPropertyGroup(Text("M1"), model);
        (new StrovaTimeStepGroup("T1", ofModel))->AddProperty(globalIds);

        // The upper block unit's group holds porosity already; over two time
        // steps both types come to both block units' geometries.
        StrovaPropertyGroup *first = upper->NthPropertyGroup(0);
        first->NthTimeStepGroup(0)->AddProperty(CellProperty(lowerGeometry, "PERM", "permeability"));
        StrovaTimeStepGroup *later = new StrovaTimeStepGroup("T2", first);
        later->AddProperty(CellProperty(upperGeometry, "PERM", "permeability"));
        later->AddProperty(CellProperty(lowerGeometry, "PORO", "porosity"));
        StrovaPropertyGroup *lowerGroup = new StrovaPropertyGroup(Text("G2"), lower);
        StrovaTimeStepGroup *water = new StrovaTimeStepGroup("T1", lowerGroup);
        water->AddProperty(CellProperty(lowerGeometry, "SW", "saturation"));
        water->AddProperty(CellProperty(upperGeometry, "SW", "saturation"));
        model->NthStrovaModelPropertyGroup(0)->AddGroup(lowerGroup);

        StrovaPropertyGroup *body = new StrovaPropertyGroup(Text("GB"), geobody->NthBodyPart(0));
        StrovaTimeStepGroup *early = new StrovaTimeStepGroup("T1", body);
        early->AddProperty(new StrovaProperty(partGeometry, Text("NTG"), Text("ntg"), Text("-"), -1.0f,
                                              new float[1]{0.5f}, StrovaProperty::CELL_CENTERED));
        early->AddProperty(new StrovaProperty(partGeometry, Text("PHI"), Text("porosity"), Text("-"), -1.0f,
                                              new float[1]{0.2f}, StrovaProperty::CELL_CENTERED));
        StrovaTimeStepGroup *late = new StrovaTimeStepGroup("T2", body);
        late->AddProperty(CellProperty(upperGeometry, "NTG", "ntg"));
        late->AddProperty(CellProperty(upperGeometry, "PHI", "porosity"));
    }

    StrovaSection *fault2 = nullptr;
    StrovaGeometry *global = nullptr;
};

// Written by hand from the model above. "Multi-Block" fails on the split
// grids, the empty block B2 and the model-level geometry; "Mono-Block" on the
// second block; "Combined" passes. The later flavours take over the verdicts
// of equal rules and list them again.
const char kReport[] = "\n\n=======================================\n\n"
                       "Classifying Multi-Block\n"
                       "\napplying rule:\nStrovaBlockNameRule:\n"
                       "\napplying rule:\nStrovaUnitNameRule:\n"
                       "\napplying rule:\nStrovaBlockAndUnitNumbersNOrMoreRule: nBlocks >= 1\n"
                       "\napplying rule:\nStrovaSplitNodesRule:wantSplits=(false)\n"
                       "classification failure in: StrovaSplitNodesRule:wantSplits=(false)\n"
                       "\napplying rule:\nStrovaMultiBlockRule:\n"
                       "classification failure in: StrovaMultiBlockRule:\n"
                       "\napplying rule:\nStrovaNoGlobalsRule:\n"
                       "classification failure in: StrovaNoGlobalsRule:\n"
                       "\napplying rule:\nStrovaBUHRule:\n"
                       "\napplying rule:\nStrovaFaultLimitRule:\n"
                       "\napplying rule:\nStrovaHaveTipLoopRule:\n"
                       "\napplying rule:\nStrovaGoodVolumeRule:\n"
                       "\napplying rule:\nStrovaParameterizedSurfaceRule:\n"
                       "\napplying rule:\nStrovaStandardPropertyGroupingRule:\n"
                       "\napplying rule:\nStrovaStandardModelPropertyGroupingRule:\n"
                       "\napplying rule:\nStrovaLGRIDRule:\n"
                       "\napplying rule:\nStrovaRefIdRule:\n"
                       "Your model is NOT of flavour Multi-Block\n"
                       "Applied rules: \n"
                       "StrovaBlockNameRule:\nresult was = PASS\n"
                       "StrovaUnitNameRule:\nresult was = PASS\n"
                       "StrovaBlockAndUnitNumbersNOrMoreRule: nBlocks >= 1\nresult was = PASS\n"
                       "StrovaSplitNodesRule:wantSplits=(false)\nresult was = FAIL\n"
                       "StrovaMultiBlockRule:\nresult was = FAIL\n"
                       "StrovaNoGlobalsRule:\nresult was = FAIL\n"
                       "StrovaBUHRule:\nresult was = PASS\n"
                       "StrovaFaultLimitRule:\nresult was = PASS\n"
                       "StrovaHaveTipLoopRule:\nresult was = PASS\n"
                       "StrovaGoodVolumeRule:\nresult was = PASS\n"
                       "StrovaParameterizedSurfaceRule:\nresult was = PASS\n"
                       "StrovaStandardPropertyGroupingRule:\nresult was = PASS\n"
                       "StrovaStandardModelPropertyGroupingRule:\nresult was = PASS\n"
                       "StrovaLGRIDRule:\nresult was = PASS\n"
                       "StrovaRefIdRule:\nresult was = PASS\n"
                       "\n\n=======================================\n\n"
                       "Classifying Mono-Block\n"
                       "\napplying rule:\nStrovaBlockNameRule:\n"
                       "\napplying rule:\nStrovaUnitNameRule:\n"
                       "\napplying rule:\nStrovaBlockAndUnitNumbersRule: nBlocks == 1\n"
                       "classification failure in: StrovaBlockAndUnitNumbersRule: nBlocks == 1\n"
                       "\napplying rule:\nStrovaSplitNodesRule:wantSplits=(true)\n"
                       "\napplying rule:\nStrovaOneBUPerURule:\n"
                       "\napplying rule:\nStrovaLayerToUnitRule:\n"
                       "\napplying rule:\nStrovaHaveTipLoopRule:\n"
                       "\napplying rule:\nStrovaHaveFaultRule:\n"
                       "\napplying rule:\nStrovaHaveFaultRelationshipsRule:\n"
                       "\napplying rule:\nStrovaParameterizedSurfaceRule:\n"
                       "\napplying rule:\nStrovaStandardPropertyGroupingRule:\n"
                       "\napplying rule:\nStrovaStandardModelPropertyGroupingRule:\n"
                       "\napplying rule:\nStrovaLGRIDRule:\n"
                       "\napplying rule:\nStrovaRefIdRule:\n"
                       "Your model is NOT of flavour Mono-Block\n"
                       "Applied rules: \n"
                       "StrovaBlockNameRule:\nresult was = PASS\n"
                       "StrovaUnitNameRule:\nresult was = PASS\n"
                       "StrovaBlockAndUnitNumbersRule: nBlocks == 1\nresult was = FAIL\n"
                       "StrovaSplitNodesRule:wantSplits=(true)\nresult was = PASS\n"
                       "StrovaOneBUPerURule:\nresult was = PASS\n"
                       "StrovaLayerToUnitRule:\nresult was = PASS\n"
                       "StrovaHaveTipLoopRule:\nresult was = PASS\n"
                       "StrovaHaveFaultRule:\nresult was = PASS\n"
                       "StrovaHaveFaultRelationshipsRule:\nresult was = PASS\n"
                       "StrovaParameterizedSurfaceRule:\nresult was = PASS\n"
                       "StrovaStandardPropertyGroupingRule:\nresult was = PASS\n"
                       "StrovaStandardModelPropertyGroupingRule:\nresult was = PASS\n"
                       "StrovaLGRIDRule:\nresult was = PASS\n"
                       "StrovaRefIdRule:\nresult was = PASS\n"
                       "\n\n=======================================\n\n"
                       "Classifying Combined\n"
                       "\napplying rule:\nStrovaBlockNameRule:\n"
                       "\napplying rule:\nStrovaUnitNameRule:\n"
                       "\napplying rule:\nStrovaBlockAndUnitNumbersNOrMoreRule: nBlocks >= 1\n"
                       "\napplying rule:\nStrovaSplitNodesRule:wantSplits=(true)\n"
                       "\napplying rule:\nStrovaHaveTipLoopRule:\n"
                       "\napplying rule:\nStrovaHaveFaultRule:\n"
                       "\napplying rule:\nStrovaHaveFaultRelationshipsRule:\n"
                       "\napplying rule:\nStrovaLayerToUnitRule:\n"
                       "\napplying rule:\nStrovaGoodVolumeRule:\n"
                       "\napplying rule:\nStrovaParameterizedSurfaceRule:\n"
                       "\napplying rule:\nStrovaStandardPropertyGroupingRule:\n"
                       "\napplying rule:\nStrovaStandardModelPropertyGroupingRule:\n"
                       "\napplying rule:\nStrovaLGRIDRule:\n"
                       "\napplying rule:\nStrovaRefIdRule:\n"
                       "Your model is of flavour Combined\n"
                       "Applied rules: \n"
                       "StrovaBlockNameRule:\nresult was = PASS\n"
                       "StrovaUnitNameRule:\nresult was = PASS\n"
                       "StrovaBlockAndUnitNumbersNOrMoreRule: nBlocks >= 1\nresult was = PASS\n"
                       "StrovaSplitNodesRule:wantSplits=(true)\nresult was = PASS\n"
                       "StrovaHaveTipLoopRule:\nresult was = PASS\n"
                       "StrovaHaveFaultRule:\nresult was = PASS\n"
                       "StrovaHaveFaultRelationshipsRule:\nresult was = PASS\n"
                       "StrovaLayerToUnitRule:\nresult was = PASS\n"
                       "StrovaGoodVolumeRule:\nresult was = PASS\n"
                       "StrovaParameterizedSurfaceRule:\nresult was = PASS\n"
                       "StrovaStandardPropertyGroupingRule:\nresult was = PASS\n"
                       "StrovaStandardModelPropertyGroupingRule:\nresult was = PASS\n"
                       "StrovaLGRIDRule:\nresult was = PASS\n"
                       "StrovaRefIdRule:\nresult was = PASS\n";

struct OpenCase
{
    short binary;
    bool delayed;
};

std::string OpenCaseName(const testing::TestParamInfo<OpenCase> &info)
{
    return std::string(info.param.binary ? "Binary" : "Text") + (info.param.delayed ? "Delayed" : "Immediate");
}

// Every file of the directory with its bytes.
std::map<std::string, std::string> DirectoryBytes(const std::string &directory)
{
    std::map<std::string, std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(directory))
        files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    return files;
}

// Whether each geometry of the grid walk, each refinement below it and each
// geobody part's geometry is loaded, in walk order.
void Loads(StrovaGeometry *geometry, std::string *states)
{
    *states += geometry->IsLoaded() ? "L" : "u";
    for (int i = 0; geometry->NthLGR(i) != nullptr; i++)
        Loads(geometry->NthLGR(i), states);
}

std::string LoadStates(StrovaModel *model)
{
    std::string states;
    for (int i = 0; model->GridGeometry(i) != nullptr; i++)
        Loads(model->GridGeometry(i), &states);
    for (int b = 0; model->NthStrovaBlock(b) != nullptr; b++) {
        StrovaBlock *block = model->NthStrovaBlock(b);
        for (int u = 0; block->NthStrovaBlockUnit(u) != nullptr; u++) {
            StrovaBlockUnit *blockUnit = block->NthStrovaBlockUnit(u);
            for (int g = 0; blockUnit->GridGeometry(g) != nullptr; g++)
                Loads(blockUnit->GridGeometry(g), &states);
        }
    }
    for (int s = 0; model->NthStrovaSection(s) != nullptr; s++) {
        StrovaTriangulatedSurface *triangles = model->NthStrovaSection(s)->TriangulatedSurface();
        if (triangles != nullptr)
            states += triangles->IsLoaded() ? " tL" : " tu";
    }
    return states;
}

class WholeModelReportTest : public ClassifiedModelTest, public testing::WithParamInterface<OpenCase>
{
protected:
    // Saves the model in the case's form at version 36 and opens it as the
    // case says, without asking for its wireframe data: an immediate open
    // reads them with the geometries, a delayed one leaves them to the rules.
    std::unique_ptr<StrovaModel> SavedAndOpened()
    {
        const OpenCase c = GetParam();
        name = c.binary ? "whole.bin" : "whole.txt";
        path = Path(name);
        EXPECT_EQ(model->ArchiveModel(Text(path), c.binary, 36), 1);
        std::unique_ptr<StrovaModel> opened = Reopen(name, c.delayed, false);
        if (opened != nullptr) {
            EXPECT_EQ(opened->IsWireframeLoaded(), c.delayed ? 0 : 1);
        }
        return opened;
    }

    std::string name;
    std::string path;
};

TEST_P(WholeModelReportTest, EveryApplicationGivesTheSameReportAndWritesNoFile)
{
    std::unique_ptr<StrovaModel> opened = SavedAndOpened();
    ASSERT_NE(opened, nullptr);
    const std::map<std::string, std::string> before = DirectoryBytes(dir);
    const std::string loaded = LoadStates(opened.get());

    RecordingReporter reporter;
    StrovaClassificationContext classification(opened.get(), Text(path), &reporter);
    StrovaClassifier classifier(nullptr, 0);
    // The first application loads the wireframe data; the second finds them
    // loaded, and nothing else differs.
    for (int run = 0; run < 2; run++) {
        reporter.Clear();
        EXPECT_EQ(classifier.apply(&classification, 1), -1) << "run " << run;
        EXPECT_EQ(reporter.Text(), kReport) << "run " << run;
        EXPECT_EQ(opened->IsWireframeLoaded(), 1) << "run " << run;
        // What a rule loaded it unloads again, and only that.
        EXPECT_EQ(LoadStates(opened.get()), loaded) << "run " << run;
    }

    const std::map<std::string, std::string> after = DirectoryBytes(dir);
    ASSERT_EQ(after.size(), before.size());
    for (const auto &file : before) {
        auto found = after.find(file.first);
        ASSERT_NE(found, after.end()) << file.first;
        EXPECT_TRUE(found->second == file.second) << file.first << " changed";
    }
}

// The silent classification, flavour by flavour, from a freshly opened model
// each time, so that no flavour finds the wireframe data loaded by another.
TEST_P(WholeModelReportTest, IsFlavourNamesTheFailedRules)
{
    struct Case
    {
        const char *flavour;
        short answer;
        std::vector<std::string> failed;
    };
    const Case cases[] = {
        {"Multi-Block", 0, {"class StrovaSplitNodesRule", "class StrovaMultiBlockRule", "class StrovaNoGlobalsRule"}},
        {"Mono-Block", 0, {"class StrovaBlockAndUnitNumbersRule"}},
        {"Combined", 1, {}},
    };
    std::unique_ptr<StrovaModel> first = SavedAndOpened();
    ASSERT_NE(first, nullptr);
    first.reset();
    for (const Case &c : cases) {
        std::unique_ptr<StrovaModel> opened = Reopen(name, GetParam().delayed, false);
        ASSERT_NE(opened, nullptr);
        RecordingReporter reporter;
        StrovaClassificationContext classification(opened.get(), Text(path), &reporter);
        StrovaClassifier classifier(nullptr, 0);
        cSetString failed;
        EXPECT_EQ(classifier.IsFlavour(&classification, Text(c.flavour), &failed), c.answer) << c.flavour;
        std::vector<std::string> names;
        for (int i = 0; failed.NthObject(i) != nullptr; i++)
            names.push_back(failed.NthObject(i)->String());
        EXPECT_EQ(names, c.failed) << c.flavour;
        EXPECT_TRUE(reporter.writes.empty()) << c.flavour;
    }
}

INSTANTIATE_TEST_SUITE_P(WholeModelReport, WholeModelReportTest,
                         testing::Values(OpenCase{1, true}, OpenCase{1, false}, OpenCase{0, true}, OpenCase{0, false}),
                         OpenCaseName);

} // namespace
