/*
 * Builds the wellbore property set and adds Dispose and AnyFileTruncated; the empty lists mean
 * that Dispose takes no parameters and passes none on.
 */
#include "cSetStrovaWellboreProperty.h"
#include "StrovaWellboreProperty.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaWellboreProperty, true)

STROVA_SET_RECORDS(cSetStrovaWellboreProperty, StrovaWellboreProperty)
STROVA_SET_PASS_ON(cSetStrovaWellboreProperty, StrovaWellboreProperty, Dispose, Dispose, (), ())
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaWellboreProperty, StrovaWellboreProperty, AnyFileTruncated)
