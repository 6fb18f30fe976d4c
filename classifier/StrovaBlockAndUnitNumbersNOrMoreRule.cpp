/*
 * Compares the model's block count with the limit kept in the base class and fails when the count
 * is lower. Before counting, apply asks TakeOver for a verdict, and a code found there is returned
 * without looking at the model.
 */
#include "StrovaBlockAndUnitNumbersNOrMoreRule.h"

#include "RuleSupport.hpp"
#include "StrovaClassificationContext.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"

StrovaBlockAndUnitNumbersNOrMoreRule::StrovaBlockAndUnitNumbersNOrMoreRule(int nBlocks)
    : StrovaBlockAndUnitNumbersRule(nBlocks)
{
}

StrovaBlockAndUnitNumbersNOrMoreRule::StrovaBlockAndUnitNumbersNOrMoreRule() : StrovaBlockAndUnitNumbersRule() {}

void StrovaBlockAndUnitNumbersNOrMoreRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaBlockAndUnitNumbersNOrMoreRule: nBlocks >= ";
    StrovaRules::PrintNumber(reporter, getBlocks());
    *reporter << "\n";
}

STVERR StrovaBlockAndUnitNumbersNOrMoreRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    // Without a model there are no blocks.
    StrovaModel *model = context->model();
    int blocks = model != nullptr ? model->BlockCount() : 0;
    // With a limit of 1, a count of 0 gives -1, while counts of 1 and 5 both give 0.
    return blocks < getBlocks() ? -1 : 0;
}
