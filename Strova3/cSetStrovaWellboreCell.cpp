#include "cSetStrovaWellboreCell.h"
#include "StrovaWellboreCell.h"
#include "cSetStrova.inl"

// StrovaWellboreCell is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaWellboreCell, false)

STROVA_SET_RECORDS(cSetStrovaWellboreCell, StrovaWellboreCell)
STROVA_SET_INSERT_AT(cSetStrovaWellboreCell, StrovaWellboreCell)
