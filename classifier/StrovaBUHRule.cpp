/*
 * Checks the surfaces of a model's horizons against its logical order. For each surface, the block
 * unit above it must belong to the unit above the horizon, or the block unit below it to the unit
 * below. One matching side is enough, and the first surface with neither ends the walk with -1.
 */
#include "StrovaBUHRule.h"

#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaClassificationContext.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"
#include "StrovaUnit.h"

namespace {

// 1 when blockUnit is one of the unit's block units; a missing unit has none.
bool HasBlockUnit(StrovaUnit *unit, StrovaBlockUnit *blockUnit)
{
    if (unit == nullptr)
        return false;
    StrovaBlockUnit *candidate;
    for (int i = 0; (candidate = unit->NthBlockUnit(i)) != nullptr; i++) {
        // Compares identity, not names; a null block unit matches nothing, as the loop ends at
        // null.
        if (candidate == blockUnit)
            return true;
    }
    return false;
}

} // namespace

StrovaBUHRule::StrovaBUHRule() {}

void StrovaBUHRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaBUHRule:\n";
}

STVERR StrovaBUHRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    // When TakeOver gives true, the code it filled in is the result and the model is not looked
    // at.
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    // A model without an order is given an empty one, in which no horizon has neighbours.
    StrovaLogicalOrder *order = model->LogicalOrder();
    StrovaHorizon *horizon;
    for (int h = 0; (horizon = model->NthStrovaHorizon(h)) != nullptr; h++) {
        StrovaBlockUnitHorizonSurface *surface;
        for (int s = 0; (surface = horizon->NthStrovaBlockUnitHorizonSurface(s)) != nullptr; s++) {
            StrovaUnit *above = order != nullptr ? order->UnitAbove(horizon) : nullptr;
            if (above != nullptr && HasBlockUnit(above, surface->BlockUnitAboveMe()))
                continue;
            StrovaUnit *below = order != nullptr ? order->UnitBelow(horizon) : nullptr;
            if (below != nullptr && HasBlockUnit(below, surface->BlockUnitBelowMe()))
                continue;
            // A horizon without neighbours gets here with its first surface, while one without
            // surfaces passes.
            return -1;
        }
    }
    return 0;
}
