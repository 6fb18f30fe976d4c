/*
 * Instantiates the shared bag macros for StrovaStairSteppedFault pointers, EmptySelf included.
 */
#include "cBagStrovaStairSteppedFault.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaStairSteppedFault, StrovaStairSteppedFault)
STROVA_DEFINE_BAG_EMPTYSELF(cBagStrovaStairSteppedFault)
