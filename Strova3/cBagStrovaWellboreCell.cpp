/*
 * Instantiates the shared bag macro for bags of StrovaWellboreCell pointers.
 */
#include "cBagStrovaWellboreCell.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaWellboreCell, StrovaWellboreCell)
