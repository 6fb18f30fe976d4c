// Polylines and polyline nodes: building, walking, the parameterisations of a
// node, and the polyline, node and node-list records at the versions where
// they change.

#include "wireframe_fixture.hpp"
#include "record_io.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaIJSurface.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPolyLineNodeBUG.h"
#include "StrovaPolyLineStub.h"
#include "StrovaTrimVertex.h"
#include "StrovaTrimVertexStub.h"
#include "StrovaWireframe.h"
#include "cSetStrovaPolyLineNode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cfloat>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Compared with strcmp semantics in the throwing test, so a changed word in the constructor's
// message fails there. The message is thrown as a plain const char pointer, not as an exception
// class.
const char *const kNoWireframeText = "the owner has no wireframe: its model's wireframe data are not loaded";

// The helpers come in pairs, a writer giving a record as a string and a reader taking one, so a
// test can feed written bytes back in or compare them with bytes built by hand. Form and version
// travel through the shared context, not through the record calls, so each helper sets them before
// it touches a file. In these tests binary 1 selects the binary form and 0 the text form.
class PolyLineTest : public WireframeTest
{
protected:
    void Form(short binary, int version) { UseRecordForm(context, binary, version); }

    // What write puts into a file of that form and version.
    template <class Write>
    std::string Written(short binary, int version, Write write)
    {
        // Has to come before BytesWrittenBy: write gets only the FILE, so the form and version it
        // follows must already be in place when it runs.
        Form(binary, version);
        return BytesWrittenBy(write);
    }

    // Runs read on a file holding bytes; gives how far it read.
    template <class Read>
    long Reading(const std::string &bytes, short binary, int version, Read read)
    {
        Form(binary, version);
        return ReadFromBytes(bytes, read);
    }

    std::string LineRecord(StrovaPolyLine &line, short binary, int version)
    {
        return Written(binary, version, [&](FILE *file) { StrovaTestAccess::ArchiveObject(line, file); });
    }

    // The line comes out through the captured pointer, because Reading itself returns only the
    // distance read. The caller owns the result, and the tests put it in a unique_ptr. It can be
    // an incomplete line after a failed read, so check myfreadfailed, not just the pointer.
    StrovaPolyLine *ReadLine(const std::string &bytes, short binary, int version, long *consumed = nullptr)
    {
        StrovaPolyLine *line = nullptr;
        long read = Reading(bytes, binary, version,
                            [&](FILE *file) { line = StrovaTestAccess::ReadRecord<StrovaPolyLine>(context, file); });
        if (consumed != nullptr)
            *consumed = read;
        return line;
    }

    std::string NodeRecord(StrovaPolyLineNode &node, short binary, int version)
    {
        return Written(binary, version, [&](FILE *file) { StrovaTestAccess::ArchiveRecord(node, context, file); });
    }

    // Works as ReadLine does, for a node record on its own: no count and no type code stand in
    // front of it, since those belong to the node list.
    StrovaPolyLineNode *ReadNode(const std::string &bytes, short binary, int version, long *consumed = nullptr)
    {
        StrovaPolyLineNode *node = nullptr;
        long read = Reading(bytes, binary, version, [&](FILE *file) {
            node = StrovaTestAccess::ReadRecord<StrovaPolyLineNode>(context, file);
        });
        if (consumed != nullptr)
            *consumed = read;
        return node;
    }

    // Gives the model another geometry on a grid of its own, so that a node has something to carry
    // a layer value on. It is handed to the model with AddGeometry, and the tests do not delete
    // it.
    StrovaGeometry *NewGeometry()
    {
        StrovaGeometry *geometry =
            new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, 0, 2), -999.0f);
        model->AddGeometry(geometry);
        return geometry;
    }

    // Building the vertex with an owner also enters it in that owner's wireframe, where
    // TrimVertexIdentifiedBy can find it. That is why the tests keep the bare pointer and never
    // delete it. Only x varies, which is enough to tell vertices apart.
    StrovaTrimVertex *Vertex(StrovaWireframeOwner *owner, double x) { return new StrovaTrimVertex(owner, x, 0.0, 0.0); }
};

// ---------------------------------------------------------------------------
// Building

TEST_F(PolyLineTest, BuildingJoinsTheOwnersWireframeAndListsTheLineAtEachEnd)
{
    StrovaWireframe *wireframe = first->Wireframe();
    StrovaTrimVertex *a = Vertex(first, 1.0);
    StrovaTrimVertex *b = Vertex(first, 2.0);
    // Taken before the line is built because the new line is appended: with n lines so far, it
    // must turn up at index n and raise the count to n + 1.
    int before = wireframe->PolyLineCount();

    StrovaPolyLine *line = new StrovaPolyLine(first, a, b);
    EXPECT_EQ(line->IsA(), S_StrovaPolyLine);
    EXPECT_EQ(line->IsOfType(S_StrovaPolyLine), 1);
    EXPECT_EQ(line->IsOfType(S_StrovaObject), 1);
    EXPECT_EQ(line->IsOfType(S_StrovaPolyLineNode), 0);
    EXPECT_EQ(wireframe->PolyLineCount(), before + 1);
    EXPECT_EQ(wireframe->NthStrovaPolyLine(before), line);
    EXPECT_EQ(wireframe->WireframeHasChanged(), 1);
    EXPECT_EQ(line->Owner(), wireframe);
    EXPECT_EQ(line->ParentModel(), model);
    EXPECT_EQ(line->InnerNodeCount(), 0);

    // An end is held as a stub, a pair of wireframe and object identifiers, and not as a pointer
    // to the vertex. LeftVertex and RightVertex turn that pair back into the vertex, which the
    // comparisons with a and b check.
    for (StrovaTrimVertexStub *end : {line->LeftVertexObj(), line->RightVertexObj()}) {
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->IsA(), S_StrovaTrimVertexStub);
        EXPECT_EQ(end->WireframeId(), wireframe->Identifier());
    }
    EXPECT_EQ(line->LeftVertexObj()->ObjectId(), a->Identifier());
    EXPECT_EQ(line->RightVertexObj()->ObjectId(), b->Identifier());
    EXPECT_EQ(line->LeftVertex(), a);
    EXPECT_EQ(line->RightVertex(), b);

    // The link also runs the other way: the constructor puts a stub of the line into the list of
    // both end vertices. Exactly one entry is expected, so index 1 must already be null.
    for (StrovaTrimVertex *end : {a, b}) {
        StrovaPolyLineStub *listed = end->NthPolyLine(0);
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(listed->IsA(), S_StrovaPolyLineStub);
        EXPECT_EQ(listed->WireframeId(), wireframe->Identifier());
        EXPECT_EQ(listed->ObjectId(), line->Identifier());
        EXPECT_EQ(listed->PolyLine(model, 0), line);
        EXPECT_EQ(end->NthPolyLine(1), nullptr);
    }
    // The search ignores direction, so a, b and b, a find the same line. Asking for a twice needs
    // a line with both ends at a, so a line that merely touches a must not match.
    EXPECT_EQ(wireframe->PolyLineBetween(a, b), line);
    EXPECT_EQ(wireframe->PolyLineBetween(b, a), line);
    EXPECT_EQ(wireframe->PolyLineBetween(a, a), nullptr);
}

// A line belongs to the wireframe of the owner it is built with, whatever its vertices belong to.
// Each end stub therefore has to carry its vertex's own wireframe identifier; taking the line's
// for both would make the right end impossible to find.
TEST_F(PolyLineTest, EndsMayLieInAnotherWireframe)
{
    StrovaWireframe *own = first->Wireframe();
    StrovaWireframe *other = second->Wireframe();
    StrovaTrimVertex *a = Vertex(first, 1.0);
    StrovaTrimVertex *c = Vertex(second, 3.0);

    StrovaPolyLine *line = new StrovaPolyLine(first, a, c);
    EXPECT_EQ(line->Owner(), own);
    EXPECT_EQ(line->LeftVertexObj()->WireframeId(), own->Identifier());
    EXPECT_EQ(line->RightVertexObj()->WireframeId(), other->Identifier());
    EXPECT_EQ(line->RightVertex(), c);
    // The vertex's list names the line's wireframe, not its own.
    ASSERT_NE(c->NthPolyLine(0), nullptr);
    EXPECT_EQ(c->NthPolyLine(0)->WireframeId(), own->Identifier());
    EXPECT_EQ(c->NthPolyLine(0)->PolyLine(model, 1), line);
    // Listing the line at c does not enter it in c's wireframe: the line is counted once, in the
    // wireframe that owns it.
    EXPECT_EQ(other->PolyLineCount(), 0);
}

// The constructor does not merge equal ends. The vertex gets one stub for the left end and another
// for the right, so code that walks a vertex's list meets such a line twice.
TEST_F(PolyLineTest, LineFromAVertexToItselfListsTwoStubsThere)
{
    StrovaTrimVertex *p = Vertex(first, 1.0);
    StrovaTrimVertex *q = Vertex(first, 2.0);
    StrovaPolyLine *loop = new StrovaPolyLine(first, p, p);

    ASSERT_NE(p->NthPolyLine(0), nullptr);
    ASSERT_NE(p->NthPolyLine(1), nullptr);
    EXPECT_NE(p->NthPolyLine(0), p->NthPolyLine(1));
    EXPECT_EQ(p->NthPolyLine(0)->Equals(loop), 1);
    EXPECT_EQ(p->NthPolyLine(1)->Equals(loop), 1);
    EXPECT_EQ(p->NthPolyLine(2), nullptr);
    EXPECT_EQ(loop->Traverse(0), p);
    EXPECT_EQ(loop->Traverse(1), p);
    EXPECT_EQ(first->Wireframe()->PolyLineBetween(p, p), loop);
    EXPECT_EQ(first->Wireframe()->PolyLineBetween(p, q), nullptr);
}

TEST_F(PolyLineTest, OwnerWithoutWireframeThrowsBeforeMakingAnything)
{
    // The save comes before the unload, and these steps are ASSERTs because the case below means
    // nothing while first still has a wireframe.
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    ASSERT_EQ(model->UnloadWireframe(), 1);
    ASSERT_EQ(model->IsWireframeLoaded(), 0);
    ASSERT_EQ(first->Wireframe(), nullptr);

    struct Case
    {
        const char *what;
        StrovaWireframeOwner *owner;
    };
    const Case cases[] = {{"unloaded model", first}, {"no owner", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case. An unchanged counter after the throw shows that no identifier
        // was used up, so the owner has to be checked before the line takes one.
        int counter = StrovaTestAccess::IdCounter(context);
        const char *thrown = nullptr;
        try {
            StrovaPolyLine *line = new StrovaPolyLine(c.owner, nullptr, nullptr);
            // Reached only if the constructor fails to throw; the line is then freed and the null
            // check below reports the failure. When it does throw, the language releases the
            // storage itself.
            delete line;
        } catch (const char *text) {
            // The pointer is used after the handler has ended, so the thrown text must outlive it,
            // as a string literal does.
            thrown = text;
        }
        ASSERT_NE(thrown, nullptr);
        EXPECT_STREQ(thrown, kNoWireframeText);
        EXPECT_EQ(StrovaTestAccess::IdCounter(context), counter);
    }
}

// ---------------------------------------------------------------------------
// Walking

TEST_F(PolyLineTest, TraverseGivesTheLeftEndTheInnerNodesAndTheRightEnd)
{
    StrovaTrimVertex *a = Vertex(first, 1.0);
    StrovaTrimVertex *b = Vertex(first, 2.0);
    StrovaPolyLine *line = new StrovaPolyLine(first, a, b);

    // With n inner nodes, ordinal 0 is the left end, 1 to n are the inner nodes and n + 1 is the
    // right end; anything else gives null. The expected type is the node type because a trim
    // vertex is a node too.
    struct Case
    {
        int ordinal;
        StrovaPolyLineNode *expected;
    };
    // With no inner nodes n is 0, so the right end sits at ordinal 1 and 2 is already past the
    // line.
    const Case bare[] = {{0, a}, {1, b}, {-1, nullptr}, {2, nullptr}};
    for (const Case &c : bare)
        EXPECT_EQ(line->Traverse(c.ordinal), c.expected) << c.ordinal;

    // One node is built from doubles and the other from floats, so both constructors are used with
    // the same list.
    StrovaPolyLineNode *n0 = new StrovaPolyLineNode(&context, 1.25, 0.0, 0.0);
    StrovaPolyLineNode *n1 = new StrovaPolyLineNode(&context, 1.5f, 0.0f, 0.0f);
    // The dereference binds before +=, so the node is added to the line's own list. The operator
    // gives 1 when the node is taken and 0 when it is refused.
    ASSERT_EQ(*line->PolyLineNodes() += n0, 1);
    ASSERT_EQ(*line->PolyLineNodes() += n1, 1);
    // A trim vertex is no inner node: refused, and still its wireframe's.
    EXPECT_EQ(*line->PolyLineNodes() += a, 0);
    EXPECT_EQ(line->InnerNodeCount(), 2);
    EXPECT_EQ(line->NthInnerNode(0), n0);
    EXPECT_EQ(line->NthInnerNode(1), n1);
    EXPECT_EQ(line->NthInnerNode(2), nullptr);
    EXPECT_EQ(line->NthInnerNode(-1), nullptr);

    // Now n is 2: the right end has moved from ordinal 1 to 3, and 4 is the first one past it. The
    // two extreme values matter because an inner index is the ordinal less one, and computing that
    // from INT_MIN before a range check would overflow.
    const Case inner[] = {
        {0, a}, {1, n0}, {2, n1}, {3, b}, {4, nullptr}, {-1, nullptr}, {INT_MIN, nullptr}, {INT_MAX, nullptr}};
    for (const Case &c : inner)
        EXPECT_EQ(line->Traverse(c.ordinal), c.expected) << c.ordinal;
}

// Dropping works on the wireframe's list of lines only. The end vertices stay, and so do the stubs
// in their lists; as a stub holds identifiers, it resolves to null afterwards and not to a
// dangling pointer. Code that walks a vertex's list must therefore allow for null.
TEST_F(PolyLineTest, DroppingALineLeavesTheEndsAndTheirListsAlone)
{
    StrovaWireframe *wireframe = first->Wireframe();
    StrovaTrimVertex *a = Vertex(first, 1.0);
    StrovaTrimVertex *b = Vertex(first, 2.0);
    StrovaPolyLine *line = new StrovaPolyLine(first, a, b);
    *line->PolyLineNodes() += new StrovaPolyLineNode(&context, 1.5, 0.0, 0.0);
    int vertices = wireframe->VertexCount();

    ASSERT_EQ(wireframe->DropStrovaPolyLine(line), 1);
    EXPECT_EQ(wireframe->VertexCount(), vertices);
    EXPECT_EQ(wireframe->TrimVertexIdentifiedBy(a->Identifier()), a);
    ASSERT_NE(a->NthPolyLine(0), nullptr);
    ASSERT_NE(b->NthPolyLine(0), nullptr);
    // Their stubs stay but no longer find the line.
    EXPECT_EQ(a->NthPolyLine(0)->PolyLine(model, 1), nullptr);
    EXPECT_EQ(b->NthPolyLine(0)->PolyLine(model, 1), nullptr);
}

// ---------------------------------------------------------------------------
// Parameterisations of a node

TEST_F(PolyLineTest, SettingOnOneSurfaceTwiceKeepsOneEntry)
{
    StrovaIJSurface *ij = first->NthIJSurface(0);
    StrovaIJSurface *other = second->NthIJSurface(0);
    StrovaPolyLineNode node(&context, 0.0, 0.0, 0.0);

    // The surface is the key of an entry: a second call with the same one overwrites its pair, so
    // 3 and 4 replace 1 and 2 and the count stays 1. Entries keep the order in which their
    // surfaces were first set, which NthFace shows.
    node.SetUVValue(ij, 1.0f, 2.0f);
    node.SetUVValue(ij, 3.0f, 4.0f);
    EXPECT_EQ(node.FaceCount(), 1);
    EXPECT_EQ(node.U(ij), 3.0f);
    EXPECT_EQ(node.V(ij), 4.0f);
    EXPECT_EQ(node.NthFace(0), ij);
    EXPECT_EQ(node.SurfaceOnNode(*ij), 1);
    EXPECT_EQ(node.SurfaceOnNode(*other), 0);

    node.SetUVValue(other, 5.0f, 6.0f);
    EXPECT_EQ(node.FaceCount(), 2);
    EXPECT_EQ(node.NthFace(0), ij);
    EXPECT_EQ(node.NthFace(1), other);
    EXPECT_EQ(node.U(other), 5.0f);
    EXPECT_EQ(node.U(ij), 3.0f);

    StrovaGeometry *geometry = NewGeometry();
    // Here the key is the geometry together with the type. K_SLICE set twice leaves one entry
    // holding 2.5, while J_SECTION on the same geometry adds a second, and I_SECTION, never set,
    // has none.
    node.SetLayerValue(geometry, StrovaPolyLineNode::K_SLICE, 1.5f);
    node.SetLayerValue(geometry, StrovaPolyLineNode::K_SLICE, 2.5f);
    EXPECT_EQ(node.LayerCount(), 1);
    node.SetLayerValue(geometry, StrovaPolyLineNode::J_SECTION, 0.5f);
    ASSERT_EQ(node.LayerCount(), 2);
    StrovaPolyLineNodeBUG *kSlice = node.ParamOn(geometry, StrovaPolyLineNode::K_SLICE);
    ASSERT_NE(kSlice, nullptr);
    EXPECT_EQ(kSlice, node.NthLayer(0));
    EXPECT_EQ(kSlice->NdxParam(), 2.5f);
    EXPECT_EQ(kSlice->Type(), StrovaPolyLineNode::K_SLICE);
    EXPECT_EQ(kSlice->Geometry(), geometry);
    EXPECT_EQ(kSlice->IsA(), S_StrovaPolyLineNodeBUG);
    EXPECT_EQ(node.ParamOn(geometry, StrovaPolyLineNode::J_SECTION), node.NthLayer(1));
    EXPECT_EQ(node.ParamOn(geometry, StrovaPolyLineNode::I_SECTION), nullptr);
    EXPECT_EQ(node.NthLayer(2), nullptr);
}

TEST_F(PolyLineTest, AnswersForSurfacesTheNodeDoesNotLieOnAreTheSentinels)
{
    StrovaIJSurface *ij = first->NthIJSurface(0);
    StrovaIJSurface *other = second->NthIJSurface(0);
    // A typed null is needed because U and V are overloaded on the kind of surface; a bare nullptr
    // would not say which overload is meant. The cast further down does the same for the IJ
    // surface.
    StrovaTriangulatedSurface *noTSurf = nullptr;
    StrovaPolyLineNode bare(&context, 0.0, 0.0, 0.0);
    StrovaPolyLineNode onFirst(&context, 0.0, 0.0, 0.0);
    onFirst.SetUVValue(ij, 0.5f, 0.5f);

    // Pins the float sentinel to its numeric value, so that callers comparing with either the
    // macro or the literal agree.
    EXPECT_EQ(FLT_MAX, 3.4028235e38f);
    // The loop holds only what is true of both nodes: one has no parameterisation at all, the
    // other has one, but on a different surface. Index 1 is past the end for both, whereas index 0
    // is a face on onFirst and so is checked separately below.
    for (StrovaPolyLineNode *node : {&bare, &onFirst}) {
        EXPECT_EQ(node->U(other), FLT_MAX);
        EXPECT_EQ(node->V(other), FLT_MAX);
        EXPECT_EQ(node->U(static_cast<StrovaIJSurface *>(nullptr)), FLT_MAX);
        EXPECT_EQ(node->U(noTSurf), FLT_MAX);
        EXPECT_EQ(node->V(noTSurf), FLT_MAX);
        // An index has an integer sentinel, INT_MAX, since FLT_MAX would not fit. A caller has to
        // test for it before using the result as an index.
        EXPECT_EQ(node->FaceNdx(noTSurf), 2147483647);
        EXPECT_EQ(node->NthFace(-1), nullptr);
        EXPECT_EQ(node->NthFace(1), nullptr);
        EXPECT_EQ(node->TSurfCount(), 0);
        EXPECT_EQ(node->NthTSurf(model, 0), nullptr);
        EXPECT_EQ(node->LayerCount(), 0);
        EXPECT_EQ(node->NthLayer(0), nullptr);
    }
    EXPECT_EQ(bare.FaceCount(), 0);
    EXPECT_EQ(bare.NthFace(0), nullptr);
    EXPECT_EQ(bare.SurfaceOnNode(*ij), 0);
    EXPECT_EQ(onFirst.U(ij), 0.5f);
}

TEST_F(PolyLineTest, NodeFromFloatsHoldsThemWidened)
{
    // None of the three has an exact binary form, so 0.1f widened to double differs from 0.1. The
    // comparisons are exact and would notice a coordinate that was rounded or re-parsed on the
    // way.
    StrovaPolyLineNode node(&context, 0.1f, -0.2f, 0.3f);
    EXPECT_EQ(node.X(), static_cast<double>(0.1f));
    EXPECT_EQ(node.Y(), static_cast<double>(-0.2f));
    EXPECT_EQ(node.Z(), static_cast<double>(0.3f));
    EXPECT_EQ(node.IsA(), S_StrovaPolyLineNode);
    // The literals choose the overload: doubles are stored as given, and the float call afterwards
    // must again store the widened float.
    node.SetXYZValue(0.1, 0.2, 0.3);
    EXPECT_EQ(node.X(), 0.1);
    node.SetXYZValue(0.7f, 0.8f, 0.9f);
    EXPECT_EQ(node.Z(), static_cast<double>(0.9f));
}

// ---------------------------------------------------------------------------
// Records

// A line from a to b with one inner node at (0.1, -2.25, 1000.5) on the first
// surface's IJ surface (0.5, 0.25) and on K slice 1.5 of a geometry.
class PolyLineRecordTest : public PolyLineTest
{
protected:
    void SetUp() override
    {
        // Must run first: it provides the context, model and surfaces that everything below builds
        // on. The node gets its parameterisations before it joins the line, and the identifiers
        // are read last, once their objects exist.
        PolyLineTest::SetUp();
        a = Vertex(first, 1.0);
        b = Vertex(first, 2.0);
        line = new StrovaPolyLine(first, a, b);
        StrovaPolyLineNode *node = new StrovaPolyLineNode(&context, 0.1, -2.25, 1000.5);
        node->SetUVValue(first->NthIJSurface(0), 0.5f, 0.25f);
        geometry = NewGeometry();
        node->SetLayerValue(geometry, StrovaPolyLineNode::K_SLICE, 1.5f);
        *line->PolyLineNodes() += node;
        w = first->Wireframe()->Identifier();
        p = line->Identifier();
        ij = first->NthIJSurface(0)->Identifier();
        surface = first->Identifier();
        g = geometry->Identifier();
    }

    StrovaTrimVertex *a = nullptr;
    StrovaTrimVertex *b = nullptr;
    StrovaPolyLine *line = nullptr;
    StrovaGeometry *geometry = nullptr;
    // Identifiers, kept because records refer to other objects by number: wireframe, line, IJ
    // surface, owning surface and geometry, in that order.
    int w = 0, p = 0, ij = 0, surface = 0, g = 0;
};

TEST_F(PolyLineRecordTest, BinaryRecordAtEachVersionWhereItChanges)
{
    // Up to version 27 the ends are bare vertex identifiers; from 28 each is preceded by its
    // wireframe's identifier, as in stubs. The four zeros in spare occur at version 27 only.
    const std::string oldEnds = Ints({p, a->Identifier(), b->Identifier()});
    const std::string spare = Ints({0, 0, 0, 0});
    const std::string stubs = Ints({p, w, a->Identifier(), w, b->Identifier()});
    const std::string one = Int32(1);
    // This 27 is the type code in front of a node in the list, not the file version; it happens to
    // appear first at version 27.
    const std::string typed = Int32(27);
    const std::string xyz = Double64(0.1) + Double64(-2.25) + Double64(1000.5);
    // The leading one is the entry count, followed by u, v and an identifier. At version 22 that
    // identifier names the surface itself, from 23 on its IJ surface.
    const std::string uvOfSurface = one + Float32(0.5f) + Float32(0.25f) + Int32(surface);
    const std::string uvOfIJ = one + Float32(0.5f) + Float32(0.25f) + Int32(ij);
    // Count, layer type, position and geometry; the 2 is how K_SLICE is stored.
    const std::string layer = one + Int32(2) + Float32(1.5f) + Int32(g);
    const std::string noTSurfs = Int32(0);

    struct Case
    {
        int version;
        std::string bytes;
    };
    // Versions are picked on both sides of a change: 22 and 23, 26 and 27, 27 and 28, 29 and 30.
    // For example, the record at 22 has 12 + 4 + 24 + 16 = 56 bytes, and the one at 36 has 20 + 4
    // + 4 + 24 + 16 + 16 + 4 = 88.
    const Case cases[] = {
        {22, oldEnds + one + xyz + uvOfSurface},
        {23, oldEnds + one + xyz + uvOfIJ + layer},
        {26, oldEnds + one + xyz + uvOfIJ + layer},
        {27, oldEnds + spare + one + typed + xyz + uvOfIJ + layer},
        {28, stubs + one + typed + xyz + uvOfIJ + layer},
        {29, stubs + one + typed + xyz + uvOfIJ + layer},
        {30, stubs + one + typed + xyz + uvOfIJ + layer + noTSurfs},
        {36, stubs + one + typed + xyz + uvOfIJ + layer + noTSurfs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(LineRecord(*line, 1, c.version), c.bytes);

        // Starts at a value no record size can equal, so a distance that was never set fails the
        // comparison below.
        long consumed = -1;
        std::unique_ptr<StrovaPolyLine> read(ReadLine(c.bytes, 1, c.version, &consumed));
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(consumed, static_cast<long>(c.bytes.size()));
        EXPECT_EQ(read->Identifier(), p);
        // Reading makes a free-standing line; it has no owner until Relink gives it one.
        EXPECT_EQ(read->Owner(), nullptr);
        // Before wireframe records the ends name no wireframe.
        int ends = Since(c.version, kWireframeRecordsFrom) ? w : 0;
        EXPECT_EQ(read->LeftVertexObj()->WireframeId(), ends);
        EXPECT_EQ(read->LeftVertexObj()->ObjectId(), a->Identifier());
        EXPECT_EQ(read->RightVertexObj()->WireframeId(), ends);
        EXPECT_EQ(read->RightVertexObj()->ObjectId(), b->Identifier());
        ASSERT_EQ(read->InnerNodeCount(), 1);
        StrovaPolyLineNode *node = read->NthInnerNode(0);
        EXPECT_EQ(node->IsA(), S_StrovaPolyLineNode);
        EXPECT_EQ(node->X(), 0.1);
        EXPECT_EQ(node->Y(), -2.25);
        EXPECT_EQ(node->Z(), 1000.5);
        EXPECT_EQ(node->FaceCount(), 1);
        EXPECT_EQ(node->LayerCount(), Since(c.version, kLayerParamsFrom) ? 1 : 0);
        EXPECT_EQ(node->TSurfCount(), 0);

        // Relinked into the wireframe it writes the same record again.
        StrovaTestAccess::Relink(read.get(), first->Wireframe());
        EXPECT_EQ(read->Owner(), first->Wireframe());
        // An old record leaves wireframe 0 in the end stubs and relinking does not fill it in, so
        // the vertex cannot be resolved. The identifiers survive all the same, which is why the
        // record can be written again unchanged.
        EXPECT_EQ(read->LeftVertex(), Since(c.version, kWireframeRecordsFrom) ? a : nullptr);
        EXPECT_EQ(LineRecord(*read, 1, c.version), c.bytes);
    }
}

// Text follows the binary order with one value to a line. Count and type code belong to the list,
// so they stand before the node's comment line, as in 1, 27, "; PolyLineNode". An empty list is
// just its 0, with no comment line after it.
TEST_F(PolyLineRecordTest, TextRecordOpensEachRecordWithItsComment)
{
    const std::string va = N(a->Identifier()), vb = N(b->Identifier());
    struct Case
    {
        int version;
        std::string text;
    };
    const Case cases[] = {
        {22, Lines({"; PolyLine", N(p), va, vb, "1", "; PolyLineNode", "0.1", "-2.25", "1000.5", "1",
                    "; PolyLineNodeUV", "0.5", "0.25", N(surface)})},
        {27, Lines({"; PolyLine",
                    N(p),
                    va,
                    vb,
                    "0",
                    "0",
                    "0",
                    "0",
                    "1",
                    "27",
                    "; PolyLineNode",
                    "0.1",
                    "-2.25",
                    "1000.5",
                    "1",
                    "; PolyLineNodeUV",
                    "0.5",
                    "0.25",
                    N(ij),
                    "1",
                    "; PolyLineNodeBUG",
                    "2",
                    "1.5",
                    N(g)})},
        {36, Lines({"; PolyLine",
                    N(p),
                    N(w),
                    va,
                    N(w),
                    vb,
                    "1",
                    "27",
                    "; PolyLineNode",
                    "0.1",
                    "-2.25",
                    "1000.5",
                    "1",
                    "; PolyLineNodeUV",
                    "0.5",
                    "0.25",
                    N(ij),
                    "1",
                    "; PolyLineNodeBUG",
                    "2",
                    "1.5",
                    N(g),
                    "0"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(LineRecord(*line, 0, c.version), c.text);
        long consumed = -1;
        std::unique_ptr<StrovaPolyLine> read(ReadLine(c.text, 0, c.version, &consumed));
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(consumed, static_cast<long>(c.text.size()));
        ASSERT_EQ(read->InnerNodeCount(), 1);
        EXPECT_EQ(read->NthInnerNode(0)->X(), 0.1);
        StrovaTestAccess::Relink(read.get(), first->Wireframe());
        EXPECT_EQ(LineRecord(*read, 0, c.version), c.text);
    }
}

TEST_F(PolyLineRecordTest, StubRecordOfTheLineIsItsWireframeThenItself)
{
    // Both forms hold the same two identifiers. Unlike the line and node records, the stub's text
    // form has no comment line of its own.
    EXPECT_EQ(Written(1, 36, [&](FILE *file) { StrovaTestAccess::ArchivePolyLineStub(*line, file); }), Ints({w, p}));
    EXPECT_EQ(Written(0, 36, [&](FILE *file) { StrovaTestAccess::ArchivePolyLineStub(*line, file); }),
              Lines({N(w), N(p)}));
}

TEST_F(PolyLineRecordTest, CutRecordFailsTheReadCleanly)
{
    struct Case
    {
        short binary;
        int version;
    };
    // These cover the layout with stubs in both forms, the one with spare ints and the oldest one,
    // so the cuts fall in differently built records.
    const Case cases[] = {{1, 36}, {0, 36}, {1, 27}, {1, 22}};
    for (const Case &c : cases) {
        std::string whole = LineRecord(*line, c.binary, c.version);
        // An empty record would skip the loop below and let the test pass without checking
        // anything.
        ASSERT_FALSE(whole.empty());
        // Tries every proper prefix, from an empty file to one lacking only its last byte. The
        // returned pointer is not checked, as only the failure flag matters here; unique_ptr
        // accepts a null or a partly read line alike.
        for (size_t cut = 0; cut < whole.size(); cut++) {
            SCOPED_TRACE(std::to_string(c.binary) + " " + std::to_string(c.version) + " cut at " + std::to_string(cut));
            std::unique_ptr<StrovaPolyLine> read(ReadLine(whole.substr(0, cut), c.binary, c.version));
            EXPECT_TRUE(myfreadfailed(&context));
        }
    }
}

TEST_F(PolyLineRecordTest, CountsTheFileCannotHoldAreRefused)
{
    const std::string stubs = Ints({p, w, a->Identifier(), w, b->Identifier()});
    const std::string xyz = Double64(0.1) + Double64(-2.25) + Double64(1000.5);
    // Each case ends right after a bad count, so not one entry can follow it. In turn these are
    // the inner nodes, twice, then the node's surface, layer and triangulated-surface lists. Both
    // too large and negative counts occur.
    const std::string cases[] = {
        stubs + Int32(INT_MAX),
        stubs + Int32(-1),
        stubs + Int32(1) + Int32(27) + xyz + Int32(INT_MAX),
        stubs + Int32(1) + Int32(27) + xyz + Int32(0) + Int32(1000000),
        stubs + Int32(1) + Int32(27) + xyz + Int32(0) + Int32(0) + Int32(-5),
    };
    for (const std::string &bytes : cases) {
        SCOPED_TRACE(bytes.size());
        std::unique_ptr<StrovaPolyLine> read(ReadLine(bytes, 1, 36));
        // A refused count still yields a line, so a non-null result does not mean success; the
        // flag has to be asked.
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(myfreadfailed(&context));
    }
}

TEST_F(PolyLineTest, NodeRecordOfVersionSixHoldsFloats)
{
    // Three floats and one empty list, 16 bytes in all. 2.5 and -3.75 are exact in a float, while
    // 0.1f is not and shows whether widening keeps the stored value.
    const std::string floats = Float32(0.1f) + Float32(2.5f) + Float32(-3.75f) + Int32(0);
    long consumed = -1;
    std::unique_ptr<StrovaPolyLineNode> read(ReadNode(floats, 1, 6, &consumed));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(consumed, static_cast<long>(floats.size()));
    EXPECT_EQ(read->X(), static_cast<double>(0.1f));
    EXPECT_EQ(read->Y(), 2.5);
    EXPECT_EQ(read->Z(), -3.75);
    EXPECT_EQ(NodeRecord(*read, 1, 6), floats);

    // At version 7 the coordinates become doubles, but the precision lost earlier does not return:
    // the first is 0.1f widened, not 0.1.
    const std::string doubles = Double64(static_cast<double>(0.1f)) + Double64(2.5) + Double64(-3.75) + Int32(0);
    EXPECT_EQ(NodeRecord(*read, 1, 7), doubles);
}

TEST_F(PolyLineTest, NodeWithoutParameterisationsWritesEmptyListsAndReadsBackWithoutLists)
{
    StrovaPolyLineNode node(&context, 1.0, 2.0, 3.0);
    const std::string xyz = Double64(1.0) + Double64(2.0) + Double64(3.0);
    struct Case
    {
        short binary;
        int version;
        std::string bytes;
    };
    // An empty list is still written as a zero count, and the number of lists depends on the
    // version: one at 22, two at 29 and three at 36.
    const Case cases[] = {
        {1, 22, xyz + Int32(0)},
        {1, 29, xyz + Ints({0, 0})},
        {1, 36, xyz + Ints({0, 0, 0})},
        {0, 36, Lines({"; PolyLineNode", "1", "2", "3", "0", "0", "0"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.binary) + " " + std::to_string(c.version));
        EXPECT_EQ(NodeRecord(node, c.binary, c.version), c.bytes);
        long consumed = -1;
        std::unique_ptr<StrovaPolyLineNode> read(ReadNode(c.bytes, c.binary, c.version, &consumed));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(consumed, static_cast<long>(c.bytes.size()));
        // A zero count must not create a list object. The accessors therefore have to cope with
        // absent lists, as the FaceCount of 0 confirms.
        EXPECT_EQ(StrovaTestAccess::NodeLists(*read), (std::array<bool, 3>{false, false, false}));
        EXPECT_EQ(read->FaceCount(), 0);
    }
}

// A file of version 29 holds no triangulated-surface lists: a node written
// there loses them, one written from 30 on keeps them.
TEST_F(PolyLineTest, TriangulatedSurfaceListsFromVersionThirty)
{
    // Also a complete node record at version 29, where the two empty lists end it; from 30 on the
    // third list follows.
    const std::string head = Double64(1.0) + Double64(2.0) + Double64(3.0) + Ints({0, 0});
    const std::string uvt = Int32(1) + Float32(0.5f) + Float32(0.75f) + Ints({3, 77});
    long consumed = -1;
    std::unique_ptr<StrovaPolyLineNode> read(ReadNode(head + uvt, 1, 30, &consumed));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(consumed, static_cast<long>((head + uvt).size()));
    EXPECT_EQ(read->TSurfCount(), 1);
    // Only the third flag is set: the two zero counts made no lists, the triangulated-surface
    // count did.
    EXPECT_EQ(StrovaTestAccess::NodeLists(*read), (std::array<bool, 3>{false, false, true}));
    // Surface 77 is in no model: looked for, not found.
    EXPECT_EQ(read->NthTSurf(model, 0), nullptr);
    // Index 1 is past the end, yet gives null just like the unresolved surface at index 0.
    // TSurfCount counts entries, not surfaces found, so a loop over it must test each result.
    EXPECT_EQ(read->NthTSurf(model, 1), nullptr);

    EXPECT_EQ(NodeRecord(*read, 1, 30), head + uvt);
    EXPECT_EQ(NodeRecord(*read, 1, 36), head + uvt);
    // The list is left out of the output only. The node keeps it, as the write at version 30 that
    // follows shows.
    EXPECT_EQ(NodeRecord(*read, 1, 29), head);
    EXPECT_EQ(NodeRecord(*read, 0, 30),
              Lines({"; PolyLineNode", "1", "2", "3", "0", "0", "1", "; PolyLineNodeUVT", "0.5", "0.75", "3", "77"}));

    // Read at 29 the list is not there to read.
    std::unique_ptr<StrovaPolyLineNode> old(ReadNode(head, 1, 29, &consumed));
    EXPECT_EQ(consumed, static_cast<long>(head.size()));
    EXPECT_EQ(old->TSurfCount(), 0);
}

TEST_F(PolyLineTest, NodeListCarriesTypeCodesFromVersionTwentySeven)
{
    // Coordinates and two empty lists, the layout before the third list came in; node36 adds that
    // list's zero count.
    const std::string node26 = Double64(1.0) + Double64(2.0) + Double64(3.0) + Ints({0, 0});
    const std::string node36 = node26 + Int32(0);
    cSetStrovaPolyLineNode nodes(nullptr);
    nodes += new StrovaPolyLineNode(&context, 1.0, 2.0, 3.0);

    // Fixes neither form nor version, so the same call can serve several versions: Written sets
    // them just before running it.
    auto archive = [&](FILE *file) { nodes.Archive(&context, file); };
    EXPECT_EQ(Written(1, 26, archive), Int32(1) + node26);
    EXPECT_EQ(Written(1, 27, archive), Ints({1, 27}) + node26);
    EXPECT_EQ(Written(1, 36, archive), Ints({1, 27}) + node36);

    struct Case
    {
        const char *what;
        int version;
        std::string bytes;
        int nodes;
    };
    // The avatar case shows why the extra int must be consumed: if it were left in the file, 12345
    // would be taken for the next type code and the second node would be read four bytes out of
    // step.
    const Case cases[] = {
        {"untyped", 26, Int32(2) + node26 + node26, 2},
        {"plain", 36, Ints({1, 27}) + node36, 1},
        // An avatar's record is followed by one int, dropped.
        {"avatar", 36, Ints({2, 66}) + node36 + Int32(12345) + Int32(27) + node36, 2},
        // Any other code is read as a plain node too.
        {"other code", 36, Ints({1, 23}) + node36, 1},
        {"empty", 36, Int32(0), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        cSetStrovaPolyLineNode read(nullptr);
        // The list starts out filled, so reading has to replace its contents and not append. A
        // leftover node would raise the count and show a y of 9 where 2 is expected.
        read += new StrovaPolyLineNode(&context, 9.0, 9.0, 9.0);
        long consumed = Reading(c.bytes, 1, c.version, [&](FILE *file) { read.UnArchive(&context, file); });
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(consumed, static_cast<long>(c.bytes.size()));
        ASSERT_EQ(read.Count(), c.nodes);
        for (int i = 0; i < read.Count(); i++) {
            // The type code does not decide the class made here: entries with codes 66 and 23 come
            // back as plain nodes as well.
            EXPECT_EQ(read.NthObject(i)->IsA(), S_StrovaPolyLineNode);
            EXPECT_EQ(read.NthObject(i)->Y(), 2.0);
        }
    }
}

// ---------------------------------------------------------------------------
// Size

// Build, save, unload, load and walk stay linear: five times the lines may
// not take much more than five times as long.
TEST_F(PolyLineTest, WireframeOfManyLinesLoadsAndSavesInLinearTime)
{
    // Builds a chain in which each line starts at the vertex where the last one ended, so n lines
    // share n + 1 vertices. The time covers building, both saves, the unload and load, and the
    // walk with its checks.
    auto cycle = [&](StrovaWireframeOwner *owner, int lines) -> double {
        auto start = std::chrono::steady_clock::now();
        StrovaWireframe *wireframe = owner->Wireframe();
        StrovaTrimVertex *left = Vertex(owner, 0.0);
        for (int i = 0; i < lines; i++) {
            StrovaTrimVertex *right = Vertex(owner, i + 1.0);
            StrovaPolyLine *line = new StrovaPolyLine(owner, left, right);
            *line->PolyLineNodes() += new StrovaPolyLineNode(&context, i + 0.5, 1.0, 2.0);
            left = right;
        }
        // The save must precede the unload, since LoadWireframe brings the lines back from what
        // was saved. Pointers to vertices and lines from the building loop are not used after
        // this; the walk fetches them again.
        Save("big.bin", 1);
        EXPECT_EQ(wireframe->UnloadWireframe(), 1);
        EXPECT_EQ(wireframe->LoadWireframe(), 1);
        EXPECT_EQ(wireframe->PolyLineCount(), lines);
        for (int i = 0; i < lines; i++) {
            StrovaPolyLine *line = wireframe->NthStrovaPolyLine(i);
            StrovaTrimVertex *l = line->LeftVertex();
            StrovaTrimVertex *r = line->RightVertex();
            // Line i runs from x = i to x = i + 1, so a mixed-up order or a wrong end shows at
            // once. The null tests come first to guard the dereferences.
            if (l == nullptr || r == nullptr || l->X() != i || r->X() != i + 1.0 || line->InnerNodeCount() != 1) {
                ADD_FAILURE() << "line " << i;
                // Stops at the first bad line, so one fault does not produce a message for each of
                // up to 100000 lines.
                break;
            }
        }
        Save("big.bin", 1);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double small = cycle(first, 20000);
    double large = cycle(second, 100000);
    // If the small run takes 0.2 s, the large one may take 12 * 0.2 + 0.5 = 2.9 s. Linear growth
    // needs about 1 s, quadratic growth 25 times as long, or 5 s. The added half second absorbs
    // noise when the small run is very short.
    EXPECT_LT(large, 12.0 * small + 0.5) << "20000 lines: " << small << " s, 100000 lines: " << large << " s";
}

} // namespace
