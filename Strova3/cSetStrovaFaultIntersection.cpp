#include "cSetStrovaFaultIntersection.h"
#include "StrovaFaultIntersection.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaFaultIntersection, true)

STROVA_SET_RECORDS(cSetStrovaFaultIntersection, StrovaFaultIntersection)
STROVA_SET_PASS_ON(cSetStrovaFaultIntersection, StrovaFaultIntersection, RelinkWireframeData, RelinkWireframeData,
                   (StrovaObject * parent), (parent))

// The only wireframe data of the model that carry their own count; each
// entry names itself by identifier.
void cSetStrovaFaultIntersection::ArchiveWireframeData(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, StrovaOwningSet::Held(objects, count));
    if constexpr (STROVA_SET_BUILT(StrovaFaultIntersection)) {
        for (int i = 0; i < count; i++) {
            if (objects[i] != nullptr)
                objects[i]->ArchiveWireframeData(archiveFile);
        }
    }
}
