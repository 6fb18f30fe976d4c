/*
 * Generates the side set from the shared macros, with records and wireframe data alone.
 */
#include "cSetStrovaBlockUnitSide.h"
#include "StrovaBlockUnitSide.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaBlockUnitSide, true)

STROVA_SET_RECORDS(cSetStrovaBlockUnitSide, StrovaBlockUnitSide)
STROVA_SET_WIREFRAME_DATA(cSetStrovaBlockUnitSide, StrovaBlockUnitSide)
