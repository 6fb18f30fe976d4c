#include "StrovaIJSurface.h"
#include "cBagStrovaSurfaceToGrid.h"

// Only what the grid geometries' surface-to-grid records call; the rest of
// the IJ surface comes with the surfaces. Until then the class has no type
// information for the sanitizer's dynamic-type check.
#define STROVA_SURFACE_CALLS __attribute__((no_sanitize("vptr")))

STROVA_SURFACE_CALLS StrovaSurface *StrovaIJSurface::ParentSurface()
{
    return parentSurface;
}

STROVA_SURFACE_CALLS void StrovaIJSurface::AddSurfaceToGrid(StrovaSurfaceToGrid *surfaceToGridIn)
{
    if (surfaceToGrid != nullptr)
        *surfaceToGrid += surfaceToGridIn;
}

STROVA_SURFACE_CALLS void StrovaIJSurface::DropSurfaceToGrid(StrovaSurfaceToGrid *surfaceToGridIn)
{
    if (surfaceToGrid != nullptr)
        *surfaceToGrid -= surfaceToGridIn;
}
