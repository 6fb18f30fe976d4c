#include "StrovaBlockAndUnitNumbersRule.h"

#include "RuleSupport.hpp"
#include "StrovaClassificationContext.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"

StrovaBlockAndUnitNumbersRule::StrovaBlockAndUnitNumbersRule(int nBlocks) : _nBlocks(nBlocks) {}

StrovaBlockAndUnitNumbersRule::StrovaBlockAndUnitNumbersRule() : _nBlocks(0) {}

void StrovaBlockAndUnitNumbersRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaBlockAndUnitNumbersRule: nBlocks == ";
    StrovaRules::PrintNumber(reporter, _nBlocks);
    *reporter << "\n";
}

STVERR StrovaBlockAndUnitNumbersRule::apply(StrovaClassificationContext *context)
{
    // Always counts afresh: the exact count is never taken over from an earlier verdict.
    // Without a model there are no blocks.
    StrovaModel *model = context->model();
    int blocks = model != nullptr ? model->BlockCount() : 0;
    return blocks == _nBlocks ? 0 : -1;
}

int StrovaBlockAndUnitNumbersRule::getBlocks()
{
    return _nBlocks;
}

STROVABOOL StrovaBlockAndUnitNumbersRule::Equals(StrovaRule *example)
{
    return StrovaRule::Equals(example) && static_cast<StrovaBlockAndUnitNumbersRule *>(example)->_nBlocks == _nBlocks;
}
