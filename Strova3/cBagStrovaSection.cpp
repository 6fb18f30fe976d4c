/*
 * Instantiates the shared bag macro for bags of StrovaSection pointers.
 */
#include "cBagStrovaSection.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaSection, StrovaSection)
