// Halvor's command dispatch and its "build" command.

#include "Halvor.hpp"

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaHorizon.h"
#include "LayeredModel.hpp"
#include "StrovaModel.h"
#include "StrovaReferenceSurface.h"
#include "StrovaUnit.h"

#include <cstdio>
#include <cstring>

void RunBuild(char *path)
{
    // The context is declared before the model is made from it, so it is still alive when the
    // model is deleted at the end.
    StrovaContext context;
    LayeredModel layered = MakeLayeredModel(&context, "test model a");
    StrovaModel *model = layered.model;
    StrovaBlock *block = layered.block;
    StrovaUnit *unit = layered.unit;

    // 31 nodes along an axis bound 30 cells, so this grid has 29791 nodes and 27000 cells. The
    // cell-centred and node-centred sets below depend on that difference.
    StrovaBlockUnit *blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 1.0f, 0, 31, 0.0f,
                                                     1.0f, 0, 31, 0.0f, 1.0f, 0, 31, -9999.0f);
    StrovaGeometry *geometry = blockUnit->GridGeometry(0);
    // Target::Property later finds properties by number, so keep the order of these calls: another
    // order of creation could change which number leads to which property.
    MakeBlockUnitPropertySet(blockUnit, geometry);
    MakeBlockUnit2PropertySet(blockUnit, geometry);
    MakeBlockUnit3PropertySet(blockUnit, geometry);

    StrovaReferenceSurface *surface = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LDF, 0.0f, 1.0f, 0, 31,
                                                                 0.0f, 1.0f, 0, 31, -9999.0f, StrovaSurface::HORIZON);
    MakeSurfacePropertySetFromFile(surface->NthIJSurface(0));
    MakeSurface2PropertySet(surface->NthIJSurface(0));

    // The text may stand anywhere in the path: "model.bin" gives 1 and "Halvor.txt" gives 0.
    short binary = strstr(path, ".bin") != nullptr ? 1 : 0;
    // A failed save has moved the old model to its backups: committing would
    // delete them, so put them back instead.
    if (model->ArchiveModel(path, binary, 36) == 1) {
        model->Commit();
    } else {
        model->Rollback();
        printf("Unable to save the model %s\n", path);
        // The command returns normally after this, so under "all" the later commands still run,
        // and main turns the noted failure into status 1.
        NoteFailure();
    }
    delete model;
}

namespace {

struct Command
{
    const char *word;
    void (*routine)(char *path);
};

// Under "all" the table order is the run order. "build" stands first so that the model exists at
// the path before the reading commands open it.
const Command kCommands[] = {
    {"build", RunBuild},       {"compare", RunCompare},   {"test1", RunTest1},         {"test2", RunTest2},
    {"test3", RunTest3},       {"test4", RunTest4},       {"compare2d", RunCompare2d}, {"test1_2d", RunTest1_2d},
    {"test2_2d", RunTest2_2d}, {"test3_2d", RunTest3_2d}, {"test4_2d", RunTest4_2d},   {"test5", RunTest5},
    {"test5_2d", RunTest5_2d}, {"test6", RunTest6},
};

} // namespace

int main(int argc, char **argv)
{
    // The path counts only as the second argument, after the command word; without it the model is
    // "Halvor.txt" in the current directory.
    char *path = argc >= 3 ? argv[2] : Txt("Halvor.txt");
    const char *word = argc > 1 ? argv[1] : nullptr;
    bool understood = false;
    if (word != nullptr) {
        if (strcmp(word, "all") == 0) {
            understood = true;
            for (const Command &command : kCommands)
                command.routine(path);
        } else {
            for (const Command &command : kCommands) {
                if (strcmp(word, command.word) == 0) {
                    understood = true;
                    command.routine(path);
                    break;
                }
            }
        }
    }
    if (!understood) {
        printf("Did not understand the test name\n");
        return 1;
    }
    fflush(stdout);
    return AnyFailure() ? 1 : 0;
}
