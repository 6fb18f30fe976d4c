#include "cSetStrovaModelPropertyGroup.h"
#include "StrovaModelPropertyGroup.h"
#include "cSetStrova.inl"

// StrovaModelPropertyGroup is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaModelPropertyGroup, false)

STROVA_SET_FAMILY(cSetStrovaModelPropertyGroup, StrovaModelPropertyGroup)
STROVA_SET_OBJECT_NAMED(cSetStrovaModelPropertyGroup, StrovaModelPropertyGroup)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaModelPropertyGroup, StrovaModelPropertyGroup)
STROVA_SET_ARCHIVE(cSetStrovaModelPropertyGroup, StrovaModelPropertyGroup, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaModelPropertyGroup, StrovaModelPropertyGroup)
STROVA_SET_RELINK(cSetStrovaModelPropertyGroup, StrovaModelPropertyGroup)
