/*
 * Tests each grid that WalkGrids hands over: one with refinements must carry the property named
 * LGRID, and one without them passes untested. A missing model passes.
 */
#include "StrovaLGRIDRule.h"

#include "RuleSupport.hpp"
#include "StrovaClassificationContext.h"
#include "StrovaGeometry.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"

StrovaLGRIDRule::StrovaLGRIDRule() {}

void StrovaLGRIDRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaLGRIDRule:\n";
}

STVERR StrovaLGRIDRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    // The walk's combined answer is a truth value, 1 for passed, which is turned into the result
    // codes 0 and -1 below.
    STROVABOOL passed = StrovaRules::WalkGrids(
        model, [this](StrovaGeometry *geometry) -> STROVABOOL { return TestGeometry(geometry); });
    return passed ? 0 : -1;
}

int StrovaLGRIDRule::TestGeometry(StrovaGeometry *geometry)
{
    // Only the walked grids themselves: their refinements are not looked at.
    if (geometry->LGRCount() <= 0)
        return 1;
    static char lgrid[] = "LGRID";
    return geometry->PropertyNamed(lgrid) != nullptr ? 1 : 0;
}
