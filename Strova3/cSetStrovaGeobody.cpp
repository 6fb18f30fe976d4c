/*
 * Generates the geobody set from the shared macros: records, geometry lookup, truncation check and
 * wireframe data.
 */
#include "cSetStrovaGeobody.h"
#include "StrovaGeobody.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaGeobody, true)

STROVA_SET_RECORDS(cSetStrovaGeobody, StrovaGeobody)
STROVA_SET_GEOMETRY_IDENTIFIED_BY(cSetStrovaGeobody, StrovaGeobody)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaGeobody, StrovaGeobody, AnyFileTruncated)
STROVA_SET_WIREFRAME_DATA(cSetStrovaGeobody, StrovaGeobody)
