#include "cSetStrovaSection.h"
#include "StrovaSection.h"
#include "cSetStrova.inl"

// StrovaSection is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaSection, false)

STROVA_SET_RECORDS(cSetStrovaSection, StrovaSection)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaSection, StrovaSection, AnyFileTruncated)
STROVA_SET_WIREFRAME_DATA(cSetStrovaSection, StrovaSection)
