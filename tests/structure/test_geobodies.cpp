// Geobodies, their parts, volumes and geobody surfaces: records byte for byte
// in both forms and at the versions whose layout differs, the wireframe
// share, round trips through saved models, relinking, and the drop members.

#include "test_files.hpp"
#include "structure_fixture.hpp"

#include "FileFormat.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaColor.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaWireframe.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Expected record bytes in either form: ints, comment lines (text only) and
// bytes written by the library itself.
class Expected
{
public:
    // The form is fixed when the object is made, and the adding methods return the object itself,
    // so a test writes a record as one chain in the order of the file and uses it for both forms.
    explicit Expected(short binaryIn) : binary(binaryIn) {}
    Expected &Int(int value)
    {
        // In text each int is a line of its own, closed by a newline; in binary it has no
        // separator.
        bytes += binary ? Int32(value) : N(value) + "\n";
        return *this;
    }
    Expected &Ints(std::initializer_list<int> values)
    {
        for (int value : values)
            Int(value);
        return *this;
    }
    Expected &Comment(const std::string &comment)
    {
        // Comment lines exist only in text. Skipping them here lets a test name them without
        // asking for the form first.
        if (!binary)
            bytes += comment + "\n";
        return *this;
    }
    Expected &Raw(const std::string &raw)
    {
        // The bytes go in unchanged, without a newline, so text passed here must bring its own
        // line ends.
        bytes += raw;
        return *this;
    }
    // An edge-set record without loops as versions below 28 write it.
    Expected &OldEmptyEdgeSet() { return Comment("; edge set").Ints({0, 0}); }
    std::string bytes;

private:
    short binary;
};

// Model files named as files, not as directories.
std::string ModelName(short binary)
{
    return binary ? "m.bin" : "m.txt";
}

std::vector<int> Rgb(StrovaColor *color)
{
    // A null colour gives {-1, -1, -1}, so a missing colour shows as a failed comparison instead
    // of a crash.
    int red = -1, green = -1, blue = -1;
    if (color != nullptr)
        color->GetColor(red, green, blue);
    return {red, green, blue};
}

} // namespace

// Starts each test with geobody G1 in the model of the base fixture, with one part that has no
// geometry and with the volume that part made for itself. The class frees none of these objects; a
// test that drops the volume must not use the member afterwards.
class GeobodyTest : public StructureTest
{
protected:
    void SetUp() override
    {
        // The base fixture provides the model that the constructors below join, so its set-up has
        // to run first.
        StructureTest::SetUp();
        geobody = new StrovaGeobody(Text("G1"), model);
        part = new StrovaGeobodyPart(geobody);
        // Nothing adds this volume by hand: the part constructor has already put it at index 0.
        volume = part->NthGeobodyVolume(0);
    }

    StrovaReferenceSurface *NewReferenceSurface()
    {
        return new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f,
                                          StrovaSurface::HORIZON);
    }

    // A part with a 2 x 2 x 2 geometry over the model's axes.
    StrovaGeobodyPart *NewGridPart(StrovaGeobody *owner)
    {
        return new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, owner, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f,
                                     0, 2, -999.0f);
    }

    // Gives the record of an object in the form and version last set with UseRecordForm, so a test
    // sets those first. Writing is not free of side effects: at old versions a part gains a
    // default geometry and a wireframe share gains edge sets.
    template <class T>
    std::string Written(T &object)
    {
        return BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveObject(object, file); });
    }

    std::string WrittenShare(StrovaGeobody &body)
    {
        return BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveWireframeShare(body, file); });
    }

    StrovaGeobody *geobody = nullptr;
    StrovaGeobodyPart *part = nullptr;
    StrovaGeobodyVolume *volume = nullptr;
};

// ---------------------------------------------------------------------------
// Type codes

TEST_F(GeobodyTest, TypeCodesAndTheGeobodySurfaceThatDoesNotAnswerItsOwn)
{
    StrovaReferenceSurface *surface = NewReferenceSurface();
    // The surface itself is no geobody surface. Adding it makes one that names it with a role, and
    // the test fetches that one from the volume by index.
    volume->AddGeobodySurface(surface, StrovaGeobodySurface::TOP);
    StrovaGeobodySurface *bounding = volume->NthGeobodySurface(0);
    ASSERT_NE(bounding, nullptr);
    EXPECT_EQ(bounding->IsA(), S_StrovaGeobodySurface);
    EXPECT_EQ(bounding->IsOfType(S_StrovaGeobodySurface), 0);
    EXPECT_EQ(bounding->IsOfType(S_StrovaObject), 1);
    EXPECT_EQ(bounding->IsOfType(S_StrovaHistoryObject), 0);

    EXPECT_EQ(volume->IsA(), S_StrovaGeobodyVolume);
    EXPECT_EQ(volume->IsOfType(S_StrovaGeobodyVolume), 1);
    EXPECT_EQ(volume->IsOfType(S_StrovaHistoryObject), 1);
    EXPECT_EQ(part->IsA(), S_StrovaGeobodyPart);
    EXPECT_EQ(part->IsOfType(S_StrovaGeobodyPart), 1);
    EXPECT_EQ(part->IsOfType(S_StrovaGeobody), 0);
    EXPECT_EQ(geobody->IsA(), S_StrovaGeobody);
    for (_StrovaObjectType type : {S_StrovaGeobody, S_StrovaWireframeOwner, S_StrovaHistoryObject, S_StrovaObject})
        EXPECT_EQ(geobody->IsOfType(type), 1) << type;
    EXPECT_EQ(geobody->IsOfType(S_StrovaSurface), 0);
}

// ---------------------------------------------------------------------------
// Building

TEST_F(GeobodyTest, PartsJoinTheirGeobodyWithOneVolumeAndTheGridConstructorsWithOneGeometry)
{
    EXPECT_EQ(model->GeobodyCount(), 1);
    EXPECT_EQ(model->GeobodyNamed(Text("G1")), geobody);
    EXPECT_EQ(geobody->IsNamed(Text("G1")), 1);
    // Names are compared whole: G is the beginning of G1 and still does not match.
    EXPECT_EQ(geobody->IsNamed(Text("G")), 0);
    EXPECT_EQ(geobody->IsNamed(nullptr), 0);
    EXPECT_EQ(geobody->ParentModel(), model);
    EXPECT_EQ(geobody->PropertyGroupCount(), 0);
    EXPECT_EQ(geobody->NthStrovaPropertyGroup(0), nullptr);

    EXPECT_EQ(part->Body(), geobody);
    EXPECT_EQ(part->CountOfVolumes(), 1);
    EXPECT_EQ(part->GeometryCount(), 0);
    EXPECT_EQ(volume->ParentPart(), part);
    EXPECT_EQ(part->Color(), nullptr);

    StrovaReferenceSurface *top = NewReferenceSurface();
    StrovaReferenceSurface *bottom = NewReferenceSurface();
    // One part from each of the four grid constructors: the plain one of NewGridPart, one with
    // index bounds only, one between two surfaces, and one with a single surface and a layering
    // style.
    std::vector<StrovaGeobodyPart *> built = {
        NewGridPart(geobody),
        new StrovaGeobodyPart(StrovaCoordinateSystem::LUF, geobody, 5.0f, 2.0f, 1, 3, 7.0f, 3.0f, 2, 4, 0, 5, -1.0f),
        new StrovaGeobodyPart(StrovaCoordinateSystem::LUF, geobody, 5.0f, 2.0f, 1, 3, 7.0f, 3.0f, 2, 4, 0, 5, -1.0f,
                              top, 1.0f, bottom, 2.0f),
        new StrovaGeobodyPart(StrovaCoordinateSystem::LUF, geobody, 5.0f, 2.0f, 1, 3, 7.0f, 3.0f, 2, 4, 0, 5, -1.0f,
                              top, 1.0f, 10.0f, StrovaGeometry::S_OFFLAP)};
    // The part of the fixture and the four built here make five.
    ASSERT_EQ(geobody->GeobodyPartCount(), 5);
    for (size_t n = 0; n < built.size(); n++) {
        StrovaGeobodyPart *gridPart = built[n];
        // The part of the fixture holds index 0, so built[0] is found at 1 and built[3] at 4.
        EXPECT_EQ(geobody->NthBodyPart(static_cast<int>(n) + 1), gridPart);
        ASSERT_EQ(gridPart->GeometryCount(), 1) << n;
        EXPECT_EQ(gridPart->CountOfVolumes(), 1);
        StrovaGeometry *geometry = gridPart->GridGeometry(0);
        EXPECT_EQ(geometry->ParentGeobodyPart(), gridPart);
        EXPECT_EQ(gridPart->GeometryIdentifiedBy(geometry->Identifier()), geometry);
        // The same identifier is looked up from the part and from the geobody, which has to reach
        // down into its parts.
        EXPECT_EQ(geobody->GeometryIdentifiedBy(geometry->Identifier()), geometry);
        StrovaGrid *grid = geometry->Grid();
        // The two horizontal axes of the grid must refer to the axis objects of the model itself,
        // not to equal copies.
        EXPECT_EQ(grid->Axis(0)->RelatedCoordinateSystemAxis(), model->CoordinateSystem()->Axis(0));
        EXPECT_EQ(grid->Axis(1)->RelatedCoordinateSystemAxis(), model->CoordinateSystem()->Axis(1));
        // Part 0 has other arguments, so only the last three are compared with these values. The
        // pair 1, 3 is a low bound and a count, not a first and last index: the axis starts at 1
        // and has 3 nodes.
        if (n > 0) {
            EXPECT_EQ(grid->DisplayOrientation(), StrovaCoordinateSystem::LUF);
            EXPECT_EQ(grid->Axis(0)->LowBound(), 1);
            EXPECT_EQ(grid->Axis(0)->Count(), 3);
            EXPECT_FLOAT_EQ(grid->Axis(1)->Origin(), 7.0f);
            EXPECT_EQ(grid->Axis(1)->Count(), 4);
            EXPECT_EQ(grid->Axis(2)->Count(), 5);
        }
    }
    // The volume comes after the geometry, its grid and axes.
    EXPECT_GT(built[0]->NthGeobodyVolume(0)->Identifier(), built[0]->GridGeometry(0)->Identifier());
}

TEST_F(GeobodyTest, APartKeepsAVolume)
{
    StrovaGeobodyVolume *second = part->AddGeobodyVolume();
    EXPECT_EQ(part->CountOfVolumes(), 2);
    EXPECT_EQ(part->NthGeobodyVolume(1), second);
    EXPECT_EQ(part->GeobodyVolumeIdentifiedBy(second->Identifier()), second);
    EXPECT_EQ(geobody->GeobodyVolumeIdentifiedBy(second->Identifier()), second);
    // With two volumes the drop simply removes one, and the other moves from index 1 to index 0.
    part->DropGeobodyVolume(volume);
    EXPECT_EQ(part->CountOfVolumes(), 1);
    EXPECT_EQ(part->NthGeobodyVolume(0), second);
    // This is the last volume. The count still reads 1 afterwards, because the part puts a new
    // empty volume in its place; code that drops volumes until none is left would therefore never
    // end.
    part->DropGeobodyVolume(second);
    ASSERT_EQ(part->CountOfVolumes(), 1);
    StrovaGeobodyVolume *fresh = part->NthGeobodyVolume(0);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->ParentPart(), part);
    EXPECT_EQ(fresh->SurfaceCount(), 0);
    EXPECT_EQ(fresh->KLayerEdgeCount(), 0);
    EXPECT_EQ(part->NthGeobodyVolume(1), nullptr);
}

TEST_F(GeobodyTest, SetColorKeepsACopyOrTakesThePointerAndTheHeldOneChangesNothing)
{
    StrovaColor red(&context, 200, 10, 20, Text("red"));
    part->SetColor(red);
    ASSERT_NE(part->Color(), nullptr);
    // The overload taking a reference must not hold the caller's object, which is a local here and
    // ends with the test.
    EXPECT_NE(part->Color(), &red);
    StrovaColor *held = part->Color();
    // Handing the part the pointer it already holds must not release the colour before storing it
    // again; the components read two lines on show that it is still intact.
    part->SetColor(held);
    EXPECT_EQ(part->Color(), held);
    EXPECT_EQ(Rgb(part->Color()), (std::vector<int>{200, 10, 20}));
    // The overload taking a pointer keeps this very object, so it is made on the heap and the test
    // does not delete it.
    StrovaColor *blue = new StrovaColor(&context, 0, 0, 255, Text("blue"));
    part->SetColor(blue);
    EXPECT_EQ(part->Color(), blue);
    part->SetColor(static_cast<StrovaColor *>(nullptr));
    EXPECT_EQ(part->Color(), nullptr);
}

// ---------------------------------------------------------------------------
// Geobody surfaces and K-layer edges

TEST_F(GeobodyTest, DropGeobodySurfaceBySurfaceRemovesEveryOneNamingIt)
{
    StrovaReferenceSurface *first = NewReferenceSurface();
    StrovaReferenceSurface *second = NewReferenceSurface();
    volume->AddGeobodySurface(first, StrovaGeobodySurface::TOP);
    volume->AddGeobodySurface(second, StrovaGeobodySurface::BOTTOM);
    // The first surface is now named twice, at index 0 as TOP and at index 2 as INTERIOR, with the
    // second surface between them.
    volume->AddGeobodySurface(first, StrovaGeobodySurface::INTERIOR);
    ASSERT_EQ(volume->SurfaceCount(), 3);
    // Fetched before the drop, so that the test can follow the same object from index 1 to index
    // 0.
    StrovaGeobodySurface *kept = volume->NthGeobodySurface(1);
    EXPECT_EQ(volume->GeobodySurfaceIdentifiedBy(kept->Identifier()), kept);
    EXPECT_EQ(part->GeobodySurfaceIdentifiedBy(kept->Identifier()), kept);
    EXPECT_EQ(geobody->GeobodySurfaceIdentifiedBy(kept->Identifier()), kept);
    EXPECT_EQ(volume->NthGeobodySurface(2)->SurfaceRole(), StrovaGeobodySurface::INTERIOR);

    // One call removes both entries naming the surface whatever their roles, so 3 entries become
    // 1.
    volume->DropGeobodySurface(static_cast<StrovaSurface *>(first));
    ASSERT_EQ(volume->SurfaceCount(), 1);
    EXPECT_EQ(volume->NthGeobodySurface(0), kept);
    EXPECT_EQ(kept->Surface(), second);
    // The method has one overload for a surface and one for a geobody surface, so a bare nullptr
    // would be ambiguous; the cast chooses.
    volume->DropGeobodySurface(static_cast<StrovaSurface *>(nullptr));
    // A null surface adds no entry, which is why the count stays at 1.
    volume->AddGeobodySurface(nullptr, StrovaGeobodySurface::TOP);
    EXPECT_EQ(volume->SurfaceCount(), 1);
}

TEST_F(GeobodyTest, KLayerEdgesAreStubsOfTheirEdgeSets)
{
    // The constructor places the edge set in the wireframe of the geobody. The volume does not
    // hold the set itself but a stub with identifiers, which is resolved through the model when
    // asked.
    StrovaEdgeSet *layer = new StrovaEdgeSet(geobody);
    StrovaEdgeSet *other = new StrovaEdgeSet(geobody);
    volume->AddKLayerEdge(layer);
    volume->AddKLayerEdge(nullptr);
    ASSERT_EQ(volume->KLayerEdgeCount(), 1);
    StrovaEdgeSetStub *stub = volume->NthKLayerEdge(0);
    EXPECT_EQ(stub->EdgeSet(model, 1), layer);
    EXPECT_EQ(stub->WireframeId(), geobody->Wireframe()->Identifier());

    // The other edge set is in the same wireframe but was never added to this volume, so there is
    // no stub to remove and the result is 0.
    EXPECT_EQ(volume->DeleteKLayerEdge(other), 0);
    EXPECT_EQ(volume->DeleteKLayerEdge(static_cast<StrovaEdgeSet *>(nullptr)), 0);
    EXPECT_EQ(volume->KLayerEdgeCount(), 1);
    EXPECT_EQ(volume->DeleteKLayerEdge(layer), 1);
    EXPECT_EQ(volume->KLayerEdgeCount(), 0);
    EXPECT_EQ(volume->DeleteKLayerEdge(layer), 0);
    // The edge set stays in its wireframe.
    EXPECT_EQ(geobody->Wireframe()->EdgeSetIdentifiedBy(layer->Identifier()), layer);

    volume->AddKLayerEdge(layer);
    StrovaEdgeSetStub *again = volume->NthKLayerEdge(0);
    // A stub can be deleted only through the volume that lists it. The second volume of the same
    // part refuses with 0, and the owner then still finds the stub and returns 1.
    StrovaGeobodyVolume *foreign = part->AddGeobodyVolume();
    EXPECT_EQ(foreign->DeleteKLayerEdge(again), 0);
    EXPECT_EQ(volume->DeleteKLayerEdge(static_cast<StrovaEdgeSetStub *>(nullptr)), 0);
    EXPECT_EQ(volume->DeleteKLayerEdge(again), 1);
    EXPECT_EQ(volume->KLayerEdgeCount(), 0);
}

TEST_F(GeobodyTest, GeobodySurfaceEdgesLiveInTheNamedSurfacesWireframe)
{
    StrovaReferenceSurface *surface = NewReferenceSurface();
    volume->AddGeobodySurface(surface, StrovaGeobodySurface::SIDE);
    StrovaGeobodySurface *bounding = volume->NthGeobodySurface(0);
    // No stub exists until somebody asks for the edges. The first call of Edges makes the edge set
    // and the stub, in the wireframe of the named surface and not in that of the geobody; later
    // calls return the same set.
    EXPECT_EQ(StrovaTestAccess::GeobodySurfaceEdges(*bounding), nullptr);
    StrovaEdgeSet *edges = bounding->Edges();
    ASSERT_NE(edges, nullptr);
    EXPECT_EQ(edges->Owner(), surface->Wireframe());
    EXPECT_EQ(bounding->EdgesObj()->EdgeSet(model, 1), edges);
    EXPECT_EQ(bounding->Edges(), edges);

    // Without wireframe data there is none.
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    // With the wireframe data unloaded both accessors must answer null, although this geobody
    // surface had edges a moment ago; they may not make a fresh set in place of the unloaded one.
    ASSERT_EQ(model->UnloadWireframe(), 1);
    EXPECT_EQ(bounding->EdgesObj(), nullptr);
    EXPECT_EQ(bounding->Edges(), nullptr);
}

// ---------------------------------------------------------------------------
// The geobody-surface record

// A geobody surface whose surface is gone is written as it was stored; one
// read whose surface is not found keeps the stored type and identifier.
TEST_F(GeobodyTest, GeobodySurfaceRecordWithAStoredSection)
{
    StrovaReferenceSurface *surface = NewReferenceSurface();
    volume->AddGeobodySurface(surface, StrovaGeobodySurface::SIDE);
    StrovaGeobodySurface *bounding = volume->NthGeobodySurface(0);
    // Forgetting the surface clears the pointer but first leaves its identifier and type behind in
    // the stored fields, and these are what the record is written from once no live surface is
    // there.
    StrovaTestAccess::ForgetGeobodySurface(*geobody, static_cast<StrovaSurface *>(surface));
    EXPECT_EQ(bounding->Surface(), nullptr);
    EXPECT_EQ(bounding->EdgesObj(), nullptr);
    EXPECT_EQ(bounding->Edges(), nullptr);
    EXPECT_EQ(StrovaTestAccess::GeobodySurfaceStoredId(*bounding), surface->Identifier());
    EXPECT_EQ(StrovaTestAccess::GeobodySurfaceStoredType(*bounding), S_StrovaReferenceSurface);

    // Fixed values replace the real ones so that the expected bytes can be written out as
    // literals.
    StrovaTestAccess::SetIdentifier(*bounding, 33);
    StrovaTestAccess::GeobodySurfaceStoredId(*bounding) = 3;
    StrovaTestAccess::GeobodySurfaceStoredType(*bounding) = S_StrovaSection;
    for (short binary : {1, 0}) {
        SCOPED_TRACE(FormName(binary));
        UseRecordForm(context, binary, 36);
        // The order is own identifier, type code of the surface, identifier of the surface, role:
        // 33 (0x21), 6 for a section, 3, and 2 for SIDE. The text form puts its comment line in
        // front.
        std::string expected = binary ? Ints({0x21, 6, 3, 2}) : Lines({"; StrovaGeobodySurface", "33", "6", "3", "2"});
        ASSERT_EQ(Written(*bounding), expected);

        StrovaGeobodySurface *read = nullptr;
        ReadFromBytes(expected,
                      [&](FILE *file) { read = StrovaTestAccess::ReadRecord<StrovaGeobodySurface>(context, file); });
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(read->Identifier(), 33);
        EXPECT_EQ(read->SurfaceRole(), StrovaGeobodySurface::SIDE);
        // Relinking finds no section for the stored identifier 3 and leaves the surface null. It
        // must not wipe the stored pair either, or the record written next would differ from the
        // one read.
        StrovaTestAccess::Relink(read, volume);
        EXPECT_EQ(read->Surface(), nullptr);
        EXPECT_EQ(Written(*read), expected);
        // The test owns what ReadRecord handed out and deletes it in each pass.
        delete read;
    }
}

TEST_F(GeobodyTest, GeobodySurfaceRecordOfALiveSurface)
{
    StrovaReferenceSurface *surface = NewReferenceSurface();
    volume->AddGeobodySurface(surface, StrovaGeobodySurface::BOTTOM);
    StrovaGeobodySurface *bounding = volume->NthGeobodySurface(0);
    int id = bounding->Identifier();
    int surfaceId = surface->Identifier();
    UseRecordForm(context, 1, 36);
    // With a live surface the type and identifier come from the surface itself: 34 for a reference
    // surface, then its identifier, then 1 for BOTTOM. The text record at version 20 holds the
    // same four values.
    EXPECT_EQ(Written(*bounding), Ints({id, 34, surfaceId, 1}));
    UseRecordForm(context, 0, 20);
    EXPECT_EQ(Written(*bounding), Lines({"; StrovaGeobodySurface", N(id), "34", N(surfaceId), "1"}));
}

// A role or type code no geobody surface has reads as UNKNOWN and as none.
TEST_F(GeobodyTest, GeobodySurfaceRecordWithCodesOutOfRange)
{
    UseRecordForm(context, 1, 36);
    StrovaGeobodySurface *read = nullptr;
    // Here 40 is the identifier, 9999 the type code, 3 the surface identifier and 77 the role. The
    // two codes out of range are replaced while reading, so no invalid enum value gets into the
    // object.
    ReadFromBytes(Ints({40, 9999, 3, 77}),
                  [&](FILE *file) { read = StrovaTestAccess::ReadRecord<StrovaGeobodySurface>(context, file); });
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->SurfaceRole(), StrovaGeobodySurface::UNKNOWN);
    EXPECT_EQ(StrovaTestAccess::GeobodySurfaceStoredType(*read), S_TOMBSTONE);
    StrovaTestAccess::Relink(read, volume);
    EXPECT_EQ(read->Surface(), nullptr);
    delete read;
}

// ---------------------------------------------------------------------------
// Part, volume and geobody records

class GeobodyRecordTest : public GeobodyTest, public ::testing::WithParamInterface<std::tuple<int, short>>
{
};

// A part without geometry: the default geometry at 22 and below, which it
// keeps; an empty geometry set from 23; the properties through 27; the
// colour flag from 22.
TEST_P(GeobodyRecordTest, PartRecordWithoutGeometry)
{
    int version = std::get<0>(GetParam());
    short binary = std::get<1>(GetParam());
    UseRecordForm(context, binary, version);
    // The part is written before the expected bytes are built, because at 22 and below the writing
    // itself adds the default geometry whose record is needed for them.
    std::string written = Written(*part);

    Expected expected(binary);
    expected.Comment("; StrovaGeobodyPart").Ints({part->Identifier(), 0});
    // The default geometry must be linked to the part and have three axes of ten nodes from 0,
    // since it stays in the part after the save and is used like any other.
    if (Before(version, kEmptyGeometrySetsFrom)) {
        ASSERT_EQ(part->GeometryCount(), 1);
        StrovaGeometry *geometry = part->GridGeometry(0);
        EXPECT_EQ(geometry->ParentGeobodyPart(), part);
        StrovaGrid *grid = geometry->Grid();
        EXPECT_EQ(grid->DisplayOrientation(), StrovaCoordinateSystem::LDF);
        for (int axis = 0; axis < 3; axis++) {
            EXPECT_EQ(grid->Axis(axis)->LowBound(), 0);
            EXPECT_EQ(grid->Axis(axis)->Count(), 10);
        }
        EXPECT_FLOAT_EQ(geometry->MissingValue(), -9999.0f);
        // The geometry's own writer supplies these bytes; this test settles only where they stand
        // in the part record, after a count of 1.
        expected.Int(1).Raw(Written(*geometry));
    } else {
        EXPECT_EQ(part->GeometryCount(), 0);
        expected.Int(0);
    }
    // From here on the versions differ only by optional ints. At 36 the whole binary record is
    // eight ints: part identifier, 0, 0, 1, volume identifier, 0, 0, 0. At 27 one more 0 for the
    // properties makes it nine.
    expected.Int(1).Comment("; StrovaGeobodyVolume").Ints({volume->Identifier(), 0});
    if (Before(version, kOwnerPropertiesDroppedFrom))
        expected.Int(0);
    expected.Int(0);
    if (Since(version, kOwnerColorsFrom))
        expected.Int(0);
    EXPECT_EQ(written, expected.bytes);

    // Written again, the kept geometry is not doubled.
    Written(*part);
    EXPECT_EQ(part->GeometryCount(), Before(version, kEmptyGeometrySetsFrom) ? 1 : 0);
}

// The geobody record, with a part linked to nothing and holding a colour.
TEST_P(GeobodyRecordTest, GeobodyRecordWithAColouredPart)
{
    int version = std::get<0>(GetParam());
    short binary = std::get<1>(GetParam());
    StrovaColor red(&context, 200, 10, 20, Text("red"));
    part->SetColor(red);
    UseRecordForm(context, binary, version);
    // Writing the part alone first brings in the default geometry where the version wants one, so
    // the part record inside the geobody record comes out with the same bytes.
    std::string partBytes = Written(*part);
    std::string written = Written(*geobody);
    std::string color =
        BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveColor(*part->Color(), context, file); });

    Expected expected(binary);
    expected.Comment("; StrovaGeobody").Int(geobody->Identifier());
    expected.Raw(binary ? Int32(2) + StringValue("G1") : "2\nG1\n");
    // The 1 is the number of parts; the complete part record follows it directly.
    expected.Ints({0, 1}).Raw(partBytes);
    EXPECT_EQ(written, expected.bytes);
    // The colour closes the part record from 22; before, geometry 0's data hold it.
    std::string tail =
        Since(version, kOwnerColorsFrom) ? Expected(binary).Int(1).bytes + color : Expected(binary).Int(0).bytes;
    ASSERT_GE(partBytes.size(), tail.size());
    // Only the end of the part record is compared: from 22 a flag of 1 and the colour, before that
    // a single 0.
    EXPECT_EQ(partBytes.substr(partBytes.size() - tail.size()), tail);
    if (Before(version, kOwnerColorsFrom)) {
        // At 20 and 21 the part record has no place for a colour, so writing hands it to the first
        // geometry, here the default one that the same write has just made.
        ASSERT_NE(part->GridGeometry(0)->GetColor(), nullptr);
        EXPECT_EQ(Rgb(part->GridGeometry(0)->GetColor()), (std::vector<int>{200, 10, 20}));
    }
}

// Seven versions in two forms give 14 cases. The versions stand on both sides of each change of
// layout: 21 and 22 for the colour, 22 and 23 for the empty geometry set, 27 and 28 for the
// properties.
INSTANTIATE_TEST_SUITE_P(Versions, GeobodyRecordTest,
                         ::testing::Combine(::testing::Values(20, 21, 22, 23, 27, 28, 36), ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<std::tuple<int, short>> &info) {
                             // Builds names such as v27_ followed by the form. They have to differ
                             // for each pair, and GoogleTest accepts only letters, digits and
                             // underscores in them.
                             return "v" + std::to_string(std::get<0>(info.param)) + "_" +
                                    FormName(std::get<1>(info.param));
                         });

// Counts that the file cannot hold fail the read without a long allocation.
TEST_F(GeobodyTest, PartRecordWithAnImpossibleIdentifierCount)
{
    for (short binary : {1, 0}) {
        UseRecordForm(context, binary, 36);
        // Identifier 50 is followed by a count of 2147483632, but only two more ints are there.
        // The reader may not reserve memory on the word of the count.
        std::string bytes = Expected(binary).Ints({50, 0x7FFFFFF0, 1, 2}).bytes;
        StrovaGeobodyPart *read = nullptr;
        ReadFromBytes(bytes,
                      [&](FILE *file) { read = StrovaTestAccess::ReadRecord<StrovaGeobodyPart>(context, file); });
        // A failed read still hands back an object, so failure has to be learned from the context,
        // and the object has to be deleted all the same.
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(myfreadfailed(&context));
        delete read;
        // The failure stays recorded in the context until it is reset; without this the text pass
        // would begin as already failed.
        myfresetfailure(&context);
    }
}

// ---------------------------------------------------------------------------
// The wireframe share

class GeobodyShareTest : public GeobodyTest, public ::testing::WithParamInterface<short>
{
protected:
    // Gives the volume one K-layer stub and one geobody surface. The edges of that surface are
    // left unasked for, so it has no stub yet, and each test decides whether it gets one before
    // the share is written.
    void SetUp() override
    {
        GeobodyTest::SetUp();
        layer = new StrovaEdgeSet(geobody);
        volume->AddKLayerEdge(layer);
        surface = NewReferenceSurface();
        volume->AddGeobodySurface(surface, StrovaGeobodySurface::TOP);
        bounding = volume->NthGeobodySurface(0);
    }

    StrovaEdgeSet *layer = nullptr;
    StrovaReferenceSurface *surface = nullptr;
    StrovaGeobodySurface *bounding = nullptr;
};

// Below 28 the edge sets themselves; a geobody surface without stub gets a
// new empty edge set in the geobody's wireframe and keeps a stub on it.
TEST_P(GeobodyShareTest, At27TheEdgeSetRecords)
{
    short binary = GetParam();
    UseRecordForm(context, binary, 27);
    std::string written = WrittenShare(*geobody);
    // The share is the count of K-layer edges, their edge sets, then the edge set of the geobody
    // surface. In binary that is 1, 0, 0, 0, 0: one count and two empty sets of two ints each.
    EXPECT_EQ(written, Expected(binary).Int(1).OldEmptyEdgeSet().OldEmptyEdgeSet().bytes);

    // The write left this stub behind. Its edge set belongs to the wireframe of the geobody,
    // unlike one made by Edges, which goes to the wireframe of the surface.
    StrovaEdgeSetStub *kept = StrovaTestAccess::GeobodySurfaceEdges(*bounding);
    ASSERT_NE(kept, nullptr);
    StrovaEdgeSet *made = kept->EdgeSet(model, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner(), geobody->Wireframe());
    // Counted after the first write, which has added a set already; the second write must leave
    // the number as it is.
    int edgeSets = geobody->Wireframe()->EdgeSetCount();
    // Written again, the stub resolves and nothing new is made.
    EXPECT_EQ(WrittenShare(*geobody), written);
    EXPECT_EQ(StrovaTestAccess::GeobodySurfaceEdges(*bounding), kept);
    EXPECT_EQ(geobody->Wireframe()->EdgeSetCount(), edgeSets);
}

// A K-layer stub that resolves to nothing is left out below 28.
TEST_P(GeobodyShareTest, At27AnUnresolvableKLayerStubIsLeftOut)
{
    short binary = GetParam();
    // The stub from the set-up is removed first, so that the only K-layer stub left is the one
    // about to lose its edge set.
    ASSERT_EQ(volume->DeleteKLayerEdge(layer), 1);
    StrovaEdgeSet *gone = new StrovaEdgeSet(geobody);
    volume->AddKLayerEdge(gone);
    // Dropping the edge set from the wireframe does not touch the volume, whose stub now names a
    // set that no longer exists.
    geobody->Wireframe()->DropStrovaEdgeSet(gone);
    // Asking for the stub gives the geobody surface one before the write, so the share uses it and
    // has no need to make an edge set in the geobody's wireframe.
    bounding->EdgesObj();
    UseRecordForm(context, binary, 27);
    // The leading count is of the records really written, 0, and not of the stubs the volume
    // lists, 1. A reader going by the list's count would take the next edge set for a K-layer
    // edge.
    EXPECT_EQ(WrittenShare(*geobody), Expected(binary).Int(0).OldEmptyEdgeSet().bytes);
}

TEST_P(GeobodyShareTest, At28TheStubs)
{
    short binary = GetParam();
    UseRecordForm(context, binary, 28);
    // From 28 a stub is written as two identifiers, wireframe and edge set. The closing 0 says
    // that the geobody surface has no stub; unlike at 27, the write does not make one.
    EXPECT_EQ(WrittenShare(*geobody),
              Expected(binary).Int(1).Ints({geobody->Wireframe()->Identifier(), layer->Identifier(), 0}).bytes);
    StrovaEdgeSet *edges = bounding->Edges();
    ASSERT_NE(edges, nullptr);
    UseRecordForm(context, binary, 36);
    std::string written = WrittenShare(*geobody);
    // Now that Edges has made the stub, the flag is 1 and two more identifiers follow. They name
    // the wireframe of the surface, while the K-layer stub names that of the geobody.
    EXPECT_EQ(written, Expected(binary)
                           .Int(1)
                           .Ints({geobody->Wireframe()->Identifier(), layer->Identifier(), 1,
                                  surface->Wireframe()->Identifier(), edges->Identifier()})
                           .bytes);

    // Read back, the share replaces the stubs in memory.
    volume->AddKLayerEdge(new StrovaEdgeSet(geobody));
    // Two K-layer stubs are in memory at this point and one is in the bytes. One is left
    // afterwards, so reading replaces the list and does not append to it.
    ReadFromBytes(written, [&](FILE *file) { StrovaTestAccess::ReadWireframeShare(*geobody, model, file); });
    EXPECT_FALSE(myfreadfailed(&context));
    ASSERT_EQ(volume->KLayerEdgeCount(), 1);
    EXPECT_EQ(volume->NthKLayerEdge(0)->EdgeSet(model, 1), layer);
    ASSERT_NE(StrovaTestAccess::GeobodySurfaceEdges(*bounding), nullptr);
    EXPECT_EQ(bounding->Edges(), edges);

    // Removes the stubs of both kinds, while the volume and its geobody surface stay in place.
    StrovaTestAccess::DropWireframeShare(*geobody);
    EXPECT_EQ(volume->KLayerEdgeCount(), 0);
    EXPECT_EQ(StrovaTestAccess::GeobodySurfaceEdges(*bounding), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, GeobodyShareTest, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<short> &info) { return FormName(info.param); });

// ---------------------------------------------------------------------------
// Saved models read back

class GeobodyModelTest : public GeobodyTest, public ::testing::WithParamInterface<std::tuple<int, short>>
{
};

TEST_P(GeobodyModelTest, GeobodiesPartsAndPropertiesComeBack)
{
    int version = std::get<0>(GetParam());
    short binary = std::get<1>(GetParam());
    StrovaGeobodyPart *gridPart = NewGridPart(geobody);
    StrovaGeometry *geometry = gridPart->GridGeometry(0);
    // A cell-centred property on a 2 x 2 x 2 grid has 1 x 1 x 1 = 1 value, hence arrays of one
    // float. They are made on the heap and handed to the property; the test does not free them.
    new StrovaProperty(geometry, Text("poro"), Text("porosity"), Text("frac"), -1.0f, new float[1]{0.25f},
                       StrovaProperty::CELL_CENTERED);
    new StrovaProperty(geometry, Text("perm"), Text("permeability"), Text("mD"), -1.0f, new float[1]{150.0f},
                       StrovaProperty::CELL_CENTERED);
    // A geobody without parts, to show that an empty one is saved and keeps its place behind G1.
    StrovaGeobody *empty = new StrovaGeobody(Text("G2"), model);
    StrovaReferenceSurface *surface = NewReferenceSurface();
    volume->AddGeobodySurface(surface, StrovaGeobodySurface::TOP);
    volume->AddKLayerEdge(new StrovaEdgeSet(geobody));
    (void)empty;

    ASSERT_NO_FATAL_FAILURE(Save(ModelName(binary), binary, version));
    // Saving, even at an old version, must not take the properties out of the model in memory.
    EXPECT_EQ(gridPart->PropertyCount(), 2);
    std::unique_ptr<StrovaModel> read = Reopen(ModelName(binary));
    ASSERT_NE(read, nullptr);
    // Below the first version with geobodies the model still has to open, only without any, so
    // there is nothing more to compare.
    if (Before(version, kGeobodiesFrom)) {
        EXPECT_EQ(read->GeobodyCount(), 0);
        return;
    }
    ASSERT_EQ(read->GeobodyCount(), 2);
    StrovaGeobody *body = read->NthStrovaGeobody(0);
    EXPECT_EQ(body->Identifier(), geobody->Identifier());
    EXPECT_EQ(body->ParentModel(), read.get());
    EXPECT_EQ(read->GeobodyNamed(Text("G2")), read->NthStrovaGeobody(1));
    EXPECT_EQ(read->NthStrovaGeobody(1)->GeobodyPartCount(), 0);
    ASSERT_EQ(body->GeobodyPartCount(), 2);

    StrovaGeobodyPart *first = body->NthBodyPart(0);
    EXPECT_EQ(first->Identifier(), part->Identifier());
    EXPECT_EQ(first->Body(), body);
    // Up to 22 the part comes back with the default geometry that the save added to it; from 23 it
    // comes back with none.
    EXPECT_EQ(first->GeometryCount(), Before(version, kEmptyGeometrySetsFrom) ? 1 : 0);
    ASSERT_EQ(first->CountOfVolumes(), 1);
    StrovaGeobodyVolume *readVolume = first->NthGeobodyVolume(0);
    EXPECT_EQ(readVolume->Identifier(), volume->Identifier());
    EXPECT_EQ(readVolume->ParentPart(), first);
    ASSERT_EQ(readVolume->SurfaceCount(), 1);
    StrovaGeobodySurface *readSurface = readVolume->NthGeobodySurface(0);
    ASSERT_NE(readSurface->Surface(), nullptr);
    // The pointer must lead to the surface of the reopened model. It was checked for null just
    // before, since two failed lookups would also compare equal.
    EXPECT_EQ(readSurface->Surface(), read->ReferenceSurfaceIdentifiedBy(surface->Identifier()));
    EXPECT_EQ(readSurface->SurfaceRole(), StrovaGeobodySurface::TOP);
    EXPECT_EQ(readVolume->KLayerEdgeCount(), 1);

    StrovaGeobodyPart *second = body->NthBodyPart(1);
    ASSERT_EQ(second->GeometryCount(), 1);
    StrovaGeometry *readGeometry = second->GridGeometry(0);
    EXPECT_EQ(readGeometry->Identifier(), geometry->Identifier());
    EXPECT_EQ(readGeometry->ParentGeobodyPart(), second);
    ASSERT_EQ(readGeometry->PropertyCount(), 2);
    EXPECT_EQ(second->PropertyCount(), 2);
    // Both properties are compared by index, so their order has to survive the round trip as well
    // as their identifiers.
    EXPECT_EQ(readGeometry->NthStrovaProperty(0)->Identifier(), geometry->NthStrovaProperty(0)->Identifier());
    EXPECT_EQ(readGeometry->NthStrovaProperty(1)->Identifier(), geometry->NthStrovaProperty(1)->Identifier());
    EXPECT_EQ(readGeometry->NthStrovaProperty(0)->ParentGeobodyPart(), second);
    // The lookup starts at the geobody and has to pass through part and geometry to reach the
    // property.
    EXPECT_EQ(body->PropertyIdentifiedBy(geometry->NthStrovaProperty(1)->Identifier()),
              readGeometry->NthStrovaProperty(1));
    EXPECT_EQ(read->GeometryIdentifiedBy(geometry->Identifier()), readGeometry);
}

// Eight versions in two forms give 16 models. They are the versions of the record tests and 19 in
// addition.
INSTANTIATE_TEST_SUITE_P(Versions, GeobodyModelTest,
                         ::testing::Combine(::testing::Values(19, 20, 21, 22, 23, 27, 28, 36), ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<std::tuple<int, short>> &info) {
                             return "v" + std::to_string(std::get<0>(info.param)) + "_" +
                                    FormName(std::get<1>(info.param));
                         });

// Version 21 keeps the part's colour with geometry 0's data: the part takes
// it back when those data are read, at the open with delayed loading off or
// at the first load otherwise.
TEST_F(GeobodyTest, ColourOfVersion21MovesFromTheFirstGeometry)
{
    // The part of the fixture comes first, so this part is found at index 1 after the reopen.
    StrovaGeobodyPart *gridPart = NewGridPart(geobody);
    StrovaColor red(&context, 200, 10, 20, Text("red"));
    gridPart->SetColor(red);
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1, 21));

    for (bool delayed : {false, true}) {
        SCOPED_TRACE(delayed ? "delayed" : "at once");
        std::unique_ptr<StrovaModel> read = Reopen("m.bin", delayed);
        ASSERT_NE(read, nullptr);
        StrovaGeobodyPart *readPart = read->NthStrovaGeobody(0)->NthBodyPart(1);
        StrovaGeometry *geometry = readPart->GridGeometry(0);
        if (delayed) {
            // With delayed loading the data of the geometry have not been read yet, so the part
            // cannot have its colour before Load.
            EXPECT_EQ(readPart->Color(), nullptr);
            ASSERT_EQ(geometry->Load(), 1);
        }
        EXPECT_EQ(Rgb(readPart->Color()), (std::vector<int>{200, 10, 20}));
        // The colour is moved, not copied: once the part has it, the geometry holds none,
        // whichever way the model was opened.
        EXPECT_EQ(geometry->GetColor(), nullptr);
    }
}

TEST_F(GeobodyTest, ColourOfVersion22ComesBackWhateverTheLoadingFlags)
{
    StrovaColor red(&context, 200, 10, 20, Text("red"));
    part->SetColor(red);
    ASSERT_NO_FATAL_FAILURE(Save("m.txt", 0, 22));
    for (bool delayed : {false, true}) {
        std::unique_ptr<StrovaModel> read = Reopen("m.txt", delayed);
        ASSERT_NE(read, nullptr);
        StrovaGeobodyPart *readPart = read->NthStrovaGeobody(0)->NthBodyPart(0);
        // From 22 the colour stands in the part record itself, so it is there right after the
        // open, even when the data of the geometries are still waiting to be loaded.
        EXPECT_EQ(Rgb(readPart->Color()), (std::vector<int>{200, 10, 20}));
        EXPECT_EQ(StrovaTestAccess::PartColorFromGeometry(*readPart), false);
    }
}

// A geobody surface without stub saved at 27 gets an edge set of the
// geobody's wireframe, which the reopened model places there again.
TEST_F(GeobodyTest, ModelSavedAt27KeepsTheGeobodySurfaceEdgeSet)
{
    StrovaReferenceSurface *surface = NewReferenceSurface();
    volume->AddGeobodySurface(surface, StrovaGeobodySurface::SIDE);
    StrovaGeobodySurface *bounding = volume->NthGeobodySurface(0);
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1, 27));
    // Nobody has asked for the edges before the save, so this stub can come only from the write at
    // 27.
    StrovaEdgeSetStub *stub = StrovaTestAccess::GeobodySurfaceEdges(*bounding);
    ASSERT_NE(stub, nullptr);
    ASSERT_NE(stub->EdgeSet(model, 1), nullptr);
    EXPECT_EQ(stub->EdgeSet(model, 1)->Owner(), geobody->Wireframe());

    std::unique_ptr<StrovaModel> read = Reopen("m.bin");
    ASSERT_NE(read, nullptr);
    StrovaGeobody *body = read->NthStrovaGeobody(0);
    StrovaGeobodySurface *readSurface = body->NthBodyPart(0)->NthGeobodyVolume(0)->NthGeobodySurface(0);
    StrovaEdgeSetStub *readStub = StrovaTestAccess::GeobodySurfaceEdges(*readSurface);
    ASSERT_NE(readStub, nullptr);
    // The stub is resolved in the reopened model, and the owner found must be the wireframe of the
    // reopened geobody.
    StrovaEdgeSet *placed = readStub->EdgeSet(read.get(), 1);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Owner(), body->Wireframe());
}

// Parts and block units link both ways again; the geobody surfaces find
// their sections and reference surfaces.
TEST_F(GeobodyTest, RelinkingAfterReopen)
{
    StrovaBlockUnit *blockUnit = new StrovaBlockUnit(block, unit);
    StrovaSection *fault =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    StrovaReferenceSurface *reference = NewReferenceSurface();
    part->AddBlockUnit(blockUnit);
    // Adding the same block unit again changes nothing: both sides still count one link.
    part->AddBlockUnit(blockUnit);
    EXPECT_EQ(part->BlockUnitCount(), 1);
    EXPECT_EQ(blockUnit->CountOfGeobodies(), 1);
    EXPECT_EQ(blockUnit->NthPart(0), part);
    volume->AddGeobodySurface(fault, StrovaGeobodySurface::SIDE);
    volume->AddGeobodySurface(reference, StrovaGeobodySurface::BOTTOM);

    for (short binary : {1, 0}) {
        SCOPED_TRACE(FormName(binary));
        ASSERT_NO_FATAL_FAILURE(Save(ModelName(binary), binary));
        std::unique_ptr<StrovaModel> read = Reopen(ModelName(binary));
        ASSERT_NE(read, nullptr);
        StrovaGeobodyPart *readPart = read->NthStrovaGeobody(0)->NthBodyPart(0);
        StrovaBlockUnit *readUnit = read->BlockUnitIdentifiedBy(blockUnit->Identifier());
        ASSERT_NE(readUnit, nullptr);
        ASSERT_EQ(readPart->BlockUnitCount(), 1);
        EXPECT_EQ(readPart->NthBlockUnit(0), readUnit);
        ASSERT_EQ(readUnit->CountOfGeobodies(), 1);
        EXPECT_EQ(readUnit->NthPart(0), readPart);
        // The identifiers read from the file serve only until the objects are found. After
        // relinking the list is gone and the pointers take its place.
        EXPECT_EQ(StrovaTestAccess::PartBlockUnitIds(*readPart), nullptr);
        StrovaGeobodyVolume *readVolume = readPart->NthGeobodyVolume(0);
        ASSERT_EQ(readVolume->SurfaceCount(), 2);
        EXPECT_EQ(readVolume->NthGeobodySurface(0)->Surface(), read->SectionIdentifiedBy(fault->Identifier()));
        // A separate check is needed because the comparison above would also pass if the lookup
        // and the link were both null.
        EXPECT_NE(readVolume->NthGeobodySurface(0)->Surface(), nullptr);
        EXPECT_EQ(readVolume->NthGeobodySurface(1)->Surface(),
                  read->ReferenceSurfaceIdentifiedBy(reference->Identifier()));
        EXPECT_NE(readVolume->NthGeobodySurface(1)->Surface(), nullptr);

        // Unlinking goes both ways, and so does deleting the part.
        EXPECT_EQ(readPart->DropBlockUnit(readUnit), 1);
        EXPECT_EQ(readUnit->CountOfGeobodies(), 0);
        EXPECT_EQ(readPart->DropBlockUnit(readUnit), 0);
        // Linked once more, so that deleting the part has a link to undo; otherwise a count of 0
        // on the block unit would prove nothing.
        readPart->AddBlockUnit(readUnit);
        EXPECT_EQ(read->NthStrovaGeobody(0)->DeleteBodyPart(readPart), 1);
        EXPECT_EQ(readUnit->CountOfGeobodies(), 0);
    }
}

// ---------------------------------------------------------------------------
// Drops of own, foreign and null objects

TEST_F(GeobodyTest, DropsActOnlyOnTheirOwnObjects)
{
    StrovaReferenceSurface *surface = NewReferenceSurface();
    StrovaGeobody *other = new StrovaGeobody(Text("G2"), model);
    StrovaGeobodyPart *ownPart = NewGridPart(geobody);
    StrovaGeobodyPart *foreignPart = NewGridPart(other);
    StrovaGeobodyVolume *ownVolume = ownPart->NthGeobodyVolume(0);
    StrovaGeobodyVolume *foreignVolume = foreignPart->NthGeobodyVolume(0);
    // Both parts get a second volume so that a wrong drop shows in the counts. With a single
    // volume the part would replace the dropped one at once, and the count would read 1 before and
    // after.
    ownPart->AddGeobodyVolume();
    foreignPart->AddGeobodyVolume();
    ownVolume->AddGeobodySurface(surface, StrovaGeobodySurface::TOP);
    foreignVolume->AddGeobodySurface(surface, StrovaGeobodySurface::TOP);
    new StrovaProperty(foreignPart->GridGeometry(0), Text("poro"), Text("porosity"), Text("frac"), -1.0f,
                       new float[1]{0.5f}, StrovaProperty::CELL_CENTERED);

    // Everything a drop may change, of both geobodies.
    auto state = [&]() {
        std::vector<int> counts;
        for (StrovaGeobody *body : {geobody, other}) {
            counts.push_back(body->GeobodyPartCount());
            for (int p = 0; p < body->GeobodyPartCount(); p++) {
                StrovaGeobodyPart *each = body->NthBodyPart(p);
                counts.push_back(each->GeometryCount());
                counts.push_back(each->PropertyCount());
                counts.push_back(each->CountOfVolumes());
                for (int v = 0; v < each->CountOfVolumes(); v++)
                    counts.push_back(each->NthGeobodyVolume(v)->SurfaceCount());
            }
        }
        return counts;
    };

    struct Case
    {
        const char *name;
        std::function<void()> drop;
    };
    // Each call names an object of the other geobody or null. The cases run one after another on
    // the same objects, which works because none of them may change anything.
    std::vector<Case> unchanged = {
        {"DeleteBodyPart foreign", [&] { EXPECT_EQ(geobody->DeleteBodyPart(foreignPart), 0); }},
        {"DeleteBodyPart null", [&] { EXPECT_EQ(geobody->DeleteBodyPart(nullptr), 0); }},
        {"DropGeometry foreign", [&] { ownPart->DropGeometry(foreignPart->GridGeometry(0)); }},
        {"DropGeometry null", [&] { ownPart->DropGeometry(nullptr); }},
        {"DropGeobodyVolume foreign", [&] { ownPart->DropGeobodyVolume(foreignVolume); }},
        {"DropGeobodyVolume null", [&] { ownPart->DropGeobodyVolume(nullptr); }},
        {"DropGeobodySurface foreign", [&] { ownVolume->DropGeobodySurface(foreignVolume->NthGeobodySurface(0)); }},
        {"DropGeobodySurface null",
         [&] { ownVolume->DropGeobodySurface(static_cast<StrovaGeobodySurface *>(nullptr)); }},
    };
    for (const Case &c : unchanged) {
        SCOPED_TRACE(c.name);
        std::vector<int> before = state();
        c.drop();
        EXPECT_EQ(state(), before);
    }

    // Now each drop gets an object of its own. After each one the other geobody is checked too,
    // where it could have been hit by mistake.
    ownVolume->DropGeobodySurface(ownVolume->NthGeobodySurface(0));
    EXPECT_EQ(ownVolume->SurfaceCount(), 0);
    EXPECT_EQ(foreignVolume->SurfaceCount(), 1);
    ownPart->DropGeobodyVolume(ownVolume);
    EXPECT_EQ(ownPart->CountOfVolumes(), 1);
    EXPECT_EQ(foreignPart->CountOfVolumes(), 2);
    ownPart->DropGeometry(ownPart->GridGeometry(0));
    EXPECT_EQ(ownPart->GeometryCount(), 0);
    EXPECT_EQ(foreignPart->GeometryCount(), 1);
    // The part refused when asked of the wrong geobody is accepted by its owner, which shows that
    // the earlier 0 was due to the ownership.
    EXPECT_EQ(other->DeleteBodyPart(foreignPart), 1);
    EXPECT_EQ(other->GeobodyPartCount(), 0);
    // What remains is the part of the fixture and ownPart, which has lost its geometry but is
    // still a part.
    EXPECT_EQ(geobody->GeobodyPartCount(), 2);
}

// Deleting a part of a saved model removes its geometry's data file with the
// next save in place and leaves the other part's.
TEST_F(GeobodyTest, DeleteBodyPartSchedulesTheGeometryFiles)
{
    StrovaGeobodyPart *gridPart = NewGridPart(geobody);
    StrovaGeobodyPart *kept = NewGridPart(geobody);
    // The identifiers are copied now, because the geometry cannot be asked for its own once the
    // part is deleted.
    int gone = gridPart->GridGeometry(0)->Identifier();
    int stays = kept->GridGeometry(0)->Identifier();
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    std::string base = Path("m.bin");
    // The data of a geometry lie beside the model file, under its name with a dot and the
    // identifier of the geometry added.
    ASSERT_TRUE(FileExists(base + "." + N(gone)));
    // Deleting only notes the file for removal; the save that follows, without a path and so in
    // place, carries it out.
    ASSERT_EQ(geobody->DeleteBodyPart(gridPart), 1);
    ASSERT_EQ(model->ArchiveModel(), 1);
    EXPECT_FALSE(FileExists(base + "." + N(gone)));
    EXPECT_TRUE(FileExists(base + "." + N(stays)));
}

// A geobody record cut at any byte fails the read cleanly.
TEST_F(GeobodyTest, GeobodyRecordCutAnywhereFailsCleanly)
{
    StrovaGeobodyPart *gridPart = NewGridPart(geobody);
    new StrovaProperty(gridPart->GridGeometry(0), Text("poro"), Text("porosity"), Text("frac"), -1.0f,
                       new float[1]{0.5f}, StrovaProperty::CELL_CENTERED);
    StrovaColor red(&context, 200, 10, 20, Text("red"));
    gridPart->SetColor(red);
    // With the property, the colour and this second volume with its surface, the record has every
    // kind of nested record used here, so the cuts fall inside each of them.
    gridPart->AddGeobodyVolume()->AddGeobodySurface(NewReferenceSurface(), StrovaGeobodySurface::INTERIOR);
    for (int version : {27, 36}) {
        for (short binary : {1, 0}) {
            SCOPED_TRACE(FormName(binary) + " " + N(version));
            UseRecordForm(context, binary, version);
            std::string whole = Written(*geobody);
            // The bound includes the full length. With a record of 100 bytes the cuts 0 to 99 have
            // to fail, and cut 100 has to succeed, which shows that the failures came from the
            // missing bytes.
            for (size_t cut = 0; cut <= whole.size(); cut++) {
                // Each cut but the last leaves a failure in the context; it must be cleared, or
                // the next read would be judged by the one before.
                myfresetfailure(&context);
                StrovaGeobody *read = nullptr;
                ReadFromBytes(whole.substr(0, cut),
                              [&](FILE *file) { read = StrovaTestAccess::ReadRecord<StrovaGeobody>(context, file); });
                // Even with no bytes at all an object comes back. It may be filled only in part,
                // and its destructor has to cope with that when it is deleted below.
                ASSERT_NE(read, nullptr);
                if (cut < whole.size())
                    EXPECT_TRUE(myfreadfailed(&context)) << cut;
                else
                    EXPECT_FALSE(myfreadfailed(&context)) << cut;
                delete read;
            }
            myfresetfailure(&context);
        }
    }
}
