/*
 * Generates every member of the time-step group set through RECORDS.
 */
#include "cSetStrovaTimeStepGroup.h"
#include "StrovaTimeStepGroup.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaTimeStepGroup, true)

STROVA_SET_RECORDS(cSetStrovaTimeStepGroup, StrovaTimeStepGroup)
