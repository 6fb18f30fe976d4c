/*
 * Generates the geobody part set from the shared macros; the full StrovaGeobodyPart type is needed
 * to delete and call its elements.
 */
#include "cSetStrovaGeobodyPart.h"
#include "StrovaGeobodyPart.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaGeobodyPart, true)

STROVA_SET_RECORDS(cSetStrovaGeobodyPart, StrovaGeobodyPart)
STROVA_SET_GEOMETRY_IDENTIFIED_BY(cSetStrovaGeobodyPart, StrovaGeobodyPart)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaGeobodyPart, StrovaGeobodyPart, AnyFileTruncated)
STROVA_SET_WIREFRAME_DATA(cSetStrovaGeobodyPart, StrovaGeobodyPart)
