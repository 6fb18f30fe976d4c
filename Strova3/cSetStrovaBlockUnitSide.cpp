#include "cSetStrovaBlockUnitSide.h"
#include "StrovaBlockUnitSide.h"
#include "cSetStrova.inl"

// StrovaBlockUnitSide is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaBlockUnitSide, false)

STROVA_SET_FAMILY(cSetStrovaBlockUnitSide, StrovaBlockUnitSide)
STROVA_SET_OBJECT_NAMED(cSetStrovaBlockUnitSide, StrovaBlockUnitSide)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaBlockUnitSide, StrovaBlockUnitSide)
STROVA_SET_ARCHIVE(cSetStrovaBlockUnitSide, StrovaBlockUnitSide, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaBlockUnitSide, StrovaBlockUnitSide)
STROVA_SET_RELINK(cSetStrovaBlockUnitSide, StrovaBlockUnitSide)
STROVA_SET_WIREFRAME_DATA(cSetStrovaBlockUnitSide, StrovaBlockUnitSide)
