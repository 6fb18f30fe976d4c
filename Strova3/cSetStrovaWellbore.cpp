#include "cSetStrovaWellbore.h"
#include "StrovaWellbore.h"
#include "cSetStrova.inl"

// StrovaWellbore is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaWellbore, false)

STROVA_SET_RECORDS(cSetStrovaWellbore, StrovaWellbore)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaWellbore, StrovaWellbore, AnyFileTruncated)
