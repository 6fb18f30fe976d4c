/*
 * Builds the reservoir set macro by macro instead of through RECORDS, as it has a lookup by
 * identifier but none by name.
 */
#include "cSetStrovaReservoir.h"
#include "StrovaReservoir.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaReservoir, true)

STROVA_SET_FAMILY(cSetStrovaReservoir, StrovaReservoir)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaReservoir, StrovaReservoir)
STROVA_SET_ARCHIVE(cSetStrovaReservoir, StrovaReservoir, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaReservoir, StrovaReservoir)
STROVA_SET_RELINK(cSetStrovaReservoir, StrovaReservoir)
