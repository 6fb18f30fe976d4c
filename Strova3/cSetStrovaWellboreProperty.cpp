#include "cSetStrovaWellboreProperty.h"
#include "StrovaWellboreProperty.h"
#include "cSetStrova.inl"

// StrovaWellboreProperty is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaWellboreProperty, false)

STROVA_SET_RECORDS(cSetStrovaWellboreProperty, StrovaWellboreProperty)
STROVA_SET_PASS_ON(cSetStrovaWellboreProperty, StrovaWellboreProperty, Dispose, Dispose, (), ())
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaWellboreProperty, StrovaWellboreProperty, AnyFileTruncated)
