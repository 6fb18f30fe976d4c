/*
 * Instantiates the shared bag macro for bags of StrovaProperty pointers.
 */
#include "cBagStrovaProperty.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaProperty, StrovaProperty)
