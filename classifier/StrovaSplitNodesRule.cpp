/*
 * Compares the vertex type of each walked grid with the wish given at construction, where
 * S_SPLIT_LINE alone counts as split. A missing model passes. The wish is part of the rule's
 * identity, so verdicts for opposite wishes are kept apart.
 */
#include "StrovaSplitNodesRule.h"

#include "RuleSupport.hpp"
#include "StrovaClassificationContext.h"
#include "StrovaGeometry.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"

StrovaSplitNodesRule::StrovaSplitNodesRule(short wantSplitsIn) : wantSplits(wantSplitsIn) {}

void StrovaSplitNodesRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaSplitNodesRule:wantSplits=(";
    *reporter << (wantSplits == 1 ? "true)\n" : "false)\n");
}

STVERR StrovaSplitNodesRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    STROVABOOL passed = StrovaRules::WalkGrids(
        model, [this](StrovaGeometry *geometry) -> STROVABOOL { return TestGeometry(geometry) != 0 ? 1 : 0; });
    return passed ? 0 : -1;
}

STROVABOOL StrovaSplitNodesRule::Equals(StrovaRule *example)
{
    // The cast relies on the base comparison having proved the classes equal first.
    return StrovaRule::Equals(example) && static_cast<StrovaSplitNodesRule *>(example)->wantSplits == wantSplits;
}

int StrovaSplitNodesRule::TestGeometry(StrovaGeometry *geometry)
{
    // The vertex type is known only from the geometry's data.
    StrovaGeometry::StrovaVertexType type;
    {
        // The inner scope ends the guard's life as soon as the type has been copied out, before
        // the verdict is worked out.
        StrovaRules::LoadedGeometry loaded(geometry);
        type = geometry->VertexIs();
    }
    bool split = type == StrovaGeometry::S_SPLIT_LINE;
    if (wantSplits == 1)
        return split ? 1 : 0;
    if (wantSplits == 0)
        return split ? 0 : 1;
    // A wish other than 0 or 1 accepts each grid, though print describes it as false.
    return 1;
}
