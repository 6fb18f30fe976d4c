/*
 * Builds the trim vertex set from the shared macros and adds a search by position. GiveUpObjects
 * lets cSetStrovaWireframe delete its old-layout list once the vertices in it belong to
 * wireframes, without deleting them too.
 */
#include "cSetStrovaTrimVertex.h"
#include "StrovaTrimVertex.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaTrimVertex, true)

STROVA_SET_FAMILY(cSetStrovaTrimVertex, StrovaTrimVertex)
STROVA_SET_OBJECT_NAMED(cSetStrovaTrimVertex, StrovaTrimVertex)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaTrimVertex, StrovaTrimVertex)
STROVA_SET_ARCHIVE(cSetStrovaTrimVertex, StrovaTrimVertex, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaTrimVertex, StrovaTrimVertex)
STROVA_SET_RELINK(cSetStrovaTrimVertex, StrovaTrimVertex)
STROVA_SET_RELINQUISH(cSetStrovaTrimVertex, StrovaTrimVertex)
STROVA_SET_FORGET_ALL(cSetStrovaTrimVertex, GiveUpObjects)

// Exact equality of the doubles the vertex holds with the floats widened; a
// NaN never matches.
StrovaTrimVertex *cSetStrovaTrimVertex::TrimVertexLocatedBy(float x, float y, float z)
{
    // A linear search in slot order, so of several vertices at one position the earliest is
    // returned.
    for (int i = 0; i < count; i++) {
        // A slot can be empty, hence the null test before the coordinates are read.
        StrovaTrimVertex *vertex = objects[i];
        // There is no tolerance: 0.5f matches a stored 0.5, but 0.1f widens to about 0.10000000149
        // and misses a stored 0.1.
        if (vertex != nullptr && vertex->X() == static_cast<double>(x) && vertex->Y() == static_cast<double>(y) &&
            vertex->Z() == static_cast<double>(z))
            return vertex;
    }
    // An empty set ends here as well, so callers must expect null.
    return nullptr;
}
