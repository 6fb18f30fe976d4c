#include "cSetStrovaTrimLoop.h"
#include "StrovaTrimLoop.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaTrimLoop, true)

STROVA_SET_FAMILY(cSetStrovaTrimLoop, StrovaTrimLoop)
STROVA_SET_OBJECT_NAMED(cSetStrovaTrimLoop, StrovaTrimLoop)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaTrimLoop, StrovaTrimLoop)
STROVA_SET_ARCHIVE(cSetStrovaTrimLoop, StrovaTrimLoop, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaTrimLoop, StrovaTrimLoop)
STROVA_SET_RELINK(cSetStrovaTrimLoop, StrovaTrimLoop)

// A loop an edge set takes over is most often the one its wireframe made
// last, so the search starts at the end; a loop is held once.
void cSetStrovaTrimLoop::Relinquish(StrovaTrimLoop *existingObject)
{
    for (int ndx = count - 1; ndx >= 0; ndx--) {
        if (objects[ndx] == existingObject) {
            StrovaOwningSet::Take(objects, count, ndx);
            return;
        }
    }
}
