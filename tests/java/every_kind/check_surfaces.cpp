// The surfaces group: reference surfaces with their IJ surfaces and triplet
// geometry, the triangulated surface and its octree, the wireframe (trim
// vertices, polylines with parameterised nodes, the outline loop and its
// edge set) and the wellbore with its trajectory, samplings, properties,
// cell and surface crossing. The change that SurfaceGroupTest.java makes:
// wellbore W1 renamed "W9", trim vertex v3 moved to z 3, a wellbore "W2" (two
// trajectory nodes) and a trim vertex v4 (20, 0, 0) on crest added, the listed
// sampling of W1 and the octree of the triangulated surface dropped.

#include "every_kind.hpp"

#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaColor.h"
#include "StrovaEdgeSet.h"
#include "StrovaGeometry.h"
#include "StrovaIJSurface.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPolyLineNodeBUG.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSurface.h"
#include "StrovaSOctTreeNode.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaTripletArray.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreCell.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"
#include "StrovaWellboreSurface.h"
#include "StrovaWireframe.h"
#include "cBagStrovaWellboreCell.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using every_kind::Failures;
using every_kind::TextOf;

// There is no changed flag here because the expected values are the same before and after the Java
// change. Every pointer goes through Expect first, so a missing object counts as one failure and
// the reads that depend on it are skipped.
void CheckReferenceSurfaces(Failures &f, StrovaModel *model)
{
    f.Equal("reference surfaces", model->ReferenceSurfaceCount(), 2);
    StrovaReferenceSurface *crest = model->ReferenceSurfaceIdentifiedBy(EveryKindId("crest"));
    if (f.Expect(crest != nullptr, "no crest")) {
        f.Equal("crest type", static_cast<int>(crest->Type()), StrovaSurface::HORIZON);
        if (f.Expect(crest->Color() != nullptr, "crest has no colour"))
            f.Same("crest colour", crest->Color()->ColorName(), "ochre");
        f.Equal("crest IJ surfaces", crest->IJSurfaceCount(), 2);
        StrovaIJSurface *first = crest->NthIJSurface(0);
        // A missing first IJ surface becomes null triplets, so its absence and a failed load end
        // in the same message. Load is called only when the array is not in memory yet, and a zero
        // result from it counts as failure.
        StrovaTripletArray *triplets = first != nullptr ? first->Geometry() : nullptr;
        if (f.Expect(triplets != nullptr && (triplets->IsLoaded() || triplets->Load()), "crest has no triplets")) {
            float x = 0, y = 0, z = 0;
            // The coordinates come back through the reference arguments. The three expected
            // values, 20, 10 and 120, all differ, so mixed-up coordinates cannot pass.
            triplets->XYZAt(2, 1, x, y, z);
            f.Equal("crest (2,1) x", x, 20.0f);
            f.Equal("crest (2,1) y", y, 10.0f);
            f.Equal("crest (2,1) z", z, 120.0f);
        }
        StrovaIJSurface *patch = crest->NthIJSurface(1);
        if (f.Expect(patch != nullptr, "no second IJ surface"))
            f.Equal("patch (1,1)", patch->ZValueAt(1, 1), 4.0f);
    }
    StrovaReferenceSurface *floor = model->ReferenceSurfaceIdentifiedBy(EveryKindId("floor"));
    if (f.Expect(floor != nullptr, "no floor")) {
        f.Equal("floor type", static_cast<int>(floor->Type()), StrovaSurface::UNCONFORMITY);
        StrovaIJSurface *depths = floor->NthIJSurface(0);
        if (f.Expect(depths != nullptr, "floor has no IJ surface"))
            f.Equal("floor (2,1)", depths->ZValueAt(2, 1), 162.0f);
    }
}

// Both opening conditions return early, because nothing further down can be read without the
// surface and its loaded data. Such a return leaves exactly one failure recorded.
void CheckTriangulated(Failures &f, StrovaModel *model, bool changed)
{
    StrovaTriangulatedSurface *tsurf = model->TriangulatedSurfaceIdentifiedBy(EveryKindId("tsurf"));
    // The identifier of the parent is compared as well, so a surface that was saved but came back
    // attached to another parent fails too.
    if (!f.Expect(tsurf != nullptr && tsurf->ParentSurface() != nullptr &&
                      tsurf->ParentSurface()->Identifier() == EveryKindId("sectionLease"),
                  "no triangulated surface on the lease boundary"))
        return;
    if (!f.Expect(tsurf->IsLoaded() || tsurf->Load(), "the triangulated surface does not load"))
        return;
    int count = 0;
    // The check takes over the returned array and frees it with delete[]. The number of vertices
    // arrives in count, and it must match before 15 floats are read, since 5 vertices take 3
    // coordinates each.
    std::unique_ptr<float[]> xyz(tsurf->Vertices(count));
    if (f.Equal("vertices", count, 5) && xyz)
        f.Expect(std::vector<float>(xyz.get(), xyz.get() + 15) ==
                     std::vector<float>{0, 0, 100, 10, 0, 101, 10, 10, 102, 0, 10, 103, 5, 5, 104.5f},
                 "vertex coordinates");
    // count is reused, now for faces: 4 faces with 3 corners each make the 12 integers compared.
    // Corners are indices into the vertex list, so 0, 1, 4 joins (0, 0), (10, 0) and the middle
    // vertex (5, 5). The comparison is in order, so a face with the same corners in another
    // sequence fails.
    std::unique_ptr<int[]> corners(tsurf->Faces(count));
    if (f.Equal("faces", count, 4) && corners)
        f.Expect(std::vector<int>(corners.get(), corners.get() + 12) ==
                     std::vector<int>{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4},
                 "face corners");
    f.Equal("octrees", tsurf->OctTreeCount(), changed ? 0 : 1);
    // With the octree dropped no root is expected and the block is skipped. If the root is missing
    // when it should be there, the count above has already reported it.
    if (StrovaSOctTreeNode *root = tsurf->NthOctTree(0)) {
        f.Equal("octree root terminal", root->TerminalNode(), 0);
        // The expected sum of 8 is larger than the 5 vertices of the surface, so it counts entries
        // per leaf, not distinct vertices. A missing leaf adds nothing and therefore usually shows
        // up twice, by its own message and in the sum.
        int held = 0;
        for (int leaf = 0; leaf < 4; leaf++) {
            StrovaSOctTreeNode *child = root->Leaf(static_cast<StrovaSOctTreeNode::OctTreeBranches>(leaf));
            if (f.Expect(child != nullptr, "no leaf " + std::to_string(leaf)))
                held += child->VertexCount();
        }
        f.Equal("vertices in the leaves", held, 8);
    }
}

// The wireframe must be loaded before its parts are counted, so a failed load ends the check. What
// is expected depends on two things: changed selects the values before or after the Java edit, and
// version selects what a save at that version keeps.
void CheckWireframe(Failures &f, StrovaModel *model, bool changed, int version)
{
    StrovaReferenceSurface *crest = model->ReferenceSurfaceIdentifiedBy(EveryKindId("crest"));
    // A missing crest also gives a null frame, so once the next test has passed, crest is known to
    // be non-null. The edge set lookup further down relies on that.
    StrovaWireframe *frame = crest != nullptr ? crest->Wireframe() : nullptr;
    if (!f.Expect(frame != nullptr, "crest has no wireframe"))
        return;
    if (!f.Expect(frame->IsWireframeLoaded() || frame->LoadWireframe(), "crest's wireframe does not load"))
        return;
    f.Equal("polylines", frame->PolyLineCount(), 3);
    f.Equal("trim vertices", frame->VertexCount(), changed ? 4 : 3);
    // The outline belongs to the edge set, not to the wireframe's own loops.
    f.Equal("trim loops", frame->TrimLoopCount(), 0);
    StrovaTrimVertex *v3 = frame->TrimVertexIdentifiedBy(EveryKindId("v3"));
    if (f.Expect(v3 != nullptr, "no v3")) {
        f.Equal("v3 x", v3->X(), 10.0);
        f.Equal("v3 z", v3->Z(), changed ? 3.0 : 2.0);
    }
    if (changed) {
        // The added vertex is looked up by position because EveryKindId knows only the objects
        // that BuildEveryKind noted. The owner comparison then makes sure that it was added to
        // crest's wireframe and not to another one in the model.
        StrovaTrimVertex *v4 = model->TrimVertexLocatedBy(20.0f, 0.0f, 0.0f);
        f.Expect(v4 != nullptr && v4->Owner() == frame, "no added trim vertex at (20, 0, 0)");
    }

    StrovaPolyLine *p1 = frame->PolyLineIdentifiedBy(EveryKindId("p1"));
    if (f.Expect(p1 != nullptr, "no p1")) {
        f.Equal("p1 inner nodes", p1->InnerNodeCount(), 2);
        f.Expect(p1->LeftVertex() != nullptr && p1->LeftVertex()->Identifier() == EveryKindId("v1"), "p1 left");
        f.Expect(p1->RightVertex() != nullptr && p1->RightVertex()->Identifier() == EveryKindId("v2"), "p1 right");
        StrovaPolyLineNode *inner = p1->NthInnerNode(0);
        if (f.Expect(inner != nullptr, "no inner node")) {
            f.Equal("inner x", inner->X(), 3.0);
            f.Equal("inner UV faces", inner->FaceCount(), 1);
            StrovaIJSurface *face = inner->NthFace(0);
            // U is asked for by surface, so it is read only after the face has proved to be the
            // one on the fault.
            if (f.Expect(face != nullptr && face->ParentSurface() != nullptr &&
                             face->ParentSurface()->Identifier() == EveryKindId("sectionFault"),
                         "inner UV on the fault"))
                f.Equal("inner U", inner->U(face), 0.25f);
            // Triangulated-surface parameters are stored from 30 on.
            f.Equal("inner UVT", inner->TSurfCount(), Since(version, kTSurfParamsFrom) ? 1 : 0);
            // A file saved at version 29 must report no such parameter at all, and then there is
            // nothing to look up. The model is passed in to find the surface, and that surface in
            // turn selects which face index and v value are read.
            if (Since(version, kTSurfParamsFrom)) {
                StrovaTriangulatedSurface *on = inner->NthTSurf(model, 0);
                if (f.Expect(on != nullptr && on->Identifier() == EveryKindId("tsurf"), "inner UVT surface")) {
                    f.Equal("inner UVT face", inner->FaceNdx(on), 1);
                    f.Equal("inner UVT v", inner->V(on), 0.2f);
                }
            }
            f.Equal("inner layers", inner->LayerCount(), 1);
            StrovaPolyLineNodeBUG *layer = inner->NthLayer(0);
            if (f.Expect(layer != nullptr, "no layer parameter")) {
                f.Equal("layer type", static_cast<int>(layer->Type()), StrovaPolyLineNode::K_SLICE);
                f.Equal("layer parameter", layer->NdxParam(), 1.5f);
            }
        }
    }

    // The outline is reached from crest itself, which the tests at the top have already shown to
    // exist.
    StrovaEdgeSet *edges = crest->Edges();
    if (!f.Expect(edges != nullptr, "crest has no edge set"))
        return;
    f.Equal("boundary loops", edges->CountOfBoundaryLoop(), 1);
    // Business owners are stored from 29 on.
    f.Expect((edges->StrovaBusinessOwner(model) == crest) == Since(version, kBusinessOwnersFrom),
             "edge set's business owner");
    StrovaTrimLoop *loop = edges->NthBoundaryLoop(0);
    if (f.Expect(loop != nullptr && loop->Identifier() == EveryKindId("loop"), "outline loop")) {
        f.Same("loop class", TextOf(loop->LoopClass()), "outline");
        f.Equal("face hint", loop->FaceHint(), 7);
        f.Equal("loop edges", loop->CountOfLoopEdge(), 3);
        f.Equal("is a loop", loop->IsLoop(model), 1);
        // Index 2 is the last of the three edges. It must follow p3 and end at v1, the vertex that
        // is also the left end of p1.
        StrovaTrimEdge *last = loop->NthLoopEdge(2);
        if (f.Expect(last != nullptr, "no third edge")) {
            StrovaPolyLine *line = last->PolyLine(model);
            f.Expect(line != nullptr && line->Identifier() == EveryKindId("p3"), "third edge's polyline");
            StrovaTrimVertex *end = last->EndingPoint(model);
            f.Expect(end != nullptr && end->Identifier() == EveryKindId("v1"), "third edge's end");
        }
    }
}

// The wellbore is found by identifier, so the lookup works both before and after its renaming.
// Objects that the Java test added or dropped are covered by the counts and by position.
void CheckWellbores(Failures &f, StrovaModel *model, bool changed, int version)
{
    f.Equal("wellbores", model->WellboreCount(), changed ? 2 : 1);
    StrovaWellbore *well = model->WellboreIdentifiedBy(EveryKindId("wellbore"));
    if (!f.Expect(well != nullptr, "no wellbore"))
        return;
    f.Same("wellbore name", TextOf(well->WellboreName()), changed ? "W9" : "W1");
    if (changed) {
        // The new wellbore has no noted key, so it is taken by index and expected after the
        // original one.
        StrovaWellbore *added = model->NthStrovaWellbore(1);
        if (f.Expect(added != nullptr, "no added wellbore")) {
            f.Same("added wellbore", TextOf(added->WellboreName()), "W2");
            f.Expect(added->WellboreGrid() != nullptr, "added wellbore has no grid");
        }
    }
    StrovaQuadrupletArray *trajectory = well->WellboreGeometry();
    if (f.Expect(trajectory != nullptr && (trajectory->IsLoaded() || trajectory->Load()), "no trajectory")) {
        float x = 0, y = 0, z = 0, md = 0;
        trajectory->XYZMDAt(2, x, y, z, md);
        f.Equal("trajectory x 2", x, 2.0f);
        f.Equal("trajectory z 2", z, 20.0f);
        // Measured depths are stored from 30 on.
        if (Since(version, kMeasuredDepthsFrom))
            f.Equal("trajectory md 2", md, 1020.0f);
    }
    // Dropping the listed sampling leaves one, and the regular sampling must keep index 0 in both
    // cases.
    f.Equal("samplings", well->WellboreSamplingCount(), changed ? 1 : 2);
    StrovaWellboreSampling *regular = well->NthStrovaWellboreSampling(0);
    if (f.Expect(regular != nullptr && regular->Identifier() == EveryKindId("samplingRegular"), "regular sampling")) {
        f.Equal("regular count", regular->Count(), 4);
        f.Equal("regular depth 3", regular->MeasuredDepthAt(3), 1001.5f);
        f.Equal("logs", regular->WellborePropertyCount(), 2);
        StrovaWellboreProperty *gamma = regular->NthStrovaWellboreProperty(0);
        // The static cast is not checked at run time, so it holds only as long as this log stores
        // floats.
        StrovaArrayFloat *values = gamma != nullptr ? static_cast<StrovaArrayFloat *>(gamma->Data()) : nullptr;
        // The order matters: the values are loaded first, then the buffer is tested, and only then
        // is element 3 read. That is the fourth value, matching the four depths of the sampling.
        if (f.Expect(values != nullptr && (values->IsLoaded() || values->Load()), "no GR values") &&
            f.Expect(values->Value() != nullptr, "GR holds nothing"))
            f.Equal("GR 3", values->Value()[3], 40.0f);
    }
    if (!changed) {
        StrovaWellboreSampling *listed = well->NthStrovaWellboreSampling(1);
        if (f.Expect(listed != nullptr, "no listed sampling"))
            f.Equal("listed depth 1", listed->MeasuredDepthAt(1), 1010.0f);
    }
    cBagStrovaWellboreCell *cells = well->CellIntersections();
    if (f.Expect(cells != nullptr && cells->Count() == 1, "one wellbore cell")) {
        StrovaWellboreCell *cell = cells->NthObject(0);
        StrovaGeometry *geometry = cell != nullptr ? cell->Geometry() : nullptr;
        if (f.Expect(geometry != nullptr && geometry->Identifier() == EveryKindId("blockUnitGeometry"),
                     "the cell's geometry")) {
            // The indices start at -1 so that an entry CellIndex leaves unwritten cannot pass for
            // the expected 0 in the third place.
            int ijk[3] = {-1, -1, -1};
            cell->CellIndex(geometry, ijk, 3);
            f.Expect(ijk[0] == 1 && ijk[1] == 1 && ijk[2] == 0, "cell index (1,1,0)");
        }
    }
    f.Equal("crossings", well->WellboreSurfaceCount(), 1);
    // A missing crossing needs no message here, since the count just before has already recorded
    // it.
    if (StrovaWellboreSurface *crossing = well->NthStrovaWellboreSurface(0)) {
        f.Equal("crossing MD", crossing->MD(), 1005.0f);
        f.Equal("crossing U", crossing->U(), 0.25f);
        f.Expect(crossing->Surface() != nullptr && crossing->Surface()->ParentSurface() != nullptr &&
                     crossing->Surface()->ParentSurface()->Identifier() == EveryKindId("sectionFault"),
                 "crossing's surface");
    }
}

} // namespace

// The four checks are independent: an early return in one does not stop the others, and all add to
// the same failure count. The version is that of the opened file, so it must have been set before
// this runs.
int CheckSurfaces(StrovaModel *model, bool changed)
{
    Failures f("surfaces");
    const int version = EveryKindFileVersion();
    CheckReferenceSurfaces(f, model);
    CheckTriangulated(f, model, changed);
    CheckWireframe(f, model, changed, version);
    CheckWellbores(f, model, changed, version);
    return f.Count();
}
