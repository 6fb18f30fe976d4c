/*
 * Builds the whole unit set from the shared set macros.
 */
#include "cSetStrovaUnit.h"
#include "StrovaUnit.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaUnit, true)

STROVA_SET_RECORDS(cSetStrovaUnit, StrovaUnit)
