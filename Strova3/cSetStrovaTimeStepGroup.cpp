#include "cSetStrovaTimeStepGroup.h"
#include "StrovaTimeStepGroup.h"
#include "cSetStrova.inl"

// StrovaTimeStepGroup is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaTimeStepGroup, false)

STROVA_SET_RECORDS(cSetStrovaTimeStepGroup, StrovaTimeStepGroup)
