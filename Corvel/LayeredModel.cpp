/*
 * Builds a small model of one block and one unit between two horizons, and saves a model to a path
 * picked from the program's arguments. The two functions share no state: the builder returns plain
 * pointers, and the saver accepts any model.
 */
#include "LayeredModel.hpp"

#include "StrovaBlock.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaModel.h"
#include "StrovaUnit.h"

#include <cstdio>
#include <cstring>

namespace {

// Casts const away for library calls that take char *. Many arguments are literals, so nothing may
// write through the result.
char *Txt(const char *text)
{
    return const_cast<char *>(text);
}

} // namespace

LayeredModel MakeLayeredModel(StrovaContext *context, const char *modelName)
{
    StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
        context, Txt("modelA cs"), StrovaCoordinateSystem::LDF, nullptr, Txt("northing"), Txt("m"), Txt("easting"),
        Txt("m"), Txt("elevation"), Txt("m"), 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    LayeredModel layered{};
    layered.model = new StrovaModel(Txt(modelName), system);
    layered.block = new StrovaBlock(Txt("Block 1"), layered.model);
    layered.unit = new StrovaUnit(Txt("Unit 1"), layered.model);
    layered.horizon1 = new StrovaHorizon(Txt("Horizon 1"), layered.model);
    layered.horizon2 = new StrovaHorizon(Txt("Horizon 2"), layered.model);
    // The order is built from the base upwards, because each InsertAbove names an object that is
    // already in it.
    StrovaLogicalOrder *order = layered.model->LogicalOrder();
    order->InsertAtBase(layered.horizon2);
    order->InsertAbove(layered.horizon2, layered.unit);
    order->InsertAbove(layered.unit, layered.horizon1);
    return layered;
}

bool SaveFromArguments(StrovaModel *model, int argc, char **argv, const char *defaultPath)
{
    short binary = 0;
    char *path = Txt(defaultPath);
    // With "-b" alone the default path stays in use; a first argument other than "-b" is itself
    // the path.
    if (argc > 1 && strcmp(argv[1], "-b") == 0) {
        binary = 1;
        if (argc > 2)
            path = argv[2];
    } else if (argc > 1) {
        path = argv[1];
    }
    // Only a result of 1 counts as success.
    if (model->ArchiveModel(path, binary, 36) == 1)
        return true;
    printf("Unable to save the model %s\n", path);
    return false;
}
