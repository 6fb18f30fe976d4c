/*
 * Instantiates the shared bag macro for bags of StrovaPolyLineStub pointers.
 */
#include "cBagStrovaPolyLineStub.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaPolyLineStub, StrovaPolyLineStub)
