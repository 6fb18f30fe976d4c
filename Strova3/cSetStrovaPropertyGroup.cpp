#include "cSetStrovaPropertyGroup.h"
#include "StrovaPropertyGroup.h"
#include "cSetStrova.inl"

// StrovaPropertyGroup is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaPropertyGroup, false)

STROVA_SET_RECORDS(cSetStrovaPropertyGroup, StrovaPropertyGroup)
