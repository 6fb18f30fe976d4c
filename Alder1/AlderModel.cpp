#include "AlderModel.hpp"

#include "SKV2DArray.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaModel.h"
#include "StrovaReferenceSurface.h"
#include "StrovaUnit.h"

#include <cstdio>
#include <cstring>

namespace {

char *Txt(const char *text)
{
    return const_cast<char *>(text);
}

} // namespace

int RunAlder(int argc, char **argv, const AlderVariant &variant)
{
    StrovaContext context;
    context.SetLoadOnDemand(0);
    context.SetLoadOnDemand2(0);
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(&context, Txt("modelA cs"), StrovaCoordinateSystem::LDF, nullptr, Txt("northing"),
                                   Txt("m"), Txt("easting"), Txt("m"), Txt("elevation"), Txt("m"), 0, 0, 0, 0, 0.0,
                                   0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    StrovaModel *model = new StrovaModel(Txt(variant.modelName), system);
    StrovaBlock *block = new StrovaBlock(Txt("Block 1"), model);
    StrovaUnit *unit = new StrovaUnit(Txt("Unit 1"), model);
    StrovaHorizon *horizon1 = new StrovaHorizon(Txt("Horizon 1"), model);
    StrovaHorizon *horizon2 = new StrovaHorizon(Txt("Horizon 2"), model);
    StrovaLogicalOrder *order = model->LogicalOrder();
    order->InsertAtBase(horizon2);
    order->InsertAbove(horizon2, unit);
    order->InsertAbove(unit, horizon1);

    // Depth of node (i, j): 20, 21, 22 along j at i = 0, 14, 15, 16 at i = 1
    // and 13, 12, 11 at i = 2.
    SKV2DArray *depths = new SKV2DArray(3, 3, nullptr);
    const float byNode[3][3] = {{20.0f, 21.0f, 22.0f}, {14.0f, 15.0f, 16.0f}, {13.0f, 12.0f, 11.0f}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            depths->Ndx(i, j) = byNode[i][j];
    StrovaReferenceSurface *surface =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LDF, 0.0f, 9.0f, 0, 3, 0.0f, 8.5f, 0, 3, -9999.99f,
                                   depths->Array(), StrovaSurface::HORIZON);
    StrovaBlockUnit *blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 9.0f, 0, 3, 0.0f,
                                                     8.5f, 0, 3, 0, 6, -9999.0f, surface, 5.0f, 1.2f, variant.lapType);
    if (variant.history) {
        StrovaHistory *history = new StrovaHistory(model, Txt("Making the top surface"), nullptr);
        history->AddObjectChanged(surface);
        history->AddObjectChanged(blockUnit);
        history->AddObjectChanged(blockUnit->GridGeometry(0));
    }

    short binary = 0;
    char *path = Txt(variant.defaultPath);
    if (argc > 1 && strcmp(argv[1], "-b") == 0) {
        binary = 1;
        if (argc > 2)
            path = argv[2];
    } else if (argc > 1) {
        path = argv[1];
    }
    bool saved = model->ArchiveModel(path, binary, 36) == 1;
    delete model;
    delete depths;
    if (!saved) {
        printf("Unable to save the model %s\n", path);
        return 1;
    }
    return 0;
}
