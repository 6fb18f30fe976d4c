#include "cSetStrovaPolyLineNodeUV.h"
#include "StrovaPolyLineNodeUV.h"
#include "cSetStrova.inl"

// StrovaPolyLineNodeUV is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaPolyLineNodeUV, false)

STROVA_SET_FAMILY(cSetStrovaPolyLineNodeUV, StrovaPolyLineNodeUV)
STROVA_SET_OBJECT_NAMED(cSetStrovaPolyLineNodeUV, StrovaPolyLineNodeUV)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaPolyLineNodeUV, StrovaPolyLineNodeUV)
STROVA_SET_ARCHIVE(cSetStrovaPolyLineNodeUV, StrovaPolyLineNodeUV, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaPolyLineNodeUV, StrovaPolyLineNodeUV)
STROVA_SET_RELINK(cSetStrovaPolyLineNodeUV, StrovaPolyLineNodeUV)
STROVA_SET_INSERT_AT(cSetStrovaPolyLineNodeUV, StrovaPolyLineNodeUV)
