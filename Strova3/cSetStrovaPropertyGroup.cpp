/*
 * Generates every member of the property group set from the shared macros.
 */
#include "cSetStrovaPropertyGroup.h"
#include "StrovaPropertyGroup.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaPropertyGroup, true)

STROVA_SET_RECORDS(cSetStrovaPropertyGroup, StrovaPropertyGroup)
