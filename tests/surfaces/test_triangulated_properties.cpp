// A surface's triangulated form as the surface sees it: the three ways to
// create it, replacing it, its flag and record in the surface record, the
// files a disposed surface schedules, the properties laid on it (their grids,
// records and values through a save) and a polyline node's parameterisation
// on it.

#include "model_files.hpp"
#include "record_io.hpp"
#include "test_files.hpp"
#include "test_access.h"

#include "Extra.hpp"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayShort.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaIJSurface.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPolyLineNodeUVT.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTripletArray.h"
#include "cSetStrovaTriangleFace.h"
#include "cSetStrovaTriangleVertex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const float kMissing = -999.0f;

// Five vertices; faces 1 and 3 name corners outside them and are left out.
const std::vector<float> kXYZ = {0, 0, 10, 1, 0, 11, 1, 1, 12, 0, 1, 13, 0.5f, 0.5f, 14};
// Index 5 in face 1 is one past the last vertex, 4, and index -1 in face 3 lies below the first,
// so both ends of the range are tried.
const std::vector<int> kCorners = {0, 1, 4, 1, 2, 5, 2, 3, 4, -1, 0, 3, 3, 0, 4};
// Faces 0, 2 and 4 remain in their original order. Three faces are therefore expected wherever
// five were passed in.
const std::vector<int> kKeptCorners = {0, 1, 4, 2, 3, 4, 3, 0, 4};

// Gives each test an empty fault surface in a fresh model, builders for the three ways of creating
// the triangulated form, and helpers that write and read single records in a chosen form and
// version.
class TriangulatedTest : public NorthModelTest
{
public:
    // The base SetUp runs first because the context and model used here come from it.
    void SetUp() override
    {
        NorthModelTest::SetUp();
        context.SetAutoBackup(0);
        surface =
            new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, kMissing, StrovaSurface::FAULT);
    }

    // Passes all five faces, including the two with corners out of range, and leaves it to the
    // call to drop them.
    StrovaTriangulatedSurface *Interleaved(StrovaSurface *on)
    {
        std::vector<float> xyz = kXYZ;
        std::vector<int> corners = kCorners;
        return on->CreateTriangulatedSurface(5, xyz.data(), 5, corners.data());
    }
    // Splits the same data into one array per coordinate and one per corner position. The arrays
    // are locals that end with this method, so the resulting surface must not depend on their
    // addresses.
    StrovaTriangulatedSurface *Rows(StrovaSurface *on)
    {
        std::vector<float> x, y, z;
        for (size_t n = 0; n < kXYZ.size(); n += 3) {
            x.push_back(kXYZ[n]);
            y.push_back(kXYZ[n + 1]);
            z.push_back(kXYZ[n + 2]);
        }
        std::vector<int> first, second, third;
        for (size_t n = 0; n < kCorners.size(); n += 3) {
            first.push_back(kCorners[n]);
            second.push_back(kCorners[n + 1]);
            third.push_back(kCorners[n + 2]);
        }
        float *coordinates[3] = {x.data(), y.data(), z.data()};
        int *corners[3] = {first.data(), second.data(), third.data()};
        return on->CreateTriangulatedSurface(5, coordinates, 5, corners);
    }
    // Faces are built here from vertex objects rather than indices, so only the kept corners can
    // be used: there is no vertex 5 or -1 to fetch. The vertices are created first, in order,
    // because the faces look them up in that set.
    StrovaTriangulatedSurface *Sets(StrovaSurface *on)
    {
        cSetStrovaTriangleVertex *vertices = new cSetStrovaTriangleVertex();
        for (size_t n = 0; n < kXYZ.size(); n += 3)
            *vertices += new StrovaTriangleVertex(&context, kXYZ[n], kXYZ[n + 1], kXYZ[n + 2]);
        cSetStrovaTriangleFace *faces = new cSetStrovaTriangleFace();
        for (size_t n = 0; n < kKeptCorners.size(); n += 3)
            *faces +=
                new StrovaTriangleFace(vertices->NthObject(kKeptCorners[n]), vertices->NthObject(kKeptCorners[n + 1]),
                                       vertices->NthObject(kKeptCorners[n + 2]));
        return on->CreateTriangulatedSurface(vertices, faces);
    }

    // Flattens the vertices to x, y, z triples in the layout of kXYZ, so a whole surface is
    // compared in one step. The array returned by Vertices is freed here.
    static std::vector<float> VerticesOf(StrovaTriangulatedSurface *t)
    {
        int count = 0;
        std::unique_ptr<float[]> values(t->Vertices(count));
        return std::vector<float>(values.get(), values.get() + 3 * count);
    }
    // Gives three vertex indices per face, in the layout of kCorners.
    static std::vector<int> FacesOf(StrovaTriangulatedSurface *t)
    {
        int count = 0;
        std::unique_ptr<int[]> values(t->Faces(count));
        return std::vector<int>(values.get(), values.get() + 3 * count);
    }

    // Sets the binary or text form and the version on the shared context. Written and Read call it
    // first; a test that archives to a file itself has to call it as well.
    void Form(short binary, int version) { UseRecordForm(context, binary, version); }
    // Returns exactly the bytes one object archives, without the rest of a model around them, so
    // records can be compared field by field.
    template <class T>
    std::string Written(T &object, short binary, int version)
    {
        Form(binary, version);
        return BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveObject(object, file); });
    }
    // The caller owns the object returned. A short or broken record is not reported here, so
    // callers ask myfreadfailed on the context afterwards.
    template <class T>
    T *Read(const std::string &bytes, short binary, int version)
    {
        Form(binary, version);
        T *object = nullptr;
        long read = ReadFromBytes(bytes, [&](FILE *file) { object = StrovaTestAccess::ReadRecord<T>(context, file); });
        (void)read;
        return object;
    }
    // Looks for an exact match of the full path among the files the model means to delete. Entries
    // without a string are passed over, because comparing a std::string with a null pointer is
    // undefined.
    bool Scheduled(const std::string &file)
    {
        cSetString *files = StrovaTestAccess::FilesDeleted(*model);
        for (int n = 0; n < files->Count(); n++) {
            if (files->NthObject(n)->String() != nullptr && file == files->NthObject(n)->String())
                return true;
        }
        return false;
    }

    // Created anew in SetUp with the model as its parent. It is not to be used once a test has
    // dropped it from the model.
    StrovaReferenceSurface *surface = nullptr;
};

// ---------------------------------------------------------------------------
// Creating and replacing

TEST_F(TriangulatedTest, TheThreeFormsGiveEqualSurfacesWithoutTheFacesOutOfRange)
{
    using Make = StrovaTriangulatedSurface *(TriangulatedTest::*)(StrovaSurface *);
    // The builders are held as member function pointers, so one set of checks covers all three and
    // the label tells which one failed.
    const struct
    {
        const char *label;
        Make make;
    } forms[] = {{"interleaved", &TriangulatedTest::Interleaved},
                 {"rows", &TriangulatedTest::Rows},
                 {"sets", &TriangulatedTest::Sets}};
    for (const auto &form : forms) {
        SCOPED_TRACE(form.label);
        // Each form gets its own reference surface, so no form replaces the triangulated surface
        // another has made.
        StrovaReferenceSurface *on =
            new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, kMissing, StrovaSurface::FAULT);
        StrovaTriangulatedSurface *made = (this->*form.make)(on);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(on->TriangulatedSurface(), made);
        EXPECT_EQ(made->ParentSurface(), on);
        // A surface made in memory counts as loaded and changed at once, in contrast to one read
        // from a record, which is neither.
        EXPECT_EQ(made->IsLoaded(), 1);
        EXPECT_EQ(made->HasChanged(), 1);
        EXPECT_EQ(made->VertexCount(), 5);
        EXPECT_EQ(made->FaceCount(), 3);
        EXPECT_EQ(VerticesOf(made), kXYZ);
        EXPECT_EQ(FacesOf(made), kKeptCorners);
        for (int n = 0; n < 5; n++) {
            // None of the three forms passes U or V, so each vertex keeps the missing value -999.
            EXPECT_EQ(made->NthVertex(n)->U(), -999.0f);
            EXPECT_EQ(made->NthVertex(n)->V(), -999.0f);
        }
        // The vertices took identifiers in turn, the triangulated surface the next.
        EXPECT_EQ(made->NthVertex(4)->Identifier(), made->NthVertex(0)->Identifier() + 4);
        EXPECT_EQ(made->Identifier(), made->NthVertex(4)->Identifier() + 1);
        EXPECT_EQ(on->SurfaceTriangulatedIdentifiedBy(made->Identifier()), made);
        // The lookup has to match the triangulated surface's own identifier only. Zero, the two
        // related surfaces and the next number up must all give null.
        for (int other : {0, on->Identifier(), on->NthIJSurface(0)->Identifier(), made->Identifier() + 1})
            EXPECT_EQ(on->SurfaceTriangulatedIdentifiedBy(other), nullptr) << other;
    }
}

// Missing arrays or counts below 1 give an empty triangulated surface.
TEST_F(TriangulatedTest, MissingArraysGiveNoVerticesOrFaces)
{
    std::vector<float> xyz = kXYZ;
    std::vector<int> corners = kCorners;
    // The face count says 5 but there is no corner array, so the vertices are kept and the faces
    // are empty.
    StrovaTriangulatedSurface *made = surface->CreateTriangulatedSurface(5, xyz.data(), 5, nullptr);
    EXPECT_EQ(made->VertexCount(), 5);
    EXPECT_EQ(made->FaceCount(), 0);
    // With a count of -1 no vertex is made, which puts every corner index out of range and leaves
    // no faces either, although both arrays are present.
    made = surface->CreateTriangulatedSurface(-1, xyz.data(), 5, corners.data());
    EXPECT_EQ(made->VertexCount(), 0);
    EXPECT_EQ(made->FaceCount(), 0);
    // One null row out of three is enough to leave out all vertices, since a vertex needs all
    // three coordinates.
    float *partRows[3] = {xyz.data(), nullptr, xyz.data()};
    made = surface->CreateTriangulatedSurface(5, partRows, 0, static_cast<int **>(nullptr));
    EXPECT_EQ(made->VertexCount(), 0);
    made = surface->CreateTriangulatedSurface(static_cast<cSetStrovaTriangleVertex *>(nullptr), nullptr);
    EXPECT_EQ(made->VertexCount(), 0);
    EXPECT_EQ(made->FaceCount(), 0);
    // Each call above replaced the result of the one before, so the surface holds the last one
    // made.
    EXPECT_EQ(surface->TriangulatedSurface(), made);
}

// The replaced one's data file is scheduled for deletion, and properties laid
// on it follow the new one's grids.
TEST_F(TriangulatedTest, ReplacingSchedulesTheFormerDataFileAndRegridsItsProperties)
{
    std::string path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    // The triangulated surface is made after the first save, so its data file can only come from
    // the second one further down.
    StrovaTriangulatedSurface *first = Interleaved(surface);
    // Both properties start without values. What matters here is which grid their arrays point to.
    StrovaProperty *onFaces = new StrovaProperty(first, Text("dip"), Text("dip"), Text("deg"), StrovaProperty::FRONT,
                                                 -1.0f, nullptr, StrovaProperty::FACE_CENTERED);
    StrovaProperty *onVertices = new StrovaProperty(first, Text("code"), Text("code"), Text(""), StrovaProperty::BOTH,
                                                    -1, nullptr, StrovaProperty::NODE_CENTERED);
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    // Data files are named after the model file with a dot and the identifier added. The file must
    // exist and be unscheduled now, so that the later check shows an effect of the replacement.
    std::string firstFile = path + "." + N(first->Identifier());
    ASSERT_TRUE(FileExists(firstFile));
    EXPECT_FALSE(Scheduled(firstFile));

    // The replacement has 3 vertices and 1 face against the former 5 and 3, so a property still on
    // an old grid would show the wrong axis count.
    std::vector<float> xyz = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::vector<int> corners = {0, 1, 2};
    StrovaTriangulatedSurface *second = surface->CreateTriangulatedSurface(3, xyz.data(), 1, corners.data());
    EXPECT_NE(second, first);
    EXPECT_TRUE(Scheduled(firstFile));
    EXPECT_FALSE(Scheduled(path + "." + N(second->Identifier())));
    // The pointers are compared, so the arrays must share the new surface's grid objects; a grid
    // of equal size would not do.
    EXPECT_EQ(onFaces->Data()->Grid(), second->Grid(StrovaProperty::FACE_CENTERED));
    EXPECT_EQ(onVertices->Data()->Grid(), second->Grid(StrovaProperty::NODE_CENTERED));
    EXPECT_EQ(onFaces->Data()->Grid()->Axis(0)->Count(), 1);
    EXPECT_EQ(onVertices->Data()->Grid()->Axis(0)->Count(), 3);

    // The sets of the current one handed back in stay with the new one.
    StrovaTriangulatedSurface *third = surface->CreateTriangulatedSurface(second->VertexList(), second->FaceList());
    // The sets passed in belong to the surface being replaced, so they have to outlast its
    // removal. Reading the counts and corners from the third one shows that they do.
    EXPECT_EQ(third->VertexCount(), 3);
    EXPECT_EQ(FacesOf(third), corners);
}

// ---------------------------------------------------------------------------
// The flag and record in the surface record

TEST_F(TriangulatedTest, TheSurfaceRecordCarriesTheFlagAndTheIdentifier)
{
    StrovaTriangulatedSurface *made = Interleaved(surface);
    const int r = surface->Identifier();
    const int t = made->Identifier();
    std::string withTSurf = Written(*surface, 1, 36);
    // Kind, colour flag, properties, groups, the flag and the identifier.
    ASSERT_GE(withTSurf.size(), 24u);
    // Six four-byte integers fill the first 24 bytes: the flag 1 starts at byte 16 and the
    // identifier at byte 20.
    EXPECT_EQ(withTSurf.substr(0, 24), Ints({1, 0, 0, 0, 1, t}));
    // The reference surface's own identifier closes the record, after the list of IJ surfaces.
    EXPECT_EQ(withTSurf.substr(withTSurf.size() - 4), Int32(r));
    std::string text = Written(*surface, 0, 36);
    // The text form puts a label line between the flag and the identifier. The 1 that follows the
    // identifier is the number of IJ surfaces.
    EXPECT_NE(text.find(Lines({"0", "0", "1", "; StrovaTriangulatedSurface", N(t), "1"})), std::string::npos);
    // Version 19 has no triangulated surface at all.
    std::string at19 = Written(*surface, 1, 19);
    // The search is for the flag and identifier side by side, the pair that marks the triangulated
    // surface at version 36.
    EXPECT_EQ(at19.find(Ints({1, t})), std::string::npos);

    // The form is passed along with the bytes because Read has to set the context to the one the
    // record was written in.
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary);
        std::string bytes = binary ? withTSurf : text;
        std::unique_ptr<StrovaReferenceSurface> read(Read<StrovaReferenceSurface>(bytes, binary, 36));
        EXPECT_FALSE(myfreadfailed(&context));
        ASSERT_NE(read->TriangulatedSurface(), nullptr);
        StrovaTriangulatedSurface *readT = read->TriangulatedSurface();
        EXPECT_EQ(readT->Identifier(), t);
        // The record carries only the identifier. Vertices and faces stay in their own data file
        // until Load, so the surface is neither loaded nor changed.
        EXPECT_EQ(readT->IsLoaded(), 0);
        EXPECT_EQ(readT->HasChanged(), 0);
        EXPECT_EQ(readT->ParentSurface(), nullptr);
        EXPECT_EQ(read->SurfaceTriangulatedIdentifiedBy(t), readT);
        // The parent is null after reading and is filled in by relinking, while the lookup by
        // identifier above already works without it.
        StrovaTestAccess::Relink(read.get(), model);
        EXPECT_EQ(readT->ParentSurface(), read.get());
        // Unloaded and unchanged, it writes the same record again.
        EXPECT_EQ(Written(*read, binary, 36), bytes);
    }
}

TEST_F(TriangulatedTest, AFlagOtherThanOneMeansNoRecordAndACutRecordFailsCleanly)
{
    // Without a triangulated surface the record opens with five integers, 20 bytes, the last being
    // the flag. Cutting them off leaves the IJ surfaces and the closing identifier, to which
    // another flag can be joined.
    std::string ijList = Written(*surface, 1, 36).substr(20);
    const int r = surface->Identifier();
    // The values 2 and -1 show that the flag is compared with 1 and not merely tested for being
    // nonzero.
    for (int flag : {0, 2, -1}) {
        SCOPED_TRACE(flag);
        std::unique_ptr<StrovaReferenceSurface> read(
            Read<StrovaReferenceSurface>(Ints({1, 0, 0, 0, flag}) + ijList, 1, 36));
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(read->TriangulatedSurface(), nullptr);
        // The identifier is the last field, so reading it correctly shows that the reader took no
        // extra bytes after the flag.
        EXPECT_EQ(read->Identifier(), r);
        EXPECT_EQ(read->IJSurfaceCount(), 1);
    }
    // The flag announces a triangulated surface but the data ends there. The read is marked as
    // failed, yet a surface object still comes back, without a triangulated one.
    std::unique_ptr<StrovaReferenceSurface> cut(Read<StrovaReferenceSurface>(Ints({1, 0, 0, 0, 1}), 1, 36));
    EXPECT_TRUE(myfreadfailed(&context));
    EXPECT_EQ(cut->TriangulatedSurface(), nullptr);
}

// ---------------------------------------------------------------------------
// Disposing of a surface

TEST_F(TriangulatedTest, DisposeSchedulesTheCoordinatePropertyAndTSurfFiles)
{
    // One property goes on the triangulated surface and one on the reference surface itself, so
    // the data files of both kinds are covered. The three face values match the three faces kept.
    StrovaTriangulatedSurface *made = Interleaved(surface);
    StrovaProperty *onFaces = new StrovaProperty(made, Text("dip"), Text("dip"), Text("deg"), StrovaProperty::FRONT,
                                                 -1.0f, new float[3]{1, 2, 3}, StrovaProperty::FACE_CENTERED);
    StrovaProperty *onGrid =
        new StrovaProperty(surface, Text("depth"), Text("depth"), Text("m"), StrovaProperty::BOTH, -1.0f,
                           new float[4]{4, 5, 6, 7}, StrovaProperty::NODE_CENTERED, nullptr);
    std::string path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    // The names are worked out before the drop, because they need identifiers from objects that go
    // away with the surface.
    const std::vector<std::string> files = {
        path + "." + N(surface->NthIJSurface(0)->Geometry()->Identifier()),
        path + "." + N(onFaces->Data()->Identifier()),
        path + "." + N(onGrid->Data()->Identifier()),
        path + "." + N(made->Identifier()),
    };
    // Checking first that each file exists and is not scheduled makes sure the later results come
    // from dropping the surface.
    for (const std::string &file : files) {
        ASSERT_TRUE(FileExists(file)) << file;
        EXPECT_FALSE(Scheduled(file)) << file;
    }
    // Dropping the surface only puts its files on the list. They are expected to be gone from disk
    // after the next save and commit.
    ASSERT_EQ(model->DropStrovaReferenceSurface(surface), 1);
    for (const std::string &file : files)
        EXPECT_TRUE(Scheduled(file)) << file;
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    model->Commit();
    for (const std::string &file : files)
        EXPECT_FALSE(FileExists(file)) << file;
}

// ---------------------------------------------------------------------------
// Properties on the triangulated surface

// New arrays hold one value per triangle or per vertex: they follow the grid
// of their attachment and are not cell-centred.
TEST_F(TriangulatedTest, EveryConstructorLaysItsArrayOnTheGridOfItsAttachment)
{
    // Five vertices and three kept faces give the two grid sizes expected below.
    StrovaTriangulatedSurface *t = Interleaved(surface);
    StrovaIJSurface *first = surface->NthIJSurface(0);
    Strova2dVector v2 = {0, 0};
    Strova3dVector v3 = {0, 0, 0};
    // Pairs each property with the array type its constructor should choose.
    struct Case
    {
        const char *label;
        StrovaProperty *property;
        _StrovaObjectType arrayType;
    };
    auto A = StrovaProperty::FACE_CENTERED;
    auto N2 = StrovaProperty::NODE_CENTERED;
    // Elements of a braced list are evaluated from left to right, so case n also becomes property
    // n of the surface, which the loop relies on. The type of the null value decides the array:
    // -1.0f gives floats, -1 gives ints, and the casts give bytes and shorts.
    const std::vector<Case> cases = {
        {"float on faces",
         new StrovaProperty(t, Text("f"), Text("f"), Text(""), StrovaProperty::FRONT, -1.0f, new float[3]{1, 2, 3}, A),
         S_StrovaArrayFloat},
        {"int on vertices",
         new StrovaProperty(t, Text("i"), Text("i"), Text(""), StrovaProperty::BACK, -1, new int[5]{1, 2, 3, 4, 5}, N2),
         S_StrovaArrayInt},
        {"byte on cells",
         new StrovaProperty(t, Text("b"), Text("b"), Text(""), StrovaProperty::BOTH, nullptr,
                            static_cast<unsigned char>(0), nullptr, StrovaProperty::CELL_CENTERED),
         S_StrovaArrayByte},
        {"short on a K face",
         new StrovaProperty(t, Text("s"), Text("s"), Text(""), StrovaProperty::NA, nullptr,
                            static_cast<unsigned short>(0), nullptr, StrovaProperty::K2_FACE),
         S_StrovaArrayShort},
        {"2-D on faces", new StrovaProperty(t, Text("v2"), Text("v2"), Text(""), StrovaProperty::FRONT, v2, nullptr, A),
         S_StrovaArray2dVector},
        {"3-D on vertices",
         new StrovaProperty(t, Text("v3"), Text("v3"), Text(""), StrovaProperty::FRONT, v3, nullptr, N2),
         S_StrovaArray3dVector},
    };
    ASSERT_EQ(surface->PropertyCount(), 6);
    for (size_t n = 0; n < cases.size(); n++) {
        const Case &c = cases[n];
        SCOPED_TRACE(c.label);
        StrovaProperty *p = c.property;
        EXPECT_EQ(surface->NthStrovaProperty(static_cast<int>(n)), p);
        EXPECT_EQ(p->IsA(), S_StrovaProperty);
        EXPECT_EQ(p->TriangulatedSurface(), 1);
        // The property was constructed on the triangulated surface, but its parent is the
        // reference surface and its IJ surface is that surface's first one.
        EXPECT_EQ(p->ParentSurface(), surface);
        EXPECT_EQ(p->ParentIJSurface(), first);
        EXPECT_EQ(p->Geometry(), nullptr);
        EXPECT_EQ(p->ParentBlockUnit(), nullptr);
        EXPECT_EQ(p->TrimLoopCount(), 0);
        ASSERT_NE(p->Data(), nullptr);
        EXPECT_EQ(p->Data()->IsA(), c.arrayType);
        EXPECT_EQ(p->Data()->ParentModel(), model);
        EXPECT_EQ(p->Data()->CellCentered(), 0);
        // Only the face-centred attachment uses the grid of faces. The rest, including
        // CELL_CENTERED and K2_FACE, fall to the grid of vertices, so the byte and short arrays
        // are expected to have 5 nodes.
        bool onFaces = p->PropertyAttachedTo() == StrovaProperty::FACE_CENTERED;
        EXPECT_EQ(p->Data()->Grid(), t->Grid(onFaces ? StrovaProperty::FACE_CENTERED : StrovaProperty::NODE_CENTERED));
        ASSERT_NE(p->Data()->Grid(), nullptr);
        EXPECT_EQ(p->Data()->Grid()->NodeCount(p->Data()->CellCentered()), onFaces ? 3 : 5);
    }
    EXPECT_EQ(cases[0].property->HowApplies(), StrovaProperty::FRONT);
    EXPECT_EQ(cases[2].property->HowApplies(), StrovaProperty::BOTH);
    // The lengths follow the grids: 3 floats for the faces and 5 ints for the vertices.
    EXPECT_EQ(static_cast<StrovaArrayFloat *>(cases[0].property->Data())->ValueLength(), 3);
    EXPECT_EQ(static_cast<StrovaArrayInt *>(cases[1].property->Data())->ValueLength(), 5);
}

// Owner kind 3 with the triangulated flag 1: the record in both forms; read
// back and relinked, the property lies on the triangulated surface's grid of
// its attachment again, and a stored cell-centred flag is kept as read.
TEST_F(TriangulatedTest, RecordOfATriangulatedPropertyReadsBackOntoItsGrid)
{
    StrovaTriangulatedSurface *t = Interleaved(surface);
    StrovaProperty *p = new StrovaProperty(t, Text("dip"), Text("dip"), Text("deg"), StrovaProperty::BACK, -1.0f,
                                           nullptr, StrovaProperty::FACE_CENTERED);
    // The three identifiers are picked up here because each of them is a field in the expected
    // records below.
    const int id = p->Identifier();
    const int s = surface->NthIJSurface(0)->Identifier();
    const int a = p->Data()->Identifier();
    // The length is given explicitly because the strings contain zero bytes, at which a plain C
    // string would end. The high byte comes first.
    const std::string shortOne("\0\1", 2), shortZero("\0\0", 2);
    // The array record: name, type, unit, cell-centred flag, identifier, null value.
    auto arrayBytes = [&](const std::string &cellCentered) {
        // Only the cell-centred flag varies between the records built here; the -1 at the end is
        // the null value given to the constructor.
        return StringValue("dip") + StringValue("dip") + StringValue("deg") + cellCentered + Int32(a) + Float32(-1.0f);
    };
    // identifier, lock, owner kind, attachment, triangulated flag, side,
    // type code, IJ surface, array, colour-table flag
    std::string at36 = Int32(id) + shortZero + Ints({3, StrovaProperty::FACE_CENTERED}) + shortOne +
                       Ints({StrovaProperty::BACK, S_StrovaArrayFloat, s}) + arrayBytes(shortZero) + Int32(0);
    EXPECT_EQ(Written(*p, 1, 36), at36);
    // 21 to 26: the attachment after the triangulated flag.
    std::string at25 = Int32(id) + shortZero + Int32(3) + shortOne +
                       Ints({StrovaProperty::FACE_CENTERED, StrovaProperty::BACK, S_StrovaArrayFloat, s}) +
                       arrayBytes(shortZero) + Int32(0);
    // Compared with version 36, only the attachment and the triangulated flag change places, so
    // both records have the same length.
    EXPECT_EQ(Written(*p, 1, 25), at25);
    // One value per line in the order of the version 36 binary record. The 43 stands where the
    // binary form has S_StrovaArrayFloat, and the -1 is the null value.
    std::string text36 = Lines({N(id), "0", "3", "1", "1", "1", "43", N(s), "dip", "dip", "deg", "0", N(a), "-1", "0"});
    EXPECT_EQ(Written(*p, 0, 36), text36);

    // Each case names the form and version its bytes are in, as the property is written again in
    // the same ones at the end.
    struct Case
    {
        const char *label;
        std::string bytes;
        short binary;
        int version;
        short cellCentered;
    };
    // Differs from the first record only in the array's cell-centred flag. Constructors set it to
    // 0 on a triangulated surface, so a 1 can reach such a property only by being read.
    std::string storedCells = Int32(id) + shortZero + Ints({3, StrovaProperty::FACE_CENTERED}) + shortOne +
                              Ints({StrovaProperty::BACK, S_StrovaArrayFloat, s}) + arrayBytes(shortOne) + Int32(0);
    const std::vector<Case> cases = {
        {"36 binary", at36, 1, 36, 0},
        {"25 binary", at25, 1, 25, 0},
        {"36 text", text36, 0, 36, 0},
        {"a stored cell-centred flag", storedCells, 1, 36, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<StrovaProperty> read(Read<StrovaProperty>(c.bytes, c.binary, c.version));
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(read->TriangulatedSurface(), 1);
        EXPECT_EQ(read->PropertyAttachedTo(), StrovaProperty::FACE_CENTERED);
        EXPECT_EQ(read->HowApplies(), StrovaProperty::BACK);
        // The record names the IJ surface only by identifier. Relinking to the reference surface
        // supplies the parents and the grid, so those checks come after it.
        StrovaTestAccess::Relink(read.get(), surface);
        EXPECT_EQ(read->ParentSurface(), surface);
        EXPECT_EQ(read->ParentIJSurface(), surface->NthIJSurface(0));
        EXPECT_EQ(read->Data()->Grid(), t->Grid(StrovaProperty::FACE_CENTERED));
        EXPECT_EQ(read->Data()->CellCentered(), c.cellCentered);
        // Writing the property again must reproduce its source byte for byte, including a
        // cell-centred flag of 1.
        EXPECT_EQ(Written(*read, c.binary, c.version), c.bytes);
    }
}

// A surface property with neither an IJ surface nor a triangulated surface
// to follow has no grid: it holds no value and no data file of it can be
// read or written.
TEST_F(TriangulatedTest, APropertyWithNothingToFollowHasNoGrid)
{
    StrovaTriangulatedSurface *t = Interleaved(surface);
    StrovaProperty *p = new StrovaProperty(t, Text("dip"), Text("dip"), Text("deg"), StrovaProperty::BACK, -1.0f,
                                           new float[3]{1, 2, 3}, StrovaProperty::FACE_CENTERED);
    // A property on a complete surface supplies a valid record, which is then placed inside a
    // surface record that lacks what it refers to.
    std::string record = Written(*p, 1, 36);
    // A surface record whose IJ-surface list is empty and that has no
    // triangulated surface, holding that record.
    std::string bytes = Ints({1, 0, 1}) + record + Ints({0, 0, 0}) + Int32(777);
    // The bytes stand for kind 1, no colour flag and one property, then the property's record,
    // then no groups, flag 0, no IJ surfaces and the identifier 777.
    std::unique_ptr<StrovaReferenceSurface> read(Read<StrovaReferenceSurface>(bytes, 1, 36));
    EXPECT_FALSE(myfreadfailed(&context));
    ASSERT_EQ(read->PropertyCount(), 1);
    ASSERT_EQ(read->IJSurfaceCount(), 0);
    StrovaTestAccess::Relink(read.get(), model);
    StrovaProperty *held = read->NthStrovaProperty(0);
    // The parent surface is found, but the IJ surface identifier in the record matches nothing, so
    // the property has no IJ surface and therefore no grid.
    EXPECT_EQ(held->ParentSurface(), read.get());
    EXPECT_EQ(held->ParentIJSurface(), nullptr);
    EXPECT_EQ(held->Data()->Grid(), nullptr);
    // Written again it names no IJ surface.
    const size_t ijField = 24;
    // The IJ surface field starts at byte 24: identifier 4, lock 2, owner kind 4, attachment 4,
    // triangulated flag 2, side 4 and type code 4. Its four bytes are replaced by 0 and the rest
    // stays as it was.
    std::string again = Ints({1, 0, 1}) + record.substr(0, ijField) + Int32(0) + record.substr(ijField + 4) +
                        Ints({0, 0, 0}) + Int32(777);
    EXPECT_EQ(Written(*read, 1, 36), again);

    // The model is saved first so that it has a path. Load then returns 0 and the array stays
    // empty, because there is no grid to give a length.
    std::string path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    EXPECT_EQ(held->Data()->Load(), 0);
    EXPECT_EQ(static_cast<StrovaArrayFloat *>(held->Data())->ValueLength(), 0);
}

// ---------------------------------------------------------------------------
// Values through a save

class TriangulatedFileTest : public TriangulatedTest
{
protected:
    // The pointers are not kept; Expect finds the properties by position, so dip has to be created
    // before height. The values differ in number and content, which would expose a mix-up between
    // faces and vertices.
    void Build()
    {
        StrovaTriangulatedSurface *t = Interleaved(surface);
        new StrovaProperty(t, Text("dip"), Text("dip"), Text("deg"), StrovaProperty::FRONT, -1.0f,
                           new float[3]{10.5f, 20.5f, 30.5f}, StrovaProperty::FACE_CENTERED);
        new StrovaProperty(t, Text("height"), Text("height"), Text("m"), StrovaProperty::BOTH, -1.0f,
                           new float[5]{1.25f, 2.25f, 3.25f, 4.25f, 5.25f}, StrovaProperty::NODE_CENTERED);
        surfaceId = surface->Identifier();
    }
    // The caller owns the model. It uses the fixture's reading context, which outlives the models
    // that tests keep in local variables.
    std::unique_ptr<StrovaModel> Open(std::string path)
    {
        return std::unique_ptr<StrovaModel>(StrovaModel::UnarchiveModel(&reading, Text(path)));
    }
    // Suits float properties only, as the cast is not checked. An array without values gives an
    // empty vector, so a failed load appears as an ordinary mismatch.
    static std::vector<float> ValuesOf(StrovaProperty *p)
    {
        StrovaArrayFloat *a = static_cast<StrovaArrayFloat *>(p->Data());
        if (a->Value() == nullptr)
            return {};
        return std::vector<float>(a->Value(), a->Value() + a->ValueLength());
    }
    // Expects a model that has just been opened, since the triangulated surface must still be
    // unloaded when the checks begin.
    void Expect(StrovaModel *opened)
    {
        StrovaReferenceSurface *read = opened->ReferenceSurfaceIdentifiedBy(surfaceId);
        ASSERT_NE(read, nullptr);
        StrovaTriangulatedSurface *t = read->TriangulatedSurface();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(read->PropertyCount(), 2);
        StrovaProperty *dip = read->NthStrovaProperty(0);
        StrovaProperty *height = read->NthStrovaProperty(1);
        EXPECT_EQ(dip->TriangulatedSurface(), 1);
        EXPECT_EQ(height->TriangulatedSurface(), 1);
        // Until the triangulated surface is loaded its grids count nothing.
        EXPECT_EQ(t->IsLoaded(), 0);
        EXPECT_EQ(dip->Data()->Grid(), t->Grid(StrovaProperty::FACE_CENTERED));
        // The triangulated surface is loaded before the property arrays because their lengths come
        // from its grids, which count 3 and 5 only from here on.
        ASSERT_EQ(t->Load(), 1);
        ASSERT_NE(dip->Data()->Grid(), nullptr);
        ASSERT_NE(height->Data()->Grid(), nullptr);
        EXPECT_EQ(dip->Data()->Grid()->NodeCount(0), 3);
        EXPECT_EQ(height->Data()->Grid()->NodeCount(0), 5);
        ASSERT_EQ(dip->Data()->Load(), 1);
        ASSERT_EQ(height->Data()->Load(), 1);
        EXPECT_EQ(ValuesOf(dip), (std::vector<float>{10.5f, 20.5f, 30.5f}));
        EXPECT_EQ(ValuesOf(height), (std::vector<float>{1.25f, 2.25f, 3.25f, 4.25f, 5.25f}));
    }

    StrovaContext reading;
    // Filled in by Build, and used to find the surface again in each opened model.
    int surfaceId = 0;
};

TEST_F(TriangulatedFileTest, FaceAndVertexValuesComeBackInBothForms)
{
    Build();
    // The same model is saved in binary first and then as text, each to a path of its own.
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary);
        std::string path = Path(binary ? "North.bin" : "North.txt");
        ASSERT_EQ(model->ArchiveModel(Text(path), binary, 36), 1);
        std::unique_ptr<StrovaModel> opened = Open(path);
        ASSERT_NE(opened, nullptr);
        Expect(opened.get());
    }
}

// Saved to another path without the triangulated surface loaded, its data
// and the values on it are carried over from the previous path.
TEST_F(TriangulatedFileTest, ASaveElsewhereCarriesTheValuesOver)
{
    Build();
    std::string first = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(first), 1, 36), 1);
    std::unique_ptr<StrovaModel> opened = Open(first);
    ASSERT_NE(opened, nullptr);
    // Making sure that nothing has been loaded means the values in the copies cannot come from the
    // vertices and faces in memory.
    ASSERT_EQ(opened->ReferenceSurfaceIdentifiedBy(surfaceId)->TriangulatedSurface()->IsLoaded(), 0);
    // The opened file is binary and the first copy is text, so the data has to change form as it
    // is carried over.
    for (short binary : {short(0), short(1)}) {
        SCOPED_TRACE(binary);
        std::string elsewhere = Path(binary ? "Copy.bin" : "Copy.txt");
        ASSERT_EQ(opened->ArchiveModel(Text(elsewhere), binary, 36), 1);
        std::unique_ptr<StrovaModel> copy = Open(elsewhere);
        ASSERT_NE(copy, nullptr);
        // Each copy is opened as a model of its own and goes through the full check, including
        // loading from the files beside the new path.
        Expect(copy.get());
    }
}

// ---------------------------------------------------------------------------
// A polyline node's parameterisation on the triangulated surface

TEST_F(TriangulatedTest, ANodeOnTheTriangulatedSurfaceKnowsItAndNamesItInItsRecord)
{
    StrovaTriangulatedSurface *t = Interleaved(surface);
    // This second triangulated surface has the same shape but belongs to another reference
    // surface, so a match on it would mean that identity is not being compared.
    StrovaTriangulatedSurface *other = Interleaved(
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, kMissing, StrovaSurface::FAULT));
    StrovaPolyLineNode node(&context, 1.0, 2.0, 3.0);
    EXPECT_EQ(node.TSurfCount(), 0);
    // Both calls name the same surface. The second replaces the first, so the count stays at 1 and
    // the node reports face 1 with 0.5 and 0.125.
    node.SetUVValue(t, 2, 0.25f, 0.75f);
    node.SetUVValue(t, 1, 0.5f, 0.125f);
    ASSERT_EQ(node.TSurfCount(), 1);
    EXPECT_EQ(node.NthTSurf(model, 0), t);
    // An index past the last entry gives null.
    EXPECT_EQ(node.NthTSurf(model, 1), nullptr);
    EXPECT_EQ(node.FaceNdx(t), 1);
    EXPECT_EQ(node.U(t), 0.5f);
    EXPECT_EQ(node.V(t), 0.125f);
    EXPECT_EQ(node.SurfaceOnNode(*t), 1);
    EXPECT_EQ(node.SurfaceOnNode(*other), 0);

    // The record names the triangulated surface by its identifier.
    StrovaPolyLineNodeUVT uvt(&context, t, 3, 0.5f, 0.25f);
    EXPECT_EQ(uvt.Face(model), t);
    // The record is written straight to a file below and not through Written, so the form has to
    // be set here.
    Form(1, 36);
    FILE *file = tmpfile();
    ASSERT_NE(file, nullptr);
    StrovaTestAccess::ArchiveTSurfObject(uvt, &context, file);
    std::string bytes = StreamBytes(file);
    // The record consists of U, V, the face index 3 and the surface's identifier, with no
    // reference to the surface's owner.
    EXPECT_EQ(bytes, Float32(0.5f) + Float32(0.25f) + Ints({3, t->Identifier()}));
    // Reading starts over at the first byte of the same stream, which is closed only once the
    // object has been read.
    rewind(file);
    std::unique_ptr<StrovaPolyLineNodeUVT> read(
        StrovaTestAccess::NewTSurfObject<StrovaPolyLineNodeUVT>(&context, file));
    fclose(file);
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(read->FaceNdx(), 3);
    // No surface has been looked up yet at this point, so the comparison has to work from the
    // identifier alone.
    EXPECT_EQ(read->CompareFace(t), 1);
    EXPECT_EQ(read->CompareFace(other), 0);
    EXPECT_EQ(read->CompareFace(nullptr), 0);
    // The model's lookup finds triangulated surfaces of horizon surfaces and
    // sections only; the parameterisation finds that of a reference surface
    // too, and keeps it once found.
    EXPECT_EQ(model->TriangulatedSurfaceIdentifiedBy(t->Identifier()), nullptr);
    // The order of these three calls matters: without a model nothing is found at first, the
    // second call finds the surface through the model, and the third needs no model any more.
    EXPECT_EQ(read->Face(nullptr), nullptr);
    EXPECT_EQ(read->Face(model), t);
    EXPECT_EQ(read->Face(nullptr), t);
}

} // namespace
