// Wireframe stubs: their record, what they compare, and how they find the
// object they name again after its wireframe's data were dropped or read.

#include "wireframe_fixture.hpp"
#include "record_io.hpp"

#include "Extra.hpp"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineStub.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaTrimVertex.h"
#include "StrovaTrimVertexStub.h"
#include "StrovaWireframe.h"
#include "StrovaWireframeStub.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

// Stubs here are made in three ways: detached from two identifiers, from a live object, or read
// from a record. A detached or read stub starts with load number -1 and no wireframe, while one
// made from an object already remembers both. The resolving tests turn on that difference.
class WireframeStubTest : public WireframeTest
{
protected:
    // Written and Read both call this first, so bytes are handled in the form the test names and
    // not in one left on the shared context by an earlier call.
    void Form(short binary, int version) { UseRecordForm(context, binary, version); }

    template <class Stub>
    std::string Written(Stub &stub, short binary)
    {
        Form(binary, 36);
        return BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveRecord(stub, context, file); });
    }

    // The stub read from bytes; consumed gets how far the reader went.
    template <class Stub>
    Stub *Read(const std::string &bytes, short binary, long *consumed = nullptr)
    {
        Form(binary, 36);
        Stub *stub = nullptr;
        // ReadFromBytes returns how far the reader went, so the stub itself comes out through the
        // captured variable and stays null if ReadRecord gives none.
        long read = ReadFromBytes(bytes, [&](FILE *file) { stub = StrovaTestAccess::ReadRecord<Stub>(context, file); });
        if (consumed != nullptr)
            *consumed = read;
        // The caller owns the stub, and the tests put it straight into a unique_ptr.
        return stub;
    }

    // Makes a stub from two numbers alone, without checking that either names anything. It must
    // find its wireframe through a model before it can give an object. The caller owns it.
    template <class Stub>
    Stub *Detached(int wireframeId, int objectId)
    {
        return StrovaTestAccess::NewWireframeObject<Stub>(&context, wireframeId, objectId);
    }

    // A line from a to b in the first surface's wireframe, which it gives.
    StrovaWireframe *LineInFirst(StrovaTrimVertex *&a, StrovaTrimVertex *&b, StrovaPolyLine *&line)
    {
        // The vertices and the line are found through the first surface's wireframe afterwards,
        // and the tests do not delete them, unlike the stubs they make themselves.
        a = new StrovaTrimVertex(first, 1.0, 2.0, 3.0);
        b = new StrovaTrimVertex(first, 4.0, 5.0, 6.0);
        // The order of the ends matters: a becomes the left vertex and b the right one, and later
        // tests compare LeftVertexObj and LeftVertex with a.
        line = new StrovaPolyLine(first, a, b);
        return first->Wireframe();
    }

    // Each kind's record is its two identifiers and nothing else, in text too.
    template <class Stub>
    void CheckRecord(_StrovaObjectType code)
    {
        // All kinds share this helper, so the trace tells which kind a failure belongs to.
        SCOPED_TRACE(code);
        struct Case
        {
            short binary;
            std::string bytes;
        };
        // The wireframe identifier comes first, then the object's. The second value is one below
        // the largest 32-bit int, so a reader or writer that narrowed it would change it.
        const Case cases[] = {
            {1, Ints({7, 2147483646})},
            {0, Lines({"7", "2147483646"})},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.binary);
            std::unique_ptr<Stub> made(Detached<Stub>(7, 2147483646));
            EXPECT_EQ(Written(*made, c.binary), c.bytes);

            // Taken after the written stub exists and before the read, so that the read alone
            // accounts for any change in the counter.
            int counter = StrovaTestAccess::IdCounter(context);
            long consumed = -1;
            std::unique_ptr<Stub> read(Read<Stub>(c.bytes, c.binary, &consumed));
            // A fatal assertion leaves this helper only. The calling test still goes on to the
            // next kind.
            ASSERT_NE(read, nullptr);
            EXPECT_FALSE(myfreadfailed(&context));
            // Equal to the full size, this shows that the reader took both identifiers and left
            // nothing behind.
            EXPECT_EQ(consumed, static_cast<long>(c.bytes.size()));
            EXPECT_EQ(read->WireframeId(), 7);
            EXPECT_EQ(read->ObjectId(), 2147483646);
            // BestIdentifier gives the identifier of the object named, not the one the stub itself
            // received when it was read.
            EXPECT_EQ(read->BestIdentifier(), 2147483646);
            EXPECT_EQ(read->IsA(), code);
            // The stub's own identifier is a new one, never the one it names.
            EXPECT_EQ(read->Identifier(), counter);
            // Exactly one identifier is used up: with the counter at 50, the stub becomes 50 and
            // the counter 51.
            EXPECT_EQ(StrovaTestAccess::IdCounter(context), counter + 1);
            // Reading resolves nothing. The load number stays -1 and the wireframe null until
            // someone asks the stub for its object.
            EXPECT_EQ(StrovaTestAccess::StubLoadNo(*read), -1);
            EXPECT_EQ(StrovaTestAccess::StubWireframe(*read), nullptr);
            EXPECT_EQ(Written(*read, c.binary), c.bytes);
        }
    }
};

// ---------------------------------------------------------------------------
// Record

TEST_F(WireframeStubTest, RecordOfEveryKindIsTwoIntsWithoutAComment)
{
    CheckRecord<StrovaPolyLineStub>(S_StrovaPolyLineStub);
    CheckRecord<StrovaTrimVertexStub>(S_StrovaTrimVertexStub);
    CheckRecord<StrovaEdgeSetStub>(S_StrovaEdgeSetStub);
    CheckRecord<StrovaTrimLoopStub>(S_StrovaTrimLoopStub);
}

TEST_F(WireframeStubTest, CutRecordFailsTheRead)
{
    for (short binary : {1, 0}) {
        std::string whole = binary ? Ints({12, 345}) : Lines({"12", "345"});
        // Runs from empty input to one byte short of the whole record, which is left out because
        // it would read well. In text a cut can leave a readable but wrong number, such as 34 out
        // of 345, and that must fail too.
        for (size_t cut = 0; cut < whole.size(); cut++) {
            SCOPED_TRACE(std::to_string(binary) + " cut at " + std::to_string(cut));
            // The test judges the context's failure flag and not the pointer. The unique_ptr frees
            // whatever the failed read handed back.
            std::unique_ptr<StrovaPolyLineStub> read(Read<StrovaPolyLineStub>(whole.substr(0, cut), binary));
            EXPECT_TRUE(myfreadfailed(&context));
        }
    }
}

// ---------------------------------------------------------------------------
// Kinds and comparisons

TEST_F(WireframeStubTest, StubMadeFromAnObjectRemembersItWithItsWireframe)
{
    StrovaTrimVertex *a, *b;
    StrovaPolyLine *line;
    StrovaWireframe *wireframe = LineInFirst(a, b, line);
    // Made in the same surface as the line, so a single expected wireframe serves all four rows of
    // the table.
    StrovaEdgeSet *edges = new StrovaEdgeSet(first);
    StrovaTrimLoop *loop = new StrovaTrimLoop(first, Text("outline"));

    std::unique_ptr<StrovaPolyLineStub> lineStub(
        StrovaTestAccess::NewWireframeObject<StrovaPolyLineStub>(&context, line));
    // A vertex stub is made from the vertex alone, while the other three kinds are also given the
    // context.
    std::unique_ptr<StrovaTrimVertexStub> vertexStub(StrovaTestAccess::NewWireframeObject<StrovaTrimVertexStub>(a));
    std::unique_ptr<StrovaEdgeSetStub> edgeStub(
        StrovaTestAccess::NewWireframeObject<StrovaEdgeSetStub>(&context, edges));
    std::unique_ptr<StrovaTrimLoopStub> loopStub(
        StrovaTestAccess::NewWireframeObject<StrovaTrimLoopStub>(&context, loop));

    struct Case
    {
        StrovaWireframeStub *stub;
        StrovaObject *object;
        _StrovaObjectType code;
        _StrovaObjectType otherKind;
        // This and the remembered wireframe are read while the table is built, before any
        // resolving call, so they show what construction alone noted.
        int loadNo;
        StrovaWireframe *remembered;
    };
    // The otherKind column goes round the four kinds in a ring, so every stub is checked against
    // one sibling.
    const Case cases[] = {
        {lineStub.get(), line, S_StrovaPolyLineStub, S_StrovaTrimVertexStub, StrovaTestAccess::StubLoadNo(*lineStub),
         StrovaTestAccess::StubWireframe(*lineStub)},
        {vertexStub.get(), a, S_StrovaTrimVertexStub, S_StrovaEdgeSetStub, StrovaTestAccess::StubLoadNo(*vertexStub),
         StrovaTestAccess::StubWireframe(*vertexStub)},
        {edgeStub.get(), edges, S_StrovaEdgeSetStub, S_StrovaTrimLoopStub, StrovaTestAccess::StubLoadNo(*edgeStub),
         StrovaTestAccess::StubWireframe(*edgeStub)},
        {loopStub.get(), loop, S_StrovaTrimLoopStub, S_StrovaPolyLineStub, StrovaTestAccess::StubLoadNo(*loopStub),
         StrovaTestAccess::StubWireframe(*loopStub)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.stub->IsA(), c.code);
        EXPECT_EQ(c.stub->IsOfType(c.code), 1);
        EXPECT_EQ(c.stub->IsOfType(S_StrovaWireframeStub), 1);
        EXPECT_EQ(c.stub->IsOfType(S_StrovaObject), 1);
        EXPECT_EQ(c.stub->IsOfType(c.otherKind), 0);
        // A stub stands for an object but is not of that object's type, so code that tests for a
        // polyline will not take its stub for one.
        EXPECT_EQ(c.stub->IsOfType(S_StrovaPolyLine), 0);
        EXPECT_EQ(c.stub->WireframeId(), wireframe->Identifier());
        EXPECT_EQ(c.stub->ObjectId(), c.object->Identifier());
        EXPECT_EQ(c.stub->BestIdentifier(), c.object->Identifier());
        EXPECT_EQ(c.remembered, wireframe);
        EXPECT_EQ(c.loadNo, wireframe->LoadNo());
        // Remembered, so no model is needed to give them.
        EXPECT_EQ(c.stub->Wireframe(nullptr), wireframe);
    }
    // With no model and loading not allowed, the answer can only come from the wireframe
    // remembered at construction, whose data are still in memory.
    EXPECT_EQ(lineStub->PolyLine(nullptr, 0), line);
    EXPECT_EQ(vertexStub->TrimVertex(nullptr, 0), a);
    EXPECT_EQ(edgeStub->EdgeSet(nullptr, 0), edges);
    EXPECT_EQ(loopStub->TrimLoop(nullptr, 0), loop);
}

TEST_F(WireframeStubTest, EqualsComparesIdentifiersNotWhatIsRemembered)
{
    StrovaTrimVertex *a, *b;
    StrovaPolyLine *line;
    StrovaWireframe *wireframe = LineInFirst(a, b, line);
    // Has the same two ends in reverse, so it differs from the first line by identifier while
    // lying between the same points.
    StrovaPolyLine *other = new StrovaPolyLine(first, b, a);
    int w = wireframe->Identifier();
    int elsewhere = second->Wireframe()->Identifier();

    std::unique_ptr<StrovaPolyLineStub> resolved(
        StrovaTestAccess::NewWireframeObject<StrovaPolyLineStub>(&context, line));
    // Holds the same two numbers as the resolved stub but remembers no wireframe. Comparing the
    // two in both directions shows that the remembered part does not count.
    std::unique_ptr<StrovaPolyLineStub> same(Detached<StrovaPolyLineStub>(w, line->Identifier()));
    std::unique_ptr<StrovaPolyLineStub> otherWireframe(Detached<StrovaPolyLineStub>(elsewhere, line->Identifier()));
    std::unique_ptr<StrovaPolyLineStub> otherLine(Detached<StrovaPolyLineStub>(w, other->Identifier()));

    EXPECT_EQ(resolved->Equals(same.get()), 1);
    EXPECT_EQ(same->Equals(resolved.get()), 1);
    // Between two stubs both identifiers must agree. Here the line matches and the wireframe does
    // not, and in the next check it is the other way round.
    EXPECT_EQ(resolved->Equals(otherWireframe.get()), 0);
    EXPECT_EQ(resolved->Equals(otherLine.get()), 0);
    // The cast picks the overload: a bare nullptr would fit both the stub and the object version
    // and not compile. Null equals nothing and gives 0.
    EXPECT_EQ(resolved->Equals(static_cast<StrovaPolyLineStub *>(nullptr)), 0);

    // Against an object only the object identifier counts.
    EXPECT_EQ(otherWireframe->Equals(line), 1);
    EXPECT_EQ(otherLine->Equals(line), 0);
    EXPECT_EQ(same->Equals(static_cast<StrovaPolyLine *>(nullptr)), 0);
    // The object's own Equals follows the same rule from the other side: it accepts a stub that
    // names another wireframe as long as the object identifier matches.
    EXPECT_EQ(line->Equals(otherWireframe.get()), 1);
    EXPECT_EQ(line->Equals(otherLine.get()), 0);
    EXPECT_EQ(line->Equals(static_cast<StrovaPolyLineStub *>(nullptr)), 0);
    EXPECT_EQ(line->Equals(line), 1);
    EXPECT_EQ(line->Equals(other), 0);

    std::unique_ptr<StrovaTrimVertexStub> vertex(StrovaTestAccess::NewWireframeObject<StrovaTrimVertexStub>(a));
    std::unique_ptr<StrovaTrimVertexStub> vertexElsewhere(Detached<StrovaTrimVertexStub>(elsewhere, a->Identifier()));
    EXPECT_EQ(vertex->Equals(vertexElsewhere.get()), 0);
    EXPECT_EQ(vertexElsewhere->Equals(a), 1);
    EXPECT_EQ(vertexElsewhere->Equals(b), 0);
    // LeftVertexObj gives a stub and not the vertex, so this compares two stubs by both
    // identifiers.
    EXPECT_EQ(vertex->Equals(line->LeftVertexObj()), 1);
    EXPECT_EQ(vertex->Equals(line->RightVertexObj()), 0);
}

TEST_F(WireframeStubTest, CopiesTakeTheIdentifiersAndCopyFromAlsoWhatIsRemembered)
{
    StrovaTrimVertex *a, *b;
    StrovaPolyLine *line;
    StrovaWireframe *wireframe = LineInFirst(a, b, line);
    // This stub belongs to the line, so it is not put in a unique_ptr as the test's own stubs are.
    StrovaTrimVertexStub *original = line->LeftVertexObj();

    // A stub constructed from another takes the two identifiers and starts unresolved, so it needs
    // a model before it can find the vertex.
    std::unique_ptr<StrovaTrimVertexStub> copy(
        StrovaTestAccess::NewWireframeObject<StrovaTrimVertexStub>(&context, original));
    EXPECT_EQ(copy->IsA(), S_StrovaTrimVertexStub);
    EXPECT_EQ(copy->WireframeId(), wireframe->Identifier());
    EXPECT_EQ(copy->ObjectId(), a->Identifier());
    EXPECT_EQ(StrovaTestAccess::StubWireframe(*copy), nullptr);
    EXPECT_EQ(StrovaTestAccess::StubLoadNo(*copy), -1);
    EXPECT_NE(copy->Identifier(), original->Identifier());

    // Starts from zeros, so whatever is seen below must have come from the copy.
    std::unique_ptr<StrovaTrimVertexStub> taken(Detached<StrovaTrimVertexStub>(0, 0));
    StrovaTestAccess::StubCopyFrom(*taken, original);
    EXPECT_EQ(taken->WireframeId(), wireframe->Identifier());
    EXPECT_EQ(taken->ObjectId(), a->Identifier());
    EXPECT_EQ(StrovaTestAccess::StubWireframe(*taken), wireframe);
    EXPECT_EQ(StrovaTestAccess::StubLoadNo(*taken), StrovaTestAccess::StubLoadNo(*original));
    // With the wireframe and load number taken over as well, the stub resolves without a model.
    EXPECT_EQ(taken->TrimVertex(nullptr, 0), a);
}

// ---------------------------------------------------------------------------
// Resolving

TEST_F(WireframeStubTest, DetachedStubFindsItsWireframeThroughTheModel)
{
    StrovaTrimVertex *a, *b;
    StrovaPolyLine *line;
    StrovaWireframe *wireframe = LineInFirst(a, b, line);
    std::unique_ptr<StrovaPolyLineStub> stub(Detached<StrovaPolyLineStub>(wireframe->Identifier(), line->Identifier()));

    // Without a model a stub that knows no wireframe finds nothing.
    EXPECT_EQ(stub->Wireframe(nullptr), nullptr);
    // Allowing a load does not help here, since there is no model through which to find the
    // wireframe by its identifier.
    EXPECT_EQ(stub->PolyLine(nullptr, 1), nullptr);
    EXPECT_EQ(StrovaTestAccess::StubLoadNo(*stub), -1);

    // The first successful lookup finds the wireframe through the model, remembers it and notes
    // its load number. Loading need not be allowed, because the data are in memory.
    EXPECT_EQ(stub->PolyLine(model, 0), line);
    EXPECT_EQ(StrovaTestAccess::StubWireframe(*stub), wireframe);
    EXPECT_EQ(StrovaTestAccess::StubLoadNo(*stub), wireframe->LoadNo());
    EXPECT_EQ(stub->PolyLine(nullptr, 0), line);

    // An identifier the wireframe does not hold: the wireframe is still
    // remembered and the load number noted.
    std::unique_ptr<StrovaTrimVertexStub> missing(Detached<StrovaTrimVertexStub>(wireframe->Identifier(), 999999));
    // Null here means that the object was not found, not that the wireframe was missing, as the
    // next two checks show.
    EXPECT_EQ(missing->TrimVertex(model, 1), nullptr);
    EXPECT_EQ(missing->Wireframe(nullptr), wireframe);
    EXPECT_EQ(StrovaTestAccess::StubLoadNo(*missing), wireframe->LoadNo());

    std::unique_ptr<StrovaTrimVertexStub> vertex(
        Detached<StrovaTrimVertexStub>(wireframe->Identifier(), b->Identifier()));
    EXPECT_EQ(vertex->TrimVertex(model, 1), b);
}

TEST_F(WireframeStubTest, StubNamingWireframeZeroNeverResolves)
{
    StrovaTrimVertex *a, *b;
    StrovaPolyLine *line;
    StrovaWireframe *wireframe = LineInFirst(a, b, line);
    std::unique_ptr<StrovaPolyLineStub> lineStub(Detached<StrovaPolyLineStub>(0, line->Identifier()));
    std::unique_ptr<StrovaTrimVertexStub> vertexStub(Detached<StrovaTrimVertexStub>(0, a->Identifier()));

    // Fails even with a model and with loading allowed, although the line identifier is a real
    // one.
    EXPECT_EQ(lineStub->PolyLine(model, 1), nullptr);
    EXPECT_EQ(lineStub->Wireframe(model), nullptr);
    EXPECT_EQ(vertexStub->TrimVertex(model, 1), nullptr);
    EXPECT_EQ(vertexStub->Wireframe(model), nullptr);

    // SetWireframe gives it the wireframe to look in, and it resolves.
    StrovaTestAccess::StubSetWireframe(*lineStub, wireframe);
    // The wireframe identifier changes from 0 to the real one while the object identifier stays as
    // constructed, so the line is now found without a model.
    EXPECT_EQ(lineStub->WireframeId(), wireframe->Identifier());
    EXPECT_EQ(StrovaTestAccess::StubLoadNo(*lineStub), wireframe->LoadNo());
    EXPECT_EQ(lineStub->PolyLine(nullptr, 0), line);
}

TEST_F(WireframeStubTest, AfterAnUnloadAStubResolvesOnlyWhenAllowedToLoad)
{
    StrovaTrimVertex *a, *b;
    StrovaPolyLine *line;
    StrovaWireframe *wireframe = LineInFirst(a, b, line);
    // The identifiers are copied while the objects are alive. After the unload, the old pointers
    // must not be followed.
    int lineId = line->Identifier();
    int aId = a->Identifier();
    std::unique_ptr<StrovaPolyLineStub> detached(Detached<StrovaPolyLineStub>(wireframe->Identifier(), lineId));
    // Unlike the detached stub, this one already remembers the wireframe and its load number.
    // After the unload both must fail alike.
    std::unique_ptr<StrovaPolyLineStub> made(StrovaTestAccess::NewWireframeObject<StrovaPolyLineStub>(&context, line));
    // Must come before the unload, so that there is a saved file to read the data back from.
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));

    ASSERT_EQ(wireframe->UnloadWireframe(), 1);
    ASSERT_EQ(wireframe->IsWireframeLoaded(), 0);
    // With 0 as the second argument a stub reports null instead of reading the file, and the
    // wireframe stays unloaded.
    EXPECT_EQ(detached->PolyLine(model, 0), nullptr);
    EXPECT_EQ(made->PolyLine(model, 0), nullptr);
    EXPECT_EQ(wireframe->IsWireframeLoaded(), 0);

    StrovaPolyLine *again = detached->PolyLine(model, 1);
    EXPECT_EQ(wireframe->IsWireframeLoaded(), 1);
    ASSERT_NE(again, nullptr);
    // Compared with a fresh lookup by identifier, since the earlier line pointer is stale.
    EXPECT_EQ(again, wireframe->PolyLineIdentifiedBy(lineId));
    EXPECT_EQ(StrovaTestAccess::StubLoadNo(*detached), wireframe->LoadNo());
    // The other stub's lookup has already brought the data back, so this one finds the new line
    // without being allowed to load.
    EXPECT_EQ(made->PolyLine(model, 0), again);
    // The line read back finds its ends in the wireframe read with it.
    EXPECT_EQ(again->LeftVertex(), wireframe->TrimVertexIdentifiedBy(aId));
    EXPECT_NE(again->LeftVertex(), nullptr);

    // Loading the loaded data again reads new objects, which the stub finds.
    int before = wireframe->LoadNo();
    ASSERT_EQ(wireframe->LoadWireframe(), 1);
    // The reload moves the number on by two, say from 4 to 6, so the number the stub noted earlier
    // no longer matches and it has to look the line up again.
    EXPECT_EQ(wireframe->LoadNo(), before + 2);
    StrovaPolyLine *third = wireframe->PolyLineIdentifiedBy(lineId);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(detached->PolyLine(model, 0), third);
    EXPECT_EQ(StrovaTestAccess::StubLoadNo(*detached), before + 2);
}

TEST_F(WireframeStubTest, AfterTheModelReadsItsWireframesAgainAReadStubFindsTheNewObjects)
{
    StrovaTrimVertex *a, *b;
    StrovaPolyLine *line;
    StrovaWireframe *wireframe = LineInFirst(a, b, line);
    // Both identifiers are kept as plain numbers because the wireframe is fetched anew by
    // identifier once the model has read its wireframes again.
    int w = wireframe->Identifier();
    int lineId = line->Identifier();
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));

    ASSERT_EQ(model->UnloadWireframe(), 1);
    ASSERT_EQ(model->LoadWireframe(), 1);
    StrovaWireframe *reread = model->WireframeIdentifiedBy(w);
    ASSERT_NE(reread, nullptr);

    // The record is built from the saved numbers, so the stub knows nothing but these and must go
    // through the model.
    std::unique_ptr<StrovaPolyLineStub> stub(Read<StrovaPolyLineStub>(Ints({w, lineId}), 1));
    ASSERT_NE(stub, nullptr);
    // Read again from the model's wireframe file, the wireframe's data are
    // not in memory until asked for.
    ASSERT_EQ(reread->IsWireframeLoaded(), 0);
    EXPECT_EQ(stub->PolyLine(model, 0), nullptr);
    EXPECT_EQ(reread->IsWireframeLoaded(), 0);
    // Asking with 1 makes the wireframe read its data, which the call with 0 above left alone.
    StrovaPolyLine *found = stub->PolyLine(model, 1);
    EXPECT_EQ(reread->IsWireframeLoaded(), 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Identifier(), lineId);
    // The owner is the newly read wireframe, so the line was not taken from the earlier one.
    EXPECT_EQ(found->Owner(), reread);
    EXPECT_EQ(stub->Wireframe(nullptr), reread);
}

// A drop moves the load number on, so no stub hands out what was deleted.
TEST_F(WireframeStubTest, DroppedObjectsAreNotHandedOut)
{
    StrovaTrimVertex *a, *b;
    StrovaPolyLine *line;
    StrovaWireframe *wireframe = LineInFirst(a, b, line);
    // Shares both ends with the first line, so the left vertex lists two lines: the first at
    // position 0 and this one at position 1.
    StrovaPolyLine *kept = new StrovaPolyLine(first, a, b);
    std::unique_ptr<StrovaPolyLineStub> stub(StrovaTestAccess::NewWireframeObject<StrovaPolyLineStub>(&context, line));
    StrovaPolyLineStub *atLeftEnd = a->NthPolyLine(0);
    ASSERT_NE(atLeftEnd, nullptr);
    // Resolved once before the drop, so that this stub has a remembered result that could go
    // stale.
    ASSERT_EQ(atLeftEnd->PolyLine(model, 1), line);

    ASSERT_EQ(wireframe->DropStrovaPolyLine(line), 1);
    EXPECT_EQ(stub->PolyLine(model, 1), nullptr);
    EXPECT_EQ(atLeftEnd->PolyLine(model, 1), nullptr);
    // The remaining line is still at position 1, so dropping the first did not shift the vertex's
    // list. Code that walks the list must expect stubs that resolve to null.
    EXPECT_EQ(a->NthPolyLine(1)->PolyLine(model, 1), kept);

    // Resolves the left end before the vertex is dropped, so the check below covers a stub that
    // had already found its object.
    ASSERT_EQ(kept->LeftVertex(), a);
    ASSERT_EQ(wireframe->DropStrovaTrimVertex(a), 1);
    // Dropping a vertex does not remove the line that uses it. The line stays with a null left end
    // and its right end intact, so callers must check both.
    EXPECT_EQ(kept->LeftVertex(), nullptr);
    EXPECT_EQ(kept->RightVertex(), b);
}

TEST_F(WireframeStubTest, EdgeSetAndTrimLoopStubsResolveInTheirWireframe)
{
    StrovaWireframe *wireframe = first->Wireframe();
    StrovaEdgeSet *edges = new StrovaEdgeSet(first);
    StrovaTrimLoop *loop = new StrovaTrimLoop(first, Text("outline"));
    std::unique_ptr<StrovaEdgeSetStub> edgeStub(
        Detached<StrovaEdgeSetStub>(wireframe->Identifier(), edges->Identifier()));
    std::unique_ptr<StrovaTrimLoopStub> loopStub(
        Detached<StrovaTrimLoopStub>(wireframe->Identifier(), loop->Identifier()));
    EXPECT_EQ(edgeStub->EdgeSet(model, 1), edges);
    EXPECT_EQ(loopStub->TrimLoop(model, 1), loop);

    // A loop an edge set has taken is no longer among the wireframe's free loops.
    edges->AddBoundaryLoop(loop);
    // A fresh stub is used, so the result cannot depend on what the first loop stub remembered
    // when it resolved.
    std::unique_ptr<StrovaTrimLoopStub> later(
        Detached<StrovaTrimLoopStub>(wireframe->Identifier(), loop->Identifier()));
    EXPECT_EQ(later->TrimLoop(model, 1), nullptr);
    // The wireframe was found and remembered, so the lookup failed at the loop and not at the
    // wireframe.
    EXPECT_EQ(later->Wireframe(nullptr), wireframe);

    // One stub per wireframe: an edge set of another wireframe is not found here.
    StrovaEdgeSet *elsewhere = new StrovaEdgeSet(second);
    // Pairs the first wireframe's identifier with an edge set that lives in the second. The lookup
    // stays within the wireframe named and does not search the rest of the model.
    std::unique_ptr<StrovaEdgeSetStub> wrong(
        Detached<StrovaEdgeSetStub>(wireframe->Identifier(), elsewhere->Identifier()));
    EXPECT_EQ(wrong->EdgeSet(model, 1), nullptr);
}

} // namespace
