#include "cSetStrovaWellbore.h"
#include "StrovaWellbore.h"
#include "cSetStrova.inl"

// StrovaWellbore is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaWellbore, false)

STROVA_SET_FAMILY(cSetStrovaWellbore, StrovaWellbore)
STROVA_SET_OBJECT_NAMED(cSetStrovaWellbore, StrovaWellbore)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaWellbore, StrovaWellbore)
STROVA_SET_ARCHIVE(cSetStrovaWellbore, StrovaWellbore, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaWellbore, StrovaWellbore)
STROVA_SET_RELINK(cSetStrovaWellbore, StrovaWellbore)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaWellbore, StrovaWellbore, AnyFileTruncated)
