/*
 * Instantiates the shared bag macros for StrovaSurfaceCell pointers, EmptySelf included.
 */
#include "cBagStrovaSurfaceCell.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaSurfaceCell, StrovaSurfaceCell)
STROVA_DEFINE_BAG_EMPTYSELF(cBagStrovaSurfaceCell)
