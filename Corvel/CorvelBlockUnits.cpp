// The block units and horizon surfaces of each block, the outlines of their macro volumes
// (top, bottom and side loops along the fault lattice) and their layer edge sets.

#include "Corvel.hpp"

#include "SKV2DArray.h"
#include "SKV3DArray.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaSection.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"
#include "StrovaVertex.h"
#include "StrovaWireframe.h"
#include "PropertySets.hpp"
#include "SurfaceBuilders.hpp"
#include "cSetStrovaPolyLineNode.h"

#include <vector>

namespace {

const float kMissing = -9999.99f;

// Gathers what one turn of the block loop creates, so that MakeOutlines gets it in one piece. The
// pointers are filled in stepwise and all five must be set before that call.
struct BlockPass
{
    // Runs from 0 to 2. It sets the X origin, the first lattice vertex and the row of kSideNames.
    int blk;
    StrovaBlockUnit *upper;
    StrovaBlockUnit *lower;
    StrovaBlockUnitHorizonSurface *top;
    StrovaBlockUnitHorizonSurface *middle;
    StrovaBlockUnitHorizonSurface *bottom;
};

StrovaBlockUnitHorizonSurface *HorizonSurface(StrovaHorizon *horizon, int blk)
{
    // Four nodes 100 apart each way: block 1 covers X 300 to 600 and Y 0 to 300. Neighbouring
    // blocks therefore meet on the same X line. Z is left to SetSurfaceDepths.
    return new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LDF, horizon, 300.0f * blk + 0.0f, 100.0f, 0, 4,
                                             0.0f, 100.0f, 0, 4, kMissing, StrovaSurface::HORIZON);
}

StrovaBlockUnit *BlockUnit(StrovaBlock *block, StrovaUnit *unit, int blk)
{
    // Same X and Y nodes as the horizon surfaces, with 4 levels in K. No K spacing is given; the
    // caller sets the Z of all 64 nodes.
    return new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 300.0f * blk + 0.0f, 100.0f, 0, 4, 0.0f,
                               100.0f, 0, 4, 0, 4, kMissing);
}

void SetUV(StrovaPolyLineNode *node, StrovaIJSurface *face, int u, int v)
{
    // A missing node is passed over, so callers can hand on the result of a lookup without testing
    // it.
    if (node)
        node->SetUVValue(face, static_cast<float>(u), static_cast<float>(v));
}

StrovaPolyLineNode *InnerNode(StrovaPolyLine *line, int n)
{
    // Counts from the left end of the polyline whichever way a loop travels it, unlike the
    // edge-based lookup in MakeSides.
    return line->PolyLineNodes()->NthObject(n);
}

// The loop of one horizon surface: four lattice polylines around the block's outline at
// lattice level k, each node given (x / 100, y / 100) on the surface's first IJ surface.
void HorizonLoop(StrovaModel *model, StrovaWireframe *lattice, StrovaBlockUnitHorizonSurface *surface, int blk, int k,
                 StrovaTrimLoop *loop)
{
    StrovaIJSurface *face = surface->NthIJSurface(0);
    // u counts across the whole model and not from the block's own corner, so block 1 spans u 3 to
    // 6.
    int u0 = 3 * blk;
    // Lattice vertices are numbered with three levels to a column and the columns along X first.
    // Block 2 at level 1 starts from vertex 7.
    StrovaTrimVertex *vertex = lattice->NthStrovaTrimVertex(3 * blk + k);

    // Each leg starts at the vertex where the last one ended. If a polyline is not found, the
    // function returns and the loop keeps the edges added so far.
    StrovaPolyLine *line = vertex ? PolyLineInDirection(model, vertex, 0) : nullptr;
    if (!line)
        return;
    SetUV(line->LeftVertex(), face, u0, 0);
    SetUV(InnerNode(line, 0), face, u0 + 1, 0);
    SetUV(InnerNode(line, 1), face, u0 + 2, 0);
    SetUV(line->RightVertex(), face, u0 + 3, 0);
    loop->AddLoopEdge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
    vertex = line->RightVertex();

    line = PolyLineInDirection(model, vertex, 3);
    if (!line)
        return;
    // The left vertex is the corner that the first leg has already given its (u, v), so this leg
    // sets only the two inner nodes and the far corner.
    SetUV(InnerNode(line, 0), face, u0 + 3, 1);
    SetUV(InnerNode(line, 1), face, u0 + 3, 2);
    SetUV(line->RightVertex(), face, u0 + 3, 3);
    loop->AddLoopEdge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
    vertex = line->RightVertex();

    line = PolyLineInDirection(model, vertex, 1);
    if (!line)
        return;
    // This leg runs towards lower u, but the nodes are still counted from the left end, so node 0
    // belongs at u0 + 1. The edge is right to left for the same reason, and the walk goes on from
    // the left vertex.
    SetUV(InnerNode(line, 0), face, u0 + 1, 3);
    SetUV(InnerNode(line, 1), face, u0 + 2, 3);
    SetUV(line->LeftVertex(), face, u0, 3);
    loop->AddLoopEdge(new StrovaTrimEdge(line, S_RIGHT_TO_LEFT));
    vertex = line->LeftVertex();

    line = PolyLineInDirection(model, vertex, 2);
    if (!line)
        return;
    // The last leg returns to the starting corner. Both of its ends have their (u, v) by now,
    // which leaves just the inner nodes.
    SetUV(InnerNode(line, 0), face, u0, 1);
    SetUV(InnerNode(line, 1), face, u0, 2);
    loop->AddLoopEdge(new StrovaTrimEdge(line, S_RIGHT_TO_LEFT));
}

// The sections that bound each block, in side order.
const char *const kSideNames[3][4] = {
    {"southern boundary", "boundary blocks 1, 2", "northern boundary", "western boundary"},
    {"southern boundary", "boundary blocks 2, 3", "northern boundary", "boundary blocks 1, 2"},
    {"southern boundary", "eastern boundary", "northern boundary", "boundary blocks 2, 3"},
};

// Describes a walk round one side of a block unit as data, so that a single loop in MakeSides
// serves all four sides. Entry e of codes and entry e of directions belong to the same leg.
struct SideWalk
{
    // An offset of 3 moves one column along X and 12 moves to the row at the far Y. Side 2 of the
    // upper unit in block 1 starts at vertex 3 + 1 + 15 = 19.
    int startOffset; // added to 3·blk + bu for the start vertex's number
    int u0Offset;    // start u is 3·blk + this
    int v0;
    int codes[4];
    _StrovaLineDirection directions[4];
};

// The rows follow the column order of kSideNames: southern, higher X, northern, lower X.
// Reordering one table without the other would put loops on the wrong sections.
const SideWalk kSideWalks[4] = {
    {0, 0, 0, {0, 4, 1, 5}, {S_LEFT_TO_RIGHT, S_LEFT_TO_RIGHT, S_RIGHT_TO_LEFT, S_RIGHT_TO_LEFT}},
    {3, 3, 0, {3, 4, 2, 5}, {S_LEFT_TO_RIGHT, S_LEFT_TO_RIGHT, S_RIGHT_TO_LEFT, S_RIGHT_TO_LEFT}},
    {15, 3, 3, {1, 4, 0, 5}, {S_RIGHT_TO_LEFT, S_LEFT_TO_RIGHT, S_LEFT_TO_RIGHT, S_RIGHT_TO_LEFT}},
    {12, 0, 3, {2, 4, 3, 5}, {S_RIGHT_TO_LEFT, S_LEFT_TO_RIGHT, S_LEFT_TO_RIGHT, S_RIGHT_TO_LEFT}},
};

// The parameter step of a walk's direction code.
void Step(int code, int &u, int &v)
{
    switch (code) {
    case 0:
        u += 1;
        break;
    case 1:
        u -= 1;
        break;
    case 2:
        v -= 1;
        break;
    default:
        v += 1;
        break;
    }
}

// For each of the four sides, ties the bounding section to the unit's macro volume, records that
// in the history, and then walks the lattice to build the loop. bu is 0 for the lower unit and 1
// for the upper, which moves the start vertex up one level.
void MakeSides(SampleModel &s, StrovaWireframe *lattice, int blk, int bu, StrovaBlockUnit *blockUnit)
{
    StrovaModel *model = s.model;
    StrovaMacroVolume *volume = blockUnit->NthMacroVolume(0);
    for (int side = 0; side < 4; side++) {
        const SideWalk &walk = kSideWalks[side];
        // The lookup is by name, so the strings in kSideNames must match those in BuildSampleModel
        // exactly. The result is used at once and has to exist.
        StrovaSection *section = model->SectionNamed(Txt(kSideNames[blk][side]));
        StrovaBlockUnitSide *unitSide = new StrovaBlockUnitSide(section);
        volume->AddBlockUnitSide(unitSide);
        StrovaHistory *record = new StrovaHistory(model, Txt("blockUnitSide and macro volume"), nullptr);
        record->AddObjectChanged(unitSide);
        record->AddRelatedObject(volume);

        StrovaTrimLoop *loop = new StrovaTrimLoop(section, nullptr);
        StrovaTrimVertex *vertex = lattice->NthStrovaTrimVertex(3 * blk + bu + walk.startOffset);
        int u = 3 * blk + walk.u0Offset;
        int v = walk.v0;
        StrovaIJSurface *face = section->NthIJSurface(0);
        // The walk ends early when a vertex or polyline is not found; the loop is still added to
        // the side with the edges it has.
        for (int e = 0; e < 4 && vertex; e++) {
            StrovaPolyLine *line = PolyLineInDirection(model, vertex, walk.codes[e]);
            if (!line)
                break;
            StrovaTrimEdge *edge = new StrovaTrimEdge(line, walk.directions[e]);
            // Only the first leg sets its starting point, since a later leg starts at the vertex
            // the previous one finished on.
            if (e == 0)
                SetUV(edge->StartingPoint(model), face, u, v);
            // A polyline has two inner nodes between its ends, so a leg takes three steps. On the
            // first leg of side 0 in block 0, u goes 0, 1, 2, 3.
            Step(walk.codes[e], u, v);
            SetUV(edge->NthNode(0), face, u, v);
            Step(walk.codes[e], u, v);
            SetUV(edge->NthNode(1), face, u, v);
            Step(walk.codes[e], u, v);
            SetUV(edge->EndingPoint(model), face, u, v);
            loop->AddLoopEdge(edge);
            vertex = edge->EndingPoint(model);
        }
        unitSide->Edges()->AddBoundaryLoop(loop);
    }
}

// The horizon-surface edge sets (bottom, middle, top), the macro volumes' top and bottom
// edges and the block unit sides of one pass.
void MakeOutlines(SampleModel &s, const BlockPass &pass)
{
    StrovaModel *model = s.model;
    // The lattice of this one fault section serves all three blocks, which is why vertex numbers
    // include the block number.
    StrovaWireframe *lattice = s.fault23->Wireframe();
    StrovaBlockUnitHorizonSurface *surfaces[3] = {pass.bottom, pass.middle, pass.top};
    StrovaMacroVolume *lowerVolume = pass.lower->NthMacroVolume(0);
    StrovaMacroVolume *upperVolume = pass.upper->NthMacroVolume(0);
    // k is both the index into surfaces and the lattice level, so the array must stay in the order
    // bottom, middle, top.
    for (int k = 0; k < 3; k++) {
        StrovaEdgeSet *edges = new StrovaEdgeSet(surfaces[k]);
        StrovaTrimLoop *loop = new StrovaTrimLoop(surfaces[k], nullptr);
        edges->AddBoundaryLoop(loop);
        HorizonLoop(model, lattice, surfaces[k], pass.blk, k, loop);
        if (k == 0)
            lowerVolume->SetBottomEdge(edges);
        else if (k == 1) {
            // Both volumes get the same edge set object, not two equal ones, because the middle
            // surface is the top of the lower volume and the bottom of the upper.
            lowerVolume->SetTopEdge(edges);
            upperVolume->SetBottomEdge(edges);
        } else
            upperVolume->SetTopEdge(edges);
    }
    MakeSides(s, lattice, pass.blk, 0, pass.lower);
    MakeSides(s, lattice, pass.blk, 1, pass.upper);
}

void SetSurfaceDepths(StrovaBlockUnitHorizonSurface *surface, float *depths)
{
    surface->NthIJSurface(0)->Geometry()->SetZValue(depths);
}

} // namespace

// Makes two stacked block units and three horizon surfaces for each block, links them to one
// another and then outlines their volumes. The upper unit spans Z 300 to 600 and the lower 0 to
// 300, with surfaces at 600, 300 and 0. MakeFaultLattice must have run before, as the outlines
// follow its polylines.
void MakeBlockUnits(SampleModel &s)
{
    StrovaModel *model = s.model;
    StrovaUnit *unit1 = model->NthStrovaUnit(0);
    StrovaUnit *unit2 = model->NthStrovaUnit(1);
    StrovaHorizon *horizon1 = model->NthStrovaHorizon(0);
    StrovaHorizon *horizon2 = model->NthStrovaHorizon(1);
    StrovaHorizon *horizon3 = model->NthStrovaHorizon(2);

    std::vector<float> nodeTemplate(4 * 4 * 4), surfaceTemplate(4 * 4);
    {
        SKV3DArray nodes(4, 4, 4, nodeTemplate.data());
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++)
                for (int k = 0; k < 4; k++)
                    nodes.Ndx(i, j, k) = static_cast<float>(300 + 100 * k);
        // Z depends on k alone, from 300 at k 0 to 600 at k 3, so the layers are flat. The top
        // surface at 600 coincides with the last level.
        SKV2DArray surface(4, 4, surfaceTemplate.data());
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++)
                surface.Ndx(i, j) = 600.0f;
    }

    for (int blk = 0; blk < model->BlockCount(); blk++) {
        StrovaBlock *block = model->NthStrovaBlock(blk);
        // Each block works on fresh copies because the values are lowered in place below. Without
        // them block 1 would start from the lowered depths of block 0.
        std::vector<float> nodeDepths(nodeTemplate), surfaceDepths(surfaceTemplate);

        // Takes an identifier only; nothing refers to it, so it goes at once.
        delete new StrovaVertex(Txt("rotation vertex"), s.mapCs, 0.0, 0.0, 0.0);

        BlockPass pass = {blk, nullptr, nullptr, nullptr, nullptr, nullptr};
        pass.upper = BlockUnit(block, unit1, blk);
        pass.upper->GridGeometry(0)->SetZValue(nodeDepths.data());
        // The same buffer now serves the lower unit, 300 further down. This must stay after the
        // upper unit has been given its values.
        for (float &depth : nodeDepths)
            depth -= 300.0f;
        pass.lower = BlockUnit(block, unit2, blk);
        pass.lower->GridGeometry(0)->SetZValue(nodeDepths.data());

        StrovaHistory *unitRecord =
            new StrovaHistory(model, Txt("commemorate creation of bottom block unit"),
                              Txt("object:StrovaBlockUnit, related StrovaGeometry and StrovaGrid"));
        unitRecord->AddObjectChanged(pass.lower);
        unitRecord->AddRelatedObject(pass.lower->GridGeometry(0));
        unitRecord->AddRelatedObject(pass.lower->GridGeometry(0)->Grid());

        pass.top = HorizonSurface(horizon2, blk);
        StrovaHistory *topRecord =
            new StrovaHistory(model, Txt("top stuff"), Txt("object:StrovaBlockUnitHorizonSurface, related none"));
        topRecord->AddObjectChanged(pass.top);
        topRecord->AddRelatedHistory(unitRecord);
        SetSurfaceDepths(pass.top, surfaceDepths.data());
        pass.top->SetBlockUnitBelowMe(pass.upper);

        MakeSurfacePropertySet(pass.top);
        MakeSurfaceNodePropertySet(pass.top->NthIJSurface(0));
        // The refinement has to come between the two node property sets: the next line works on IJ
        // surface 1, which is expected to exist only after this call.
        RefineIJSurface(pass.top, pass.top->NthIJSurface(0));
        MakeSurfaceNodePropertySet(pass.top->NthIJSurface(1));

        for (float &depth : surfaceDepths)
            depth -= 300.0f;
        pass.middle = HorizonSurface(horizon1, blk);
        SetSurfaceDepths(pass.middle, surfaceDepths.data());
        // The middle surface alone has a unit on both sides. The top one has only a unit below and
        // the bottom one only a unit above.
        pass.middle->SetBlockUnitAboveMe(pass.upper);
        pass.middle->SetBlockUnitBelowMe(pass.lower);

        for (float &depth : surfaceDepths)
            depth -= 300.0f;
        pass.bottom = HorizonSurface(horizon3, blk);
        SetSurfaceDepths(pass.bottom, surfaceDepths.data());
        pass.bottom->SetBlockUnitAboveMe(pass.lower);

        // The same links as seen from the units. MakeGeobody later reads them to find the surfaces
        // above and below a unit.
        pass.upper->SetSurfaceAboveMe(pass.top);
        pass.upper->SetSurfaceBelowMe(pass.middle);
        pass.lower->SetSurfaceAboveMe(pass.middle);
        pass.lower->SetSurfaceBelowMe(pass.bottom);

        MakeOutlines(s, pass);
    }
}

namespace {

// A copy of the base edge set's loops shifted up by dz, in the wireframe of the base set's
// owner; vertices and polylines already at the shifted places are reused.
StrovaEdgeSet *ShiftedEdgeSet(StrovaModel *model, StrovaContext *context, StrovaEdgeSet *base, int k)
{
    // Layer 0 has no shift, so its lookups can find the base set's own vertices and polylines.
    // Layer 2 lies 200 higher.
    float dz = 100.0f * k;
    StrovaWireframeOwner *owner = base->Owner()->Owner();
    StrovaEdgeSet *edges = new StrovaEdgeSet(owner);
    auto shifted = [&](StrovaTrimVertex *point) {
        float x = static_cast<float>(point->X());
        float y = static_cast<float>(point->Y());
        float z = static_cast<float>(point->Z()) + dz;
        // Neighbouring edges share a corner, so looking for the vertex first keeps the second edge
        // from making another one at the same place.
        StrovaTrimVertex *vertex = model->TrimVertexLocatedBy(x, y, z);
        if (!vertex) {
            vertex = new StrovaTrimVertex(owner, x, y, z);
            CopyNodeFaceUV(vertex, point, static_cast<float>(k));
        }
        return vertex;
    };
    for (int n = 0; StrovaTrimLoop *baseLoop = base->NthBoundaryLoop(n); n++) {
        StrovaTrimLoop *loop = new StrovaTrimLoop(owner, nullptr);
        for (int e = 0; StrovaTrimEdge *baseEdge = baseLoop->NthLoopEdge(e); e++) {
            StrovaTrimVertex *baseStart = baseEdge->StartingPoint(model);
            StrovaTrimVertex *baseEnd = baseEdge->EndingPoint(model);
            // An edge without both end points is left out, and the rest of the loop is still
            // copied.
            if (!baseStart || !baseEnd)
                continue;
            StrovaTrimVertex *start = shifted(baseStart);
            StrovaTrimVertex *end = shifted(baseEnd);
            StrovaPolyLine *line = model->PolyLineBetween(start, end);
            if (!line) {
                line = new StrovaPolyLine(owner, start, end);
                // A new polyline has only its two ends, so the inner nodes are taken from the base
                // polyline and raised by dz. If no base polyline is found, the new one stays
                // without inner nodes.
                StrovaPolyLine *baseLine = model->PolyLineBetween(baseStart, baseEnd);
                cSetStrovaPolyLineNode *baseNodes = baseLine ? baseLine->PolyLineNodes() : nullptr;
                for (int m = 0; baseNodes && m < baseNodes->Count(); m++) {
                    StrovaPolyLineNode *baseNode = baseNodes->NthObject(m);
                    StrovaPolyLineNode *node = new StrovaPolyLineNode(context, static_cast<float>(baseNode->X()),
                                                                      static_cast<float>(baseNode->Y()),
                                                                      static_cast<float>(baseNode->Z()) + dz);
                    CopyNodeFaceUV(node, baseNode, static_cast<float>(k));
                    *line->PolyLineNodes() += node;
                }
            }
            loop->AddLoopEdge(new StrovaTrimEdge(line, baseEdge->Direction()));
        }
        edges->AddBoundaryLoop(loop);
    }
    return edges;
}

// One edge set of the block unit with a loop of one right-to-left edge between two points.
StrovaEdgeSet *LayerEdge(StrovaBlockUnit *blockUnit, double x0, double y0, double z0, double x1, double y1, double z1)
{
    // The points are created without looking for existing ones, unlike in ShiftedEdgeSet, and
    // everything is owned by the block unit.
    StrovaTrimVertex *first = new StrovaTrimVertex(blockUnit, x0, y0, z0);
    StrovaTrimVertex *second = new StrovaTrimVertex(blockUnit, x1, y1, z1);
    StrovaPolyLine *line = new StrovaPolyLine(blockUnit, first, second);
    StrovaTrimLoop *loop = new StrovaTrimLoop(blockUnit, nullptr);
    loop->AddLoopEdge(new StrovaTrimEdge(line, S_RIGHT_TO_LEFT));
    StrovaEdgeSet *edges = new StrovaEdgeSet(blockUnit);
    edges->AddBoundaryLoop(loop);
    return edges;
}

} // namespace

void MakeLayerEdges(SampleModel &s)
{
    StrovaModel *model = s.model;
    for (int blk = 0; blk < 3; blk++)
        for (int u = 0; u < 2; u++) {
            StrovaBlockUnit *blockUnit = model->NthStrovaBlock(blk)->BlockUnitForUnit(model->NthStrovaUnit(u));
            StrovaMacroVolume *volume = blockUnit->NthMacroVolume(0);
            StrovaEdgeSet *base = volume->BottomEdgesObj()->EdgeSet(model, 1);
            int kCount = blockUnit->BlockUnitGrid(0)->Axis(2)->Count();
            for (int k = 0; base && k < kCount; k++)
                volume->AddKLayerEdge(ShiftedEdgeSet(model, s.context, base, k));
            volume->AddILayerEdge(LayerEdge(blockUnit, 105, 205, 305, 155, 255, 355));
            volume->AddJLayerEdge(LayerEdge(blockUnit, 100, 200, 300, 150, 250, 350));
        }
}
