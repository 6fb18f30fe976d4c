// Trim vertices, trim edges, trim loops and edge sets: their records at every
// version where they change, in both forms, and how they walk, move and drop.

#include "wireframe_fixture.hpp"
#include "test_files.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaEdgeSet.h"
#include "StrovaIJSurface.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPolyLineStub.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaTrimVertex.h"
#include "StrovaTrimVertexStub.h"
#include "cSetStrovaPolyLineNode.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Access = StrovaTestAccess;

// The text form of an int value: one line.
std::string Line(int value)
{
    return std::to_string(value) + "\n";
}

// Vertices, polylines and loops built by the helpers below join first's wireframe, so the tests
// keep plain pointers to them and never delete them. Objects that come back from a read, and edges
// that no loop has taken, have no such holder and sit in a unique_ptr.
class TrimObjectsTest : public WireframeTest
{
protected:
    // Asked afresh on each call, so it follows the model's state: once a test has called
    // ForgetModelWireframeData, first->Wireframe() is null and nothing may be called through this
    // result.
    StrovaWireframe *Frame() { return first->Wireframe(); }
    StrovaContext &Context() { return *model->Context(); }

    // Passes doubles. The float constructor is a separate overload, which tests call directly with
    // 0.1f style arguments when they need it.
    StrovaTrimVertex *Vertex(double x, double y, double z) { return new StrovaTrimVertex(first, x, y, z); }
    StrovaPolyLine *PolyLine(StrovaTrimVertex *left, StrovaTrimVertex *right)
    {
        return new StrovaPolyLine(first, left, right);
    }
    // The default is an empty class, which a record stores as length 0 with no characters after
    // it.
    StrovaTrimLoop *Loop(const char *loopClass = "") { return new StrovaTrimLoop(first, Text(loopClass)); }

    // The bytes write puts into a file with the model's context set to that
    // form and write version.
    std::string Written(short binary, int version, const std::function<void(FILE *)> &write)
    {
        // Form and version live on the model's shared context and stay set after the call. Each
        // helper therefore sets both before it touches the file, and a test may mix forms and
        // versions in any order.
        Access::SetBinary(Context(), binary);
        Access::SetFileVersion(Context(), version);
        return WrittenBy(Path("record"), write);
    }

    template <class T>
    std::string WrittenRecord(T &object, short binary, int version)
    {
        return Written(binary, version, [&](FILE *file) { Access::ArchiveWith(object, Context(), file); });
    }

    std::string WrittenEdgeSet(StrovaEdgeSet &edgeSet, short binary, int version)
    {
        // ArchiveOwn is handed no context, unlike ArchiveWith above, so form and version reach the
        // edge set only through what Written has just set on the model's context.
        return Written(binary, version, [&](FILE *file) { Access::ArchiveOwn(edgeSet, file); });
    }

    // Reads one record of T from bytes at that form and read version; *consumed
    // gets how far the reader went and the result whether it marked a failure.
    template <class T>
    bool ReadRecord(const std::string &bytes, short binary, int version, std::unique_ptr<T> &read,
                    long *consumed = nullptr)
    {
        Access::SetBinary(Context(), binary);
        Access::SetReadVersion(Context(), version);
        // The failure mark is kept on the context and outlives a read. ExpectEveryCutFails makes
        // one failing read after another, and without this reset an earlier failure would be
        // counted against the next record.
        myfresetfailure(&Context());
        T *made = nullptr;
        // ReadFrom returns how far the reader went, so the object has to leave the lambda through
        // the captured pointer. It stays null if nothing is made.
        long used = ReadFrom(Path("record"), bytes, [&](FILE *file) { made = Access::ReadNew<T>(Context(), file); });
        // Ownership is taken before the outcome is known, so an object left half filled by a
        // failed read is deleted too, and its destructor has to cope with that state.
        read.reset(made);
        if (consumed != nullptr)
            *consumed = used;
        // The mark must be fetched before the reset that follows, which is there so that the next
        // user of the context starts without it.
        bool failed = myfreadfailed(&Context());
        myfresetfailure(&Context());
        return !failed;
    }

    // A record that must read back whole and cleanly.
    template <class T>
    std::unique_ptr<T> Read(const std::string &bytes, short binary, int version)
    {
        // The checks here are EXPECT, not ASSERT, because a Google Test ASSERT can only return
        // from a void function. The result can thus be null, and callers test it with ASSERT_NE
        // before using it.
        std::unique_ptr<T> read;
        long consumed = 0;
        EXPECT_TRUE(ReadRecord(bytes, binary, version, read, &consumed)) << "read failure marked";
        // Comparing the consumed length catches a reader that stops early, say one that leaves a
        // trailing count unread, even when all the fields it did read are right.
        EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
        return read;
    }

    // Every proper prefix of a record must fail its read without crashing.
    template <class T>
    void ExpectEveryCutFails(const std::string &bytes, short binary, int version)
    {
        // Runs from the empty string up to one byte short of the full record; the full record
        // itself is left out because it must succeed. In text form the last cut removes just the
        // final newline, and that too has to count as a failure.
        for (size_t cut = 0; cut < bytes.size(); cut++) {
            std::unique_ptr<T> read;
            EXPECT_FALSE(ReadRecord(bytes.substr(0, cut), binary, version, read)) << "cut at " << cut;
        }
    }

    // The text a constructor throws; "" when it throws nothing.
    template <class Build>
    std::string ThrownText(Build build)
    {
        try {
            // A constructor that throws inside new has its memory released by the language, so
            // only an object that was really built is left to delete.
            auto *made = build();
            delete made;
        } catch (const char *text) {
            // Catches thrown string literals only; an exception of another type passes through and
            // fails the test. The text is copied into a std::string, so callers compare contents
            // and not addresses.
            return text;
        }
        return "";
    }
};

const char *const kNoWireframe = "the owner has no wireframe: its model's wireframe data are not loaded";

// ---------------------------------------------------------------------------
// Records

TEST_F(TrimObjectsTest, TrimVertexRecordDropsItsPolyLineIdsBefore23AndListsStubsFrom28)
{
    // The polyline built below has this vertex as its left end, and that alone puts the polyline
    // on the vertex's list. The record therefore holds exactly one entry.
    StrovaTrimVertex *vertex = Vertex(1.5, -2.0, 3.0);
    StrovaTrimVertex *other = Vertex(0.0, 0.0, 0.0);
    StrovaPolyLine *line = PolyLine(vertex, other);
    int frame = Frame()->Identifier();
    std::string xyz = Double64(1.5) + Double64(-2.0) + Double64(3.0);
    std::string id = Int32(vertex->Identifier());
    // A list of stubs is a count followed by a pair for each entry, wireframe identifier first and
    // then object identifier. One polyline gives the three ints here.
    std::string stubs = Int32(1) + Int32(frame) + Int32(line->Identifier());
    // Node record: position, IJ count, layer count (from 23), triangulated-surface count (from 30).
    struct Case
    {
        int version;
        std::string bytes;
        bool listsStubs;
    };
    // The versions sit on both sides of each change. From 36 to 29 one zero count goes, from 28 to
    // 27 the stub list goes, and from 23 to 22 another zero count goes while a plain list appears
    // after the identifier: count 1, then the polyline's identifier with no wireframe.
    const std::vector<Case> cases = {
        {36, xyz + Int32(0) + Int32(0) + Int32(0) + id + stubs, true},
        {29, xyz + Int32(0) + Int32(0) + id + stubs, true},
        {28, xyz + Int32(0) + Int32(0) + id + stubs, true},
        {27, xyz + Int32(0) + Int32(0) + id, false},
        {23, xyz + Int32(0) + Int32(0) + id, false},
        {22, xyz + Int32(0) + id + Int32(1) + Int32(line->Identifier()), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(Hex(WrittenRecord(*vertex, 1, c.version)), Hex(c.bytes));
        // Reads the expected bytes and not the written ones, so reader and writer are each held to
        // the layout. A mistake made the same way in both could not cancel out.
        std::unique_ptr<StrovaTrimVertex> back = Read<StrovaTrimVertex>(c.bytes, 1, c.version);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->IsA(), S_StrovaTrimVertex);
        EXPECT_EQ(back->Identifier(), vertex->Identifier());
        EXPECT_EQ(back->X(), 1.5);
        EXPECT_EQ(back->Y(), -2.0);
        EXPECT_EQ(back->Z(), 3.0);
        // A record that has been read but not relinked belongs to no wireframe yet.
        EXPECT_EQ(back->Owner(), nullptr);
        EXPECT_EQ(back->NthPolyLine(1), nullptr);
        if (c.listsStubs) {
            ASSERT_NE(back->NthPolyLine(0), nullptr);
            EXPECT_EQ(back->NthPolyLine(0)->WireframeId(), frame);
            EXPECT_EQ(back->NthPolyLine(0)->ObjectId(), line->Identifier());
        } else {
            // For version 22 this means the stored identifiers are read past and not kept: the
            // record does name the polyline, Read checks that those ints were consumed, and yet
            // the vertex lists nothing.
            EXPECT_EQ(back->NthPolyLine(0), nullptr);
        }
    }
}

TEST_F(TrimObjectsTest, TrimVertexTextRecord)
{
    StrovaTrimVertex *vertex = Vertex(1.5, -2.0, 3.0);
    StrovaPolyLine *line = PolyLine(vertex, Vertex(0.0, 0.0, 0.0));
    // The text form opens with one remark line for the vertex and one for its node part.
    // Coordinates are written without padding zeros, so -2.0 becomes "-2".
    std::string head = "; Trim Vertex\n; PolyLineNode\n1.5\n-2\n3\n";
    std::string at36 = head + "0\n0\n0\n" + Line(vertex->Identifier()) + "1\n" + Line(Frame()->Identifier()) +
                       Line(line->Identifier());
    std::string at22 = head + "0\n" + Line(vertex->Identifier()) + "1\n" + Line(line->Identifier());
    EXPECT_EQ(WrittenRecord(*vertex, 0, 36), at36);
    EXPECT_EQ(WrittenRecord(*vertex, 0, 22), at22);
    std::unique_ptr<StrovaTrimVertex> back = Read<StrovaTrimVertex>(at36, 0, 36);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->NthPolyLine(0), nullptr);
    EXPECT_EQ(back->NthPolyLine(0)->ObjectId(), line->Identifier());
    // Assigning here deletes the vertex read at version 36, so what follows can only come from the
    // version 22 text.
    back = Read<StrovaTrimVertex>(at22, 0, 22);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->NthPolyLine(0), nullptr);
    EXPECT_EQ(back->X(), 1.5);
}

TEST_F(TrimObjectsTest, TrimEdgeRecordAtEachVersion)
{
    StrovaTrimVertex *left = Vertex(0.0, 0.0, 0.0);
    StrovaTrimVertex *right = Vertex(1.0, 0.0, 0.0);
    StrovaPolyLine *line = PolyLine(left, right);
    // No loop takes this edge, so the test has to own it.
    std::unique_ptr<StrovaTrimEdge> edge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
    int frame = Frame()->Identifier();
    std::string lineStub = Int32(frame) + Int32(line->Identifier());
    // Each end is a stub of two ints, wireframe then vertex.
    std::string ends = Int32(frame) + Int32(left->Identifier()) + Int32(frame) + Int32(right->Identifier());
    struct Case
    {
        int version;
        std::string bytes;
    };
    // From 29 on the record carries the edge's identifier and both ends. Version 28 has only the
    // polyline stub and the direction. Version 27 has the bare polyline identifier with two zero
    // ints before the direction, and version 26 has the identifier and the direction alone.
    const std::vector<Case> cases = {
        {36, Int32(edge->Identifier()) + lineStub + ends + Int32(1)},
        {29, Int32(edge->Identifier()) + lineStub + ends + Int32(1)},
        {28, lineStub + Int32(1)},
        {27, Int32(line->Identifier()) + Int32(0) + Int32(0) + Int32(1)},
        {26, Int32(line->Identifier()) + Int32(1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(Hex(WrittenRecord(*edge, 1, c.version)), Hex(c.bytes));
        std::unique_ptr<StrovaTrimEdge> back = Read<StrovaTrimEdge>(c.bytes, 1, c.version);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->IsA(), S_StrovaTrimEdge);
        EXPECT_EQ(back->Direction(), S_LEFT_TO_RIGHT);
        EXPECT_EQ(back->ParentLoop(), nullptr);
        // Compares two booleans, so it also fails when an old record, which holds no identifier,
        // somehow yields the original's.
        EXPECT_EQ(back->Identifier() == edge->Identifier(), Since(c.version, kTrimEdgeIdsFrom));
        ASSERT_NE(back->PolyLineObj(), nullptr);
        // Older files name the polyline by identifier alone.
        EXPECT_EQ(back->PolyLineObj()->WireframeId(), Since(c.version, kWireframeRecordsFrom) ? frame : 0);
        EXPECT_EQ(back->PolyLineObj()->ObjectId(), line->Identifier());
        if (Since(c.version, kTrimEdgeIdsFrom)) {
            ASSERT_NE(back->StartingPointObj(), nullptr);
            ASSERT_NE(back->EndingPointObj(), nullptr);
            EXPECT_EQ(back->StartingPointObj()->ObjectId(), left->Identifier());
            EXPECT_EQ(back->EndingPointObj()->ObjectId(), right->Identifier());
            // The ends read from the file belong to the edge itself and not to a polyline, which
            // is what lets it keep them when the polyline goes.
            EXPECT_TRUE(Access::EdgeOwnsBothEnds(*back));
        } else {
            EXPECT_EQ(back->StartingPointObj(), nullptr);
            EXPECT_EQ(back->EndingPointObj(), nullptr);
        }
    }
}

TEST_F(TrimObjectsTest, TrimEdgeTextRecord)
{
    StrovaTrimVertex *left = Vertex(0.0, 0.0, 0.0);
    StrovaTrimVertex *right = Vertex(1.0, 0.0, 0.0);
    StrovaPolyLine *line = PolyLine(left, right);
    std::unique_ptr<StrovaTrimEdge> edge(new StrovaTrimEdge(line, S_RIGHT_TO_LEFT));
    std::string frame = Line(Frame()->Identifier());
    // The ends are stored left before right even though this edge runs from right to left; the
    // final 0 carries the direction. That is why the edge read back reports the right vertex as
    // its starting point.
    std::string at36 = "; Trim Edge\n" + Line(edge->Identifier()) + frame + Line(line->Identifier()) + frame +
                       Line(left->Identifier()) + frame + Line(right->Identifier()) + "0\n";
    std::string at27 = "; Trim Edge\n" + Line(line->Identifier()) + "0\n0\n0\n";
    EXPECT_EQ(WrittenRecord(*edge, 0, 36), at36);
    EXPECT_EQ(WrittenRecord(*edge, 0, 27), at27);
    std::unique_ptr<StrovaTrimEdge> back = Read<StrovaTrimEdge>(at36, 0, 36);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Identifier(), edge->Identifier());
    EXPECT_EQ(back->Direction(), S_RIGHT_TO_LEFT);
    ASSERT_NE(back->StartingPointObj(), nullptr);
    EXPECT_EQ(back->StartingPointObj()->ObjectId(), right->Identifier());
    back = Read<StrovaTrimEdge>(at27, 0, 27);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->PolyLineObj()->ObjectId(), line->Identifier());
}

TEST_F(TrimObjectsTest, StoredDirectionOtherThanLeftToRightRunsFromTheRight)
{
    // A version 26 record: polyline 7, direction 5. Only the stored value 1 means left to right
    // here, so 5 is taken as right to left and the record is still accepted.
    std::unique_ptr<StrovaTrimEdge> back = Read<StrovaTrimEdge>(Int32(7) + Int32(5), 1, 26);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Direction(), S_RIGHT_TO_LEFT);
}

TEST_F(TrimObjectsTest, EdgeReadAt28WritesItsEndsAsFoundOrZeroStubs)
{
    StrovaTrimVertex *left = Vertex(0.0, 0.0, 0.0);
    StrovaTrimVertex *right = Vertex(1.0, 0.0, 0.0);
    StrovaPolyLine *line = PolyLine(left, right);
    int frame = Frame()->Identifier();
    std::string lineStub = Int32(frame) + Int32(line->Identifier());
    std::unique_ptr<StrovaTrimEdge> read = Read<StrovaTrimEdge>(lineStub + Int32(0), 1, 28);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->StartingPointObj(), nullptr);
    // The loop takes the edge over, so the unique_ptr has to let go first or the edge would be
    // deleted twice. The loop also matters for the change mark: it stands in the wireframe, and
    // the edge has no other link to one.
    StrovaTrimEdge *edge = read.release();
    StrovaTrimLoop *loop = Loop();
    loop->AddLoopEdge(edge);
    EXPECT_EQ(edge->ParentLoop(), loop);

    // Never resolved: each end gets a stub of its own naming nothing.
    std::string unresolved =
        Int32(edge->Identifier()) + lineStub + Int32(0) + Int32(0) + Int32(0) + Int32(0) + Int32(0);
    EXPECT_EQ(Hex(WrittenRecord(*edge, 1, 29)), Hex(unresolved));
    // Writing is not free of side effects: the edge had no end stubs before the write at version
    // 29 and owns two afterwards.
    EXPECT_TRUE(Access::EdgeOwnsBothEnds(*edge));

    // Resolving brings the ends into line and marks the loop's wireframe changed.
    Access::WireframeChangedFlagOf(*Frame()) = 0;
    EXPECT_EQ(edge->PolyLine(model), line);
    EXPECT_EQ(Frame()->WireframeHasChanged(), 1);
    std::string resolved = Int32(edge->Identifier()) + lineStub + Int32(frame) + Int32(left->Identifier()) +
                           Int32(frame) + Int32(right->Identifier()) + Int32(0);
    // The same write as before now gives real identifiers, so a file's contents can depend on
    // whether the edge was resolved before it was saved.
    EXPECT_EQ(Hex(WrittenRecord(*edge, 1, 29)), Hex(resolved));
    // The stored direction was 0, right to left, so the start is the polyline's right vertex
    // although the record lists the left one first.
    EXPECT_EQ(edge->StartingPoint(model), right);
    EXPECT_EQ(edge->EndingPoint(model), left);

    // Once in line, resolving again changes nothing.
    Access::WireframeChangedFlagOf(*Frame()) = 0;
    EXPECT_EQ(edge->PolyLine(model), line);
    EXPECT_EQ(Frame()->WireframeHasChanged(), 0);
}

TEST_F(TrimObjectsTest, TrimLoopRecordAtEachVersion)
{
    StrovaTrimLoop *loop = Loop("Outer");
    loop->SetFaceHint(3);
    // The helper gives access to the stored identifier itself, so the test can set it without a
    // property object. No property 77 is ever looked up here; the number only has to survive the
    // round trip.
    Access::LoopPropertyId(*loop) = 77;
    std::string id = Int32(loop->Identifier());
    // A string value is its length and then its characters, so "Outer" is preceded by 5.
    std::string loopClass = Int32(5) + StringValue("Outer");
    struct Case
    {
        int version;
        std::string bytes;
    };
    // Read downwards, each step loses one field: the property identifier below 29, the face hint
    // below 28, the loop's identifier below 24 and the class below 23. At version 22 just the edge
    // count is left.
    const std::vector<Case> cases = {
        {36, id + loopClass + Int32(3) + Int32(77) + Int32(0)},
        {29, id + loopClass + Int32(3) + Int32(77) + Int32(0)},
        {28, id + loopClass + Int32(3) + Int32(0)},
        {27, id + loopClass + Int32(0)},
        {24, id + loopClass + Int32(0)},
        {23, loopClass + Int32(0)},
        {22, Int32(0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(Hex(WrittenRecord(*loop, 1, c.version)), Hex(c.bytes));
        std::unique_ptr<StrovaTrimLoop> back = Read<StrovaTrimLoop>(c.bytes, 1, c.version);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->IsA(), S_StrovaTrimLoop);
        EXPECT_EQ(back->Identifier() == loop->Identifier(), Since(c.version, kTrimLoopIdsFrom));
        EXPECT_STREQ(back->LoopClass()->NonNullString(), Since(c.version, kLoopClassFrom) ? "Outer" : "");
        // A field that the version does not store falls back to its default: -1 for the face hint,
        // 0 for the property and an empty class. Zero would not do for the hint, where -1 is what
        // a newly built loop reports as well.
        EXPECT_EQ(back->FaceHint(), Since(c.version, kFaceHintFrom) ? 3 : -1);
        EXPECT_EQ(Access::LoopPropertyId(*back), Since(c.version, kLoopPropertyFrom) ? 77 : 0);
        EXPECT_EQ(back->CountOfLoopEdge(), 0);
        EXPECT_EQ(back->Owner(), nullptr);
        EXPECT_EQ(back->OwnerSet(), nullptr);
    }
}

TEST_F(TrimObjectsTest, TrimLoopTextRecord)
{
    StrovaTrimLoop *loop = Loop("Outer");
    loop->SetFaceHint(3);
    Access::LoopPropertyId(*loop) = 77;
    std::string text = "; trim loop\n" + Line(loop->Identifier()) + "5\nOuter\n3\n77\n0\n";
    EXPECT_EQ(WrittenRecord(*loop, 0, 36), text);
    std::unique_ptr<StrovaTrimLoop> back = Read<StrovaTrimLoop>(text, 0, 36);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->LoopClass()->NonNullString(), "Outer");
    EXPECT_EQ(back->FaceHint(), 3);
    EXPECT_EQ(Access::LoopPropertyId(*back), 77);
}

TEST_F(TrimObjectsTest, EdgeSetRecordAtEachVersion)
{
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(first);
    // The owner is stored as a pair, its type code and its identifier, and not as a pointer.
    edgeSet->SetStrovaBusinessOwner(first);
    std::string id = Int32(edgeSet->Identifier());
    struct Case
    {
        int version;
        std::string bytes;
    };
    // The last two ints are the numbers of boundary and interior loops, both 0 here. The owner
    // pair is written from 29 and the identifier from 28; versions 27 and 6 share one layout.
    // Below 6 there are no loops in the record, which EdgeSetBefore6ReadsEachEdgeListAsOneLoop
    // covers.
    const std::vector<Case> cases = {
        {36, id + Int32(S_StrovaReferenceSurface) + Int32(first->Identifier()) + Int32(0) + Int32(0)},
        {29, id + Int32(S_StrovaReferenceSurface) + Int32(first->Identifier()) + Int32(0) + Int32(0)},
        {28, id + Int32(0) + Int32(0)},
        {27, Int32(0) + Int32(0)},
        {6, Int32(0) + Int32(0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(Hex(WrittenEdgeSet(*edgeSet, 1, c.version)), Hex(c.bytes));
        std::unique_ptr<StrovaEdgeSet> back = Read<StrovaEdgeSet>(c.bytes, 1, c.version);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Identifier() == edgeSet->Identifier(), Since(c.version, kEdgeSetIdsFrom));
        // The lookup goes through the model and not the wireframe, so it already works on an edge
        // set that has not been relinked.
        EXPECT_EQ(back->StrovaBusinessOwner(model), Since(c.version, kBusinessOwnersFrom) ? first : nullptr);
        EXPECT_EQ(back->CountOfBoundaryLoop(), 0);
        EXPECT_EQ(back->CountOfInteriorLoop(), 0);
    }
}

// A whole outline, nested, in both forms: edge set, loop, edge.
TEST_F(TrimObjectsTest, EdgeSetWithLoopAndEdgeReadsBackAndRelinks)
{
    StrovaTrimVertex *left = Vertex(0.0, 0.0, 0.0);
    StrovaTrimVertex *right = Vertex(1.0, 0.0, 0.0);
    StrovaPolyLine *line = PolyLine(left, right);
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(first);
    edgeSet->SetStrovaBusinessOwner(first);
    StrovaTrimLoop *loop = Loop();
    StrovaTrimEdge *edge = new StrovaTrimEdge(line, S_LEFT_TO_RIGHT);
    loop->AddLoopEdge(edge);
    edgeSet->AddBoundaryLoop(loop);
    int frame = Frame()->Identifier();

    // Traced through: set identifier, owner pair with type code 34, one boundary loop; then the
    // loop's identifier, class length 0, face hint -1, property 0, one edge; then the edge with
    // its three stubs and direction 1. The closing 0 is the count of interior loops, which follows
    // the complete boundary list.
    std::string binary = Int32(edgeSet->Identifier()) + Int32(34) + Int32(first->Identifier()) + Int32(1) +
                         Int32(loop->Identifier()) + Int32(0) + Int32(-1) + Int32(0) + Int32(1) +
                         Int32(edge->Identifier()) + Int32(frame) + Int32(line->Identifier()) + Int32(frame) +
                         Int32(left->Identifier()) + Int32(frame) + Int32(right->Identifier()) + Int32(1) + Int32(0);
    // The same values in the same order, one to a line. The loop and the edge each bring their own
    // remark line, so these appear nested between the values of the set.
    std::string text = "; edge set\n" + Line(edgeSet->Identifier()) + "34\n" + Line(first->Identifier()) + "1\n" +
                       "; trim loop\n" + Line(loop->Identifier()) + "0\n-1\n0\n1\n" + "; Trim Edge\n" +
                       Line(edge->Identifier()) + Line(frame) + Line(line->Identifier()) + Line(frame) +
                       Line(left->Identifier()) + Line(frame) + Line(right->Identifier()) + "1\n0\n";
    struct Case
    {
        short binary;
        std::string bytes;
    };
    for (const Case &c : {Case{1, binary}, Case{0, text}}) {
        SCOPED_TRACE(c.binary);
        EXPECT_EQ(Hex(WrittenEdgeSet(*edgeSet, c.binary, 29)), Hex(c.bytes));
        std::unique_ptr<StrovaEdgeSet> back = Read<StrovaEdgeSet>(c.bytes, c.binary, 29);
        ASSERT_NE(back, nullptr);
        // Not relinked yet: no type code and no wireframe.
        EXPECT_EQ(back->IsA(), S_TOMBSTONE);
        EXPECT_EQ(back->Owner(), nullptr);
        ASSERT_EQ(back->CountOfBoundaryLoop(), 1);
        EXPECT_EQ(back->CountOfInteriorLoop(), 0);
        StrovaTrimLoop *backLoop = back->NthBoundaryLoop(0);
        ASSERT_EQ(backLoop->CountOfLoopEdge(), 1);
        EXPECT_EQ(backLoop->Identifier(), loop->Identifier());
        // Finding a loop by identifier searches the set's own lists and so needs no relinking.
        EXPECT_EQ(back->TrimLoopIdentifiedBy(loop->Identifier()), backLoop);

        // One call on the set reaches down: the loop gets its wireframe and its owning set, and
        // its edge the way back to the loop, after which the edge finds the live polyline.
        Access::RelinkTo(*back, Frame());
        EXPECT_EQ(back->IsA(), S_StrovaEdgeSet);
        EXPECT_EQ(back->Owner(), Frame());
        EXPECT_EQ(backLoop->Owner(), Frame());
        EXPECT_EQ(backLoop->OwnerSet(), back.get());
        EXPECT_EQ(backLoop->NthLoopEdge(0)->ParentLoop(), backLoop);
        EXPECT_EQ(back->StrovaBusinessOwner(model), first);
        EXPECT_EQ(backLoop->NthLoopEdge(0)->PolyLine(model), line);

        // Relinked once, it keeps what it has.
        Access::RelinkTo(*back, static_cast<StrovaObject *>(nullptr));
        EXPECT_EQ(back->Owner(), Frame());
    }
}

TEST_F(TrimObjectsTest, EdgeSetBefore6ReadsEachEdgeListAsOneLoop)
{
    // Boundary edges: polyline 11 left to right, polyline 12 right to left;
    // no interior edges. An edge of version 5 is its polyline and direction.
    std::string binary = Int32(2) + Int32(11) + Int32(1) + Int32(12) + Int32(0) + Int32(0);
    std::string text = "2\n11\n1\n12\n0\n0\n";
    struct Case
    {
        short binary;
        std::string bytes;
    };
    for (const Case &c : {Case{1, binary}, Case{0, text}}) {
        SCOPED_TRACE(c.binary);
        std::unique_ptr<StrovaEdgeSet> back = Read<StrovaEdgeSet>(c.bytes, c.binary, 5);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->IsA(), S_TOMBSTONE);
        ASSERT_EQ(back->CountOfBoundaryLoop(), 1);
        // An empty edge list still becomes a loop, one with no edges. Code that walks sets from
        // such files must expect interior loops without edges.
        ASSERT_EQ(back->CountOfInteriorLoop(), 1);
        StrovaTrimLoop *boundary = back->NthBoundaryLoop(0);
        EXPECT_EQ(boundary->IsA(), S_StrovaTrimLoop);
        EXPECT_STREQ(boundary->LoopClass()->NonNullString(), "");
        EXPECT_EQ(boundary->FaceHint(), -1);
        EXPECT_EQ(Access::LoopPropertyId(*boundary), 0);
        ASSERT_EQ(boundary->CountOfLoopEdge(), 2);
        EXPECT_EQ(boundary->NthLoopEdge(0)->PolyLineObj()->WireframeId(), 0);
        EXPECT_EQ(boundary->NthLoopEdge(0)->PolyLineObj()->ObjectId(), 11);
        EXPECT_EQ(boundary->NthLoopEdge(0)->Direction(), S_LEFT_TO_RIGHT);
        EXPECT_EQ(boundary->NthLoopEdge(1)->PolyLineObj()->ObjectId(), 12);
        EXPECT_EQ(boundary->NthLoopEdge(1)->Direction(), S_RIGHT_TO_LEFT);
        EXPECT_EQ(boundary->NthLoopEdge(0)->ParentLoop(), boundary);
        EXPECT_EQ(back->NthInteriorLoop(0)->CountOfLoopEdge(), 0);
        Access::RelinkTo(*back, Frame());
        // The loops made by the reader are linked to their set in the same way as loops that were
        // stored.
        EXPECT_EQ(boundary->OwnerSet(), back.get());
        EXPECT_EQ(back->NthInteriorLoop(0)->OwnerSet(), back.get());
    }
}

TEST_F(TrimObjectsTest, CutRecordsFailCleanly)
{
    StrovaTrimVertex *left = Vertex(0.0, 0.0, 0.0);
    StrovaTrimVertex *right = Vertex(1.0, 0.0, 0.0);
    StrovaPolyLine *line = PolyLine(left, right);
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(first);
    StrovaTrimLoop *loop = Loop("Outer");
    // With a classed loop and an edge inside the set, the cuts also fall within a string, within
    // nested records and between them, not only among the set's own fields.
    loop->AddLoopEdge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
    edgeSet->AddInteriorLoop(loop);
    for (short binary : {1, 0}) {
        SCOPED_TRACE(binary);
        ExpectEveryCutFails<StrovaEdgeSet>(WrittenEdgeSet(*edgeSet, binary, 36), binary, 36);
        ExpectEveryCutFails<StrovaTrimVertex>(WrittenRecord(*left, binary, 36), binary, 36);
        // The version 22 vertex is cut as well because its polyline identifiers go through a
        // different path from the stubs of version 36.
        ExpectEveryCutFails<StrovaTrimVertex>(WrittenRecord(*left, binary, 22), binary, 22);
    }
    ExpectEveryCutFails<StrovaEdgeSet>(Int32(2) + Int32(11) + Int32(1) + Int32(12) + Int32(0) + Int32(0), 1, 5);
}

TEST_F(TrimObjectsTest, CountsTheFileCannotHoldAreRefused)
{
    // Only the count under test is out of line; the fields before it are valid, so the read gets
    // as far as that count before it fails.
    std::string xyz = Double64(0.0) + Double64(0.0) + Double64(0.0);
    struct Case
    {
        const char *what;
        int version;
        std::string bytes;
        std::function<bool(const std::string &, int)> read;
    };
    // The two lambdas give readers of different types one signature, so that they fit the same
    // table. Whatever the read made is deleted on return.
    auto readVertex = [this](const std::string &bytes, int version) {
        std::unique_ptr<StrovaTrimVertex> read;
        return ReadRecord(bytes, 1, version, read);
    };
    auto readEdgeSet = [this](const std::string &bytes, int version) {
        std::unique_ptr<StrovaEdgeSet> read;
        return ReadRecord(bytes, 1, version, read);
    };
    // 0x7FFFFFFF is 2147483647 entries, while the file ends right after the count or one int
    // later. A reader that made room for them before looking at the file would ask for gigabytes.
    // The -1 case covers a count below zero, which turns huge if it is taken as unsigned.
    const std::vector<Case> cases = {
        {"polyline ids of a vertex", 22, xyz + Int32(0) + Int32(4) + Int32(0x7FFFFFFF), readVertex},
        {"polyline stubs of a vertex", 36, xyz + Int32(0) + Int32(0) + Int32(0) + Int32(4) + Int32(0x7FFFFFFF),
         readVertex},
        {"negative stub count", 36, xyz + Int32(0) + Int32(0) + Int32(0) + Int32(4) + Int32(-1), readVertex},
        {"loops of an edge set", 36, Int32(9) + Int32(0) + Int32(0) + Int32(0x7FFFFFFF), readEdgeSet},
        {"edges of an old edge set", 5, Int32(0x7FFFFFFF) + Int32(0), readEdgeSet},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.read(c.bytes, c.version));
    }
}

// ---------------------------------------------------------------------------
// Building

TEST_F(TrimObjectsTest, BuiltObjectsJoinTheOwnersWireframe)
{
    StrovaTrimVertex *left = Vertex(0.0, 0.0, 0.0);
    StrovaTrimVertex *right = Vertex(1.0, 0.0, 0.0);
    StrovaTrimLoop *loop = Loop("Outer");
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(first);
    EXPECT_EQ(left->IsA(), S_StrovaTrimVertex);
    EXPECT_EQ(loop->IsA(), S_StrovaTrimLoop);
    EXPECT_EQ(edgeSet->IsA(), S_StrovaEdgeSet);
    EXPECT_EQ(left->Owner(), Frame());
    EXPECT_EQ(loop->Owner(), Frame());
    EXPECT_EQ(edgeSet->Owner(), Frame());
    // Joining happens in the constructor: no separate add call is made, and the wireframe already
    // finds each object by its identifier.
    EXPECT_EQ(Frame()->TrimVertexIdentifiedBy(right->Identifier()), right);
    EXPECT_EQ(Frame()->TrimLoopIdentifiedBy(loop->Identifier()), loop);
    EXPECT_EQ(Frame()->EdgeSetIdentifiedBy(edgeSet->Identifier()), edgeSet);
    EXPECT_EQ(loop->FaceHint(), -1);
    EXPECT_EQ(loop->OwnerSet(), nullptr);
    EXPECT_EQ(loop->OwnerProperty(model), nullptr);
    EXPECT_STREQ(loop->LoopClass()->String(), "Outer");
    loop->SetLoopClass(Text("Inner"));
    EXPECT_STREQ(loop->LoopClass()->String(), "Inner");
    EXPECT_EQ(edgeSet->StrovaBusinessOwner(model), nullptr);

    // The edge keeps copies of the polyline's end stubs, not the polyline's own.
    StrovaPolyLine *line = PolyLine(left, right);
    std::unique_ptr<StrovaTrimEdge> edge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
    EXPECT_EQ(edge->IsA(), S_StrovaTrimEdge);
    EXPECT_EQ(edge->ParentLoop(), nullptr);
    EXPECT_TRUE(Access::EdgeOwnsBothEnds(*edge));
    // Different pointers with equal identifiers: this is the copy.
    EXPECT_NE(edge->StartingPointObj(), line->LeftVertexObj());
    EXPECT_EQ(edge->StartingPointObj()->ObjectId(), left->Identifier());
    EXPECT_EQ(edge->EndingPointObj()->ObjectId(), right->Identifier());
    EXPECT_EQ(edge->PolyLineObj()->WireframeId(), Frame()->Identifier());
    EXPECT_EQ(edge->PolyLineObj()->ObjectId(), line->Identifier());
    EXPECT_EQ(left->Equals(edge->StartingPointObj()), 1);
    EXPECT_EQ(right->Equals(edge->StartingPointObj()), 0);
    // The cast names the overload that takes a stub, since Equals also accepts a vertex pointer. A
    // null stub equals no vertex.
    EXPECT_EQ(left->Equals(static_cast<StrovaTrimVertexStub *>(nullptr)), 0);
    EXPECT_EQ(left->Equals(left), 1);
    EXPECT_EQ(left->Equals(right), 0);
}

TEST_F(TrimObjectsTest, BuildingWithoutAWireframeThrowsBeforeTakingAnything)
{
    // A missing polyline has its own message, because the edge takes its wireframe from the
    // polyline and has no owner argument that could be at fault.
    EXPECT_EQ(ThrownText([] { return new StrovaTrimEdge(nullptr, S_LEFT_TO_RIGHT); }), "a trim edge needs a polyline");
    EXPECT_EQ(ThrownText([] { return new StrovaTrimVertex(nullptr, 1.0, 2.0, 3.0); }), kNoWireframe);
    EXPECT_EQ(ThrownText([] { return new StrovaTrimLoop(nullptr, Text("Outer")); }), kNoWireframe);
    EXPECT_EQ(ThrownText([] { return new StrovaEdgeSet(nullptr); }), kNoWireframe);

    // Here the owner exists but its wireframe does not, which must give the same message as a null
    // owner. Each constructor is tried, the float form of the vertex included.
    Access::ForgetModelWireframeData(*model);
    ASSERT_EQ(first->Wireframe(), nullptr);
    int counter = Access::IdCounter(Context());
    EXPECT_EQ(ThrownText([this] { return new StrovaTrimVertex(first, 1.0, 2.0, 3.0); }), kNoWireframe);
    EXPECT_EQ(ThrownText([this] { return new StrovaTrimVertex(first, 1.0f, 2.0f, 3.0f); }), kNoWireframe);
    EXPECT_EQ(ThrownText([this] { return new StrovaTrimLoop(first, Text("Outer")); }), kNoWireframe);
    EXPECT_EQ(ThrownText([this] { return new StrovaEdgeSet(first); }), kNoWireframe);
    // An unchanged counter shows that the constructors check for the wireframe before they draw an
    // identifier, so failed attempts leave no gaps in the numbering.
    EXPECT_EQ(Access::IdCounter(Context()), counter);
}

TEST_F(TrimObjectsTest, TrimVertexLocatedByComparesTheWidenedFloatExactly)
{
    StrovaTrimVertex *fromDouble = Vertex(0.1, 0.0, 0.0);
    StrovaTrimVertex *fromFloat = new StrovaTrimVertex(first, 0.1f, 0.0f, 0.0f);
    EXPECT_EQ(fromFloat->X(), static_cast<double>(0.1f));
    EXPECT_NE(fromDouble->X(), fromFloat->X());
    // The float 0.1f widens to about 0.10000000149, while the double 0.1 is a different number.
    // The search passes over the vertex built first, from the double, and finds the one whose
    // stored value is the widened float.
    EXPECT_EQ(Frame()->TrimVertexLocatedBy(0.1f, 0.0f, 0.0f), fromFloat);
    EXPECT_EQ(Frame()->TrimVertexLocatedBy(0.1f, 0.0f, 1.0f), nullptr);
    // The first in set order wins.
    StrovaTrimVertex *again = new StrovaTrimVertex(first, 0.1f, 0.0f, 0.0f);
    EXPECT_NE(again, fromFloat);
    EXPECT_EQ(Frame()->TrimVertexLocatedBy(0.1f, 0.0f, 0.0f), fromFloat);
}

// ---------------------------------------------------------------------------
// Walking edges and loops

TEST_F(TrimObjectsTest, RightToLeftEdgeStartsAtTheRightEndAndCountsNodesFromIt)
{
    StrovaTrimVertex *left = Vertex(0.0, 0.0, 0.0);
    StrovaTrimVertex *right = Vertex(4.0, 0.0, 0.0);
    StrovaPolyLine *line = PolyLine(left, right);
    std::vector<StrovaPolyLineNode *> inner;
    for (double x : {1.0, 2.0, 3.0}) {
        inner.push_back(new StrovaPolyLineNode(&Context(), x, 0.0, 0.0));
        // The += appends and returns 1 on success. The inner nodes lie between the two end
        // vertices and do not include them.
        ASSERT_EQ(*line->PolyLineNodes() += inner.back(), 1);
    }
    StrovaTrimLoop *loop = Loop();
    StrovaTrimEdge *backward = new StrovaTrimEdge(line, S_RIGHT_TO_LEFT);
    StrovaTrimEdge *forward = new StrovaTrimEdge(line, S_LEFT_TO_RIGHT);
    loop->AddLoopEdge(backward);
    loop->AddLoopEdge(forward);

    EXPECT_EQ(backward->StartingPoint(model), right);
    EXPECT_EQ(backward->EndingPoint(model), left);
    EXPECT_EQ(backward->StartingPointObj()->ObjectId(), right->Identifier());
    EXPECT_EQ(backward->EndingPointObj()->ObjectId(), left->Identifier());
    EXPECT_EQ(backward->NodeCount(), 3);
    // Counted from the right end, index n stands for node count - 1 - n: with three nodes, 0 gives
    // inner[2] at x = 3 and 2 gives inner[0] at x = 1.
    EXPECT_EQ(backward->NthNode(0), inner[2]);
    EXPECT_EQ(backward->NthNode(2), inner[0]);
    // Under that reversal 3 maps to -1 and -1 maps to 3, so both ends of the range have to be
    // refused for a backward edge as well.
    EXPECT_EQ(backward->NthNode(3), nullptr);
    EXPECT_EQ(backward->NthNode(-1), nullptr);

    EXPECT_EQ(forward->StartingPoint(model), left);
    EXPECT_EQ(forward->EndingPoint(model), right);
    EXPECT_EQ(forward->NthNode(0), inner[0]);
    EXPECT_EQ(forward->NthNode(3), nullptr);
    // Out and back along one polyline closes.
    EXPECT_EQ(loop->IsLoop(model), 1);
}

TEST_F(TrimObjectsTest, IsLoopNeedsTwoEdgesEachEndingWhereTheNextStarts)
{
    StrovaTrimVertex *a = Vertex(0.0, 0.0, 0.0);
    StrovaTrimVertex *b = Vertex(1.0, 0.0, 0.0);
    StrovaTrimVertex *c = Vertex(1.0, 1.0, 0.0);
    StrovaTrimVertex *d = Vertex(0.0, 1.0, 0.0);
    StrovaPolyLine *ab = PolyLine(a, b);
    StrovaPolyLine *bc = PolyLine(b, c);
    StrovaPolyLine *ca = PolyLine(c, a);
    StrovaPolyLine *cb = PolyLine(c, b);
    // A polyline from a vertex to itself, for the case where a single edge comes back to its start
    // and still does not count as a loop.
    StrovaPolyLine *aa = PolyLine(a, a);
    StrovaPolyLine *cd = PolyLine(c, d);
    struct Step
    {
        StrovaPolyLine *line;
        _StrovaLineDirection direction;
    };
    struct Case
    {
        const char *what;
        std::vector<Step> steps;
        STROVABOOL closed;
    };
    const _StrovaLineDirection L2R = S_LEFT_TO_RIGHT;
    const _StrovaLineDirection R2L = S_RIGHT_TO_LEFT;
    // In the backwards case cb runs from its right end b to c, so the chain is a-b, b-c, c-a and
    // closes. In the wrong way case the first edge ends at b but the second, bc reversed, starts
    // at c. The open chain matches at each joint and fails only between the last end, d, and the
    // first start, a.
    const std::vector<Case> cases = {
        {"no edge", {}, 0},
        {"one edge that starts and ends at one vertex", {{aa, L2R}}, 0},
        {"a closed triangle", {{ab, L2R}, {bc, L2R}, {ca, L2R}}, 1},
        {"a closed triangle with an edge run backwards", {{ab, L2R}, {cb, R2L}, {ca, L2R}}, 1},
        {"a gap between the first two edges", {{ab, L2R}, {ca, L2R}}, 0},
        {"a chain that does not come back", {{ab, L2R}, {bc, L2R}, {cd, L2R}}, 0},
        {"an edge run the wrong way", {{ab, L2R}, {bc, R2L}, {ca, L2R}}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a loop of its own, while the vertices and polylines are shared: several
        // edges, in different loops, may run along one polyline.
        StrovaTrimLoop *loop = Loop();
        for (const Step &step : c.steps)
            loop->AddLoopEdge(new StrovaTrimEdge(step.line, step.direction));
        EXPECT_EQ(loop->IsLoop(model), c.closed);
    }
}

TEST_F(TrimObjectsTest, EdgeLiesOnASurfaceByItsEndsOrItsFirstInnerNode)
{
    StrovaIJSurface *surface = first->NthIJSurface(0);
    ASSERT_NE(surface, nullptr);
    StrovaTrimVertex *onA = Vertex(0.0, 0.0, 0.0);
    StrovaTrimVertex *onB = Vertex(1.0, 0.0, 0.0);
    StrovaTrimVertex *off = Vertex(2.0, 0.0, 0.0);
    // Having a UV value for a surface is what puts a vertex or node on it. The coordinates play no
    // part in this setup, and the vertex named off simply gets no value.
    onA->SetUVValue(surface, 0.0f, 0.0f);
    onB->SetUVValue(surface, 1.0f, 0.0f);
    StrovaPolyLine *bothOn = PolyLine(onA, onB);
    StrovaPolyLine *oneOff = PolyLine(onA, off);
    // Both ends are off the surface, so only the inner node added below can make this edge lie on
    // it.
    StrovaPolyLine *withNode = PolyLine(off, off);
    StrovaPolyLineNode *node = new StrovaPolyLineNode(&Context(), 0.5, 0.0, 0.0);
    node->SetUVValue(surface, 0.5f, 0.0f);
    *withNode->PolyLineNodes() += node;
    StrovaTrimLoop *loop = Loop();
    StrovaTrimEdge *edges[] = {new StrovaTrimEdge(bothOn, S_LEFT_TO_RIGHT), new StrovaTrimEdge(oneOff, S_LEFT_TO_RIGHT),
                               new StrovaTrimEdge(withNode, S_RIGHT_TO_LEFT)};
    for (StrovaTrimEdge *edge : edges)
        loop->AddLoopEdge(edge);
    EXPECT_EQ(edges[0]->SurfaceOnEdge(*surface), 1);
    EXPECT_EQ(edges[1]->SurfaceOnEdge(*surface), 0);
    EXPECT_EQ(edges[2]->SurfaceOnEdge(*surface), 1);
    StrovaIJSurface *elsewhere = second->NthIJSurface(0);
    ASSERT_NE(elsewhere, nullptr);
    // The values set above belong to one surface. A surface of another owner must not match,
    // either through the ends or through the inner node.
    EXPECT_EQ(edges[0]->SurfaceOnEdge(*elsewhere), 0);
    EXPECT_EQ(edges[2]->SurfaceOnEdge(*elsewhere), 0);
}

// ---------------------------------------------------------------------------
// Moving and dropping

TEST_F(TrimObjectsTest, EdgeSetTakesAFreeLoopOutOfItsWireframeWithoutDeletingIt)
{
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(first);
    StrovaTrimLoop *outer = Loop("Outer");
    StrovaTrimLoop *hole = Loop("Hole");
    StrovaTrimLoop *loose = Loop("Free");
    ASSERT_EQ(Frame()->TrimLoopCount(), 3);
    // A stub that looks the loop up by its identifiers.
    auto lookUp = [this](StrovaTrimLoop *loop) {
        // A new stub is made for each lookup, so the answer cannot come from a pointer that an
        // earlier lookup remembered. That matters for outer, which is found here before the move
        // and must not be found after it.
        std::unique_ptr<StrovaTrimLoopStub> stub(
            Access::NewWireframeObject<StrovaTrimLoopStub>(&Context(), Frame()->Identifier(), loop->Identifier()));
        return stub->TrimLoop(model, 0);
    };
    ASSERT_EQ(lookUp(outer), outer);

    // Cleared so that the check after the two moves shows that handing a loop to an edge set does
    // not mark the wireframe as changed.
    Access::WireframeChangedFlagOf(*Frame()) = 0;
    edgeSet->AddBoundaryLoop(outer);
    edgeSet->AddInteriorLoop(hole);
    EXPECT_EQ(Frame()->WireframeHasChanged(), 0);
    EXPECT_EQ(Frame()->TrimLoopCount(), 1);
    EXPECT_EQ(Frame()->NthStrovaTrimLoop(0), loose);
    EXPECT_EQ(Frame()->TrimLoopIdentifiedBy(outer->Identifier()), nullptr);
    EXPECT_EQ(lookUp(outer), nullptr);
    EXPECT_EQ(lookUp(loose), loose);

    // Still alive, now the edge set's.
    EXPECT_STREQ(outer->LoopClass()->String(), "Outer");
    // A loop held by an edge set has no wireframe as its owner; it is reached through OwnerSet
    // instead. Code that needs the wireframe of a loop has to allow for both places.
    EXPECT_EQ(outer->Owner(), nullptr);
    EXPECT_EQ(outer->OwnerSet(), edgeSet);
    EXPECT_EQ(hole->OwnerSet(), edgeSet);
    EXPECT_EQ(edgeSet->CountOfBoundaryLoop(), 1);
    EXPECT_EQ(edgeSet->CountOfInteriorLoop(), 1);
    EXPECT_EQ(edgeSet->NthBoundaryLoop(0), outer);
    EXPECT_EQ(edgeSet->NthInteriorLoop(0), hole);
    EXPECT_EQ(edgeSet->NthBoundaryLoop(1), nullptr);
    EXPECT_EQ(edgeSet->TrimLoopIdentifiedBy(outer->Identifier()), outer);
    EXPECT_EQ(edgeSet->TrimLoopIdentifiedBy(hole->Identifier()), hole);
    EXPECT_EQ(edgeSet->TrimLoopIdentifiedBy(loose->Identifier()), nullptr);

    // A loop is held by one list only, also when added again.
    edgeSet->AddInteriorLoop(outer);
    EXPECT_EQ(edgeSet->CountOfBoundaryLoop(), 0);
    EXPECT_EQ(edgeSet->CountOfInteriorLoop(), 2);
    EXPECT_EQ(edgeSet->NthInteriorLoop(1), outer);
}

TEST_F(TrimObjectsTest, DroppingEdgesAndLoopsDeletesThemAndMovesTheLoadNumberOn)
{
    StrovaTrimVertex *left = Vertex(0.0, 0.0, 0.0);
    StrovaTrimVertex *right = Vertex(1.0, 0.0, 0.0);
    StrovaPolyLine *line = PolyLine(left, right);
    StrovaTrimLoop *loop = Loop();
    StrovaTrimEdge *firstEdge = new StrovaTrimEdge(line, S_LEFT_TO_RIGHT);
    StrovaTrimEdge *secondEdge = new StrovaTrimEdge(line, S_RIGHT_TO_LEFT);
    loop->AddLoopEdge(firstEdge);
    loop->AddLoopEdge(secondEdge);
    // The load number is compared with this starting value all through the test; the checks below
    // expect 1, 2 and finally 4 more.
    int loadNo = Frame()->LoadNo();

    // The loop deletes the edge, so firstEdge must not be used from here on.
    loop->DropLoopEdge(firstEdge);
    EXPECT_EQ(loop->CountOfLoopEdge(), 1);
    EXPECT_EQ(loop->NthLoopEdge(0), secondEdge);
    EXPECT_EQ(Frame()->LoadNo(), loadNo + 1);

    // An edge held by another loop stays there and alive; only its loop is forgotten.
    StrovaTrimLoop *other = Loop();
    StrovaTrimEdge *foreign = new StrovaTrimEdge(line, S_LEFT_TO_RIGHT);
    other->AddLoopEdge(foreign);
    loop->DropLoopEdge(foreign);
    EXPECT_EQ(foreign->ParentLoop(), nullptr);
    EXPECT_EQ(other->CountOfLoopEdge(), 1);
    EXPECT_EQ(loop->CountOfLoopEdge(), 1);
    EXPECT_EQ(Frame()->LoadNo(), loadNo + 1);
    EXPECT_EQ(foreign->PolyLine(model), line);

    // An edge of a loop of an edge set moves the edge set's wireframe on.
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(first);
    // Both loops leave the wireframe for the set, so a dropped edge now has to reach the wireframe
    // through the loop's owning set to move the load number.
    edgeSet->AddBoundaryLoop(loop);
    edgeSet->AddInteriorLoop(other);
    loop->DropLoopEdge(secondEdge);
    EXPECT_EQ(loop->CountOfLoopEdge(), 0);
    EXPECT_EQ(Frame()->LoadNo(), loadNo + 2);

    // A loop is dropped only from the list that holds it.
    edgeSet->DropInteriorLoop(loop);
    EXPECT_EQ(loop->OwnerSet(), nullptr);
    EXPECT_EQ(edgeSet->CountOfBoundaryLoop(), 1);
    EXPECT_EQ(edgeSet->CountOfInteriorLoop(), 1);
    EXPECT_EQ(Frame()->LoadNo(), loadNo + 2);
    // This works although OwnerSet is already null, so it is the list that decides what is
    // dropped. The two loops account for the last two steps of the load number.
    edgeSet->DropBoundaryLoop(loop);
    edgeSet->DropInteriorLoop(other);
    EXPECT_EQ(edgeSet->CountOfBoundaryLoop(), 0);
    EXPECT_EQ(edgeSet->CountOfInteriorLoop(), 0);
    EXPECT_EQ(Frame()->LoadNo(), loadNo + 4);
}

TEST_F(TrimObjectsTest, DroppingAPolyLineLeavesNoEdgeWithADanglingStub)
{
    StrovaTrimVertex *left = Vertex(0.0, 0.0, 0.0);
    StrovaTrimVertex *right = Vertex(1.0, 0.0, 0.0);
    StrovaPolyLine *line = PolyLine(left, right);
    StrovaTrimLoop *loop = Loop();
    StrovaTrimEdge *edge = new StrovaTrimEdge(line, S_LEFT_TO_RIGHT);
    loop->AddLoopEdge(edge);
    // Resolves the edge before the drop, so that any pointer it has remembered by then is put to
    // the test afterwards.
    ASSERT_EQ(edge->StartingPoint(model), left);
    // Kept because line is gone after the drop, while the edge's record still has to name it.
    int lineId = line->Identifier();

    ASSERT_EQ(Frame()->DropStrovaPolyLine(line), 1);
    EXPECT_EQ(edge->PolyLine(model), nullptr);
    EXPECT_EQ(edge->StartingPoint(model), nullptr);
    EXPECT_EQ(edge->EndingPoint(model), nullptr);
    EXPECT_EQ(edge->NodeCount(), 0);
    EXPECT_EQ(edge->NthNode(0), nullptr);
    // The edge has its own copies of the end stubs, so they outlast the polyline's and still lead
    // to the vertices. StartingPoint gives null all the same, because it goes by way of the
    // polyline.
    ASSERT_NE(edge->StartingPointObj(), nullptr);
    EXPECT_EQ(edge->StartingPointObj()->ObjectId(), left->Identifier());
    EXPECT_EQ(edge->EndingPointObj()->TrimVertex(model, 0), right);
    int frame = Frame()->Identifier();
    // The record keeps the identifier of the dropped polyline and the true ends; it does not fall
    // back to zero stubs.
    EXPECT_EQ(Hex(WrittenRecord(*edge, 1, 36)),
              Hex(Int32(edge->Identifier()) + Int32(frame) + Int32(lineId) + Int32(frame) + Int32(left->Identifier()) +
                  Int32(frame) + Int32(right->Identifier()) + Int32(1)));
}

// ---------------------------------------------------------------------------
// Business owner

TEST_F(TrimObjectsTest, BusinessOwnerIsFoundByItsTypeCode)
{
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(first);
    Access::WireframeChangedFlagOf(*Frame()) = 0;
    edgeSet->SetStrovaBusinessOwner(second);
    EXPECT_EQ(Frame()->WireframeHasChanged(), 1);
    EXPECT_EQ(edgeSet->StrovaBusinessOwner(model), second);
    // With no model there is nowhere to look, and the result is null even though an owner is set.
    EXPECT_EQ(edgeSet->StrovaBusinessOwner(nullptr), nullptr);

    struct Case
    {
        const char *what;
        int code;
        int identifier;
        StrovaObject *found;
    };
    // The type code chooses where to look, and the identifier is then matched only there. The
    // identifier of second is found under the reference surface code and under no other, so an
    // identifier alone never yields an object of another kind.
    const std::vector<Case> cases = {
        {"reference surface", S_StrovaReferenceSurface, second->Identifier(), second},
        {"reference surface not in the model", S_StrovaReferenceSurface, 999999, nullptr},
        {"section of that identifier", S_StrovaSection, second->Identifier(), nullptr},
        {"a kind outside the table", S_StrovaProperty, second->Identifier(), nullptr},
        {"no kind at all", 999, second->Identifier(), nullptr},
        {"none", 0, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<StrovaEdgeSet> back =
            Read<StrovaEdgeSet>(Int32(7) + Int32(c.code) + Int32(c.identifier) + Int32(0) + Int32(0), 1, 29);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->StrovaBusinessOwner(model), c.found);
    }
}

// ---------------------------------------------------------------------------
// Scale

// 100,000 polylines in a ring, each with its trim vertices, an edge and a loop
// of its own that moves into an edge set, and one loop of all the edges.
TEST_F(TrimObjectsTest, HundredThousandPolyLinesWithVerticesEdgesAndLoops)
{
    const int lines = 100000;
    std::vector<StrovaTrimVertex *> vertices;
    vertices.reserve(lines);
    for (int i = 0; i < lines; i++)
        vertices.push_back(Vertex(i, 0.0, 0.0));
    StrovaEdgeSet *edgeSet = new StrovaEdgeSet(first);
    StrovaTrimLoop *ring = Loop("Ring");
    for (int i = 0; i < lines; i++) {
        // The remainder closes the ring: for i = 99999 the right end is (99999 + 1) % 100000 = 0,
        // the first vertex.
        StrovaPolyLine *line = PolyLine(vertices[i], vertices[(i + 1) % lines]);
        ring->AddLoopEdge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
        StrovaTrimLoop *own = Loop();
        own->AddLoopEdge(new StrovaTrimEdge(line, S_RIGHT_TO_LEFT));
        // Moved as soon as it is filled, so the wireframe holds no more than two free loops at any
        // time. The move has to stay cheap as the set grows, or a hundred thousand of them would
        // dominate the run.
        edgeSet->AddBoundaryLoop(own);
    }
    EXPECT_EQ(Frame()->TrimLoopCount(), 1);
    EXPECT_EQ(edgeSet->CountOfBoundaryLoop(), lines);
    EXPECT_EQ(ring->IsLoop(model), 1);

    std::string bytes = WrittenEdgeSet(*edgeSet, 1, 36);
    std::unique_ptr<StrovaEdgeSet> back = Read<StrovaEdgeSet>(bytes, 1, 36);
    ASSERT_NE(back, nullptr);
    Access::RelinkTo(*back, Frame());
    EXPECT_EQ(back->CountOfBoundaryLoop(), lines);
    // The last loop's edge lies on the polyline from vertex 99999 to vertex 0 and runs right to
    // left, so it starts at vertex 0. Reaching it means that the stubs read from the file resolve
    // to the live objects of the wireframe.
    EXPECT_EQ(back->NthBoundaryLoop(lines - 1)->NthLoopEdge(0)->StartingPoint(model), vertices[0]);
}

} // namespace
