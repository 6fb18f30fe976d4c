// The block-unit-grid commands: polyline-node parameters, cell corners,
// refinement listings, dropping a refinement, stair-stepped faults, and the
// test refinement.

#include "RefinementListings.hpp"

#include <vector>

#include "Console.hpp"

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaIJKCellPair.hpp"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaParametricLGRMap.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPolyLineNodeBUG.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaStairSteppedFault.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaWireframe.h"

namespace {
// Lists grids, refinements and polyline-node parameters of the open model, and can drop a
// refinement or add a test one. WalkBlockUnitGrids goes from blocks through block units to grid
// geometries, and WalkPolyLineNodes from wireframes through polylines to nodes; most commands just
// hand one of them a visitor. Without an open model both walkers return at once, so a command
// prints at most its heading or usage line. Geometry data are loaded before corners or
// stair-stepped faults are read. AddUnconstrainedTestLgr is the one with the widest effect, as it
// also archives the model.
char *Text(const char *text)
{
    return const_cast<char *>(text);
}

// Visits the grid geometries of every block unit of every block, in order,
// until visit gives false.
template <class Visit>
void WalkBlockUnitGrids(Visit visit)
{
    StrovaModel *model = Console().model;
    if (model == nullptr)
        return;
    // A null entry ends the list at its own level: no more geometries moves on to the next block
    // unit, no more block units to the next block.
    for (int b = 0;; b++) {
        StrovaBlock *block = model->NthStrovaBlock(b);
        if (block == nullptr)
            return;
        for (int u = 0;; u++) {
            StrovaBlockUnit *blockUnit = block->NthStrovaBlockUnit(u);
            if (blockUnit == nullptr)
                break;
            for (int g = 0;; g++) {
                StrovaGeometry *geometry = blockUnit->GridGeometry(g);
                if (geometry == nullptr)
                    break;
                // A false result leaves all three loops at once, which is how FirstBlockUnitGrid
                // stops early. The index moves on after the visit, so a visitor must not remove
                // the geometry it was given from its block unit.
                if (!visit(geometry))
                    return;
            }
        }
    }
}

// Visits every node of every polyline of every wireframe, the ends included,
// with their 1-based positions; the wireframe data are loaded first.
template <class Visit>
void WalkPolyLineNodes(Visit visit)
{
    StrovaModel *model = Console().model;
    if (model == nullptr)
        return;
    LoadModelWireframe(model);
    for (int w = 0;; w++) {
        StrovaWireframe *wireframe = LoadedWireframe(model, w);
        if (wireframe == nullptr)
            return;
        for (int l = 0;; l++) {
            StrovaPolyLine *polyLine = wireframe->NthStrovaPolyLine(l);
            if (polyLine == nullptr)
                break;
            for (int p = 0;; p++) {
                StrovaPolyLineNode *node = polyLine->Traverse(p);
                if (node == nullptr)
                    break;
                // The loops count from 0 and the visitor gets positions from 1, so the first node
                // is 1, 1, 1. Unlike the grid walk, this one cannot be stopped by the visitor.
                visit(w + 1, l + 1, p + 1, node);
            }
        }
    }
}

// Prints the type and parameter of each layer record on each node, asking for layer s - 1 until
// there is none. ListBugCommand is just this listing, and ListStairStepBugCommand ends with it.
void ListLayerParameters()
{
    WalkPolyLineNodes([](int w, int l, int p, StrovaPolyLineNode *node) {
        for (int s = 1;; s++) {
            StrovaPolyLineNodeBUG *layer = node->NthLayer(s - 1);
            if (layer == nullptr)
                break;
            Print("w:%d l:%d p:%d s:%d type:%d param:%f\n", w, l, p, s, static_cast<int>(layer->Type()),
                  layer->NdxParam());
        }
    });
}

// Blocks without block units and block units without grids are passed over; null comes back when
// no grid is found or no model is open.
StrovaGeometry *FirstBlockUnitGrid()
{
    StrovaGeometry *first = nullptr;
    WalkBlockUnitGrids([&](StrovaGeometry *geometry) {
        first = geometry;
        return false;
    });
    return first;
}

// Prints the corner buffer of the first block-unit grid: the whole grid, or
// one K layer. The library fills k outermost, then j, then i, then the
// corner, so each line is labelled with the cell its values belong to.
void PrintCorners(bool oneLayer, int layer)
{
    StrovaGeometry *geometry = FirstBlockUnitGrid();
    if (geometry == nullptr)
        return;
    if (!geometry->IsLoaded())
        geometry->Load();
    int n = oneLayer ? geometry->LayerCornerValuesLength() : geometry->AllCornerValuesLength();
    if (n < 0)
        n = 0;
    // The three extra floats in front are markers. The library is told to start writing at offset
    // 3, so the closing "Offset" line shows -1, -2 and -3 as long as the fill kept to its offset.
    std::vector<float> buffer(static_cast<size_t>(n) + 3, 0.0f);
    buffer[0] = -1.0f;
    buffer[1] = -2.0f;
    buffer[2] = -3.0f;
    if (oneLayer)
        geometry->LayerCornerValues(layer, buffer.data(), 3, n);
    else
        geometry->AllCornerValues(buffer.data(), 3, n);

    // An axis that is missing or skipped below leaves 1 here, so its loop still runs once.
    int cells[3] = {1, 1, 1};
    StrovaGrid *grid = geometry->Grid();
    int dimensions = grid != nullptr ? grid->Dimensions() : 0;
    for (int a = 0; a < dimensions; a++) {
        StrovaGridAxis *axis = grid->Axis(a);
        if (axis == nullptr)
            continue;
        int index = axis->AxisIndex();
        // Axes are placed by their own index, not by their order in the grid. For a single layer
        // the K axis is left out, because k is then fixed to that layer.
        if (index < 0 || index > 2 || (oneLayer && index == 2))
            continue;
        int count = axis->Count();
        // The axis counts nodes and the loops need cells, one fewer: 11 nodes make 10 cells. A
        // count of 1 or less is taken as one cell.
        cells[index] = count > 1 ? count - 1 : 1;
    }
    int kFirst = oneLayer ? layer : 0;
    int kLast = oneLayer ? layer : cells[2] - 1;
    // Starts behind the three markers. A cell takes 8 corners of 3 floats, 24 in all, so the
    // second cell in i begins at 27.
    size_t at = 3;
    for (int k = kFirst; k <= kLast; k++) {
        for (int j = 0; j < cells[1]; j++) {
            for (int i = 0; i < cells[0]; i++) {
                for (int corner = 0; corner < 8; corner++) {
                    // Stops reading when the buffer holds fewer values than the axes suggest. Only
                    // the corner loop is left, but the position no longer moves, so the remaining
                    // cells print nothing either.
                    if (at + 3 > buffer.size())
                        break;
                    Print("%d %d %d corner:%d x:%f y:%f z:%f\n", i, j, k, corner, buffer[at], buffer[at + 1],
                          buffer[at + 2]);
                    at += 3;
                }
            }
        }
    }
    Print("Offset:%f %f %f\n", buffer[0], buffer[1], buffer[2]);
}

// The heading is printed even if there is no grid to list. The visitor returns true each time, so
// the walk covers all grids.
template <class Listing>
void ListEachGrid(const char *heading, Listing listing)
{
    Print("%s", heading);
    WalkBlockUnitGrids([&](StrovaGeometry *geometry) {
        listing(geometry);
        return true;
    });
}
} // namespace

void ListUvtCommand(char *)
{
    StrovaModel *model = Console().model;
    // The captured model may be null, but the walker then returns before this visitor is called.
    WalkPolyLineNodes([model](int w, int l, int p, StrovaPolyLineNode *node) {
        for (int s = 1;; s++) {
            StrovaTriangulatedSurface *surface = node->NthTSurf(model, s - 1);
            if (surface == nullptr)
                break;
            Print("w:%d l:%d p:%d s:%d face:%d u:%f v:%f\n", w, l, p, s, node->FaceNdx(surface), node->U(surface),
                  node->V(surface));
        }
    });
}

// Does for IJ surfaces what ListUvtCommand does for triangulated ones, without a face number: one
// line for each surface the node lies on, with the node's u and v there.
void ListUvCommand(char *)
{
    WalkPolyLineNodes([](int w, int l, int p, StrovaPolyLineNode *node) {
        for (int s = 1;; s++) {
            StrovaIJSurface *surface = node->NthFace(s - 1);
            if (surface == nullptr)
                break;
            Print("w:%d l:%d p:%d s:%d u:%f v:%f\n", w, l, p, s, node->U(surface), node->V(surface));
        }
    });
}

void ListBugCommand(char *)
{
    ListLayerParameters();
}

void AllBugCornersCommand(char *)
{
    PrintCorners(false, 0);
}

// The layer counts from 0, as the k values of the whole-grid listing do, so layer 2 prints the
// lines marked k 2.
void BugCornersCommand(char *line)
{
    char *layer = GetToken(line, 3);
    if (layer == nullptr)
        return;
    PrintCorners(true, ReadNumber(layer));
}

void RuleBugsCommand(char *)
{
    ListEachGrid("listing rule-based LGRs\n", DumpRuleBasedLgr);
}

void WeightBugsCommand(char *)
{
    ListEachGrid("listing weight-based LGRs\n", DumpWeightBasedLgr);
}

void UnconstrainedBugsCommand(char *)
{
    ListEachGrid("listing unconstrained LGRs\n", DumpUnconstrainedLgr);
}

void RadialBugsCommand(char *)
{
    ListEachGrid("listing radial bugs\n", DumpRadialLgr);
}

void UnstructuredBugsCommand(char *)
{
    ListEachGrid("listing unstructured bugs\n", DumpUnstructuredLgr);
}

void ListLgrsCommand(char *)
{
    // Wrapped in a lambda because ListLgrTree also takes the indent to start from.
    ListEachGrid("Listing lgrs\n", [](StrovaGeometry *geometry) { ListLgrTree(geometry, ""); });
}

void DropLgrCommand(char *line)
{
    char *word = GetToken(line, 3);
    if (word == nullptr) {
        Print("Arg is referenceId\n");
        return;
    }
    int id = ReadNumber(word);
    WalkBlockUnitGrids([id](StrovaGeometry *geometry) {
        // Each grid is searched and the walk goes on after a hit, so one command can act on
        // several grids if the id turns up under more than one.
        StrovaGeometry *found = geometry->ProgenyHavingID(id);
        if (found == nullptr)
            return true;
        Print("Dropping %d-%d\n", found->Identifier(), found->ReferenceID());
        // The search may give back the grid itself. Only a geometry below it is dropped, since the
        // grid is the one doing the dropping here.
        if (found != geometry) {
            // Selections inside the refinement are emptied before it is dropped, as DropGeometryOf
            // does for whole geometries.
            ForgetGeometry(found);
            geometry->DropGeometry(found);
        }
        return true;
    });
}

void AddUbugCommand(char *)
{
    Print("Adding unconstrained LGRs\n");
    StrovaGeometry *geometry = FirstBlockUnitGrid();
    if (geometry != nullptr)
        AddUnconstrainedTestLgr(geometry);
}

// Checks that geometry, fault and surface refer to one another: each fault found through the
// geometry is looked up again from the surface's side, and then its cell pairs are printed.
void ListStairStepBugCommand(char *)
{
    Print("listing stair steps\n");
    WalkBlockUnitGrids([](StrovaGeometry *geometry) {
        if (!geometry->IsLoaded())
            geometry->Load();
        for (int m = 0;; m++) {
            StrovaStairSteppedFault *fault = geometry->NthStairSteppedFault(m);
            if (fault == nullptr)
                break;
            StrovaIJSurface *surface = fault->Surface();
            Print("Fault: Geometry %d, Surface %d\n", geometry->Identifier(),
                  surface != nullptr ? surface->Identifier() : 0);
            // Compares pointers, so a different fault record for the same surface also counts as
            // not reachable.
            Print(geometry->StairStepsFor(surface) == fault ? "Reachable from geometry\n"
                                                            : "NOT REACHABLE from geometry\n");
            bool reachable = false;
            // Searches the surface's own list and stops at the first match. A fault without a
            // surface skips the loop and is reported as not reachable.
            for (int q = 0; surface != nullptr && !reachable; q++) {
                StrovaStairSteppedFault *listed = surface->NthStairSteppedFault(q);
                if (listed == nullptr)
                    break;
                reachable = listed == fault;
            }
            Print(reachable ? "Reachable from surface\n" : "NOT REACHABLE from surface\n");
            int pairs = fault->CellPairCount();
            for (int c = 0; c < pairs; c++) {
                StrovaIJKCellPair *pair = fault->NthCellPair(c);
                // A null pair is skipped but still uses up its number, so a gap in the printed
                // numbers shows where one was.
                if (pair == nullptr)
                    continue;
                Print("%d) i:%d j:%d k:%d face: %d and i:%d j:%d k:%d face: %d\n", c + 1, pair->i1, pair->j1, pair->k1,
                      pair->face1, pair->i2, pair->j2, pair->k2, pair->face2);
            }
        }
        return true;
    });
    ListLayerParameters();
}

void AddUnconstrainedTestLgr(StrovaGeometry *parent)
{
    if (!parent->IsLoaded())
        parent->Load();
    StrovaModel *model = parent->ParentModel();
    auto *grid = new StrovaGrid(model->Context(), StrovaCoordinateSystem::LDF, 0, 10, 0, 10, 0, 10);
    auto *refinement = new StrovaGeometry(parent, 6, grid, -9999.0f);
    for (int i = 0; i < 10; i++) {
        for (int j = 0; j < 10; j++) {
            // Line (3, 4) runs from (1003, 1004) at depth value 10000 to (1005, 1006) at 11000, so
            // neighbouring lines are 1 apart and slant alike.
            float x1 = static_cast<float>(i + 1000);
            float y1 = static_cast<float>(j + 1000);
            refinement->SetCoordinateLine(i, j, x1, y1, 10000.0f, x1 + 2.0f, y1 + 2.0f, 11000.0f, nullptr);
        }
    }
    int n = grid->NodeCount(1);
    // A negative size would make the array allocation below fail.
    if (n < 0)
        n = 0;
    float *values = new float[n];
    for (int k = 0; k < n; k++)
        values[k] = static_cast<float>(k) * 0.1f;
    StrovaBlockUnit *blockUnit = parent->ParentBlockUnit();
    // Without a parent block unit there is nothing to hang the property group on; the step stays
    // null and the property is made on the refinement but added to no step.
    StrovaTimeStepGroup *step = nullptr;
    if (blockUnit != nullptr) {
        auto *group = new StrovaPropertyGroup(Text("Tavish Test group"), blockUnit);
        step = new StrovaTimeStepGroup("Default Step", group);
    }
    auto *property = new StrovaProperty(refinement, Text("LGR float property"), Text("float type"), Text("grams/acre"),
                                        -9999.0f, values, StrovaProperty::CELL_CENTERED);
    if (step != nullptr)
        step->AddProperty(property);

    // Each of the 5 refined cells owns a run of the 12 parent rows, given by a start and a count.
    // Entry 1, cell (2, 3, 1), has start 4 and count 2: parents (20, 21, 22) and (21, 22, 23). The
    // counts 4, 2, 1, 3, 2 add up to 12, and each start is the sum of the counts before it.
    int refinedI[] = {0, 2, 5, 8, 7};
    int refinedJ[] = {1, 3, 3, 4, 9};
    int refinedK[] = {2, 1, 2, 5, 1};
    int parentIndex[] = {0, 4, 6, 7, 10};
    int parentCount[] = {4, 2, 1, 3, 2};
    int parentI[] = {20, 11, 12, 13, 20, 21, 30, 5, 6, 7, 8, 20};
    int parentJ[] = {21, 12, 13, 14, 21, 22, 31, 2, 3, 4, 7, 21};
    int parentK[] = {22, 13, 14, 15, 22, 23, 32, 7, 8, 9, 6, 22};
    // The way back, from each parent row to its refined entry. It must agree with the runs above:
    // rows 0 to 3 belong to entry 0, rows 4 and 5 to entry 1.
    int refinedIndex[] = {0, 0, 0, 0, 1, 1, 2, 3, 3, 3, 4, 4};
    auto *map = new StrovaParametricLGRMap(refinement, 0, 0, 100, 100);
    map->Set(5, refinedI, refinedJ, refinedK, parentIndex, parentCount, 12, parentI, parentJ, parentK, refinedIndex);

    // The parent is marked changed before both geometries are unloaded, and the archive comes
    // last. Running this test therefore saves the open model, other pending changes included.
    parent->MarkChanged();
    parent->Unload();
    refinement->Unload();
    model->ArchiveModel();
}
