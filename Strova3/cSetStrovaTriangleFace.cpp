/*
 * Builds the triangle set without lookups by name or identifier; IndexOf is added to find the
 * position of a given triangle.
 */
#include "cSetStrovaTriangleFace.h"
#include "StrovaTriangleFace.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaTriangleFace, true)

STROVA_SET_FAMILY(cSetStrovaTriangleFace, StrovaTriangleFace)
STROVA_SET_ARCHIVE(cSetStrovaTriangleFace, StrovaTriangleFace, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaTriangleFace, StrovaTriangleFace)
STROVA_SET_RELINK(cSetStrovaTriangleFace, StrovaTriangleFace)
STROVA_SET_INDEX_OF(cSetStrovaTriangleFace, StrovaTriangleFace)
