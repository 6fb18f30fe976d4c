/*
 * Checks each fault section that has no triangulated form, failing the model at the first with
 * full geometry but no bounds. Both facts are gathered from the section's grid patches, and they
 * may come from different patches. The boundary loops of the edge set are consulted only when no
 * patch has settled the bounds. A missing model or one without fault sections passes.
 */
#include "StrovaHaveTipLoopRule.h"

#include "RuleSupport.hpp"
#include "StrovaClassificationContext.h"
#include "StrovaEdgeSet.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"
#include "StrovaSection.h"
#include "StrovaTrimLoop.h"
#include "StrovaTripletArray.h"

#include <vector>

StrovaHaveTipLoopRule::StrovaHaveTipLoopRule() {}

void StrovaHaveTipLoopRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaHaveTipLoopRule:\n";
}

STVERR StrovaHaveTipLoopRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    for (StrovaSection *section : StrovaRules::FaultSections(model)) {
        // A triangulated form is full geometry with its own bounds.
        if (section->TriangulatedSurface() != nullptr)
            continue;
        // Both flags add up over all patches of one section and start afresh for the next.
        bool hasGeometry = false;
        bool hasBounds = false;
        StrovaIJSurface *surface;
        for (int s = 0; (surface = section->NthIJSurface(s)) != nullptr; s++) {
            StrovaGrid *grid = surface->Grid();
            StrovaTripletArray *coordinates = surface->Geometry();
            if (grid == nullptr || coordinates == nullptr)
                continue;
            bool loadedHere = false;
            // Remembers whether this call did the loading, so that data which was already loaded
            // stays loaded afterwards.
            if (!coordinates->IsLoaded())
                loadedHere = coordinates->Load() != 0;
            int counted = 0;
            int regular = 0;
            for (int a = 0; a < 3; a++) {
                StrovaGridAxis *axis = grid->Axis(a);
                if (axis == nullptr)
                    continue;
                // A regular axis counts as a coordinate without a value array. With two regular
                // axes and Z values, counted is 3 and regular is 2: full geometry, but no bounds
                // from this patch.
                if (axis->IsRegular()) {
                    counted++;
                    regular++;
                    continue;
                }
                float *values = a == 0   ? coordinates->StrovaGetXValue()
                                : a == 1 ? coordinates->StrovaGetYValue()
                                         : coordinates->StrovaGetZValue();
                if (values != nullptr)
                    counted++;
            }
            // The value pointers are tested above, before the data is released.
            if (loadedHere)
                coordinates->Unload();
            // Full geometry needs three coordinates, which a two-axis patch never gives; a
            // patch without a regular axis bounds the section.
            if (counted == 3)
                hasGeometry = true;
            if (regular == 0)
                hasBounds = true;
        }
        // The wireframe is requested only for sections still unbounded, and before their edges are
        // read. One closed loop is enough, so the search stops there.
        if (!hasBounds) {
            StrovaRules::NeedWireframe(model);
            StrovaEdgeSet *edges = section->Edges();
            if (edges != nullptr) {
                StrovaTrimLoop *loop;
                for (int l = 0; !hasBounds && (loop = edges->NthBoundaryLoop(l)) != nullptr; l++) {
                    if (loop->IsLoop(model))
                        hasBounds = true;
                }
            }
        }
        // A section with incomplete geometry passes even when it is unbounded.
        if (hasGeometry && !hasBounds)
            return -1;
    }
    return 0;
}
