/*
 * Generates the edge set list, plus GiveUpObjects for handing elements over undeleted.
 */
#include "cSetStrovaEdgeSet.h"
#include "StrovaEdgeSet.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaEdgeSet, true)

STROVA_SET_RECORDS(cSetStrovaEdgeSet, StrovaEdgeSet)
STROVA_SET_FORGET_ALL(cSetStrovaEdgeSet, GiveUpObjects)
