#include "cSetStrovaTrimLoop.h"
#include "StrovaTrimLoop.h"
#include "cSetStrova.inl"

// StrovaTrimLoop is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaTrimLoop, false)

STROVA_SET_FAMILY(cSetStrovaTrimLoop, StrovaTrimLoop)
STROVA_SET_OBJECT_NAMED(cSetStrovaTrimLoop, StrovaTrimLoop)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaTrimLoop, StrovaTrimLoop)
STROVA_SET_ARCHIVE(cSetStrovaTrimLoop, StrovaTrimLoop, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaTrimLoop, StrovaTrimLoop)
STROVA_SET_RELINK(cSetStrovaTrimLoop, StrovaTrimLoop)
STROVA_SET_RELINQUISH(cSetStrovaTrimLoop, StrovaTrimLoop)
