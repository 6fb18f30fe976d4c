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
#include "StrovaLogicalOrder.h"
#include "StrovaModel.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"

#include <cstdio>
#include <cstring>

namespace {

char *Txt(const char *text)
{
    return const_cast<char *>(text);
}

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
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(&context, Txt("modelA cs"), StrovaCoordinateSystem::LDF, nullptr, Txt("northing"),
                                   Txt("m"), Txt("easting"), Txt("m"), Txt("elevation"), Txt("m"), 0, 0, 0, 0, 0.0,
                                   0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    StrovaModel *model = new StrovaModel(Txt("prop model"), system);
    StrovaBlock *block = new StrovaBlock(Txt("Block 1"), model);
    StrovaUnit *unit = new StrovaUnit(Txt("Unit 1"), model);
    StrovaHorizon *horizon1 = new StrovaHorizon(Txt("Horizon 1"), model);
    StrovaHorizon *horizon2 = new StrovaHorizon(Txt("Horizon 2"), model);
    StrovaLogicalOrder *order = model->LogicalOrder();
    order->InsertAtBase(horizon2);
    order->InsertAbove(horizon2, unit);
    order->InsertAbove(unit, horizon1);

    StrovaReferenceSurface *top = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LDF, 0.0f, 9.0f, 0, 3, 0.0f,
                                                             8.5f, 0, 3, -9999.99f, StrovaSurface::HORIZON);
    SetDepthsByI(top, {16.0f, 14.5f, 13.0f});
    // Sorrel's tip loop has no class name.
    MakeSurfacePropertySet(top, nullptr);

    StrovaBlockUnitHorizonSurface *bottom =
        new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LDF, horizon2, 0.0f, 9.0f, 0, 3, 0.0f, 8.5f, 0, 3,
                                          -9999.99f, StrovaSurface::HORIZON);
    SetDepthsByI(bottom, {0.0f, 1.5f, 3.0f});
    StrovaBlockUnit *blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 9.0f, 0, 3, 0.0f,
                                                     8.5f, 0, 3, 0, 6, -9999.0f, top, 4.0f, bottom, 2.0f);
    bottom->SetBlockUnitAboveMe(blockUnit);

    short binary = 0;
    char *path = Txt("sorrel.txt");
    if (argc > 1 && strcmp(argv[1], "-b") == 0) {
        binary = 1;
        if (argc > 2)
            path = argv[2];
    } else if (argc > 1) {
        path = argv[1];
    }
    bool saved = model->ArchiveModel(path, binary, 36) == 1;
    delete model;
    if (!saved) {
        printf("Unable to save the model %s\n", path);
        return 1;
    }
    return 0;
}
