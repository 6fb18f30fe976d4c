/*
 * Instantiates the shared bag macro for bags of StrovaHistory pointers.
 */
#include "cBagStrovaHistory.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaHistory, StrovaHistory)
