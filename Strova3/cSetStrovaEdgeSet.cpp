#include "cSetStrovaEdgeSet.h"
#include "StrovaEdgeSet.h"
#include "cSetStrova.inl"

// StrovaEdgeSet is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaEdgeSet, false)

STROVA_SET_RECORDS(cSetStrovaEdgeSet, StrovaEdgeSet)
STROVA_SET_FORGET_ALL(cSetStrovaEdgeSet, GiveUpObjects)
