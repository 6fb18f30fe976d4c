/*
 * Instantiates the shared bag macro for bags of StrovaEdgeSet pointers.
 */
#include "cBagStrovaEdgeSet.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaEdgeSet, StrovaEdgeSet)
