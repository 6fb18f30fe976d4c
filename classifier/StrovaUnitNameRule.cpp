/*
 * Fails a model with -1 when the shared name search finds a repeated unit name, unless TakeOver
 * has already settled the result.
 */
#include "StrovaUnitNameRule.h"

#include "RuleSupport.hpp"

#include "SKVString.h"
#include "StrovaClassificationContext.h"
#include "StrovaUnit.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"

#include <string>
#include <unordered_set>

StrovaUnitNameRule::StrovaUnitNameRule() {}

void StrovaUnitNameRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaUnitNameRule:\n";
}

STVERR StrovaUnitNameRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    return StrovaRules::NamesRepeat([model](int i, SKVString **name) {
        StrovaUnit *item = model->NthStrovaUnit(i);
        *name = item != nullptr ? item->UnitName() : nullptr;
        // Existence is reported apart from the name, so a unit with a null name stays distinct
        // from the end of the list.
        return item != nullptr;
    })
               ? -1
               : 0;
}
