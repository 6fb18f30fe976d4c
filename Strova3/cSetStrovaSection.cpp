#include "cSetStrovaSection.h"
#include "StrovaSection.h"
#include "cSetStrova.inl"

// StrovaSection is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaSection, false)

STROVA_SET_FAMILY(cSetStrovaSection, StrovaSection)
STROVA_SET_OBJECT_NAMED(cSetStrovaSection, StrovaSection)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaSection, StrovaSection)
STROVA_SET_ARCHIVE(cSetStrovaSection, StrovaSection, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaSection, StrovaSection)
STROVA_SET_RELINK(cSetStrovaSection, StrovaSection)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaSection, StrovaSection, AnyFileTruncated)
STROVA_SET_WIREFRAME_DATA(cSetStrovaSection, StrovaSection)
