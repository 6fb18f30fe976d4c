#include "cSetStrovaWellboreProperty.h"
#include "StrovaWellboreProperty.h"
#include "cSetStrova.inl"

// StrovaWellboreProperty is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaWellboreProperty, false)

STROVA_SET_FAMILY(cSetStrovaWellboreProperty, StrovaWellboreProperty)
STROVA_SET_OBJECT_NAMED(cSetStrovaWellboreProperty, StrovaWellboreProperty)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaWellboreProperty, StrovaWellboreProperty)
STROVA_SET_ARCHIVE(cSetStrovaWellboreProperty, StrovaWellboreProperty, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaWellboreProperty, StrovaWellboreProperty)
STROVA_SET_RELINK(cSetStrovaWellboreProperty, StrovaWellboreProperty)
STROVA_SET_PASS_ON(cSetStrovaWellboreProperty, StrovaWellboreProperty, Dispose, Dispose, (), ())
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaWellboreProperty, StrovaWellboreProperty, AnyFileTruncated)
