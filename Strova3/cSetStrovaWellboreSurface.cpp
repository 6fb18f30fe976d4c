#include "cSetStrovaWellboreSurface.h"
#include "StrovaWellboreSurface.h"
#include "cSetStrova.inl"

// StrovaWellboreSurface is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaWellboreSurface, false)

STROVA_SET_FAMILY(cSetStrovaWellboreSurface, StrovaWellboreSurface)
STROVA_SET_OBJECT_NAMED(cSetStrovaWellboreSurface, StrovaWellboreSurface)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaWellboreSurface, StrovaWellboreSurface)
STROVA_SET_ARCHIVE(cSetStrovaWellboreSurface, StrovaWellboreSurface, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaWellboreSurface, StrovaWellboreSurface)
STROVA_SET_RELINK(cSetStrovaWellboreSurface, StrovaWellboreSurface)
