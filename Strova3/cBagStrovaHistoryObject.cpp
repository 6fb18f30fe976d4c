/*
 * Instantiates the shared bag macro for bags of StrovaHistoryObject pointers.
 */
#include "cBagStrovaHistoryObject.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaHistoryObject, StrovaHistoryObject)
