/*
 * Builds the reference surface set: RECORDS supplies the common members, the last two macros
 * truncation checking and the wireframe passes.
 */
#include "cSetStrovaReferenceSurface.h"
#include "StrovaReferenceSurface.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaReferenceSurface, true)

STROVA_SET_RECORDS(cSetStrovaReferenceSurface, StrovaReferenceSurface)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaReferenceSurface, StrovaReferenceSurface, AnyFileTruncated)
STROVA_SET_WIREFRAME_DATA(cSetStrovaReferenceSurface, StrovaReferenceSurface)
