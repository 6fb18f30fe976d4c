// The containers of the model that Java reaches, as written and as the Java
// group test changed them: the name/value pairs (one value replaced, one pair
// added), the inner nodes of the first polyline (the first removed, one
// added), the triangles of the lease section (a vertex and a face added) and
// the cell bag of the wellbore.

#include "every_kind.hpp"

#include "StrovaGeometry.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimVertex.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreCell.h"
#include "StrovaWireframe.h"
#include "cBagStrovaWellboreCell.h"
#include "cNameValuePair.h"
#include "cSetStrovaPolyLineNode.h"
#include "cSetStrovaTriangleFace.h"
#include "cSetStrovaTriangleVertex.h"

#include <array>
#include <string>
#include <vector>

namespace {

using every_kind::Failures;
using every_kind::Text;

// Reads four containers of the model through their counts and indexed accessors and compares them
// with fixed lists. CheckContainers runs the four checks on one failure record, and a check that
// returns early leaves the rest to run. The pair, node and triangle checks adjust their wanted
// list when changed is set, while the cell check wants the same in both states. Counts are
// compared before elements are read, so a short container is reported rather than read past its
// end.
void CheckPairs(Failures &f, StrovaModel *model, bool changed)
{
    cNameValuePair *pairs = model->NameValuePairs();
    std::vector<std::pair<const char *, const char *>> want = {{"area", "north"}, {"operator", "every kind"}};
    // Position matters as well as content: "area" stays first with its new value and "zeta" comes
    // third, after "operator".
    if (changed)
        want = {{"area", "south"}, {"operator", "every kind"}, {"zeta", "last"}};
    if (!f.Expect(pairs != nullptr, "no name/value pairs") ||
        !f.Equal("pairs", pairs->Count(), static_cast<int>(want.size())))
        return;
    for (size_t n = 0; n < want.size(); n++) {
        f.Same("pair name " + std::to_string(n), pairs->NthName(static_cast<int>(n)), want[n].first);
        f.Same("pair value " + std::to_string(n), pairs->NthValue(static_cast<int>(n)), want[n].second);
    }
    // The index equal to the count, 2 before the change and 3 after it, must give null.
    f.Expect(pairs->NthName(static_cast<int>(want.size())) == nullptr, "a pair past the end");
}

// Reaches the polyline through the first reference surface and its wireframe, which has to be
// loaded before its polylines are read.
void CheckNodes(Failures &f, StrovaModel *model, bool changed)
{
    StrovaReferenceSurface *crest = model->NthStrovaReferenceSurface(0);
    StrovaWireframe *wireframe = crest != nullptr ? crest->Wireframe() : nullptr;
    if (!f.Expect(wireframe != nullptr, "the crest has no wireframe"))
        return;
    if (!wireframe->IsWireframeLoaded() && !f.Expect(wireframe->LoadWireframe() != 0, "the wireframe does not load"))
        return;
    StrovaPolyLine *p1 = wireframe->NthStrovaPolyLine(0);
    if (!f.Expect(p1 != nullptr && p1->LeftVertex() != nullptr && p1->RightVertex() != nullptr, "no first polyline"))
        return;
    // The end vertices are held apart from the inner nodes and keep their x in both states.
    f.Equal("p1 left x", p1->LeftVertex()->X(), 0.0);
    f.Equal("p1 right x", p1->RightVertex()->X(), 10.0);
    std::vector<std::array<double, 3>> want = {{3, 0.5, 0.25}, {6, -0.5, 0.75}};
    // Removing the first node moves (6, -0.5, 0.75) from index 1 to index 0, and the new node
    // takes index 1. The count is two in both states, so the coordinates alone tell them apart.
    if (changed)
        want = {{6, -0.5, 0.75}, {8, 0, 1}};
    cSetStrovaPolyLineNode *nodes = p1->PolyLineNodes();
    if (!f.Expect(nodes != nullptr, "p1 has no node set") ||
        !f.Equal("p1 nodes", nodes->Count(), static_cast<int>(want.size())))
        return;
    for (size_t n = 0; n < want.size(); n++) {
        StrovaPolyLineNode *node = nodes->NthObject(static_cast<int>(n));
        std::string what = "p1 node " + std::to_string(n);
        f.Equal(what + " x", node->X(), want[n][0]);
        f.Equal(what + " y", node->Y(), want[n][1]);
        f.Equal(what + " z", node->Z(), want[n][2]);
    }
}

// Checks the vertices first, then the faces as triples of positions in that vertex list.
void CheckTriangles(Failures &f, StrovaModel *model, bool changed)
{
    StrovaSection *lease = model->SectionNamed(Text("L1"));
    StrovaTriangulatedSurface *surface = lease != nullptr ? lease->TriangulatedSurface() : nullptr;
    if (!f.Expect(surface != nullptr, "the lease section has no triangles"))
        return;
    if (!surface->IsLoaded() && !f.Expect(surface->Load() != 0, "the triangles do not load"))
        return;
    std::vector<std::array<float, 3>> corners = {
        {0, 0, 100}, {10, 0, 101}, {10, 10, 102}, {0, 10, 103}, {5, 5, 104.5f}};
    std::vector<std::array<int, 3>> faces = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    if (changed) {
        // The new vertex becomes index 5, which the new face below refers to, so it has to stay at
        // the end of the list.
        corners.push_back({5, -5, 99});
        faces.push_back({0, 1, 5});
    }
    cSetStrovaTriangleVertex *vertices = surface->VertexList();
    // A wrong vertex count skips the coordinates but not the faces, which are still compared
    // below.
    if (f.Equal("vertices", vertices->Count(), static_cast<int>(corners.size())))
        for (size_t n = 0; n < corners.size(); n++) {
            StrovaTriangleVertex *v = vertices->NthObject(static_cast<int>(n));
            std::string what = "vertex " + std::to_string(n);
            f.Equal(what + " x", v->X(), corners[n][0]);
            f.Equal(what + " y", v->Y(), corners[n][1]);
            f.Equal(what + " z", v->Z(), corners[n][2]);
        }
    cSetStrovaTriangleFace *faceList = surface->FaceList();
    // A face hands out vertex objects, so IndexOf turns them back into positions in the vertex
    // set. Corner order counts: the fourth face must read 3, 0, 4 and not a rotation of it.
    if (f.Equal("faces", faceList->Count(), static_cast<int>(faces.size())))
        for (size_t n = 0; n < faces.size(); n++)
            for (int corner = 0; corner < 3; corner++)
                f.Equal("face " + std::to_string(n) + " corner " + std::to_string(corner),
                        vertices->IndexOf(faceList->NthObject(static_cast<int>(n))->NthVertex(corner)),
                        faces[n][corner]);
}

void CheckCells(Failures &f, StrovaModel *model)
{
    StrovaWellbore *wellbore = model->NthStrovaWellbore(0);
    cBagStrovaWellboreCell *cells = wellbore != nullptr ? wellbore->CellIntersections() : nullptr;
    if (!f.Expect(cells != nullptr, "no wellbore cells") || !f.Equal("wellbore cells", cells->Count(), 1))
        return;
    StrovaWellboreCell *cell = cells->NthObject(0);
    // Starting from -1 makes the comparisons below fail if CellIndex leaves the indices unset,
    // since 1, 1 and 0 are wanted.
    int i = -1, j = -1, k = -1;
    // The cell supplies its own geometry, so the indices are those within the grid that it refers
    // to.
    cell->CellIndex(cell->Geometry(), i, j, k);
    f.Equal("cell i", i, 1);
    f.Equal("cell j", j, 1);
    f.Equal("cell k", k, 0);
    // The bag was found to hold one cell, so index 1 is the first past the end and must give null.
    f.Expect(cells->NthObject(1) == nullptr, "a cell past the end");
}

} // namespace

// The order of the four calls does not matter for the result, as they share nothing but the
// failure record and the model. The return value is the number of failures, zero when the
// containers match.
int CheckContainers(StrovaModel *model, bool changed)
{
    Failures f("containers");
    CheckPairs(f, model, changed);
    CheckNodes(f, model, changed);
    CheckTriangles(f, model, changed);
    CheckCells(f, model);
    return f.Count();
}
