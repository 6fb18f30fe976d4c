/*
 * Hands sections, reference surfaces and horizon surfaces in turn to TestSurface, which passes
 * each boundary and interior loop to TestTrimLoop. That method picks the surface form on which the
 * loop's nodes first have a parameter, preferring grid patches to the triangulated form. The first
 * failing loop fails the model. A missing model or a surface without an edge set passes.
 */
#include "StrovaParameterizedSurfaceRule.h"

#include "RuleSupport.hpp"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaClassificationContext.h"
#include "StrovaEdgeSet.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaReferenceSurface.h"
#include "StrovaReporter.h"
#include "StrovaSection.h"
#include "StrovaSurface.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"

#include <cfloat>

namespace {

// What a node answers for a surface it has no parameter on.
constexpr float kNoParameter = FLT_MAX;

} // namespace

StrovaParameterizedSurfaceRule::StrovaParameterizedSurfaceRule() {}

void StrovaParameterizedSurfaceRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaParameterizedSurfaceRule:\n";
}

STVERR StrovaParameterizedSurfaceRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    // Requested once, before any surface is asked for its edges.
    StrovaRules::NeedWireframe(model);
    StrovaSection *section;
    for (int i = 0; (section = model->NthStrovaSection(i)) != nullptr; i++) {
        if (TestSurface(model, section) != 0)
            return -1;
    }
    StrovaReferenceSurface *reference;
    for (int i = 0; (reference = model->NthStrovaReferenceSurface(i)) != nullptr; i++) {
        if (TestSurface(model, reference) != 0)
            return -1;
    }
    StrovaHorizon *horizon;
    for (int h = 0; (horizon = model->NthStrovaHorizon(h)) != nullptr; h++) {
        StrovaBlockUnitHorizonSurface *surface;
        for (int i = 0; (surface = horizon->NthStrovaBlockUnitHorizonSurface(i)) != nullptr; i++) {
            if (TestSurface(model, surface) != 0)
                return -1;
        }
    }
    return 0;
}

STVERR StrovaParameterizedSurfaceRule::TestSurface(StrovaModel *model, StrovaSurface *surface)
{
    StrovaEdgeSet *edges = surface->Edges();
    // No trimming means nothing to parameterise; an edge set without loops passes for the same
    // reason.
    if (edges == nullptr)
        return 0;
    StrovaTrimLoop *loop;
    for (int i = 0; (loop = edges->NthBoundaryLoop(i)) != nullptr; i++) {
        if (TestTrimLoop(model, loop, surface) != 0)
            return -1;
    }
    for (int i = 0; (loop = edges->NthInteriorLoop(i)) != nullptr; i++) {
        if (TestTrimLoop(model, loop, surface) != 0)
            return -1;
    }
    return 0;
}

STVERR StrovaParameterizedSurfaceRule::TestTrimLoop(StrovaModel *model, StrovaTrimLoop *loop, StrovaSurface *surface)
{
    // The triangulated form is loaded once for the whole loop, not per node, and released at the
    // end only if this call loaded it.
    StrovaTriangulatedSurface *triangulated = surface->TriangulatedSurface();
    bool loadedHere = false;
    if (triangulated != nullptr && !triangulated->IsLoaded())
        loadedHere = triangulated->Load() != 0;

    // The chosen form is shared by all edges of the loop: once an identifier is recorded it is not
    // replaced, so later edges are held to the first edge's choice.
    bool recorded = false;
    int recordedId = 0;
    // Failures set this flag instead of returning, so that control still reaches the unloading at
    // the end.
    bool failed = false;
    StrovaTrimEdge *edge;
    for (int e = 0; !failed && (edge = loop->NthLoopEdge(e)) != nullptr; e++) {
        StrovaPolyLine *line = edge->PolyLine(model);
        // An edge without a polyline neither fails the loop nor counts towards recording a form.
        if (line == nullptr)
            continue;
        // Left vertex, inner nodes, right vertex; an end not found is skipped.
        int nodes = line->InnerNodeCount() + 2;
        for (int n = 0; !failed && n < nodes; n++) {
            StrovaPolyLineNode *node = line->Traverse(n);
            if (node == nullptr)
                continue;
            StrovaIJSurface *patch;
            for (int s = 0; !failed && (patch = surface->NthIJSurface(s)) != nullptr; s++) {
                // Only the recorded patch is binding. If the first node has parameters on patches
                // 4 and 7, patch 4 is recorded; a later node may lack one on 7, but lacking one on
                // 4 fails the loop. The exact comparison works because the marker is a fixed
                // value, not a computed one.
                if (node->U(patch) == kNoParameter) {
                    if (recorded && patch->Identifier() == recordedId)
                        failed = true;
                } else if (!recorded) {
                    recorded = true;
                    recordedId = patch->Identifier();
                }
            }
        }
        // Tried only after all nodes of this edge have found no patch. It is stricter than the
        // patch pass: each node found on the line must have a parameter here, the first one
        // included.
        if (!failed && triangulated != nullptr && !recorded) {
            for (int n = 0; !failed && n < nodes; n++) {
                StrovaPolyLineNode *node = line->Traverse(n);
                if (node == nullptr)
                    continue;
                if (node->U(triangulated) == kNoParameter) {
                    failed = true;
                } else if (!recorded) {
                    recorded = true;
                    recordedId = triangulated->Identifier();
                }
            }
        }
    }
    // A loop that yields no parameter at all fails, which covers a loop without edges and one
    // whose edges have no polylines.
    if (!recorded)
        failed = true;

    if (loadedHere)
        triangulated->Unload();
    return failed ? -1 : 0;
}
