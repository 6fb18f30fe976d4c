// Block-unit sides, macro volumes and horizon surfaces: their records and
// wireframe shares at the versions whose layout differs, the conversion of
// edge sets that old files held inline, relinking, and what a drop leaves.

#include "structure_fixture.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaIJSurface.h"
#include "StrovaMacroVolume.h"
#include "StrovaSection.h"
#include "StrovaWireframe.h"
#include "cSetStrovaBlockUnitHorizonSurface.h"
#include "cSetStrovaEdgeSetStub.h"
#include "cSetStrovaPolyLine.h"
#include "cSetStrovaWireframe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Access = StrovaTestAccess;

// Builds one block unit with its macro volume and gives the tests two ways round the archive code:
// an object written to a byte string in a chosen form and version, or a byte string read back into
// an object. Expected records are spelled out number by number, so a change of layout at any
// tested version shows as a difference in bytes. All reads and writes share one context, whose
// record form has to be set before each of them. Objects read this way are not linked; tests that
// need links call Relink afterwards with the parent.
class VolumeTest : public StructureTest
{
protected:
    void SetUp() override
    {
        // The base has to run first: block, unit and model, used here and in the helpers, come
        // from it.
        StructureTest::SetUp();
        blockUnit = new StrovaBlockUnit(block, unit);
        // The volume is not made here: a new block unit already has one at position 0. The pointer
        // is only borrowed from the block unit.
        volume = blockUnit->NthMacroVolume(0);
    }

    // The identifier is forced to a fixed number so that a record can be written out by hand, as
    // in a side on section 4 giving a 4. Callers have to pick numbers that do not clash within a
    // test, since Relink finds sections by them.
    StrovaSection *NewSection(const char *name, int identifier)
    {
        StrovaSection *section =
            new StrovaSection(StrovaCoordinateSystem::LUF, Text(name), model, StrovaSurface::FAULT, -999.0f);
        Access::SetIdentifier(*section, identifier);
        return section;
    }

    // Makes only the pair of identifiers, not an edge set. A test can therefore name something
    // that does not exist, such as object 999999, to see how a failed lookup is handled.
    StrovaEdgeSetStub *Stub(int wireframeId, int objectId)
    {
        return Access::NewWireframeObject<StrovaEdgeSetStub>(&context, wireframeId, objectId);
    }

    // The type T decides which record is written, so a reference cast to a base class gives the
    // base's record. The form stays set on the context after the call.
    template <class T>
    std::string Written(T &object, short binary, int version)
    {
        UseRecordForm(context, binary, version);
        return BytesWrittenBy([&](FILE *file) { Access::ArchiveObject(object, file); });
    }

    // Writes the part of the object that goes to the wireframe file, which is separate from the
    // record that Written gives.
    template <class T>
    std::string WrittenWireframe(T &object, short binary, int version)
    {
        UseRecordForm(context, binary, version);
        return BytesWrittenBy([&](FILE *file) { Access::ArchiveSurfaceWireframe(object, file); });
    }

    // The caller has to delete the result or hand it to a parent. A read that fails is not
    // reported here: callers ask myfreadfailed, and compare consumed with the length of the input
    // to see that nothing was left over.
    template <class T>
    T *Read(const std::string &bytes, short binary, int version, long *consumed = nullptr)
    {
        UseRecordForm(context, binary, version);
        T *object = nullptr;
        long read = ReadFromBytes(bytes, [&](FILE *file) { object = Access::ReadRecord<T>(context, file); });
        if (consumed != nullptr)
            *consumed = read;
        return object;
    }

    StrovaBlockUnit *blockUnit = nullptr;
    StrovaMacroVolume *volume = nullptr;
};

// ---------------------------------------------------------------------------
// Side records

TEST_F(VolumeTest, SideRecordByVersion)
{
    StrovaSection *section = NewSection("F4", 4);
    StrovaBlockUnitSide *side = new StrovaBlockUnitSide(section);
    volume->AddBlockUnitSide(side);
    // Fixed so that the 10 can be expected at version 20. It stays in the object at the other
    // versions but is absent from their records.
    Access::SetIdentifier(*side, 10);
    struct Case
    {
        short binary;
        int version;
        std::string bytes;
    };
    // At 9 the side holds its edge set, without identifier or owner there.
    const Case cases[] = {
        {1, 20, Ints({10, 4})},  {0, 20, Lines({"; block unit side", "10", "4"})},
        {1, 19, Ints({4})},      {0, 19, Lines({"; block unit side", "4"})},
        {1, 9, Ints({0, 0, 4})}, {0, 9, Lines({"; block unit side", "; edge set", "0", "0", "4"})},
    };
    // One side is written six times, so writing in one form must not change what the next form
    // gives. The text cases differ from the binary ones by the lines that start with a semicolon.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.binary << " " << c.version);
        EXPECT_EQ(Written(*side, c.binary, c.version), c.bytes);
    }
    // The edge set written at 9 is a new one in the block unit's wireframe,
    // which the side names from then on.
    StrovaEdgeSetStub *stub = Access::SideEdges(*side);
    // The stub is dereferenced below, so a null has to end the test here rather than crash it.
    ASSERT_NE(stub, nullptr);
    ASSERT_NE(blockUnit->Wireframe(), nullptr);
    // The side belongs to a volume, so the edge set goes to the block unit's wireframe. A side
    // outside any volume uses its section's wireframe instead, as SideEdgesAreMadeOnFirstUse
    // shows.
    EXPECT_EQ(stub->WireframeId(), blockUnit->Wireframe()->Identifier());
    EXPECT_NE(blockUnit->Wireframe()->EdgeSetIdentifiedBy(stub->ObjectId()), nullptr);
}

TEST_F(VolumeTest, SideReadByVersion)
{
    struct Case
    {
        short binary;
        int version;
        std::string bytes;
        int identifier; // 0: a new one
        int sectionId;
    };
    const Case cases[] = {
        {1, 20, Ints({10, 4}), 10, 4},
        {0, 20, Lines({"; block unit side", "10", "4"}), 10, 4},
        {1, 19, Ints({4}), 0, 4},
        {1, 12, Ints({0, 0, 4}), 0, 4},
        {0, 12, Lines({"; block unit side", "; edge set", "0", "0", "4"}), 0, 4},
        // Before 5 a list of sections, of which the last counts; a version-4
        // edge set is two edge lists.
        {1, 4, Ints({0, 0, 3, 7, 8, 9}), 0, 9},
        {0, 4, Lines({"0", "0", "3", "7", "8", "9"}), 0, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.binary << " " << c.version);
        // Taken before the read, because a side whose record has no identifier must get exactly
        // this value, even where an edge set is read along with it.
        int counter = Access::IdCounter(context);
        long consumed = 0;
        // The side is never added to a volume, so the test has to delete it.
        std::unique_ptr<StrovaBlockUnitSide> side(Read<StrovaBlockUnitSide>(c.bytes, c.binary, c.version, &consumed));
        EXPECT_FALSE(myfreadfailed(&context));
        // Equal lengths show that the reader took the right layout: for {0, 0, 3, 7, 8, 9} at
        // version 4 that is two empty edge lists, a count of 3 and three section numbers, of which
        // 9 is kept.
        EXPECT_EQ(consumed, static_cast<long>(c.bytes.size()));
        EXPECT_EQ(side->Identifier(), c.identifier != 0 ? c.identifier : counter);
        EXPECT_EQ(Access::SideSectionId(*side), c.sectionId);
        EXPECT_EQ(side->IsA(), S_StrovaBlockUnitSide);
    }
}

TEST_F(VolumeTest, OldSideLinksToTheLastListedSection)
{
    NewSection("F7", 7);
    NewSection("F8", 8);
    // Sections 7 and 8 exist as well, so a link to the wrong entry of the list would find a real
    // section and be told apart from 9.
    StrovaSection *nine = NewSection("F9", 9);
    // The model is known to the context only during this read, which gives the inline edge set a
    // wireframe set to wait in. It is taken away again straight after.
    Access::SetUnarchivingModel(context, model);
    StrovaBlockUnitSide *side = Read<StrovaBlockUnitSide>(Ints({0, 0, 3, 7, 8, 9}), 1, 4);
    Access::SetUnarchivingModel(context, nullptr);
    // The inline edge set waits in the model's wireframe set, named by the side's stub.
    ASSERT_NE(Access::SideEdges(*side), nullptr);
    EXPECT_EQ(Access::SavedCompatibleCount(*Access::ModelWireframes(*model)), 1);
    // The volume takes the side over before Relink, which is then given that volume as the parent.
    volume->AddBlockUnitSide(side);
    Access::Relink(side, volume);
    EXPECT_EQ(side->Section(), nine);
    EXPECT_EQ(Access::SideVolume(*side), volume);
}

TEST_F(VolumeTest, SideCutShortFailsTheRead)
{
    const std::string whole = Ints({0, 0, 3, 7, 8, 9});
    // Cuts at each byte, not just between numbers. The six integers take 24 bytes, so the cuts run
    // from 0 to 23, and a number that is only partly there must fail the read too.
    for (size_t cut = 0; cut < whole.size(); cut++) {
        SCOPED_TRACE(cut);
        std::unique_ptr<StrovaBlockUnitSide> side(Read<StrovaBlockUnitSide>(whole.substr(0, cut), 1, 4));
        EXPECT_TRUE(myfreadfailed(&context));
    }
    // A count the file cannot hold is refused before anything is read for it.
    std::unique_ptr<StrovaBlockUnitSide> side(Read<StrovaBlockUnitSide>(Ints({0, 0, 100000000, 7}), 1, 4));
    EXPECT_TRUE(myfreadfailed(&context));
}

TEST_F(VolumeTest, SideEdgesAreMadeOnFirstUse)
{
    StrovaSection *section = NewSection("F4", 4);
    StrovaBlockUnitSide *side = new StrovaBlockUnitSide(section);
    // The side is in no volume yet, which is the case where the edge set has to come from the
    // section alone.
    EXPECT_EQ(Access::SideVolume(*side), nullptr);
    StrovaEdgeSetStub *stub = side->EdgesObj();
    ASSERT_NE(stub, nullptr);
    // A second call must return the same stub. Making another would leave the first edge set with
    // nothing that names it.
    EXPECT_EQ(side->EdgesObj(), stub);
    StrovaEdgeSet *edges = side->Edges();
    ASSERT_NE(edges, nullptr);
    EXPECT_TRUE(stub->Equals(edges));
    EXPECT_EQ(edges->Owner(), section->Wireframe());
    volume->AddBlockUnitSide(side);
    EXPECT_EQ(Access::SideVolume(*side), volume);
    // The way back from an edge set to its side is checked only after the side has joined a
    // volume.
    EXPECT_EQ(edges->StrovaBusinessOwner(model), side);

    // A stub that resolves to nothing gives way to a new edge set.
    delete Access::SideEdges(*side);
    // The wireframe is a real one and only the object number is unknown, so the lookup gets as far
    // as the wireframe and fails there. The earlier stub is deleted by hand because this
    // assignment merely overwrites the pointer.
    Access::SideEdges(*side) = Stub(edges->Owner()->Identifier(), 999999);
    StrovaEdgeSet *fresh = side->Edges();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, edges);

    // Without the model's wireframe data there is neither.
    model->UnloadWireframe();
    // The null results hold only once the wireframe is really out of memory, so they are checked
    // only if the model says that it is.
    if (!model->IsWireframeLoaded()) {
        EXPECT_EQ(side->EdgesObj(), nullptr);
        EXPECT_EQ(side->Edges(), nullptr);
    }
}

// ---------------------------------------------------------------------------
// Macro-volume records and wireframe shares

TEST_F(VolumeTest, VolumeRecordLosesItsIdentifierAt19)
{
    StrovaSection *interior = NewSection("I3", 3);
    volume->AddInteriorSection(interior);
    Access::SetIdentifier(*volume, 21);
    // In order: the volume's identifier 21, one interior section, its number 3, and no sides.
    // Version 19 drops the 21 and keeps the rest.
    EXPECT_EQ(Written(*volume, 1, 20), Ints({21, 1, 3, 0}));
    EXPECT_EQ(Written(*volume, 1, 19), Ints({1, 3, 0}));
    EXPECT_EQ(Written(*volume, 0, 19), Lines({"; Macro Volume", "1", "3", "0"}));
    // At 9 the K layer, top and bottom follow inline: none here.
    EXPECT_EQ(Written(*volume, 1, 9), Ints({1, 3, 0, 0, 0, 0}));
}

// Adds one side to the volume, because the wireframe share of a volume also carries the edges of
// its sides. The tests then differ in whether the stubs resolve to an edge set.
class VolumeWireframeTest : public VolumeTest
{
protected:
    void SetUp() override
    {
        VolumeTest::SetUp();
        side = new StrovaBlockUnitSide(NewSection("F4", 4));
        volume->AddBlockUnitSide(side);
    }

    // Top 5/9, no bottom, side 5/11, K layer 5/12 and 5/99.
    void UseStubs()
    {
        // The stubs are put in place directly because no edge set is made for these numbers, while
        // the public setters take an edge set.
        Access::VolumeTop(*volume) = Stub(5, 9);
        Access::SideEdges(*side) = Stub(5, 11);
        *Access::KLayer(*volume) += Stub(5, 12);
        *Access::KLayer(*volume) += Stub(5, 99);
    }

    StrovaBlockUnitSide *side = nullptr;
};

TEST_F(VolumeWireframeTest, StubsFrom28AndLayersIJFrom32)
{
    UseStubs();
    // Reads as: top present, 5/9; no bottom; a 1 and 5/11 for the side; then two K-layer stubs,
    // 5/12 and 5/99. Stubs are written whether or not they resolve.
    const std::string share = Ints({1, 5, 9, 0, 1, 5, 11, 2, 5, 12, 5, 99});
    EXPECT_EQ(WrittenWireframe(*volume, 1, 28), share);
    EXPECT_EQ(WrittenWireframe(*volume, 1, 31), share);
    EXPECT_EQ(WrittenWireframe(*volume, 1, 32), share + Ints({0, 0}));
    EXPECT_EQ(WrittenWireframe(*volume, 0, 32),
              Lines({"1", "5", "9", "0", "1", "5", "11", "2", "5", "12", "5", "99", "0", "0"}));

    // Read back: the same stubs, and the layer stubs the file holds.
    for (int version : {28, 32}) {
        SCOPED_TRACE(version);
        // The bytes have to be taken before the drop below. In the second pass they come from
        // stubs that the first pass read back, so a loss at 28 would also show at 32.
        std::string bytes = WrittenWireframe(*volume, 1, version);
        Access::DropSurfaceWireframe(*volume);
        // Shows that the drop really emptied the volume, so that the values found later can only
        // come from the bytes.
        EXPECT_EQ(volume->TopEdgesObj(), nullptr);
        EXPECT_EQ(volume->NthKLayerEdge(0), nullptr);
        // This read does not go through the Read helper, so the form has to be set here.
        UseRecordForm(context, 1, version);
        // The share is read into the existing volume and not into a new one. It holds edges but no
        // sides, so the side has to be there already.
        long consumed = ReadFromBytes(bytes, [&](FILE *file) { Access::ReadSurfaceWireframe(*volume, model, file); });
        EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
        ASSERT_NE(volume->TopEdgesObj(), nullptr);
        EXPECT_EQ(volume->TopEdgesObj()->ObjectId(), 9);
        EXPECT_EQ(volume->BottomEdgesObj(), nullptr);
        ASSERT_NE(Access::SideEdges(*side), nullptr);
        EXPECT_EQ(Access::SideEdges(*side)->ObjectId(), 11);
        // Looks at the second stub, which shows that both were read and that their order was kept.
        ASSERT_NE(volume->NthKLayerEdge(1), nullptr);
        EXPECT_EQ(volume->NthKLayerEdge(1)->ObjectId(), 99);
    }
}

// Below 28 only what resolves is written: K count 1; the side gets a new
// empty edge set for the one it cannot find.
TEST_F(VolumeWireframeTest, EdgeSetRecordsBelow28)
{
    // An edge set made with a block unit goes into that unit's wireframe, so these two can be
    // resolved, unlike the stubs set further down.
    StrovaEdgeSet *top = new StrovaEdgeSet(blockUnit);
    StrovaEdgeSet *layer = new StrovaEdgeSet(blockUnit);
    volume->SetTopEdge(top);
    volume->AddKLayerEdge(layer);
    *Access::KLayer(*volume) += Stub(blockUnit->Wireframe()->Identifier(), 999999);
    Access::SideEdges(*side) = Stub(blockUnit->Wireframe()->Identifier(), 999998);
    // In order: top present with an empty edge set (1, 0, 0), no bottom (0), the side's edge set
    // (0, 0), and one K-layer edge set (1, 0, 0). The side's part has no leading 1 here, unlike
    // the form from 28 on.
    EXPECT_EQ(WrittenWireframe(*volume, 1, 27), Ints({1, 0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(WrittenWireframe(*volume, 0, 27),
              Lines({"1", "; edge set", "0", "0", "0", "; edge set", "0", "0", "1", "; edge set", "0", "0"}));
    // Writing has replaced the side's unresolved stub, so the side now reaches an edge set.
    // Writing at this version can therefore change the object.
    ASSERT_NE(side->Edges(), nullptr);
    EXPECT_EQ(side->Edges()->Owner(), blockUnit->Wireframe());
    EXPECT_EQ(top->StrovaBusinessOwner(model), volume);
    EXPECT_EQ(layer->StrovaBusinessOwner(model), volume);
}

TEST_F(VolumeTest, OldInlineEdgeSetsBecomeStubs)
{
    // Version 12: no identifier; no interior section; no side; two K-layer
    // edge sets; a top edge set; no bottom.
    const std::string bytes = Ints({0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0});
    // The eleven numbers split as 0 interior sections, 0 sides, 2 K-layer edge sets (0, 0 and 0,
    // 0), 1 for a top with its 0, 0, and 0 for no bottom.
    long consumed = 0;
    std::unique_ptr<StrovaMacroVolume> old(Read<StrovaMacroVolume>(bytes, 1, 12, &consumed));
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
    // After the read alone the edge sets are still held by the volume itself. They become stubs
    // only in Relink, where the block unit is known.
    ASSERT_NE(Access::VolumeOldEdgeSets(*old), nullptr);
    ASSERT_NE(Access::VolumeOldTop(*old), nullptr);
    EXPECT_EQ(Access::VolumeOldBottom(*old), nullptr);

    cSetStrovaWireframe *wireframes = Access::ModelWireframes(*model);
    // Counted before Relink, so that the check at the end measures only what this volume adds.
    int saved = Access::SavedCompatibleCount(*wireframes);
    Access::Relink(old.get(), blockUnit);
    // The old fields must be empty after Relink. If they were kept, the same edge sets would be
    // held both here and in the wireframe set.
    EXPECT_EQ(Access::VolumeOldEdgeSets(*old), nullptr);
    EXPECT_EQ(Access::VolumeOldTop(*old), nullptr);
    EXPECT_EQ(Access::VolumeOldBottom(*old), nullptr);
    EXPECT_NE(old->NthKLayerEdge(0), nullptr);
    EXPECT_NE(old->NthKLayerEdge(1), nullptr);
    EXPECT_EQ(old->NthKLayerEdge(2), nullptr);
    EXPECT_NE(old->TopEdgesObj(), nullptr);
    EXPECT_EQ(old->BottomEdgesObj(), nullptr);
    // Three edge sets were handed over: the two of the K layer and the top. The missing bottom
    // adds none.
    EXPECT_EQ(Access::SavedCompatibleCount(*wireframes), saved + 3);
}

// A block unit of version 5 holds one volume's content without identifier,
// which replaces what the volume its block unit made holds.
TEST_F(VolumeTest, PartialRecordFillsAMadeVolume)
{
    StrovaSection *section = NewSection("F4", 4);
    volume->AddBlockUnitSide(new StrovaBlockUnitSide(section));
    volume->AddKLayerEdge(new StrovaEdgeSet(blockUnit));
    // The record carries no identifier, so the volume has to keep the one it had before the read.
    const int identifier = volume->Identifier();
    // Interior section 3; two sides on sections 4 and 6, each with its
    // edge set; no K-layer edge set.
    const std::string bytes = Ints({1, 3, 2, 0, 0, 4, 0, 0, 6, 0});
    UseRecordForm(context, 1, 5);
    long consumed = ReadFromBytes(bytes, [&](FILE *file) { Access::PartialRead(*volume, context, file); });
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
    EXPECT_EQ(volume->Identifier(), identifier);
    // Two and not three: the side added before the read was replaced, not joined by those from the
    // record. The K-layer edge set is gone for the same reason.
    EXPECT_EQ(volume->CountOfSides(), 2);
    EXPECT_EQ(volume->NthKLayerEdge(0), nullptr);
    // These sections can be made after the read because the read keeps only their numbers. They
    // have to exist before Relink, which looks the numbers up.
    StrovaSection *six = NewSection("F6", 6);
    NewSection("I3", 3);
    Access::Relink(volume, blockUnit);
    EXPECT_EQ(volume->NthBlockUnitSide(0)->Section(), section);
    EXPECT_EQ(volume->NthBlockUnitSide(1)->Section(), six);
    ASSERT_NE(volume->NthInteriorSection(0), nullptr);
    EXPECT_EQ(volume->NthInteriorSection(0)->Identifier(), 3);
    EXPECT_EQ(Access::VolumeOldEdgeSets(*volume), nullptr);
}

TEST_F(VolumeTest, VolumeCutShortFailsCleanly)
{
    const std::string whole = Ints({0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0});
    // The eleven integers take 44 bytes, so the cuts fall inside the counts, the edge sets and the
    // flags. Whatever a failed read returns is deleted in each pass, so a partly filled volume
    // must also survive its destructor.
    for (size_t cut = 0; cut < whole.size(); cut++) {
        SCOPED_TRACE(cut);
        std::unique_ptr<StrovaMacroVolume> old(Read<StrovaMacroVolume>(whole.substr(0, cut), 1, 12));
        EXPECT_TRUE(myfreadfailed(&context));
    }
}

// ---------------------------------------------------------------------------
// Layer edges and boundaries

TEST_F(VolumeTest, DeleteLayerEdges)
{
    StrovaEdgeSet *named = new StrovaEdgeSet(blockUnit);
    StrovaEdgeSet *other = new StrovaEdgeSet(blockUnit);
    volume->AddKLayerEdge(named);
    volume->AddKLayerEdge(named);
    // Both stubs name the same edge set, so only their addresses can tell which of the two was
    // removed.
    StrovaEdgeSetStub *first = volume->NthKLayerEdge(0);
    StrovaEdgeSetStub *second = volume->NthKLayerEdge(1);

    EXPECT_EQ(volume->DeleteKLayerEdge(other), 0);
    // The cast chooses the overload that takes an edge set; a bare nullptr would fit the one that
    // takes a stub as well.
    EXPECT_EQ(volume->DeleteKLayerEdge(static_cast<StrovaEdgeSet *>(nullptr)), 0);
    EXPECT_EQ(volume->NthKLayerEdge(1), second);

    // Only the first stub naming the edge set goes; the edge set stays.
    EXPECT_EQ(volume->DeleteKLayerEdge(named), 1);
    // The later stub moves up to position 0, so positions must not be kept across a delete.
    EXPECT_EQ(volume->NthKLayerEdge(0), second);
    EXPECT_EQ(volume->NthKLayerEdge(1), nullptr);
    EXPECT_EQ(blockUnit->Wireframe()->EdgeSetIdentifiedBy(named->Identifier()), named);
    (void)first;

    // By stub: one of another layer is not removed.
    volume->AddILayerEdge(other);
    EXPECT_EQ(volume->DeleteKLayerEdge(volume->NthILayerEdge(0)), 0);
    EXPECT_EQ(volume->DeleteJLayerEdge(volume->NthILayerEdge(0)), 0);
    EXPECT_EQ(volume->DeleteILayerEdge(volume->NthILayerEdge(0)), 1);
    EXPECT_EQ(volume->DeleteKLayerEdge(second), 1);
    EXPECT_EQ(volume->NthKLayerEdge(0), nullptr);
    EXPECT_EQ(volume->DeleteKLayerEdge(static_cast<StrovaEdgeSetStub *>(nullptr)), 0);
}

TEST_F(VolumeTest, SetTopEdgeTwiceKeepsOneStub)
{
    StrovaEdgeSet *before = new StrovaEdgeSet(blockUnit);
    StrovaEdgeSet *after = new StrovaEdgeSet(blockUnit);
    volume->SetTopEdge(before);
    volume->SetTopEdge(after);
    ASSERT_NE(volume->TopEdgesObj(), nullptr);
    // The second call must leave the top naming the new edge set, not the earlier one.
    EXPECT_TRUE(volume->TopEdgesObj()->Equals(after));
    EXPECT_EQ(volume->TopEdges(), after);
    EXPECT_EQ(volume->BottomEdges(), nullptr);
    // An edge set that was replaced as top can still be used as a boundary, so replacing it must
    // not have deleted it.
    volume->SetBottomEdge(before);
    EXPECT_EQ(volume->BottomEdges(), before);
    EXPECT_EQ(after->StrovaBusinessOwner(model), volume);
}

// ---------------------------------------------------------------------------
// Horizon surfaces

class HorizonSurfaceTest : public VolumeTest
{
protected:
    // The constructor enters the surface in the horizon's list, so tests do not delete what this
    // returns. Each call adds one more surface to the same horizon.
    StrovaBlockUnitHorizonSurface *NewSurface()
    {
        return new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, horizon, 0, 2, 0, 2, -999.0f,
                                                 StrovaSurface::HORIZON);
    }

    // The plain surface record of that surface at that version.
    std::string SurfaceBytes(StrovaBlockUnitHorizonSurface &surface, short binary, int version)
    {
        // The cast makes Written use the base record. Tests put it at the front of the expected
        // bytes, so they spell out only what a horizon surface adds to it.
        return Written(static_cast<StrovaSurface &>(surface), binary, version);
    }
};

TEST_F(HorizonSurfaceTest, RecordNamesItsBlockUnits)
{
    StrovaBlockUnitHorizonSurface *surface = NewSurface();
    EXPECT_EQ(surface->IsA(), S_StrovaBlockUnitHorizonSurface);
    EXPECT_EQ(horizon->NthStrovaBlockUnitHorizonSurface(0), surface);
    surface->SetBlockUnitBelowMe(blockUnit);
    for (short binary : {1, 0}) {
        SCOPED_TRACE(binary);
        // After the surface record come three numbers: the surface's own identifier, the block
        // unit above, which is 0 because none was set, and the block unit below.
        std::string expected =
            binary ? SurfaceBytes(*surface, 1, 36) + Ints({surface->Identifier(), 0, blockUnit->Identifier()})
                   : "; Block Unit Horizon Surface\n" + SurfaceBytes(*surface, 0, 36) +
                         Lines({N(surface->Identifier()), "0", N(blockUnit->Identifier())});
        EXPECT_EQ(Written(*surface, binary, 36), expected);
    }
}

// From 6 on no edge set follows the surface record; up to 5 one does, and
// Relink makes it the bottom of the volume above and the top of the one below.
TEST_F(HorizonSurfaceTest, OldInlineEdgeSetBoundsBothVolumes)
{
    StrovaUnit *lower = new StrovaUnit(Text("U2"), model);
    StrovaBlockUnit *below = new StrovaBlockUnit(block, lower);
    // Serves only as a source of surface bytes. The surfaces under test are those read from these
    // bytes with a new tail.
    StrovaBlockUnitHorizonSurface *made = NewSurface();
    for (int version : {6, 5}) {
        SCOPED_TRACE(version);
        // In text, since binary floats before 6 are doubles, which no writer makes.
        std::string bytes = SurfaceBytes(*made, 0, version);
        if (Before(version, kHorizonSurfaceEdgeSetDroppedFrom))
            bytes += Lines({"; edge set", "0", "0"});
        // The tail gives the identifier 4321, then the unit above and the unit below. The order
        // matters, since Relink uses it to decide which volume gets a bottom and which gets a top.
        bytes += Lines({"4321", N(blockUnit->Identifier()), N(below->Identifier())});
        long consumed = 0;
        StrovaBlockUnitHorizonSurface *read = Read<StrovaBlockUnitHorizonSurface>(bytes, 0, version, &consumed);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
        EXPECT_EQ(read->Identifier(), 4321);
        EXPECT_EQ(Access::HorizonSurfaceStoredIds(*read),
                  (std::array<int, 2>{blockUnit->Identifier(), below->Identifier()}));
        EXPECT_EQ(Access::HorizonSurfaceEdges(*read) != nullptr, Before(version, kHorizonSurfaceEdgeSetDroppedFrom));
        if (Since(version, kHorizonSurfaceEdgeSetDroppedFrom)) {
            // This surface was never added to the horizon, so it has to be deleted here. The one
            // read at version 5 is handed to the horizon instead.
            delete read;
            continue;
        }
        // The pointer is saved before Relink, which clears the field but keeps the edge set, so
        // that it can still be compared further down.
        StrovaEdgeSet *edgeSet = Access::HorizonSurfaceEdges(*read);
        Access::AddHorizonSurface(*horizon, read);
        Access::Relink(read, horizon);
        EXPECT_EQ(read->BlockUnitAboveMe(), blockUnit);
        EXPECT_EQ(read->BlockUnitBelowMe(), below);
        EXPECT_EQ(Access::HorizonSurfaceEdges(*read), nullptr);
        StrovaEdgeSetStub *bottomAbove = blockUnit->NthMacroVolume(0)->BottomEdgesObj();
        StrovaEdgeSetStub *topBelow = below->NthMacroVolume(0)->TopEdgesObj();
        ASSERT_NE(bottomAbove, nullptr);
        ASSERT_NE(topBelow, nullptr);
        // The edge set may bound only the sides that face the surface. The top of the upper volume
        // and the bottom of the lower one stay unset.
        EXPECT_EQ(blockUnit->NthMacroVolume(0)->TopEdgesObj(), nullptr);
        EXPECT_EQ(below->NthMacroVolume(0)->BottomEdgesObj(), nullptr);
        // Both name the edge set in the wireframe of the block unit above.
        EXPECT_TRUE(bottomAbove->Equals(topBelow));
        EXPECT_TRUE(bottomAbove->Equals(edgeSet));
        EXPECT_EQ(bottomAbove->WireframeId(), blockUnit->Wireframe()->Identifier());

        // Once the wireframe set places what old files held, both volumes reach it.
        cSetStrovaWireframe *wireframes = Access::ModelWireframes(*model);
        // No old polylines were read in this test, so the set gets an empty collection before it
        // is relinked.
        Access::OldPolyLines(*wireframes) = new cSetStrovaPolyLine();
        wireframes->Relink(model);
        EXPECT_EQ(blockUnit->NthMacroVolume(0)->BottomEdges(), edgeSet);
        EXPECT_EQ(below->NthMacroVolume(0)->TopEdges(), edgeSet);
    }
}

TEST_F(HorizonSurfaceTest, OldInlineEdgeSetWithoutNeighboursIsDropped)
{
    StrovaBlockUnitHorizonSurface *made = NewSurface();
    // The edge set comes without its semicolon line here, so the text reader must accept a record
    // with no such line. After the identifier, two zeros say that there is no block unit on either
    // side.
    std::string bytes = SurfaceBytes(*made, 0, 5) + Lines({"0", "0", "4321", "0", "0"});
    StrovaBlockUnitHorizonSurface *read = Read<StrovaBlockUnitHorizonSurface>(bytes, 0, 5);
    // Shows that the edge set was read, so that the null after Relink means it was let go there
    // and not that it never arrived.
    ASSERT_NE(Access::HorizonSurfaceEdges(*read), nullptr);
    Access::AddHorizonSurface(*horizon, read);
    Access::Relink(read, horizon);
    EXPECT_EQ(read->BlockUnitAboveMe(), nullptr);
    EXPECT_EQ(read->BlockUnitBelowMe(), nullptr);
    EXPECT_EQ(Access::HorizonSurfaceEdges(*read), nullptr);
    // The fixture's own volume must not pick up an edge set that belonged to no neighbour.
    EXPECT_EQ(volume->TopEdgesObj(), nullptr);
    EXPECT_EQ(volume->BottomEdgesObj(), nullptr);
}

// ---------------------------------------------------------------------------
// Links that are missing or cleared, drops and relinking

TEST_F(VolumeTest, MissingLinksWriteTheStoredIdentifier)
{
    StrovaSection *section = NewSection("F4", 4);
    StrovaBlockUnitSide *side = new StrovaBlockUnitSide(section);
    volume->AddBlockUnitSide(side);
    volume->AddInteriorSection(section);
    // Clears the links of the volume and of its side, but the section itself stays in the model: a
    // later Relink finds it again by its number 4.
    Access::ForgetSection(*volume, section);
    EXPECT_EQ(side->Section(), nullptr);
    EXPECT_EQ(volume->NthInteriorSection(0), nullptr);
    EXPECT_EQ(side->EdgesObj(), nullptr);
    EXPECT_EQ(side->Edges(), nullptr);
    EXPECT_EQ(Written(*side, 1, 19), Ints({4}));
    // The side has no edge set now, but the layout of version 9 needs one, so an empty one (0, 0)
    // is written ahead of the stored 4.
    EXPECT_EQ(Written(*side, 1, 9), Ints({0, 0, 4}));

    // A section identifier that names nothing leaves the section null and is written back.
    Access::SideSectionId(*side) = 77;
    // No section has the number 77. The lookup must leave the number as it is, or the next save
    // would lose the reference.
    Access::Relink(side, volume);
    EXPECT_EQ(side->Section(), nullptr);
    EXPECT_EQ(Written(*side, 1, 19), Ints({77}));

    // An interior section not found stays in the record.
    Access::VolumeSectionIds(*volume) = new cBagInt();
    *Access::VolumeSectionIds(*volume) += 4;
    *Access::VolumeSectionIds(*volume) += 88;
    // Of the numbers 4 and 88 only the first can be found, so one interior section is linked and
    // the other stays a mere number.
    Access::Relink(volume, blockUnit);
    EXPECT_EQ(volume->NthInteriorSection(0), section);
    EXPECT_EQ(volume->NthInteriorSection(1), nullptr);
    // Two interior numbers, 4 and the unresolved 88, then one side, whose record at this version
    // is just its section number 77.
    EXPECT_EQ(Written(*volume, 1, 19), Ints({2, 4, 88, 1, 77}));
}

TEST_F(HorizonSurfaceTest, ClearedLinksWriteTheStoredIdentifier)
{
    StrovaBlockUnitHorizonSurface *never = NewSurface();
    StrovaBlockUnitHorizonSurface *cleared = NewSurface();
    cleared->SetBlockUnitAboveMe(blockUnit);
    // Setting null clears the pointer but not the number stored by the call before, and that
    // number is what the record falls back to.
    cleared->SetBlockUnitAboveMe(nullptr);
    EXPECT_EQ(cleared->BlockUnitAboveMe(), nullptr);
    std::string tail = Written(*cleared, 1, 36);
    // The last eight bytes are two integers of four bytes each, the unit above and then the unit
    // below. Only the one above was ever set.
    EXPECT_EQ(tail.substr(tail.size() - 8), Ints({blockUnit->Identifier(), 0}));
    tail = Written(*never, 1, 36);
    EXPECT_EQ(tail.substr(tail.size() - 8), Ints({0, 0}));
}

TEST_F(VolumeTest, DropBlockUnitSideOwnForeignNull)
{
    StrovaSection *section = NewSection("F4", 4);
    StrovaBlockUnitSide *own = new StrovaBlockUnitSide(section);
    StrovaBlockUnitSide *foreign = new StrovaBlockUnitSide(section);
    volume->AddBlockUnitSide(own);
    // A second volume in the same block unit, so that a side can be foreign to the first volume
    // and still be a valid object.
    StrovaMacroVolume *other = blockUnit->AddMacroVolume();
    other->AddBlockUnitSide(foreign);
    struct Case
    {
        StrovaBlockUnitSide *side;
        int ownCount;
        int otherCount;
    };
    // The order matters: the foreign side and the null come first, while the own side is still
    // there to be lost by mistake. The own side goes last and is not used afterwards.
    const Case cases[] = {{foreign, 1, 1}, {nullptr, 1, 1}, {own, 0, 1}};
    for (const Case &c : cases) {
        volume->DropBlockUnitSide(c.side);
        EXPECT_EQ(volume->CountOfSides(), c.ownCount);
        EXPECT_EQ(other->CountOfSides(), c.otherCount);
    }
    EXPECT_EQ(other->NthBlockUnitSide(0), foreign);
    EXPECT_EQ(other->BlockUnitSideIdentifiedBy(foreign->Identifier()), foreign);
    // The lookup is limited to the volume's own sides, even for an identifier that exists in a
    // neighbouring volume.
    EXPECT_EQ(volume->BlockUnitSideIdentifiedBy(foreign->Identifier()), nullptr);
}

TEST_F(HorizonSurfaceTest, DroppedSurfaceLeavesNoLink)
{
    StrovaBlockUnitHorizonSurface *surface = NewSurface();
    StrovaHorizon *second = new StrovaHorizon(Text("H2"), model);
    // The same surface is set on both sides of the block unit, so its drop has two links to clear.
    // Clearing only the first one found would leave a pointer to a dropped surface.
    blockUnit->SetSurfaceAboveMe(surface);
    blockUnit->SetSurfaceBelowMe(surface);
    // Another horizon's drop, or a null one, changes nothing.
    EXPECT_EQ(second->DropStrovaBlockUnitHorizonSurface(surface), 0);
    EXPECT_EQ(second->DropStrovaBlockUnitHorizonSurface(nullptr), 0);
    EXPECT_EQ(blockUnit->SurfaceAboveMe(), surface);
    EXPECT_EQ(horizon->BlockUnitHorizonSurfaceCount(), 1);
    EXPECT_EQ(horizon->DropStrovaBlockUnitHorizonSurface(surface), 1);
    EXPECT_EQ(horizon->BlockUnitHorizonSurfaceCount(), 0);
    EXPECT_EQ(blockUnit->SurfaceAboveMe(), nullptr);
    EXPECT_EQ(blockUnit->SurfaceBelowMe(), nullptr);
}

TEST_F(HorizonSurfaceTest, LookupsThroughTheSurfaces)
{
    StrovaBlockUnitHorizonSurface *first = NewSurface();
    StrovaBlockUnitHorizonSurface *second = NewSurface();
    // Taken from the second surface, so the lookup has to go past the first one to find it.
    StrovaIJSurface *patch = second->NthIJSurface(0);
    EXPECT_EQ(horizon->SurfaceIJIdentifiedBy(patch->Identifier()), patch);
    EXPECT_EQ(horizon->SurfaceIJIdentifiedBy(first->NthIJSurface(0)->Identifier()), first->NthIJSurface(0));
    EXPECT_EQ(horizon->SurfaceIJIdentifiedBy(-1), nullptr);
    // The identifier exists but belongs to an IJ surface. Lookups for other kinds must return null
    // and not an object of the wrong type.
    EXPECT_EQ(horizon->SurfaceTriangulatedIdentifiedBy(patch->Identifier()), nullptr);
    EXPECT_EQ(horizon->PropertyIdentifiedBy(patch->Identifier()), nullptr);
}

TEST_F(HorizonSurfaceTest, RelinkedAfterReopen)
{
    StrovaSection *section = NewSection("F4", 4);
    StrovaSection *interior = NewSection("I5", 5);
    StrovaBlockUnitSide *side = new StrovaBlockUnitSide(section);
    volume->AddBlockUnitSide(side);
    volume->AddInteriorSection(interior);
    StrovaBlockUnitHorizonSurface *surface = NewSurface();
    surface->SetBlockUnitBelowMe(blockUnit);
    // The surface names the unit below it and the unit names the surface above it. Both directions
    // are checked again after reopening.
    blockUnit->SetSurfaceAboveMe(surface);
    // Asking for the stub also makes the edge set, which has to happen before the save so that
    // there is one to find again.
    const int stubbedId = side->EdgesObj()->ObjectId();
    const int sideId = side->Identifier();
    const int volumeId = volume->Identifier();
    for (short binary : {1, 0}) {
        SCOPED_TRACE(binary);
        std::string name = binary ? "volumes.bin" : "volumes.txt";
        // A fatal check inside Save would end only Save itself; the macro makes it end this test
        // as well.
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        std::unique_ptr<StrovaModel> opened = Reopen(name);
        ASSERT_NE(opened, nullptr);
        StrovaBlockUnit *readUnit = opened->NthStrovaBlock(0)->NthStrovaBlockUnit(0);
        ASSERT_NE(readUnit, nullptr);
        StrovaMacroVolume *readVolume = readUnit->NthMacroVolume(0);
        ASSERT_NE(readVolume, nullptr);
        EXPECT_EQ(readVolume->Identifier(), volumeId);
        EXPECT_EQ(readVolume->ParentBlockUnit(), readUnit);
        StrovaBlockUnitSide *readSide = readVolume->BlockUnitSideIdentifiedBy(sideId);
        ASSERT_NE(readSide, nullptr);
        EXPECT_EQ(readSide->Section(), opened->SectionIdentifiedBy(4));
        // Needed beside the comparison above, which would also hold if both the link and the
        // lookup gave null.
        EXPECT_NE(readSide->Section(), nullptr);
        EXPECT_EQ(readVolume->NthInteriorSection(0), opened->SectionIdentifiedBy(5));
        EXPECT_NE(readVolume->NthInteriorSection(0), nullptr);
        StrovaBlockUnitHorizonSurface *readSurface = opened->NthStrovaHorizon(0)->NthStrovaBlockUnitHorizonSurface(0);
        ASSERT_NE(readSurface, nullptr);
        EXPECT_EQ(readSurface->ParentHorizon(), opened->NthStrovaHorizon(0));
        EXPECT_EQ(readSurface->BlockUnitBelowMe(), readUnit);
        // No unit was set above the surface, so the stored 0 must come back as null and not as a
        // link to some unit.
        EXPECT_EQ(readSurface->BlockUnitAboveMe(), nullptr);
        EXPECT_EQ(readUnit->SurfaceAboveMe(), readSurface);
        // The side's stub survives the model wireframe file.
        ASSERT_NE(readSide->EdgesObj(), nullptr);
        EXPECT_EQ(readSide->EdgesObj()->ObjectId(), stubbedId);
    }
    (void)interior;
}

} // namespace
