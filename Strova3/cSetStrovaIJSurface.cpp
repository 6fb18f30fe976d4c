/*
 * Generates the IJ surface set, with the truncated-file check beside the shared record members.
 */
#include "cSetStrovaIJSurface.h"
#include "StrovaIJSurface.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaIJSurface, true)

STROVA_SET_RECORDS(cSetStrovaIJSurface, StrovaIJSurface)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaIJSurface, StrovaIJSurface, AnyFileTruncated)
