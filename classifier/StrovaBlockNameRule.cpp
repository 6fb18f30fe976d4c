/*
 * Hands NamesRepeat a callback that yields block names by index, then turns a repeat into -1 and
 * no repeat into 0. A verdict found by TakeOver ends apply before the model is touched.
 */
#include "StrovaBlockNameRule.h"

#include "RuleSupport.hpp"

#include "SKVString.h"
#include "StrovaClassificationContext.h"
#include "StrovaBlock.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"

#include <string>
#include <unordered_set>

StrovaBlockNameRule::StrovaBlockNameRule() {}

void StrovaBlockNameRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaBlockNameRule:\n";
}

STVERR StrovaBlockNameRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    return StrovaRules::NamesRepeat([model](int i, SKVString **name) {
        StrovaBlock *item = model->NthStrovaBlock(i);
        *name = item != nullptr ? item->BlockName() : nullptr;
        // Tells an index without a block from a block whose name is null, as both leave the name
        // null.
        return item != nullptr;
    })
               ? -1
               : 0;
}
