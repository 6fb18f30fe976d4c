#include "cSetStrovaBlockUnitSide.h"
#include "StrovaBlockUnitSide.h"
#include "cSetStrova.inl"

// StrovaBlockUnitSide is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaBlockUnitSide, false)

STROVA_SET_RECORDS(cSetStrovaBlockUnitSide, StrovaBlockUnitSide)
STROVA_SET_WIREFRAME_DATA(cSetStrovaBlockUnitSide, StrovaBlockUnitSide)
