// The colour tables of three type names, the model-level geometry tied to both units with
// its three properties, and the model-level property group "Global testing".

#include "Corvel.hpp"
#include "SampleColors.hpp"

#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayInt.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGeometryUnit.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaUnit.h"
#include "TypedArray.hpp"

namespace {

const int kN = 10; // nodes per axis of the global grid

} // namespace

// The model must already hold two units and three blocks, with a block unit for each pairing the
// loops below ask for, because the results of those lookups are dereferenced at once.
void MakeGlobalGeometry(SampleModel &s)
{
    StrovaModel *model = s.model;
    StrovaContext *context = s.context;
    SampleColors colors(context);

    StrovaColorTable *typeA = new StrovaColorTable(model, 5, StrovaColorTable::ALL);
    colors.AddRainbowRows(typeA);
    model->ColorTableList()->AddTableFor(Txt("type a"), typeA);

    StrovaColorTable *typeB = new StrovaColorTable(model, 5, StrovaColorTable::ALL);
    colors.AddOpenEndedRows(typeB);
    model->ColorTableList()->AddTableFor(Txt("type b"), typeB);

    StrovaColorTable *typeC = new StrovaColorTable(model, 5, StrovaColorTable::ALL);
    // Row n pairs 10 + 100n with 100 + 1000n, so row 2 holds 210 and 2100, and from row 1 on
    // neighbouring spans overlap. The last two rows take two colours, the others one.
    typeC->AddColorRow(1, 10.0f, 0, 100.0f, colors.red);
    typeC->AddColorRow(110.0f, 1100.0f, colors.orange);
    typeC->AddColorRow(210.0f, 2100.0f, colors.yellow);
    typeC->AddColorRow(310.0f, 3100.0f, colors.green);
    typeC->AddColorRow(410.0f, 4100.0f, colors.blue);
    typeC->AddColorRow(510.0f, 5100.0f, colors.indigo, colors.violet);
    typeC->AddColorRow(0, 610.0f, 1, 6100.0f, colors.blue, colors.indigo);
    model->ColorTableList()->AddTableFor(Txt("type c"), typeC);

    StrovaCoordinateSystem *cs = model->CoordinateSystem();
    // The first two axes come from the model's own coordinate system, while the third is given by
    // numbers alone. All three take kN, the constant that also sizes the value buffers below.
    StrovaGrid *grid = new StrovaGrid(context, StrovaCoordinateSystem::LDF, cs->Axis(0), 0.0f, 1.0f, 0, kN, cs->Axis(1),
                                      0.0f, 1.0f, 0, kN, 0.0f, 1.0f, 0, kN);
    StrovaGeometry *geometry = new StrovaGeometry(model, grid, -999.25f);
    model->AddGeometry(geometry);
    StrovaUnit *unit1 = model->NthStrovaUnit(0);
    StrovaUnit *unit2 = model->NthStrovaUnit(1);
    // The new objects are not kept in a variable, so the constructor arguments are the only link
    // made here between the geometry and its units.
    new StrovaGeometryUnit(geometry, unit1, 9, 5);
    new StrovaGeometryUnit(geometry, unit2, 0, 4);

    // The typed null pointer selects the constructor for int values without supplying any; the
    // identifiers follow through Accept, with the same 9999.
    StrovaProperty *blockUnits = new StrovaProperty(geometry, Txt("BlockUnits"), Txt("Block Unit IDs"), Txt("unitless"),
                                                    9999, static_cast<int *>(nullptr), StrovaProperty::CELL_CENTERED);
    int *ids = new int[kN * kN * kN];
    for (int i = 0; i < kN; i++)
        for (int j = 0; j < kN; j++)
            for (int k = 0; k < kN; k++) {
                // The first index picks the block: 0 to 2 give block 0, 3 to 6 block 1 and 7 to 9
                // block 2. The second index has no influence on the identifier.
                StrovaBlock *block = model->NthStrovaBlock(i <= 2 ? 0 : i <= 6 ? 1 : 2);
                StrovaBlockUnit *blockUnit = block->BlockUnitForUnit(k <= 4 ? unit1 : unit2);
                // The first index runs fastest in the buffer. Cell (3, 0, 5) lands at 3 + 0 + 500
                // = 503 and takes the identifier of block 1 in unit2.
                ids[i + kN * j + kN * kN * k] = blockUnit->Identifier();
            }
    Accept<StrovaArrayInt>(blockUnits, 9999, ids);

    Strova2dVector missing2 = {0.0f, 0.0f};
    StrovaProperty *throwProperty =
        new StrovaProperty(geometry, Txt("throw"), Txt("throw"), Txt("ftUS"), missing2,
                           static_cast<Strova2dVector *>(nullptr), StrovaProperty::CELL_CENTERED);
    Strova2dVector *throws = new Strova2dVector[kN * kN * kN];
    {
        // The inner braces end this view before the buffer goes to Accept, so no typed array still
        // refers to the values afterwards.
        TypedArray3D<Strova2dVector> values(kN, kN, kN, throws);
        for (int i = 0; i < kN; i++)
            for (int j = 0; j < kN; j++)
                for (int k = 0; k < kN; k++) {
                    // Both coordinates grow with k, so layers differ even where i and j agree: at
                    // (2, 4, 3) the vector is (1.99, 2.99).
                    values.Ndx(i, j, k)->coord1 = static_cast<float>(0.5 * i + 0.33 * k);
                    values.Ndx(i, j, k)->coord2 = static_cast<float>(0.5 * j + 0.33 * k);
                }
    }
    Accept<StrovaArray2dVector>(throwProperty, missing2, throws);

    Strova3dVector missing3 = {0.0f, 0.0f, 0.0f};
    StrovaProperty *offset = new StrovaProperty(geometry, Txt("offset"), Txt("offset"), Txt("ftUS"), missing3,
                                                static_cast<Strova3dVector *>(nullptr), StrovaProperty::CELL_CENTERED);
    Strova3dVector *offsets = new Strova3dVector[kN * kN * kN];
    {
        TypedArray3D<Strova3dVector> values(kN, kN, kN, offsets);
        for (int i = 0; i < kN; i++)
            for (int j = 0; j < kN; j++)
                for (int k = 0; k < kN; k++) {
                    // Here each coordinate follows one index only, so (2, 4, 3) gives (1.0, 3.0,
                    // 0.99).
                    values.Ndx(i, j, k)->coord1 = static_cast<float>(0.5 * i);
                    values.Ndx(i, j, k)->coord2 = static_cast<float>(0.75 * j);
                    values.Ndx(i, j, k)->coord3 = static_cast<float>(0.33 * k);
                }
    }
    Accept<StrovaArray3dVector>(offset, missing3, offsets);

    StrovaPropertyGroup *group = new StrovaPropertyGroup(Txt("Global testing"), model);
    StrovaTimeStepGroup *step = new StrovaTimeStepGroup("default time step", group);
    // The step is constructed as "default time step" and then given this name. Only the two vector
    // properties join it; the block unit identifiers stay outside the group.
    step->SetTimeStepName(Txt("global time step one"));
    step->AddProperty(throwProperty);
    step->AddProperty(offset);
}
