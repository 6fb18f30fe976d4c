#include "cSetStrovaArrayFragment.h"
#include "StrovaArrayFragment.h"
#include "cSetStrova.inl"

// StrovaArrayFragment is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaArrayFragment, false)

STROVA_SET_FAMILY(cSetStrovaArrayFragment, StrovaArrayFragment)
