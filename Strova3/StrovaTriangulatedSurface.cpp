#include "StrovaTriangulatedSurface.h"

StrovaSurface *StrovaTriangulatedSurface::ParentSurface()
{
    return parentSurface;
}
