#include "StrovaSurface.h"
#include "cSetStrovaIJSurface.h"


StrovaIJSurface *StrovaSurface::NthIJSurface(int zeroBasedOrdinal)
{
    return ijSurfaces != nullptr ? ijSurfaces->NthObject(zeroBasedOrdinal) : nullptr;
}
