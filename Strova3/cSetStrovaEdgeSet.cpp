#include "cSetStrovaEdgeSet.h"
#include "StrovaEdgeSet.h"
#include "cSetStrova.inl"

// StrovaEdgeSet is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaEdgeSet, false)

STROVA_SET_FAMILY(cSetStrovaEdgeSet, StrovaEdgeSet)
STROVA_SET_OBJECT_NAMED(cSetStrovaEdgeSet, StrovaEdgeSet)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaEdgeSet, StrovaEdgeSet)
STROVA_SET_ARCHIVE(cSetStrovaEdgeSet, StrovaEdgeSet, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaEdgeSet, StrovaEdgeSet)
STROVA_SET_RELINK(cSetStrovaEdgeSet, StrovaEdgeSet)
STROVA_SET_FORGET_ALL(cSetStrovaEdgeSet, GiveUpObjects)
