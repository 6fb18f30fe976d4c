#include "cSetStrovaIJSurface.h"
#include "StrovaIJSurface.h"
#include "cSetStrova.inl"

// StrovaIJSurface is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaIJSurface, false)

STROVA_SET_FAMILY(cSetStrovaIJSurface, StrovaIJSurface)
STROVA_SET_OBJECT_NAMED(cSetStrovaIJSurface, StrovaIJSurface)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaIJSurface, StrovaIJSurface)
STROVA_SET_ARCHIVE(cSetStrovaIJSurface, StrovaIJSurface, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaIJSurface, StrovaIJSurface)
STROVA_SET_RELINK(cSetStrovaIJSurface, StrovaIJSurface)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaIJSurface, StrovaIJSurface, AnyFileTruncated)
