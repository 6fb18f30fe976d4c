/*
 * Builds the wellbore set from the shared macros and adds the AnyFileTruncated query.
 */
#include "cSetStrovaWellbore.h"
#include "StrovaWellbore.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaWellbore, true)

STROVA_SET_RECORDS(cSetStrovaWellbore, StrovaWellbore)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaWellbore, StrovaWellbore, AnyFileTruncated)
