/*
 * Generates the block unit set from the shared macros, with geometry lookup, truncation check,
 * delete preparation and wireframe data added to the record calls.
 */
#include "cSetStrovaBlockUnit.h"
#include "StrovaBlockUnit.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaBlockUnit, true)

STROVA_SET_RECORDS(cSetStrovaBlockUnit, StrovaBlockUnit)
STROVA_SET_GEOMETRY_IDENTIFIED_BY(cSetStrovaBlockUnit, StrovaBlockUnit)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaBlockUnit, StrovaBlockUnit, AnyFileTruncated)
STROVA_SET_PASS_ON(cSetStrovaBlockUnit, StrovaBlockUnit, PrepareModelDelete, PrepareModelDelete, (), ())
STROVA_SET_WIREFRAME_DATA(cSetStrovaBlockUnit, StrovaBlockUnit)
