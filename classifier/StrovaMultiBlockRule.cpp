/*
 * Requires a block unit in each unit, then at least one block unit in each block and a non-zero
 * volume count in each of those. The first shortfall ends the check. A model without units and
 * blocks passes, since both loops are then empty.
 */
#include "StrovaMultiBlockRule.h"

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaClassificationContext.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"
#include "StrovaUnit.h"

StrovaMultiBlockRule::StrovaMultiBlockRule() {}

void StrovaMultiBlockRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaMultiBlockRule:\n";
}

STVERR StrovaMultiBlockRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    StrovaUnit *unit;
    for (int u = 0; (unit = model->NthStrovaUnit(u)) != nullptr; u++) {
        if (unit->NthBlockUnit(0) == nullptr)
            return -1;
    }
    StrovaBlock *block;
    for (int b = 0; (block = model->NthStrovaBlock(b)) != nullptr; b++) {
        // Tested apart because the loop below would run zero times for an empty block and let it
        // pass.
        if (block->NthStrovaBlockUnit(0) == nullptr)
            return -1;
        StrovaBlockUnit *blockUnit;
        for (int i = 0; (blockUnit = block->NthStrovaBlockUnit(i)) != nullptr; i++) {
            if (blockUnit->CountOfVolumes() == 0)
                return -1;
        }
    }
    return 0;
}
