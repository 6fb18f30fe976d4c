#include "StrovaLayerToUnitRule.h"

#include "StrovaClassificationContext.h"
#include "StrovaGeometry.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"

StrovaLayerToUnitRule::StrovaLayerToUnitRule() {}

void StrovaLayerToUnitRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaLayerToUnitRule:\n";
}

STVERR StrovaLayerToUnitRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    // Only the model's own grids map layers to units; block units' grids lie in one unit.
    StrovaGeometry *geometry;
    for (int i = 0; (geometry = model->GridGeometry(i)) != nullptr; i++) {
        if (geometry->GeometryUnitCount() == 0)
            return -1;
    }
    return 0;
}
