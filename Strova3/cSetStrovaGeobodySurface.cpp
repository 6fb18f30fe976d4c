#include "cSetStrovaGeobodySurface.h"
#include "StrovaGeobodySurface.h"
#include "cSetStrova.inl"

// StrovaGeobodySurface is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaGeobodySurface, false)

STROVA_SET_RECORDS(cSetStrovaGeobodySurface, StrovaGeobodySurface)
STROVA_SET_WIREFRAME_DATA(cSetStrovaGeobodySurface, StrovaGeobodySurface)
