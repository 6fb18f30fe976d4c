#include "cSetStrovaSurfaceCell.h"
#include "StrovaSurfaceCell.h"
#include "StrovaIJSurface.h"
#include "cSetStrova.inl"

// StrovaSurfaceCell is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaSurfaceCell, false)

STROVA_SET_RECORDS(cSetStrovaSurfaceCell, StrovaSurfaceCell)

// Before the model goes, every IJ surface a cell lies on forgets its cells,
// so that no surface is left pointing at deleted ones.
void cSetStrovaSurfaceCell::PrepareModelDelete()
{
    if constexpr (STROVA_SET_BUILT(StrovaSurfaceCell))
    {
        for (int i = 0; i < count; i++)
        {
            if (objects[i] != nullptr && objects[i]->surface != nullptr)
                objects[i]->surface->DropBags();
        }
    }
}
