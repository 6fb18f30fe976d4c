/*
 * Builds the whole wellbore surface set from the shared set macros.
 */
#include "cSetStrovaWellboreSurface.h"
#include "StrovaWellboreSurface.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaWellboreSurface, true)

STROVA_SET_RECORDS(cSetStrovaWellboreSurface, StrovaWellboreSurface)
