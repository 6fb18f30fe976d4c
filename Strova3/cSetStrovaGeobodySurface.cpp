/*
 * Generates the geobody surface set from the shared macros, with records and wireframe data.
 */
#include "cSetStrovaGeobodySurface.h"
#include "StrovaGeobodySurface.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaGeobodySurface, true)

STROVA_SET_RECORDS(cSetStrovaGeobodySurface, StrovaGeobodySurface)
STROVA_SET_WIREFRAME_DATA(cSetStrovaGeobodySurface, StrovaGeobodySurface)
