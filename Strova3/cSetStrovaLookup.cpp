#include "cSetStrovaLookup.h"
#include "StrovaLookup.h"
#include "cSetStrova.inl"

// StrovaLookup is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaLookup, false)

STROVA_SET_FAMILY(cSetStrovaLookup, StrovaLookup)
STROVA_SET_OBJECT_NAMED(cSetStrovaLookup, StrovaLookup)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaLookup, StrovaLookup)
STROVA_SET_ARCHIVE(cSetStrovaLookup, StrovaLookup, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaLookup, StrovaLookup)
STROVA_SET_RELINK(cSetStrovaLookup, StrovaLookup)
