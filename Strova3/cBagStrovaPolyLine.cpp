/*
 * Instantiates the shared bag macro for bags of StrovaPolyLine pointers.
 */
#include "cBagStrovaPolyLine.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaPolyLine, StrovaPolyLine)
