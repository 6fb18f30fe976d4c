#include "cSetStrovaPropertyGroup.h"
#include "StrovaPropertyGroup.h"
#include "cSetStrova.inl"

// StrovaPropertyGroup is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaPropertyGroup, false)

STROVA_SET_FAMILY(cSetStrovaPropertyGroup, StrovaPropertyGroup)
STROVA_SET_OBJECT_NAMED(cSetStrovaPropertyGroup, StrovaPropertyGroup)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaPropertyGroup, StrovaPropertyGroup)
STROVA_SET_ARCHIVE(cSetStrovaPropertyGroup, StrovaPropertyGroup, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaPropertyGroup, StrovaPropertyGroup)
STROVA_SET_RELINK(cSetStrovaPropertyGroup, StrovaPropertyGroup)
