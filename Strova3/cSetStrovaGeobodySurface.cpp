#include "cSetStrovaGeobodySurface.h"
#include "StrovaGeobodySurface.h"
#include "cSetStrova.inl"

// StrovaGeobodySurface is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaGeobodySurface, false)

STROVA_SET_FAMILY(cSetStrovaGeobodySurface, StrovaGeobodySurface)
STROVA_SET_OBJECT_NAMED(cSetStrovaGeobodySurface, StrovaGeobodySurface)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaGeobodySurface, StrovaGeobodySurface)
STROVA_SET_ARCHIVE(cSetStrovaGeobodySurface, StrovaGeobodySurface, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaGeobodySurface, StrovaGeobodySurface)
STROVA_SET_RELINK(cSetStrovaGeobodySurface, StrovaGeobodySurface)
STROVA_SET_WIREFRAME_DATA(cSetStrovaGeobodySurface, StrovaGeobodySurface)
