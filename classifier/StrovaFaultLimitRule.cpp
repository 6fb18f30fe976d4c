#include "StrovaFaultLimitRule.h"

#include "RuleSupport.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaClassificationContext.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"
#include "StrovaSection.h"
#include "StrovaUnit.h"

#include <unordered_set>

StrovaFaultLimitRule::StrovaFaultLimitRule() {}

void StrovaFaultLimitRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaFaultLimitRule:\n";
}

STVERR StrovaFaultLimitRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    std::vector<StrovaSection *> faults = StrovaRules::FaultSections(model);
    if (faults.empty())
        return 0;
    // The sections the sides lie on, gathered once: each fault is then one look-up instead of a
    // walk of every side. Which fault fails first does not matter, only whether one does.
    std::unordered_set<StrovaSection *> bounding;
    StrovaRules::WalkMacroVolumes(model, [&bounding](StrovaMacroVolume *volume) {
        StrovaBlockUnitSide *side;
        for (int s = 0; (side = volume->NthBlockUnitSide(s)) != nullptr; s++) {
            if (side->Section() != nullptr)
                bounding.insert(side->Section());
        }
        return STROVABOOL(1);
    });
    for (StrovaSection *fault : faults) {
        if (bounding.count(fault) == 0)
            return -1;
    }
    return 0;
}
