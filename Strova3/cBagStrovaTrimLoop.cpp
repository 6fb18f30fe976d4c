/*
 * Instantiates the shared bag macro for bags of StrovaTrimLoop pointers.
 */
#include "cBagStrovaTrimLoop.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaTrimLoop, StrovaTrimLoop)
