// Surfaces, reference surfaces and IJ surfaces: how they are built, what they
// answer, what they remove, their records in the model file and their share
// of the model's wireframe file.

#include "model_files.hpp"
#include "record_io.hpp"
#include "test_files.hpp"
#include "test_access.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaArray.h"
#include "StrovaColor.h"
#include "StrovaGeometry.h"
#include "StrovaProperty.h"
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaIJSurface.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSurface.h"
#include "StrovaTripletArray.h"
#include "cSetStrovaReferenceSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Missing value passed to nearly every surface here. Binary records hold it as a 32-bit float and
// text records print it as "-999", so the expected text below depends on this exact number.
const float kMissing = -999.0f;

// Shared helpers for the surface tests. Each one sets the record form on the fixture's context
// before it writes or reads, because the archive calls take no form or version of their own. Bytes
// must be read with the same form and version that wrote them. Surfaces made on the fixture's
// model belong to that model, while objects made by Read belong to the test.
class SurfaceTest : public NorthModelTest
{
protected:
    // The setting stays on the context until the next call, so a test that calls ArchiveObject
    // directly, without Written, has to call Form first.
    void Form(short binary, int version) { UseRecordForm(context, binary, version); }
    // The record the object writes in that form at that version.
    template <class T>
    std::string Written(T &object, short binary, int version)
    {
        Form(binary, version);
        return BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveObject(object, file); });
    }
    // The object read from bytes at that version, the caller's to delete;
    // consumed gets how far the reader went.
    template <class T>
    T *Read(const std::string &bytes, short binary, int version, long *consumed = nullptr)
    {
        // Must come before the reader runs. The same bytes mean different fields at another
        // version, since lists, flags and identifiers are present or absent by version.
        Form(binary, version);
        T *object = nullptr;
        long read = ReadFromBytes(bytes, [&](FILE *file) { object = StrovaTestAccess::ReadRecord<T>(context, file); });
        // Tests compare this with the record's length, which shows a reader that stops early as
        // well as one that runs on into whatever follows.
        if (consumed != nullptr)
            *consumed = read;
        // The damaged-record tests count on getting an object even after a failed read, so the
        // result has to be owned and deleted whether or not the read succeeded.
        return object;
    }
    std::string WrittenWireframe(StrovaSurface &surface, short binary, int version)
    {
        Form(binary, version);
        FILE *file = tmpfile();
        // An EXPECT with a plain return, because the fatal ASSERT macros only work in functions
        // that return void.
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return std::string();
        // The wireframe share is written on its own, apart from the surface's record, so it needs
        // this separate pair of helpers.
        StrovaTestAccess::ArchiveSurfaceWireframe(surface, file);
        std::string bytes = StreamBytes(file);
        fclose(file);
        return bytes;
    }
    // Reads the wireframe share from bytes; gives how far it read.
    long ReadWireframe(StrovaSurface &surface, const std::string &bytes, short binary, int version)
    {
        Form(binary, version);
        FILE *file = tmpfile();
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return -1;
        fwrite(bytes.data(), 1, bytes.size(), file);
        // The stream has just been written and now stands at its end. Rewinding puts the reader on
        // the first byte and is also the step required between writing and reading one stream. It
        // makes the later ftell equal to the number of bytes consumed.
        rewind(file);
        StrovaTestAccess::ReadSurfaceWireframe(surface, model, file);
        long consumed = ftell(file);
        fclose(file);
        return consumed;
    }

    // 2 x 2 plain nodes from (0, 0) with X, Y and Z given, all X first.
    StrovaReferenceSurface *Plain(const std::vector<float> &triplets, StrovaSurface::SurfaceType type)
    {
        std::vector<float> copy = triplets;
        return new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, kMissing,
                                          copy.empty() ? nullptr : copy.data(), type);
    }
    // Tests use 0 and 1 for the axes behind X and Y, and 2 for the system's Z axis.
    StrovaCoordinateSystemAxis *SystemAxis(int n) { return model->CoordinateSystem()->Axis(n); }
};

// ---------------------------------------------------------------------------
// Building

TEST_F(SurfaceTest, EveryPublicConstructorMakesOneIJSurfaceAndJoinsTheModel)
{
    float values[6] = {1, 2, 3, 4, 5, 6};
    float triplets[18] = {0, 1, 2, 0, 1, 2, 5, 5, 5, 6, 6, 6, 1, 2, 3, 4, 5, 6};
    struct Case
    {
        const char *label;
        StrovaReferenceSurface *surface;
        int iLow, iCount, jLow, jCount;
        bool related;
        float z11;
    };
    // A braced list is evaluated from left to right, so the surfaces join the model in the order
    // written here. The checks below use that: case n must be the model's surface n, and its type
    // must be types[n]. Reordering the cases means reordering types too.
    std::vector<Case> cases = {
        {"axes",
         new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 100.0f, 10.0f, 1, 3, 200.0f, 5.0f, 2, 2,
                                    kMissing, StrovaSurface::FAULT),
         1, 3, 2, 2, true, 0.0f},
        {"axes and values",
         new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 100.0f, 10.0f, 0, 3, 200.0f, 5.0f, 0, 2,
                                    kMissing, values, StrovaSurface::HORIZON),
         0, 3, 0, 2, true, 5.0f},
        {"plain",
         new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 3, 0, 2, kMissing, StrovaSurface::SALT_DOME),
         0, 3, 0, 2, false, 0.0f},
        {"missing value only",
         new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, kMissing, StrovaSurface::OIL_CONTACT), 0, 0, 0,
         0, false, 0.0f},
        {"triplets",
         new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 3, 0, 2, kMissing, triplets,
                                    StrovaSurface::WATER_CONTACT),
         0, 3, 0, 2, false, 5.0f},
    };
    const StrovaSurface::SurfaceType types[] = {StrovaSurface::FAULT, StrovaSurface::HORIZON, StrovaSurface::SALT_DOME,
                                                StrovaSurface::OIL_CONTACT, StrovaSurface::WATER_CONTACT};
    // Fatal on purpose: the loop looks surfaces up by position. The five were never handed to the
    // model explicitly, so the count shows that the constructors did it.
    ASSERT_EQ(model->ReferenceSurfaceCount(), 5);
    for (size_t n = 0; n < cases.size(); n++) {
        const Case &c = cases[n];
        SCOPED_TRACE(c.label);
        StrovaReferenceSurface *surface = c.surface;
        EXPECT_EQ(model->NthStrovaReferenceSurface(static_cast<int>(n)), surface);
        EXPECT_EQ(model->ReferenceSurfaceIdentifiedBy(surface->Identifier()), surface);
        EXPECT_EQ(surface->IsA(), S_StrovaReferenceSurface);
        EXPECT_EQ(surface->Type(), types[n]);
        EXPECT_EQ(surface->ParentModel(), model);
        EXPECT_EQ(surface->Color(), nullptr);
        EXPECT_EQ(surface->TriangulatedSurface(), nullptr);
        EXPECT_EQ(surface->PropertyCount(), 0);
        ASSERT_EQ(surface->IJSurfaceCount(), 1);
        // Positions outside the list, past the end or negative, give null.
        EXPECT_EQ(surface->NthIJSurface(1), nullptr);
        EXPECT_EQ(surface->NthIJSurface(-1), nullptr);

        StrovaIJSurface *ij = surface->NthIJSurface(0);
        EXPECT_EQ(ij->IsA(), S_StrovaIJSurface);
        EXPECT_EQ(ij->ParentSurface(), surface);
        EXPECT_EQ(ij->ParentModel(), model);
        // The surface, its IJ surface and that one's grid take identifiers in this order.
        EXPECT_EQ(ij->Identifier(), surface->Identifier() + 1);
        EXPECT_EQ(ij->Grid()->Identifier(), ij->Identifier() + 1);
        // Only the order is checked here, not adjacency: the coordinate array's identifier comes
        // somewhere after the grid's.
        EXPECT_GT(ij->Geometry()->Identifier(), ij->Grid()->Identifier());
        EXPECT_EQ(surface->SurfaceIJIdentifiedBy(ij->Identifier()), ij);
        // The surface's own identifier is real but is not that of an IJ surface, so this lookup
        // must not find it.
        EXPECT_EQ(surface->SurfaceIJIdentifiedBy(surface->Identifier()), nullptr);
        EXPECT_EQ(ij->Geometry()->Grid(), ij->Grid());
        EXPECT_EQ(ij->Geometry()->MissingValue(), kMissing);
        EXPECT_EQ(ij->Geometry()->IsLoaded(), 1);
        EXPECT_EQ(ij->Geometry()->HasChanged(), 1);
        EXPECT_EQ(ij->SurfaceCellCount(), 0);
        EXPECT_EQ(ij->SurfaceGridCount(), 0);
        EXPECT_EQ(ij->StairSteppedFaultCount(), 0);
        EXPECT_EQ(ij->NthSurfaceCell(0), nullptr);

        StrovaGrid *grid = ij->Grid();
        ASSERT_EQ(grid->Dimensions(), 2);
        EXPECT_EQ(grid->Axis(0)->LowBound(), c.iLow);
        EXPECT_EQ(grid->Axis(0)->Count(), c.iCount);
        EXPECT_EQ(grid->Axis(1)->LowBound(), c.jLow);
        EXPECT_EQ(grid->Axis(1)->Count(), c.jCount);
        // Only the constructors that take an origin and a step tie the grid axes to the coordinate
        // system. The others leave both axes without a related one.
        EXPECT_EQ(grid->Axis(0)->RelatedCoordinateSystemAxis(), c.related ? SystemAxis(0) : nullptr);
        EXPECT_EQ(grid->Axis(1)->RelatedCoordinateSystemAxis(), c.related ? SystemAxis(1) : nullptr);
        // One step in from both low bounds. For "axes" that is node (2, 3), inside the grid but
        // without Z values, so 0. For "missing value only" the grid has no nodes and (1, 1) lies
        // outside, which also gives 0.
        EXPECT_EQ(ij->ZValueAt(c.iLow + 1, c.jLow + 1), c.z11);
    }
    StrovaGridAxis *i = cases[0].surface->NthIJSurface(0)->Grid()->Axis(0);
    EXPECT_EQ(i->Origin(), 100.0f);
    EXPECT_EQ(i->Step(), 10.0f);
    EXPECT_EQ(cases[0].surface->NthIJSurface(0)->Grid()->Axis(1)->Origin(), 200.0f);
    // Triplets: X, Y and Z each from their own block.
    StrovaTripletArray *t = cases[4].surface->NthIJSurface(0)->Geometry();
    float x, y, z;
    // Node (2, 1) is entry 2 + 1 * 3 = 5 of each six-value block: entry 5 for X, 11 for Y and 17
    // for Z, giving 2, 6 and 6.
    t->XYZAt(2, 1, x, y, z);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(y, 6.0f);
    EXPECT_EQ(z, 6.0f);
}

// Unlike a reference surface, a plain StrovaSurface does not join the model it is built on. The
// test therefore owns it, and the unique_ptr deletes it at the end of the body, before the fixture
// is torn down.
TEST_F(SurfaceTest, PlainSurfaceOfTheBaseClassBelongsToItsCaller)
{
    std::unique_ptr<StrovaSurface> surface(
        new StrovaSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, kMissing, StrovaSurface::UNCONFORMITY));
    EXPECT_EQ(model->ReferenceSurfaceCount(), 0);
    EXPECT_EQ(surface->IsA(), S_StrovaSurface);
    EXPECT_EQ(surface->Type(), StrovaSurface::UNCONFORMITY);
    EXPECT_EQ(surface->IJSurfaceCount(), 1);
    float values[4] = {7, 8, 9, 10};
    std::unique_ptr<StrovaSurface> mapped(new StrovaSurface(model, StrovaCoordinateSystem::LUF, SystemAxis(0), 0.0f,
                                                            1.0f, 0, 2, SystemAxis(1), 0.0f, 1.0f, 0, 2, kMissing,
                                                            values, StrovaSurface::LEASE_BOUNDARY));
    // Entry 1 + 1 * 2 = 3 of the values, the last one.
    EXPECT_EQ(mapped->NthIJSurface(0)->ZValueAt(1, 1), 10.0f);
    EXPECT_EQ(mapped->Type(), StrovaSurface::LEASE_BOUNDARY);
}

// An object answers yes for its own class and for the classes above it, and no for those below or
// beside it. The plain surface denies being a reference surface, and the IJ surface shares only
// the history-object and object levels with the other two.
TEST_F(SurfaceTest, TypeQuestionsPassUpTheClasses)
{
    StrovaReferenceSurface *reference = Plain({}, StrovaSurface::HORIZON);
    std::unique_ptr<StrovaSurface> plain(
        new StrovaSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, kMissing, StrovaSurface::HORIZON));
    StrovaIJSurface *ij = reference->NthIJSurface(0);
    struct Case
    {
        _StrovaObjectType type;
        STROVABOOL reference, surface, ij;
    };
    // Each row gives a type and then the answers expected from the reference surface, the plain
    // surface and the IJ surface.
    const Case cases[] = {
        {S_StrovaReferenceSurface, 1, 0, 0}, {S_StrovaSurface, 1, 1, 0}, {S_StrovaWireframeOwner, 1, 1, 0},
        {S_StrovaHistoryObject, 1, 1, 1},    {S_StrovaObject, 1, 1, 1},  {S_StrovaIJSurface, 0, 0, 1},
        {S_StrovaGeometry, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(reference->IsOfType(c.type), c.reference);
        EXPECT_EQ(plain->IsOfType(c.type), c.surface);
        EXPECT_EQ(ij->IsOfType(c.type), c.ij);
    }
}

// ---------------------------------------------------------------------------
// Z at a node

TEST_F(SurfaceTest, ZValueAtCountsFromTheLowBoundsAndGivesZeroOutsideTheGrid)
{
    // 3 x 2 nodes, I from 2, J from -1; Z of node (i, j) is 10 i + j.
    float triplets[18] = {0};
    float zs[6] = {19, 29, 39, 20, 30, 40};
    // The Z block follows six X and six Y entries, hence 12. The row for J = -1 comes first: 10 *
    // 2 - 1 = 19, then 29 and 39. The row for J = 0 follows with 20, 30 and 40.
    for (int n = 0; n < 6; n++)
        triplets[12 + n] = zs[n];
    StrovaReferenceSurface *surface = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 2, 3, -1, 2,
                                                                 kMissing, triplets, StrovaSurface::HORIZON);
    StrovaIJSurface *ij = surface->NthIJSurface(0);
    struct Case
    {
        int i, j;
        float z;
    };
    const Case cases[] = {
        {2, 0, 20},
        {3, 0, 30},
        {4, 0, 40},
        {2, -1, 19},
        {4, -1, 39},
        // Outside: below and above either axis, and the corners beyond.
        {1, 0, 0},
        {5, 0, 0},
        {2, -2, 0},
        {2, 1, 0},
        {5, 1, 0},
        {0, 0, 0},
        {-2147483647 - 1, 0, 0},
        {2147483647, 2147483647, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ij->ZValueAt(c.i, c.j), c.z) << c.i << ", " << c.j;
}

TEST_F(SurfaceTest, ZValueAtFollowsTheValuesGivenWithAxesTiedToTheSystem)
{
    // I count 4: node (iLow + 2, jLow + 1) is entry 2 + 4.
    float values[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    StrovaReferenceSurface *surface =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0.0f, 25.0f, 5, 4, 0.0f, 25.0f, 7, 3, kMissing,
                                   values, StrovaSurface::HORIZON);
    StrovaIJSurface *ij = surface->NthIJSurface(0);
    EXPECT_EQ(ij->ZValueAt(5 + 2, 7 + 1), values[2 + 4]);
    EXPECT_EQ(ij->ZValueAt(8, 9), 11.0f);
    EXPECT_EQ(ij->ZValueAt(9, 9), 0.0f);
    // X and Y come from the axes, not from stored values.
    EXPECT_EQ(ij->Geometry()->IsCalculated(0), 1);
    // Z was given as values, so it counts as stored, unlike X and Y.
    EXPECT_EQ(ij->Geometry()->IsCalculated(2), 0);
}

// Absent Z values read as 0, the same answer as for a node outside the grid, and not as the
// surface's missing value of -999.
TEST_F(SurfaceTest, WithoutZValuesEveryNodeGivesZero)
{
    StrovaReferenceSurface *surface = Plain({}, StrovaSurface::HORIZON);
    StrovaIJSurface *ij = surface->NthIJSurface(0);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            EXPECT_EQ(ij->ZValueAt(i, j), 0.0f);
    // This constructor makes a grid with no nodes, so even (0, 0) lies outside it.
    StrovaReferenceSurface *empty =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, kMissing, StrovaSurface::HORIZON);
    EXPECT_EQ(empty->NthIJSurface(0)->ZValueAt(0, 0), 0.0f);
}

// ---------------------------------------------------------------------------
// Colour, lookups and removal

TEST_F(SurfaceTest, ColourIsCopiedOrAdoptedAndClearedByNull)
{
    StrovaReferenceSurface *surface = Plain({}, StrovaSurface::HORIZON);
    // Lives on the stack, so the surface may only copy it. The reference overload does so, which
    // is why the pointer compared below must differ.
    StrovaColor red(&context, 1.0f, 0.0f, 0.0f, Text("red"));
    surface->SetColor(red);
    ASSERT_NE(surface->Color(), nullptr);
    EXPECT_NE(surface->Color(), &red);
    EXPECT_STREQ(surface->Color()->ColorName(), "red");
    // The pointer overload takes this very object over, so the test must not delete it afterwards.
    StrovaColor *blue = new StrovaColor(&context, 0.0f, 0.0f, 1.0f, Text("blue"));
    surface->SetColor(blue);
    EXPECT_EQ(surface->Color(), blue);
    // Giving the same colour again keeps it.
    surface->SetColor(blue);
    // Setting the colour already held must not delete it first: the name read on the next line
    // would then come from freed memory.
    EXPECT_EQ(surface->Color(), blue);
    EXPECT_STREQ(surface->Color()->ColorName(), "blue");
    // A copy of the held colour replaces it without reading a deleted one.
    surface->SetColor(*surface->Color());
    ASSERT_NE(surface->Color(), nullptr);
    EXPECT_STREQ(surface->Color()->ColorName(), "blue");
    // A literal null can only select the pointer overload, and there it means "no colour".
    surface->SetColor(nullptr);
    EXPECT_EQ(surface->Color(), nullptr);
}

TEST_F(SurfaceTest, LookupsOfWhatASurfaceCannotHoldYetGiveNull)
{
    StrovaReferenceSurface *surface = Plain({}, StrovaSurface::HORIZON);
    // Tries 0, a small number and two identifiers really in use, so that neither a default nor
    // another kind of object passes for a match.
    for (int id : {0, 1, surface->Identifier(), surface->NthIJSurface(0)->Identifier()}) {
        EXPECT_EQ(surface->SurfaceTriangulatedIdentifiedBy(id), nullptr);
        EXPECT_EQ(surface->PropertyIdentifiedBy(id), nullptr);
    }
    EXPECT_EQ(surface->NthStrovaProperty(0), nullptr);
    EXPECT_EQ(surface->PropertyNamed(Text("porosity")), nullptr);
    EXPECT_EQ(surface->DropStrovaProperty(nullptr), 0);
    // The answer is 1 while the model has not been archived. The tests that archive first get 0
    // from the same call straight afterwards.
    EXPECT_EQ(surface->AnyFileTruncated(), 1);
    // A group the surface does not hold is not its to delete.
    EXPECT_EQ(surface->CountOfPropertyGroup(), 0);
    EXPECT_EQ(surface->DeletePropertyGroup(nullptr), 0);
    EXPECT_EQ(surface->NthPropertyGroup(0), nullptr);
}

// Dropping is refused with 0 in three cases: a null pointer, an IJ surface held by another
// surface, and the last one left. A surface built in memory therefore keeps at least one.
TEST_F(SurfaceTest, DropIJSurfaceKeepsTheLastAndLeavesOthersAlone)
{
    StrovaReferenceSurface *surface = Plain({}, StrovaSurface::HORIZON);
    StrovaReferenceSurface *other = Plain({}, StrovaSurface::HORIZON);
    StrovaIJSurface *first = surface->NthIJSurface(0);
    EXPECT_EQ(surface->DropIJSurface(first), 0);
    EXPECT_EQ(surface->IJSurfaceCount(), 1);
    EXPECT_EQ(surface->DropIJSurface(nullptr), 0);

    // Building it with the surface as parent is enough to add it at the end of the surface's list,
    // with no separate call.
    StrovaIJSurface *second = new StrovaIJSurface(surface, StrovaCoordinateSystem::LUF, 0, 3, 0, 3, kMissing);
    ASSERT_EQ(surface->IJSurfaceCount(), 2);
    EXPECT_EQ(surface->NthIJSurface(1), second);
    EXPECT_EQ(second->ParentSurface(), surface);
    EXPECT_EQ(surface->SurfaceIJIdentifiedBy(second->Identifier()), second);
    // Another surface's IJ surface is not this one's to drop.
    EXPECT_EQ(surface->DropIJSurface(other->NthIJSurface(0)), 0);
    EXPECT_EQ(other->IJSurfaceCount(), 1);
    EXPECT_EQ(surface->IJSurfaceCount(), 2);

    // Now that there are two, the very one refused above can go. The list closes up, so second
    // moves from position 1 to 0.
    EXPECT_EQ(surface->DropIJSurface(first), 1);
    ASSERT_EQ(surface->IJSurfaceCount(), 1);
    EXPECT_EQ(surface->NthIJSurface(0), second);
    // The rule protects whichever one is left, not the one the surface was built with.
    EXPECT_EQ(surface->DropIJSurface(second), 0);
}

// ---------------------------------------------------------------------------
// The record in the model file

class SurfaceRecordTest : public SurfaceTest
{
protected:
    // 2 x 2 plain nodes, kind HORIZON, no colour.
    void SetUp() override
    {
        // The base set-up has to run first, because Plain builds the surface on the fixture's
        // model.
        SurfaceTest::SetUp();
        surface = Plain({}, StrovaSurface::HORIZON);
        ij = surface->NthIJSurface(0);
        // Expected records are built from these live identifiers instead of fixed numbers, so they
        // still hold if set-up takes more or fewer identifiers.
        r = surface->Identifier();
        s = ij->Identifier();
        g = ij->Grid()->Identifier();
        t = ij->Geometry()->Identifier();
    }

    // The binary grid record: identifier, the legacy float before 32,
    // orientation LUF, two plain axes of 2 nodes from 0, the legacy int before 32.
    std::string GridBytes(int version) const
    {
        // Per axis: the related system axis's identifier (0 for none), low bound, count, then
        // origin and step as floats. A tied axis fills the same slots, for instance its
        // identifier, 0, 2, 100.0 and 10.0.
        std::string axis = Ints({0, 0, 2}) + Float32(0.0f) + Float32(0.0f);
        std::string bytes = Int32(g);
        // The two legacy fields sit on either side of the axes, the float here and the int at the
        // end. Both are tested against the same version, so they appear or vanish together.
        if (Before(version, kGridLegacyFieldsDroppedFrom))
            bytes += Float32(0.0f);
        bytes += Ints({0, 2}) + axis + axis;
        if (Before(version, kGridLegacyFieldsDroppedFrom))
            bytes += Int32(0);
        return bytes;
    }
    // The same fields in the same order as GridBytes, one per line, with a heading line before the
    // grid and before each axis. A change to one layout has to be made in the other.
    std::string GridText(int version) const
    {
        std::string axis = Lines({"; Grid Axis", "0", "0", "2", "0", "0"});
        std::string text = Lines({"; Grid", N(g)});
        if (Before(version, kGridLegacyFieldsDroppedFrom))
            text += Lines({"0"});
        text += Lines({"0", "2"}) + axis + axis;
        if (Before(version, kGridLegacyFieldsDroppedFrom))
            text += Lines({"0"});
        return text;
    }

    // Both belong to the fixture's model and are not deleted here.
    StrovaReferenceSurface *surface = nullptr;
    StrovaIJSurface *ij = nullptr;
    // Identifiers, in this order, of the surface, its IJ surface, that one's grid and its
    // coordinate array.
    int r = 0, s = 0, g = 0, t = 0;
};

TEST_F(SurfaceRecordTest, BinaryAndTextRecordsAtEachLayout)
{
    struct Case
    {
        int version;
        short binary;
        std::string bytes;
    };
    // In versions 36, 22 and 19 the coordinate array is only its missing value and identifier t.
    // In versions 12 and 9 it has no identifier, and three lengths, all 0 here, stand for the X, Y
    // and Z blocks. The reference surface's identifier closes the record in every layout, so a
    // field skipped or read twice before it shows up as a wrong identifier.
    const std::vector<Case> cases = {
        // Kind, colour flag, properties, groups, triangulated flag, then the
        // IJ-surface list with one record, then the identifier.
        {36, 1, Ints({4, 0, 0, 0, 0, 1, s}) + GridBytes(36) + Float32(kMissing) + Int32(t) + Int32(r)},
        {36, 0,
         Lines({"; Reference Surface", "; Surface", "4", "0", "0", "0", "0", "1", "; Surface", N(s)}) + GridText(36) +
             Lines({"; Triplet Array", "-999", N(t), "; Reference Surface id", N(r)})},
        // The first IJ surface inline, without its identifier, ahead of the kind.
        {22, 1, GridBytes(22) + Float32(kMissing) + Int32(t) + Ints({4, 0, 0, 0, 0}) + Int32(r)},
        {22, 0,
         Lines({"; Reference Surface", "; Surface"}) + GridText(22) +
             Lines({"; Triplet Array", "-999", N(t), "4", "0", "0", "0", "0", "; Reference Surface id", N(r)})},
        // Version 19: kind and colour flag, nothing of properties.
        {19, 1, GridBytes(19) + Float32(kMissing) + Int32(t) + Ints({4, 0}) + Int32(r)},
        // Version 12: coordinates inline, an empty outline, then the kind.
        {12, 1, GridBytes(12) + Float32(kMissing) + Ints({0, 0, 0}) + Ints({0, 0}) + Int32(4) + Int32(r)},
        // Version 9: coordinates inline (none held here), an empty outline
        // in place of the kind, no colour flag.
        {9, 1, GridBytes(9) + Float32(kMissing) + Ints({0, 0, 0}) + Ints({0, 0}) + Int32(r)},
        {9, 0,
         Lines({"; Reference Surface", "; Surface"}) + GridText(9) +
             Lines({"; Triplet Array", "-999", "0", "0", "0", "; edge set", "0", "0", "; Reference Surface id", N(r)})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        EXPECT_EQ(Written(*surface, c.binary, c.version), c.bytes);

        // Read back: the same surface record, written again the same way.
        StrovaTestAccess::IdCounter(context) = 1;
        long consumed = 0;
        std::unique_ptr<StrovaReferenceSurface> read(
            Read<StrovaReferenceSurface>(c.bytes, c.binary, c.version, &consumed));
        EXPECT_FALSE(myfreadfailed(&context));
        // The whole record and nothing more. In the model file another record would follow
        // directly, and being off by one field would spoil it.
        EXPECT_EQ(consumed, static_cast<long>(c.bytes.size()));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Identifier(), r);
        EXPECT_EQ(read->IsA(), S_StrovaReferenceSurface);
        // Version 9 has no kind in its record, so the surface read gets AUXILLIARY even though a
        // HORIZON was written.
        EXPECT_EQ(read->Type(),
                  Since(c.version, kSurfaceKindFrom) ? StrovaSurface::HORIZON : StrovaSurface::AUXILLIARY);
        // Reading alone ties the record to nothing above it. The links to the model and from the
        // IJ surface to its parent stay null until Relink.
        EXPECT_EQ(read->ParentModel(), nullptr);
        ASSERT_EQ(read->IJSurfaceCount(), 1);
        StrovaIJSurface *readIJ = read->NthIJSurface(0);
        EXPECT_EQ(readIJ->ParentSurface(), nullptr);
        // Records older than the IJ-surface list do not carry the IJ surface's identifier, so the
        // one read must come back with another. That holds even though the identifier counter was
        // put back to 1 just before the read.
        if (Since(c.version, kIJSurfacesFrom)) {
            EXPECT_EQ(readIJ->Identifier(), s);
        } else {
            EXPECT_NE(readIJ->Identifier(), s);
        }
        EXPECT_EQ(readIJ->Grid()->Identifier(), g);
        // The array and its grid are already joined by the read itself, without waiting for
        // Relink.
        EXPECT_EQ(readIJ->Geometry()->Grid(), readIJ->Grid());
        if (Since(c.version, kGeometryFilesFrom)) {
            EXPECT_EQ(readIJ->Geometry()->Identifier(), t);
        }
        EXPECT_EQ(readIJ->Grid()->Axis(1)->Count(), 2);

        // Relinking sets pointers but does not hand the surface over: the unique_ptr still owns
        // it, and it goes before the model does.
        StrovaTestAccess::Relink(read.get(), model);
        EXPECT_EQ(read->ParentModel(), model);
        EXPECT_EQ(readIJ->ParentSurface(), read.get());
        EXPECT_EQ(readIJ->ParentModel(), model);
        if (Since(c.version, kGeometryFilesFrom)) {
            std::string again = Written(*read, c.binary, c.version);
            if (Since(c.version, kIJSurfacesFrom)) {
                EXPECT_EQ(again, c.bytes);
            } else {
                EXPECT_EQ(again.size(), c.bytes.size());
            }
        }
    }
}

// Version 9 holds explicit coordinates: those that follow a regular axis are
// made for the record and released after it.
TEST_F(SurfaceTest, VersionNineWritesComputedCoordinatesAndReleasesThem)
{
    // Z for nodes (0, 0), (1, 0), (0, 1) and (1, 1). X and Y come from the axes: 100 and 110 along
    // I, 200 and 205 along J.
    float zs[4] = {1.5f, 2.5f, 3.5f, 4.5f};
    StrovaReferenceSurface *mapped = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 100.0f, 10.0f, 0, 2,
                                                                200.0f, 5.0f, 0, 2, kMissing, zs, StrovaSurface::FAULT);
    StrovaIJSurface *ij = mapped->NthIJSurface(0);
    StrovaTripletArray *coordinates = ij->Geometry();
    // Lengths before the save: X is not stored and Z holds four values. The checks after the save
    // must find the same lengths.
    ASSERT_EQ(coordinates->StrovaGetXValueLength(), 0);
    ASSERT_EQ(coordinates->StrovaGetZValueLength(), 4);
    int xAxis = SystemAxis(0)->Identifier();
    int yAxis = SystemAxis(1)->Identifier();
    // Both axes name their system axis here, and both legacy grid fields are present because 9 is
    // before 32.
    std::string grid = Int32(ij->Grid()->Identifier()) + Float32(0.0f) + Ints({0, 2}) + Ints({xAxis, 0, 2}) +
                       Float32(100.0f) + Float32(10.0f) + Ints({yAxis, 0, 2}) + Float32(200.0f) + Float32(5.0f) +
                       Int32(0);
    std::string x = Int32(4) + Float32(100.0f) + Float32(110.0f) + Float32(100.0f) + Float32(110.0f);
    std::string y = Int32(4) + Float32(200.0f) + Float32(200.0f) + Float32(205.0f) + Float32(205.0f);
    std::string z = Int32(4) + Float32(1.5f) + Float32(2.5f) + Float32(3.5f) + Float32(4.5f);
    // After the blocks come two empty loop counts and the surface's identifier. No kind is written
    // at version 9, which is why the FAULT made above reads back as AUXILLIARY.
    std::string expected = grid + Float32(kMissing) + x + y + z + Ints({0, 0}) + Int32(mapped->Identifier());
    EXPECT_EQ(Written(*mapped, 1, 9), expected);
    // What was computed for the record is gone; what was held stays.
    EXPECT_EQ(coordinates->StrovaGetXValueLength(), 0);
    EXPECT_EQ(coordinates->StrovaGetYValueLength(), 0);
    EXPECT_EQ(coordinates->StrovaGetZValueLength(), 4);
    EXPECT_EQ(ij->ZValueAt(1, 1), 4.5f);

    // Read back, the values are held explicitly.
    std::unique_ptr<StrovaReferenceSurface> read(Read<StrovaReferenceSurface>(expected, 1, 9));
    EXPECT_FALSE(myfreadfailed(&context));
    StrovaTripletArray *readCoordinates = read->NthIJSurface(0)->Geometry();
    EXPECT_EQ(readCoordinates->StrovaGetXValueLength(), 4);
    // Node (0, 1) is entry 0 + 1 * 2 = 2, the third Z value.
    EXPECT_EQ(read->NthIJSurface(0)->ZValueAt(0, 1), 3.5f);
    EXPECT_EQ(read->Type(), StrovaSurface::AUXILLIARY);
}

// Coordinates still in their side file when a save at version 9 writes them
// inline are read for the record and stay in memory whole, those given and
// those made from the axes alike; the next save in place writes them all.
TEST_F(SurfaceTest, VersionNineSaveOfUnloadedCoordinatesKeepsThemForTheNextSave)
{
    struct Case
    {
        const char *name;
        bool explicitXY;
    };
    for (const Case &c : {Case{"coordinates given", true}, Case{"coordinates from the axes", false}}) {
        SCOPED_TRACE(c.name);
        // Each round starts with a fresh model, so surfaces and identifiers of the first case
        // cannot leak into the second. The new model takes the fixture's slot, and all the helpers
        // then use it.
        delete model;
        model = NewNorth();
        float zs[4] = {1.5f, 2.5f, 3.5f, 4.5f};
        // Both branches give the same four Z values and differ only in X and Y: stored per node in
        // the first, computed from origin and step in the second.
        StrovaReferenceSurface *surface =
            c.explicitXY ? Plain({0, 10, 0, 10, 0, 0, 20, 20, 1.5f, 2.5f, 3.5f, 4.5f}, StrovaSurface::HORIZON)
                         : new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 100.0f, 10.0f, 0, 2, 200.0f,
                                                      5.0f, 0, 2, kMissing, zs, StrovaSurface::HORIZON);
        int id = surface->Identifier();
        StrovaTripletArray *coordinates = surface->NthIJSurface(0)->Geometry();
        // 4 when the coordinates were given. For axes it is 0, as in the test before this one,
        // because X is computed and not stored.
        int heldX = coordinates->StrovaGetXValueLength();
        std::string first = Path(c.explicitXY ? "given25.bin" : "axes25.bin");
        std::string second = Path(c.explicitXY ? "given9.bin" : "axes9.bin");
        // Version 25 puts the coordinates into side files, and that is what makes the Unload below
        // possible: the values can be fetched again from there.
        ASSERT_EQ(model->ArchiveModel(Text(first), 1, 25), 1);
        ASSERT_EQ(coordinates->Unload(), 1);
        // Version 9 writes coordinates inside the record, so this save has to bring the unloaded
        // values back from the first file's side file before it can write them.
        ASSERT_EQ(model->ArchiveModel(Text(second), 1, 9), 1);
        ASSERT_EQ(coordinates->IsLoaded(), 1);
        // X and Y worked out from the axes for the record must not stay behind as stored values,
        // so the length has to equal what was held before any save.
        EXPECT_EQ(coordinates->StrovaGetXValueLength(), heldX);
        EXPECT_EQ(coordinates->StrovaGetZValueLength(), 4);
        EXPECT_EQ(surface->NthIJSurface(0)->ZValueAt(1, 1), 4.5f);

        // Without arguments the model saves to its latest path, the second file. That file is
        // opened below, so the check covers what this save wrote and not the version 9 save before
        // it.
        ASSERT_EQ(model->ArchiveModel(), 1);
        // A context of its own keeps the reopened model apart from the one in memory. It is
        // declared before the model so that it is destroyed after it.
        StrovaContext checking;
        std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&checking, Text(second)));
        ASSERT_NE(opened, nullptr);
        StrovaReferenceSurface *read = opened->ReferenceSurfaceIdentifiedBy(id);
        ASSERT_NE(read, nullptr);
        StrovaTripletArray *readCoordinates = read->NthIJSurface(0)->Geometry();
        // The reopened model may not have its coordinates in memory yet, so they are loaded before
        // the lengths and values are checked.
        ASSERT_EQ(readCoordinates->Load(), 1);
        EXPECT_EQ(readCoordinates->StrovaGetZValueLength(), 4);
        EXPECT_EQ(read->NthIJSurface(0)->ZValueAt(1, 1), 4.5f);
        EXPECT_EQ(read->NthIJSurface(0)->ZValueAt(0, 1), 3.5f);
    }
}

TEST_F(SurfaceRecordTest, ColourFlagFollowsTheColour)
{
    surface->SetColor(new StrovaColor(&context, 0.5f, 0.25f, 1.0f, Text("ochre")));
    // A colour record is its name followed by red, green and blue. The three numbers differ, so
    // swapped channels would show, and all are exact in binary, so plain equality works.
    std::string colour = StringValue("ochre") + Float32(0.5f) + Float32(0.25f) + Float32(1.0f);
    // Everything after the colour: no properties, no groups, no triangulated surface, then one IJ
    // surface and the closing identifier.
    std::string tail = Ints({0, 0, 0, 1, s}) + GridBytes(36) + Float32(kMissing) + Int32(t) + Int32(r);
    std::string withColour = Ints({4, 1}) + colour + tail;
    EXPECT_EQ(Written(*surface, 1, 36), withColour);
    std::unique_ptr<StrovaReferenceSurface> read(Read<StrovaReferenceSurface>(withColour, 1, 36));
    ASSERT_NE(read->Color(), nullptr);
    EXPECT_STREQ(read->Color()->ColorName(), "ochre");
    float red, green, blue;
    read->Color()->GetColor(red, green, blue);
    EXPECT_EQ(green, 0.25f);

    surface->SetColor(nullptr);
    EXPECT_EQ(Written(*surface, 1, 36), Ints({4, 0}) + tail);
    // A flag other than 1 means no colour follows.
    std::unique_ptr<StrovaReferenceSurface> two(Read<StrovaReferenceSurface>(Ints({4, 2}) + tail, 1, 36));
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(two->Color(), nullptr);
    // The closing identifier comes out right only if the reader took no colour bytes after the
    // flag.
    EXPECT_EQ(two->Identifier(), r);
}

TEST_F(SurfaceRecordTest, ThreeIJSurfacesAtThirtySixButOnlyTheFirstAtTwenty)
{
    // Three IJ surfaces that are easy to tell apart: 2 x 2, 3 x 3 with values, and a single node
    // with a missing value of its own, -1.
    float zs[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    StrovaIJSurface *second = new StrovaIJSurface(surface, StrovaCoordinateSystem::LUF, SystemAxis(0), 0.0f, 1.0f, 0, 3,
                                                  SystemAxis(1), 0.0f, 1.0f, 0, 3, kMissing, zs);
    StrovaIJSurface *third = new StrovaIJSurface(surface, StrovaCoordinateSystem::LUF, 0, 1, 0, 1, -1.0f, nullptr);
    ASSERT_EQ(surface->IJSurfaceCount(), 3);
    const int ids[3] = {s, second->Identifier(), third->Identifier()};

    std::string at36 = Written(*surface, 1, 36);
    std::unique_ptr<StrovaReferenceSurface> read36(Read<StrovaReferenceSurface>(at36, 1, 36));
    ASSERT_EQ(read36->IJSurfaceCount(), 3);
    for (int n = 0; n < 3; n++)
        EXPECT_EQ(read36->NthIJSurface(n)->Identifier(), ids[n]);
    EXPECT_EQ(read36->NthIJSurface(1)->Grid()->Axis(0)->Count(), 3);
    EXPECT_EQ(read36->NthIJSurface(2)->Geometry()->MissingValue(), -1.0f);

    // Version 20 has room for one IJ surface only and does not store its identifier, so the second
    // and third are not in the record at all.
    std::string at20 = Written(*surface, 1, 20);
    std::unique_ptr<StrovaReferenceSurface> read20(Read<StrovaReferenceSurface>(at20, 1, 20));
    ASSERT_EQ(read20->IJSurfaceCount(), 1);
    // The IJ surface read must not carry any of the three identifiers. The grid's identifier,
    // which this layout does keep, shows below that it is the first one that was written.
    for (int id : ids)
        EXPECT_NE(read20->NthIJSurface(0)->Identifier(), id);
    EXPECT_EQ(read20->NthIJSurface(0)->Grid()->Identifier(), g);
    EXPECT_EQ(read20->Identifier(), r);
}

TEST_F(SurfaceRecordTest, ASurfaceWithoutIJSurfacesStillWritesAnOldRecord)
{
    // The last 0 before the identifier is the IJ-surface count. Reading such a record is how the
    // test gets a surface with none, because the constructors make one and DropIJSurface refuses
    // to remove the last.
    std::string bytes = Ints({4, 0, 0, 0, 0, 0}) + Int32(r);
    std::unique_ptr<StrovaReferenceSurface> read(Read<StrovaReferenceSurface>(bytes, 1, 36));
    ASSERT_EQ(read->IJSurfaceCount(), 0);
    EXPECT_EQ(Written(*read, 1, 36), bytes);
    StrovaTestAccess::Relink(read.get(), model);
    // At version 22 the record has no IJ-surface count and begins with the grid, so something has
    // to be written in that place for the rest to be read correctly.
    std::string at22 = Written(*read, 1, 22);
    // An empty grid and a coordinate array without values stand in.
    std::unique_ptr<StrovaReferenceSurface> back(Read<StrovaReferenceSurface>(at22, 1, 22));
    EXPECT_FALSE(myfreadfailed(&context));
    ASSERT_EQ(back->IJSurfaceCount(), 1);
    EXPECT_EQ(back->NthIJSurface(0)->Grid()->NodeCount(0), 0);
    EXPECT_EQ(back->Identifier(), r);
}

// Surface properties cannot be made yet, but a surface record may hold
// property records: they belong to the surface read, which finds and drops
// them, and its record no longer holds a dropped one.
TEST_F(SurfaceRecordTest, PropertiesReadWithTheSurfaceBelongToIt)
{
    // A geometry's property supplies real property bytes for the surface's record. The grid is 2 x
    // 2 x 2, so node-centred data needs the eight values below.
    StrovaGeometry *geometry =
        new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, 0, 2), -999.0f);
    model->AddGeometry(geometry);
    float *values = new float[8]{1, 2, 3, 4, 5, 6, 7, 8};
    StrovaProperty *source = new StrovaProperty(geometry, Text("porosity"), Text("porosity"), Text("frac"), -999.0f,
                                                values, StrovaProperty::NODE_CENTERED);
    Form(1, 36);
    FILE *file = tmpfile();
    ASSERT_NE(file, nullptr);
    StrovaTestAccess::ArchiveObject(*source, file);
    std::string property = StreamBytes(file);
    fclose(file);
    ASSERT_FALSE(property.empty());

    std::string tail = Ints({0, 0, 1, s}) + GridBytes(36) + Float32(kMissing) + Int32(t) + Int32(r);
    // Kind 4, no colour, one property, then the property's own record. The tail continues with the
    // groups, the triangulated flag and the IJ-surface list.
    std::string bytes = Ints({4, 0, 1}) + property + tail;
    std::unique_ptr<StrovaReferenceSurface> read(Read<StrovaReferenceSurface>(bytes, 1, 36));
    EXPECT_FALSE(myfreadfailed(&context));
    ASSERT_EQ(read->PropertyCount(), 1);
    StrovaProperty *held = read->NthStrovaProperty(0);
    // The held property and the source are two objects with one identifier. The refused drop below
    // therefore shows that DropStrovaProperty goes by the object given and not by its identifier.
    EXPECT_EQ(held->Identifier(), source->Identifier());
    EXPECT_EQ(read->PropertyNamed(Text("porosity")), held);
    // Names have to match in full: the beginning of a name finds nothing.
    EXPECT_EQ(read->PropertyNamed(Text("poro")), nullptr);
    EXPECT_EQ(read->PropertyIdentifiedBy(source->Identifier()), held);
    EXPECT_EQ(read->NthIJSurface(0)->Identifier(), s);
    StrovaTestAccess::Relink(read.get(), model);

    // The geometry's own property is not the surface's to drop.
    EXPECT_EQ(read->DropStrovaProperty(source), 0);
    EXPECT_EQ(geometry->PropertyCount(), 1);
    EXPECT_EQ(read->DropStrovaProperty(held), 1);
    EXPECT_EQ(read->PropertyCount(), 0);
    // The property count is back to 0 and the tail is untouched, as if the property had never been
    // in the record.
    EXPECT_EQ(Written(*read, 1, 36), Ints({4, 0, 0}) + tail);
}

// A surface property's record (owner kind 3) read with its surface: relinked,
// it lies on the IJ surface it names (or the first one when it names none),
// its array takes that IJ surface's grid and the model, and the surface
// writes the record back as it was read.
TEST_F(SurfaceRecordTest, SurfacePropertyRecordRelinksOntoItsIJSurfaceAndWritesBack)
{
    StrovaGeometry *geometry =
        new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, 0, 2), -999.0f);
    model->AddGeometry(geometry);
    // Made without values. Its record is wanted only as raw material: its first bytes and its
    // array are cut out and put into surface property records.
    StrovaProperty *source = new StrovaProperty(geometry, Text("depth"), Text("depth"), Text("m"), -999.0f, nullptr,
                                                StrovaProperty::NODE_CENTERED);
    Form(1, 36);
    FILE *file = tmpfile();
    ASSERT_NE(file, nullptr);
    StrovaTestAccess::ArchiveObject(*source, file);
    std::string kind2 = StreamBytes(file);
    fclose(file);
    // identifier, lock, kind, attachment, type code | array | geometry id, colour flag
    ASSERT_EQ(kind2.substr(6, 4), Int32(2));
    // Four bytes of identifier and two of lock put the kind at 6, the attachment at 10 and the
    // type code at 14. These checks stop the test if the layout moves, since the cuts below would
    // then take the wrong bytes.
    ASSERT_EQ(kind2.substr(14, 4), Int32(S_StrovaArrayFloat));
    // The array starts at 18, after the type code, and ends 8 bytes before the end, where the
    // geometry identifier and the colour flag stand: 18 + 8 = 26.
    std::string array = kind2.substr(18, kind2.size() - 26);
    // The length is given because a string built from the literal alone would end at its first
    // zero byte and be empty.
    const std::string shortZero("\0\0", 2);
    // A surface side or an attachment point no enumerator has fails the read.
    const std::pair<int, int> damaged[] = {{StrovaProperty::NODE_CENTERED, 4},
                                           {StrovaProperty::NODE_CENTERED, -1},
                                           {9, StrovaProperty::BOTH},
                                           {-1, StrovaProperty::BOTH}};
    for (const auto &c : damaged) {
        SCOPED_TRACE("attachment " + N(c.first) + ", side " + N(c.second));
        // A surface property differs from a geometry's in more than its kind: two zero bytes and
        // the side follow the attachment, and the IJ surface's identifier stands before the array,
        // where a geometry's identifier comes after it. The colour flag closes both.
        std::string property = kind2.substr(0, 6) + Int32(3) + Int32(c.first) + shortZero + Int32(c.second) +
                               Int32(S_StrovaArrayFloat) + Int32(0) + array + Int32(0);
        std::unique_ptr<StrovaReferenceSurface> read(
            Read<StrovaReferenceSurface>(Ints({4, 0, 1}) + property + Ints({0, 0, 0}), 1, 36));
        EXPECT_TRUE(myfreadfailed(&context));
    }
    // 0 names no IJ surface and s names the one there is. Both have to end up on the same IJ
    // surface.
    for (int named : {0, s}) {
        SCOPED_TRACE(named);
        std::string property = kind2.substr(0, 6) + Int32(3) + Int32(StrovaProperty::NODE_CENTERED) + shortZero +
                               Int32(StrovaProperty::BOTH) + Int32(S_StrovaArrayFloat) + Int32(named) + array +
                               Int32(0);
        std::string tail = Ints({0, 0, 1, s}) + GridBytes(36) + Float32(kMissing) + Int32(t) + Int32(r);
        std::string bytes = Ints({4, 0, 1}) + property + tail;
        std::unique_ptr<StrovaReferenceSurface> read(Read<StrovaReferenceSurface>(bytes, 1, 36));
        // Earlier rounds left failed reads on this same context, so this also shows that a failure
        // does not stick to the next read.
        EXPECT_FALSE(myfreadfailed(&context));
        ASSERT_EQ(read->PropertyCount(), 1);
        StrovaTestAccess::Relink(read.get(), model);
        StrovaProperty *held = read->NthStrovaProperty(0);
        EXPECT_EQ(held->ParentSurface(), read.get());
        EXPECT_EQ(held->ParentIJSurface(), read->NthIJSurface(0));
        EXPECT_EQ(held->HowApplies(), StrovaProperty::BOTH);
        // A property on a surface has no geometry, so code that handles properties of both kinds
        // has to expect null here.
        EXPECT_EQ(held->Geometry(), nullptr);
        ASSERT_NE(held->Data(), nullptr);
        EXPECT_EQ(held->Data()->Grid(), read->NthIJSurface(0)->Grid());
        EXPECT_EQ(held->Data()->ParentModel(), model);
        std::string written = Written(*read, 1, 36);
        // The record names s in both rounds. When it was read with 0, relinking settled it on the
        // first IJ surface, and the identifier written is that one's.
        EXPECT_EQ(written, Ints({4, 0, 1}) + kind2.substr(0, 6) + Int32(3) + Int32(StrovaProperty::NODE_CENTERED) +
                               shortZero + Int32(StrovaProperty::BOTH) + Int32(S_StrovaArrayFloat) + Int32(s) + array +
                               Int32(0) + tail);
    }
}

// What the surface cannot hold yet fails the read cleanly; so does a record
// cut short anywhere.
TEST_F(SurfaceRecordTest, DamagedRecordsFailCleanly)
{
    // A sound IJ-surface list, so that in the cases using it only the kind in front can make the
    // read fail.
    std::string ijList = Ints({1, s}) + GridBytes(36) + Float32(kMissing) + Int32(t);
    struct Case
    {
        const char *label;
        int version;
        std::string bytes;
    };
    // The counts are chosen to ask for far more than the bytes behind them: 1000000 time steps
    // against 200 bytes, or 100000 IJ surfaces with a single int following. The reader has to
    // report failure instead of trusting the count. The last two cases hold outline loops, one
    // plain at version 9 and one interior at version 12.
    const std::vector<Case> cases = {
        {"a property group with a time-step count the file cannot hold", 36,
         Ints({4, 0, 0, 1}) + Int32(7) + StringValue("g") + std::string(2, '\0') + Ints({0, 1000000}) +
             std::string(200, '\0')},
        {"a triangulated surface cut before its identifier", 36, Ints({4, 0, 0, 0, 1})},
        {"an IJ count the file cannot hold", 36, Ints({4, 0, 0, 0, 0, 100000, s})},
        {"a negative IJ count", 36, Ints({4, 0, 0, 0, 0, -1}) + Int32(r)},
        {"a kind past the last", 36, Ints({9, 0, 0, 0, 0}) + ijList + Int32(r)},
        {"a negative kind", 36, Ints({-1, 0, 0, 0, 0}) + ijList + Int32(r)},
        {"an outline with a loop", 9, GridBytes(9) + Float32(kMissing) + Ints({0, 0, 0}) + Ints({1, 0}) + Int32(r)},
        {"an outline with an interior loop", 12,
         GridBytes(12) + Float32(kMissing) + Ints({0, 0, 0}) + Ints({0, 2}) + Ints({4, 0}) + Int32(r)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<StrovaReferenceSurface> read(Read<StrovaReferenceSurface>(c.bytes, 1, c.version));
        EXPECT_TRUE(myfreadfailed(&context));
        // A failed read still gives an object, which the caller must delete. The unique_ptr does
        // so here, and that also exercises destroying a half-read surface.
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->TriangulatedSurface(), nullptr);
    }

    // Every cut of a good record, in both forms and both layouts.
    for (int version : {36, 22}) {
        for (short binary : {short(1), short(0)}) {
            std::string whole = Written(*surface, binary, version);
            // Starts at 0, an empty file, and stops one byte short of the whole record.
            for (size_t cut = 0; cut < whole.size(); cut++) {
                std::unique_ptr<StrovaReferenceSurface> read(
                    Read<StrovaReferenceSurface>(whole.substr(0, cut), binary, version));
                ASSERT_NE(read, nullptr);
                // Relinking a surface that was only partly read has to work too, so it may not
                // assume that the IJ surface, grid or coordinates arrived. Failure is not asserted
                // for each cut, because a text record cut inside its last number can still end in
                // a readable number.
                StrovaTestAccess::Relink(read.get(), model);
                EXPECT_LE(read->IJSurfaceCount(), 1);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The share of the model's wireframe file

TEST_F(SurfaceRecordTest, WireframeShareOfTwentySevenAndTwentyEight)
{
    struct Case
    {
        int version;
        short binary;
        std::string bytes;
    };
    // The layout changes at 28: before it an outline with two loop counts, from it on a single
    // stub flag. Versions 27 and 28 are the two sides of that step.
    const Case cases[] = {
        // An outline without loops: two empty loop counts.
        {27, 1, Ints({0, 0})},
        {27, 0, Lines({"; edge set", "0", "0"})},
        {20, 1, Ints({0, 0})},
        // No stub.
        {28, 1, Ints({0})},
        {28, 0, Lines({"0"})},
        {36, 1, Ints({0})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        EXPECT_EQ(WrittenWireframe(*surface, c.binary, c.version), c.bytes);
        EXPECT_EQ(ReadWireframe(*surface, c.bytes, c.binary, c.version), static_cast<long>(c.bytes.size()));
        EXPECT_FALSE(myfreadfailed(&context));
        // With no outline held, relinking and dropping the share have nothing to work on and must
        // leave the IJ surfaces alone.
        StrovaTestAccess::RelinkSurfaceWireframe(*surface, model);
        StrovaTestAccess::DropSurfaceWireframe(*surface);
        EXPECT_EQ(surface->IJSurfaceCount(), 1);
    }
}

TEST_F(SurfaceRecordTest, WireframeShareCutShortFailsCleanly)
{
    struct Case
    {
        int version;
        std::string bytes;
    };
    // In order: a loop count with no loop behind it, an interior loop count with none behind it, a
    // negative loop count, a stub with only one of its two identifiers, and a stub flag with
    // nothing after it.
    const Case cases[] = {
        {27, Ints({1, 0})}, {27, Ints({0, 3})}, {22, Ints({-1, 0})}, {28, Ints({1, 5})}, {36, Ints({2})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        ReadWireframe(*surface, c.bytes, 1, c.version);
        EXPECT_TRUE(myfreadfailed(&context));
    }
    // A stub flag of 0 or below means no stub.
    ReadWireframe(*surface, Ints({-3}), 1, 28);
    // The rounds above ended in failures on the same context, so this read must also start without
    // their mark.
    EXPECT_FALSE(myfreadfailed(&context));
}

TEST_F(SurfaceRecordTest, WireframeShareFromTwentyEightHoldsTheOutlineStub)
{
    // Flag 1, then the wireframe's identifier 5 and the object's identifier 6, in that order.
    ReadWireframe(*surface, Ints({1, 5, 6}), 1, 28);
    EXPECT_FALSE(myfreadfailed(&context));
    ASSERT_NE(surface->EdgesObj(), nullptr);
    EXPECT_EQ(surface->EdgesObj()->WireframeId(), 5);
    EXPECT_EQ(surface->EdgesObj()->ObjectId(), 6);
}

// ---------------------------------------------------------------------------
// Disposal

TEST_F(SurfaceTest, DisposeSchedulesEveryCoordinateFileAndCommitRemovesThem)
{
    context.SetAutoBackup(0);
    StrovaReferenceSurface *surface = Plain({0, 1, 0, 1, 0, 0, 1, 1, 5, 6, 7, 8}, StrovaSurface::HORIZON);
    // The result needs no variable, since the constructor joins the IJ surface to its parent.
    // Neither of these two has coordinates, yet each still gets a file of its own in the save
    // below.
    new StrovaIJSurface(surface, StrovaCoordinateSystem::LUF, 0, 2, 0, 1, kMissing, nullptr);
    new StrovaIJSurface(surface, StrovaCoordinateSystem::LUF, 0, 1, 0, 2, kMissing, nullptr);
    StrovaReferenceSurface *kept = Plain({}, StrovaSurface::HORIZON);
    std::string path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    std::vector<std::string> files;
    // A coordinate file is named after the model file, with a dot and the array's identifier
    // added. The names are gathered now, because the surface is dropped further down.
    for (int n = 0; n < 3; n++)
        files.push_back(path + "." + N(surface->NthIJSurface(n)->Geometry()->Identifier()));
    std::string keptFile = path + "." + N(kept->NthIJSurface(0)->Geometry()->Identifier());
    for (const std::string &file : files)
        ASSERT_TRUE(FileExists(file)) << file;
    ASSERT_TRUE(FileExists(keptFile));
    EXPECT_EQ(surface->AnyFileTruncated(), 0);

    // Counts are compared with this starting point, so files scheduled earlier for other reasons
    // would not upset the test.
    int scheduledBefore = StrovaTestAccess::FilesDeleted(*model)->Count();
    StrovaTestAccess::DisposeSurface(*surface);
    // One entry per IJ surface, the two without coordinates included.
    EXPECT_EQ(StrovaTestAccess::FilesDeleted(*model)->Count(), scheduledBefore + 3);
    // Scheduling removes nothing yet.
    for (const std::string &file : files)
        EXPECT_TRUE(FileExists(file)) << file;
    // The model's drop disposes of the surface too, and only of one it holds.
    StrovaModel other(Text("Other"), NewLocalSystem(&context));
    // Built on the other model and so held by it, although both models share one context. The drop
    // below has to refuse it and leave both the other model and the list of scheduled files
    // unchanged.
    StrovaReferenceSurface *foreign =
        new StrovaReferenceSurface(&other, StrovaCoordinateSystem::LUF, 0, 1, 0, 1, kMissing, StrovaSurface::HORIZON);
    EXPECT_EQ(model->DropStrovaReferenceSurface(foreign), 0);
    EXPECT_EQ(model->DropStrovaReferenceSurface(nullptr), 0);
    EXPECT_EQ(other.ReferenceSurfaceCount(), 1);
    EXPECT_EQ(StrovaTestAccess::FilesDeleted(*model)->Count(), scheduledBefore + 3);
    ASSERT_EQ(model->DropStrovaReferenceSurface(surface), 1);
    ASSERT_EQ(model->ReferenceSurfaceCount(), 1);
    EXPECT_EQ(model->NthStrovaReferenceSurface(0), kept);

    // Saving before Commit matters: the model file on disk stops naming the dropped surface first,
    // and only then do its coordinate files go. The other way round, a file on disk would for a
    // while point at coordinates that no longer exist.
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    model->Commit();
    for (const std::string &file : files)
        EXPECT_FALSE(FileExists(file)) << file;
    // The surface that stayed keeps its file, and that file still counts as complete.
    EXPECT_TRUE(FileExists(keptFile));
    EXPECT_EQ(kept->AnyFileTruncated(), 0);
}

TEST_F(SurfaceTest, DroppingAnIJSurfaceSchedulesOnlyItsFile)
{
    StrovaReferenceSurface *surface = Plain({}, StrovaSurface::HORIZON);
    StrovaIJSurface *second = new StrovaIJSurface(surface, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, kMissing);
    std::string path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    std::string secondFile = path + "." + N(second->Geometry()->Identifier());
    int scheduledBefore = StrovaTestAccess::FilesDeleted(*model)->Count();
    ASSERT_EQ(surface->DropIJSurface(second), 1);
    ASSERT_EQ(StrovaTestAccess::FilesDeleted(*model)->Count(), scheduledBefore + 1);
    // New entries go to the end of the list, so the old count is the position of the new one. The
    // entry holds the file's full path.
    EXPECT_STREQ(StrovaTestAccess::FilesDeleted(*model)->NthObject(scheduledBefore)->String(), secondFile.c_str());
}

} // namespace

namespace {

TEST_F(SurfaceTest, ATruncatedCoordinateFileShowsThroughSurfaceAndModel)
{
    StrovaReferenceSurface *surface = Plain({0, 1, 0, 1, 0, 0, 1, 1, 5, 6, 7, 8}, StrovaSurface::HORIZON);
    // A second IJ surface lets the test damage one file while the other stays whole.
    StrovaIJSurface *second = new StrovaIJSurface(surface, StrovaCoordinateSystem::LUF, 0, 2, 0, 1, kMissing, nullptr);
    std::string path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    EXPECT_EQ(surface->AnyFileTruncated(), 0);
    EXPECT_EQ(model->AnyFileTruncated(), 0);
    std::string file = path + "." + N(second->Geometry()->Identifier());
    std::string bytes = ReadFileBytes(file);
    // Guards the subtraction below: sizes are unsigned, so with fewer than 10 bytes it would wrap
    // round to a huge length and nothing would be cut off.
    ASSERT_GT(bytes.size(), 10u);
    WriteFileBytes(file, bytes.substr(0, bytes.size() - 10));
    // One short file is enough. The IJ surface reports it, its undamaged neighbour does not, and
    // both the surface and the model pass the 1 upwards.
    EXPECT_EQ(second->AnyFileTruncated(), 1);
    EXPECT_EQ(surface->NthIJSurface(0)->AnyFileTruncated(), 0);
    EXPECT_EQ(surface->AnyFileTruncated(), 1);
    EXPECT_EQ(model->AnyFileTruncated(), 1);
}

} // namespace

namespace {

// An axis tied to the system's Z axis gives Z without stored values, even
// while the coordinates are not in memory.
TEST_F(SurfaceTest, ZValueAtComputesZFromAnAxisAlongTheSystemZ)
{
    std::unique_ptr<StrovaSurface> surface(new StrovaSurface(model, StrovaCoordinateSystem::LUF, SystemAxis(0), 0.0f,
                                                             1.0f, 3, 2, SystemAxis(2), 50.0f, 10.0f, 1, 3, kMissing,
                                                             StrovaSurface::FAULT));
    StrovaIJSurface *ij = surface->NthIJSurface(0);
    // The origin belongs to the low bound, not to index 0: J = 1 gives 50 and J = 3 gives 50 + (3
    // - 1) * 10 = 70. J runs from 1 to 3, so J = 4 is outside and gives 0 instead of 80.
    EXPECT_EQ(ij->ZValueAt(3, 1), 50.0f);
    EXPECT_EQ(ij->ZValueAt(4, 3), 70.0f);
    EXPECT_EQ(ij->ZValueAt(4, 4), 0.0f);
    StrovaTestAccess::DropCoordinates(*ij->Geometry());
    // 50 + (2 - 1) * 10 = 60, worked out from the axis alone now that the coordinates have been
    // dropped from memory.
    EXPECT_EQ(ij->ZValueAt(3, 2), 60.0f);
}

} // namespace
