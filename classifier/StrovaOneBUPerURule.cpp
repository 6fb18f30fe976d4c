/*
 * Probes the first two block unit positions of each unit instead of counting them all, and fails
 * at the first unit that does not fit. A model without units passes.
 */
#include "StrovaOneBUPerURule.h"

#include "StrovaClassificationContext.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"
#include "StrovaUnit.h"

StrovaOneBUPerURule::StrovaOneBUPerURule() {}

void StrovaOneBUPerURule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaOneBUPerURule:\n";
}

STVERR StrovaOneBUPerURule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    StrovaUnit *unit;
    for (int u = 0; (unit = model->NthStrovaUnit(u)) != nullptr; u++) {
        // Nothing at 0 means no block unit, and something at 1 means two or more.
        if (unit->NthBlockUnit(0) == nullptr || unit->NthBlockUnit(1) != nullptr)
            return -1;
    }
    return 0;
}
