/*
 * Generates the model property group set; RemoveGroup hands its argument on to the groups' method
 * of the same name.
 */
#include "cSetStrovaModelPropertyGroup.h"
#include "StrovaModelPropertyGroup.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaModelPropertyGroup, true)

STROVA_SET_RECORDS(cSetStrovaModelPropertyGroup, StrovaModelPropertyGroup)
STROVA_SET_PASS_ON(cSetStrovaModelPropertyGroup, StrovaModelPropertyGroup, RemoveGroup, RemoveGroup,
                   (StrovaPropertyGroup * groupToDrop), (groupToDrop))
