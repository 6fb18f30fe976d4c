#include "cSetStrovaIJSurface.h"
#include "StrovaIJSurface.h"
#include "cSetStrova.inl"

// StrovaIJSurface is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaIJSurface, false)

STROVA_SET_RECORDS(cSetStrovaIJSurface, StrovaIJSurface)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaIJSurface, StrovaIJSurface, AnyFileTruncated)
