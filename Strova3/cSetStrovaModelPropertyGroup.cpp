#include "cSetStrovaModelPropertyGroup.h"
#include "StrovaModelPropertyGroup.h"
#include "cSetStrova.inl"

// StrovaModelPropertyGroup is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaModelPropertyGroup, false)

STROVA_SET_RECORDS(cSetStrovaModelPropertyGroup, StrovaModelPropertyGroup)
STROVA_SET_PASS_ON(cSetStrovaModelPropertyGroup, StrovaModelPropertyGroup, RemoveGroup, RemoveGroup,
                   (StrovaPropertyGroup * groupToDrop), (groupToDrop))
