#include "cSetStrovaGeobodyVolume.h"
#include "StrovaGeobodyVolume.h"
#include "cSetStrova.inl"

// StrovaGeobodyVolume is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaGeobodyVolume, false)

STROVA_SET_RECORDS(cSetStrovaGeobodyVolume, StrovaGeobodyVolume)
STROVA_SET_WIREFRAME_DATA(cSetStrovaGeobodyVolume, StrovaGeobodyVolume)
