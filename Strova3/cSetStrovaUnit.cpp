#include "cSetStrovaUnit.h"
#include "StrovaUnit.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaUnit, true)

STROVA_SET_FAMILY(cSetStrovaUnit, StrovaUnit)
STROVA_SET_OBJECT_NAMED(cSetStrovaUnit, StrovaUnit)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaUnit, StrovaUnit)
STROVA_SET_ARCHIVE(cSetStrovaUnit, StrovaUnit, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaUnit, StrovaUnit)
STROVA_SET_RELINK(cSetStrovaUnit, StrovaUnit)
