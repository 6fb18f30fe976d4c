// Every kind that can be dropped or deleted, against every kind that can
// name it: after the drop the referrer's getters give null (or the referrer
// is gone), both forms of the model file save, and the model opened again
// links the referrer to nothing. One row per pair; each row builds its
// referrer on the model of every kind, drops, and then checks the model in
// memory, after the saves and in both reopened files.

#include "full_model.hpp"

#include "StrovaArrayByte.h"
#include "StrovaArrayShort.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaEventDescr.h"
#include "StrovaGeometryUnit.h"
#include "StrovaGrid.h"
#include "StrovaHistory.h"
#include "StrovaLogicalOrder.h"
#include "StrovaLookup.h"
#include "StrovaLookupString.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPolyLineNodeBUG.h"
#include "StrovaPolyLineStub.h"
#include "StrovaSOctTreeNode.h"
#include "StrovaStairSteppedFault.h"
#include "StrovaSurfaceCell.h"
#include "StrovaSurfaceToGrid.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaTrimVertex.h"
#include "StrovaTrimVertexStub.h"
#include "StrovaWellboreCell.h"
#include "StrovaWireframe.h"
#include "cBagStrovaWellboreCell.h"
#include "cSetStrovaPolyLineNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// DropCase takes the fixture by reference in its build pointer, and the fixture in turn has
// DropCase as its parameter type. Declaring the class here breaks that circle; the helpers below
// need no more of it than the name.
class DropTableTest;
using Drop = std::function<void()>;

// Both callbacks are plain function pointers, so the lambdas in the table may capture nothing;
// what a drop needs travels in the fixture or in the captures of the returned Drop. For a row that
// runs through, build is called once and gone four times, on the built model and on two reopened
// ones. So gone has to find its objects by name or position in the model it is given, not through
// the fixture's pointers.
struct DropCase
{
    // Also becomes the last part of the googletest name, so it must be unique in the table and
    // hold nothing but letters, digits and underscores.
    const char *name;
    // Builds the referrer (and the referred, where the model of every kind
    // has none) and gives the drop.
    Drop (*build)(DropTableTest &t);
    // Finds the referrer in a model, the one built or one opened again, and
    // checks that it names nothing.
    void (*gone)(StrovaModel *m);
};

// Googletest prints the parameter of a failing test. With this operator in the namespace of
// DropCase it finds a readable form; without it the struct would be shown as raw bytes.
std::ostream &operator<<(std::ostream &out, const DropCase &row)
{
    return out << row.name;
}

// ---------------------------------------------------------------------------
// Finding the referrers in a model: the model built or one opened again.

StrovaGeometry *Loaded(StrovaGeometry *geometry)
{
    // Null passes straight through, so callers can wrap a getter without testing it first, and a
    // geometry that is already loaded is left as it is. The check is an EXPECT because the ASSERT
    // macros return without a value and do not compile in a function that returns one.
    if (geometry != nullptr && !geometry->IsLoaded()) {
        EXPECT_EQ(geometry->Load(), 1);
    }
    return geometry;
}

// Same contract as the overload for geometries: null in gives null out, and a failed load is
// reported while the wireframe is still returned.
StrovaWireframe *Loaded(StrovaWireframe *wireframe)
{
    if (wireframe != nullptr && !wireframe->IsWireframeLoaded()) {
        EXPECT_EQ(wireframe->LoadWireframe(), 1);
    }
    return wireframe;
}

// Looked up by name, so that the same call works in the built model and in a reopened one,
// whichever other section a row has dropped. The result is passed on untested; LeaseWireframe
// reports a missing section.
StrovaSection *Lease(StrovaModel *m)
{
    return m->SectionNamed(Text("L1"));
}

// Goes from the unit's name to the unit, and from there to the first block's unit for it. Null is
// an ordinary answer here and no failure is recorded, which lets a row check that a dropped block
// unit is gone.
StrovaBlockUnit *BlockUnitOf(StrovaModel *m, const char *unitName)
{
    for (int u = 0; u < m->UnitCount(); u++) {
        StrovaUnit *unit = m->NthStrovaUnit(u);
        // The block count is tested before block 0 is used, because some rows drop the model's
        // block. With no block left the loop runs out and the function gives null.
        if (unit->IsNamed(Text(unitName)) && m->BlockCount() > 0)
            return m->NthStrovaBlock(0)->BlockUnitForUnit(unit);
    }
    return nullptr;
}

// The upper block unit's geometry, loaded.
StrovaGeometry *UpperGeometry(StrovaModel *m)
{
    // Null is reported as a failure here, and most rows use the result without testing it. A row
    // that drops the upper block unit itself should check with BlockUnitOf instead.
    StrovaBlockUnit *upper = BlockUnitOf(m, "U1");
    EXPECT_NE(upper, nullptr);
    return upper != nullptr ? Loaded(upper->GridGeometry(0)) : nullptr;
}

// The lease section's wireframe, loaded, holds the polyline of the rows that
// need one.
StrovaWireframe *LeaseWireframe(StrovaModel *m)
{
    // A missing section is reported and then turned into null, so that Line and Node can carry the
    // null on and report their own step.
    StrovaSection *lease = Lease(m);
    EXPECT_NE(lease, nullptr);
    return lease != nullptr ? Loaded(lease->Wireframe()) : nullptr;
}

StrovaPolyLine *Line(StrovaModel *m)
{
    // Position 0 is the polyline that LineNode builds: the row that drops this line expects the
    // wireframe to hold none afterwards. A row that uses this helper must have called LineNode or
    // LoopAlongLine in its build step.
    StrovaWireframe *wireframe = LeaseWireframe(m);
    StrovaPolyLine *line = wireframe != nullptr ? wireframe->NthStrovaPolyLine(0) : nullptr;
    EXPECT_NE(line, nullptr);
    return line;
}

StrovaPolyLineNode *Node(StrovaModel *m)
{
    StrovaPolyLine *line = Line(m);
    // LineNode puts one inner node on the line, so position 0 is that node. The node itself is
    // expected to survive the drops of the rows that use this helper; what they check is the link
    // it held.
    StrovaPolyLineNode *node = line != nullptr ? line->NthInnerNode(0) : nullptr;
    EXPECT_NE(node, nullptr);
    return node;
}

StrovaWellbore *Well(StrovaModel *m)
{
    // The count is an expectation and does not stop the lookup that follows. Rows that drop the
    // wellbore therefore check WellboreCount themselves and do not come through here.
    EXPECT_EQ(m->WellboreCount(), 1);
    return m->NthStrovaWellbore(0);
}

StrovaWellboreProperty *Log(StrovaModel *m, int n)
{
    // The position n counts from zero within the first sampling. The rows that add a log to that
    // sampling ask for n = 2, the third place.
    StrovaWellboreSampling *sampling = Well(m)->NthStrovaWellboreSampling(0);
    EXPECT_NE(sampling, nullptr);
    StrovaWellboreProperty *log = sampling != nullptr ? sampling->NthStrovaWellboreProperty(n) : nullptr;
    EXPECT_NE(log, nullptr);
    return log;
}

// The lookup table is a member of the byte and the 16-bit array classes, so the array's type code
// decides the cast. Null data gives null without a failure, which is why some rows test the
// property before they ask for its lookup.
StrovaLookup *LookupOf(StrovaArray *data)
{
    if (data == nullptr)
        return nullptr;
    if (data->IsA() == S_StrovaArrayByte)
        return static_cast<StrovaArrayByte *>(data)->LookupTable();
    if (data->IsA() == S_StrovaArrayShort)
        return static_cast<StrovaArrayShort *>(data)->LookupTable();
    // The rows expect null from this function, so returning null alone would let an array of the
    // wrong type pass as a cleared link. The recorded failure tells the two apart.
    ADD_FAILURE() << "not a byte or 16-bit array";
    return nullptr;
}

// Finds the step that the fixture's ModelTimeStep built. The expected count of one holds when the
// row called that helper once and added no other property group to the model.
StrovaTimeStepGroup *ModelStep(StrovaModel *m)
{
    EXPECT_EQ(m->StrovaPropertyGroupCount(), 1);
    StrovaPropertyGroup *group = m->NthStrovaPropertyGroup(0);
    StrovaTimeStepGroup *step = group != nullptr ? group->NthTimeStepGroup(0) : nullptr;
    EXPECT_NE(step, nullptr);
    return step;
}

// The time step of the block-unit group that the fixture's model property
// group names.
StrovaTimeStepGroup *UnitStep(StrovaModel *m)
{
    // Starts from the first unit's own property group, not from the model's groups as ModelStep
    // does, so the two helpers reach different time steps.
    StrovaUnit *unit = m->NthStrovaUnit(0);
    StrovaPropertyGroup *group = unit != nullptr ? unit->NthStrovaPropertyGroup(0) : nullptr;
    StrovaTimeStepGroup *step = group != nullptr ? group->NthTimeStepGroup(0) : nullptr;
    EXPECT_NE(step, nullptr);
    return step;
}

StrovaGeobodyPart *Part(StrovaModel *m)
{
    // Meant for rows in which the geobody and its first part stay and the part's links are what is
    // checked. Rows that drop the geobody look from the block unit's side instead.
    EXPECT_EQ(m->GeobodyCount(), 1);
    return m->NthStrovaGeobody(0)->NthBodyPart(0);
}

StrovaMacroVolume *UpperVolume(StrovaModel *m)
{
    // Used by the rows on sides, interior sections and edge sets, in which the upper block unit
    // stays. A missing block unit is reported here and gives null.
    StrovaBlockUnit *upper = BlockUnitOf(m, "U1");
    EXPECT_NE(upper, nullptr);
    return upper != nullptr ? upper->NthMacroVolume(0) : nullptr;
}

// ---------------------------------------------------------------------------

class DropTableTest : public FullModelTest, public ::testing::WithParamInterface<DropCase>
{
public:
    // The rows build on the model of every kind.
    using FullModelTest::between;
    using FullModelTest::fault;
    using FullModelTest::geobody;
    using FullModelTest::lease;
    using FullModelTest::reference;
    using FullModelTest::second;
    using FullModelTest::upper;
    using FullModelTest::wellbore;
    using StructureTest::block;
    using StructureTest::context;
    using StructureTest::horizon;
    using StructureTest::model;
    using StructureTest::unit;

    // A 2 x 2 x 2 node geometry of the model's own.
    StrovaGeometry *ModelGeometry(StrovaReferenceSurface *top = nullptr, StrovaReferenceSurface *bottom = nullptr)
    {
        // Two nodes in each direction enclose a single cell, so a cell-centered property on this
        // geometry takes one value; ModelTimeStepOnDroppedModelGeometry passes exactly one.
        StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, 0, 2);
        // The surfaces given select the constructor: none, a top alone, or a top with a bottom.
        // The test on top comes first, so a bottom passed without a top has no effect.
        StrovaGeometry *geometry =
            top == nullptr      ? new StrovaGeometry(model, grid, -999.0f)
            : bottom == nullptr ? new StrovaGeometry(model, grid, -999.0f, top, 1.0f, 2.0f, StrovaGeometry::S_ONLAP)
                                : new StrovaGeometry(model, grid, -999.0f, top, 0.0f, bottom, 0.0f);
        // Puts the geometry in the model's list, where the rows find it again as GridGeometry(0).
        // Once it is dropped, NodeLayerOnDroppedModelGeometry expects that list to be empty.
        model->AddGeometry(geometry);
        return geometry;
    }

    StrovaGeometry *Upper() { return upper->GridGeometry(0); }

    // A polyline in the lease section's wireframe between two trim vertices,
    // with one inner node; the node.
    StrovaPolyLineNode *LineNode()
    {
        // The vertices and the line are kept in the fixture, so that a drop can name them after
        // build has returned. Call this once in a row: a second call would replace the pointers,
        // while Line and Node go on reading position 0.
        left = new StrovaTrimVertex(lease, 0.0, 0.0, 0.0);
        right = new StrovaTrimVertex(lease, 1.0, 0.0, 0.0);
        line = new StrovaPolyLine(lease, left, right);
        // The node sits at x = 0.5, halfway between the end vertices at 0 and 1. It counts as an
        // inner node because it is put in the line's node set and is neither the left nor the
        // right vertex.
        StrovaPolyLineNode *node = new StrovaPolyLineNode(&context, 0.5, 0.0, 0.0);
        *line->PolyLineNodes() += node;
        return node;
    }

    // A closed loop of one edge along the line, the boundary of an edge set
    // in the lease section's wireframe.
    StrovaEdgeSet *LoopAlongLine()
    {
        // Called for the line it leaves in the fixture, which the trim edge below needs; the node
        // it returns is not used here. A row that calls LoopAlongLine must therefore not call
        // LineNode as well.
        LineNode();
        loop = new StrovaTrimLoop(lease, Text("outline"));
        // The direction matters to PolyLineAndTrimEdgeOnDroppedTrimVertex: an edge that runs from
        // left to right starts at the left vertex, so dropping that vertex has to leave the edge
        // without a starting point.
        loop->AddLoopEdge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
        StrovaEdgeSet *set = new StrovaEdgeSet(lease);
        set->AddBoundaryLoop(loop);
        return set;
    }

    StrovaLookup *Facies()
    {
        // Two entries at positions 0 and 1, which are the two codes in the data of the lookup
        // rows. The lookup is built on the model, and it is the model that drops it.
        StrovaLookup *lookup = new StrovaLookup(Text("facies"), 2, model);
        lookup->SetNthItem(0, new StrovaLookupString(&context, Text("sand")));
        lookup->SetNthItem(1, new StrovaLookupString(&context, Text("shale")));
        return lookup;
    }

    // The sampling that Log reads from, so a log built on it here can be found again in a reopened
    // model.
    StrovaWellboreSampling *Regular() { return wellbore->NthStrovaWellboreSampling(0); }

    void TriangulateFault()
    {
        // One triangle: nine floats are three corners of three coordinates, and the face names
        // them by positions 0, 1 and 2. A second call gives the fault a new triangulation in place
        // of the first, and two rows use just that as their drop.
        float corners[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        int face[3] = {0, 1, 2};
        fault->CreateTriangulatedSurface(3, corners, 1, face);
    }

    // The model property group with one time step, on the model's own
    // property group.
    StrovaTimeStepGroup *ModelTimeStep()
    {
        // Each call makes another property group on the model, while ModelStep expects to find
        // one, so a row calls this once and adds its property to the step returned.
        StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("MG2"), model);
        return new StrovaTimeStepGroup("T2", group);
    }

    // Null until LineNode sets the vertices and the line, and LoopAlongLine the loop. They point
    // into the built model: they serve to name what is dropped and must not be followed once the
    // drop has run. Googletest makes a new fixture for each row, so nothing carries over.
    StrovaTrimVertex *left = nullptr;
    StrovaTrimVertex *right = nullptr;
    StrovaPolyLine *line = nullptr;
    StrovaTrimLoop *loop = nullptr;
};

// Gives n rising values: Floats(4, 1.0f) is 1, 2, 3, 4. The rows pass the heap array straight to a
// property constructor and do not delete it themselves, and n has to match the number of nodes or
// cells the property covers.
float *Floats(int n, float value)
{
    float *values = new float[n];
    for (int i = 0; i < n; i++)
        values[i] = value + static_cast<float>(i);
    return values;
}

// ---------------------------------------------------------------------------
// The rows.

const DropCase kRows[] = {
    // IJ surfaces: dropped with their section, reference surface, horizon or
    // horizon surface, or alone.
    {"SurfaceToGridOnDroppedSection",
     [](DropTableTest &t) -> Drop {
         // Two entries, not one, so that the check can tell a record that merely lost its surface
         // from one that was emptied: Surface has to be null while ListLength is still 2.
         t.Upper()->SetSurfaceIntersection(t.fault->NthIJSurface(0), new int[2]{0, 1}, new int[2]{1, 2}, 2);
         // The returned lambda gives void, so ASSERT may be used in it, unlike in build itself,
         // which returns a value. It holds the fixture by reference, which works because the test
         // calls it before the fixture is destroyed.
         return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1); };
     },
     [](StrovaModel *m) {
         StrovaSurfaceToGrid *record = UpperGeometry(m)->NthSurfaceToGrid(0);
         ASSERT_NE(record, nullptr);
         EXPECT_EQ(record->Surface(), nullptr);
         EXPECT_EQ(record->ListLength(), 2);
     }},
    {"SurfaceToGridOnDroppedHorizon",
     [](DropTableTest &t) -> Drop {
         // The intersected surface lies two levels below what is dropped: the horizon holds the
         // horizon surface, and that one holds the IJ surface. The link must be cleared all the
         // same.
         t.Upper()->SetSurfaceIntersection(t.between->NthIJSurface(0), new int[1]{0}, new int[1]{1}, 1);
         return [&t] { ASSERT_EQ(t.model->DropStrovaHorizon(t.horizon), 1); };
     },
     [](StrovaModel *m) {
         StrovaSurfaceToGrid *record = UpperGeometry(m)->NthSurfaceToGrid(0);
         ASSERT_NE(record, nullptr);
         EXPECT_EQ(record->Surface(), nullptr);
     }},
    {"SurfaceToGridOnDroppedReferenceSurface",
     [](DropTableTest &t) -> Drop {
         t.Upper()->SetSurfaceIntersection(t.reference->NthIJSurface(0), new int[1]{0}, new int[1]{1}, 1);
         return [&t] { ASSERT_EQ(t.model->DropStrovaReferenceSurface(t.reference), 1); };
     },
     [](StrovaModel *m) {
         StrovaSurfaceToGrid *record = UpperGeometry(m)->NthSurfaceToGrid(0);
         ASSERT_NE(record, nullptr);
         EXPECT_EQ(record->Surface(), nullptr);
     }},
    {"SurfaceToGridOnDroppedIJSurface",
     [](DropTableTest &t) -> Drop {
         // A second IJ surface on the lease section, registered there by its constructor. Only
         // this patch is dropped, so the check expects the section to be left with one surface.
         StrovaIJSurface *patch = new StrovaIJSurface(t.lease, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f);
         t.Upper()->SetSurfaceIntersection(patch, new int[1]{0}, new int[1]{1}, 1);
         // The patch is captured by value, because build has returned, and its local variable is
         // gone, by the time the drop runs.
         return [&t, patch] { ASSERT_EQ(t.lease->DropIJSurface(patch), 1); };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(Lease(m)->IJSurfaceCount(), 1);
         StrovaSurfaceToGrid *record = UpperGeometry(m)->NthSurfaceToGrid(0);
         ASSERT_NE(record, nullptr);
         EXPECT_EQ(record->Surface(), nullptr);
     }},
    {"SurfaceCellOnDroppedSection",
     [](DropTableTest &t) -> Drop {
         // This overload, with a cell face and indexes, makes a surface cell, whereas the one with
         // two index lists makes a surface-to-grid record. Here too the referrer stays and its
         // surface becomes null.
         t.Upper()->SetSurfaceIntersection(t.fault->NthIJSurface(0), StrovaSurfaceCell::FRONT, 0, 0, 0, 1, nullptr);
         return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1); };
     },
     [](StrovaModel *m) {
         StrovaSurfaceCell *cell = UpperGeometry(m)->NthSurfaceCell(0);
         ASSERT_NE(cell, nullptr);
         EXPECT_EQ(cell->Surface(), nullptr);
     }},
    {"StairStepsOnDroppedSection",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1); }; },
     [](StrovaModel *m) {
         // The build step adds nothing because the model of every kind already has stair steps on
         // the fault. The steps have to stay in the geometry when the section goes.
         StrovaStairSteppedFault *steps = UpperGeometry(m)->NthStairSteppedFault(0);
         ASSERT_NE(steps, nullptr);
         EXPECT_EQ(steps->Surface(), nullptr);
     }},
    {"WellboreCrossingOnDroppedSection",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1); }; },
     [](StrovaModel *m) {
         StrovaWellboreSurface *crossing = Well(m)->NthStrovaWellboreSurface(0);
         ASSERT_NE(crossing, nullptr);
         EXPECT_EQ(crossing->Surface(), nullptr);
     }},
    {"SectionAfterItsCellCrossingAndRecordWereDropped",
     [](DropTableTest &t) -> Drop {
         // The reverse order of the rows above: the referrers go first, then the section. The
         // surface keeps lists of what refers to it, and an entry left behind would lead the
         // section's drop to an object that no longer exists.
         StrovaIJSurface *patch = t.fault->NthIJSurface(0);
         t.Upper()->SetSurfaceIntersection(patch, StrovaSurfaceCell::FRONT, 0, 0, 0, 1, nullptr);
         t.Upper()->SetSurfaceIntersection(patch, new int[1]{0}, new int[1]{1}, 1);
         // Confirms that both back links exist before the drop. Without this, the zero counts
         // checked later would prove nothing.
         EXPECT_EQ(patch->SurfaceCellCount(), 1);
         EXPECT_EQ(patch->SurfaceGridCount(), 1);
         return [&t, patch] {
             ASSERT_EQ(t.Upper()->DropStrovaSurfaceCell(t.Upper()->NthSurfaceCell(0)), 1);
             // Null lists with a length of 0 take the surface's record out of the geometry; the
             // grid count of the patch and the check on NthSurfaceToGrid both depend on that.
             t.Upper()->SetSurfaceIntersection(patch, nullptr, nullptr, 0);
             ASSERT_EQ(t.wellbore->DropStrovaWellboreSurface(t.wellbore->NthStrovaWellboreSurface(0)), 1);
             EXPECT_EQ(patch->SurfaceCellCount(), 0);
             EXPECT_EQ(patch->SurfaceGridCount(), 0);
             ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1);
         };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(UpperGeometry(m)->NthSurfaceCell(0), nullptr);
         EXPECT_EQ(UpperGeometry(m)->NthSurfaceToGrid(0), nullptr);
         EXPECT_EQ(Well(m)->WellboreSurfaceCount(), 0);
     }},
    {"SectionAfterTheGeometryOfItsStairStepsWasDropped",
     [](DropTableTest &t) -> Drop {
         return [&t] {
             ASSERT_EQ(t.block->DropBlockUnit(t.upper), 1);
             // Dropping the block unit takes its geometry and the stair steps with it. The count
             // is read between the two drops because the fault's surface can be asked only while
             // the section still exists.
             EXPECT_EQ(t.fault->NthIJSurface(0)->StairSteppedFaultCount(), 0);
             ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1);
         };
     },
     [](StrovaModel *m) { EXPECT_EQ(BlockUnitOf(m, "U1"), nullptr); }},
    {"SurfacePropertyOnDroppedIJSurface",
     [](DropTableTest &t) -> Drop {
         StrovaIJSurface *patch = new StrovaIJSurface(t.lease, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f);
         // Four values for the 2 x 2 nodes of the patch. Unlike a record or a cell, the property
         // cannot outlive its surface: the check expects it gone from the section and from the
         // time step.
         StrovaProperty *property = new StrovaProperty(t.lease, Text("S"), Text("s"), Text("-"), StrovaProperty::BOTH,
                                                       -1.0f, Floats(4, 1.0f), StrovaProperty::NODE_CENTERED, patch);
         t.ModelTimeStep()->AddProperty(property);
         return [&t, patch] { ASSERT_EQ(t.lease->DropIJSurface(patch), 1); };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(Lease(m)->PropertyNamed(Text("S")), nullptr);
         EXPECT_EQ(ModelStep(m)->StrovaPropertyCount(), 0);
     }},
    {"NodeUVOnDroppedSection",
     [](DropTableTest &t) -> Drop {
         // The node's link is a pair of surface coordinates on the fault. In this group of rows
         // the node stays on its line, and the entry for the dropped surface is expected to be
         // gone or empty, so NthFace(0) is null.
         t.LineNode()->SetUVValue(t.fault->NthIJSurface(0), 0.25f, 0.5f);
         return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(Node(m)->NthFace(0), nullptr); }},
    {"NodeUVOnDroppedHorizon",
     [](DropTableTest &t) -> Drop {
         t.LineNode()->SetUVValue(t.between->NthIJSurface(0), 0.25f, 0.5f);
         return [&t] { ASSERT_EQ(t.model->DropStrovaHorizon(t.horizon), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(Node(m)->NthFace(0), nullptr); }},
    {"NodeUVOnDroppedHorizonSurface",
     [](DropTableTest &t) -> Drop {
         t.LineNode()->SetUVValue(t.between->NthIJSurface(0), 0.25f, 0.5f);
         // The same link as in the row before, cut one level lower: the horizon stays in the model
         // and loses just this surface.
         return [&t] { ASSERT_EQ(t.horizon->DropStrovaBlockUnitHorizonSurface(t.between), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(Node(m)->NthFace(0), nullptr); }},
    {"NodeUVOnDroppedReferenceSurface",
     [](DropTableTest &t) -> Drop {
         t.LineNode()->SetUVValue(t.reference->NthIJSurface(0), 0.25f, 0.5f);
         return [&t] { ASSERT_EQ(t.model->DropStrovaReferenceSurface(t.reference), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(Node(m)->NthFace(0), nullptr); }},
    {"NodeUVOnDroppedIJSurface",
     [](DropTableTest &t) -> Drop {
         // The patch is a further surface of the fault, so the fault itself stays; this covers the
         // path through DropIJSurface, where the other rows go through the owner.
         StrovaIJSurface *patch = new StrovaIJSurface(t.fault, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f);
         t.LineNode()->SetUVValue(patch, 0.25f, 0.5f);
         return [&t, patch] { ASSERT_EQ(t.fault->DropIJSurface(patch), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(Node(m)->NthFace(0), nullptr); }},
    {"TrimVertexUVOnDroppedSection",
     [](DropTableTest &t) -> Drop {
         // Called for its side effect: it sets the left vertex that the next line uses.
         t.LineNode();
         t.left->SetUVValue(t.fault->NthIJSurface(0), 0.25f, 0.5f);
         return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1); };
     },
     [](StrovaModel *m) {
         StrovaTrimVertex *vertex = Line(m)->LeftVertex();
         ASSERT_NE(vertex, nullptr);
         EXPECT_EQ(vertex->NthFace(0), nullptr);
     }},

    // Triangulated surfaces: dropped with their section or replaced.
    {"NodeTriangulatedUVOnDroppedSection",
     [](DropTableTest &t) -> Drop {
         t.TriangulateFault();
         StrovaPolyLineNode *node = t.LineNode();
         node->SetUVValue(t.fault->TriangulatedSurface(), 0, 0.25f, 0.5f);
         // Shows that the link resolves through the model before the drop, so that the null found
         // afterwards is the drop's doing.
         EXPECT_EQ(node->NthTSurf(t.model, 0), t.fault->TriangulatedSurface());
         return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(Node(m)->NthTSurf(m, 0), nullptr); }},
    {"NodeTriangulatedUVOnReplacedTriangulation",
     [](DropTableTest &t) -> Drop {
         t.TriangulateFault();
         StrovaPolyLineNode *node = t.LineNode();
         node->SetUVValue(t.fault->TriangulatedSurface(), 0, 0.25f, 0.5f);
         // Nothing is dropped by name: building the triangulation again replaces the one the node
         // refers to. The node must then name nothing, not the new surface.
         return [&t] { t.TriangulateFault(); };
     },
     [](StrovaModel *m) { EXPECT_EQ(Node(m)->NthTSurf(m, 0), nullptr); }},

    {"TriangulatedPropertyOnReplacedTriangulation",
     [](DropTableTest &t) -> Drop {
         t.TriangulateFault();
         // The constructor attaches the property to the triangulation, so the pointer is not kept;
         // the check finds it by name through the section. The three values match the three
         // corners.
         new StrovaProperty(t.fault->TriangulatedSurface(), Text("T"), Text("t"), Text("-"), StrovaProperty::BOTH,
                            -1.0f, Floats(3, 1.0f), StrovaProperty::NODE_CENTERED);
         return [&t] { t.TriangulateFault(); };
     },
     [](StrovaModel *m) {
         StrovaProperty *property = m->SectionNamed(Text("F1"))->PropertyNamed(Text("T"));
         // Here the property and its data are expected to outlive the surface they were built on,
         // unlike a property on a dropped IJ surface.
         ASSERT_NE(property, nullptr);
         ASSERT_NE(property->Data(), nullptr);
         StrovaGrid *grid = property->Data()->Grid();
         // Either outcome is accepted for the grid: none, or one that can still be used. Reading
         // NodeCount makes the check touch the grid instead of merely comparing its pointer.
         if (grid != nullptr) {
             EXPECT_GE(grid->NodeCount(0), 0);
         }
     }},

    {"FacesAndOctTreeOnDroppedTriangleVertex",
     [](DropTableTest &t) -> Drop {
         // Four corners of a unit square, cut into the triangles 0-1-2 and 1-3-2, which share the
         // edge between corners 1 and 2. Corner 0 belongs to the first triangle alone.
         float corners[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
         int faces[6] = {0, 1, 2, 1, 3, 2};
         StrovaTriangulatedSurface *triangles = t.lease->CreateTriangulatedSurface(4, corners, 2, faces);
         // The tree is made before the drop, so that it can refer to the vertex that will go.
         new StrovaSOctTreeNode(triangles, -1.0f, 2.0f, -1.0f, 2.0f, -1.0f, 1.0f, 2, 2, 1);
         return [&t, triangles] {
             // Dropping corner 0 has to take the triangle 0-1-2 with it. The triangle 1-3-2 then
             // stands at position 0 and is dropped by the next line, which is how one DropFace
             // call leads from two faces to none, with three vertices left.
             ASSERT_EQ(triangles->DropVertex(triangles->NthVertex(0)), 1);
             ASSERT_EQ(triangles->DropFace(triangles->NthFace(0)), 1);
         };
     },
     [](StrovaModel *m) {
         StrovaTriangulatedSurface *triangles = Lease(m)->TriangulatedSurface();
         ASSERT_NE(triangles, nullptr);
         // A model opened with delayed loading has not read the triangulation yet, so it is loaded
         // before anything is counted.
         if (!triangles->IsLoaded()) {
             ASSERT_EQ(triangles->Load(), 1);
         }
         EXPECT_EQ(triangles->VertexCount(), 3);
         EXPECT_EQ(triangles->FaceCount(), 0);
         // A vertex lists the faces that use it. With no faces left, none of the three remaining
         // vertices may still list one.
         for (int v = 0; v < triangles->VertexCount(); v++)
             EXPECT_EQ(triangles->NthVertex(v)->FaceCount(), 0);
         // What a root node of the tree still lists must be a vertex the surface contains, so the
         // dropped corner may not turn up here.
         for (int o = 0; o < triangles->OctTreeCount(); o++) {
             StrovaSOctTreeNode *root = triangles->NthOctTree(o);
             for (int v = 0; v < root->VertexCount(); v++)
                 EXPECT_TRUE(triangles->Contains(root->NthVertex(v)));
         }
     }},

    // Geometries of every owner.
    {"NodeLayerOnDroppedModelGeometry",
     [](DropTableTest &t) -> Drop {
         StrovaGeometry *geometry = t.ModelGeometry();
         // A layer value ties the node to a slice of a geometry. In the NodeLayer rows the layer
         // entry has to stay on the node with its geometry null, so each of them tests the entry
         // first and then its link.
         t.LineNode()->SetLayerValue(geometry, StrovaPolyLineNode::K_SLICE, 1.5f);
         return [&t, geometry] { t.model->DropGeometry(geometry); };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(m->GeometryCount(), 0);
         ASSERT_NE(Node(m)->NthLayer(0), nullptr);
         EXPECT_EQ(Node(m)->NthLayer(0)->Geometry(), nullptr);
     }},
    {"NodeLayerOnDroppedBlockUnitGeometry",
     [](DropTableTest &t) -> Drop {
         StrovaGeometry *geometry = t.Upper();
         t.LineNode()->SetLayerValue(geometry, StrovaPolyLineNode::K_SLICE, 1.5f);
         return [&t, geometry] { t.upper->DropGeometry(geometry); };
     },
     [](StrovaModel *m) {
         ASSERT_NE(Node(m)->NthLayer(0), nullptr);
         EXPECT_EQ(Node(m)->NthLayer(0)->Geometry(), nullptr);
     }},
    {"NodeLayerOnDroppedRefinement",
     [](DropTableTest &t) -> Drop {
         // A refinement is a geometry built on a parent geometry, which also is the one to drop
         // it. The check looks at both ends: the parent counts no refinement any more, and the
         // node's layer names none.
         StrovaGeometry *refinement = new StrovaGeometry(t.Upper(), 5, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2);
         t.LineNode()->SetLayerValue(refinement, StrovaPolyLineNode::I_SECTION, 0.5f);
         return [&t, refinement] { ASSERT_EQ(t.Upper()->DropGeometry(refinement), 1); };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(UpperGeometry(m)->LGRCount(), 0);
         ASSERT_NE(Node(m)->NthLayer(0), nullptr);
         EXPECT_EQ(Node(m)->NthLayer(0)->Geometry(), nullptr);
     }},
    {"NodeLayerOnDroppedBlockUnit",
     [](DropTableTest &t) -> Drop {
         t.LineNode()->SetLayerValue(t.Upper(), StrovaPolyLineNode::J_SECTION, 0.5f);
         return [&t] { ASSERT_EQ(t.block->DropBlockUnit(t.upper), 1); };
     },
     [](StrovaModel *m) {
         ASSERT_NE(Node(m)->NthLayer(0), nullptr);
         EXPECT_EQ(Node(m)->NthLayer(0)->Geometry(), nullptr);
     }},
    {"NodeLayerOnDroppedBlock",
     [](DropTableTest &t) -> Drop {
         t.LineNode()->SetLayerValue(t.Upper(), StrovaPolyLineNode::K_SLICE, 0.5f);
         // The geometry is three levels below the block: block, block unit, geometry. The node
         // lies in the lease section's wireframe, outside the block, so it outlives the drop and
         // has to be told.
         return [&t] { ASSERT_EQ(t.model->DropStrovaBlock(t.block), 1); };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(m->BlockCount(), 0);
         ASSERT_NE(Node(m)->NthLayer(0), nullptr);
         EXPECT_EQ(Node(m)->NthLayer(0)->Geometry(), nullptr);
     }},
    {"NodeLayerOnDroppedGeobody",
     [](DropTableTest &t) -> Drop {
         t.LineNode()->SetLayerValue(t.geobody->NthBodyPart(0)->GridGeometry(0), StrovaPolyLineNode::K_SLICE, 0.5f);
         return [&t] { ASSERT_EQ(t.model->DropStrovaGeobody(t.geobody), 1); };
     },
     [](StrovaModel *m) {
         ASSERT_NE(Node(m)->NthLayer(0), nullptr);
         EXPECT_EQ(Node(m)->NthLayer(0)->Geometry(), nullptr);
     }},
    {"NodeLayerOnDroppedPartGeometry",
     [](DropTableTest &t) -> Drop {
         StrovaGeobodyPart *part = t.geobody->NthBodyPart(0);
         t.LineNode()->SetLayerValue(part->GridGeometry(0), StrovaPolyLineNode::K_SLICE, 0.5f);
         // The part stays and loses its geometry. The geometry is looked up when the drop runs, so
         // the part is all the lambda needs to hold.
         return [part] { part->DropGeometry(part->GridGeometry(0)); };
     },
     [](StrovaModel *m) {
         ASSERT_NE(Node(m)->NthLayer(0), nullptr);
         EXPECT_EQ(Node(m)->NthLayer(0)->Geometry(), nullptr);
     }},
    {"ModelTimeStepOnDroppedModelGeometry",
     [](DropTableTest &t) -> Drop {
         StrovaGeometry *geometry = t.ModelGeometry();
         // The property belongs to the geometry and goes with it, so the time step has to drop its
         // entry altogether: the check expects a count of zero, not an empty slot.
         StrovaProperty *property = new StrovaProperty(geometry, Text("P"), Text("p"), Text("-"), -1.0f,
                                                       Floats(1, 0.5f), StrovaProperty::CELL_CENTERED);
         t.ModelTimeStep()->AddProperty(property);
         return [&t, geometry] { t.model->DropGeometry(geometry); };
     },
     [](StrovaModel *m) { EXPECT_EQ(ModelStep(m)->StrovaPropertyCount(), 0); }},
    {"ModelTimeStepOnDroppedRefinement",
     [](DropTableTest &t) -> Drop {
         StrovaGeometry *refinement = new StrovaGeometry(t.Upper(), 5, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2);
         // Eight values, one per cell: the refinement has two cells in each of the three
         // directions.
         StrovaProperty *property = new StrovaProperty(refinement, Text("P"), Text("p"), Text("-"), -1.0f,
                                                       Floats(8, 0.5f), StrovaProperty::CELL_CENTERED);
         t.ModelTimeStep()->AddProperty(property);
         return [&t, refinement] { ASSERT_EQ(t.Upper()->DropGeometry(refinement), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(ModelStep(m)->StrovaPropertyCount(), 0); }},
    {"WellboreOnDroppedBlockUnit",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.block->DropBlockUnit(t.upper), 1); }; },
     [](StrovaModel *m) { EXPECT_EQ(Well(m)->CellIntersections()->Count(), 0); }},

    // Reference surfaces, horizon surfaces among them, that geometries stand on.
    {"ProportionalGeometryOnDroppedReferenceSurfaces",
     [](DropTableTest &t) -> Drop {
         StrovaReferenceSurface *bottom = new StrovaReferenceSurface(t.model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2,
                                                                     -999.0f, StrovaSurface::HORIZON);
         t.ModelGeometry(t.reference, bottom);
         return [&t, bottom] {
             // After the first drop the geometry still names its bottom surface, so the second
             // drop acts on a geometry that is half detached. It must end with neither surface and
             // must no longer report itself as proportional.
             ASSERT_EQ(t.model->DropStrovaReferenceSurface(t.reference), 1);
             ASSERT_EQ(t.model->DropStrovaReferenceSurface(bottom), 1);
         };
     },
     [](StrovaModel *m) {
         StrovaGeometry *geometry = Loaded(m->GridGeometry(0));
         ASSERT_NE(geometry, nullptr);
         EXPECT_EQ(geometry->TopReferenceSurface(), nullptr);
         EXPECT_EQ(geometry->BottomReferenceSurface(), nullptr);
         EXPECT_EQ(geometry->IsProportional(), 0);
     }},
    {"ReferencedGeometryOnDroppedHorizon",
     [](DropTableTest &t) -> Drop {
         // A horizon surface serves as the reference surface here. With a top and no bottom the
         // geometry is a referenced one, and once the horizon has gone it must not report itself
         // as such.
         t.ModelGeometry(t.between);
         return [&t] { ASSERT_EQ(t.model->DropStrovaHorizon(t.horizon), 1); };
     },
     [](StrovaModel *m) {
         StrovaGeometry *geometry = Loaded(m->GridGeometry(0));
         ASSERT_NE(geometry, nullptr);
         EXPECT_EQ(geometry->ReferenceSurface(), nullptr);
         EXPECT_EQ(geometry->IsReferenced(), 0);
     }},
    {"GeobodySurfaceOnDroppedReferenceSurface",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.model->DropStrovaReferenceSurface(t.reference), 1); }; },
     [](StrovaModel *m) { EXPECT_EQ(Part(m)->NthGeobodyVolume(0)->NthGeobodySurface(1)->Surface(), nullptr); }},

    // Units.
    {"GeometryUnitOnDroppedUnit",
     [](DropTableTest &t) -> Drop {
         // Relates layers of the upper geometry to the second unit, which is not the unit of the
         // upper block unit, so that dropping this unit leaves the geometry in place to be
         // checked.
         StrovaGeometryUnit *layers = new StrovaGeometryUnit(t.Upper(), t.second, 0, 1);
         EXPECT_EQ(layers->RelatedUnit(), t.second);
         return [&t] { ASSERT_EQ(t.model->DropStrovaUnit(t.second), 1); };
     },
     [](StrovaModel *m) {
         StrovaGeometryUnit *layers = UpperGeometry(m)->NthGeometryUnit(0);
         ASSERT_NE(layers, nullptr);
         EXPECT_EQ(layers->RelatedUnit(), nullptr);
     }},
    {"BlockUnitOnDroppedUnit",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.model->DropStrovaUnit(t.second), 1); }; },
     [](StrovaModel *m) {
         // The block unit outlives its unit: the block still counts two, and the second has a null
         // unit.
         ASSERT_EQ(m->NthStrovaBlock(0)->BlockUnitCount(), 2);
         EXPECT_EQ(m->NthStrovaBlock(0)->NthStrovaBlockUnit(1)->Unit(), nullptr);
     }},
    {"ReservoirOnDroppedUnit",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.model->DropStrovaUnit(t.second), 1); }; },
     [](StrovaModel *m) {
         StrovaReservoir *reservoir = m->NthStrovaReservoir(0);
         ASSERT_NE(reservoir, nullptr);
         // The reservoir itself stays; it is asked for the second of its units, the one that was
         // dropped.
         EXPECT_EQ(reservoir->NthUnit(m, 1), nullptr);
     }},
    {"LogicalOrderOnDroppedUnit",
     [](DropTableTest &t) -> Drop {
         // The first unit lies at the base and the second on top, so the drop removes the top
         // entry. In the order an entry is taken out, not left null: the count falls from 2 to 1
         // and the remaining unit becomes the top.
         t.model->LogicalOrder()->InsertAtBase(t.unit);
         t.model->LogicalOrder()->InsertAtTop(t.second);
         return [&t] {
             ASSERT_EQ(t.model->DropStrovaUnit(t.second), 1);
             EXPECT_EQ(t.model->LogicalOrder()->Count(), 1);
         };
     },
     [](StrovaModel *m) {
         StrovaLogicalOrder *order = m->LogicalOrder();
         ASSERT_EQ(order->Count(), 1);
         EXPECT_EQ(order->NthUnit(0), m->NthStrovaUnit(0));
         EXPECT_EQ(order->TopUnit(), m->NthStrovaUnit(0));
     }},

    {"LogicalOrderOnDroppedHorizonAndEvent",
     [](DropTableTest &t) -> Drop {
         // Three kinds share one order: a unit at the base, then the horizon, then the event.
         // Dropping the last two must leave one entry, with no horizon to be found and the unit on
         // top.
         StrovaEventDescr *event = t.model->MakeUnconformity(Text("E1"));
         t.model->LogicalOrder()->InsertAtBase(t.unit);
         t.model->LogicalOrder()->InsertAtTop(t.horizon);
         t.model->LogicalOrder()->InsertAtTop(event);
         return [&t, event] {
             ASSERT_EQ(t.model->DropStrovaHorizon(t.horizon), 1);
             ASSERT_EQ(t.model->DropStrovaEventDescr(event), 1);
         };
     },
     [](StrovaModel *m) {
         StrovaLogicalOrder *order = m->LogicalOrder();
         ASSERT_EQ(order->Count(), 1);
         EXPECT_EQ(order->TopHorizon(), nullptr);
         EXPECT_EQ(order->TopUnit(), m->NthStrovaUnit(0));
     }},

    // Lookups of byte and 16-bit values, of logs and of properties.
    {"ByteLogOnDroppedLookup",
     [](DropTableTest &t) -> Drop {
         StrovaLookup *lookup = t.Facies();
         // Four codes, one per sample, that refer to the two lookup entries. The log is expected
         // to keep its data and lose the lookup table alone.
         new StrovaWellboreProperty(t.Regular(), Text("F8"), Text("facies"), Text("code"),
                                    static_cast<unsigned char>(255), lookup, new unsigned char[4]{0, 1, 1, 0});
         return [&t, lookup] { ASSERT_EQ(t.model->DropStrovaLookup(lookup), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(LookupOf(Log(m, 2)->Data()), nullptr); }},
    {"ShortLogOnDroppedLookup",
     [](DropTableTest &t) -> Drop {
         StrovaLookup *lookup = t.Facies();
         new StrovaWellboreProperty(t.Regular(), Text("F16"), Text("facies"), Text("code"),
                                    static_cast<unsigned short>(65535), lookup, new unsigned short[4]{1, 0, 0, 1});
         return [&t, lookup] { ASSERT_EQ(t.model->DropStrovaLookup(lookup), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(LookupOf(Log(m, 2)->Data()), nullptr); }},
    {"GeometryBytePropertyOnDroppedLookup",
     [](DropTableTest &t) -> Drop {
         StrovaLookup *lookup = t.Facies();
         new StrovaProperty(t.Upper(), Text("FB"), Text("facies"), Text("code"), lookup,
                            static_cast<unsigned char>(255), new unsigned char[8]{0, 1, 0, 1, 0, 1, 0, 1},
                            StrovaProperty::CELL_CENTERED);
         return [&t, lookup] { ASSERT_EQ(t.model->DropStrovaLookup(lookup), 1); };
     },
     [](StrovaModel *m) {
         // The property has to be there still, since losing it along with the lookup would be
         // wrong; its data array is what held the link.
         StrovaProperty *property = UpperGeometry(m)->PropertyNamed(Text("FB"));
         ASSERT_NE(property, nullptr);
         EXPECT_EQ(LookupOf(property->Data()), nullptr);
     }},
    {"SurfaceShortPropertyOnDroppedLookup",
     [](DropTableTest &t) -> Drop {
         StrovaLookup *lookup = t.Facies();
         new StrovaProperty(t.lease, Text("FS"), Text("facies"), Text("code"), StrovaProperty::BOTH, lookup,
                            static_cast<unsigned short>(65535), new unsigned short[4]{0, 1, 1, 0},
                            StrovaProperty::NODE_CENTERED, t.lease->NthIJSurface(0));
         return [&t, lookup] { ASSERT_EQ(t.model->DropStrovaLookup(lookup), 1); };
     },
     [](StrovaModel *m) {
         StrovaProperty *property = Lease(m)->PropertyNamed(Text("FS"));
         ASSERT_NE(property, nullptr);
         EXPECT_EQ(LookupOf(property->Data()), nullptr);
     }},

    // Block units, dropped alone, through their unit or with their block.
    {"GeobodyPartOnDroppedBlockUnit",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.block->DropBlockUnit(t.upper), 1); }; },
     [](StrovaModel *m) { EXPECT_EQ(Part(m)->BlockUnitCount(), 0); }},
    {"HorizonSurfaceOnDroppedBlockUnit",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.block->DropBlockUnit(t.upper), 1); }; },
     [](StrovaModel *m) {
         // The horizon surface lies between the two block units. The upper one was dropped, so the
         // link above must be null, while the link below has to stay as it was.
         StrovaBlockUnitHorizonSurface *between = m->NthStrovaHorizon(0)->NthStrovaBlockUnitHorizonSurface(0);
         EXPECT_EQ(between->BlockUnitAboveMe(), nullptr);
         EXPECT_NE(between->BlockUnitBelowMe(), nullptr);
     }},
    {"ModelPropertyGroupOnDroppedBlockUnit",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.block->DropBlockUnit(t.upper), 1); }; },
     [](StrovaModel *m) {
         StrovaModelPropertyGroup *group = m->NthStrovaModelPropertyGroup(0);
         // The groups may have gone with the block unit or may remain; the rule is that a group
         // still listed has no parent block unit. An empty list passes.
         for (int n = 0; n < group->GroupCount(); n++)
             EXPECT_EQ(group->NthGroup(n)->ParentBlockUnit(), nullptr);
     }},
    {"UnitAndPartOnBlockUnitDeletedThroughItsUnit",
     [](DropTableTest &t) -> Drop {
         return [&t] {
             // The unit has to let go first: after the block's drop the block unit no longer
             // exists and could not be passed to the unit. DeleteBlockUnit leaves it in its block,
             // so the second call still finds it.
             ASSERT_EQ(t.unit->DeleteBlockUnit(t.upper), 1);
             ASSERT_EQ(t.block->DropBlockUnit(t.upper), 1);
         };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(m->NthStrovaUnit(0)->NthBlockUnit(0), nullptr);
         EXPECT_EQ(Part(m)->BlockUnitCount(), 0);
         EXPECT_EQ(m->NthStrovaHorizon(0)->NthStrovaBlockUnitHorizonSurface(0)->BlockUnitAboveMe(), nullptr);
     }},
    {"EveryReferrerOnDroppedBlock",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.model->DropStrovaBlock(t.block), 1); }; },
     [](StrovaModel *m) {
         // With the block gone both units have lost their block unit, and the horizon surface has
         // lost its neighbor on either side, unlike in the row that drops the upper block unit
         // alone.
         EXPECT_EQ(m->NthStrovaUnit(0)->NthBlockUnit(0), nullptr);
         EXPECT_EQ(m->NthStrovaUnit(1)->NthBlockUnit(0), nullptr);
         EXPECT_EQ(Part(m)->BlockUnitCount(), 0);
         StrovaBlockUnitHorizonSurface *between = m->NthStrovaHorizon(0)->NthStrovaBlockUnitHorizonSurface(0);
         EXPECT_EQ(between->BlockUnitAboveMe(), nullptr);
         EXPECT_EQ(between->BlockUnitBelowMe(), nullptr);
         EXPECT_EQ(Well(m)->CellIntersections()->Count(), 0);
     }},

    // Horizon surfaces.
    {"BlockUnitsOnDroppedHorizonSurface",
     [](DropTableTest &t) -> Drop {
         return [&t] { ASSERT_EQ(t.horizon->DropStrovaBlockUnitHorizonSurface(t.between), 1); };
     },
     [](StrovaModel *m) {
         // The surface lay below the first block unit and above the second, so one drop has to
         // clear a link in each.
         EXPECT_EQ(BlockUnitOf(m, "U1")->SurfaceBelowMe(), nullptr);
         EXPECT_EQ(BlockUnitOf(m, "U2")->SurfaceAboveMe(), nullptr);
     }},
    {"GeobodySurfaceOnDroppedHorizonSurface",
     [](DropTableTest &t) -> Drop {
         // Added as the third surface of the volume, which is why the check reads position 2.
         // Positions 0 and 1 hold the fault and the reference surface that other rows drop.
         t.geobody->NthBodyPart(0)->NthGeobodyVolume(0)->AddGeobodySurface(t.between, StrovaGeobodySurface::BOTTOM);
         return [&t] { ASSERT_EQ(t.horizon->DropStrovaBlockUnitHorizonSurface(t.between), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(Part(m)->NthGeobodyVolume(0)->NthGeobodySurface(2)->Surface(), nullptr); }},

    // Wellbores.
    {"GeometryCellOnDroppedWellbore",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.model->DropStrovaWellbore(t.wellbore), 1); }; },
     [](StrovaModel *m) {
         StrovaGeometry *geometry = UpperGeometry(m);
         // The loop ends at the first position without a cell. Cells that remain must have no
         // wellbore, and a geometry whose cells were removed passes as well.
         for (int n = 0; geometry->NthWellboreCell(n) != nullptr; n++)
             EXPECT_EQ(geometry->NthWellboreCell(n)->Wellbore(), nullptr);
     }},

    {"SectionAfterItsWellboreWasDropped",
     [](DropTableTest &t) -> Drop {
         return [&t] {
             // The wellbore crosses the fault, so the crossing links the two. Dropping the
             // wellbore first means that the fault's surface must have forgotten the crossing
             // before its own drop.
             ASSERT_EQ(t.model->DropStrovaWellbore(t.wellbore), 1);
             ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1);
         };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(m->WellboreCount(), 0);
         EXPECT_EQ(UpperGeometry(m)->NthWellboreCell(0), nullptr);
     }},
    {"WellboreAfterItsLogsAndSamplingWereDropped",
     [](DropTableTest &t) -> Drop {
         return [&t] {
             StrovaWellboreSampling *regular = t.Regular();
             // Works from the inside out: the first log, then the sampling that held it, then the
             // saves. The other sampling of the wellbore moves up to position 0 and is expected to
             // have no logs.
             ASSERT_EQ(regular->DropStrovaWellboreProperty(regular->NthStrovaWellboreProperty(0)), 1);
             ASSERT_EQ(t.wellbore->DropStrovaWellboreSampling(regular), 1);
         };
     },
     [](StrovaModel *m) {
         ASSERT_EQ(Well(m)->WellboreSamplingCount(), 1);
         EXPECT_EQ(Well(m)->NthStrovaWellboreSampling(0)->WellborePropertyCount(), 0);
     }},

    // Sections and what names them.
    {"SideOnDroppedSection",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1); }; },
     [](StrovaModel *m) {
         StrovaBlockUnitSide *side = UpperVolume(m)->NthBlockUnitSide(0);
         ASSERT_NE(side, nullptr);
         EXPECT_EQ(side->Section(), nullptr);
     }},
    {"InteriorSectionOnDroppedSection",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.lease), 1); }; },
     [](StrovaModel *m) { EXPECT_EQ(UpperVolume(m)->NthInteriorSection(0), nullptr); }},
    {"IntersectionOnDroppedSections",
     [](DropTableTest &t) -> Drop {
         return [&t] {
             // The intersection names the two sections separately. It stays in the model after
             // both are gone, with its major and its minor section null.
             ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1);
             ASSERT_EQ(t.model->DropStrovaSection(t.lease), 1);
         };
     },
     [](StrovaModel *m) {
         StrovaFaultIntersection *intersection = m->NthStrovaFaultIntersection(0);
         ASSERT_NE(intersection, nullptr);
         EXPECT_EQ(intersection->MajorSection(), nullptr);
         EXPECT_EQ(intersection->MinorSection(), nullptr);
     }},
    {"EventOnDroppedSection",
     [](DropTableTest &t) -> Drop {
         t.model->MakeUnconformity(Text("E1"))->AddSection(t.fault);
         return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(m->NthStrovaEventDescr(0)->SectionCount(), 0); }},
    {"GeobodySurfaceOnDroppedSection",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1); }; },
     [](StrovaModel *m) { EXPECT_EQ(Part(m)->NthGeobodyVolume(0)->NthGeobodySurface(0)->Surface(), nullptr); }},

    // Properties and property groups named by time steps and groups.
    {"TimeStepOnDroppedGeometryProperty",
     [](DropTableTest &t) -> Drop {
         // The property is looked up by name when the drop runs. The geometry that loses it is a
         // different object from the time step, in the unit's property group, that listed it.
         return [&t] { ASSERT_EQ(t.Upper()->DropStrovaProperty(t.Upper()->PropertyNamed(Text("PORO"))), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(UnitStep(m)->StrovaPropertyCount(), 0); }},
    {"TimeStepOnDroppedSurfaceProperty",
     [](DropTableTest &t) -> Drop {
         StrovaProperty *property =
             new StrovaProperty(t.lease, Text("S"), Text("s"), Text("-"), StrovaProperty::BOTH, -1.0f, Floats(4, 1.0f),
                                StrovaProperty::NODE_CENTERED, t.lease->NthIJSurface(0));
         t.ModelTimeStep()->AddProperty(property);
         return [&t, property] { ASSERT_EQ(t.lease->DropStrovaProperty(property), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(ModelStep(m)->StrovaPropertyCount(), 0); }},
    {"ModelPropertyGroupOnDroppedGroup",
     [](DropTableTest &t) -> Drop {
         return [&t] { ASSERT_EQ(t.unit->DropStrovaPropertyGroup(t.unit->NthStrovaPropertyGroup(0)), 1); };
     },
     [](StrovaModel *m) {
         // The model property group lists the unit's group and nothing else, so its count falls to
         // 0. The block unit, which also refers to the group, must not count it either.
         EXPECT_EQ(m->NthStrovaModelPropertyGroup(0)->GroupCount(), 0);
         EXPECT_EQ(BlockUnitOf(m, "U1")->CountOfPropertyGroup(), 0);
     }},
    {"ModelPropertyGroupOnDroppedModelLevelGroup",
     [](DropTableTest &t) -> Drop {
         StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("MG2"), t.model);
         // The added group makes two in the list. Dropping it has to bring the count back to 1, so
         // the entry that was there before must stay.
         t.model->NthStrovaModelPropertyGroup(0)->AddGroup(group);
         return [&t, group] { ASSERT_EQ(t.model->DropStrovaPropertyGroup(group), 1); };
     },
     [](StrovaModel *m) { EXPECT_EQ(m->NthStrovaModelPropertyGroup(0)->GroupCount(), 1); }},

    {"ModelPropertyGroupOnDeletedSurfaceGroup",
     [](DropTableTest &t) -> Drop {
         StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("SG"), t.lease);
         t.model->NthStrovaModelPropertyGroup(0)->AddGroup(group);
         return [&t, group] { ASSERT_EQ(t.lease->DeletePropertyGroup(group), 1); };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(Lease(m)->CountOfPropertyGroup(), 0);
         EXPECT_EQ(m->NthStrovaModelPropertyGroup(0)->GroupCount(), 1);
     }},
    {"ModelPropertyGroupOnDroppedPartGroup",
     [](DropTableTest &t) -> Drop {
         StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("PG"), t.geobody->NthBodyPart(0));
         t.model->NthStrovaModelPropertyGroup(0)->AddGroup(group);
         // The group was built on the part but is dropped through the geobody, and the part's own
         // count has to follow.
         return [&t, group] { ASSERT_EQ(t.geobody->DropStrovaPropertyGroup(group), 1); };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(Part(m)->CountOfPropertyGroup(), 0);
         EXPECT_EQ(m->NthStrovaModelPropertyGroup(0)->GroupCount(), 1);
     }},
    {"HistoryOnDroppedSection",
     [](DropTableTest &t) -> Drop {
         StrovaHistory *record = new StrovaHistory(t.model, Text("moved"), Text("move"));
         // The record names the fault as a changed object and the lease section as a related one,
         // two separate lists. Both sections are dropped, and the record itself must stay.
         record->AddObjectChanged(t.fault);
         record->AddRelatedObject(t.lease);
         return [&t] {
             ASSERT_EQ(t.model->DropStrovaSection(t.fault), 1);
             ASSERT_EQ(t.model->DropStrovaSection(t.lease), 1);
         };
     },
     [](StrovaModel *m) {
         StrovaHistory *record = m->NthStrovaHistory(0);
         ASSERT_NE(record, nullptr);
         EXPECT_EQ(record->NthChangedObject(0), nullptr);
         EXPECT_EQ(record->NthRelatedObject(0), nullptr);
     }},
    {"SectionOnDroppedHistory",
     [](DropTableTest &t) -> Drop {
         StrovaHistory *record = new StrovaHistory(t.model, Text("moved"), Text("move"));
         record->AddObjectChanged(t.fault);
         record->AddRelatedObject(t.lease);
         // The opposite direction of the row before: the record goes, the sections stay, and
         // neither may still lead to it from its changes.
         return [&t, record] { ASSERT_EQ(t.model->DropStrovaHistory(record), 1); };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(m->SectionNamed(Text("F1"))->NthObjectChanges(0), nullptr);
         EXPECT_EQ(Lease(m)->NthRelatedChanges(0), nullptr);
     }},

    // Geobodies and their parts.
    {"PartGroupOnDeletedGeobodyPart",
     [](DropTableTest &t) -> Drop {
         StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("PG"), t.geobody->NthBodyPart(0));
         t.model->NthStrovaModelPropertyGroup(0)->AddGroup(group);
         return [&t] { ASSERT_EQ(t.geobody->DeleteBodyPart(t.geobody->NthBodyPart(0)), 1); };
     },
     [](StrovaModel *m) {
         StrovaModelPropertyGroup *groups = m->NthStrovaModelPropertyGroup(0);
         // The group may remain in the list after its part was deleted, but then without a parent
         // part; the loop also passes when the list is empty.
         for (int n = 0; n < groups->GroupCount(); n++)
             EXPECT_EQ(groups->NthGroup(n)->ParentGeobodyPart(), nullptr);
     }},
    {"BlockUnitOnDroppedGeobody",
     [](DropTableTest &t) -> Drop { return [&t] { ASSERT_EQ(t.model->DropStrovaGeobody(t.geobody), 1); }; },
     [](StrovaModel *m) { EXPECT_EQ(BlockUnitOf(m, "U1")->CountOfGeobodies(), 0); }},
    {"BlockUnitOnDeletedGeobodyPart",
     [](DropTableTest &t) -> Drop {
         return [&t] { ASSERT_EQ(t.geobody->DeleteBodyPart(t.geobody->NthBodyPart(0)), 1); };
     },
     [](StrovaModel *m) {
         // Both ways of asking are checked, the count and the position, since a cleared entry that
         // was still counted would show up in just one of them.
         EXPECT_EQ(BlockUnitOf(m, "U1")->CountOfGeobodies(), 0);
         EXPECT_EQ(BlockUnitOf(m, "U1")->NthPart(0), nullptr);
     }},

    // Wireframe objects named through stubs.
    {"TrimEdgeAndVertexOnDroppedPolyLine",
     [](DropTableTest &t) -> Drop {
         t.LoopAlongLine();
         return [&t] { ASSERT_EQ(t.lease->Wireframe()->DropStrovaPolyLine(t.line), 1); };
     },
     [](StrovaModel *m) {
         StrovaWireframe *wireframe = LeaseWireframe(m);
         EXPECT_EQ(wireframe->PolyLineCount(), 0);
         StrovaTrimLoop *loop = wireframe->NthStrovaEdgeSet(0)->NthBoundaryLoop(0);
         ASSERT_NE(loop, nullptr);
         // The trim edge reaches its polyline through the model that is passed in. The edge stays
         // in its loop after the line has gone, and the lookup has to come back empty.
         EXPECT_EQ(loop->NthLoopEdge(0)->PolyLine(m), nullptr);
         StrovaTrimVertex *vertex = wireframe->NthStrovaTrimVertex(0);
         // The vertex may still hold entries for its lines. Each one found must lead to no
         // polyline, and a vertex with no entries passes at once.
         for (int n = 0; vertex->NthPolyLine(n) != nullptr; n++)
             EXPECT_EQ(vertex->NthPolyLine(n)->PolyLine(m, 1), nullptr);
     }},
    {"PolyLineAndTrimEdgeOnDroppedTrimVertex",
     [](DropTableTest &t) -> Drop {
         t.LoopAlongLine();
         return [&t] { ASSERT_EQ(t.lease->Wireframe()->DropStrovaTrimVertex(t.left), 1); };
     },
     [](StrovaModel *m) {
         // One end is dropped and the other stays: the right vertex confirms that the line was not
         // stripped of both.
         EXPECT_EQ(Line(m)->LeftVertex(), nullptr);
         EXPECT_NE(Line(m)->RightVertex(), nullptr);
         StrovaTrimEdge *edge = LeaseWireframe(m)->NthStrovaEdgeSet(0)->NthBoundaryLoop(0)->NthLoopEdge(0);
         EXPECT_EQ(edge->StartingPoint(m), nullptr);
     }},
    {"EdgeSetOnDroppedBoundaryLoop",
     [](DropTableTest &t) -> Drop {
         t.LoopAlongLine();
         return [&t] { t.lease->Wireframe()->NthStrovaEdgeSet(0)->DropBoundaryLoop(t.loop); };
     },
     [](StrovaModel *m) {
         StrovaEdgeSet *set = LeaseWireframe(m)->NthStrovaEdgeSet(0);
         ASSERT_NE(set, nullptr);
         EXPECT_EQ(set->NthBoundaryLoop(0), nullptr);
     }},
    {"PropertyOnDroppedTrimLoop",
     [](DropTableTest &t) -> Drop {
         // A loop without edges, named by a property of the upper geometry, so the link runs
         // between objects of different owners.
         StrovaTrimLoop *free = new StrovaTrimLoop(t.lease, Text("free"));
         t.Upper()->PropertyNamed(Text("PORO"))->AddTrimLoop(free);
         return [&t, free] { ASSERT_EQ(t.lease->Wireframe()->DropStrovaTrimLoop(free), 1); };
     },
     [](StrovaModel *m) {
         StrovaProperty *porosity = UpperGeometry(m)->PropertyNamed(Text("PORO"));
         ASSERT_NE(porosity, nullptr);
         for (int n = 0; n < porosity->TrimLoopCount(); n++)
             EXPECT_EQ(porosity->NthTrimLoop(n)->TrimLoop(m, 1), nullptr);
     }},
    {"MacroVolumeOnDroppedEdgeSet",
     [](DropTableTest &t) -> Drop {
         // The edge set is taken from the volume before the drop, which goes through the block
         // unit's wireframe. Only the top edges are dropped, so the bottom ones must still be
         // there.
         StrovaEdgeSet *top = t.upper->NthMacroVolume(0)->TopEdges();
         EXPECT_NE(top, nullptr);
         return [&t, top] { ASSERT_EQ(t.upper->Wireframe()->DropStrovaEdgeSet(top), 1); };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(UpperVolume(m)->TopEdges(), nullptr);
         EXPECT_NE(UpperVolume(m)->BottomEdges(), nullptr);
     }},
    {"WireframeOnDroppedOwner",
     [](DropTableTest &t) -> Drop {
         t.LoopAlongLine();
         return [&t] { ASSERT_EQ(t.model->DropStrovaSection(t.lease), 1); };
     },
     [](StrovaModel *m) {
         for (int w = 0; w < m->WireframeCount(); w++) {
             StrovaWireframeOwner *owner = m->NthStrovaWireframe(w)->Owner();
             // A wireframe may be left without an owner, but an owner that is still named has to
             // be a live object of this model; asking it for its model tests that.
             if (owner != nullptr) {
                 EXPECT_EQ(owner->ParentModel(), m);
             }
         }
     }},
    {"MacroVolumeOnDroppedWireframe",
     [](DropTableTest &t) -> Drop {
         // Dropping the whole wireframe has to clear both links of the volume, where the drop of
         // one edge set cleared one.
         StrovaWireframe *wireframe = t.upper->Wireframe();
         return [&t, wireframe] { ASSERT_EQ(t.model->DropStrovaWireframe(wireframe), 1); };
     },
     [](StrovaModel *m) {
         EXPECT_EQ(UpperVolume(m)->TopEdges(), nullptr);
         EXPECT_EQ(UpperVolume(m)->BottomEdges(), nullptr);
     }},
};

// Drop, look, save in both forms, look again, open both files again (the
// binary one with delayed loading, the text one without) and look in each.
TEST_P(DropTableTest, TheDropLeavesNoLinkToWhatWasDropped)
{
    const DropCase &row = GetParam();
    // The builder changes the fixture's model and returns the drop without running it. A fatal
    // failure in a helper ends that helper alone, so the next line stops the test before a
    // half-built row is dropped.
    Drop drop = row.build(*this);
    ASSERT_FALSE(HasFatalFailure());
    // An ASSERT that fails inside the drop returns from the lambda alone. This wrapper makes the
    // test body stop too, instead of saving and checking a model in which nothing was dropped.
    ASSERT_NO_FATAL_FAILURE(drop());
    {
        // The braces limit the trace to this one look, so that a failure message says at which of
        // the stages the link was found.
        SCOPED_TRACE("in memory after the drop");
        row.gone(model);
    }
    // Both files are written from the same model before it is looked at again, so the text form is
    // saved after the binary save has already gone through the model.
    ASSERT_NO_FATAL_FAILURE(Save("drop.bin", 1));
    ASSERT_NO_FATAL_FAILURE(Save("drop.txt", 0));
    {
        SCOPED_TRACE("in memory after the saves");
        // The same check on the same model: saving must not change what the drop left behind.
        row.gone(model);
    }
    struct Opening
    {
        const char *name;
        bool delayed;
    };
    // Opened with delayed loading, the model leaves reading its geometries and wireframes to the
    // check, which does it through Loaded. The file opened without it covers links that are
    // resolved during the opening itself.
    for (Opening opening : {Opening{"drop.bin", true}, Opening{"drop.txt", false}}) {
        SCOPED_TRACE(opening.name);
        std::unique_ptr<StrovaModel> opened = Reopen(opening.name, opening.delayed);
        ASSERT_NE(opened, nullptr);
        // Called without a wrapper, so a fatal failure ends this look alone and the next file is
        // still opened and checked. The opened model is destroyed at the end of each turn.
        row.gone(opened.get());
    }
}

// Each row becomes a test of its own whose name ends in the row's name, so a single pair can be
// run with a filter such as *NodeUVOnDroppedHorizon.
INSTANTIATE_TEST_SUITE_P(EveryPair, DropTableTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<DropCase> &info) { return std::string(info.param.name); });

} // namespace
