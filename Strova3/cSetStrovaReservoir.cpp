#include "cSetStrovaReservoir.h"
#include "StrovaReservoir.h"
#include "cSetStrova.inl"

// StrovaReservoir is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaReservoir, false)

STROVA_SET_FAMILY(cSetStrovaReservoir, StrovaReservoir)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaReservoir, StrovaReservoir)
STROVA_SET_ARCHIVE(cSetStrovaReservoir, StrovaReservoir, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaReservoir, StrovaReservoir)
STROVA_SET_RELINK(cSetStrovaReservoir, StrovaReservoir)
