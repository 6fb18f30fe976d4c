// Triangulated surfaces with their vertices and faces: the records these
// write into the "Strova TSurf File", the file itself from its first byte in
// both forms and at the versions where its layout changes, its save counter,
// load, unload and the carrying over to another path or version, the grids of
// the properties laid on it, vertices and faces dropped, and files that are
// cut short or name vertices that do not exist.

#include "model_files.hpp"
#include "test_access.h"
#include "test_files.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaArray.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSOctTreeNode.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "cBagStrovaTriangleVertex.h"
#include "cSetStrovaTriangleFace.h"
#include "cSetStrovaTriangleVertex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using A = StrovaTestAccess;

// Closes the data file. In binary a two-byte length comes first and counts the ending zero byte,
// so the 21 characters here are stored as 22 (0x16) and take 24 bytes in all; as text they are a
// line of 22 bytes.
const char kMarker[] = "abracadabra jump jump";

// One value in the form the context writes: big-endian binary, or a line.
struct Form
{
    // Non-zero selects the binary form, zero the text form; the other members branch on it.
    short binary;
    std::string Int(int v) const { return binary ? Int32(v) : N(v) + "\n"; }
    std::string Float(float f) const
    {
        // Nine significant digits are enough to bring any float back exactly, and %g drops
        // trailing zeros, so 3.25 is written as "3.25" and -2 as "-2". The longest result, such as
        // "-1.23456789e-38", fits the buffer with room to spare.
        char text[32];
        snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
        return binary ? Float32(f) : std::string(text) + "\n";
    }
    std::string Header(int counter) const
    {
        // In binary the name follows the byte 1 with no version and no ending zero: 1 + 17 bytes,
        // which puts the counter at offset 18 and ends the header at 22. Tests that edit the
        // counter in place rely on the 18.
        return (binary ? std::string("\x01", 1) + "Strova TSurf File" : std::string("Strova TSurf File Version 1\n")) +
               Int(counter);
    }
    std::string Marker() const { return binary ? StringValue(kMarker) : std::string(kMarker) + "\n"; }
    const char *Name() const { return binary ? "binary" : "text"; }
};

// A triangulated surface of no model, over the given coordinates (x, y, z per
// vertex) and corners (three vertex positions per face), made in memory.
StrovaTriangulatedSurface *Standalone(StrovaContext *context, const std::vector<float> &xyz,
                                      const std::vector<int> &corners)
{
    // Corners are looked up in this set, so it has to be filled before the first face is made.
    // Both sets are handed to the surface, and callers free the surface alone.
    auto *vertices = new cSetStrovaTriangleVertex();
    // Adding 2 to i, rather than taking 2 from the unsigned size, keeps an empty vector from
    // wrapping round to a huge bound. An incomplete triple at the end is ignored.
    for (size_t i = 0; i + 2 < xyz.size(); i += 3)
        *vertices += new StrovaTriangleVertex(context, xyz[i], xyz[i + 1], xyz[i + 2]);
    auto *faces = new cSetStrovaTriangleFace();
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        *faces += new StrovaTriangleFace(vertices->NthObject(corners[i]), vertices->NthObject(corners[i + 1]),
                                         vertices->NthObject(corners[i + 2]));
    // The cast gives the null a definite type; a bare nullptr would fit a pointer parameter of any
    // type when the constructor is chosen.
    return A::NewTSurfObject<StrovaTriangulatedSurface>(context, static_cast<StrovaSurface *>(nullptr), vertices,
                                                        faces);
}

// Flattens the faces into three vertex positions per face, in list order, with -1 for a corner
// that has no position in the vertex list. Positions shift when a vertex is dropped, so results
// are comparable only for the same vertex list.
std::vector<int> FacesOf(StrovaTriangulatedSurface *surface)
{
    // Faces sets the count and returns an array that the caller must free with delete[].
    int count = -1;
    int *corners = surface->Faces(count);
    std::vector<int> held(corners, corners + 3 * count);
    delete[] corners;
    return held;
}

// ---------------------------------------------------------------------------
// Records

class TSurfRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { myfresetfailure(&context); }
    // Sets what the layout of a record depends on: the form, the version written and the version
    // read. The two versions are separate, so a test can vary one and hold the other.
    void Use(short binary, int writeVersion, int readVersion)
    {
        A::SetBinary(context, binary);
        A::SetFileVersion(context, writeVersion);
        A::SetReadVersion(context, readVersion);
        // The failure mark is kept in the context, which the cases of a test share. It is cleared
        // here so that a case meant to fail does not count against the one after it.
        myfresetfailure(&context);
    }

    StrovaContext context;
    TempDir dir;
};

// Writes one vertex at versions on both sides of 32 and compares whole records, so that an extra
// or missing field shows as well as a wrong one.
TEST_F(TSurfRecordTest, VertexRecordHoldsIdentifierAndPositionAndBelowVersion32ALinkFlag)
{
    // The last two arguments are the parameters U and V. They are set here, yet no expected record
    // holds them: they are not stored.
    StrovaTriangleVertex vertex(&context, 1.5f, -2.0f, 3.25f, 0.5f, 0.25f);
    // A fixed identifier makes the first field of the record predictable.
    A::SetIdentifier(vertex, 7);
    const std::string position = Float32(1.5f) + Float32(-2.0f) + Float32(3.25f);
    struct Case
    {
        short binary;
        int version;
        std::string bytes;
    };
    const Case cases[] = {
        {1, 9, Int32(7) + position + Int32(0)}, {1, 31, Int32(7) + position + Int32(0)}, {1, 32, Int32(7) + position},
        {1, 36, Int32(7) + position},           {0, 31, "7\n1.5\n-2\n3.25\n0\n"},        {0, 32, "7\n1.5\n-2\n3.25\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        Use(c.binary, c.version, c.version);
        std::string written =
            WrittenBy(dir.NewFile(), [&](FILE *out) { A::ArchiveTSurfObject(vertex, &context, out); });
        EXPECT_EQ(written, c.bytes);
    }
}

// Builds vertices straight from hand-made bytes, since the writer puts out a link flag of 0 and
// could not produce the older records that carry more.
TEST_F(TSurfRecordTest, VertexReadBackHasNoParametersAndSkipsTheLinkFieldsOfOlderFiles)
{
    const std::string head = Int32(7) + Float32(1.5f) + Float32(-2.0f) + Float32(3.25f);
    struct Case
    {
        short binary;
        int version;
        std::string bytes;
    };
    // Each record is followed by 99, the next value read after it.
    const Case cases[] = {
        {1, 36, head + Int32(99)},
        {1, 32, head + Int32(99)},
        {1, 31, head + Ints({0, 99})},
        // From 28 to 31 a link flag other than 0 brings two ints, dropped.
        {1, 31, head + Ints({1, 11, 12, 99})},
        {1, 28, head + Ints({-4, 11, 12, 99})},
        // Before 28 a flag is all there is.
        {1, 27, head + Ints({1, 99})},
        {1, 22, head + Ints({0, 99})},
        {0, 30, "7\n1.5\n-2\n3.25\n5\n11\n12\n99\n"},
        {0, 32, "7\n1.5\n-2\n3.25\n99\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        // The version written stays at 36 while the version read varies, so the fields taken can
        // follow only the latter.
        Use(c.binary, 36, c.version);
        FILE *in = OpenWith(dir.NewFile(), c.bytes);
        ASSERT_NE(in, nullptr);
        std::unique_ptr<StrovaTriangleVertex> vertex(A::NewTSurfObject<StrovaTriangleVertex>(&context, in));
        int next = 0;
        // Reads the value after the record to prove how much the constructor consumed. With the
        // flag -4 at version 28, a reader that stopped after the flag would find 11 here, and one
        // that took a single int would find 12.
        myfscanf(&context, in, &next);
        fclose(in);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(next, 99);
        EXPECT_EQ(vertex->Identifier(), 7);
        EXPECT_EQ(vertex->X(), 1.5f);
        EXPECT_EQ(vertex->Y(), -2.0f);
        EXPECT_EQ(vertex->Z(), 3.25f);
        // -999 is what a vertex without parameters reports, both when made from coordinates alone
        // and when read back.
        EXPECT_EQ(vertex->U(), -999.0f);
        EXPECT_EQ(vertex->V(), -999.0f);
        EXPECT_EQ(vertex->FaceCount(), 0);
        EXPECT_EQ(vertex->IsA(), S_StrovaObject);
        // Reading identifier 7 moves the context's counter past it, so that an object made later
        // is not given a number already in use.
        EXPECT_GT(A::IdCounter(context), 7);
    }
}

// The identifiers 21 to 23 and the positions 0, 5 and 2 have no value in common, so the bytes show
// at once which of the two was written.
TEST_F(TSurfRecordTest, FaceRecordNamesCornersByPositionFromVersion23AndByIdentifierBefore)
{
    StrovaTriangleVertex a(&context, 0, 0, 0), b(&context, 1, 0, 0), c(&context, 0, 1, 0);
    A::SetIdentifier(a, 21);
    A::SetIdentifier(b, 22);
    A::SetIdentifier(c, 23);
    // Positions are set by hand because these vertices belong to no surface that could number
    // them.
    A::VertexNdx(a) = 0;
    A::VertexNdx(b) = 5;
    A::VertexNdx(c) = 2;
    StrovaTriangleFace face(&a, &b, &c);
    // A missing corner must still fill its place in the record: -1 from version 23, where 0 is a
    // real position, and 0 before it.
    StrovaTriangleFace open(&a, nullptr, &c);
    struct Case
    {
        StrovaTriangleFace *face;
        short binary;
        int version;
        std::string bytes;
    };
    const Case cases[] = {
        {&face, 1, 22, Ints({21, 22, 23})}, {&face, 1, 23, Ints({0, 5, 2})},  {&face, 0, 9, "21\n22\n23\n"},
        {&face, 0, 36, "0\n5\n2\n"},        {&open, 1, 36, Ints({0, -1, 2})}, {&open, 1, 22, Ints({21, 0, 23})},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.version) + (k.binary ? " binary" : " text"));
        Use(k.binary, k.version, k.version);
        std::string written =
            WrittenBy(dir.NewFile(), [&](FILE *out) { A::ArchiveTSurfObject(*k.face, &context, out); });
        EXPECT_EQ(written, k.bytes);
    }
}

// The bag record is a count followed by vertex positions. Reading turns the positions back into
// vertices of the surface given, so the count and every position have to be checked against that
// surface.
TEST_F(TSurfRecordTest, VertexBagHoldsPositionsAndFailsOnVerticesTheSurfaceDoesNotHave)
{
    // Four vertices and no faces: valid positions run from 0 to 3.
    std::unique_ptr<StrovaTriangulatedSurface> surface(Standalone(&context, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {}));
    for (int i = 0; i < 4; i++)
        A::VertexNdx(*surface->NthVertex(i)) = i;
    cBagStrovaTriangleVertex bag;
    // Added out of list order on purpose of the comparison below: the record keeps the order of
    // the bag, giving 2, 2, 0 for the count and the two positions.
    bag += surface->NthVertex(2);
    bag += surface->NthVertex(0);
    Use(1, 36, 36);
    EXPECT_EQ(WrittenBy(dir.NewFile(), [&](FILE *out) { A::ArchiveTSurfObject(bag, &context, out); }), Ints({2, 2, 0}));
    Use(0, 36, 36);
    EXPECT_EQ(WrittenBy(dir.NewFile(), [&](FILE *out) { A::ArchiveTSurfObject(bag, &context, out); }), "2\n2\n0\n");

    struct Case
    {
        const char *what;
        std::string bytes;
        bool fails;
        // Positions of the vertices the bag should hold afterwards, also when the read fails.
        // Vertices read before the bad value stay: 3, 1, 4, 3 keeps vertex 1 and stops at 4. A
        // count above the surface's four is refused before any position is read, so 5, 0, 1, 2, 3,
        // 0 leaves the bag empty.
        std::vector<int> held;
    };
    const Case cases[] = {
        {"positions in the list", Ints({3, 1, 3, 0}), false, {1, 3, 0}},
        {"a position past the list", Ints({3, 1, 4, 3}), true, {1}},
        {"a negative position", Ints({2, -1, 2}), true, {}},
        {"empty", Ints({0}), false, {}},
        {"more than the surface has", Ints({5, 0, 1, 2, 3, 0}), true, {}},
        {"a negative count", Ints({-1, 0}), true, {}},
        {"cut short", Ints({3, 1}), true, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Use(1, 36, 36);
        FILE *in = OpenWith(dir.NewFile(), c.bytes);
        ASSERT_NE(in, nullptr);
        cBagStrovaTriangleVertex read;
        A::ReadVertexBag(read, &context, in, surface.get());
        fclose(in);
        EXPECT_EQ(myfreadfailed(&context) != 0, c.fails);
        // The count has to match before the loop below compares vertex by vertex, hence the
        // ASSERT. The vertices compared are the surface's own objects, not equal copies.
        ASSERT_EQ(read.Count(), static_cast<int>(c.held.size()));
        for (size_t i = 0; i < c.held.size(); i++)
            EXPECT_EQ(read.NthObject(static_cast<int>(i)), surface->NthVertex(c.held[i]));
    }
}

// ---------------------------------------------------------------------------
// In memory: faces, vertices, grids

TEST(TriangleVertex, FaceListGrowsByFiveAndKeepsItsOrderWhenAFaceLeaves)
{
    StrovaContext context;
    StrovaTriangleVertex vertex(&context, 0, 0, 0);
    EXPECT_EQ(vertex.U(), -999.0f);
    EXPECT_EQ(vertex.V(), -999.0f);
    vertex.SetUV(0.5f, 0.75f);
    EXPECT_EQ(vertex.U(), 0.5f);
    EXPECT_EQ(vertex.V(), 0.75f);
    EXPECT_EQ(A::VertexFaceRoom(vertex), 0);
    // Declared after the vertex, so the faces are freed first, while the vertex they name still
    // exists.
    std::vector<std::unique_ptr<StrovaTriangleFace>> faces;
    for (int i = 0; i < 6; i++) {
        faces.emplace_back(new StrovaTriangleFace(&vertex, nullptr, nullptr));
        // Making a face does not put it in its corners' lists, so it is entered by hand. The first
        // entry makes room for five, and the sixth raises that to ten.
        A::EnterFace(vertex, faces.back().get());
        EXPECT_EQ(A::VertexFaceRoom(vertex), i < 5 ? 5 : 10);
    }
    EXPECT_EQ(vertex.FaceCount(), 6);
    EXPECT_EQ(vertex.NthFace(-1), nullptr);
    EXPECT_EQ(vertex.NthFace(6), nullptr);
    // Takes the face out of its corner's list without freeing it; the vector above still owns it.
    // The faces behind it move up one place instead of the last one filling the gap, as the
    // expected order 0, 2, 3, 4, 5 shows.
    A::FaceDropSelf(*faces[1]);
    ASSERT_EQ(vertex.FaceCount(), 5);
    const int left[] = {0, 2, 3, 4, 5};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(vertex.NthFace(i), faces[left[i]].get());
}

TEST(TriangleFace, CornersAndNeighboursOutsideTheRangeAreNull)
{
    StrovaContext context;
    StrovaTriangleVertex a(&context, 0, 0, 0), b(&context, 1, 0, 0), c(&context, 0, 1, 0);
    // An order unlike that of the declarations shows that the corners stay as given and are not
    // sorted.
    StrovaTriangleVertex *corners[] = {&c, &a, &b};
    StrovaTriangleFace face(corners);
    EXPECT_EQ(face.NthVertex(0), &c);
    EXPECT_EQ(face.NthVertex(1), &a);
    EXPECT_EQ(face.NthVertex(2), &b);
    EXPECT_EQ(face.NthVertex(3), nullptr);
    EXPECT_EQ(face.NthVertex(-1), nullptr);
    EXPECT_EQ(face.CrossFace(3), nullptr);
    EXPECT_EQ(face.CrossFace(-1), nullptr);
    // A face made in memory is in no face list: it has no neighbour.
    EXPECT_EQ(face.CrossFace(0), nullptr);
    // The face names this vertex as a corner, but the vertex does not list the face. The two
    // directions are kept separately, and only the lists lead to neighbours.
    EXPECT_EQ(a.FaceCount(), 0);
}

TEST(TriangulatedSurfaceInMemory, VerticesAndFacesGiveArraysInListOrder)
{
    StrovaContext context;
    std::unique_ptr<StrovaTriangulatedSurface> surface(
        Standalone(&context, {0, 0, 1, 1, 0, 2, 1, 1, 3, 0, 1, 4}, {0, 1, 2, 0, 2, 3}));
    // A triangulated surface reports the general object type and, despite its name, does not pass
    // for a StrovaSurface. Code that tests types must not expect it to.
    EXPECT_EQ(surface->IsA(), S_StrovaObject);
    EXPECT_EQ(surface->IsOfType(S_StrovaObject), 1);
    EXPECT_EQ(surface->IsOfType(S_StrovaSurface), 0);
    EXPECT_EQ(surface->IsLoaded(), 1);
    // Data made in memory are held by no file yet, so they count as changed, and the save counter
    // is still 0.
    EXPECT_EQ(surface->HasChanged(), 1);
    EXPECT_EQ(surface->Version(0), 0);

    int count = -1;
    float *xyz = surface->Vertices(count);
    EXPECT_EQ(count, 4);
    // Three floats per vertex, so 4 vertices give 12. The z values 1 to 4 differ, which would
    // reveal vertices out of order.
    EXPECT_EQ(std::vector<float>(xyz, xyz + 12), (std::vector<float>{0, 0, 1, 1, 0, 2, 1, 1, 3, 0, 1, 4}));
    delete[] xyz;
    EXPECT_EQ(FacesOf(surface.get()), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    // A corner that is not in the vertex list, or none, has no position.
    StrovaTriangleVertex foreign(&context, 5, 5, 5);
    // Adding a face does not bring its corners into the vertex list: the count below stays at 4,
    // and this face reads as 3, -1, -1.
    surface->AddFace(new StrovaTriangleFace(surface->NthVertex(3), &foreign, nullptr));
    EXPECT_EQ(FacesOf(surface.get()), (std::vector<int>{0, 1, 2, 0, 2, 3, 3, -1, -1}));
    EXPECT_EQ(surface->Contains(&foreign), 0);
    EXPECT_EQ(surface->Contains(nullptr), 0);
    EXPECT_EQ(surface->Contains(surface->NthVertex(2)), 1);
    EXPECT_EQ(surface->NthVertex(4), nullptr);
    EXPECT_EQ(surface->NthVertex(-1), nullptr);
    EXPECT_EQ(surface->NthFace(3), nullptr);
    EXPECT_EQ(surface->VertexList()->Count(), 4);
    EXPECT_EQ(surface->FaceList()->Count(), 3);

    // With nothing in the lists the count must still be set, to 0; FacesOf would otherwise build
    // its vector from a range that does not exist.
    std::unique_ptr<StrovaTriangulatedSurface> empty(Standalone(&context, {}, {}));
    EXPECT_EQ(FacesOf(empty.get()), std::vector<int>{});
}

// Uses 8 vertices and 12 faces, so the size of a grid tells which of the two lists it was made
// from.
TEST(TriangulatedSurfaceInMemory, FaceGridHasOneNodePerFaceAndEveryOtherAttachmentTheVertexGrid)
{
    StrovaContext context;
    std::vector<float> xyz;
    for (int i = 0; i < 8; i++)
        xyz.insert(xyz.end(), {static_cast<float>(i), 0.0f, 0.0f});
    std::vector<int> corners;
    // The remainder wraps the corners round the 8 vertices: face 7 uses 7, 0 and 1, and face 11
    // uses 3, 4 and 5. The points lie on one line, as only the counts matter for the grids.
    for (int f = 0; f < 12; f++)
        corners.insert(corners.end(), {f % 8, (f + 1) % 8, (f + 2) % 8});
    std::unique_ptr<StrovaTriangulatedSurface> surface(Standalone(&context, xyz, corners));
    ASSERT_EQ(surface->FaceCount(), 12);

    StrovaGrid *faces = surface->Grid(StrovaProperty::FACE_CENTERED);
    ASSERT_NE(faces, nullptr);
    EXPECT_EQ(faces->Dimensions(), 1);
    EXPECT_EQ(faces->Axis(0)->LowBound(), 0);
    EXPECT_EQ(faces->Axis(0)->Count(), 12);
    EXPECT_EQ(faces->Axis(1), nullptr);
    // Asking again returns the same object, not an equal one, so properties with the same
    // attachment share a grid.
    EXPECT_EQ(surface->Grid(StrovaProperty::FACE_CENTERED), faces);

    StrovaGrid *nodes = surface->Grid(StrovaProperty::NODE_CENTERED);
    ASSERT_NE(nodes, nullptr);
    EXPECT_NE(nodes, faces);
    EXPECT_EQ(nodes->Dimensions(), 1);
    EXPECT_EQ(nodes->Axis(0)->LowBound(), 0);
    EXPECT_EQ(nodes->Axis(0)->Count(), 8);
    const StrovaProperty::AttachmentPoint others[] = {StrovaProperty::CELL_CENTERED, StrovaProperty::NODE_CENTERED,
                                                      StrovaProperty::I1_FACE, StrovaProperty::K2_FACE};
    for (StrovaProperty::AttachmentPoint other : others)
        EXPECT_EQ(surface->Grid(other), nodes) << other;

    // A grid keeps the count it was made with.
    surface->DropFace(surface->NthFace(0));
    EXPECT_EQ(surface->Grid(StrovaProperty::FACE_CENTERED)->Axis(0)->Count(), 12);
}

// Faces made in memory are missing from their corners' face lists, so the drop cannot find them
// there and has to look at the surface's own faces.
TEST(TriangulatedSurfaceInMemory, DroppingAVertexDropsTheFacesMadeInMemoryThatUseIt)
{
    StrovaContext context;
    std::unique_ptr<StrovaTriangulatedSurface> surface(
        Standalone(&context, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {0, 1, 2, 0, 2, 3, 1, 2, 3}));
    // Vertex 0 is a corner of the first two faces. The third, with corners 1, 2 and 3, must
    // survive as the same object.
    StrovaTriangleVertex *first = surface->NthVertex(0);
    StrovaTriangleFace *kept = surface->NthFace(2);

    StrovaTriangleVertex outsider(&context, 9, 9, 9);
    EXPECT_EQ(surface->DropVertex(&outsider), 0);
    EXPECT_EQ(surface->DropVertex(nullptr), 0);
    EXPECT_EQ(surface->VertexCount(), 4);
    EXPECT_EQ(surface->FaceCount(), 3);

    // With vertex 0 gone the others move down one position, so the remaining face reads as 0, 1, 2
    // though its corners are the same vertices as before.
    EXPECT_EQ(surface->DropVertex(first), 1);
    EXPECT_EQ(surface->VertexCount(), 3);
    ASSERT_EQ(surface->FaceCount(), 1);
    EXPECT_EQ(surface->NthFace(0), kept);
    // No face is left naming the freed vertex.
    EXPECT_EQ(FacesOf(surface.get()), (std::vector<int>{0, 1, 2}));

    // Has the same three corners as the remaining face but is another object: DropFace goes by
    // identity, not by corners.
    StrovaTriangleFace stranger(surface->NthVertex(0), surface->NthVertex(1), surface->NthVertex(2));
    EXPECT_EQ(surface->DropFace(&stranger), 0);
    EXPECT_EQ(surface->DropFace(nullptr), 0);
    EXPECT_EQ(surface->DropFace(kept), 1);
    EXPECT_EQ(surface->FaceCount(), 0);
}

// ---------------------------------------------------------------------------
// The data file with a model

class TSurfFileTest : public ModelFileTest
{
protected:
    // Each test starts with a model that holds one reference surface and has not been saved yet.
    // Data files come into being only when a test saves.
    void SetUp() override
    {
        ModelFileTest::SetUp();
        // With delayed loading on, a reopened model leaves the vertices and faces in their file
        // until Load is called, and a save passes over loaded data that have not changed.
        context.SetLoadOnDemand2(1);
        model = NewNorth();
        surface =
            new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
        modelPath = Path("field.mdl");
    }
    void TearDown() override
    {
        // The reference surface was made inside the model and goes with it, so it is not deleted
        // separately. This comes before the base class takes down what the model was using.
        delete model;
        // One test turns delayed loading off, so it is turned on again here.
        context.SetLoadOnDemand2(1);
        ModelFileTest::TearDown();
    }

    // A unit square in two triangles: (0,1,2) and (0,2,3).
    StrovaTriangulatedSurface *MakeSquare()
    {
        float xyz[12] = {0, 0, 1, 1, 0, 2, 1, 1, 3, 0, 1, 4};
        int corners[6] = {0, 1, 2, 0, 2, 3};
        // The arrays are local to this function, so the surface cannot keep pointers to them and
        // has to hold its own data.
        return surface->CreateTriangulatedSurface(4, xyz, 2, corners);
    }
    // Five vertices; v0 in three faces, v2 in three: (0,1,2), (0,2,3), (0,3,4), (1,2,4).
    StrovaTriangulatedSurface *MakeFan()
    {
        float xyz[15] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, -1, 0, 0};
        int corners[12] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 1, 2, 4};
        return surface->CreateTriangulatedSurface(5, xyz, 4, corners);
    }
    std::string TSurfPath(StrovaTriangulatedSurface *tsurf) const
    {
        // The data file lies beside the model file, with the identifier as its ending: identifier
        // 12 gives "field.mdl.12".
        return modelPath + "." + std::to_string(tsurf->Identifier());
    }
    // Saves the whole model; the data file of the triangulated surface is written along with it.
    // The form and version given here also apply to that file.
    STROVABOOL Save(short binary, int version) { return model->ArchiveModel(Text(modelPath), binary, version); }
    std::unique_ptr<StrovaModel> Reopen()
    {
        // Reads a second, independent model through the same context while the first stays alive.
        // The caller owns it.
        return std::unique_ptr<StrovaModel>(StrovaModel::UnarchiveModel(&context, Text(modelPath)));
    }

    // The data file of the square as the writer lays it out.
    static std::string SquareFile(StrovaTriangulatedSurface *tsurf, const Form &form, int version, int counter)
    {
        // Coordinates and corners are constants, but the identifiers are asked of the surface. Its
        // vertices must therefore be in memory, and tests that unload build the expected bytes
        // beforehand.
        const float xyz[12] = {0, 0, 1, 1, 0, 2, 1, 1, 3, 0, 1, 4};
        std::string bytes = form.Header(counter) + form.Int(4);
        for (int v = 0; v < 4; v++) {
            bytes += form.Int(tsurf->NthVertex(v)->Identifier());
            for (int k = 0; k < 3; k++)
                bytes += form.Float(xyz[3 * v + k]);
            // The writer has no links to record, so below version 32 the flag is 0 and no further
            // ints follow. It makes a binary vertex 20 bytes long instead of 16.
            if (Before(version, kTSurfVertexLinkDroppedFrom))
                bytes += form.Int(0);
        }
        bytes += form.Int(2);
        const int corners[6] = {0, 1, 2, 0, 2, 3};
        // From version 23 a corner is a position in the vertex list, before that the vertex's
        // identifier. The second face is then 0, 2, 3 in the one case and the identifiers of those
        // three vertices in the other.
        for (int corner : corners)
            bytes +=
                form.Int(Since(version, kTSurfFacePositionsFrom) ? corner : tsurf->NthVertex(corner)->Identifier());
        // The 0 is the number of octrees, which is written even when there are none.
        return bytes + form.Int(0) + form.Marker();
    }

    StrovaModel *model = nullptr;
    StrovaReferenceSurface *surface = nullptr;
    std::string modelPath;
};

TEST_F(TSurfFileTest, BinaryFileAtVersion36StartsWithItsHeaderAndCounter)
{
    StrovaTriangulatedSurface *tsurf = MakeSquare();
    ASSERT_EQ(Save(1, 36), 1);
    std::string ids[4];
    for (int v = 0; v < 4; v++)
        ids[v] = Int32(tsurf->NthVertex(v)->Identifier());
    // Spelled out without Form or SquareFile, so that the layout those two build has an
    // independent check. The file comes to 146 bytes: header and counter 22, vertex count 4,
    // vertices 4 x 16, face count 4, corners 24, octree count 4 and marker 24.
    const std::string expected = std::string("\x01", 1) + "Strova TSurf File" + Int32(1) + Int32(4) + ids[0] +
                                 Float32(0) + Float32(0) + Float32(1) + ids[1] + Float32(1) + Float32(0) + Float32(2) +
                                 ids[2] + Float32(1) + Float32(1) + Float32(3) + ids[3] + Float32(0) + Float32(1) +
                                 Float32(4) + Int32(2) + Ints({0, 1, 2, 0, 2, 3}) + Int32(0) + Bytes("\x00\x16", 2) +
                                 kMarker + Bytes("\x00", 1);
    EXPECT_EQ(ReadFileBytes(TSurfPath(tsurf)), expected);
    EXPECT_EQ(tsurf->Version(0), 1);
    EXPECT_EQ(tsurf->FileTruncated(), 0);
}

TEST_F(TSurfFileTest, FileLayoutFollowsTheModelVersionInBothForms)
{
    StrovaTriangulatedSurface *tsurf = MakeSquare();
    // 32 and 31 lie on either side of the change to the vertex record, 23 and 22 on either side of
    // the change to the corners.
    const int versions[] = {36, 32, 31, 28, 23, 22, 20};
    // Runs on through both forms, as the surface stays changed and every save writes it again: 14
    // saves end at 14.
    int counter = 0;
    for (short binary : {1, 0}) {
        for (int version : versions) {
            const Form form{binary};
            SCOPED_TRACE(std::to_string(version) + " " + form.Name());
            ASSERT_EQ(Save(binary, version), 1);
            counter++;
            EXPECT_EQ(ReadFileBytes(TSurfPath(tsurf)), SquareFile(tsurf, form, version, counter));
        }
    }
}

TEST_F(TSurfFileTest, SaveCounterRisesWhileChangedAndStaysAfterALoad)
{
    StrovaTriangulatedSurface *tsurf = MakeSquare();
    ASSERT_EQ(Save(1, 36), 1);
    const std::string path = TSurfPath(tsurf);
    // The first 22 bytes are the header of 18 and the counter of 4, the part of the file that a
    // save of the same data alters.
    EXPECT_EQ(ReadFileBytes(path).substr(0, 22), std::string("\x01", 1) + "Strova TSurf File" + Int32(1));

    // Writing leaves the changed flag set: the next save writes again.
    EXPECT_EQ(tsurf->HasChanged(), 1);
    // Without arguments the model is saved to the path, form and version it had last.
    ASSERT_EQ(model->ArchiveModel(), 1);
    EXPECT_EQ(ReadFileBytes(path).substr(18, 4), Int32(2));
    EXPECT_EQ(tsurf->Version(0), 2);

    // Loaded and unchanged, with delayed loading on: left as it is.
    ASSERT_EQ(tsurf->Load(), 1);
    // Loading replaces the data in memory with those of the file, and that clears the flag which
    // saving left set.
    EXPECT_EQ(tsurf->HasChanged(), 0);
    EXPECT_EQ(tsurf->Version(0), 2);
    const std::string before = ReadFileBytes(path);
    ASSERT_EQ(model->ArchiveModel(), 1);
    EXPECT_EQ(ReadFileBytes(path), before);

    tsurf->MarkChanged();
    ASSERT_EQ(model->ArchiveModel(), 1);
    EXPECT_EQ(ReadFileBytes(path), SquareFile(tsurf, Form{1}, 36, 3));

    // Version(1) reads the file's counter and leaves the one held.
    std::string edited = ReadFileBytes(path);
    edited.replace(18, 4, Int32(41));
    WriteFileBytes(path, edited);
    EXPECT_EQ(tsurf->Version(1), 41);
    EXPECT_EQ(tsurf->Version(0), 3);
    // Without a file to read, Version(1) falls back on the counter held in memory, and a missing
    // file counts as truncated.
    std::filesystem::remove(path);
    EXPECT_EQ(tsurf->Version(1), 3);
    EXPECT_EQ(tsurf->FileTruncated(), 1);
}

TEST_F(TSurfFileTest, ReopenedModelLoadsTheSameVerticesAndFacesAtEveryLayout)
{
    StrovaTriangulatedSurface *tsurf = MakeSquare();
    int ids[4];
    for (int v = 0; v < 4; v++)
        ids[v] = tsurf->NthVertex(v)->Identifier();
    struct Case
    {
        short binary;
        int version;
    };
    // Covers both forms and both layout changes, each save replacing the files of the one before.
    // The first surface is still changed, so its data are written every time.
    const Case cases[] = {{1, 36}, {0, 36}, {1, 31}, {0, 28}, {1, 23}, {1, 22}, {0, 22}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        ASSERT_EQ(Save(c.binary, c.version), 1);
        std::unique_ptr<StrovaModel> read = Reopen();
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->ReferenceSurfaceCount(), 1);
        StrovaTriangulatedSurface *again = read->NthStrovaReferenceSurface(0)->TriangulatedSurface();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->Identifier(), tsurf->Identifier());
        EXPECT_EQ(again->ParentSurface(), read->NthStrovaReferenceSurface(0));
        // Reading the model brings back the identifier and the parent but none of the data. Asking
        // for the vertex count does not start a load; it simply gives 0.
        EXPECT_EQ(again->IsLoaded(), 0);
        EXPECT_EQ(again->HasChanged(), 0);
        EXPECT_EQ(again->VertexCount(), 0);

        ASSERT_EQ(again->Load(), 1);
        EXPECT_EQ(again->IsLoaded(), 1);
        EXPECT_EQ(again->HasChanged(), 0);
        EXPECT_EQ(read->IsWireframeLoaded(), 1);
        ASSERT_EQ(again->VertexCount(), 4);
        int count = 0;
        float *xyz = again->Vertices(count);
        EXPECT_EQ(std::vector<float>(xyz, xyz + 12), (std::vector<float>{0, 0, 1, 1, 0, 2, 1, 1, 3, 0, 1, 4}));
        delete[] xyz;
        for (int v = 0; v < 4; v++) {
            StrovaTriangleVertex *vertex = again->NthVertex(v);
            EXPECT_EQ(vertex->Identifier(), ids[v]);
            EXPECT_EQ(vertex->U(), -999.0f);
            EXPECT_EQ(vertex->V(), -999.0f);
        }
        EXPECT_EQ(FacesOf(again), (std::vector<int>{0, 1, 2, 0, 2, 3}));

        // The faces are in their corners' face lists now.
        StrovaTriangleFace *lower = again->NthFace(0);
        StrovaTriangleFace *upper = again->NthFace(1);
        // Vertices 0 and 2 are the ends of the diagonal and belong to both faces, 1 and 3 to one
        // each.
        const int uses[4] = {2, 1, 2, 1};
        for (int v = 0; v < 4; v++)
            EXPECT_EQ(again->NthVertex(v)->FaceCount(), uses[v]) << v;
        EXPECT_EQ(again->NthVertex(0)->NthFace(0), lower);
        EXPECT_EQ(again->NthVertex(0)->NthFace(1), upper);
        // The diagonal from corner 2 (vertex 2) to corner 0 (vertex 0) is shared.
        EXPECT_EQ(lower->CrossFace(2), upper);
        // Edge k runs from corner k to the next one, wrapping after 2. The diagonal is thus edge 2
        // of the face 0, 1, 2 and edge 0 of the face 0, 2, 3. The other four edges lie on the
        // border and have no neighbour.
        EXPECT_EQ(upper->CrossFace(0), lower);
        EXPECT_EQ(lower->CrossFace(0), nullptr);
        EXPECT_EQ(lower->CrossFace(1), nullptr);
        EXPECT_EQ(upper->CrossFace(1), nullptr);
        EXPECT_EQ(upper->CrossFace(2), nullptr);
    }
}

TEST_F(TSurfFileTest, LoadAndUnloadWriteOnlyChangedDataAndKeepWhatCannotBeWritten)
{
    StrovaTriangulatedSurface *tsurf = MakeSquare();
    // No model file yet: changed data stay, and a load finds nothing.
    EXPECT_EQ(tsurf->Unload(), 0);
    EXPECT_EQ(tsurf->IsLoaded(), 1);
    EXPECT_EQ(tsurf->VertexCount(), 4);
    EXPECT_EQ(tsurf->FileTruncated(), 1);

    ASSERT_EQ(Save(1, 36), 1);
    const std::string path = TSurfPath(tsurf);
    // Saving left the data changed: unloading writes them first.
    const std::string written = SquareFile(tsurf, Form{1}, 36, 2);
    // The expected bytes are ready by now because unloading drops the vertices they take
    // identifiers from. The save wrote counter 1, so this write makes it 2.
    ASSERT_EQ(tsurf->Unload(), 1);
    EXPECT_EQ(tsurf->IsLoaded(), 0);
    EXPECT_EQ(tsurf->HasChanged(), 0);
    EXPECT_EQ(tsurf->VertexCount(), 0);
    EXPECT_EQ(ReadFileBytes(path), written);
    EXPECT_EQ(tsurf->Version(0), 2);

    // Unchanged data go without a write.
    ASSERT_EQ(tsurf->Load(), 1);
    const std::string before = ReadFileBytes(path);
    ASSERT_EQ(tsurf->Unload(), 1);
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(tsurf->Version(0), 2);

    // Changed data that cannot be written stay in memory.
    ASSERT_EQ(tsurf->Load(), 1);
    // The flag is what makes Unload try to write. With the directory gone the write must fail;
    // unchanged data would not need it.
    tsurf->MarkChanged();
    std::filesystem::remove_all(dir);
    EXPECT_EQ(tsurf->Unload(), 0);
    EXPECT_EQ(tsurf->IsLoaded(), 1);
    EXPECT_EQ(tsurf->HasChanged(), 1);
    EXPECT_EQ(tsurf->VertexCount(), 4);
    // A failed write does not raise the counter.
    EXPECT_EQ(tsurf->Version(0), 2);

    // A load that finds no file drops what was in memory.
    EXPECT_EQ(tsurf->Load(), 0);
    // The surface was loaded and changed just before this, so a failed load gives up changes that
    // were never written. Callers who want to keep them must not call Load first.
    EXPECT_EQ(tsurf->IsLoaded(), 0);
    EXPECT_EQ(tsurf->VertexCount(), 0);
    EXPECT_EQ(tsurf->FaceCount(), 0);
}

TEST_F(TSurfFileTest, OutsideASaveTheFileFollowsTheModelVersionNotTheContext)
{
    StrovaTriangulatedSurface *tsurf = MakeSquare();
    struct Case
    {
        int modelVersion;
        int staleContextVersion;
    };
    // In each case the version left in the context differs from the model's and lies across at
    // least one layout change, so following the wrong one alters the bytes.
    const Case cases[] = {{31, 36}, {36, 22}, {22, 36}};
    int counter = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.modelVersion);
        // From the second case on, the data are loaded and unchanged at this point, yet the save
        // still writes them, because the version differs from that of the last save.
        ASSERT_EQ(Save(1, c.modelVersion), 1);
        counter++;
        ASSERT_EQ(tsurf->Load(), 1);
        tsurf->MarkChanged();
        // Stands in for a version left behind by other use of the context. The unload below has to
        // write in the model's version and not in this one.
        A::SetFileVersion(context, c.staleContextVersion);
        // Each case writes twice, at the save and at the unload, so the counters run 1 and 2, 3
        // and 4, 5 and 6.
        counter++;
        const std::string expected = SquareFile(tsurf, Form{1}, c.modelVersion, counter);
        ASSERT_EQ(tsurf->Unload(), 1);
        EXPECT_EQ(ReadFileBytes(TSurfPath(tsurf)), expected);
        ASSERT_EQ(tsurf->Load(), 1);
        EXPECT_EQ(FacesOf(tsurf), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    }
}

TEST_F(TSurfFileTest, SaveToAnotherPathOrVersionCarriesDataNotInMemoryOver)
{
    StrovaTriangulatedSurface *tsurf = MakeSquare();
    ASSERT_EQ(Save(1, 36), 1);
    const int id = tsurf->Identifier();
    const std::string first = modelPath + "." + std::to_string(id);
    const std::string firstBytes = ReadFileBytes(first);

    std::unique_ptr<StrovaModel> read = Reopen();
    ASSERT_NE(read, nullptr);
    StrovaTriangulatedSurface *again = read->NthStrovaReferenceSurface(0)->TriangulatedSurface();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->IsLoaded(), 0);

    // Another path: the data are read from the old one, written, dropped.
    std::string other = Path("copy.mdl");
    // The surface is not in memory, so the save has to load the data from the old path before the
    // new path takes over, and afterwards restores the unloaded state.
    ASSERT_EQ(read->ArchiveModel(Text(other), 1, 36), 1);
    EXPECT_EQ(again->IsLoaded(), 0);
    EXPECT_EQ(again->Version(0), 2);
    EXPECT_EQ(ReadFileBytes(first), firstBytes);
    std::string copied = ReadFileBytes(other + "." + std::to_string(id));
    std::string expected = firstBytes;
    // The counter at offset 18 is the one difference between the copy and the first file.
    expected.replace(18, 4, Int32(2));
    EXPECT_EQ(copied, expected);

    // The same path at another version: rewritten in that version's layout.
    ASSERT_EQ(read->ArchiveModel(Text(other), 0, 22), 1);
    EXPECT_EQ(again->IsLoaded(), 0);
    // Brings the vertices into memory, both to check the data and because SquareFile needs their
    // identifiers. The counter 3 comes from the save just made, not from this load.
    ASSERT_EQ(again->Load(), 1);
    EXPECT_EQ(ReadFileBytes(other + "." + std::to_string(id)), SquareFile(again, Form{0}, 22, 3));
    EXPECT_EQ(FacesOf(again), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    // With delayed loading off, loaded data are written at every save, even
    // unchanged ones in place.
    EXPECT_EQ(again->HasChanged(), 0);
    ASSERT_EQ(read->ArchiveModel(Text(other), 0, 22), 1);
    EXPECT_EQ(again->Version(0), 3);
    // The same call as before, now with delayed loading off, raises the counter from 3 to 4.
    context.SetLoadOnDemand2(0);
    ASSERT_EQ(read->ArchiveModel(Text(other), 0, 22), 1);
    EXPECT_EQ(again->Version(0), 4);
}

// In memory a face may have a foreign or missing corner, which FacesOf shows as -1. The file has
// no such faces, since a load would refuse a corner outside the vertex list.
TEST_F(TSurfFileTest, AFaceWithACornerOutsideTheVertexListIsLeftOutOfTheFile)
{
    StrovaTriangulatedSurface *tsurf = MakeSquare();
    StrovaTriangleVertex foreign(&context, 7, 7, 7);
    tsurf->AddFace(new StrovaTriangleFace(tsurf->NthVertex(0), &foreign, tsurf->NthVertex(1)));
    tsurf->AddFace(new StrovaTriangleFace(tsurf->NthVertex(0), nullptr, tsurf->NthVertex(1)));
    ASSERT_EQ(Save(1, 36), 1);
    // SquareFile puts a face count of 2 here, so the count stored must be that of the faces
    // written and not of the four held.
    EXPECT_EQ(ReadFileBytes(TSurfPath(tsurf)), SquareFile(tsurf, Form{1}, 36, 1));
    ASSERT_EQ(tsurf->Load(), 1);
    // The load rebuilds the surface from the file, and the two extra faces do not come back.
    EXPECT_EQ(tsurf->FaceCount(), 2);
}

TEST_F(TSurfFileTest, PropertyGridsTakeTheCountsOfTheDataRead)
{
    StrovaTriangulatedSurface *tsurf = MakeSquare();
    // One value per face and one per vertex, matching the 2 faces and 4 vertices of the square.
    // The arrays are handed to the properties and not freed here.
    float *onFaces = new float[2]{5, 6};
    float *onNodes = new float[4]{1, 2, 3, 4};
    new StrovaProperty(tsurf, Text("faces"), Text("t"), Text("u"), StrovaProperty::FRONT, -1.0f, onFaces,
                       StrovaProperty::FACE_CENTERED);
    new StrovaProperty(tsurf, Text("nodes"), Text("t"), Text("u"), StrovaProperty::FRONT, -1.0f, onNodes,
                       StrovaProperty::NODE_CENTERED);
    ASSERT_EQ(surface->PropertyCount(), 2);
    // The property refers to the very grid the surface gives out, not to a copy, so both agree on
    // the number of values.
    EXPECT_EQ(surface->NthStrovaProperty(0)->Data()->Grid(), tsurf->Grid(StrovaProperty::FACE_CENTERED));
    EXPECT_EQ(surface->NthStrovaProperty(1)->Data()->Grid(), tsurf->Grid(StrovaProperty::NODE_CENTERED));
    ASSERT_EQ(Save(1, 36), 1);

    std::unique_ptr<StrovaModel> read = Reopen();
    ASSERT_NE(read, nullptr);
    StrovaReferenceSurface *readSurface = read->NthStrovaReferenceSurface(0);
    StrovaTriangulatedSurface *again = readSurface->TriangulatedSurface();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(readSurface->PropertyCount(), 2);
    // Until this load the reopened surface has no vertices or faces to count, so the grids are
    // looked at only afterwards.
    ASSERT_EQ(again->Load(), 1);
    StrovaGrid *faces = readSurface->NthStrovaProperty(0)->Data()->Grid();
    StrovaGrid *nodes = readSurface->NthStrovaProperty(1)->Data()->Grid();
    ASSERT_NE(faces, nullptr);
    ASSERT_NE(nodes, nullptr);
    EXPECT_EQ(faces, again->Grid(StrovaProperty::FACE_CENTERED));
    EXPECT_EQ(nodes, again->Grid(StrovaProperty::NODE_CENTERED));
    EXPECT_EQ(faces->Axis(0)->Count(), 2);
    EXPECT_EQ(nodes->Axis(0)->Count(), 4);
}

TEST_F(TSurfFileTest, DroppedVertexLeavesItsFacesTheOtherCornersAndTheOctrees)
{
    StrovaTriangulatedSurface *tsurf = MakeFan();
    // Saving and loading enters the faces in their corners' lists, which the counts below depend
    // on.
    ASSERT_EQ(Save(1, 36), 1);
    ASSERT_EQ(tsurf->Load(), 1);
    ASSERT_EQ(tsurf->FaceCount(), 4);
    StrovaTriangleVertex *hub = tsurf->NthVertex(0);
    StrovaTriangleVertex *second = tsurf->NthVertex(2);
    EXPECT_EQ(hub->FaceCount(), 3);
    EXPECT_EQ(second->FaceCount(), 3);

    // Dropping one face of three.
    StrovaTriangleFace *middle = tsurf->NthFace(1);
    // The face 1, 2, 4 is the only one that does not use vertex 0.
    StrovaTriangleFace *last = tsurf->NthFace(3);
    ASSERT_EQ(tsurf->DropFace(middle), 1);
    EXPECT_EQ(tsurf->FaceCount(), 3);
    // The dropped face had corners 0, 2 and 3. Vertices 0 and 2 go from three faces to two, and
    // vertex 3 from two to one.
    EXPECT_EQ(hub->FaceCount(), 2);
    EXPECT_EQ(second->FaceCount(), 2);
    EXPECT_EQ(tsurf->NthVertex(3)->FaceCount(), 1);
    // The dropped face no longer exists, so its address is compared as a number and not followed.
    for (int f = 0; f < tsurf->FaceCount(); f++)
        EXPECT_NE(reinterpret_cast<uintptr_t>(tsurf->NthFace(f)), reinterpret_cast<uintptr_t>(middle));

    // The octree holds every vertex until one is dropped.
    StrovaSOctTreeNode *root = new StrovaSOctTreeNode(tsurf, -2, 2, -2, 2, -1, 1, 1, 1, 1);
    // Making the node is enough to attach it to the surface. Its box, from -2 to 2 in x and y and
    // from -1 to 1 in z, encloses all five vertices.
    ASSERT_EQ(tsurf->OctTreeCount(), 1);
    ASSERT_EQ(root->VertexCount(), 5);

    ASSERT_EQ(tsurf->DropVertex(hub), 1);
    EXPECT_EQ(tsurf->VertexCount(), 4);
    ASSERT_EQ(tsurf->FaceCount(), 1);
    EXPECT_EQ(tsurf->NthFace(0), last);
    // Listed by new position: the old vertices 1, 2, 3 and 4. The one face left uses 1, 2 and 4,
    // which leaves old vertex 3, now at position 2, in none.
    const int uses[4] = {1, 1, 0, 1};
    for (int v = 0; v < 4; v++) {
        EXPECT_NE(reinterpret_cast<uintptr_t>(tsurf->NthVertex(v)), reinterpret_cast<uintptr_t>(hub));
        EXPECT_EQ(tsurf->NthVertex(v)->FaceCount(), uses[v]) << v;
    }
    EXPECT_EQ(second->NthFace(0), last);
    ASSERT_EQ(root->VertexCount(), 4);
    for (int v = 0; v < 4; v++)
        EXPECT_NE(reinterpret_cast<uintptr_t>(root->NthVertex(v)), reinterpret_cast<uintptr_t>(hub));

    // What is left is written and read back whole, the octree with it.
    tsurf->MarkChanged();
    // Afterwards the pointers taken above belong to data that are gone, so the checks that follow
    // fetch the octree from the surface again.
    ASSERT_EQ(tsurf->Unload(), 1);
    ASSERT_EQ(tsurf->Load(), 1);
    // The old corners 1, 2 and 4 are now at positions 0, 1 and 3.
    EXPECT_EQ(FacesOf(tsurf), (std::vector<int>{0, 1, 3}));
    ASSERT_EQ(tsurf->OctTreeCount(), 1);
    EXPECT_EQ(tsurf->NthOctTree(0)->VertexCount(), 4);
    EXPECT_EQ(tsurf->DropOctTree(tsurf->NthOctTree(0)), 1);
    EXPECT_EQ(tsurf->OctTreeCount(), 0);
    EXPECT_EQ(tsurf->DropOctTree(nullptr), 0);
}

// ---------------------------------------------------------------------------
// Damaged files

TEST_F(TSurfFileTest, FileCutAtAnyByteFailsTheLoadAndLeavesTheSurfaceUnloaded)
{
    for (short binary : {1, 0}) {
        const Form form{binary};
        SCOPED_TRACE(form.Name());
        StrovaTriangulatedSurface *tsurf = MakeSquare();
        // Gives the file an octree record, so that some of the cuts fall inside it too.
        new StrovaSOctTreeNode(tsurf, 0, 1, 0, 1, 0, 5, 2, 2, 1);
        ASSERT_EQ(Save(binary, 36), 1);
        const std::string path = TSurfPath(tsurf);
        const std::string full = ReadFileBytes(path);
        // The length up to the marker. A file cut there has every value but not its closing
        // string.
        const size_t values = full.size() - form.Marker().size();
        const int counter = tsurf->Version(0);
        // The bound is included, so the last round loads the whole file. Each load starts from
        // what the previous one left, mostly a surface emptied by a failure.
        for (size_t cut = 0; cut <= full.size(); cut++) {
            WriteFileBytes(path, full.substr(0, cut));
            STROVABOOL loaded = tsurf->Load();
            // The marker is not needed for a load, but all before it is. In text this includes the
            // newline of the last number: without it a number at the end of the file might have
            // lost digits, as "12" cut to "1" would.
            bool complete = cut >= values;
            ASSERT_EQ(loaded, complete ? 1 : 0) << cut;
            EXPECT_EQ(tsurf->IsLoaded(), loaded) << cut;
            EXPECT_EQ(tsurf->VertexCount(), complete ? 4 : 0) << cut;
            EXPECT_EQ(tsurf->FaceCount(), complete ? 2 : 0) << cut;
            EXPECT_EQ(tsurf->OctTreeCount(), complete ? 1 : 0) << cut;
            // A failed load must not take over a counter, even if the cut comes after it in the
            // file.
            EXPECT_EQ(tsurf->Version(0), counter) << cut;
            // The load has to leave the context in the form the save used, also when the header is
            // too short to tell the form.
            EXPECT_EQ(context.BinaryFlag(), binary) << cut;
        }
        // The last round left the whole file in place. Cut before the marker, the same file still
        // loads but is reported as truncated, so this check is the stricter one.
        EXPECT_EQ(tsurf->FileTruncated(), 0);
        WriteFileBytes(path, full.substr(0, values));
        EXPECT_EQ(tsurf->FileTruncated(), 1);
    }
}

TEST_F(TSurfFileTest, FaceNamingAMissingVertexOrACountTheFileCannotHoldFailsTheLoad)
{
    StrovaTriangulatedSurface *tsurf = MakeSquare();
    ASSERT_EQ(Save(1, 36), 1);
    const std::string path = TSurfPath(tsurf);
    const std::string good = ReadFileBytes(path);
    const Form form{1};
    // Starts with its own count, four bytes long; the case with too many vertices cuts those off
    // with substr(4) and puts its own count in front.
    std::string vertexList = form.Int(4);
    for (int v = 0; v < 4; v++)
        vertexList += Int32(100 + v) + Float32(0) + Float32(0) + Float32(static_cast<float>(v));
    // Counter 5 differs from the 1 held in memory, which shows whether a load took it over.
    const std::string head = form.Header(5);
    const std::string end = form.Int(0) + form.Marker();
    struct Case
    {
        const char *what;
        std::string bytes;
        // The expected result of Load, and of IsLoaded after it.
        STROVABOOL loads;
    };
    // Positions run from 0 to 3, so 4 is the first one out of range, and one bad face fails the
    // load even after a sound one. The huge counts must be refused without trusting their product:
    // 0x10000000 faces of 12 bytes make 3,221,225,472, more than a signed 32-bit int can hold. In
    // the octree cases the bag's count follows the first int: 5 exceeds the four vertices, and in
    // the other case position 7 names none.
    const Case cases[] = {
        {"a sound file", head + vertexList + Ints({1, 0, 1, 3}) + end, 1},
        {"a corner past the vertex list", head + vertexList + Ints({1, 0, 4, 3}) + end, 0},
        {"a negative corner", head + vertexList + Ints({2, 0, 1, 2, -1, 1, 2}) + end, 0},
        {"more vertices than the file holds", head + Int32(0x7fffffff) + vertexList.substr(4) + Int32(0) + end, 0},
        {"a negative vertex count", head + Int32(-3) + Int32(0) + end, 0},
        {"more faces than the file holds", head + vertexList + Int32(0x10000000) + Ints({0, 1, 2}) + end, 0},
        {"more octrees than the file holds", head + vertexList + Int32(0) + Int32(0x10000000) + form.Marker(), 0},
        {"an octree bag of more vertices than the surface has",
         head + vertexList + Int32(0) + Int32(1) + Float32(0) + Float32(1) + Float32(0) + Float32(1) + Float32(0) +
             Float32(3) + Ints({1, 5, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + form.Marker(),
         0},
        {"an octree bag naming a vertex the surface does not have",
         head + vertexList + Int32(0) + Int32(1) + Float32(0) + Float32(1) + Float32(0) + Float32(1) + Float32(0) +
             Float32(3) + Ints({1, 2, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}) + form.Marker(),
         0},
        {"another kind of file", std::string("\x01", 1) + "Strova TSurf Filx" + good.substr(18), 0},
        {"a text header of another kind", "Strova Triplet File Version 1\n1\n0\n0\n0\n" + std::string(kMarker) + "\n",
         0},
        {"an empty file", std::string(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(path, c.bytes);
        EXPECT_EQ(tsurf->Load(), c.loads);
        EXPECT_EQ(tsurf->IsLoaded(), c.loads);
        if (c.loads) {
            EXPECT_EQ(tsurf->VertexCount(), 4);
            EXPECT_EQ(FacesOf(tsurf), (std::vector<int>{0, 1, 3}));
            EXPECT_EQ(tsurf->Version(0), 5);
        } else {
            EXPECT_EQ(tsurf->VertexCount(), 0);
            EXPECT_EQ(tsurf->FaceCount(), 0);
            EXPECT_EQ(tsurf->OctTreeCount(), 0);
            EXPECT_EQ(tsurf->Version(0), 1);
        }
        // The sound file leaves the counter at 5; without this reset the cases after it would not
        // find the 1 they expect.
        A::TSurfSaveCounter(*tsurf) = 1;
    }
}

TEST_F(TSurfFileTest, BeforeVersion23AFaceNamingAnUnknownIdentifierFailsTheLoad)
{
    StrovaTriangulatedSurface *tsurf = MakeSquare();
    ASSERT_EQ(Save(1, 22), 1);
    const std::string path = TSurfPath(tsurf);
    std::string bytes = ReadFileBytes(path);
    // The offset worked out below holds only for this exact layout, so the layout is confirmed
    // first.
    ASSERT_EQ(bytes, SquareFile(tsurf, Form{1}, 22, 1));
    ASSERT_EQ(tsurf->Load(), 1);
    EXPECT_EQ(FacesOf(tsurf), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    // The second corner of the second face: the header, the count, four
    // vertices of five values, the face count and four corners before it.
    const size_t at = 22 + 4 + 4 * 20 + 4 + 4 * 4;
    // The offset comes to 126. The second face is 0, 2, 3, so the value there must be the
    // identifier of vertex 2.
    ASSERT_EQ(bytes.substr(at, 4), Int32(tsurf->NthVertex(2)->Identifier()));
    // Must differ from the identifiers of all four vertices for the lookup to fail.
    bytes.replace(at, 4, Int32(999));
    WriteFileBytes(path, bytes);
    // The load fails as a whole instead of keeping the face with a corner missing.
    EXPECT_EQ(tsurf->Load(), 0);
    EXPECT_EQ(tsurf->IsLoaded(), 0);
    EXPECT_EQ(tsurf->FaceCount(), 0);
}

} // namespace
