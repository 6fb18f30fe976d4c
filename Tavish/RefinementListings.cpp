// Listings of local grid refinements and of the records they carry.

#include "RefinementListings.hpp"

#include <string>
#include <vector>

#include "Console.hpp"
#include "Dumps.hpp"

#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaInterfaceSurfaceDesc.h"
#include "StrovaParametricLGRMap.h"
#include "StrovaProperty.h"
#include "StrovaRadialGrid.h"
#include "StrovaUnstructuredGrid.h"

namespace {
// Prints the local refinements below a grid geometry together with their properties, maps,
// interface surfaces and cells. Each Dump...Lgr function gives WalkRefinements a test for one kind
// of refinement and a printer for it; ListLgrTree instead shows the whole tree with its types. The
// printers share small helpers that show a missing grid, axis or array as 0. The map and interface
// listings load the refinement themselves before reading it. Array entries are read as far as the
// counts or lengths in the record allow.
StrovaGridAxis *AxisOf(StrovaGeometry *r, int axis)
{
    StrovaGrid *grid = r->Grid();
    return grid != nullptr ? grid->Axis(axis) : nullptr;
}

// A missing grid or axis reads as 0 here and in CountOf, so "Ref LB: 0 Ref Cnt: 0" can mean that
// there is no such axis.
int LowOf(StrovaGeometry *r, int axis)
{
    StrovaGridAxis *a = AxisOf(r, axis);
    return a != nullptr ? a->LowBound() : 0;
}

int CountOf(StrovaGeometry *r, int axis)
{
    StrovaGridAxis *a = AxisOf(r, axis);
    return a != nullptr ? a->Count() : 0;
}

// Does nothing on a loaded refinement, so DumpRadialLgr, DumpParametricMap and
// DumpInterfaceSurfaces can each call it on the same one without a second load.
void LoadWhenNeeded(StrovaGeometry *r)
{
    if (!r->IsLoaded())
        r->Load();
}

void AxisLines(StrovaGeometry *r)
{
    static const char *const kLabels[3] = {"x", "y", "z"};
    for (int a = 0; a < 3; a++)
        Print("%s: Ref LB: %d Ref Cnt: %d\n", kLabels[a], LowOf(r, a), CountOf(r, a));
}

void EachProperty(StrovaGeometry *r)
{
    for (int q = 0;; q++) {
        StrovaProperty *property = r->NthStrovaProperty(q);
        if (property == nullptr)
            break;
        DumpProperty(property);
    }
}

// Applies print to every refinement below g that is of the kind, parents first.
template <class IsKind, class PrintOne>
void WalkRefinements(StrovaGeometry *g, IsKind isKind, PrintOne print)
{
    for (int n = 0;; n++) {
        StrovaGeometry *r = g->NthLGR(n);
        if (r == nullptr)
            break;
        if (isKind(r))
            print(r);
        // Goes deeper whether or not r was of the kind, so a radial refinement inside a rule-based
        // one is still found. The starting geometry g is not tested itself, only what lies below
        // it.
        WalkRefinements(r, isKind, print);
    }
}

// Entry e of an array the record gives with its count; 0 where it has none.
int EntryOf(const int *values, int e)
{
    // Only a null array is caught; e is not checked against a length, so the caller must keep it
    // below the count that belongs to the array.
    return values != nullptr ? values[e] : 0;
}

// Fetches the weights of one axis in two ways, as a copy and as the stored array, so that the
// print shows where they differ.
void PrintAxisWeights(const char *label, int low, int count, int length, StrovaGeometry *r,
                      StrovaGridAxis::GridNdx axis)
{
    // Printed before the length is raised to 0, so a negative length shows as the record gave it.
    Print("%s: Ref LB: %d Ref Cnt: %d WeightLen %d\n", label, low, count, length);
    if (length < 0)
        length = 0;
    // The copy holds every weight, however many there are.
    std::vector<double> copied(static_cast<size_t>(length) + 1, 0.0);
    r->Weight(axis, copied.data(), 0, length);
    const double *stored = r->Weight(axis);
    // Without a stored array the copy is compared with itself: the weights are still printed, but
    // no "vs." can appear.
    PrintDoubleArrayCompared(length, copied.data(), stored != nullptr ? stored : copied.data());
}
} // namespace

// Puts the entries on one line, as in "0) 5 1) 7 ". A null array or a count of 0 prints just the
// line end, which callers rely on to finish a label they have printed.
void PrintIntArray(int count, const int *values)
{
    for (int n = 0; n < count && values != nullptr; n++)
        Print("%d) %d ", n, values[n]);
    Print("\n");
}

void PrintDoubleArray(int count, const double *values)
{
    for (int n = 0; n < count && values != nullptr; n++)
        Print("%d) %f ", n, values[n]);
    Print("\n");
}

// Prints the stored value and adds the copy only where it differs, as in "0) 0.500000 vs.
// 0.250000". Both arrays are needed; if either is null only the line end is printed.
void PrintDoubleArrayCompared(int count, const double *copied, const double *stored)
{
    for (int n = 0; n < count && copied != nullptr && stored != nullptr; n++) {
        Print("%d) %f ", n, stored[n]);
        // An exact comparison, as one array is meant to be a copy of the other. A difference
        // beyond the sixth decimal prints two numbers that look the same.
        if (copied[n] != stored[n])
            Print("vs. %f ", copied[n]);
    }
    Print("\n");
}

// Takes only the plain rule-based type; the one without span is left to DumpWeightBasedLgr. Each
// axis line sets the parent range (Orig) beside the refinement's own axis (Ref).
void DumpRuleBasedLgr(StrovaGeometry *g)
{
    WalkRefinements(
        g, [](StrovaGeometry *r) { return r->LGRType() == StrovaGeometry::S_RULE_BASED; },
        [](StrovaGeometry *r) {
            Print("Rule based LGR, ref %d\n", r->ReferenceID());
            Print("x: Orig LB:%d Orig Cnt: %d Ref LB: %d Ref Cnt: %d\n", r->ParentILowBound(), r->ParentICount(),
                  LowOf(r, 0), CountOf(r, 0));
            Print("y: Orig LB:%d Orig Cnt: %d Ref LB: %d Ref Cnt: %d\n", r->ParentJLowBound(), r->ParentJCount(),
                  LowOf(r, 1), CountOf(r, 1));
            Print("z: Orig LB:%d Orig Cnt: %d Ref LB: %d Ref Cnt: %d\n", r->ParentKLowBound(), r->ParentKCount(),
                  LowOf(r, 2), CountOf(r, 2));
            EachProperty(r);
        });
}

// Covers four types. A plain rule-based refinement gets just its heading here, as its details come
// from DumpRuleBasedLgr; the other three go on to weights and properties.
void DumpWeightBasedLgr(StrovaGeometry *g)
{
    auto isKind = [](StrovaGeometry *r) {
        int type = r->LGRType();
        return type == StrovaGeometry::S_RULE_BASED || type == StrovaGeometry::S_WEIGHT_BASED ||
               type == StrovaGeometry::S_WEIGHT_BASED_NOSPAN || type == StrovaGeometry::S_RULE_BASED_NOSPAN;
    };
    WalkRefinements(g, isKind, [](StrovaGeometry *r) {
        int type = r->LGRType();
        switch (type) {
        case StrovaGeometry::S_RULE_BASED:
            Print("Rule based LGR, ref %d\n", r->ReferenceID());
            return;
        case StrovaGeometry::S_WEIGHT_BASED:
            Print("Weight based LGR, ref %d\n", r->ReferenceID());
            break;
        case StrovaGeometry::S_WEIGHT_BASED_NOSPAN:
            Print("Weight based (no span) LGR, ref %d\n", r->ReferenceID());
            break;
        // Only S_RULE_BASED_NOSPAN can arrive here, because isKind lets through four types and the
        // other three have their own case. A type added to isKind needs a case too, or it is
        // printed under this heading.
        default:
            Print("Rule based LGR (no span), ref %d\n", r->ReferenceID());
            break;
        }
        PrintAxisWeights("x", LowOf(r, 0), CountOf(r, 0), r->XWeightLength(), r, StrovaGridAxis::I_AXIS);
        PrintAxisWeights("y", LowOf(r, 1), CountOf(r, 1), r->YWeightLength(), r, StrovaGridAxis::J_AXIS);
        PrintAxisWeights("z", LowOf(r, 2), CountOf(r, 2), r->ZWeightLength(), r, StrovaGridAxis::K_AXIS);
        // Here the refinement is given as one count for each parent cell along an axis: a parent J
        // count of 4 prints entries 0 to 3 after "J counts ".
        if (type == StrovaGeometry::S_RULE_BASED_NOSPAN) {
            const int parentCounts[3] = {r->ParentICount(), r->ParentJCount(), r->ParentKCount()};
            static const char *const kLabels[3] = {"I counts ", "J counts ", "K counts "};
            for (int a = 0; a < 3; a++) {
                int count = parentCounts[a] > 0 ? parentCounts[a] : 0;
                // The extra element means there is storage behind data() even when the count is 0.
                std::vector<int> counts(static_cast<size_t>(count) + 1, 0);
                r->RefinedCountArray(static_cast<StrovaGridAxis::GridNdx>(a), counts.data(), 0, count);
                Print("%s", kLabels[a]);
                PrintIntArray(count, counts.data());
            }
        }
        // Here each parent cell has a weight list of its own, so the weights are fetched cell by
        // cell and the length is asked for each time.
        if (type == StrovaGeometry::S_WEIGHT_BASED_NOSPAN) {
            static const char *const kNames[3] = {"I", "J", "K"};
            for (int a = 0; a < 3; a++) {
                auto axis = static_cast<StrovaGridAxis::GridNdx>(a);
                Print("axis: %s ", kNames[a]);
                int cells = r->ParentCount(axis);
                for (int c = 0; c < cells; c++) {
                    int b = r->WeightBasedNodesFor(axis, c);
                    if (b < 0)
                        b = 0;
                    std::vector<double> weights(static_cast<size_t>(b) + 1, 0.0);
                    r->WeightFor(axis, c, weights.data(), 0, b);
                    // Ends the line, so the first cell's weights follow the axis label and those
                    // of later cells get a line each.
                    PrintDoubleArray(b, weights.data());
                }
            }
        }
        EachProperty(r);
    });
}

void DumpUnconstrainedLgr(StrovaGeometry *g)
{
    WalkRefinements(
        g,
        [](StrovaGeometry *r) {
            // Both tests are needed: the grid type keeps out radial and unstructured refinements,
            // which have listings of their own.
            return r->LGRType() == StrovaGeometry::S_UNCONSTRAINED &&
                   r->LGRGridType() == StrovaGeometry::S_STRUCTURED_CPG;
        },
        [](StrovaGeometry *r) {
            Print("Unconstrained LGR, ref %d\n", r->ReferenceID());
            AxisLines(r);
            EachProperty(r);
            DumpParametricMap(r);
            DumpInterfaceSurfaces(r);
        });
}

// Chosen by grid type alone, whatever the refinement type. The refinement is loaded first, before
// its axes, properties and radial grid are read.
void DumpRadialLgr(StrovaGeometry *g)
{
    WalkRefinements(
        g, [](StrovaGeometry *r) { return r->LGRGridType() == StrovaGeometry::S_STRUCTURED_RADIAL; },
        [](StrovaGeometry *r) {
            LoadWhenNeeded(r);
            Print("Radial grid, ref %d\n", r->ReferenceID());
            AxisLines(r);
            EachProperty(r);
            DumpParametricMap(r);
            DumpInterfaceSurfaces(r);
            DumpRadialGridCells(r->RadialGrid());
        });
}

void DumpUnstructuredLgr(StrovaGeometry *g)
{
    WalkRefinements(
        g,
        [](StrovaGeometry *r) {
            int type = r->LGRGridType();
            return type == StrovaGeometry::S_UNSTRUCTURED_TETRAHEDRAL ||
                   type == StrovaGeometry::S_UNSTRUCTURED_2D_POLYHEDRAL ||
                   type == StrovaGeometry::S_UNSTRUCTURED_3D_POLYHEDRAL;
        },
        [](StrovaGeometry *r) {
            LoadWhenNeeded(r);
            Print("Unstructured grid, ref %d is type %d\n", r->ReferenceID(), static_cast<int>(r->LGRGridType()));
            // Only axis 0 is shown, as the length of the cell list; there are no separate I, J and
            // K ranges as in the structured listings.
            Print("length: Ref LB: %d Ref Cnt: %d\n", LowOf(r, 0), CountOf(r, 0));
            EachProperty(r);
            DumpParametricMap(r);
            DumpInterfaceSurfaces(r);
            DumpUnstructuredGridCells(r->UnstructuredGrid());
        });
}

// Unlike WalkRefinements, prints g itself first and then its refinements, each level two spaces
// further in. A line gives the identifier, the reference id in brackets, then the refinement type
// and grid type as numbers.
void ListLgrTree(StrovaGeometry *g, const char *indent)
{
    Print("%s%d (%d) is %d-%d\n", indent, g->Identifier(), g->ReferenceID(), static_cast<int>(g->LGRType()),
          static_cast<int>(g->LGRGridType()));
    // Kept in a named string because the calls below get a pointer into it, which has to stay
    // valid until they return.
    std::string deeper = std::string(indent) + "  ";
    for (int n = 0;; n++) {
        StrovaGeometry *r = g->NthLGR(n);
        if (r == nullptr)
            break;
        ListLgrTree(r, deeper.c_str());
    }
}

void DumpParametricMap(StrovaGeometry *r)
{
    LoadWhenNeeded(r);
    StrovaParametricLGRMap *map = r->ParametricMap();
    if (map == nullptr) {
        Print("No parametric map\n");
        return;
    }
    Print("Cell To Cell\n");
    int cellToCell = map->CellToCellMapCount();
    // P and C are the start and count of the cell's run in the parent list below. For the map
    // built by AddUnconstrainedTestLgr, entry 1 prints I:2 J:3 K:1 P:4 C:2, which points to parent
    // rows 4 and 5.
    for (int e = 0; e < cellToCell; e++)
        Print("Ndx:%d\tI:%d\tJ:%d\tK:%d\tP:%d\tC:%d\n", e, EntryOf(map->LGRIndx(), e), EntryOf(map->LGRJndx(), e),
              EntryOf(map->LGRKndx(), e), EntryOf(map->ParentNdx(), e), EntryOf(map->ParentCount(), e));
    Print("Parent List\n");
    int parents = map->ParentMapCount();
    // In this list P is the way back, the position of the refined cell in the first list.
    for (int e = 0; e < parents; e++)
        Print("Ndx:%d\tI:%d\tJ:%d\tK:%d\tP:%d\n", e, EntryOf(map->ParentINdx(), e), EntryOf(map->ParentJNdx(), e),
              EntryOf(map->ParentKNdx(), e), EntryOf(map->LGRNdx(), e));
    const int kRoom = 20;
    int is[kRoom], js[kRoom], ks[kRoom];
    // The fixed cells suit the map from AddUnconstrainedTestLgr: refined cell (8, 4, 5) is its
    // entry 3, with parents (5, 2, 7), (6, 3, 8) and (7, 4, 9). On other refinements the lookup
    // may well find nothing.
    int n = map->ReadLGRCellToCell(8, 4, 5, kRoom, is, js, ks);
    Print("LGRCellToCell: 8, 4, 5=%d\n", n);
    // The returned count is printed as it is, but no more than the 20 entries the arrays can hold
    // are read.
    for (int e = 0; e < n && e < kRoom; e++)
        Print("i:%d\tj:%d\tk:%d\n", is[e], js[e], ks[e]);
    // In that same map, parent (20, 21, 22) stands in rows 0, 4 and 11, which belong to refined
    // cells (0, 1, 2), (2, 3, 1) and (7, 9, 1).
    n = map->ReadParentCellToCell(20, 21, 22, kRoom, is, js, ks);
    Print("ParentCellToCell: 20, 21, 22=%d\n", n);
    for (int e = 0; e < n && e < kRoom; e++)
        Print("i:%d\tj:%d\tk:%d\n", is[e], js[e], ks[e]);
}

void DumpInterfaceSurfaces(StrovaGeometry *r)
{
    LoadWhenNeeded(r);
    int count = r->InterfaceSurfaceDescCount();
    Print("Interface Surface Descriptions: %d\n", count);
    for (int n = 0; n < count; n++) {
        StrovaInterfaceSurfaceDesc *d = r->InterfaceSurfaceDesc(n);
        if (d == nullptr)
            continue;
        // Only the value 1 counts as exterior; anything else is shown as interior.
        Print("%s\n", d->IsExterior() == 1 ? "Exterior" : "Interior");
        Print("  Faces\n");
        int faces = d->FaceCount();
        for (int f = 0; f < faces; f++)
            Print("  %d) I:%d\tJ:%d\tK:%d\tF:%d\tN:%d\tC:%d\n", f, EntryOf(d->FaceIndx(), f), EntryOf(d->FaceJndx(), f),
                  EntryOf(d->FaceKndx(), f), EntryOf(d->FaceNdx(), f), EntryOf(d->CellNdx(), f),
                  EntryOf(d->CellCount(), f));
        Print("  Cells\n");
        int cells = d->CellMapCount();
        for (int c = 0; c < cells; c++)
            Print("  %d) R:%d\tI:%d\tJ:%d\tK:%d\tF:%d\n", c, EntryOf(d->CellRef(), c), EntryOf(d->CellIndx(), c),
                  EntryOf(d->CellJndx(), c), EntryOf(d->CellKndx(), c), EntryOf(d->FaceRowNdx(), c));
        const int kRoom = 20;
        int rs[kRoom], is[kRoom], js[kRoom], ks[kRoom], fs[kRoom];
        // A lookup with the same fixed arguments for each description, to show what the call
        // returns. The loop reads no further than the room given.
        int found = d->ReadFaceToCell(6, 5, 4, -1, kRoom, rs, is, js, ks);
        Print("ReadFaceToCell(6, 5, 4, -1) returned %d\n", found);
        for (int e = 0; e < found && e < kRoom; e++)
            Print("%d) R:%d\tI:%d\tJ:%d\tK:%d\n", e, rs[e], is[e], js[e], ks[e]);
        // Writes into is, js and ks again, so the results of the first lookup must be printed
        // before this call.
        found = d->ReadCellToFace(3, 6, 4, 10, kRoom, is, js, ks, fs);
        Print("ReadCellToFace(3, 6, 4, 10) returned %d\n", found);
        for (int e = 0; e < found && e < kRoom; e++)
            Print("%d) I:%d\tJ:%d\tK:%d\tF:%d\n", e, is[e], js[e], ks[e], fs[e]);
    }
}

void DumpRadialGridCells(StrovaRadialGrid *grid)
{
    if (grid == nullptr)
        return;
    int ni = grid->MaxI();
    int nj = grid->MaxJ();
    int nk = grid->MaxK();
    // Multiplied as long long, since three int sizes can pass the int range: 2000 x 2000 x 1000 is
    // 4,000,000,000.
    long long nodes = static_cast<long long>(ni) * nj * nk;
    const float *xs = grid->VertexX();
    const float *ys = grid->VertexY();
    const float *zs = grid->VertexZ();
    // Coordinates that do not cover every node are not read.
    bool vertices = xs != nullptr && ys != nullptr && zs != nullptr && grid->VertexXLength() >= nodes &&
                    grid->VertexYLength() >= nodes && grid->VertexZLength() >= nodes;
    // A centre list that is missing or too short for layer k gives 0.0, so one short list does not
    // hide the values of the others.
    auto centre = [](const float *values, int length, int k) {
        return values != nullptr && k < length ? static_cast<double>(values[k]) : 0.0;
    };
    for (int k = 0; k < nk; k++) {
        if (grid->CenterX() != nullptr)
            Print("k:%d\tcx:%f\tcy:%f\tcz:%f\tcm:%f\n", k, centre(grid->CenterX(), grid->CenterXLength(), k),
                  centre(grid->CenterY(), grid->CenterYLength(), k), centre(grid->CenterZ(), grid->CenterZLength(), k),
                  centre(grid->CenterMD(), grid->CenterMDLength(), k));
        else
            Print("k:%d (NO center)\n", k);
        // The centre line of the layer has been printed by now; only the node lines depend on
        // complete coordinates.
        if (!vertices)
            continue;
        for (int i = 0; i < ni; i++) {
            for (int j = 0; j < nj; j++) {
                // In the arrays i runs fastest, then j, then k. With ni 4 and nj 3, node i 1, j 2,
                // k 1 is at 1 + 4 * (2 + 3 * 1) = 21. The loops run j inside i, so printed lines
                // do not follow the storage order.
                long long at = i + static_cast<long long>(ni) * (j + static_cast<long long>(nj) * k);
                Print("i:%d\tj:%d\tX:%f\tY:%f\tZ:%f\n", i, j, xs[at], ys[at], zs[at]);
            }
        }
    }
}

void DumpUnstructuredGridCells(StrovaUnstructuredGrid *grid)
{
    if (grid == nullptr)
        return;
    int vertices = grid->VertexCount();
    Print("%d Vertices\n", vertices);
    for (int v = 0; v < vertices; v++)
        Print("%d) X:%f\tY:%f\tZ:%f\n", v, grid->NthVertexX(v), grid->NthVertexY(v), grid->NthVertexZ(v));

    // Entries of a list, "%d" separated by ", ", as far as the list reaches.
    auto entries = [](const int *list, int length, int first, int count) {
        for (int e = 0; e < count; e++) {
            int at = first + e;
            // Positions only grow, so the first one past the end finishes the run. With first 8,
            // count 4 and a length of 10, just entries 8 and 9 are printed.
            if (list == nullptr || at < 0 || at >= length)
                break;
            Print(e == 0 ? "%d" : ", %d", list[at]);
        }
    };
    int faces = grid->FaceCount();
    Print("%d Faces\n", faces);
    const int *faceStart = grid->FaceVertexNdx();
    const int *faceCount = grid->FaceVertexCount();
    for (int f = 0; f < faces; f++) {
        // Start and count are each checked against the length of their own list. A face beyond the
        // count list gets count 0 and prints empty brackets.
        int count = f < grid->FaceVertexCountLength() ? EntryOf(faceCount, f) : 0;
        int first = f < grid->FaceVertexNdxLength() ? EntryOf(faceStart, f) : 0;
        Print("%d) %d faces (", f, count);
        entries(grid->FaceArray(), grid->FaceArrayLength(), first, count);
        Print(")\n");
    }
    Print("*** Cell\n");
    int cells = grid->CellCount();
    for (int c = 0; c < cells; c++) {
        // The cell's centre is stored as a vertex number, and its coordinates are looked up in the
        // vertex list below. A cell beyond the list falls back to vertex 0.
        int m = c < grid->CellCenterNdxLength() ? EntryOf(grid->CellCenterNdx(), c) : 0;
        int layer = c < grid->KLayerLength() ? EntryOf(grid->KLayer(), c) : 0;
        int count = c < grid->FaceCellCountLength() ? EntryOf(grid->FaceCellCount(), c) : 0;
        int first = c < grid->FaceCellNdxLength() ? EntryOf(grid->FaceCellNdx(), c) : 0;
        Print("%d) Center:%d (%f, %f, %f) k:%d Faces (", c, m, grid->NthVertexX(m), grid->NthVertexY(m),
              grid->NthVertexZ(m), layer);
        // The same start-and-count scheme as for faces, this time giving the cell's run of face
        // numbers in FaceList.
        entries(grid->FaceList(), grid->FaceListLength(), first, count);
        Print(")\n");
    }
}
