/*
 * Builds the wellbore sampling set in the same way as the property set, with Dispose passed on and
 * AnyFileTruncated added.
 */
#include "cSetStrovaWellboreSampling.h"
#include "StrovaWellboreSampling.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaWellboreSampling, true)

STROVA_SET_RECORDS(cSetStrovaWellboreSampling, StrovaWellboreSampling)
STROVA_SET_PASS_ON(cSetStrovaWellboreSampling, StrovaWellboreSampling, Dispose, Dispose, (), ())
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaWellboreSampling, StrovaWellboreSampling, AnyFileTruncated)
