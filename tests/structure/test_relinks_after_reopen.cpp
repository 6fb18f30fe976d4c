// Links that a saved model must give back after it is opened again, in both
// forms: properties found through the whole model (and the trim loops that
// name them as owner), records lying on a reference surface's IJ or
// triangulated surface, and fault intersections whose sections were unset.

#include "test_files.hpp"
#include "structure_fixture.hpp"

#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaEdgeSet.h"
#include "StrovaFaultIntersection.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaHistory.h"
#include "StrovaIJKCellPair.hpp"
#include "StrovaIJSurface.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPolyLineStub.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaStairSteppedFault.h"
#include "StrovaSurfaceCell.h"
#include "StrovaSurfaceToGrid.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaTrimVertex.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreSurface.h"
#include "StrovaWireframe.h"
#include "cSetStrovaPolyLineNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Access = StrovaTestAccess;

// The extension follows the form: "owners" gives "owners.bin" for binary 1 and "owners.txt" for 0,
// so the two passes of a test's loop write separate files.
std::string ModelFile(const std::string &stem, short binary)
{
    return stem + (binary ? ".bin" : ".txt");
}

// Twelve floats, three for each of the four nodes of a 2 x 2 patch. The tests compare links,
// identifiers and UV values and read none of these coordinates back, so the numbers matter less
// than their count.
float kPatch[12] = {0, 1, 0, 1, 0, 0, 1, 1, 5, 5, 6, 6};

// The builders hang their objects on the fixture's model, block and unit, or on the parent passed
// in. They return raw pointers that the tests do not delete.
class RelinkTest : public StructureTest
{
protected:
    // Each direction has the index range 0 to 3, which is three nodes and two cells.
    // GridGeometry(0) therefore has 2 x 2 x 2 = 8 cells, and a cell property on it needs eight
    // values.
    StrovaBlockUnit *NewBlockUnit()
    {
        return new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 1.0f, 0, 3, 0.0f, 1.0f, 0, 3, 0.0f,
                                   1.0f, 0, 3, -999.0f);
    }

    // The range 0 to 2 in both directions gives four nodes, matching the twelve floats of kPatch.
    // The tests take NthIJSurface(0) of the result as the patch that records lie on.
    StrovaReferenceSurface *NewReference()
    {
        return new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, kPatch,
                                          StrovaSurface::HORIZON);
    }

    // The caller must pass the cell count of the geometry itself, since nothing here checks it
    // against the grid: 1 for a range of 0 to 2 in each direction, 8 for a range of 0 to 3.
    static StrovaProperty *CellProperty(StrovaGeometry *on, const char *name, int cells)
    {
        // The array is allocated anew for each call and handed to the property without being
        // deleted here. With 8 cells it holds 0.5, 1.5 and so on up to 7.5.
        float *values = new float[static_cast<size_t>(cells)];
        for (int n = 0; n < cells; n++)
            values[n] = 0.5f + static_cast<float>(n);
        return new StrovaProperty(on, Text(name), Text("porosity"), Text("frac"), -1.0f, values,
                                  StrovaProperty::CELL_CENTERED);
    }

    // A node property of the surface's first 2 x 2 IJ surface.
    static StrovaProperty *SurfaceProperty(StrovaSurface *on, const char *name)
    {
        // Four values serve the four nodes of a 2 x 2 surface, so a larger index range would need
        // a longer array. The last argument ties the property to IJ surface 0, which has to exist
        // before the call.
        return new StrovaProperty(on, Text(name), Text("amplitude"), Text("1"), StrovaProperty::BOTH, -1.0f,
                                  new float[4]{1, 2, 3, 4}, StrovaProperty::NODE_CENTERED, on->NthIJSurface(0));
    }
};

// ---------------------------------------------------------------------------
// Properties through the whole model

TEST_F(RelinkTest, GlobalPropertyLookupReachesEveryOwnerBeforeAndAfterReopening)
{
    // A range of 0 to 2 in each direction leaves a single cell, hence the count of 1 given for
    // this geometry's property below.
    StrovaGeometry *global =
        new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LDF, 0, 2, 0, 2, 0, 2), -999.0f);
    // This geometry hangs on the model itself rather than on a block unit or a geobody part. That
    // makes its property the one that the model's own lookup is expected to find.
    model->AddGeometry(global);
    StrovaBlockUnit *blockUnit = NewBlockUnit();
    StrovaGeobody *geobody = new StrovaGeobody(Text("G1"), model);
    StrovaGeobodyPart *part = new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, geobody, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f,
                                                    0, 2, 0.0f, 1.0f, 0, 2, -999.0f);
    // No coordinates are passed here or for the section below. The properties need just the IJ
    // surface to be attached to.
    StrovaBlockUnitHorizonSurface *between = new StrovaBlockUnitHorizonSurface(
        StrovaCoordinateSystem::LUF, horizon, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
    StrovaSection *fault =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    StrovaReferenceSurface *reference = NewReference();

    // An identifier and a name are kept instead of a pointer, because a reopened model consists of
    // other objects. The identifier drives the lookup, and the name then proves that the right
    // property came back.
    struct Owned
    {
        const char *name;
        int id;
    };
    // Building the list also creates the properties, one under each kind of owner. Each property
    // carries the same name as its entry, which the check relies on.
    std::vector<Owned> properties = {
        {"global", CellProperty(global, "global", 1)->Identifier()},
        {"blockUnit", CellProperty(blockUnit->GridGeometry(0), "blockUnit", 8)->Identifier()},
        {"part", CellProperty(part->GridGeometry(0), "part", 1)->Identifier()},
        {"horizonSurface", SurfaceProperty(between, "horizonSurface")->Identifier()},
        {"section", SurfaceProperty(fault, "section")->Identifier()},
        {"reference", SurfaceProperty(reference, "reference")->Identifier()},
    };
    // The same check runs on the model in memory and on each reopened one. A fatal assertion in it
    // leaves the lambda alone, so the forms and load modes that follow are still tried.
    auto check = [&](StrovaModel *in) {
        for (const Owned &owned : properties) {
            SCOPED_TRACE(owned.name);
            StrovaProperty *found = in->GlobalPropertyIdentifiedBy(owned.id);
            ASSERT_NE(found, nullptr);
            EXPECT_TRUE(found->IsNamed(Text(owned.name)));
            // The model's own lookup asks its own geometries only.
            EXPECT_EQ(in->PropertyIdentifiedBy(owned.id) != nullptr, owned.name == std::string("global"));
        }
        // Zero, a negative number and a large unused one must give null, not some first or nearest
        // property.
        for (int unknown : {0, -1, 987654})
            EXPECT_EQ(in->GlobalPropertyIdentifiedBy(unknown), nullptr) << unknown;
    };
    // Checking before any save tells a failure of the lookup itself from a link lost in the file.
    check(model);
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string name = ModelFile("owners", binary);
        // A fatal failure inside Save would merely return from Save. The wrapper ends the test as
        // well, so that no missing or partial file is opened next.
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        // The file is opened both ways because finding a property must not depend on whether its
        // bulk data are already in memory.
        for (bool delayed : {true, false}) {
            SCOPED_TRACE(delayed ? "delayed" : "loaded at once");
            std::unique_ptr<StrovaModel> opened = Reopen(name, delayed);
            ASSERT_NE(opened, nullptr);
            check(opened.get());
        }
    }
}

// A trim loop of a horizon surface's property names the property as its
// owner; the owner is found again after reopening.
TEST_F(RelinkTest, TrimLoopOfAHorizonSurfacePropertyKeepsItsOwner)
{
    StrovaBlockUnitHorizonSurface *between = new StrovaBlockUnitHorizonSurface(
        StrovaCoordinateSystem::LUF, horizon, 0, 2, 0, 2, -999.0f, kPatch, StrovaSurface::HORIZON);
    StrovaProperty *amplitude = SurfaceProperty(between, "AMP");
    // The loop is built on the surface and knows of the property through AddTrimLoop. The
    // assertion after that call makes sure the owner is already found in memory, so a later
    // mismatch comes from saving or opening.
    StrovaTrimLoop *loop = new StrovaTrimLoop(between, Text("trim"));
    amplitude->AddTrimLoop(loop);
    ASSERT_EQ(loop->OwnerProperty(model), amplitude);
    int surfaceId = between->Identifier();
    int propertyId = amplitude->Identifier();
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string name = ModelFile("loop", binary);
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        std::unique_ptr<StrovaModel> opened = Reopen(name);
        ASSERT_NE(opened, nullptr);
        // The path goes down from the surface to its property and then to the loop, each found in
        // the opened model. Pointers of the first model would not do for comparison here.
        StrovaBlockUnitHorizonSurface *surface = opened->HorizonSurfaceIdentifiedBy(surfaceId);
        ASSERT_NE(surface, nullptr);
        StrovaProperty *property = surface->PropertyIdentifiedBy(propertyId);
        ASSERT_NE(property, nullptr);
        ASSERT_EQ(property->TrimLoopCount(), 1);
        // The property's entry for the loop is resolved to the loop itself through the opened
        // model, which therefore has to be passed in.
        StrovaTrimLoop *back = property->NthTrimLoop(0)->TrimLoop(opened.get(), 1);
        ASSERT_NE(back, nullptr);
        // Comparing pointers is stricter than comparing identifiers: the owner must be the very
        // object that holds the loop.
        EXPECT_EQ(back->OwnerProperty(opened.get()), property);
    }
}

// ---------------------------------------------------------------------------
// Records on a reference surface

// Polyline nodes, surface-to-grid records, stair steps, surface cells,
// wellbore crossings and change records that lie on (or name) a reference
// surface's IJ surface or its triangulated surface find those again after
// reopening. The model's own
// lookups still search the horizons and sections only.
TEST_F(RelinkTest, RecordsOnAReferenceSurfaceRelinkToItAfterReopening)
{
    StrovaReferenceSurface *reference = NewReference();
    StrovaIJSurface *patch = reference->NthIJSurface(0);
    float xyz[9] = {0, 1, 0, 0, 0, 1, 5, 5, 5};
    // Three points and one triangle over them, so 0 is the only triangle index that a UV value on
    // this surface can name.
    int corners[3] = {0, 1, 2};
    StrovaTriangulatedSurface *triangulated = reference->CreateTriangulatedSurface(3, xyz, 1, corners);
    ASSERT_NE(triangulated, nullptr);

    StrovaTrimVertex *left = new StrovaTrimVertex(reference, 0.0, 0.0, 5.0);
    StrovaTrimVertex *right = new StrovaTrimVertex(reference, 1.0, 1.0, 6.0);
    StrovaPolyLine *line = new StrovaPolyLine(reference, left, right);
    StrovaPolyLineNode *inner = new StrovaPolyLineNode(&context, 0.5, 0.5, 5.5);
    *line->PolyLineNodes() += inner;
    // The left vertex lies on the patch alone, while the inner node lies on both the patch and the
    // triangulated surface. The right vertex is given no surface.
    left->SetUVValue(patch, 0.0f, 0.0f);
    inner->SetUVValue(patch, 0.5f, 0.5f);
    // The values differ from the 0.5 used on the patch, so a V of 0.75 read back later can come
    // from this link alone.
    inner->SetUVValue(triangulated, 0, 0.25f, 0.75f);
    // One identifier is enough for the wireframe: the left vertex leads to its polyline, and the
    // polyline to the inner node.
    int leftId = left->Identifier();

    StrovaBlockUnit *blockUnit = NewBlockUnit();
    StrovaGeometry *geometry = blockUnit->GridGeometry(0);
    // This overload, with two index arrays and their length of 2, makes the record read back as
    // NthSurfaceToGrid(0). The overload of the same name two calls below takes a cell face instead
    // and makes a surface cell.
    geometry->SetSurfaceIntersection(patch, new int[2]{0, 1}, new int[2]{0, 1}, 2);
    geometry->SetStairSteppedSurface(patch, new StrovaIJKCellPair[1]{{0, 0, 0, 1, 1, 0, 0, 2}}, 1);
    geometry->SetSurfaceIntersection(patch, StrovaSurfaceCell::FRONT, 1, 1, 1, 0, nullptr);
    float trajectory[12] = {0, 1, 2, 0, 1, 2, 0, 10, 20, 1000, 1010, 1020};
    StrovaWellbore *well =
        new StrovaWellbore(StrovaCoordinateSystem::LUF, model, Text("W1"), -999.0f, trajectory, 0, 3);
    // The new crossing is not kept in a variable; it is reached later as the well's first wellbore
    // surface.
    new StrovaWellboreSurface(well, patch, 0.25f, 0.5f, 1005.0f);
    StrovaHistory *edit = new StrovaHistory(model, Text("patch edited"), Text("edit patch"));
    edit->AddObjectChanged(patch);
    int referenceId = reference->Identifier();
    int patchId = patch->Identifier();
    int triangulatedId = triangulated->Identifier();
    int blockUnitId = blockUnit->Identifier();

    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string name = ModelFile("reference", binary);
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        // Loading at once is asked for, so the geometry's records can be examined without a load
        // of their own. The wireframe is still tested below and loaded if it is not in memory.
        std::unique_ptr<StrovaModel> opened = Reopen(name, false);
        ASSERT_NE(opened, nullptr);
        StrovaReferenceSurface *back = opened->ReferenceSurfaceIdentifiedBy(referenceId);
        ASSERT_NE(back, nullptr);
        // The patch is fetched by its place and then confirmed by identifier. The pointer serves
        // below as the one object that every relinked record must give.
        StrovaIJSurface *backPatch = back->NthIJSurface(0);
        ASSERT_NE(backPatch, nullptr);
        EXPECT_EQ(backPatch->Identifier(), patchId);
        StrovaTriangulatedSurface *backTriangulated = back->TriangulatedSurface();
        ASSERT_NE(backTriangulated, nullptr);
        EXPECT_EQ(backTriangulated->Identifier(), triangulatedId);

        // The public lookups keep their answers.
        EXPECT_EQ(opened->IJSurfaceIdentifiedBy(patchId), nullptr);
        EXPECT_EQ(opened->TriangulatedSurfaceIdentifiedBy(triangulatedId), nullptr);
        EXPECT_EQ(opened->SurfaceIdentifiedBy(referenceId), nullptr);

        // Polyline nodes, relinked as their wireframe's data are read.
        StrovaWireframe *frame = back->Wireframe();
        ASSERT_NE(frame, nullptr);
        if (!frame->IsWireframeLoaded()) {
            ASSERT_EQ(frame->LoadWireframe(), 1);
        }
        StrovaTrimVertex *backLeft = frame->TrimVertexIdentifiedBy(leftId);
        ASSERT_NE(backLeft, nullptr);
        // A count of exactly one rules out a lost link as well as one entered twice.
        ASSERT_EQ(backLeft->FaceCount(), 1);
        EXPECT_EQ(backLeft->NthFace(0), backPatch);
        EXPECT_EQ(backLeft->U(backPatch), 0.0f);
        ASSERT_NE(backLeft->NthPolyLine(0), nullptr);
        StrovaPolyLine *backLine = backLeft->NthPolyLine(0)->PolyLine(opened.get(), 1);
        ASSERT_NE(backLine, nullptr);
        ASSERT_EQ(backLine->InnerNodeCount(), 1);
        StrovaPolyLineNode *backInner = backLine->NthInnerNode(0);
        // Faces and triangulated surfaces are counted in separate lists. The inner node lies on
        // two surfaces, yet each count is 1.
        ASSERT_EQ(backInner->FaceCount(), 1);
        EXPECT_EQ(backInner->NthFace(0), backPatch);
        EXPECT_EQ(backInner->V(backPatch), 0.5f);
        ASSERT_EQ(backInner->TSurfCount(), 1);
        EXPECT_EQ(backInner->NthTSurf(opened.get(), 0), backTriangulated);
        EXPECT_EQ(backInner->V(backTriangulated), 0.75f);

        // The geometry's records and the well's crossing.
        StrovaBlockUnit *backUnit = opened->BlockUnitIdentifiedBy(blockUnitId);
        ASSERT_NE(backUnit, nullptr);
        StrovaGeometry *backGeometry = backUnit->GridGeometry(0);
        ASSERT_NE(backGeometry, nullptr);
        ASSERT_NE(backGeometry->NthSurfaceToGrid(0), nullptr);
        EXPECT_EQ(backGeometry->NthSurfaceToGrid(0)->Surface(), backPatch);
        ASSERT_NE(backGeometry->NthStairSteppedFault(0), nullptr);
        EXPECT_EQ(backGeometry->NthStairSteppedFault(0)->Surface(), backPatch);
        ASSERT_NE(backGeometry->NthSurfaceCell(0), nullptr);
        EXPECT_EQ(backGeometry->NthSurfaceCell(0)->Surface(), backPatch);
        // These counts test the opposite direction: the patch must know its records too, with each
        // kind entered once.
        EXPECT_EQ(backPatch->SurfaceGridCount(), 1);
        EXPECT_EQ(backPatch->StairSteppedFaultCount(), 1);
        EXPECT_EQ(backPatch->SurfaceCellCount(), 1);
        ASSERT_EQ(opened->WellboreCount(), 1);
        ASSERT_NE(opened->NthStrovaWellbore(0)->NthStrovaWellboreSurface(0), nullptr);
        EXPECT_EQ(opened->NthStrovaWellbore(0)->NthStrovaWellboreSurface(0)->Surface(), backPatch);
        ASSERT_EQ(opened->HistoryCount(), 1);
        // The change record must lead to the patch object itself, not to another object or to
        // null.
        EXPECT_EQ(opened->NthStrovaHistory(0)->NthChangedObject(0), backPatch);
    }
}

// Old layouts name the surface rather than its IJ surface: a reference
// surface is found then as well.
TEST_F(RelinkTest, OldRecordsNamingAReferenceSurfaceTakeItsFirstIJSurface)
{
    StrovaReferenceSurface *reference = NewReference();
    StrovaIJSurface *patch = reference->NthIJSurface(0);
    StrovaBlockUnit *blockUnit = NewBlockUnit();
    blockUnit->GridGeometry(0)->SetSurfaceIntersection(patch, new int[2]{0, 1}, new int[2]{0, 1}, 2);
    int referenceId = reference->Identifier();
    int blockUnitId = blockUnit->Identifier();
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string name = ModelFile("old", binary);
        // Version 22 selects one of the layouts that name the surface. The record was made on the
        // patch, so opening has to get from the reference surface back to an IJ surface.
        ASSERT_NO_FATAL_FAILURE(Save(name, binary, 22));
        std::unique_ptr<StrovaModel> opened = Reopen(name, false);
        ASSERT_NE(opened, nullptr);
        StrovaReferenceSurface *back = opened->ReferenceSurfaceIdentifiedBy(referenceId);
        ASSERT_NE(back, nullptr);
        StrovaBlockUnit *backUnit = opened->BlockUnitIdentifiedBy(blockUnitId);
        ASSERT_NE(backUnit, nullptr);
        StrovaSurfaceToGrid *record = backUnit->GridGeometry(0)->NthSurfaceToGrid(0);
        ASSERT_NE(record, nullptr);
        // The reference surface was built with one patch, so its first IJ surface is also the one
        // the record was made on.
        EXPECT_EQ(record->Surface(), back->NthIJSurface(0));
    }
}

// ---------------------------------------------------------------------------
// Fault intersections

// Sections unset by the caller are written as naming nothing: they stay
// unset after reopening, though the sections still exist.
TEST_F(RelinkTest, IntersectionSectionsSetToNullStayNullAfterReopening)
{
    StrovaSection *major =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    StrovaSection *minor =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F2"), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    // All three start with both sections set, so a null found later is the result of a setter and
    // not of the constructor.
    StrovaFaultIntersection *both = new StrovaFaultIntersection(model, major, minor);
    StrovaFaultIntersection *onlyMinor = new StrovaFaultIntersection(model, major, minor);
    StrovaFaultIntersection *swapped = new StrovaFaultIntersection(model, major, minor);
    both->SetMajorSection(nullptr);
    both->SetMinorSection(nullptr);
    onlyMinor->SetMajorSection(nullptr);
    // The major side passes through null before it takes F2, and for a moment both sides name F2.
    // Just the final state, F2 as major and F1 as minor, should reach the file.
    swapped->SetMajorSection(nullptr);
    swapped->SetMajorSection(minor);
    swapped->SetMinorSection(major);
    // The section pointers belong to the first model and are used for their identifiers alone, as
    // the opened model has sections of its own.
    struct Expected
    {
        int id;
        StrovaSection *major;
        StrovaSection *minor;
    };
    std::vector<Expected> expected = {{both->Identifier(), nullptr, nullptr},
                                      {onlyMinor->Identifier(), nullptr, minor},
                                      {swapped->Identifier(), minor, major}};
    // A null section counts as 0, so an unset side matches another unset side, provided that no
    // section has the identifier 0.
    auto identifier = [](StrovaSection *section) { return section != nullptr ? section->Identifier() : 0; };
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string name = ModelFile("intersections", binary);
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        std::unique_ptr<StrovaModel> opened = Reopen(name);
        ASSERT_NE(opened, nullptr);
        // Both sections must be present in the opened model. Otherwise a null side could simply
        // mean that its section was not found.
        ASSERT_EQ(opened->SectionCount(), 2);
        for (const Expected &e : expected) {
            SCOPED_TRACE(e.id);
            // The lookup goes by identifier, so the test does not depend on the order in which the
            // intersections come back.
            StrovaFaultIntersection *back = opened->FaultIntersectionIdentifiedBy(e.id);
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(identifier(back->MajorSection()), identifier(e.major));
            EXPECT_EQ(identifier(back->MinorSection()), identifier(e.minor));
        }
    }
}

} // namespace
