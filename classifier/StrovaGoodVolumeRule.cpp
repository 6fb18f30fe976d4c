/*
 * Tests whether the edge sets around each macro volume close it. TestVolume gathers the edge sets
 * of top, bottom and sides into a bag, and TestBag requires each polyline on their boundary loops
 * to be used exactly twice. TestBag counts the uses first and shares them with CountOfEdge through
 * the edgeCounts member, which points into its own stack frame. One rule object must therefore not
 * test two bags at the same time.
 */
#include "StrovaGoodVolumeRule.h"

#include "RuleSupport.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaClassificationContext.h"
#include "StrovaEdgeSet.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineStub.h"
#include "StrovaReporter.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaUnit.h"
#include "cBagStrovaEdgeSet.h"

#include <cstdint>
#include <unordered_map>

// How often each polyline (wireframe and object identifier) is used by the boundary edges
// of one volume's edge sets, counted once per volume so that large volumes stay linear.
struct StrovaGoodVolumeRule::EdgeCounts
{
    // Names the bag that was counted, so that CountOfEdge does not apply these numbers to another
    // one.
    const cBagStrovaEdgeSet *bag;
    std::unordered_map<std::uint64_t, int> uses;

    static std::uint64_t Key(StrovaPolyLineStub *stub)
    {
        // Wireframe 2 and object 5 give 0x0000000200000005. The casts to 32 bits stop a negative
        // object identifier from being sign-extended over the wireframe half.
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(stub->WireframeId())) << 32) |
               static_cast<std::uint32_t>(stub->ObjectId());
    }
};

StrovaGoodVolumeRule::StrovaGoodVolumeRule() : edgeCounts(nullptr) {}

void StrovaGoodVolumeRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaGoodVolumeRule:\n";
}

STVERR StrovaGoodVolumeRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    // Comes before the walk, during which TestBag looks up polylines through the model.
    StrovaRules::NeedWireframe(model);
    // The callback returns 1 for a closed volume and 0 for one that fails, and a zero result of
    // the walk becomes -1.
    return StrovaRules::WalkMacroVolumes(
               model, [this, model](StrovaMacroVolume *volume) { return STROVABOOL(TestVolume(model, volume) == 0); })
               ? 0
               : -1;
}

STVERR StrovaGoodVolumeRule::TestVolume(StrovaModel *model, StrovaMacroVolume *volume)
{
    // The bag holds each edge set once: a volume whose top and bottom are one edge set is
    // not closed by counting that set twice.
    cBagStrovaEdgeSet gathered;
    StrovaEdgeSet *edgeSet = volume->TopEdges();
    if (edgeSet != nullptr)
        gathered += edgeSet;
    edgeSet = volume->BottomEdges();
    if (edgeSet != nullptr)
        gathered += edgeSet;
    StrovaBlockUnitSide *side;
    for (int s = 0; (side = volume->NthBlockUnitSide(s)) != nullptr; s++) {
        edgeSet = side->Edges();
        if (edgeSet != nullptr)
            gathered += edgeSet;
    }
    // One edge set cannot enclose a volume. If top and bottom share a set and no side has edges,
    // the count is 1 and the volume fails.
    if (gathered.Count() < 2)
        return -1;
    return TestBag(model, &gathered);
}

STVERR StrovaGoodVolumeRule::TestBag(StrovaModel *model, cBagStrovaEdgeSet *edgeSets)
{
    // All sets are counted before any edge is judged, because the second use of a polyline may lie
    // in a later set.
    EdgeCounts counts;
    counts.bag = edgeSets;
    StrovaEdgeSet *edgeSet;
    for (int e = 0; (edgeSet = edgeSets->NthObject(e)) != nullptr; e++) {
        StrovaTrimLoop *loop;
        for (int l = 0; (loop = edgeSet->NthBoundaryLoop(l)) != nullptr; l++) {
            StrovaTrimEdge *edge;
            for (int i = 0; (edge = loop->NthLoopEdge(i)) != nullptr; i++) {
                StrovaPolyLineStub *stub = edge->PolyLineObj();
                if (stub != nullptr)
                    counts.uses[EdgeCounts::Key(stub)]++;
            }
        }
    }

    // From here on the function must leave through its end, where the pointer is cleared before
    // counts goes out of scope. That is why failures set result and break instead of returning.
    edgeCounts = &counts;
    STVERR result = 0;
    for (int e = 0; result == 0 && (edgeSet = edgeSets->NthObject(e)) != nullptr; e++) {
        if (edgeSet->CountOfBoundaryLoop() == 0) {
            result = -1;
            break;
        }
        StrovaTrimLoop *loop;
        for (int l = 0; result == 0 && (loop = edgeSet->NthBoundaryLoop(l)) != nullptr; l++) {
            int edgeCount = loop->CountOfLoopEdge();
            if (edgeCount == 0) {
                result = -1;
                break;
            }
            // A loop of a single edge has to close on itself, so its polyline must be found and
            // have at least one inner node; end nodes alone would enclose nothing.
            if (edgeCount == 1) {
                StrovaTrimEdge *only = loop->NthLoopEdge(0);
                StrovaPolyLine *line = only != nullptr ? only->PolyLine(model) : nullptr;
                if (line == nullptr || line->InnerNodeCount() == 0) {
                    result = -1;
                    break;
                }
            }
            StrovaTrimEdge *edge;
            for (int i = 0; (edge = loop->NthLoopEdge(i)) != nullptr; i++) {
                // An edge without a polyline stub names no polyline to count.
                StrovaPolyLineStub *stub = edge->PolyLineObj();
                // An edge shared by the top and one side counts 2 and passes. A count of 1 leaves
                // the volume open there, and 3 means that too many edges meet. The break leaves
                // only this loop; the test of result ends the outer ones.
                if (stub != nullptr && CountOfEdge(stub, edgeSets) != 2) {
                    result = -1;
                    break;
                }
            }
        }
    }
    edgeCounts = nullptr;
    return result;
}

int StrovaGoodVolumeRule::CountOfEdge(StrovaPolyLineStub *polyLine, cBagStrovaEdgeSet *edgeSets)
{
    if (polyLine == nullptr || edgeSets == nullptr)
        return 0;
    // The prepared counts make this a single look-up, and a polyline missing from them has no
    // uses.
    if (edgeCounts != nullptr && edgeCounts->bag == edgeSets) {
        auto found = edgeCounts->uses.find(EdgeCounts::Key(polyLine));
        return found != edgeCounts->uses.end() ? found->second : 0;
    }
    // Without counts for this bag, the boundary edges are walked and compared one by one.
    int count = 0;
    StrovaEdgeSet *edgeSet;
    for (int e = 0; (edgeSet = edgeSets->NthObject(e)) != nullptr; e++) {
        StrovaTrimLoop *loop;
        for (int l = 0; (loop = edgeSet->NthBoundaryLoop(l)) != nullptr; l++) {
            StrovaTrimEdge *edge;
            for (int i = 0; (edge = loop->NthLoopEdge(i)) != nullptr; i++) {
                if (polyLine->Equals(edge->PolyLineObj()))
                    count++;
            }
        }
    }
    return count;
}
