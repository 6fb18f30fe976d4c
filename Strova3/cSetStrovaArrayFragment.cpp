#include "cSetStrovaArrayFragment.h"
#include "StrovaArrayFragment.h"
#include "cSetStrova.inl"

// A fragment has no record of its own: the set only owns and deletes them.
STROVA_SET_ELEMENTS(StrovaArrayFragment, true)

STROVA_SET_FAMILY(cSetStrovaArrayFragment, StrovaArrayFragment)
