// Whole models with wireframes through save and reopen: two reference
// surfaces whose outlines share polylines, and a surface property with a trim
// loop, at every layout the wireframes have had, in both forms, reopened with
// delayed loading on and off.

#include "wireframe_fixture.hpp"
#include "save_counters.hpp"

#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaIJSurface.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaProperty.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaTrimVertex.h"
#include "StrovaTrimVertexStub.h"
#include "cSetStrovaPolyLineNode.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace {

// What the builder made, by identifier: the objects a reopened model must
// hold again.
struct Built
{
    int firstId = 0, secondId = 0, propertyId = 0;
    int v1 = 0, v2 = 0, v3 = 0;
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
};

// v1 (0,0,0), v2 (10,0,1), v3 (10,10,2) in the first surface's wireframe;
// p1 v1-v2 with two inner nodes, p2 v2-v3, p3 v3-v1 and p4 v1-v3 there too.
// The first outline runs p1, p2, p3; the second runs p1, p2 and its own p5
// (v3-v1, in the second wireframe); the property's loop "fault" runs p4, p3.
Built BuildModel(StrovaModel *model, StrovaReferenceSurface *first, StrovaReferenceSurface *second)
{
    Built b;
    StrovaContext *context = model->Context();
    b.firstId = first->Identifier();
    b.secondId = second->Identifier();

    StrovaTrimVertex *v1 = new StrovaTrimVertex(first, 0.0, 0.0, 0.0);
    StrovaTrimVertex *v2 = new StrovaTrimVertex(first, 10.0, 0.0, 1.0);
    StrovaTrimVertex *v3 = new StrovaTrimVertex(first, 10.0, 10.0, 2.0);
    StrovaPolyLine *p1 = new StrovaPolyLine(first, v1, v2);
    *p1->PolyLineNodes() += new StrovaPolyLineNode(context, 3.0, 0.5, 0.25);
    *p1->PolyLineNodes() += new StrovaPolyLineNode(context, 6.0, -0.5, 0.75);
    StrovaPolyLine *p2 = new StrovaPolyLine(first, v2, v3);
    StrovaPolyLine *p3 = new StrovaPolyLine(first, v3, v1);
    StrovaPolyLine *p4 = new StrovaPolyLine(first, v1, v3);
    StrovaPolyLine *p5 = new StrovaPolyLine(second, v3, v1);

    StrovaTrimLoop *outline = new StrovaTrimLoop(first, Text("outline"));
    outline->AddLoopEdge(new StrovaTrimEdge(p1, S_LEFT_TO_RIGHT));
    outline->AddLoopEdge(new StrovaTrimEdge(p2, S_LEFT_TO_RIGHT));
    outline->AddLoopEdge(new StrovaTrimEdge(p3, S_LEFT_TO_RIGHT));
    first->Edges()->AddBoundaryLoop(outline);

    StrovaTrimLoop *shared = new StrovaTrimLoop(second, Text("shared"));
    shared->AddLoopEdge(new StrovaTrimEdge(p1, S_LEFT_TO_RIGHT));
    shared->AddLoopEdge(new StrovaTrimEdge(p2, S_LEFT_TO_RIGHT));
    shared->AddLoopEdge(new StrovaTrimEdge(p5, S_LEFT_TO_RIGHT));
    second->Edges()->AddBoundaryLoop(shared);

    StrovaProperty *amplitude =
        new StrovaProperty(first, Text("amp"), Text("amplitude"), Text("m"), StrovaProperty::FRONT, -1.0f,
                           new float[4]{1.0f, 2.0f, 3.0f, 4.0f}, StrovaProperty::NODE_CENTERED, nullptr);
    StrovaTrimLoop *fault = new StrovaTrimLoop(first, Text("fault"));
    fault->SetFaceHint(7);
    fault->AddLoopEdge(new StrovaTrimEdge(p4, S_LEFT_TO_RIGHT));
    fault->AddLoopEdge(new StrovaTrimEdge(p3, S_LEFT_TO_RIGHT));
    amplitude->AddTrimLoop(fault);

    b.propertyId = amplitude->Identifier();
    b.v1 = v1->Identifier();
    b.v2 = v2->Identifier();
    b.v3 = v3->Identifier();
    b.p1 = p1->Identifier();
    b.p2 = p2->Identifier();
    b.p3 = p3->Identifier();
    b.p4 = p4->Identifier();
    b.p5 = p5->Identifier();
    return b;
}

// The loop's polylines by identifier, edge by edge, with each edge's ends.
void ExpectLoop(StrovaModel *model, StrovaTrimLoop *loop, const std::vector<int> &lines,
                const std::vector<std::pair<int, int>> &ends)
{
    ASSERT_NE(loop, nullptr);
    ASSERT_EQ(loop->CountOfLoopEdge(), static_cast<int>(lines.size()));
    for (size_t n = 0; n < lines.size(); n++) {
        StrovaTrimEdge *edge = loop->NthLoopEdge(static_cast<int>(n));
        StrovaPolyLine *line = edge->PolyLine(model);
        ASSERT_NE(line, nullptr) << "edge " << n;
        EXPECT_EQ(line->Identifier(), lines[n]) << "edge " << n;
        ASSERT_NE(edge->StartingPoint(model), nullptr) << "edge " << n;
        ASSERT_NE(edge->EndingPoint(model), nullptr) << "edge " << n;
        EXPECT_EQ(edge->StartingPoint(model)->Identifier(), ends[n].first) << "edge " << n;
        EXPECT_EQ(edge->EndingPoint(model)->Identifier(), ends[n].second) << "edge " << n;
    }
    EXPECT_EQ(loop->IsLoop(model), 1);
}

// Every object, link and stub the builder made.
// Version 28 is the one layout that stores neither business owners nor the
// property of a trim loop: there they come back empty, and the property finds
// its loops again with RelinkTrimLoops.
void ExpectModel(StrovaModel *model, const Built &b, int version = 36)
{
    const bool ownersStored = !(Since(version, kWireframeRecordsFrom) && Before(version, kBusinessOwnersFrom));
    ASSERT_EQ(model->IsWireframeLoaded(), 1);
    StrovaReferenceSurface *first = model->ReferenceSurfaceIdentifiedBy(b.firstId);
    StrovaReferenceSurface *second = model->ReferenceSurfaceIdentifiedBy(b.secondId);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    StrovaWireframe *firstFrame = first->Wireframe();
    StrovaWireframe *secondFrame = second->Wireframe();
    ASSERT_NE(firstFrame, nullptr);
    ASSERT_NE(secondFrame, nullptr);
    EXPECT_EQ(model->WireframeCount(), 2);

    // The outlines, their business owners and the polylines they share.
    StrovaEdgeSet *firstOutline = first->Edges();
    StrovaEdgeSet *secondOutline = second->Edges();
    ASSERT_NE(firstOutline, nullptr);
    ASSERT_NE(secondOutline, nullptr);
    EXPECT_EQ(firstOutline->Owner(), firstFrame);
    EXPECT_EQ(secondOutline->Owner(), secondFrame);
    EXPECT_EQ(firstOutline->StrovaBusinessOwner(model), ownersStored ? first : nullptr);
    EXPECT_EQ(secondOutline->StrovaBusinessOwner(model), ownersStored ? second : nullptr);
    ASSERT_EQ(firstOutline->CountOfBoundaryLoop(), 1);
    ASSERT_EQ(secondOutline->CountOfBoundaryLoop(), 1);
    EXPECT_EQ(firstOutline->CountOfInteriorLoop(), 0);
    ExpectLoop(model, firstOutline->NthBoundaryLoop(0), {b.p1, b.p2, b.p3}, {{b.v1, b.v2}, {b.v2, b.v3}, {b.v3, b.v1}});
    ExpectLoop(model, secondOutline->NthBoundaryLoop(0), {b.p1, b.p2, b.p5},
               {{b.v1, b.v2}, {b.v2, b.v3}, {b.v3, b.v1}});
    StrovaTrimLoop *shared = secondOutline->NthBoundaryLoop(0);
    EXPECT_EQ(shared->NthLoopEdge(0)->PolyLine(model)->Owner(), firstFrame);
    EXPECT_EQ(shared->NthLoopEdge(2)->PolyLine(model)->Owner(), secondFrame);

    // The wireframes' own sets.
    EXPECT_EQ(firstFrame->PolyLineCount(), 4);
    EXPECT_EQ(firstFrame->VertexCount(), 3);
    EXPECT_EQ(firstFrame->EdgeSetCount(), 1);
    EXPECT_EQ(firstFrame->TrimLoopCount(), 1);
    EXPECT_EQ(secondFrame->PolyLineCount(), 1);
    EXPECT_EQ(secondFrame->VertexCount(), 0);
    EXPECT_EQ(secondFrame->EdgeSetCount(), 1);
    EXPECT_EQ(secondFrame->TrimLoopCount(), 0);

    // Positions, inner nodes and the stubs across wireframes.
    StrovaPolyLine *p1 = firstFrame->PolyLineIdentifiedBy(b.p1);
    ASSERT_NE(p1, nullptr);
    ASSERT_EQ(p1->InnerNodeCount(), 2);
    EXPECT_EQ(p1->Traverse(1)->X(), 3.0);
    EXPECT_EQ(p1->Traverse(2)->Z(), 0.75);
    EXPECT_EQ(p1->Traverse(3), p1->RightVertex());
    StrovaTrimVertex *v3 = firstFrame->TrimVertexIdentifiedBy(b.v3);
    ASSERT_NE(v3, nullptr);
    EXPECT_EQ(v3->X(), 10.0);
    EXPECT_EQ(v3->Y(), 10.0);
    EXPECT_EQ(v3->Z(), 2.0);
    StrovaPolyLine *p5 = secondFrame->PolyLineIdentifiedBy(b.p5);
    ASSERT_NE(p5, nullptr);
    EXPECT_EQ(p5->LeftVertex(), v3);
    EXPECT_EQ(p5->RightVertex(), firstFrame->TrimVertexIdentifiedBy(b.v1));
    EXPECT_EQ(model->TrimVertexLocatedBy(10.0f, 10.0f, 2.0f), v3);
    EXPECT_EQ(model->PolyLineBetween(firstFrame->TrimVertexIdentifiedBy(b.v1), v3),
              firstFrame->PolyLineIdentifiedBy(b.p3));

    // The property's trim loop.
    StrovaProperty *amplitude = first->PropertyIdentifiedBy(b.propertyId);
    ASSERT_NE(amplitude, nullptr);
    ASSERT_EQ(amplitude->TrimLoopCount(), 1);
    StrovaTrimLoop *fault = amplitude->NthTrimLoop(0)->TrimLoop(model, 1);
    ASSERT_NE(fault, nullptr);
    EXPECT_STREQ(fault->LoopClass()->String(), "fault");
    EXPECT_EQ(fault->FaceHint(), Since(version, kFaceHintFrom) ? 7 : -1);
    if (!ownersStored) {
        EXPECT_EQ(fault->OwnerProperty(model), nullptr);
        amplitude->RelinkTrimLoops(model);
        EXPECT_EQ(fault->Owner()->WireframeHasChanged(), 1);
    }
    EXPECT_EQ(fault->OwnerProperty(model), amplitude);
    EXPECT_EQ(fault->Owner(), firstFrame);
    ExpectLoop(model, fault, {b.p4, b.p3}, {{b.v1, b.v3}, {b.v3, b.v1}});
}

// Every file of the model directory, by name.
std::map<std::string, std::string> DirectoryFiles(const std::string &dir)
{
    std::map<std::string, std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(dir))
        files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    return files;
}

using Layout = std::tuple<int, short, short>; // version, binary, delayed loading

class WireframeModelTest : public WireframeTest, public ::testing::WithParamInterface<Layout>
{
};

TEST_P(WireframeModelTest, EveryObjectLinkAndStubComesBackAndASecondSaveIsTheSame)
{
    const int version = std::get<0>(GetParam());
    const short binary = std::get<1>(GetParam());
    const short delayed = std::get<2>(GetParam());
    Built built = BuildModel(model, first, second);
    ASSERT_NO_FATAL_FAILURE(Save("m.mdl", binary, version));
    delete model;
    model = nullptr;
    std::map<std::string, std::string> saved = DirectoryFiles(dir);

    StrovaContext reading;
    reading.SetAutoBackup(0);
    reading.SetLoadOnDemand(delayed);
    reading.SetLoadOnDemand2(delayed);
    std::string path = Path("m.mdl");
    std::unique_ptr<StrovaModel> reopened(StrovaModel::UnarchiveModel(&reading, Text(path)));
    ASSERT_NE(reopened, nullptr);

    // Saved again in place, at its own version and form, before anything is asked for.
    ASSERT_EQ(reopened->ArchiveModel(Text(path), binary, version), 1);
    std::map<std::string, std::string> again = DirectoryFiles(dir);
    ASSERT_EQ(again.size(), saved.size());
    for (const auto &file : saved) {
        ASSERT_EQ(again.count(file.first), 1u) << file.first;
        bool modelFile = file.first == "m.mdl";
        Masked before = MaskCounter(file.second, modelFile, binary);
        Masked after = MaskCounter(again[file.first], modelFile, binary);
        ASSERT_EQ(before.problem, "") << file.first;
        EXPECT_EQ(after.bytes, before.bytes) << file.first;
    }

    if (!reopened->IsWireframeLoaded()) {
        ASSERT_EQ(reopened->LoadWireframe(), 1);
    }
    ExpectModel(reopened.get(), built, version);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WireframeModelTest,
                         ::testing::Combine(::testing::Values(36, 29, 28, 27, 23), ::testing::Values(1, 0),
                                            ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<Layout> &info) {
                             return "v" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_binary" : "_text") +
                                    (std::get<2>(info.param) ? "_delayed" : "_immediate");
                         });

// The builder's model itself answers as the reopened ones must.
TEST_F(WireframeTest, TheBuiltModelHoldsWhatTheReopenedOnesAreCheckedFor)
{
    Built built = BuildModel(model, first, second);
    ExpectModel(model, built);
}

} // namespace
