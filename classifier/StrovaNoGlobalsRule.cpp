/*
 * Decides from the model's own geometry count alone: zero passes and any other count fails. A
 * missing model has no geometries to object to, so it passes.
 */
#include "StrovaNoGlobalsRule.h"

#include "StrovaClassificationContext.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"

StrovaNoGlobalsRule::StrovaNoGlobalsRule() {}

void StrovaNoGlobalsRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaNoGlobalsRule:\n";
}

STVERR StrovaNoGlobalsRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    return model->GeometryCount() != 0 ? -1 : 0;
}
