#include "cSetStrovaStairSteppedFault.h"
#include "StrovaStairSteppedFault.h"
#include "cSetStrova.inl"

// StrovaStairSteppedFault is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaStairSteppedFault, false)

STROVA_SET_FAMILY(cSetStrovaStairSteppedFault, StrovaStairSteppedFault)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaStairSteppedFault, StrovaStairSteppedFault)
STROVA_SET_ARCHIVE(cSetStrovaStairSteppedFault, StrovaStairSteppedFault, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaStairSteppedFault, StrovaStairSteppedFault)
STROVA_SET_RELINK(cSetStrovaStairSteppedFault, StrovaStairSteppedFault)
