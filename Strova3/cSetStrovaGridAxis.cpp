/*
 * Generates the grid axis set from one macro per group of members, lookup by name among them; its
 * archive arguments are the context and the file.
 */
#include "cSetStrovaGridAxis.h"
#include "StrovaGridAxis.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaGridAxis, true)

STROVA_SET_FAMILY(cSetStrovaGridAxis, StrovaGridAxis)
STROVA_SET_OBJECT_NAMED(cSetStrovaGridAxis, StrovaGridAxis)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaGridAxis, StrovaGridAxis)
STROVA_SET_ARCHIVE(cSetStrovaGridAxis, StrovaGridAxis, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaGridAxis, StrovaGridAxis)
STROVA_SET_RELINK(cSetStrovaGridAxis, StrovaGridAxis)
