#include "cSetStrovaGeobodyVolume.h"
#include "StrovaGeobodyVolume.h"
#include "cSetStrova.inl"

// StrovaGeobodyVolume is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaGeobodyVolume, false)

STROVA_SET_FAMILY(cSetStrovaGeobodyVolume, StrovaGeobodyVolume)
STROVA_SET_OBJECT_NAMED(cSetStrovaGeobodyVolume, StrovaGeobodyVolume)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaGeobodyVolume, StrovaGeobodyVolume)
STROVA_SET_ARCHIVE(cSetStrovaGeobodyVolume, StrovaGeobodyVolume, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaGeobodyVolume, StrovaGeobodyVolume)
STROVA_SET_RELINK(cSetStrovaGeobodyVolume, StrovaGeobodyVolume)
STROVA_SET_WIREFRAME_DATA(cSetStrovaGeobodyVolume, StrovaGeobodyVolume)
