/*
 * Generates the horizon set, adding the truncated-file check and the wireframe calls to the shared
 * record members.
 */
#include "cSetStrovaHorizon.h"
#include "StrovaHorizon.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaHorizon, true)

STROVA_SET_RECORDS(cSetStrovaHorizon, StrovaHorizon)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaHorizon, StrovaHorizon, AnyFileTruncated)
STROVA_SET_WIREFRAME_DATA(cSetStrovaHorizon, StrovaHorizon)
