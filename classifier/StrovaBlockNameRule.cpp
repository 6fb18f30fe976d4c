#include "StrovaBlockNameRule.h"

#include "SKVString.h"
#include "StrovaClassificationContext.h"
#include "StrovaBlock.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"

#include <string>
#include <unordered_set>

StrovaBlockNameRule::StrovaBlockNameRule()
{
}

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
    // Hashed, so that models of many blocks stay linear; a name without text equals none.
    std::unordered_set<std::string> seen;
    StrovaBlock *item;
    for (int i = 0; (item = model->NthStrovaBlock(i)) != nullptr; i++) {
        SKVString *name = item->BlockName();
        const char *text = name != nullptr ? name->String() : nullptr;
        if (text == nullptr)
            continue;
        if (!seen.insert(text).second)
            return -1;
    }
    return 0;
}
