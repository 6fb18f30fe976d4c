#include "cSetStrovaWellboreSurface.h"
#include "StrovaWellboreSurface.h"
#include "cSetStrova.inl"

// StrovaWellboreSurface is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaWellboreSurface, false)

STROVA_SET_RECORDS(cSetStrovaWellboreSurface, StrovaWellboreSurface)
