/*
 * Generates the control point set, which finds a point's index from its address but has no key
 * lookup.
 */
#include "cSetStrovaPoint.h"
#include "StrovaPoint.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaPoint, true)

STROVA_SET_FAMILY(cSetStrovaPoint, StrovaPoint)
STROVA_SET_ARCHIVE(cSetStrovaPoint, StrovaPoint, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaPoint, StrovaPoint)
STROVA_SET_INDEX_OF(cSetStrovaPoint, StrovaPoint)
