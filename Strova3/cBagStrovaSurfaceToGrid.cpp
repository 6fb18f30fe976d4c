/*
 * Instantiates the shared bag macro for bags of StrovaSurfaceToGrid pointers.
 */
#include "cBagStrovaSurfaceToGrid.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaSurfaceToGrid, StrovaSurfaceToGrid)
