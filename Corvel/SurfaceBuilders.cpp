/*
 * Builds geometry for a model, namely a finer IJ surface and the trim loops around surfaces and
 * geobody layers, and adds helpers that find polylines, copy node UV pairs and print property
 * groups. Both loop builders go through BuildSides, which asks the model for a vertex or polyline
 * before it makes one, so that loops which meet can share them. The print functions call one
 * another from the model down to the time step.
 */
#include "SurfaceBuilders.hpp"

#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaEdgeSet.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPolyLineStub.h"
#include "StrovaProperty.h"
#include "StrovaArray.h"
#include "StrovaPropertyGroup.h"
#include "StrovaSurface.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"

#include <cstdio>
#include <vector>

void RefineIJSurface(StrovaSurface *target, StrovaIJSurface *source)
{
    StrovaGrid *grid = source->Grid();
    StrovaGridAxis *iAxis = grid->Axis(0);
    StrovaGridAxis *jAxis = grid->Axis(1);
    int ni = iAxis->Count();
    int nj = jAxis->Count();
    float missing = source->Geometry()->MissingValue();
    // Halving the step keeps the extent: ni nodes span ni - 1 intervals, and splitting each in two
    // needs 2 * ni - 1 nodes, so 4 nodes become 7.
    int ri = 2 * ni - 1;
    int rj = 2 * nj - 1;
    std::vector<float> depths(static_cast<size_t>(ri) * rj);
    for (int b = 0; b < rj; b++) {
        // An even b lies on source row b / 2, so both bounds agree; an odd b lies between two
        // rows, as b = 5 lies between rows 2 and 3. The last b, 2 * nj - 2, is even, so rowHigh
        // stays within the source.
        int rowLow = b / 2;
        int rowHigh = (b % 2) ? rowLow + 1 : rowLow;
        for (int a = 0; a < ri; a++) {
            int columnLow = a / 2;
            int columnHigh = (a % 2) ? columnLow + 1 : columnLow;
            double sum = 0.0;
            int count = 0;
            for (int row = rowLow; row <= rowHigh; row++)
                for (int column = columnLow; column <= columnHigh; column++) {
                    sum += source->ZValueAt(column, row);
                    count++;
                }
            depths[a + static_cast<size_t>(b) * ri] = static_cast<float>(sum / count);
        }
    }
    new StrovaIJSurface(target, grid->DisplayOrientation(), iAxis->RelatedCoordinateSystemAxis(), iAxis->Origin(),
                        iAxis->Step() / 2, iAxis->LowBound(), ri, jAxis->RelatedCoordinateSystemAxis(), jAxis->Origin(),
                        jAxis->Step() / 2, jAxis->LowBound(), rj, missing, depths.data());
}

namespace {

// The corner table of a loop's four sides, each from corner A to corner B.
struct Corner
{
    bool highI;
    bool highJ;
};
// The sides run (low, low), (high, low), (high, high), (low, high) and back to the start. The end
// of each side has to be the start of the next, or the loop does not close.
const Corner kSideStart[4] = {{false, false}, {true, false}, {true, true}, {false, true}};
const Corner kSideEnd[4] = {{true, false}, {true, true}, {false, true}, {false, false}};

// Looks for a vertex at the position first. PolyLineBetween searches by the two end vertices, so a
// second vertex at the same place would hide a polyline that is already there.
StrovaTrimVertex *VertexAt(StrovaModel *model, StrovaWireframeOwner *owner, float x, float y, float z)
{
    StrovaTrimVertex *vertex = model->TrimVertexLocatedBy(x, y, z);
    if (!vertex)
        vertex = new StrovaTrimVertex(owner, x, y, z);
    return vertex;
}

// Appends the four sides around the corners (iLow, jLow) .. (iHigh, jHigh) to the loop,
// reading each corner's position through position(i, j, x, y, z).
template <typename Position>
void BuildSides(StrovaModel *model, StrovaWireframeOwner *owner, StrovaTrimLoop *loop, int iLow, int iHigh, int jLow,
                int jHigh, Position position)
{
    for (int side = 0; side < 4; side++) {
        float x, y, z;
        position(kSideStart[side].highI ? iHigh : iLow, kSideStart[side].highJ ? jHigh : jLow, x, y, z);
        StrovaTrimVertex *start = VertexAt(model, owner, x, y, z);
        position(kSideEnd[side].highI ? iHigh : iLow, kSideEnd[side].highJ ? jHigh : jLow, x, y, z);
        StrovaTrimVertex *end = VertexAt(model, owner, x, y, z);
        StrovaPolyLine *line = model->PolyLineBetween(start, end);
        if (!line)
            line = new StrovaPolyLine(owner, start, end);
        // The edge is new even when the polyline is reused, so one polyline can serve several
        // loops, each through an edge of its own.
        loop->AddLoopEdge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
    }
}

// Gives an empty string for a null object or null characters, because printf has undefined
// behaviour when %s is handed null.
const char *Text(SKVString *text)
{
    return text && text->String() ? text->String() : "";
}

} // namespace

StrovaTrimLoop *MakeTipLoop(StrovaModel *model, StrovaSurface *surface, const char *loopClass)
{
    StrovaTrimLoop *loop = new StrovaTrimLoop(surface, const_cast<char *>(loopClass));
    StrovaIJSurface *ijSurface = surface->NthIJSurface(0);
    StrovaGrid *grid = ijSurface->Grid();
    StrovaGridAxis *iAxis = grid->Axis(0);
    StrovaGridAxis *jAxis = grid->Axis(1);
    int iLow = iAxis->LowBound();
    int jLow = jAxis->LowBound();
    StrovaTripletArray *positions = ijSurface->Geometry();
    // The corners are grid indices counted from the low bound, and the high one is inclusive: low
    // bound 1 with 5 nodes gives 1 and 5.
    BuildSides(model, surface, loop, iLow, iLow + iAxis->Count() - 1, jLow, jLow + jAxis->Count() - 1,
               [positions](int i, int j, float &x, float &y, float &z) { positions->XYZAt(i, j, x, y, z); });
    return loop;
}

void MakeGeobodyTrimLoop(StrovaModel *model, StrovaGeobodyVolume *volume, StrovaGeometry *geometry)
{
    StrovaGeobody *owner = volume->ParentPart()->Body();
    StrovaGrid *grid = geometry->Grid();
    StrovaGridAxis *iAxis = grid->Axis(0);
    StrovaGridAxis *jAxis = grid->Axis(1);
    StrovaGridAxis *kAxis = grid->Axis(2);
    int iLow = iAxis->LowBound();
    int jLow = jAxis->LowBound();
    int kLow = kAxis->LowBound();
    int kHigh = kLow + kAxis->Count() - 1;
    // The loop stops before kHigh, so a low bound of 0 with 4 node layers gives k = 0, 1 and 2. A
    // grid with a single node layer adds nothing to the volume.
    for (int k = kLow; k < kHigh; k++) {
        StrovaEdgeSet *edges = new StrovaEdgeSet(owner);
        StrovaTrimLoop *loop = new StrovaTrimLoop(owner, const_cast<char *>("trim loop"));
        BuildSides(model, owner, loop, iLow, iLow + iAxis->Count() - 1, jLow, jLow + jAxis->Count() - 1,
                   [geometry, k](int i, int j, float &x, float &y, float &z) { geometry->Values(i, j, k, x, y, z); });
        edges->AddBoundaryLoop(loop);
        volume->AddKLayerEdge(edges);
    }
}

// Walks the vertex's stubs in order and returns at the first match. Coordinates are compared
// exactly, so a polyline whose other end is off by a rounding error in a fixed coordinate is not
// found.
StrovaPolyLine *PolyLineInDirection(StrovaModel *model, StrovaTrimVertex *vertex, int direction)
{
    if (direction < 0 || direction > 5)
        return nullptr;
    for (int n = 0;; n++) {
        StrovaPolyLineStub *stub = vertex->NthPolyLine(n);
        if (!stub)
            return nullptr;
        StrovaPolyLine *line = stub->PolyLine(model, 1);
        if (!line)
            return nullptr;
        // The vertex may be either end of the line, so the other end is whichever one it is not.
        StrovaTrimVertex *other = line->LeftVertex() == vertex ? line->RightVertex() : line->LeftVertex();
        if (!other)
            continue;
        double x = vertex->X(), y = vertex->Y(), z = vertex->Z();
        double ox = other->X(), oy = other->Y(), oz = other->Z();
        bool match = false;
        // For a vertex at (10, 20, 5), a line whose other end is at (10, 15, 5) matches direction
        // 2: y falls while x and z stay equal.
        switch (direction) {
        case 0:
            match = ox > x && oy == y && oz == z;
            break;
        case 1:
            match = ox < x && oy == y && oz == z;
            break;
        case 2:
            match = oy < y && ox == x && oz == z;
            break;
        case 3:
            match = oy > y && ox == x && oz == z;
            break;
        case 4:
            match = oz > z && ox == x && oy == y;
            break;
        case 5:
            match = oz < z && ox == x && oy == y;
            break;
        }
        if (match)
            return line;
    }
}

void CopyNodeFaceUV(StrovaPolyLineNode *target, StrovaPolyLineNode *source, float offset)
{
    for (int n = 0;; n++) {
        StrovaIJSurface *face = source->NthFace(n);
        if (!face)
            return;
        StrovaSurface *parent = face->ParentSurface();
        // A face without a parent surface counts as not on a horizon, so it is copied only when
        // the offset is zero. An offset of 0.5 turns (3, 4) into (3, 4.5) on a horizon face; for
        // other faces nothing is set on the target.
        bool onHorizon = parent && parent->IsOfType(S_StrovaBlockUnitHorizonSurface);
        if (onHorizon || offset == 0.0f)
            target->SetUVValue(face, source->U(face), source->V(face) + offset);
    }
}

void PrintTimeStepGroup(StrovaTimeStepGroup *timeStep)
{
    StrovaPropertyGroup *group = timeStep->ParentGroup();
    printf("StrovaTimeStepGroup named %s\n", Text(timeStep->TimeStepName()));
    printf("Parent Group %s\n", group ? Text(group->GroupName()) : "");
    // Any link on the way up may be null: the group, its block unit, or that unit's block or unit.
    // The name concerned is then printed as empty and the listing goes on.
    StrovaBlockUnit *blockUnit = group ? group->ParentBlockUnit() : nullptr;
    printf("Parent block unit %s - %s\n", blockUnit && blockUnit->Unit() ? Text(blockUnit->Unit()->UnitName()) : "",
           blockUnit && blockUnit->Block() ? Text(blockUnit->Block()->BlockName()) : "");
    for (int n = 0; n < timeStep->StrovaPropertyCount(); n++) {
        StrovaArray *data = timeStep->NthStrovaProperty(n)->Data();
        printf("%s - %s - %s \n", Text(data->PropertyName()), Text(data->PropertyType()), Text(data->UnitOfMeasure()));
    }
}

void PrintPropertyGroup(StrovaPropertyGroup *group)
{
    printf("StrovaPropertyGroup named %s\n", Text(group->GroupName()));
    printf("%d StrovaTimeStepGroups \n", group->TimeStepCount());
    for (int n = 0; n < group->TimeStepCount(); n++)
        PrintTimeStepGroup(group->NthTimeStepGroup(n));
}

// Reaches the property groups through the model's groupings, so a group that is in none of them is
// not printed.
void PrintModelPropertyGroups(StrovaModel *model)
{
    printf("%d StrovaModelPropertyGroups\n", model->PropertyGroupCount());
    for (int n = 0; n < model->PropertyGroupCount(); n++) {
        StrovaModelPropertyGroup *grouping = model->NthStrovaModelPropertyGroup(n);
        printf("StrovaModelPropertyGroup named %s\n", Text(grouping->GroupName()));
        printf("  %d StrovaPropertyGroups\n", grouping->GroupCount());
        for (int g = 0; g < grouping->GroupCount(); g++)
            PrintPropertyGroup(grouping->NthGroup(g));
    }
}
