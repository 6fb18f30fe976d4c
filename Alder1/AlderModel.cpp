/*
 * Builds a small model of one reference surface and one block unit resting on it, saves it and
 * turns the outcome into an exit status. The context comes first and outlives the model, whose
 * layers MakeLayeredModel supplies. The surface must exist before the block unit that is laid on
 * it, and both before the history record that lists them.
 */
#include "AlderModel.hpp"

#include "SKV2DArray.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "LayeredModel.hpp"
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
    LayeredModel layered = MakeLayeredModel(&context, variant.modelName);
    StrovaModel *model = layered.model;
    StrovaBlock *block = layered.block;
    StrovaUnit *unit = layered.unit;

    // Depth of node (i, j): 20, 21, 22 along j at i = 0, 14, 15, 16 at i = 1
    // and 13, 12, 11 at i = 2.
    SKV2DArray *depths = new SKV2DArray(3, 3, nullptr);
    const float byNode[3][3] = {{20.0f, 21.0f, 22.0f}, {14.0f, 15.0f, 16.0f}, {13.0f, 12.0f, 11.0f}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            depths->Ndx(i, j) = byNode[i][j];
    // Nodes lie 9.0 apart along i and 8.5 along j, three each way from 0, so i reaches 18 and j
    // reaches 17. The block unit below repeats these figures to match.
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

    bool saved = SaveFromArguments(model, argc, argv, variant.defaultPath);
    // The save needs the live model, so its result is kept in a bool across the deletes.
    delete model;
    delete depths;
    return saved ? 0 : 1;
}
