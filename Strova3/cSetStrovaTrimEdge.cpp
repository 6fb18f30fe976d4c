/*
 * Builds the trim edge set with lookups by name and identifier and with loading and relinking;
 * edges are written with the context.
 */
#include "cSetStrovaTrimEdge.h"
#include "StrovaTrimEdge.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaTrimEdge, true)

STROVA_SET_FAMILY(cSetStrovaTrimEdge, StrovaTrimEdge)
STROVA_SET_OBJECT_NAMED(cSetStrovaTrimEdge, StrovaTrimEdge)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaTrimEdge, StrovaTrimEdge)
STROVA_SET_ARCHIVE(cSetStrovaTrimEdge, StrovaTrimEdge, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaTrimEdge, StrovaTrimEdge)
STROVA_SET_RELINK(cSetStrovaTrimEdge, StrovaTrimEdge)
