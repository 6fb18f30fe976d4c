#include "StrovaUnitNameRule.h"

#include "SKVString.h"
#include "StrovaClassificationContext.h"
#include "StrovaUnit.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"

#include <string>
#include <unordered_set>

StrovaUnitNameRule::StrovaUnitNameRule()
{
}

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
    // Hashed, so that models of many units stay linear; a name without text equals none.
    std::unordered_set<std::string> seen;
    StrovaUnit *item;
    for (int i = 0; (item = model->NthStrovaUnit(i)) != nullptr; i++) {
        SKVString *name = item->UnitName();
        const char *text = name != nullptr ? name->String() : nullptr;
        if (text == nullptr)
            continue;
        if (!seen.insert(text).second)
            return -1;
    }
    return 0;
}
