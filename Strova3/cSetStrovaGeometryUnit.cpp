/*
 * Generates the geometry unit set from separate macros, as it has no lookup by name and its
 * archive argument list is the file without the context.
 */
#include "cSetStrovaGeometryUnit.h"
#include "StrovaGeometryUnit.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaGeometryUnit, true)

STROVA_SET_FAMILY(cSetStrovaGeometryUnit, StrovaGeometryUnit)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaGeometryUnit, StrovaGeometryUnit)
STROVA_SET_ARCHIVE(cSetStrovaGeometryUnit, StrovaGeometryUnit, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaGeometryUnit, StrovaGeometryUnit)
STROVA_SET_RELINK(cSetStrovaGeometryUnit, StrovaGeometryUnit)
