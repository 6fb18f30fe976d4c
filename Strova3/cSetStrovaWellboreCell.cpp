#include "cSetStrovaWellboreCell.h"
#include "StrovaWellboreCell.h"
#include "cSetStrova.inl"

// StrovaWellboreCell is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaWellboreCell, false)

STROVA_SET_FAMILY(cSetStrovaWellboreCell, StrovaWellboreCell)
STROVA_SET_OBJECT_NAMED(cSetStrovaWellboreCell, StrovaWellboreCell)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaWellboreCell, StrovaWellboreCell)
STROVA_SET_ARCHIVE(cSetStrovaWellboreCell, StrovaWellboreCell, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaWellboreCell, StrovaWellboreCell)
STROVA_SET_RELINK(cSetStrovaWellboreCell, StrovaWellboreCell)
STROVA_SET_INSERT_AT(cSetStrovaWellboreCell, StrovaWellboreCell)
