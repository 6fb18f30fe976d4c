#ifndef STROVA_MODELAXES_HPP
#define STROVA_MODELAXES_HPP

#include "StrovaCoordinateSystem.h"
#include "StrovaModel.h"

// Axis n of the model's coordinate system; null when the model has none, so that the grids
// made on it follow no axis.
inline StrovaCoordinateSystemAxis *ModelSystemAxis(StrovaModel *model, int n)
{
    StrovaCoordinateSystem *system = model->CoordinateSystem();
    return system != nullptr ? system->Axis(n) : nullptr;
}

#endif
