/*
 * Instantiates the shared bag macro for bags of StrovaPropertyGroup pointers.
 */
#include "cBagStrovaPropertyGroup.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaPropertyGroup, StrovaPropertyGroup)
