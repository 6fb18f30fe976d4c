/*
 * Instantiates the shared bag macro for bags of StrovaGeobodyPart pointers.
 */
#include "cBagStrovaGeobodyPart.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaGeobodyPart, StrovaGeobodyPart)
