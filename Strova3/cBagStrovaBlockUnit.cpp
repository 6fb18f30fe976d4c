/*
 * Instantiates the shared bag macro for bags of StrovaBlockUnit pointers.
 */
#include "cBagStrovaBlockUnit.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaBlockUnit, StrovaBlockUnit)
