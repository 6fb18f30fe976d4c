/*
 * Instantiates the shared bag macro for bags of StrovaWellboreSurface pointers.
 */
#include "cBagStrovaWellboreSurface.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaWellboreSurface, StrovaWellboreSurface)
