// The routines Corvel shares with Sorrel: typed arrays, property-set builders, IJ-surface
// refinement, trim-loop builders, polyline helpers and group printers, each on a small
// model built in memory.

#include "PropertySets.hpp"
#include "SurfaceBuilders.hpp"
#include "TypedArray.hpp"

#include "SKVString.h"
#include "StrovaArray.h"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayShort.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaColorTable.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaTrimVertex.h"
#include "StrovaUnit.h"
#include "StrovaWireframe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The library's parameters are plain char pointers, while the tests pass literals. Nothing may
// write through the result, since changing a string literal is undefined behaviour.
char *T(const char *text)
{
    return const_cast<char *>(text);
}

// Turns both a missing string object and a missing text into "", so a comparison fails cleanly
// instead of dereferencing null. A name that is absent and one that is empty therefore look the
// same.
std::string Str(SKVString *text)
{
    return text && text->String() ? text->String() : "";
}

// ---------------------------------------------------------------- typed arrays

struct IndexCase
{
    int maxI, maxJ, maxK; // maxK 0: a two-dimensional array
    int i, j, k;
    // Offset from the start of the buffer in elements, not in bytes.
    long element;
};

class TypedArrayIndex : public ::testing::TestWithParam<IndexCase>
{
};

// The expected offset is i + maxI·(j + maxJ·k). In the 10 x 7 array (3, 2) gives 3 + 10·2 = 23; in
// the 4 x 5 x 6 array (1, 2, 3) gives 1 + 4·(2 + 5·3) = 69.
TEST_P(TypedArrayIndex, NdxAddressesTheElementIFastestThenJThenK)
{
    const IndexCase &c = GetParam();
    // A maxK of 0 counts as one layer here, otherwise the buffer of a two-dimensional case would
    // be empty.
    int count = c.maxI * c.maxJ * (c.maxK ? c.maxK : 1);
    std::vector<unsigned short> buffer(count);
    if (c.maxK == 0) {
        TypedArray2D<unsigned short> array(c.maxI, c.maxJ, buffer.data());
        EXPECT_EQ(array.Ndx(c.i, c.j) - buffer.data(), c.element);
        EXPECT_EQ(array.Array(), buffer.data());
    } else {
        TypedArray3D<unsigned short> array(c.maxI, c.maxJ, c.maxK, buffer.data());
        EXPECT_EQ(array.Ndx(c.i, c.j, c.k) - buffer.data(), c.element);
        EXPECT_EQ(array.Array(), buffer.data());
    }
}

// Each shape is tried at its last element, 10·7 − 1 = 69 and 4·5·6 − 1 = 119, where a wrong stride
// would show. The case (0, 0, 1) isolates the layer stride of 4·5 = 20.
INSTANTIATE_TEST_SUITE_P(Cases, TypedArrayIndex,
                         ::testing::Values(IndexCase{10, 7, 0, 3, 2, 0, 23}, IndexCase{10, 7, 0, 9, 6, 0, 69},
                                           IndexCase{10, 7, 0, 0, 0, 0, 0}, IndexCase{4, 5, 6, 1, 2, 3, 69},
                                           IndexCase{4, 5, 6, 3, 4, 5, 119}, IndexCase{4, 5, 6, 0, 0, 1, 20}));

TEST(TypedArray, BorrowedBufferOutlivesTheArray)
{
    // Allocated by hand so that the test itself decides when it is freed: a destructor that also
    // deleted a borrowed buffer would make the delete[] at the end a double free.
    unsigned char *buffer = new unsigned char[6];
    {
        TypedArray2D<unsigned char> array(3, 2, buffer);
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 2; j++)
                *array.Ndx(i, j) = static_cast<unsigned char>(10 * i + j);
    }
    // Still the caller's: readable after the array is gone (the sanitizer build would
    // report a use after free), and freed here once.
    EXPECT_EQ(buffer[0], 0);
    // Every element holds 10·i + j. Offset 1 is (1, 0), giving 10, and offset 5 = 2 + 3·1 is (2,
    // 1), giving 21.
    EXPECT_EQ(buffer[1], 10);
    EXPECT_EQ(buffer[5], 21);
    delete[] buffer;
}

TEST(TypedArray, OwnBufferIsAllocatedForEveryElement)
{
    // Writing the last element of an array that made its own buffer stays inside it; the
    // sanitizer build checks the bounds and that the destructor frees it.
    TypedArray3D<Strova3dVector> array(4, 5, 6, nullptr);
    ASSERT_NE(array.Array(), nullptr);
    // Element (3, 4, 5) lies at 3 + 4·(4 + 5·5) = 119, the last of the 120, which is read back
    // below through the plain array.
    array.Ndx(3, 4, 5)->coord3 = 1.5f;
    EXPECT_EQ(array.Array()[119].coord3, 1.5f);
}

TEST(TypedArray, VectorComponentWritesTouchOnlyItsBytes)
{
    Strova2dVector buffer[10 * 7];
    // A non-zero pattern makes stray writes visible: the test writes 0.0f, whose four bytes are
    // zero, so an untouched byte cannot be mistaken for a written one.
    std::memset(buffer, 0xAB, sizeof buffer);
    TypedArray2D<Strova2dVector> array(10, 7, buffer);
    array.Ndx(3, 2)->coord2 = 0.0f;
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(buffer);
    for (size_t n = 0; n < sizeof buffer; n++) {
        // Element (3, 2) is number 23 and takes 8 bytes; coord2 is its second float, so just bytes
        // 188 to 191 may change.
        bool inCoord2 = n >= 23 * 8 + 4 && n < 23 * 8 + 8;
        EXPECT_EQ(bytes[n], inCoord2 ? 0 : 0xAB) << "byte " << n;
    }
}

// ---------------------------------------------------------------- model fixture

// A model on a three-axis coordinate system, with surfaces made on demand.
class SharedRoutinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StrovaCoordinateSystem *cs = new StrovaCoordinateSystem(
            &context, T("test cs"), StrovaCoordinateSystem::LDF, nullptr, T("northing"), T("m"), T("easting"), T("m"),
            T("elevation"), T("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        // The coordinate system is handed to the model and is not deleted by the fixture.
        model = new StrovaModel(T("shared routines"), cs);
    }
    // Runs before the fixture's members are destroyed, so the context whose address was given to
    // the coordinate system outlives the model. The surfaces and other objects that tests create
    // under the model are not deleted one by one.
    void TearDown() override { delete model; }

    // A reference surface of ni x nj nodes on axes 0 and 1 (origin (x0, 0), steps 100 and
    // 50) with depth z(i, j).
    StrovaReferenceSurface *Surface(int ni, int nj, std::function<float(int, int)> z, float x0 = 0.0f)
    {
        // Filled with i running fastest, so node (i, j) sits at i + ni·j, the layout the tests
        // also use when they index property values.
        std::vector<float> depths(ni * nj);
        for (int j = 0; j < nj; j++)
            for (int i = 0; i < ni; i++)
                depths[i + ni * j] = z(i, j);
        return new StrovaReferenceSurface(model, StrovaCoordinateSystem::LDF, x0, 100.0f, 0, ni, 0.0f, 50.0f, 0, nj,
                                          -9999.0f, depths.data(), StrovaSurface::HORIZON);
    }
    // The constant depth of 10 leaves x and y as the only things that tell corners apart. x0 moves
    // the surface along x, either clear of another one or up against its edge.
    StrovaReferenceSurface *FlatSurface(int ni, int nj, float x0 = 0.0f)
    {
        return Surface(
            ni, nj, [](int, int) { return 10.0f; }, x0);
    }

    StrovaContext context;
    StrovaModel *model = nullptr;
};

// Passes a null group on as null. It returns the first time step and does not check that there is
// only one.
StrovaTimeStepGroup *OnlyStep(StrovaPropertyGroup *group)
{
    return group ? group->NthTimeStepGroup(0) : nullptr;
}

// ---------------------------------------------------------------- property sets

TEST_F(SharedRoutinesTest, SurfaceSetHoldsFivePropertiesOfCellValuesInOrder)
{
    // Four by four nodes enclose 3 x 3 cells, which is why the cell arrays below have 9 values.
    StrovaReferenceSurface *surface = FlatSurface(4, 4);
    MakeSurfacePropertySet(surface);

    ASSERT_EQ(surface->CountOfPropertyGroup(), 1);
    StrovaPropertyGroup *group = surface->NthPropertyGroup(0);
    EXPECT_EQ(Str(group->GroupName()), "Test group");
    ASSERT_EQ(group->TimeStepCount(), 1);
    StrovaTimeStepGroup *step = OnlyStep(group);
    EXPECT_EQ(Str(step->TimeStepName()), "Default Step");
    // Fatal, because the loop and the casts below rely on properties 0 to 4 being there in this
    // order.
    ASSERT_EQ(step->StrovaPropertyCount(), 5);

    struct Expected
    {
        const char *name, *type, *unit;
        StrovaProperty::AppliesToSurface side;
    } expected[5] = {
        {"Surface float property", "float type", "grams/acre", StrovaProperty::FRONT},
        {"Surface byte property", "byte type", "see lookup", StrovaProperty::BACK},
        {"Surface short property", "short type", "see lookup", StrovaProperty::BOTH},
        {"Surface 2dVector property", "2d Vector type", "a/b", StrovaProperty::FRONT},
        {"Surface 3dVector property", "3d Vector type", "a/b", StrovaProperty::BACK},
    };
    for (int n = 0; n < 5; n++) {
        StrovaProperty *property = step->NthStrovaProperty(n);
        SCOPED_TRACE(expected[n].name);
        // The surface's own list must hold the very same object as the time step at the same
        // position, not an equal copy.
        EXPECT_EQ(property, surface->NthStrovaProperty(n));
        EXPECT_EQ(Str(property->Data()->PropertyName()), expected[n].name);
        EXPECT_EQ(Str(property->Data()->PropertyType()), expected[n].type);
        EXPECT_EQ(Str(property->Data()->UnitOfMeasure()), expected[n].unit);
        EXPECT_EQ(property->HowApplies(), expected[n].side);
        EXPECT_EQ(property->PropertyAttachedTo(), StrovaProperty::FACE_CENTERED);
    }

    StrovaArrayFloat *floats = static_cast<StrovaArrayFloat *>(step->NthStrovaProperty(0)->Data());
    ASSERT_EQ(floats->ValueLength(), 9);
    // Cell (i, j) holds 10·i + 1 + 1000·j with i fastest. Value 5 is cell (2, 1): 20 + 1 + 1000 =
    // 1021.
    const float expectedFloats[9] = {1, 11, 21, 1001, 1011, 1021, 2001, 2011, 2021};
    for (int n = 0; n < 9; n++)
        EXPECT_EQ(floats->Value()[n], expectedFloats[n]) << "value " << n;

    // Every cell's v (at most 2·5 + 200 + 1) is raised to 255; the vectors follow (i, j, i·j).
    StrovaArrayShort *shorts = static_cast<StrovaArrayShort *>(step->NthStrovaProperty(2)->Data());
    EXPECT_EQ(shorts->Value()[0], 255);
    EXPECT_EQ(shorts->Value()[2 + 3 * 2], 255);
    // Offset 2 + 3·1 is cell (2, 1), so the third component is the product 2·1 = 2.
    Strova3dVector cell = static_cast<StrovaArray3dVector *>(step->NthStrovaProperty(4)->Data())->Value()[2 + 3 * 1];
    EXPECT_EQ(cell.coord1, 2.0f);
    EXPECT_EQ(cell.coord2, 1.0f);
    EXPECT_EQ(cell.coord3, 2.0f);

    // Seven one-colour rows on the float property, three on the byte property, none on the
    // short property.
    ASSERT_NE(step->NthStrovaProperty(0)->ColorTable(), nullptr);
    EXPECT_EQ(step->NthStrovaProperty(0)->ColorTable()->ColorRowCount(), 7);
    ASSERT_NE(step->NthStrovaProperty(1)->ColorTable(), nullptr);
    EXPECT_EQ(step->NthStrovaProperty(1)->ColorTable()->ColorRowCount(), 3);
    EXPECT_EQ(step->NthStrovaProperty(2)->ColorTable(), nullptr);

    StrovaLookup *shortsLookup = model->LookupNamed(T("Shorts"));
    ASSERT_NE(shortsLookup, nullptr);
    // The lookup reports 999 items, yet item 255 is null. An index below the count does not
    // guarantee an item, so callers have to check the result.
    EXPECT_EQ(shortsLookup->Count(), 999);
    EXPECT_NE(shortsLookup->NthItem(254), nullptr);
    EXPECT_EQ(shortsLookup->NthItem(255), nullptr);
    ASSERT_NE(model->LookupNamed(T("Bytes")), nullptr);
    EXPECT_EQ(model->LookupNamed(T("Bytes"))->Count(), 255);
}

TEST_F(SharedRoutinesTest, SurfaceSetsShareOneModelGrouping)
{
    StrovaReferenceSurface *first = FlatSurface(4, 4);
    // The first surface covers x from 0 to 300. Starting this one at 1000 keeps its corners apart
    // from the first one's.
    StrovaReferenceSurface *second = FlatSurface(3, 5, 1000.0f);
    MakeSurfacePropertySet(first);
    MakeSurfacePropertySet(second);

    // The second call must find "Surface group" in the model and add to it. A grouping created by
    // each call would make this count 2.
    ASSERT_EQ(model->PropertyGroupCount(), 1);
    StrovaModelPropertyGroup *grouping = model->PropertyGroupNamed(T("Surface group"));
    ASSERT_NE(grouping, nullptr);
    ASSERT_EQ(grouping->GroupCount(), 2);
    EXPECT_EQ(grouping->NthGroup(0), first->NthPropertyGroup(0));
    EXPECT_EQ(grouping->NthGroup(1), second->NthPropertyGroup(0));
    // The second surface's 2 x 4 cells.
    EXPECT_EQ(static_cast<StrovaArrayFloat *>(second->NthStrovaProperty(0)->Data())->ValueLength(), 8);
}

// In this set v = 5·i + 100·j + 1. Values below 255 are raised to 255 and larger ones are kept in
// the short array, while the byte array receives just the low eight bits.
TEST_F(SharedRoutinesTest, NodeSetCodesValuesAboveByteRangeInTheLowBits)
{
    StrovaReferenceSurface *surface = FlatSurface(4, 4);
    StrovaIJSurface *ijSurface = surface->NthIJSurface(0);
    MakeSurfaceNodePropertySet(ijSurface);

    // Building the node set also leaves one history record in the model, with the IJ surface as
    // the changed object and its reference surface as the related one.
    ASSERT_EQ(model->HistoryCount(), 1);
    StrovaHistory *record = model->NthStrovaHistory(0);
    EXPECT_EQ(Str(record->ChangeDescription()), "MakeSurfaceNodePropertySet");
    EXPECT_EQ(Str(record->ParsableDescription()), "object:StrovaIJSurface, related StrovaProperty");
    EXPECT_EQ(record->NthChangedObject(0), ijSurface);
    EXPECT_EQ(record->NthRelatedObject(0), surface);

    StrovaTimeStepGroup *step = OnlyStep(surface->NthPropertyGroup(0));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(Str(step->ParentGroup()->GroupName()), "Node Test group");
    ASSERT_NE(model->PropertyGroupNamed(T("Surface node group")), nullptr);
    ASSERT_EQ(step->StrovaPropertyCount(), 5);
    for (int n = 0; n < 5; n++)
        EXPECT_EQ(step->NthStrovaProperty(n)->PropertyAttachedTo(), StrovaProperty::NODE_CENTERED);

    StrovaArrayFloat *floats = static_cast<StrovaArrayFloat *>(step->NthStrovaProperty(0)->Data());
    // Node values, so all 4 x 4 = 16 grid nodes have one, against 9 cells on the same surface.
    ASSERT_EQ(floats->ValueLength(), 16);
    EXPECT_EQ(floats->Value()[3 + 4 * 3], 3 * 10 + 1 + 3 * 1000);

    // Node (3, 3) has v = 15 + 300 + 1 = 316: the short array keeps 316 and the byte array 316 −
    // 256 = 60. In the same way node (2, 3) has 311 and 55. Node (1, 2) with v = 206 is below the
    // threshold and becomes 255.
    unsigned char *bytes = static_cast<StrovaArrayByte *>(step->NthStrovaProperty(1)->Data())->Value();
    unsigned short *shorts = static_cast<StrovaArrayShort *>(step->NthStrovaProperty(2)->Data())->Value();
    ASSERT_NE(bytes, nullptr);
    ASSERT_NE(shorts, nullptr);
    EXPECT_EQ(bytes[0], 255);        // v = 1
    EXPECT_EQ(bytes[3 + 4 * 3], 60); // v = 316
    EXPECT_EQ(shorts[3 + 4 * 3], 316);
    EXPECT_EQ(shorts[1 + 4 * 2], 255); // v = 5 + 200 + 1
    EXPECT_EQ(shorts[2 + 4 * 3], 311); // v = 10 + 300 + 1
    EXPECT_EQ(bytes[2 + 4 * 3], 55);
}

TEST_F(SharedRoutinesTest, SurfaceSetsOnOneSurfaceShareTheTipLoopCorners)
{
    StrovaReferenceSurface *surface = FlatSurface(4, 4);
    MakeSurfacePropertySet(surface);
    MakeSurfaceNodePropertySet(surface->NthIJSurface(0));

    StrovaWireframe *wireframe = surface->Wireframe();
    // Two property sets bring two tip loops round the same border. The second loop has to pick up
    // the existing corners and sides, as otherwise the counts would be 8.
    EXPECT_EQ(wireframe->VertexCount(), 4);
    EXPECT_EQ(wireframe->PolyLineCount(), 4);
    for (int g = 0; g < 2; g++) {
        StrovaProperty *vectors = OnlyStep(surface->NthPropertyGroup(g))->NthStrovaProperty(4);
        ASSERT_EQ(vectors->TrimLoopCount(), 1);
        // The property does not return the loop itself but an object that looks it up through the
        // model, so the result may be null and is checked before use.
        StrovaTrimLoop *loop = vectors->NthTrimLoop(0)->TrimLoop(model, 1);
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(Str(loop->LoopClass()), "tip loop");
        EXPECT_EQ(loop->CountOfLoopEdge(), 4);
        // Sharing ends at vertices and polylines: each loop still names its own vector property as
        // owner.
        EXPECT_EQ(loop->OwnerProperty(model), vectors);
    }
    EXPECT_NE(OnlyStep(surface->NthPropertyGroup(0))->NthStrovaProperty(4)->NthTrimLoop(0)->TrimLoop(model, 1),
              OnlyStep(surface->NthPropertyGroup(1))->NthStrovaProperty(4)->NthTrimLoop(0)->TrimLoop(model, 1));
}

TEST_F(SharedRoutinesTest, SurfaceSetTipLoopTakesTheGivenClassName)
{
    StrovaReferenceSurface *surface = FlatSurface(3, 3);
    // An explicit null replaces the default class name, and the loop must still be built. Str
    // turns the missing name into an empty string.
    MakeSurfacePropertySet(surface, nullptr);
    StrovaProperty *vectors = surface->NthStrovaProperty(4);
    ASSERT_EQ(vectors->TrimLoopCount(), 1);
    StrovaTrimLoop *loop = vectors->NthTrimLoop(0)->TrimLoop(model, 1);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(Str(loop->LoopClass()), "");
}

TEST_F(SharedRoutinesTest, GeobodyPartSetFillsThreeDimensionalValues)
{
    StrovaGeobody *geobody = new StrovaGeobody(T("body"), model);
    // Four nodes along each axis give 3 x 3 x 3 = 27 cells, numbered 0 to 26.
    StrovaGeobodyPart *part = new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, geobody, 0.0f, 10.0f, 0, 4, 0.0f,
                                                    10.0f, 0, 4, 0.0f, 10.0f, 0, 4, -9999.0f);
    StrovaGeometry *geometry = part->GridGeometry(0);
    ASSERT_NE(geometry, nullptr);
    MakeGeobodyPartPropertySet(part, geometry);

    ASSERT_EQ(part->CountOfPropertyGroup(), 1);
    EXPECT_EQ(Str(part->NthPropertyGroup(0)->GroupName()), "Test group");
    ASSERT_NE(model->PropertyGroupNamed(T("Geobody group")), nullptr);
    ASSERT_EQ(geometry->PropertyCount(), 5);
    // The first three properties sit on the I, J and K faces and the two vector properties in the
    // cell centres, unlike the surface sets, which use one attachment for all five.
    const StrovaProperty::AttachmentPoint attached[5] = {StrovaProperty::I1_FACE, StrovaProperty::J1_FACE,
                                                         StrovaProperty::K1_FACE, StrovaProperty::CELL_CENTERED,
                                                         StrovaProperty::CELL_CENTERED};
    for (int n = 0; n < 5; n++)
        EXPECT_EQ(geometry->NthStrovaProperty(n)->PropertyAttachedTo(), attached[n]) << n;
    EXPECT_EQ(Str(geometry->NthStrovaProperty(0)->Data()->PropertyName()), "GeobodyPart float property");
    // The 3d vector property of a surface set carries a tip loop; the one of a geobody part has
    // none.
    EXPECT_EQ(geometry->NthStrovaProperty(4)->TrimLoopCount(), 0);

    // Cell (1, 2, 1) of 3 x 3 x 3 lies at 1 + 3·2 + 9·1 = 16.
    int cell = 1 + 3 * 2 + 9 * 1;
    StrovaArrayFloat *floats = static_cast<StrovaArrayFloat *>(geometry->NthStrovaProperty(0)->Data());
    // Only a lower bound: the test needs this value to exist and does not fix the length of an
    // array attached to faces.
    ASSERT_GT(floats->ValueLength(), cell);
    // The float value is 10·i + 1 + 100·j + 1000·k, here 10 + 1 + 200 + 1000 = 1211.
    EXPECT_EQ(floats->Value()[cell], 10 + 1 + 200 + 1000);
    // v = 5 + 200 + 20 + 1 = 226 is raised to 255; at (2, 2, 2) v = 10 + 200 + 40 + 1 = 251.
    EXPECT_EQ(static_cast<StrovaArrayShort *>(geometry->NthStrovaProperty(2)->Data())->Value()[cell], 255);
    EXPECT_EQ(static_cast<StrovaArrayByte *>(geometry->NthStrovaProperty(1)->Data())->Value()[26], 255);
    Strova2dVector v2 = static_cast<StrovaArray2dVector *>(geometry->NthStrovaProperty(3)->Data())->Value()[cell];
    EXPECT_EQ(v2.coord1, 1.0f);
    EXPECT_EQ(v2.coord2, 2.0f); // j·k
    Strova3dVector v3 = static_cast<StrovaArray3dVector *>(geometry->NthStrovaProperty(4)->Data())->Value()[cell];
    EXPECT_EQ(v3.coord1, 1.0f);
    EXPECT_EQ(v3.coord2, 2.0f);
    EXPECT_EQ(v3.coord3, 1.0f);
}

// ---------------------------------------------------------------- refinement

struct RefinedNode
{
    // Indexes of a node in the refined grid, where an even index falls on a source node and an odd
    // one lies midway between two.
    int a, b;
    float depth;
};

// SharedRoutinesTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RefineIJSurfaceTest : public SharedRoutinesTest, public ::testing::WithParamInterface<RefinedNode>
{
};

TEST_P(RefineIJSurfaceTest, NodeTakesTheMeanOfTheSourceNodesAroundIt)
{
    // The depth is i + 10·j, so the expected value at refined node (a, b) is a/2 + 5·b. Node (1,
    // 1) is the mean of 0, 1, 10 and 11, which is 5.5.
    StrovaReferenceSurface *surface = Surface(
        3, 3, [](int i, int j) { return static_cast<float>(i + 10 * j); }, 50.0f);
    RefineIJSurface(surface, surface->NthIJSurface(0));
    // The refined surface is appended to the same reference surface behind its source, so it is
    // found at index 1.
    ASSERT_EQ(surface->IJSurfaceCount(), 2);
    StrovaIJSurface *refined = surface->NthIJSurface(1);
    EXPECT_FLOAT_EQ(refined->ZValueAt(GetParam().a, GetParam().b), GetParam().depth);
}

// Covers the three ways a node is formed: both indexes even takes one source node, one odd takes
// the mean of two, both odd the mean of four. Node (3, 4) averages source nodes (1, 2) and (2, 2),
// 21 and 22, to 21.5; (4, 4) is the far corner.
INSTANTIATE_TEST_SUITE_P(Nodes, RefineIJSurfaceTest,
                         ::testing::Values(RefinedNode{0, 0, 0.0f}, RefinedNode{1, 0, 0.5f}, RefinedNode{0, 1, 5.0f},
                                           RefinedNode{1, 1, 5.5f}, RefinedNode{2, 2, 11.0f}, RefinedNode{3, 4, 21.5f},
                                           RefinedNode{4, 4, 22.0f}));

// The source starts at x = 50 because with an origin of 0 a refinement that dropped the origin
// would go unnoticed.
TEST_F(SharedRoutinesTest, RefinedSurfaceKeepsTheExtentAtHalfTheSteps)
{
    StrovaReferenceSurface *surface = Surface(
        3, 4, [](int, int) { return 1.0f; }, 50.0f);
    StrovaIJSurface *source = surface->NthIJSurface(0);
    RefineIJSurface(surface, source);
    StrovaGrid *grid = surface->NthIJSurface(1)->Grid();
    StrovaGridAxis *i = grid->Axis(0);
    StrovaGridAxis *j = grid->Axis(1);
    // n nodes become 2·n − 1, here 3 to 5 and 4 to 7. With half the step the far edge stays where
    // it was: 50 + 4·50 = 50 + 2·100 along I, and 6·25 = 3·50 along J.
    EXPECT_EQ(i->Count(), 5);
    EXPECT_EQ(j->Count(), 7);
    EXPECT_EQ(i->Origin(), 50.0f);
    EXPECT_EQ(i->Step(), 50.0f);
    EXPECT_EQ(j->Origin(), 0.0f);
    EXPECT_EQ(j->Step(), 25.0f);
    EXPECT_EQ(i->RelatedCoordinateSystemAxis(), source->Grid()->Axis(0)->RelatedCoordinateSystemAxis());
    EXPECT_EQ(j->RelatedCoordinateSystemAxis(), source->Grid()->Axis(1)->RelatedCoordinateSystemAxis());
    EXPECT_EQ(grid->DisplayOrientation(), source->Grid()->DisplayOrientation());
}

// ---------------------------------------------------------------- trim loops

TEST_F(SharedRoutinesTest, TipLoopsAroundOneSurfaceShareVerticesAndPolyLines)
{
    StrovaReferenceSurface *surface = FlatSurface(4, 3);
    StrovaTrimLoop *first = MakeTipLoop(model, surface);
    StrovaTrimLoop *second = MakeTipLoop(model, surface);
    // Each call returns a new loop, even when the border it follows is already there. Only the
    // vertices and polylines are reused.
    ASSERT_NE(first, second);

    StrovaWireframe *wireframe = surface->Wireframe();
    EXPECT_EQ(wireframe->VertexCount(), 4);
    EXPECT_EQ(wireframe->PolyLineCount(), 4);
    // Corners (0, 0), (3, 0), (3, 2), (0, 2) of the 100 x 50 lattice at depth 10.
    const float corners[4][2] = {{0, 0}, {300, 0}, {300, 100}, {0, 100}};
    // The second loop is tested like the first, so a loop assembled purely from existing parts
    // must have the same order of corners and the same directions.
    for (StrovaTrimLoop *loop : {first, second}) {
        EXPECT_EQ(Str(loop->LoopClass()), "tip loop");
        ASSERT_EQ(loop->CountOfLoopEdge(), 4);
        EXPECT_TRUE(loop->IsLoop(model));
        for (int side = 0; side < 4; side++) {
            StrovaTrimEdge *edge = loop->NthLoopEdge(side);
            // With every side running in the same sense, the starting point of side n is corner n
            // of the walk round the surface.
            EXPECT_EQ(edge->Direction(), S_LEFT_TO_RIGHT);
            StrovaTrimVertex *start = edge->StartingPoint(model);
            ASSERT_NE(start, nullptr);
            EXPECT_EQ(start->X(), corners[side][0]) << "side " << side;
            EXPECT_EQ(start->Y(), corners[side][1]) << "side " << side;
            EXPECT_EQ(start->Z(), 10.0);
            // Compares each side of the first loop with the same side of the second. On the second
            // pass the two are the same object and the check holds trivially.
            EXPECT_EQ(edge->PolyLine(model), second->NthLoopEdge(side)->PolyLine(model));
        }
    }
}

TEST_F(SharedRoutinesTest, TipLoopReusesCornersOfAnotherSurface)
{
    StrovaReferenceSurface *left = FlatSurface(4, 3);
    StrovaReferenceSurface *right = FlatSurface(4, 3, 300.0f);
    // The order matters: the first loop creates the parts on the common side, so they count in the
    // left surface's wireframe.
    MakeTipLoop(model, left);
    MakeTipLoop(model, right);
    // The shared side x = 300: two vertices and one polyline already in the first wireframe.
    EXPECT_EQ(left->Wireframe()->VertexCount(), 4);
    // The right surface adds what is missing, 4 − 2 vertices and 4 − 1 polylines. Existing parts
    // must therefore be searched for beyond the surface's own wireframe.
    EXPECT_EQ(right->Wireframe()->VertexCount(), 2);
    EXPECT_EQ(right->Wireframe()->PolyLineCount(), 3);
}

TEST_F(SharedRoutinesTest, GeobodyTrimLoopsGoAroundEveryLayerButTheTop)
{
    StrovaGeobody *geobody = new StrovaGeobody(T("body"), model);
    StrovaGeobodyPart *part = new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, geobody, 0.0f, 10.0f, 0, 3, 0.0f,
                                                    20.0f, 0, 2, 5.0f, 30.0f, 0, 4, -9999.0f);
    StrovaGeobodyVolume *volume = part->NthGeobodyVolume(0);
    ASSERT_NE(volume, nullptr);
    MakeGeobodyTrimLoop(model, volume, part->GridGeometry(0));

    // The part has four node layers along K, and the loops lie on layers 0 to 2, which leaves
    // layer 3 without one.
    ASSERT_EQ(volume->KLayerEdgeCount(), 3);
    for (int k = 0; k < 3; k++) {
        StrovaEdgeSet *edges = volume->NthKLayerEdge(k)->EdgeSet(model, 1);
        ASSERT_NE(edges, nullptr);
        // Edge sets of a volume are kept in the wireframe of the geobody, which is why the totals
        // at the end are read from there.
        EXPECT_EQ(edges->Owner(), geobody->Wireframe());
        ASSERT_EQ(edges->CountOfBoundaryLoop(), 1);
        StrovaTrimLoop *loop = edges->NthBoundaryLoop(0);
        EXPECT_EQ(Str(loop->LoopClass()), "trim loop");
        ASSERT_EQ(loop->CountOfLoopEdge(), 4);
        EXPECT_TRUE(loop->IsLoop(model));
        float x, y, z;
        // The expected corner is read from the geometry itself. The three floats have no value
        // until Values succeeds, hence the fatal check.
        ASSERT_TRUE(part->GridGeometry(0)->Values(2, 1, k, x, y, z));
        StrovaTrimVertex *corner = loop->NthLoopEdge(2)->StartingPoint(model); // (iHigh, jHigh)
        EXPECT_EQ(corner->X(), x);
        EXPECT_EQ(corner->Y(), y);
        EXPECT_EQ(corner->Z(), z);
    }
    // Three loops of four corners and four sides. No vertex is shared between layers, and no
    // polylines join one layer to the next.
    EXPECT_EQ(geobody->Wireframe()->VertexCount(), 12);
    EXPECT_EQ(geobody->Wireframe()->PolyLineCount(), 12);
}

// ---------------------------------------------------------------- polyline helpers

// A centre vertex with one polyline to a neighbour along each axis direction, half of them
// with the centre as the right end.
class PolyLineInDirectionTest : public SharedRoutinesTest
{
protected:
    void SetUp() override
    {
        // The base class creates the model, which FlatSurface needs, so it has to run first.
        SharedRoutinesTest::SetUp();
        owner = FlatSurface(2, 2);
        centre = new StrovaTrimVertex(owner, 10.0, 20.0, 30.0);
        // The row number is the direction code: 0 is +x, 1 is −x, 2 is −y, 3 is +y, 4 is +z and 5
        // is −z. The y pair runs the other way round from x and z.
        const double offsets[6][3] = {{5, 0, 0}, {-5, 0, 0}, {0, -5, 0}, {0, 5, 0}, {0, 0, 5}, {0, 0, -5}};
        for (int d = 0; d < 6; d++) {
            ends[d] = new StrovaTrimVertex(owner, 10.0 + offsets[d][0], 20.0 + offsets[d][1], 30.0 + offsets[d][2]);
            // For odd d the centre is the right end, so the search is forced to look at polylines
            // from both of their ends.
            lines[d] = d % 2 ? new StrovaPolyLine(owner, ends[d], centre) : new StrovaPolyLine(owner, centre, ends[d]);
        }
    }
    StrovaReferenceSurface *owner = nullptr;
    StrovaTrimVertex *centre = nullptr;
    StrovaTrimVertex *ends[6] = {};
    StrovaPolyLine *lines[6] = {};
};

TEST_F(PolyLineInDirectionTest, FindsThePolyLineTowardsEachDirection)
{
    for (int d = 0; d < 6; d++)
        EXPECT_EQ(PolyLineInDirection(model, centre, d), lines[d]) << "direction " << d;
    // From a neighbour back to the centre.
    EXPECT_EQ(PolyLineInDirection(model, ends[0], 1), lines[0]);
    EXPECT_EQ(PolyLineInDirection(model, ends[4], 5), lines[4]);
    EXPECT_EQ(PolyLineInDirection(model, ends[4], 4), nullptr);
}

TEST_F(PolyLineInDirectionTest, NoMatchGivesNull)
{
    // Direction codes outside 0 to 5 give null, even though the centre has a polyline for every
    // valid code.
    for (int direction : {-1, 6, 100})
        EXPECT_EQ(PolyLineInDirection(model, centre, direction), nullptr) << direction;
    // A vertex without any polyline, which must give null as well.
    StrovaTrimVertex *lone = new StrovaTrimVertex(owner, 100.0, 0.0, 0.0);
    EXPECT_EQ(PolyLineInDirection(model, lone, 0), nullptr);
    // Larger x, but y differs slightly.
    StrovaTrimVertex *near = new StrovaTrimVertex(owner, 200.0, 0.001, 0.0);
    // The pointer is not kept, because constructing the polyline is enough to attach it to both
    // vertices. A match needs the other two coordinates to be equal, and a difference of 0.001 in
    // y already rules it out.
    new StrovaPolyLine(owner, lone, near);
    EXPECT_EQ(PolyLineInDirection(model, lone, 0), nullptr);
}

class CopyNodeFaceUVTest : public SharedRoutinesTest
{
protected:
    void SetUp() override
    {
        SharedRoutinesTest::SetUp();
        StrovaHorizon *horizon = new StrovaHorizon(T("H"), model);
        StrovaBlockUnitHorizonSurface *horizonSurface =
            new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LDF, horizon, 0.0f, 100.0f, 0, 3, 0.0f, 100.0f, 0,
                                              3, -9999.0f, StrovaSurface::HORIZON);
        // Two kinds of face are needed, one on a block unit horizon surface and one on a plain
        // reference surface, because CopyNodeFaceUV treats them differently once an offset is
        // given.
        onHorizon = horizonSurface->NthIJSurface(0);
        onReference = FlatSurface(3, 3)->NthIJSurface(0);
        // These nodes are created with the context alone and have no parent in the model, so
        // TearDown deletes them itself, before the base class deletes the model.
        source = new StrovaPolyLineNode(&context, 0.0, 0.0, 0.0);
        target = new StrovaPolyLineNode(&context, 0.0, 0.0, 1.0);
        source->SetUVValue(onReference, 1.0f, 2.0f);
        source->SetUVValue(onHorizon, 3.0f, 4.0f);
    }
    void TearDown() override
    {
        delete source;
        delete target;
        SharedRoutinesTest::TearDown();
    }
    StrovaIJSurface *onHorizon = nullptr;
    StrovaIJSurface *onReference = nullptr;
    StrovaPolyLineNode *source = nullptr;
    StrovaPolyLineNode *target = nullptr;
};

TEST_F(CopyNodeFaceUVTest, OffsetZeroCopiesEveryFace)
{
    // An offset of 0 copies the faces of both kinds with U and V unchanged.
    CopyNodeFaceUV(target, source, 0.0f);
    ASSERT_EQ(target->FaceCount(), 2);
    EXPECT_EQ(target->U(onReference), 1.0f);
    EXPECT_EQ(target->V(onReference), 2.0f);
    EXPECT_EQ(target->U(onHorizon), 3.0f);
    EXPECT_EQ(target->V(onHorizon), 4.0f);
}

TEST_F(CopyNodeFaceUVTest, OffsetCopiesOnlyHorizonSurfaceFacesWithRaisedV)
{
    // The target starts with other values for the same face. After the copy there is still one
    // face, so the old values are replaced and no second entry is added.
    target->SetUVValue(onHorizon, 9.0f, 9.0f);
    CopyNodeFaceUV(target, source, 2.5f);
    ASSERT_EQ(target->FaceCount(), 1);
    EXPECT_EQ(target->NthFace(0), onHorizon);
    // U is copied as it is and the offset is added to V alone: 4 + 2.5 = 6.5. The face on the
    // reference surface is left out.
    EXPECT_EQ(target->U(onHorizon), 3.0f);
    EXPECT_EQ(target->V(onHorizon), 6.5f);
}

// ---------------------------------------------------------------- printers

TEST_F(SharedRoutinesTest, PrintersListGroupingsGroupsTimeStepsAndProperties)
{
    StrovaBlock *block = new StrovaBlock(T("Block 7"), model);
    StrovaUnit *unit = new StrovaUnit(T("Unit 9"), model);
    // The block unit has no name of its own in this test. The printer is expected to join the
    // unit's and the block's as "Unit 9 - Block 7".
    StrovaBlockUnit *blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 1.0f, 0, 2, 0.0f,
                                                     1.0f, 0, 2, 0, 2, -9999.0f);
    StrovaPropertyGroup *group = new StrovaPropertyGroup(T("Group G"), blockUnit);
    StrovaTimeStepGroup *step = new StrovaTimeStepGroup("step one", group);
    // The cast selects the constructor for float data while passing no values. The printer shows
    // just the name, type and unit.
    step->AddProperty(new StrovaProperty(blockUnit->GridGeometry(0), T("perm"), T("permeability"), T("mD"), -1.0f,
                                         static_cast<float *>(nullptr), StrovaProperty::CELL_CENTERED));
    step->AddProperty(new StrovaProperty(blockUnit->GridGeometry(0), T("poro"), T("porosity"), T("fraction"), -1.0f,
                                         static_cast<float *>(nullptr), StrovaProperty::CELL_CENTERED));
    // A time step without properties, which must still print its name and both parent lines.
    new StrovaTimeStepGroup("step two", group);
    StrovaModelPropertyGroup *grouping = new StrovaModelPropertyGroup(T("All"), model);
    // Creating the group on the block unit does not put it into a model grouping; this call does.
    // The grouping "Empty" receives none and prints a count of 0.
    grouping->AddGroup(group);
    new StrovaModelPropertyGroup(T("Empty"), model);

    // Until GetCapturedStdout is called everything written to standard output is collected, so an
    // assertion between the two calls would mix its message into the compared text.
    testing::internal::CaptureStdout();
    PrintModelPropertyGroups(model);
    std::string printed = testing::internal::GetCapturedStdout();
    // Compared character by character, including the blank that ends the "StrovaTimeStepGroups"
    // line and each property line.
    EXPECT_EQ(printed, "2 StrovaModelPropertyGroups\n"
                       "StrovaModelPropertyGroup named All\n"
                       "  1 StrovaPropertyGroups\n"
                       "StrovaPropertyGroup named Group G\n"
                       "2 StrovaTimeStepGroups \n"
                       "StrovaTimeStepGroup named step one\n"
                       "Parent Group Group G\n"
                       "Parent block unit Unit 9 - Block 7\n"
                       "perm - permeability - mD \n"
                       "poro - porosity - fraction \n"
                       "StrovaTimeStepGroup named step two\n"
                       "Parent Group Group G\n"
                       "Parent block unit Unit 9 - Block 7\n"
                       "StrovaModelPropertyGroup named Empty\n"
                       "  0 StrovaPropertyGroups\n");
}

} // namespace
