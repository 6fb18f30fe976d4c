#include "cSetStrovaSurfaceCell.h"
#include "StrovaSurfaceCell.h"
#include "StrovaIJSurface.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaSurfaceCell, true)

STROVA_SET_RECORDS(cSetStrovaSurfaceCell, StrovaSurfaceCell)

// Before the model goes, every IJ surface a cell lies on forgets its cells,
// and those cells, of this geometry or another, forget the surface: the model
// deletes its surfaces and geometries in an order of its own, and no cell may
// reach a deleted surface, nor a surface a deleted cell.
void cSetStrovaSurfaceCell::PrepareModelDelete()
{
    for (int i = 0; i < count; i++) {
        StrovaIJSurface *surface = objects[i] != nullptr ? objects[i]->surface : nullptr;
        if (surface == nullptr)
            continue;
        surface->ForgetSurfaceCells();
        surface->DropBags();
    }
}
