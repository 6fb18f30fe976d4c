/*
 * Generates the geobody volume set's member bodies from the shared macros, wireframe calls
 * included.
 */
#include "cSetStrovaGeobodyVolume.h"
#include "StrovaGeobodyVolume.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaGeobodyVolume, true)

STROVA_SET_RECORDS(cSetStrovaGeobodyVolume, StrovaGeobodyVolume)
STROVA_SET_WIREFRAME_DATA(cSetStrovaGeobodyVolume, StrovaGeobodyVolume)
