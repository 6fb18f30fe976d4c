// Identifiers are unique within a model, and some are names: a side file is
// named by its owner's identifier, and a stub finds an object of a wireframe
// by the object's identifier. A model opened with its wireframe data left in
// their files has read no identifier those files hold; the objects it makes
// must take none of them.

#include "full_model.hpp"

#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaPolyLine.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class WireframeIdentifierTest : public FullModelTest, public ::testing::WithParamInterface<short>
{
protected:
    short Binary() const { return GetParam(); }
    std::string Name(const std::string &stem) const { return stem + (Binary() ? ".bin" : ".txt"); }

    // Line work made after the structure: its objects' identifiers lie in the
    // wireframe's data file alone, and opening the model reads none of them.
    void AddLineWork(StrovaWireframeOwner *owner)
    {
        for (int n = 0; n < 300; n++)
            new StrovaTrimVertex(owner, static_cast<double>(n), 0.0, 0.0);
    }

    // Colours keep no identifier: drawing them brings the counter of the
    // opened model up to just below the one given, when it is below it.
    void DrawIdentifiersBelow(int identifier)
    {
        for (int drawn = 0; drawn < 10000; drawn++) {
            StrovaColor probe(&reading, 0, 0, 0, Text("probe"));
            if (probe.Identifier() + 1 >= identifier)
                return;
        }
        FAIL() << "the counter did not reach " << identifier;
    }
};

// A wireframe made after the line work has an identifier past every record
// of the model file; its record lies in the model wireframe file alone, and
// its data in a file named by it. A colour table made after the open, whose
// data file is named the same way, must not take it.
TEST_P(WireframeIdentifierTest, ANewSideFileTakesNoWireframesIdentifier)
{
    AddLineWork(fault);
    StrovaEdgeSet *outline = new StrovaEdgeSet(lower);
    lower->NthMacroVolume(0)->SetTopEdge(outline);
    int wireframeId = lower->Wireframe()->Identifier();
    int outlineId = outline->Identifier();
    std::string name = Name("table");
    ASSERT_NO_FATAL_FAILURE(Save(name, Binary()));

    int tableId = 0;
    {
        std::unique_ptr<StrovaModel> opened = Reopen(name, true, false);
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->IsWireframeLoaded(), 0);
        ASSERT_NO_FATAL_FAILURE(DrawIdentifiersBelow(wireframeId));
        StrovaColorTable *table = new StrovaColorTable(opened.get(), 2, StrovaColorTable::ALL);
        StrovaColor red(&reading, 255, 0, 0, Text("red"));
        table->AddColorRow(0.0f, 1.0f, &red);
        opened->ColorTableList()->AddTableFor(Text("amplitude"), table);
        tableId = table->Identifier();
        ASSERT_EQ(opened->LoadWireframe(), 1);
        ASSERT_NE(opened->WireframeIdentifiedBy(wireframeId), nullptr);
        EXPECT_NE(tableId, wireframeId);
        ASSERT_EQ(opened->ArchiveModel(), 1);
    }

    std::unique_ptr<StrovaModel> reopened = Reopen(name, true, true);
    ASSERT_NE(reopened, nullptr);
    StrovaWireframe *wireframe = reopened->WireframeIdentifiedBy(wireframeId);
    ASSERT_NE(wireframe, nullptr);
    ASSERT_EQ(wireframe->LoadWireframe(), 1);
    EXPECT_NE(wireframe->EdgeSetIdentifiedBy(outlineId), nullptr);
    StrovaMacroVolume *volume = reopened->MacroVolumeIdentifiedBy(lower->NthMacroVolume(0)->Identifier());
    ASSERT_NE(volume, nullptr);
    StrovaEdgeSet *top = volume->TopEdges();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Identifier(), outlineId);
    StrovaColorTable *table = reopened->ColorTableList()->TableFor(Text("amplitude"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Identifier(), tableId);
    ASSERT_EQ(table->Load(), 1);
    EXPECT_EQ(table->ColorRowCount(), 1);
}

// An edge set made after the line work lies in its wireframe's data file
// alone. A new edge set of that wireframe, made while its data are still in
// the file, must not take that edge set's identifier: the stub of the new
// one would find the old one.
TEST_P(WireframeIdentifierTest, ANewObjectOfAnUnreadWireframeTakesAnIdentifierOfItsOwn)
{
    AddLineWork(fault);
    int earlierId = (new StrovaEdgeSet(fault))->Identifier();
    int wireframeId = fault->Wireframe()->Identifier();
    std::string name = Name("edges");
    ASSERT_NO_FATAL_FAILURE(Save(name, Binary()));

    int madeId = 0;
    int volumeId = upper->NthMacroVolume(0)->Identifier();
    {
        std::unique_ptr<StrovaModel> opened = Reopen(name, true, true);
        ASSERT_NE(opened, nullptr);
        StrovaWireframe *wireframe = opened->WireframeIdentifiedBy(wireframeId);
        ASSERT_NE(wireframe, nullptr);
        ASSERT_EQ(wireframe->IsWireframeLoaded(), 0);
        ASSERT_NO_FATAL_FAILURE(DrawIdentifiersBelow(earlierId));
        StrovaEdgeSet *made = new StrovaEdgeSet(opened->SectionIdentifiedBy(fault->Identifier()));
        madeId = made->Identifier();
        ASSERT_EQ(wireframe->IsWireframeLoaded(), 1);
        EXPECT_NE(madeId, earlierId);
        EXPECT_EQ(wireframe->EdgeSetIdentifiedBy(madeId), made);
        StrovaMacroVolume *volume = opened->MacroVolumeIdentifiedBy(volumeId);
        volume->AddKLayerEdge(made);
        ASSERT_EQ(opened->ArchiveModel(), 1);
    }

    std::unique_ptr<StrovaModel> reopened = Reopen(name, true, true);
    ASSERT_NE(reopened, nullptr);
    StrovaMacroVolume *volume = reopened->MacroVolumeIdentifiedBy(volumeId);
    ASSERT_NE(volume, nullptr);
    StrovaEdgeSetStub *stub = volume->NthKLayerEdge(1);
    ASSERT_NE(stub, nullptr);
    StrovaEdgeSet *found = stub->EdgeSet(reopened.get(), 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Identifier(), madeId);
    EXPECT_EQ(found->StrovaBusinessOwner(reopened.get()), volume);
    StrovaWireframe *wireframe = reopened->WireframeIdentifiedBy(wireframeId);
    ASSERT_NE(wireframe, nullptr);
    EXPECT_NE(wireframe->EdgeSetIdentifiedBy(earlierId), nullptr);
    EXPECT_NE(wireframe->EdgeSetIdentifiedBy(earlierId), found);
}

// The same for every kind a wireframe holds: the object made last of each
// kind lies in the data file alone, and a new one of that kind, made while
// the data are still there, is found by its own identifier.
TEST_P(WireframeIdentifierTest, ANewObjectOfEveryKindOfAnUnreadWireframeIsFoundByItsIdentifier)
{
    AddLineWork(fault);
    StrovaTrimVertex *end = new StrovaTrimVertex(fault, 1.0, 2.0, 3.0);
    StrovaPolyLine *line = new StrovaPolyLine(fault, fault->Wireframe()->NthStrovaTrimVertex(0), end);
    StrovaTrimLoop *loop = new StrovaTrimLoop(fault, Text("outline"));
    int wireframeId = fault->Wireframe()->Identifier();
    std::string name = Name("kinds");
    ASSERT_NO_FATAL_FAILURE(Save(name, Binary()));

    using Make = std::function<StrovaObject *(StrovaSection *)>;
    using Find = std::function<StrovaObject *(StrovaWireframe *, int)>;
    struct Kind
    {
        const char *name;
        int earlierId;
        Make make;
        Find find;
    };
    const Kind kinds[] = {
        {"trim vertex", end->Identifier(),
         [](StrovaSection *s) -> StrovaObject * { return new StrovaTrimVertex(s, 4.0, 5.0, 6.0); },
         [](StrovaWireframe *w, int id) -> StrovaObject * { return w->TrimVertexIdentifiedBy(id); }},
        {"polyline", line->Identifier(),
         [](StrovaSection *s) -> StrovaObject * { return new StrovaPolyLine(s, nullptr, nullptr); },
         [](StrovaWireframe *w, int id) -> StrovaObject * { return w->PolyLineIdentifiedBy(id); }},
        {"trim loop", loop->Identifier(),
         [](StrovaSection *s) -> StrovaObject * { return new StrovaTrimLoop(s, Text("inner")); },
         [](StrovaWireframe *w, int id) -> StrovaObject * { return w->TrimLoopIdentifiedBy(id); }},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<StrovaModel> opened = Reopen(name, true, true);
        ASSERT_NE(opened, nullptr);
        StrovaWireframe *wireframe = opened->WireframeIdentifiedBy(wireframeId);
        ASSERT_NE(wireframe, nullptr);
        ASSERT_EQ(wireframe->IsWireframeLoaded(), 0);
        ASSERT_NO_FATAL_FAILURE(DrawIdentifiersBelow(kind.earlierId));
        StrovaObject *made = kind.make(opened->SectionIdentifiedBy(fault->Identifier()));
        ASSERT_EQ(wireframe->IsWireframeLoaded(), 1);
        EXPECT_NE(made->Identifier(), kind.earlierId);
        EXPECT_EQ(kind.find(wireframe, made->Identifier()), made);
        EXPECT_NE(kind.find(wireframe, kind.earlierId), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, WireframeIdentifierTest, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<short> &info) {
                             return std::string(info.param ? "binary" : "text");
                         });

} // namespace
