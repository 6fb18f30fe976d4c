#include "StrovaIJSurface.h"
#include "cBagStrovaSurfaceToGrid.h"


StrovaSurface *StrovaIJSurface::ParentSurface()
{
    return parentSurface;
}

void StrovaIJSurface::AddSurfaceToGrid(StrovaSurfaceToGrid *surfaceToGridIn)
{
    if (surfaceToGrid != nullptr)
        *surfaceToGrid += surfaceToGridIn;
}

void StrovaIJSurface::DropSurfaceToGrid(StrovaSurfaceToGrid *surfaceToGridIn)
{
    if (surfaceToGrid != nullptr)
        *surfaceToGrid -= surfaceToGridIn;
}
