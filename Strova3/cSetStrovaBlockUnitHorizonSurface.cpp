/*
 * Generates the horizon's surface set from the shared macros; beyond records and wireframe data it
 * passes Dispose on to the surfaces and gathers their truncation state.
 */
#include "cSetStrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaBlockUnitHorizonSurface, true)

STROVA_SET_RECORDS(cSetStrovaBlockUnitHorizonSurface, StrovaBlockUnitHorizonSurface)
STROVA_SET_PASS_ON(cSetStrovaBlockUnitHorizonSurface, StrovaBlockUnitHorizonSurface, Dispose, Dispose, (), ())
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaBlockUnitHorizonSurface, StrovaBlockUnitHorizonSurface, AnyFileTruncated)
STROVA_SET_WIREFRAME_DATA(cSetStrovaBlockUnitHorizonSurface, StrovaBlockUnitHorizonSurface)
