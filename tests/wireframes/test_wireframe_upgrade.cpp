// Model files older than the wireframe records keep every polyline and trim
// vertex in two lists of the model and edge sets inline with their users.
// Reopened, each old object is placed in a wireframe: an outline in its
// surface's, the polylines its edges use (with their ends) beside it, a
// polyline no edge uses beside an end vertex already placed, and the rest in
// the model's first wireframe.

#include "wireframe_fixture.hpp"

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaHorizon.h"
#include "StrovaUnit.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaSection.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineStub.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaTrimVertexStub.h"
#include "StrovaWireframe.h"
#include "cSetStrovaPolyLine.h"
#include "cSetStrovaTrimVertex.h"
#include "cSetStrovaWireframe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// v1 (0,0,0), v2 (1,0,0), v5 (2,0,0) with p1 v1-v2 and p3 v2-v5 in the first
// surface's wireframe, the first outline running along p1; v3 (0,1,0),
// v4 (1,1,0) with p2 v3-v4 in the second's, which no edge uses.
struct Built
{
    int first = 0, second = 0;
    int v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
    int p1 = 0, p2 = 0, p3 = 0;
    int w1 = 0, w2 = 0;
};

Built Build(StrovaReferenceSurface *first, StrovaReferenceSurface *second)
{
    Built b;
    b.first = first->Identifier();
    b.second = second->Identifier();
    StrovaTrimVertex *v1 = new StrovaTrimVertex(first, 0.0, 0.0, 0.0);
    StrovaTrimVertex *v2 = new StrovaTrimVertex(first, 1.0, 0.0, 0.0);
    StrovaTrimVertex *v5 = new StrovaTrimVertex(first, 2.0, 0.0, 0.0);
    StrovaPolyLine *p1 = new StrovaPolyLine(first, v1, v2);
    StrovaPolyLine *p3 = new StrovaPolyLine(first, v2, v5);
    StrovaTrimLoop *outline = new StrovaTrimLoop(first, Text("outline"));
    outline->AddLoopEdge(new StrovaTrimEdge(p1, S_LEFT_TO_RIGHT));
    first->Edges()->AddBoundaryLoop(outline);
    StrovaTrimVertex *v3 = new StrovaTrimVertex(second, 0.0, 1.0, 0.0);
    StrovaTrimVertex *v4 = new StrovaTrimVertex(second, 1.0, 1.0, 0.0);
    StrovaPolyLine *p2 = new StrovaPolyLine(second, v3, v4);
    b.v1 = v1->Identifier();
    b.v2 = v2->Identifier();
    b.v3 = v3->Identifier();
    b.v4 = v4->Identifier();
    b.v5 = v5->Identifier();
    b.p1 = p1->Identifier();
    b.p2 = p2->Identifier();
    b.p3 = p3->Identifier();
    b.w1 = first->Wireframe()->Identifier();
    b.w2 = second->Wireframe()->Identifier();
    return b;
}

std::vector<int> PolyLineIds(StrovaWireframe *wireframe)
{
    std::vector<int> ids;
    for (int i = 0; i < wireframe->PolyLineCount(); i++)
        ids.push_back(wireframe->NthStrovaPolyLine(i)->Identifier());
    return ids;
}

std::vector<int> VertexIds(StrovaWireframe *wireframe)
{
    std::vector<int> ids;
    for (int i = 0; i < wireframe->VertexCount(); i++)
        ids.push_back(wireframe->NthStrovaTrimVertex(i)->Identifier());
    return ids;
}

int Id(StrovaObject *object)
{
    return object != nullptr ? object->Identifier() : 0;
}

// Where each old object went, as seen through the model and the stubs.
void ExpectPlaced(StrovaModel *model, const Built &b)
{
    ASSERT_EQ(model->IsWireframeLoaded(), 1);
    StrovaReferenceSurface *first = model->ReferenceSurfaceIdentifiedBy(b.first);
    StrovaReferenceSurface *second = model->ReferenceSurfaceIdentifiedBy(b.second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(model->WireframeCount(), 2);
    StrovaWireframe *w1 = first->Wireframe();
    StrovaWireframe *w2 = second->Wireframe();
    ASSERT_NE(w1, nullptr);
    ASSERT_NE(w2, nullptr);
    EXPECT_EQ(w1->Owner(), first);
    EXPECT_EQ(w2->Owner(), second);

    // The first outline with the line its edge uses and that line's ends;
    // p3 beside its end v2; p2, which nothing reaches, and its ends in the
    // first wireframe of the model.
    EXPECT_EQ(PolyLineIds(w1), (std::vector<int>{b.p1, b.p3, b.p2}));
    EXPECT_EQ(VertexIds(w1), (std::vector<int>{b.v1, b.v2, b.v5, b.v3, b.v4}));
    EXPECT_EQ(w1->EdgeSetCount(), 1);
    EXPECT_EQ(w1->TrimLoopCount(), 0);
    EXPECT_EQ(w2->PolyLineCount(), 0);
    EXPECT_EQ(w2->VertexCount(), 0);
    EXPECT_EQ(w2->EdgeSetCount(), 1);

    // The outline: in its surface's wireframe, with the surface as business
    // owner, its edge resolving to p1 and p1's ends.
    StrovaEdgeSet *outline = first->Edges();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline, w1->NthStrovaEdgeSet(0));
    EXPECT_EQ(outline->Owner(), w1);
    EXPECT_EQ(outline->StrovaBusinessOwner(model), first);
    ASSERT_EQ(outline->CountOfBoundaryLoop(), 1);
    StrovaTrimLoop *loop = outline->NthBoundaryLoop(0);
    ASSERT_EQ(loop->CountOfLoopEdge(), 1);
    StrovaTrimEdge *edge = loop->NthLoopEdge(0);
    EXPECT_EQ(edge->PolyLineObj()->WireframeId(), w1->Identifier());
    EXPECT_EQ(Id(edge->PolyLine(model)), b.p1);
    EXPECT_EQ(Id(edge->StartingPoint(model)), b.v1);
    EXPECT_EQ(Id(edge->EndingPoint(model)), b.v2);
    EXPECT_EQ(second->Edges(), w2->NthStrovaEdgeSet(0));
    EXPECT_EQ(second->Edges()->StrovaBusinessOwner(model), second);

    // Every end stub names the wireframe of its vertex and resolves.
    const std::vector<std::tuple<int, int, int>> ends = {{b.p1, b.v1, b.v2}, {b.p3, b.v2, b.v5}, {b.p2, b.v3, b.v4}};
    for (const auto &end : ends) {
        StrovaPolyLine *line = w1->PolyLineIdentifiedBy(std::get<0>(end));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Owner(), w1);
        EXPECT_EQ(line->LeftVertexObj()->WireframeId(), w1->Identifier());
        EXPECT_EQ(line->RightVertexObj()->WireframeId(), w1->Identifier());
        EXPECT_EQ(Id(line->LeftVertex()), std::get<1>(end));
        EXPECT_EQ(Id(line->RightVertex()), std::get<2>(end));
    }
    // Lines pulled in with an edge or at the last are listed at their ends.
    StrovaTrimVertex *v1 = w1->TrimVertexIdentifiedBy(b.v1);
    StrovaTrimVertex *v3 = w1->TrimVertexIdentifiedBy(b.v3);
    ASSERT_NE(v1, nullptr);
    ASSERT_NE(v3, nullptr);
    ASSERT_NE(v1->NthPolyLine(0), nullptr);
    EXPECT_EQ(Id(v1->NthPolyLine(0)->PolyLine(model, 0)), b.p1);
    ASSERT_NE(v3->NthPolyLine(0), nullptr);
    EXPECT_EQ(Id(v3->NthPolyLine(0)->PolyLine(model, 0)), b.p2);
    EXPECT_EQ(model->TrimVertexLocatedBy(2.0f, 0.0f, 0.0f), w1->TrimVertexIdentifiedBy(b.v5));
    EXPECT_EQ(model->PolyLineBetween(v3, w1->TrimVertexIdentifiedBy(b.v4)), w1->PolyLineIdentifiedBy(b.p2));

    // The old lists are gone; the wireframes that took objects are changed.
    cSetStrovaWireframe *set = StrovaTestAccess::ModelWireframes(*model);
    EXPECT_EQ(StrovaTestAccess::OldPolyLineCount(*set), -1);
    EXPECT_EQ(StrovaTestAccess::OldTrimVertexCount(*set), -1);
    EXPECT_EQ(w1->WireframeHasChanged(), 1);
    EXPECT_EQ(w2->WireframeHasChanged(), 1);
}

using Layout = std::tuple<int, short>; // version, binary

class WireframeUpgradeTest : public WireframeTest, public ::testing::WithParamInterface<Layout>
{
protected:
    void SetUp() override
    {
        WireframeTest::SetUp();
        context.SetAutoBackup(0);
        reading.SetAutoBackup(0);
        again.SetAutoBackup(0);
    }

    StrovaContext reading;
    StrovaContext again;
};

TEST_P(WireframeUpgradeTest, OldObjectsArePlacedInWireframesAndKeptByTheNextSave)
{
    const int version = std::get<0>(GetParam());
    const short binary = std::get<1>(GetParam());
    Built built = Build(first, second);
    ASSERT_NO_FATAL_FAILURE(Save("old.mdl", binary, version));
    delete model;
    model = nullptr;
    // The old layout has no wireframe data files.
    EXPECT_FALSE(FileExists(Path("old.mdl") + "." + std::to_string(built.w1)));
    EXPECT_FALSE(FileExists(Path("old.mdl") + "." + std::to_string(built.w2)));

    std::string path = Path("old.mdl");
    std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&reading, Text(path)));
    ASSERT_NE(opened, nullptr);
    if (!opened->IsWireframeLoaded()) {
        ASSERT_EQ(opened->LoadWireframe(), 1);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectPlaced(opened.get(), built));
    // Read and written in the old layout, the wireframes have no data files to check.
    EXPECT_EQ(opened->NthStrovaWireframe(0)->WireframeFileTruncated(), 0);

    // Saved in the current layout, the wireframes keep what they were given.
    std::string newPath = Path("new.mdl");
    ASSERT_EQ(opened->ArchiveModel(Text(newPath), binary, 36), 1);
    opened.reset();
    std::unique_ptr<StrovaModel> current(StrovaModel::UnarchiveModel(&again, Text(newPath)));
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->LoadWireframe(), 1);
    for (int i = 0; i < current->WireframeCount(); i++)
        ASSERT_EQ(current->NthStrovaWireframe(i)->LoadWireframe(), 1);
    StrovaReferenceSurface *first2 = current->ReferenceSurfaceIdentifiedBy(built.first);
    ASSERT_NE(first2, nullptr);
    StrovaWireframe *w1 = first2->Wireframe();
    EXPECT_EQ(PolyLineIds(w1), (std::vector<int>{built.p1, built.p3, built.p2}));
    EXPECT_EQ(VertexIds(w1), (std::vector<int>{built.v1, built.v2, built.v5, built.v3, built.v4}));
    EXPECT_EQ(Id(first2->Edges()->NthBoundaryLoop(0)->NthLoopEdge(0)->PolyLine(current.get())), built.p1);
}

INSTANTIATE_TEST_SUITE_P(OldLayouts, WireframeUpgradeTest,
                         ::testing::Combine(::testing::Values(27, 23), ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<Layout> &info) {
                             return "v" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_binary" : "_text");
                         });

// ---------------------------------------------------------------------------
// The two old lists themselves

class OldListsTest : public WireframeTest
{
protected:
    StrovaReferenceSurface *NewSurfaceOf(StrovaModel *owner)
    {
        return new StrovaReferenceSurface(owner, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f,
                                          StrovaSurface::HORIZON);
    }

    // The old lists of the model's wireframes, as a file of the version holds them.
    std::string Written(int version)
    {
        FILE *file = tmpfile();
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetFileVersion(context, version);
        StrovaTestAccess::WriteOldWireframeLists(*StrovaTestAccess::ModelWireframes(*model), context, file);
        std::string bytes;
        fflush(file);
        rewind(file);
        int c;
        while ((c = fgetc(file)) != EOF)
            bytes.push_back(static_cast<char>(c));
        fclose(file);
        return bytes;
    }

    // Read into a set of their own.
    void ReadInto(cSetStrovaWireframe &set, const std::string &bytes, int version)
    {
        FILE *file = tmpfile();
        fwrite(bytes.data(), 1, bytes.size(), file);
        rewind(file);
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetReadVersion(context, version);
        StrovaTestAccess::ReadOldWireframeLists(set, context, file);
        fclose(file);
    }
};

TEST_F(OldListsTest, DeletedWireframesAreLeftOutAndCountsComeFirst)
{
    new StrovaPolyLine(first, new StrovaTrimVertex(first, 0.0, 0.0, 0.0), new StrovaTrimVertex(first, 1.0, 0.0, 0.0));
    StrovaTrimVertex *far = new StrovaTrimVertex(second, 5.0, 5.0, 5.0);
    new StrovaPolyLine(second, far, far);
    new StrovaTrimVertex(second, 6.0, 6.0, 6.0);

    std::string all = Written(27);
    EXPECT_EQ(all.substr(0, 4), Int32(2));
    cSetStrovaWireframe both;
    ReadInto(both, all, 27);
    EXPECT_EQ(StrovaTestAccess::OldPolyLineCount(both), 2);
    EXPECT_EQ(StrovaTestAccess::OldTrimVertexCount(both), 4);

    second->Wireframe()->DeleteWireframe();
    std::string kept = Written(27);
    EXPECT_EQ(kept.substr(0, 4), Int32(1));
    cSetStrovaWireframe one;
    ReadInto(one, kept, 27);
    EXPECT_EQ(StrovaTestAccess::OldPolyLineCount(one), 1);
    EXPECT_EQ(StrovaTestAccess::OldTrimVertexCount(one), 2);
}

// A set without any wireframe has nowhere to place the old objects: the
// relink deletes them and releases the lists.
TEST_F(OldListsTest, WithoutAnyWireframeTheOldObjectsAreDeleted)
{
    new StrovaPolyLine(first, new StrovaTrimVertex(first, 0.0, 0.0, 0.0), new StrovaTrimVertex(first, 1.0, 0.0, 0.0));
    std::string bytes = Written(23);
    cSetStrovaWireframe loose;
    ReadInto(loose, bytes, 23);
    ASSERT_EQ(StrovaTestAccess::OldPolyLineCount(loose), 1);
    ASSERT_EQ(StrovaTestAccess::OldTrimVertexCount(loose), 2);
    loose.Relink(model);
    EXPECT_EQ(StrovaTestAccess::OldPolyLineCount(loose), -1);
    EXPECT_EQ(StrovaTestAccess::OldTrimVertexCount(loose), -1);
    EXPECT_EQ(loose.Count(), 0);
    // Nothing is left to place at a later relink.
    loose.Relink(model);
    EXPECT_EQ(loose.Count(), 0);
}

// A user that lacks the relation naming its wireframe (here a side in no
// macro volume) gives its old edge set to the model's first wireframe, and
// the user's stub finds it there.
TEST_F(OldListsTest, AUserWithoutItsRelationGivesItsEdgeSetToTheFirstWireframe)
{
    new StrovaPolyLine(first, new StrovaTrimVertex(first, 0.0, 0.0, 0.0), new StrovaTrimVertex(first, 1.0, 0.0, 0.0));
    StrovaWireframe *firstWireframe = first->Wireframe();
    StrovaEdgeSet *shape = new StrovaEdgeSet(second);
    FILE *file = tmpfile();
    StrovaTestAccess::SetBinary(context, 1);
    StrovaTestAccess::SetFileVersion(context, 27);
    StrovaTestAccess::ArchiveOwn(*shape, file);
    rewind(file);
    StrovaTestAccess::SetReadVersion(context, 27);
    StrovaEdgeSet *old = StrovaTestAccess::ReadNew<StrovaEdgeSet>(context, file);
    fclose(file);

    cSetStrovaWireframe *wireframes = StrovaTestAccess::ModelWireframes(*model);
    ReadInto(*wireframes, Written(27), 27);
    StrovaSection *fault =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), model, StrovaSurface::FAULT, -999.0f);
    StrovaBlockUnitSide loose(fault);
    std::unique_ptr<StrovaEdgeSetStub> stub(StrovaTestAccess::NewStubOf<StrovaEdgeSetStub>(context, old));
    StrovaTestAccess::SaveCompatibleEdgeSet(*wireframes, old, &loose, stub.get());
    int before = firstWireframe->EdgeSetCount();
    wireframes->Relink(model);
    EXPECT_EQ(firstWireframe->EdgeSetCount(), before + 1);
    EXPECT_EQ(stub->EdgeSet(model, 0), old);
    EXPECT_EQ(stub->Wireframe(model), firstWireframe);
}

// An old horizon-surface edge set goes to the wireframe of the block unit
// above the surface, else of the one below, else of the surface itself; its
// business owner is the surface.
TEST_F(OldListsTest, AHorizonSurfaceEdgeSetGoesAboveElseBelowElseToTheSurface)
{
    enum Neighbours
    {
        kBoth,
        kBelowOnly,
        kNone
    };
    for (Neighbours neighbours : {kBoth, kBelowOnly, kNone}) {
        SCOPED_TRACE(neighbours);
        StrovaModel *local = NewNorth("Local");
        new StrovaPolyLine(NewSurfaceOf(local), new StrovaTrimVertex(NewSurfaceOf(local), 0.0, 0.0, 0.0),
                           new StrovaTrimVertex(NewSurfaceOf(local), 1.0, 0.0, 0.0));
        StrovaUnit *unit = new StrovaUnit(Text("U"), local);
        StrovaBlock *block = new StrovaBlock(Text("B"), local);
        StrovaBlockUnit *above = new StrovaBlockUnit(block, unit);
        StrovaBlockUnit *below = new StrovaBlockUnit(block, unit);
        StrovaHorizon *horizon = new StrovaHorizon(Text("H"), local);
        StrovaBlockUnitHorizonSurface *surface = new StrovaBlockUnitHorizonSurface(
            StrovaCoordinateSystem::LUF, horizon, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
        if (neighbours == kBoth)
            surface->SetBlockUnitAboveMe(above);
        if (neighbours != kNone)
            surface->SetBlockUnitBelowMe(below);
        StrovaWireframeOwner *expected = neighbours == kBoth        ? static_cast<StrovaWireframeOwner *>(above)
                                         : neighbours == kBelowOnly ? static_cast<StrovaWireframeOwner *>(below)
                                                                    : surface;

        StrovaEdgeSet *shape = new StrovaEdgeSet(NewSurfaceOf(local));
        FILE *file = tmpfile();
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetFileVersion(context, 27);
        StrovaTestAccess::ArchiveOwn(*shape, file);
        rewind(file);
        StrovaTestAccess::SetReadVersion(context, 27);
        StrovaEdgeSet *old = StrovaTestAccess::ReadNew<StrovaEdgeSet>(context, file);
        fclose(file);

        cSetStrovaWireframe *wireframes = StrovaTestAccess::ModelWireframes(*local);
        FILE *lists = tmpfile();
        StrovaTestAccess::SetFileVersion(context, 27);
        StrovaTestAccess::WriteOldWireframeLists(*wireframes, context, lists);
        rewind(lists);
        StrovaTestAccess::ReadOldWireframeLists(*wireframes, context, lists);
        fclose(lists);
        std::unique_ptr<StrovaEdgeSetStub> stub(StrovaTestAccess::NewStubOf<StrovaEdgeSetStub>(context, old));
        StrovaTestAccess::SaveCompatibleEdgeSet(*wireframes, old, surface, stub.get());
        wireframes->Relink(local);
        EXPECT_EQ(stub->EdgeSet(local, 0), old);
        EXPECT_EQ(stub->Wireframe(local), expected->Wireframe());
        EXPECT_EQ(old->StrovaBusinessOwner(local), surface);
        stub.reset();
        delete local;
    }
}

// Lists read but never placed go with their set.
TEST_F(OldListsTest, SetDeletedBeforeItsRelinkDeletesTheOldObjects)
{
    new StrovaPolyLine(first, new StrovaTrimVertex(first, 0.0, 0.0, 0.0), new StrovaTrimVertex(first, 1.0, 0.0, 0.0));
    std::string bytes = Written(27);
    auto *unplaced = new cSetStrovaWireframe();
    ReadInto(*unplaced, bytes, 27);
    EXPECT_EQ(StrovaTestAccess::OldPolyLineCount(*unplaced), 1);
    delete unplaced;
}

} // namespace
