#include "cSetStrovaPolyLineNodeUVT.h"
#include "StrovaPolyLineNodeUVT.h"
#include "cSetStrova.inl"

// StrovaPolyLineNodeUVT is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaPolyLineNodeUVT, false)

STROVA_SET_FAMILY(cSetStrovaPolyLineNodeUVT, StrovaPolyLineNodeUVT)
STROVA_SET_OBJECT_NAMED(cSetStrovaPolyLineNodeUVT, StrovaPolyLineNodeUVT)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaPolyLineNodeUVT, StrovaPolyLineNodeUVT)
STROVA_SET_ARCHIVE(cSetStrovaPolyLineNodeUVT, StrovaPolyLineNodeUVT, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaPolyLineNodeUVT, StrovaPolyLineNodeUVT)
STROVA_SET_RELINK(cSetStrovaPolyLineNodeUVT, StrovaPolyLineNodeUVT)
STROVA_SET_INSERT_AT(cSetStrovaPolyLineNodeUVT, StrovaPolyLineNodeUVT)
