#include "cSetStrovaTimeStepGroup.h"
#include "StrovaTimeStepGroup.h"
#include "cSetStrova.inl"

// StrovaTimeStepGroup is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaTimeStepGroup, false)

STROVA_SET_FAMILY(cSetStrovaTimeStepGroup, StrovaTimeStepGroup)
STROVA_SET_OBJECT_NAMED(cSetStrovaTimeStepGroup, StrovaTimeStepGroup)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaTimeStepGroup, StrovaTimeStepGroup)
STROVA_SET_ARCHIVE(cSetStrovaTimeStepGroup, StrovaTimeStepGroup, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaTimeStepGroup, StrovaTimeStepGroup)
STROVA_SET_RELINK(cSetStrovaTimeStepGroup, StrovaTimeStepGroup)
