#include "cSetStrovaPolyLineNodeBUG.h"
#include "StrovaPolyLineNodeBUG.h"
#include "cSetStrova.inl"

// StrovaPolyLineNodeBUG is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaPolyLineNodeBUG, false)

STROVA_SET_FAMILY(cSetStrovaPolyLineNodeBUG, StrovaPolyLineNodeBUG)
STROVA_SET_OBJECT_NAMED(cSetStrovaPolyLineNodeBUG, StrovaPolyLineNodeBUG)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaPolyLineNodeBUG, StrovaPolyLineNodeBUG)
STROVA_SET_ARCHIVE(cSetStrovaPolyLineNodeBUG, StrovaPolyLineNodeBUG, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaPolyLineNodeBUG, StrovaPolyLineNodeBUG)
STROVA_SET_RELINK(cSetStrovaPolyLineNodeBUG, StrovaPolyLineNodeBUG)
STROVA_SET_INSERT_AT(cSetStrovaPolyLineNodeBUG, StrovaPolyLineNodeBUG)
