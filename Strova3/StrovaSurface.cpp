#include "StrovaSurface.h"
#include "cSetStrovaIJSurface.h"

// Only what the grid geometries' surface-to-grid records call; the rest of
// the surface comes with the surfaces. Until then the class has no type
// information for the sanitizer's dynamic-type check.
#define STROVA_SURFACE_CALLS __attribute__((no_sanitize("vptr")))

STROVA_SURFACE_CALLS StrovaIJSurface *StrovaSurface::NthIJSurface(int zeroBasedOrdinal)
{
    return ijSurfaces != nullptr ? ijSurfaces->NthObject(zeroBasedOrdinal) : nullptr;
}
