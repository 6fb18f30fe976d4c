// Sorrel: a small property model whose block unit hangs between two surfaces,
// with the surface property set on its top reference surface.

#include "PropertySets.hpp"

#include "SKV2DArray.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "LayeredModel.hpp"
#include "StrovaModel.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"

namespace {

// Gives the surface's first IJ surface depths that depend on i alone.
void SetDepthsByI(StrovaReferenceSurface *surface, const float (&byI)[3])
{
    float *buffer = new float[9];
    SKV2DArray depths(3, 3, buffer);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            depths.Ndx(i, j) = byI[i];
    surface->NthIJSurface(0)->Geometry()->SetZValue(buffer);
    delete[] buffer;
}

} // namespace

int main(int argc, char **argv)
{
    StrovaContext context;
    context.SetLoadOnDemand(0);
    context.SetLoadOnDemand2(0);
    LayeredModel layered = MakeLayeredModel(&context, "prop model");
    StrovaModel *model = layered.model;
    StrovaBlock *block = layered.block;
    StrovaUnit *unit = layered.unit;
    StrovaHorizon *horizon2 = layered.horizon2;

    StrovaReferenceSurface *top = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LDF, 0.0f, 9.0f, 0, 3, 0.0f,
                                                             8.5f, 0, 3, -9999.99f, StrovaSurface::HORIZON);
    SetDepthsByI(top, {16.0f, 14.5f, 13.0f});
    // Sorrel's tip loop has no class name.
    MakeSurfacePropertySet(top, nullptr);

    StrovaBlockUnitHorizonSurface *bottom = new StrovaBlockUnitHorizonSurface(
        StrovaCoordinateSystem::LDF, horizon2, 0.0f, 9.0f, 0, 3, 0.0f, 8.5f, 0, 3, -9999.99f, StrovaSurface::HORIZON);
    SetDepthsByI(bottom, {0.0f, 1.5f, 3.0f});
    StrovaBlockUnit *blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 9.0f, 0, 3, 0.0f,
                                                     8.5f, 0, 3, 0, 6, -9999.0f, top, 4.0f, bottom, 2.0f);
    bottom->SetBlockUnitAboveMe(blockUnit);

    bool saved = SaveFromArguments(model, argc, argv, "sorrel.txt");
    delete model;
    return saved ? 0 : 1;
}
