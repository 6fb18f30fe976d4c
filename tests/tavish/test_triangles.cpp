// The triangulated-surface commands, the triangle file and the plane
// geometry of the boundary loop.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Console.hpp"
#include "PlaneGeometry.hpp"
#include "SKVString.h"
#include "StrovaEdgeSet.h"
#include "StrovaLookup.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaPropertyGroup.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayShort.h"
#include "cSetStrovaTriangleFace.h"
#include "cSetStrovaTriangleVertex.h"
#include "tavish_models_ext.hpp"
#include "tavish_run.hpp"

namespace {
using tavish_ext::Answers;
using tavish_ext::Point;
using tavish_ext::Triangle;
using tavish_models::Small;

// The size test comes first because the sizes are unsigned: a tail longer than the text would make
// the subtraction wrap, and compare would throw for a start past the end. An empty tail matches
// any text.
bool EndsWith(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// ---------------------------------------------------------------------------
// Plane geometry, called directly on a surface built in memory
// ---------------------------------------------------------------------------

// Vertices by position, for the tables below.
const std::vector<Point> kPlanePoints = {
    {0, 0, 0},             // 0  a of the base segment
    {2, 0, 0},             // 1  b of the base segment
    {1, -1, 0},            // 2
    {1, 1, 0},             // 3
    {1, 0, 0},             // 4  on the base segment
    {3, 0, 0},             // 5
    {4, 0, 0},             // 6
    {0, -1, 0},            // 7
    {0, 1, 0},             // 8
    {2, -1, 0},            // 9
    {2, 1, 0},             // 10
    {3, -1, 0},            // 11
    {3, 1, 0},             // 12
    {10, 0, 0},            // 13 square corner
    {10, 10, 0},           // 14 square corner
    {0, 10, 0},            // 15 square corner
    {5, 5, 7},             // 16 centre (z plays no part)
    {15, 5, 0},            // 17 right of the square
    {5, -3, 0},            // 18 below it
    {10.002f, 10.002f, 0}, // 19 outside, but within 0.003 of corner 14
    {10.004f, 10.0f, 0},   // 20 outside, just beyond the nearness
    {0.002f, -0.002f, 0},  // 21 within 0.003 of the loop's first entry
    {3, 4, 9},             // 22
    {-5, 5, 0},            // 23 left of the square
};

// A fresh surface for each test, with the entries of kPlanePoints as its vertices, so the integers
// in the tables below are positions in that list. Inserting a point anywhere but at the end
// renumbers the later ones and silently changes what the tables test.
class PlaneGeometryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = tavish_models::NewModel(context, "Plane");
        // The face list is empty because the geometry functions under test are given vertex
        // positions only.
        surface = tavish_ext::AddTriangulatedSection(model, "P", kPlanePoints, {})->TriangulatedSurface();
        ASSERT_NE(surface, nullptr);
        // The tables depend on position n of the list being vertex n of the surface. A fatal
        // failure here also keeps the test body from running on a shorter surface.
        ASSERT_EQ(surface->VertexCount(), static_cast<int>(kPlanePoints.size()));
    }
    // GoogleTest calls this even after a fatal failure in SetUp, when model may still be null,
    // which delete accepts. It runs before the members are destroyed, so the context outlives the
    // model made with it. The surface is reached through the model and is not deleted separately.
    void TearDown() override { delete model; }

    StrovaContext context;
    StrovaModel *model = nullptr;
    StrovaTriangulatedSurface *surface = nullptr;
};

// One row of the crossing table. The segment a-b is the first argument pair and c-d the second,
// each a position in kPlanePoints. The order matters, since the end points of a-b are not treated
// alike.
struct SegmentCase
{
    const char *what;
    int a, b, c, d;
    int crosses;
};

class SegmentsIntersectTest : public PlaneGeometryTest, public ::testing::WithParamInterface<SegmentCase>
{
};

TEST_P(SegmentsIntersectTest, CrossesOnlyInsideBothSegments)
{
    // The failure message carries the row's text, because the generated test names give only the
    // row number.
    const SegmentCase &c = GetParam();
    EXPECT_EQ(SegmentsIntersect(c.a, c.b, c.c, c.d, surface), c.crosses) << c.what;
}

// The base segment runs from (0,0) to (2,0). Vertices 2 and 3 cross it at (1,0), inside both
// segments, giving 1. It is half open: 7-8 meets it exactly at a and counts, 9-10 meets it exactly
// at b and does not, so two segments joined end to start do not both claim their joint. Merely
// touching it with an end of c-d, as 4-3 does, gives 0, and so do parallel and collinear segments,
// even overlapping ones.
INSTANTIATE_TEST_SUITE_P(Table, SegmentsIntersectTest,
                         ::testing::Values(SegmentCase{"proper crossing", 0, 1, 2, 3, 1},
                                           SegmentCase{"second segment reversed", 0, 1, 3, 2, 1},
                                           SegmentCase{"second starts on the first", 0, 1, 4, 3, 0},
                                           SegmentCase{"second ends on the first", 0, 1, 3, 4, 0},
                                           SegmentCase{"collinear, apart", 0, 1, 5, 6, 0},
                                           SegmentCase{"collinear, overlapping", 0, 1, 4, 5, 0},
                                           SegmentCase{"parallel", 0, 1, 8, 10, 0},
                                           SegmentCase{"crossing at a counts", 0, 1, 7, 8, 1},
                                           SegmentCase{"crossing at b does not", 0, 1, 9, 10, 0},
                                           SegmentCase{"beyond b", 0, 1, 11, 12, 0},
                                           SegmentCase{"shared end point", 0, 1, 1, 10, 0}));

// One row of the polygon table. The value 1 means outside; a point close enough to a loop vertex
// counts as not outside, even when it lies beyond the edge.
struct OutsideCase
{
    const char *what;
    int vertex;
    STROVABOOL outside;
};

class PointOutsidePolygonTest : public PlaneGeometryTest, public ::testing::WithParamInterface<OutsideCase>
{
};

TEST_P(PointOutsidePolygonTest, EvenOddWithNearness)
{
    const OutsideCase &c = GetParam();
    // The loop is closed by repeating its first vertex, so the length passed is 5 for four sides.
    // Without the repeated 0 the side from (0,10) back to (0,0) would not be in the list.
    const int square[] = {0, 13, 14, 15, 0};
    EXPECT_EQ(PointOutsidePolygon(c.vertex, square, 5, surface), c.outside) << c.what;
}

// The nearness is a planar distance to a loop vertex. Vertex 19 is off by 0.002 in both x and y
// from corner (10,10), about 0.0028, so it is not outside. Vertex 20 is off by 0.004 in x alone
// and is outside. Vertex 21 is about 0.0028 from vertex 0, which checks the entry that both starts
// and ends the loop. The centre has z 7 while the corners have 0, so a test using z would be
// noticed here.
INSTANTIATE_TEST_SUITE_P(Table, PointOutsidePolygonTest,
                         ::testing::Values(OutsideCase{"centre", 16, 0}, OutsideCase{"right", 17, 1},
                                           OutsideCase{"below", 18, 1}, OutsideCase{"left", 23, 1},
                                           OutsideCase{"within 0.003 of a corner", 19, 0},
                                           OutsideCase{"0.004 from a corner", 20, 1},
                                           OutsideCase{"near the first entry", 21, 0},
                                           OutsideCase{"a loop vertex itself", 14, 0}));

TEST_F(PlaneGeometryTest, PlanarDistanceIgnoresZ)
{
    // Vertex 22 is (3,4,9), so the planar distance from the origin is the 3-4-5 triangle's 5; with
    // z included it would be about 10.3. The swapped call checks symmetry, and the last one that a
    // vertex is at distance 0 from itself.
    EXPECT_DOUBLE_EQ(PlanarDistance(0, 22, surface), 5.0);
    EXPECT_DOUBLE_EQ(PlanarDistance(22, 0, surface), 5.0);
    EXPECT_DOUBLE_EQ(PlanarDistance(16, 16, surface), 0.0);
}

// ---------------------------------------------------------------------------
// The triangle file reader, called directly
// ---------------------------------------------------------------------------

struct ReadCase
{
    const char *what;
    const char *text;
    // Whether the reader must accept the text. The two counts below are compared only when this is
    // true; refused rows carry zeros as filler.
    bool sound;
    int vertices;
    int faces;
};

class ReadTriangleFileTest : public ::testing::TestWithParam<ReadCase>
{
};

// The reader hands back either both sets or neither. On success the caller owns them, as the
// deletes at the end show; on refusal both pointers must still be null, so nothing is left to
// free.
TEST_P(ReadTriangleFileTest, TakesSoundFilesWholeAndRefusesOthersWhole)
{
    const ReadCase &c = GetParam();
    // The temporary file has no name to clean up and disappears when it is closed.
    FILE *in = std::tmpfile();
    ASSERT_NE(in, nullptr);
    std::fputs(c.text, in);
    // The stream was just written to, so it has to be repositioned before it may be read; this
    // also puts the reader at the first line.
    std::rewind(in);
    // Declared ahead of the sets and left alive until the test ends, so it is still there when
    // they are deleted.
    StrovaContext context;
    // Both start as null so that the check after a refusal can tell an untouched or cleared
    // pointer from a half-built set.
    cSetStrovaTriangleVertex *vertices = nullptr;
    cSetStrovaTriangleFace *faces = nullptr;
    bool read = ReadTriangleFile(in, &context, &vertices, &faces);
    // Closed before the first check, so no early return can leave the stream open.
    std::fclose(in);
    EXPECT_EQ(read, c.sound) << c.what;
    if (!c.sound) {
        EXPECT_EQ(vertices, nullptr) << c.what;
        EXPECT_EQ(faces, nullptr) << c.what;
        return;
    }
    // An empty file is sound too: it has to give two empty sets, not null pointers.
    ASSERT_NE(vertices, nullptr);
    ASSERT_NE(faces, nullptr);
    EXPECT_EQ(vertices->Count(), c.vertices) << c.what;
    EXPECT_EQ(faces->Count(), c.faces) << c.what;
    // Faces refer to vertex objects, so they go before the vertices they point to.
    delete faces;
    delete vertices;
}

// Lines before "faces" are vertices and lines after it are faces, so a second "faces" is read as a
// face without numbers and refused. With a leading blank the word is no longer the divider but a
// vertex line without numbers. Face positions count from 0: with three vertices, 2 is the last
// valid one and 3 is refused. In the "empty vertex line" row the face 0 1 1 would fit the two
// remaining vertices, so only the empty line itself can cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadTriangleFileTest,
    ::testing::Values(
        ReadCase{"blanks", "0 0 0 \n1 0 0 \n0 1 0 \nfaces\n0 1 2 \n", true, 3, 1},
        ReadCase{"tabs and carriage returns", "0\t0\t0\r\n1\t0\t0\r\n0\t1\t0\r\nfaces\r\n0\t1\t2\r\n", true, 3, 1},
        ReadCase{"extra words ignored", "0 0 0 x y\n1 0 0\n0 1 0\nfaces and more\n2 1 0 9 9\n", true, 3, 1},
        ReadCase{"no final line end", "0 0 0\n1 0 0\n0 1 0\nfaces\n0 1 2", true, 3, 1},
        ReadCase{"no faces line", "0 0 0\n1 0 0\n", true, 2, 0}, ReadCase{"empty file", "", true, 0, 0},
        ReadCase{"short vertex line", "0 0 0\n1 0\n0 1 0\nfaces\n0 1 2\n", false, 0, 0},
        ReadCase{"empty vertex line", "0 0 0\n\n0 1 0\nfaces\n0 1 1\n", false, 0, 0},
        ReadCase{"short face line", "0 0 0\n1 0 0\n0 1 0\nfaces\n0 1\n", false, 0, 0},
        ReadCase{"face past the vertices", "0 0 0\n1 0 0\n0 1 0\nfaces\n0 1 3\n", false, 0, 0},
        ReadCase{"negative face position", "0 0 0\n1 0 0\n0 1 0\nfaces\n0 -1 2\n", false, 0, 0},
        ReadCase{"second faces line is a short face", "0 0 0\n1 0 0\n0 1 0\nfaces\nfaces\n", false, 0, 0},
        ReadCase{"faces only in column 1", "0 0 0\n1 0 0\n0 1 0\n faces\n0 1 2\n", false, 0, 0}));

// ---------------------------------------------------------------------------
// The commands, run by the program on saved models
// ---------------------------------------------------------------------------

// Square corners (the first three the starting triangle) and the centre.
const std::vector<Point> kSquare = {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}, {5, 5, 5}};
// Four triangles around the centre, vertex 4. Each spoke to the centre is shared by two triangles,
// while each side of the square belongs to one, which is what makes the four corners the boundary.
const std::vector<Triangle> kSquareFaces = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};

// Each test saves a model in its own directory, runs the program on it, and then looks at the
// printed answers, the written files or the model opened again. Checking the reopened model proves
// that a change reached the disk and not just the program's memory.
class TriangleCommandsTest : public ::testing::Test
{
protected:
    // The small model with section 0 "S0" holding the given triangulated
    // surface and section 1 "S1" holding none.
    void BuildWith(const std::vector<Point> &points, const std::vector<Triangle> &faces)
    {
        // A fatal assertion leaves only the function it stands in, so the tests wrap this helper
        // in ASSERT_NO_FATAL_FAILURE; otherwise they would go on without a model.
        ASSERT_TRUE(tavish_models::BuildSmallModel(dir.path, [&](Small &s) {
            tavish_ext::AddTriangulatedSection(s.model, "S0", points, faces);
            tavish_ext::AddPlainSection(s.model, "S1");
        }));
    }

    // Every script opens the model first, which shifts the answers: the first command passed here
    // answers at index 2, and a script of n commands gives n + 3 answers. The tests below index by
    // this rule, so five commands give eight.
    TavishResult Run(const std::string &commands) { return RunTavishFile(dir.path, "open m\n" + commands); }

    std::string ModelFile() const { return dir.File("m/m.bin"); }

    // Section n of the saved model read back (kept open in `saved`), the
    // wireframe data first when asked; null when any of them is missing.
    StrovaSection *SavedSection(int n, bool withWireframe = false)
    {
        // The returned section points into this reopened model, so it stays valid only while
        // `saved` holds it. A second call replaces the model and leaves earlier section pointers
        // dangling.
        saved = std::make_unique<tavish_models::Reopened>(dir.File("m"));
        StrovaModel *model = saved->model;
        // The wireframe is loaded before the section is handed out because the boundary loop tests
        // read edges from it; the short circuit skips that load for callers that did not ask.
        if (model == nullptr || (withWireframe && model->LoadWireframe() != 1))
            return nullptr;
        return model->NthStrovaSection(n);
    }

    // The section's triangulated surface, loaded; null when it has none.
    static StrovaTriangulatedSurface *LoadedSurface(StrovaSection *section)
    {
        // Vertices, faces and the properties' grids are looked at only after this load; a surface
        // that is already loaded is not loaded twice.
        StrovaTriangulatedSurface *surface = section->TriangulatedSurface();
        if (surface != nullptr && !surface->IsLoaded())
            surface->Load();
        return surface;
    }

    // Declared before `saved` and therefore destroyed after it, so the reopened model is gone
    // before its directory object is.
    TempDir dir{"tavish_tri_"};
    std::unique_ptr<tavish_models::Reopened> saved;
};

TEST_F(TriangleCommandsTest, TrianglesSectionWritesTheFileByteForByte)
{
    // The coordinates are fractions that a float holds exactly, such as -0.125 and 12345.5, so six
    // decimals print them without rounding and the text can be compared exactly. The second face
    // runs 3 2 1 to show that corner order is written as stored, not sorted.
    ASSERT_NO_FATAL_FAILURE(
        BuildWith({{1, 2.5f, -3}, {-0.125f, 1000, 0}, {7, 8, 9}, {0.5f, 0.25f, 12345.5f}}, {{0, 1, 2}, {3, 2, 1}}));
    TavishResult r = Run("triangles section 0 t.txt\n");
    EXPECT_EQ(r.status, 0);
    // Every number is followed by a blank, the last on a line included; only the "faces" line has
    // none.
    EXPECT_EQ(ReadAll(dir.File("t.txt")), "1.000000 2.500000 -3.000000 \n"
                                          "-0.125000 1000.000000 0.000000 \n"
                                          "7.000000 8.000000 9.000000 \n"
                                          "0.500000 0.250000 12345.500000 \n"
                                          "faces\n"
                                          "0 1 2 \n"
                                          "3 2 1 \n");
}

TEST_F(TriangleCommandsTest, WrittenFileReadIntoAnotherSectionGivesTheSameSurface)
{
    const std::vector<Point> points = {{1.25f, 2.5f, -3}, {4, 5.75f, 6}, {7, 8, 9.5f}, {10.125f, -11, 12}};
    const std::vector<Triangle> faces = {{0, 1, 2}, {2, 1, 3}, {3, 0, 1}};
    ASSERT_NO_FATAL_FAILURE(BuildWith(points, faces));
    // Section 1 starts without a surface. The script has no save command, so finding the surface
    // in the reopened model also shows that triangulate saves by itself.
    TavishResult r = Run("triangles section 0 t.txt\ntriangulate section 1 t.txt\n");
    EXPECT_EQ(r.status, 0);

    StrovaSection *target = SavedSection(1);
    ASSERT_NE(target, nullptr);
    StrovaTriangulatedSurface *surface = LoadedSurface(target);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->VertexCount(), 4);
    for (int n = 0; n < 4; n++) {
        StrovaTriangleVertex *v = surface->NthVertex(n);
        ASSERT_NE(v, nullptr);
        EXPECT_NEAR(v->X(), points[n].x, 1e-6) << n;
        EXPECT_NEAR(v->Y(), points[n].y, 1e-6) << n;
        EXPECT_NEAR(v->Z(), points[n].z, 1e-6) << n;
    }
    ASSERT_EQ(surface->FaceCount(), 3);
    for (int f = 0; f < 3; f++) {
        StrovaTriangleFace *face = surface->NthFace(f);
        ASSERT_NE(face, nullptr);
        // Pointers are compared, not coordinates: a face must refer to the surface's own vertex
        // objects. Checking each corner by number also shows that the order of the corners
        // survives the file.
        EXPECT_EQ(face->NthVertex(0), surface->NthVertex(faces[f].a)) << f;
        EXPECT_EQ(face->NthVertex(1), surface->NthVertex(faces[f].b)) << f;
        EXPECT_EQ(face->NthVertex(2), surface->NthVertex(faces[f].c)) << f;
    }
}

TEST_F(TriangleCommandsTest, TabSeparatedFileReadsLikeOneWithBlanks)
{
    ASSERT_NO_FATAL_FAILURE(BuildWith(kSquare, kSquareFaces));
    // The section is written out again rather than inspected, so the same run covers reading tabs
    // and writing blanks. The face 2 1 0 would show up a reordering.
    WriteAll(dir.File("tabs.txt"), "1\t2\t3\n4\t5\t6\n7\t8\t9\nfaces\n2\t1\t0\n");
    TavishResult r = Run("triangulate section 1 tabs.txt\ntriangles section 1 back.txt\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(ReadAll(dir.File("back.txt")), "1.000000 2.000000 3.000000 \n"
                                             "4.000000 5.000000 6.000000 \n"
                                             "7.000000 8.000000 9.000000 \n"
                                             "faces\n"
                                             "2 1 0 \n");
}

TEST_F(TriangleCommandsTest, BadTriangleFileChangesAndSavesNothing)
{
    ASSERT_NO_FATAL_FAILURE(BuildWith(kSquare, kSquareFaces));
    const std::string before = ReadAll(ModelFile());
    // Two empty strings would compare equal, so without this an unreadable model file would let
    // the comparison below pass.
    ASSERT_FALSE(before.empty());
    // Two vertices allow positions 0 and 1, so the face's 2 is past the end. In the second file
    // the middle vertex has only two numbers.
    WriteAll(dir.File("past.txt"), "1 2 3\n4 5 6\nfaces\n0 1 2\n");
    WriteAll(dir.File("short.txt"), "1 2 3\n4 5\n7 8 9\nfaces\n0 1 2\n");
    TavishResult r = Run("triangulate section 0 past.txt\nmake trisect T short.txt\ntriangles section 0 t.txt\n"
                         "name section 2\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(ReadAll(ModelFile()), before);
    // Section 0 keeps its surface; no third section was made.
    std::vector<std::string> answers = Answers(r.out);
    // Four commands give seven answers. Index 5 belongs to "name section 2", which is empty
    // because the model still has only sections 0 and 1.
    ASSERT_EQ(answers.size(), 7u);
    EXPECT_EQ(answers[5], "");
    // The first corner's line is 28 characters with its line end, and the 29th is the leading 1 of
    // the second corner's 10.000000. Had past.txt been taken, the text would start with 1.000000.
    EXPECT_EQ(ReadAll(dir.File("t.txt")).substr(0, 29), "0.000000 0.000000 1.000000 \n1");
}

TEST_F(TriangleCommandsTest, MakeTrisectAddsASavedSection)
{
    ASSERT_NO_FATAL_FAILURE(BuildWith(kSquare, kSquareFaces));
    WriteAll(dir.File("tri.txt"), "1 2 3\n4 5 6\n7 8 9\nfaces\n0 1 2\n");
    TavishResult r = Run("make trisect Trisect tri.txt\n");
    EXPECT_EQ(r.status, 0);
    // The new section is appended after S0 and S1, hence number 2.
    StrovaSection *made = SavedSection(2);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->SectionName()->String(), "Trisect");
    EXPECT_EQ(made->Type(), StrovaSurface::OIL_CONTACT);
    StrovaTriangulatedSurface *surface = LoadedSurface(made);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->VertexCount(), 3);
    EXPECT_EQ(surface->FaceCount(), 1);
}

TEST_F(TriangleCommandsTest, BoundTrianglesOfSquareAndCentreIsTheLoopOfTheCorners)
{
    ASSERT_NO_FATAL_FAILURE(BuildWith(kSquare, kSquareFaces));
    TavishResult r = Run("bound triangles 0\n");
    EXPECT_EQ(r.status, 0);

    // The loop is found through the section's edges, so the wireframe is asked for as well.
    StrovaSection *section = SavedSection(0, true);
    ASSERT_NE(section, nullptr);
    StrovaEdgeSet *edges = section->Edges();
    ASSERT_NE(edges, nullptr);
    ASSERT_EQ(edges->CountOfBoundaryLoop(), 1);
    StrovaTrimLoop *loop = edges->NthBoundaryLoop(0);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->FaceHint(), 2);
    ASSERT_EQ(loop->CountOfLoopEdge(), 1);
    StrovaTrimEdge *edge = loop->NthLoopEdge(0);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->Direction(), S_LEFT_TO_RIGHT);
    StrovaPolyLine *line = edge->PolyLine(saved->model);
    ASSERT_NE(line, nullptr);
    // Start and end vertices, then the two corners between them.
    const std::vector<Point> expected = {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}};
    std::vector<Point> got;
    // The number of nodes is not asked for: Traverse answers null past the last one, and that ends
    // the loop.
    for (int p = 0;; p++) {
        StrovaPolyLineNode *node = line->Traverse(p);
        if (node == nullptr)
            break;
        got.push_back(
            Point{static_cast<float>(node->X()), static_cast<float>(node->Y()), static_cast<float>(node->Z())});
    }
    // The sizes must agree before the loop below uses one index for both lists. Four points also
    // mean that the centre is left out and that the first corner is not repeated at the end.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t n = 0; n < got.size(); n++) {
        EXPECT_FLOAT_EQ(got[n].x, expected[n].x) << n;
        EXPECT_FLOAT_EQ(got[n].y, expected[n].y) << n;
        EXPECT_FLOAT_EQ(got[n].z, expected[n].z) << n;
    }
}

TEST_F(TriangleCommandsTest, BoundTrianglesWithoutATriangulatedSurfaceSavesNothing)
{
    ASSERT_NO_FATAL_FAILURE(BuildWith(kSquare, kSquareFaces));
    const std::string before = ReadAll(ModelFile());
    // Section 1 exists but has no triangulated surface, and section 7 does not exist; both must
    // leave the file as it was, and the program still ends with status 0.
    TavishResult r = Run("bound triangles 1\nbound triangles 7\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(ReadAll(ModelFile()), before);
}

TEST_F(TriangleCommandsTest, BoundTrianglesOfTwoVerticesMakesNoLoopButSaves)
{
    // Two vertices and no faces cannot enclose anything. This differs from a section without a
    // surface: here the command goes through and saves, so the file must change although no loop
    // is made.
    ASSERT_NO_FATAL_FAILURE(BuildWith({{0, 0, 0}, {1, 1, 1}}, {}));
    const std::string before = ReadAll(ModelFile());
    TavishResult r = Run("bound triangles 0\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(ReadAll(ModelFile()), before);
    StrovaSection *section = SavedSection(0, true);
    ASSERT_NE(section, nullptr);
    StrovaEdgeSet *edges = section->Edges();
    // Either form of "no loop" is accepted, a missing edge set or one with no boundary loops.
    EXPECT_TRUE(edges == nullptr || edges->CountOfBoundaryLoop() == 0);
}

TEST_F(TriangleCommandsTest, IndexesAddedListedAndDropped)
{
    ASSERT_NO_FATAL_FAILURE(BuildWith(kSquare, kSquareFaces));
    // Bounds in the order min x, max x, min y, max y, min z, max z; x halved once.
    TavishResult r = Run("indexes section 0\n"
                         "add index 0 0 10 0 10 0 6 2 1 1\n"
                         "indexes section 0\n"
                         "drop index 0 0\n"
                         "indexes section 0\n");
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> answers = Answers(r.out);
    ASSERT_EQ(answers.size(), 8u);
    // Loading the surface may first report the library's progress texts.
    EXPECT_TRUE(EndsWith(answers[2], "Has 0 indexes\n")) << answers[2];
    EXPECT_EQ(answers[3], "");
    // Halving x from 0 to 10 gives one terminal node up to 5 and one from 5. The centre has x = 5,
    // on the dividing plane, and is listed in both, so five vertices make six entries.
    EXPECT_TRUE(EndsWith(answers[4], "Has 1 indexes\n"
                                     "Branching Node:(0.000000:10.000000),(0.000000:10.000000),(0.000000:6.000000)\n"
                                     " BOTTOM_LEFT_FRONT\n"
                                     "  Terminal Node:(0.000000:5.000000),(0.000000:10.000000),(0.000000:6.000000)\n"
                                     "        0.000000,0.000000,1.000000\n"
                                     "        0.000000,10.000000,4.000000\n"
                                     "        5.000000,5.000000,5.000000\n"
                                     " BOTTOM_RIGHT_FRONT\n"
                                     "  Terminal Node:(5.000000:10.000000),(0.000000:10.000000),(0.000000:6.000000)\n"
                                     "        10.000000,0.000000,2.000000\n"
                                     "        10.000000,10.000000,3.000000\n"
                                     "        5.000000,5.000000,5.000000\n"))
        << answers[4];
    EXPECT_TRUE(EndsWith(answers[6], "Has 0 indexes\n")) << answers[6];
}

TEST_F(TriangleCommandsTest, IndexTooDeepToBuildIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(BuildWith(kSquare, kSquareFaces));
    // The same bounds as in the test above, so only the three division counts of 40 can be the
    // reason for the refusal. The listing is the second command and answers at index 3; what the
    // refusal itself prints is left open.
    TavishResult r = Run("add index 0 0 10 0 10 0 6 40 40 40\nindexes section 0\n");
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> answers = Answers(r.out);
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_TRUE(EndsWith(answers[3], "Has 0 indexes\n")) << answers[3];
}

TEST_F(TriangleCommandsTest, TrianglePropertyMakesFiveFaceProperties)
{
    ASSERT_NO_FATAL_FAILURE(BuildWith(kSquare, kSquareFaces));
    // The first command adds five face-centred properties and the second the same five on the
    // nodes. Here the script saves explicitly, before the model is opened again.
    TavishResult r = Run("triangle property 0\ntriangle property node 0\nsave\n");
    EXPECT_EQ(r.status, 0);

    StrovaSection *section = SavedSection(0);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->PropertyCount(), 10);
    const char *names[5] = {"Triangulated float property", "Triangle byte property", "Triangle short property",
                            "Triangle 2dVector property", "Surface 3dVector property"};
    for (int n = 0; n < 10; n++) {
        StrovaProperty *property = section->NthStrovaProperty(n);
        ASSERT_NE(property, nullptr);
        // Both halves carry the same names in the same order, so n % 5 picks the name (property 7
        // is names[2]) and n < 5 tells face from node.
        EXPECT_STREQ(property->Data()->PropertyName()->String(), names[n % 5]) << n;
        EXPECT_EQ(property->PropertyAttachedTo(), n < 5 ? StrovaProperty::FACE_CENTERED : StrovaProperty::NODE_CENTERED)
            << n;
    }
    // The arrays lie on the triangulated surface's grids, known once it is loaded.
    StrovaTriangulatedSurface *surface = LoadedSurface(section);
    ASSERT_NE(surface, nullptr);
    // The casts are unchecked and rely on the order tested above: float at 0, byte at 1, short at
    // 2. A change to the order in which the command adds them must be followed here.
    auto *floats = static_cast<StrovaArrayFloat *>(section->NthStrovaProperty(0)->Data());
    if (!floats->IsLoaded())
        floats->Load();
    ASSERT_NE(floats->Value(), nullptr);
    // One value for each of the four faces, as the property is face-centred; the five vertices
    // would give five.
    ASSERT_EQ(floats->ValueLength(), 4);
    const float expectedFloats[4] = {0.0f, 1.1f, 2.2f, 3.3f};
    for (int k = 0; k < 4; k++)
        EXPECT_FLOAT_EQ(floats->Value()[k], expectedFloats[k]) << k;
    auto *bytes = static_cast<StrovaArrayByte *>(section->NthStrovaProperty(1)->Data());
    if (!bytes->IsLoaded())
        bytes->Load();
    ASSERT_NE(bytes->Value(), nullptr);
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(bytes->Value()[k], 5 * k) << k;
    auto *shorts = static_cast<StrovaArrayShort *>(section->NthStrovaProperty(2)->Data());
    if (!shorts->IsLoaded())
        shorts->Load();
    ASSERT_NE(shorts->Value(), nullptr);
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(shorts->Value()[k], 10 * k) << k;
    // The float and byte properties come with a colour table, the short one without.
    EXPECT_NE(section->NthStrovaProperty(0)->ColorTable(), nullptr);
    EXPECT_NE(section->NthStrovaProperty(1)->ColorTable(), nullptr);
    EXPECT_EQ(section->NthStrovaProperty(2)->ColorTable(), nullptr);

    // Two groups on the section, both in the one model grouping.
    ASSERT_EQ(section->CountOfPropertyGroup(), 2);
    EXPECT_STREQ(section->NthPropertyGroup(0)->GroupName()->String(), "Triangle group");
    EXPECT_STREQ(section->NthPropertyGroup(1)->GroupName()->String(), "Triangle node group");
    StrovaModelPropertyGroup *grouping =
        saved->model->PropertyGroupNamed(tavish_models::Text("Surface triangle group"));
    ASSERT_NE(grouping, nullptr);
    // The second command must join the grouping that the first one made, so one grouping holds
    // both groups.
    EXPECT_EQ(grouping->GroupCount(), 2);
    EXPECT_NE(saved->model->LookupNamed(tavish_models::Text("Bytes")), nullptr);
    EXPECT_NE(saved->model->LookupNamed(tavish_models::Text("Shorts")), nullptr);
}

struct SilentCase
{
    const char *line;
};

// Takes the model and helpers from the command fixture and adds the table parameter, so each row
// starts from a newly built model.
class TriangleSilentTest : public TriangleCommandsTest, public ::testing::WithParamInterface<SilentCase>
{
};

// Lines lacking a word or selecting nothing print nothing and write nothing.
TEST_P(TriangleSilentTest, PrintsAndSavesNothing)
{
    ASSERT_NO_FATAL_FAILURE(BuildWith(kSquare, kSquareFaces));
    const std::string before = ReadAll(ModelFile());
    TavishResult r = Run(std::string(GetParam().line) + "\n");
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> answers = Answers(r.out);
    // One command after the opening gives four answers, and index 2 is the one under test. The
    // count is fatal because the next line reads that index.
    ASSERT_EQ(answers.size(), 4u) << r.out;
    EXPECT_EQ(answers[2], "") << GetParam().line;
    EXPECT_EQ(ReadAll(ModelFile()), before) << GetParam().line;
}

// The rows stop at different points. Some lack a word, such as "add index" with five of its six
// bounds or "triangulate section 1" without a file name. Others are complete but select nothing:
// section 9 does not exist, section 1 has no surface, and none.txt is never written.
INSTANTIATE_TEST_SUITE_P(Table, TriangleSilentTest,
                         ::testing::Values(SilentCase{"indexes section"}, SilentCase{"indexes section 1"},
                                           SilentCase{"indexes section 9"}, SilentCase{"drop index 0"},
                                           SilentCase{"add index 0 0 10 0 10 0"}, SilentCase{"triangles section 0"},
                                           SilentCase{"triangulate section 1"},
                                           SilentCase{"triangulate section 1 none.txt"}, SilentCase{"make trisect T"},
                                           SilentCase{"triangle property"}, SilentCase{"triangle property node"},
                                           SilentCase{"triangle property 1"}, SilentCase{"bound triangles"}));

} // namespace
