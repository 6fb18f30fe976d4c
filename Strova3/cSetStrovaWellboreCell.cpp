/*
 * Builds the wellbore cell set and adds the private InsertAt, open to StrovaGeometry as a friend.
 */
#include "cSetStrovaWellboreCell.h"
#include "StrovaWellboreCell.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaWellboreCell, true)

STROVA_SET_RECORDS(cSetStrovaWellboreCell, StrovaWellboreCell)
STROVA_SET_INSERT_AT(cSetStrovaWellboreCell, StrovaWellboreCell)
