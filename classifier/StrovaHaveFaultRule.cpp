/*
 * Looks through the model's sections in order and passes at the first one whose type is FAULT,
 * without visiting the rest. An earlier verdict for an equal rule is reused before the model is
 * touched.
 */
#include "StrovaHaveFaultRule.h"

#include "StrovaClassificationContext.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"
#include "StrovaSection.h"

StrovaHaveFaultRule::StrovaHaveFaultRule() {}

void StrovaHaveFaultRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaHaveFaultRule:\n";
}

STVERR StrovaHaveFaultRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    // Passing needs a fault to be found, so a missing model fails here, as does one without
    // sections.
    if (model == nullptr)
        return -1;
    StrovaSection *section;
    for (int i = 0; (section = model->NthStrovaSection(i)) != nullptr; i++) {
        if (section->Type() == StrovaSurface::FAULT)
            return 0;
    }
    return -1;
}
