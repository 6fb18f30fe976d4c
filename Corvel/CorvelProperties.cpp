// The layer identifier, colour, cell statuses, property groups and properties of each block
// unit's grid geometry.

#include "Corvel.hpp"

#include "SKV3DArray.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayShort.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaColor.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaUnit.h"
#include "TypedArray.hpp"

namespace {

const int kCells = 27; // 3 x 3 x 3 cells of a 4 x 4 x 4 node geometry

// The group serves only to reach its parent block unit, whose first grid geometry receives
// "Property A"; the other properties go on the geometry passed in. Cell sizes are fixed at 3 x 3 x
// 3 while node sizes are read from the grid, so a different grid needs kCells and the cell loops
// changed too.
void MakeGroupProperties(StrovaGeometry *geometry, StrovaPropertyGroup *group)
{
    StrovaModel *model = geometry->ParentModel();
    float *cellValues = new float[kCells];
    SKV3DArray cells(3, 3, 3, cellValues);
    // The weights 1, 4 and 16 give each cell its own value: (2, 1, 2) holds 2 + 4 + 32 = 38 and
    // the largest is 42. Values such as 3 are skipped, because i stops at 2.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 3; k++)
                cells.Ndx(i, j, k) = static_cast<float>(i + 4 * j + 16 * k);

    StrovaGrid *grid = geometry->Grid();
    int ni = grid->Axis(0)->Count();
    int nj = grid->Axis(1)->Count();
    int nk = grid->Axis(2)->Count();
    int nodes = grid->NodeCount(0);

    // The trailing parentheses zero every element before the loops write. The buffer passes
    // straight to the property's constructor and is not deleted here, unlike cellValues.
    Strova2dVector *vectors2 = new Strova2dVector[nodes]();
    {
        TypedArray3D<Strova2dVector> values(ni, nj, nk, vectors2);
        for (int i = 0; i < ni; i++)
            for (int j = 0; j < nj; j++)
                for (int k = 0; k < nk; k++) {
                    values.Ndx(i, j, k)->coord1 = static_cast<float>(i);
                    values.Ndx(i, j, k)->coord2 = static_cast<float>(j * k);
                }
    }
    Strova2dVector missing2 = {0.0f, 0.0f};
    new StrovaProperty(geometry, Txt("BUG 2dVector property"), Txt("2d Vector type"), Txt("a/b"), missing2, vectors2,
                       StrovaProperty::I2_FACE);

    Strova3dVector *vectors3 = new Strova3dVector[nodes]();
    {
        TypedArray3D<Strova3dVector> values(ni, nj, nk, vectors3);
        for (int i = 0; i < ni; i++)
            for (int j = 0; j < nj; j++)
                for (int k = 0; k < nk; k++) {
                    values.Ndx(i, j, k)->coord1 = static_cast<float>(i);
                    values.Ndx(i, j, k)->coord2 = static_cast<float>(j);
                    values.Ndx(i, j, k)->coord3 = static_cast<float>(k);
                }
    }
    Strova3dVector missing3 = {0.0f, 0.0f, 0.0f};
    new StrovaProperty(geometry, Txt("BUG 3dVector property"), Txt("3d Vector type"), Txt("a/b"), missing3, vectors3,
                       StrovaProperty::J2_FACE);

    StrovaProperty *propertyA = new StrovaProperty(group->ParentBlockUnit()->GridGeometry(0), Txt("Property A"),
                                                   Txt("Type A"), Txt("furlongs/fortnight"), -999.9f,
                                                   static_cast<float *>(nullptr), StrovaProperty::CELL_CENTERED);
    // The cast is valid only for a float array, so the type is tested first; with any other type
    // the cell values are not set.
    if (propertyA->Data()->IsOfType(S_StrovaArrayFloat))
        static_cast<StrovaArrayFloat *>(propertyA->Data())->SetValue(-999.9f, cellValues);
    // The buffer ends here whether or not the type test passed, so it must not be used further
    // down.
    delete[] cellValues;

    // The lookups "Colors" and "Waveforms" are found by name. MakeLookupsAndSectionGroup creates
    // them, so it has to run before this.
    StrovaProperty *propertyB = new StrovaProperty(
        geometry, Txt("Property B"), Txt("Type B"), Txt("Colors"), model->LookupNamed(Txt("Colors")),
        static_cast<unsigned char>(255), static_cast<unsigned char *>(nullptr), StrovaProperty::CELL_CENTERED);
    // The cycle 255, 0, 1, ..., 6.
    unsigned char *bytes = new unsigned char[kCells];
    // Entry 0 is 255, entry 1 is 0, entry 7 is 6 and entry 8 is 255 again. The codes 0 to 6 match
    // the seven items of "Colors", and 255 is the value also given to the constructor and Accept.
    for (int n = 0; n < kCells; n++)
        bytes[n] = static_cast<unsigned char>(n % 8 == 0 ? 255 : n % 8 - 1);
    Accept<StrovaArrayByte>(propertyB, static_cast<unsigned char>(255), bytes);

    StrovaProperty *propertyC = new StrovaProperty(
        geometry, Txt("Property C"), Txt("Type C"), Txt("Waveforms"), model->LookupNamed(Txt("Waveforms")),
        static_cast<unsigned short>(9999), static_cast<unsigned short *>(nullptr), StrovaProperty::CELL_CENTERED);
    unsigned short *shorts = new unsigned short[kCells];
    // The remainders 0 to 4 match the five items of "Waveforms", so 9999 does not occur among the
    // values.
    for (int n = 0; n < kCells; n++)
        shorts[n] = static_cast<unsigned short>(n % 5);
    Accept<StrovaArrayShort>(propertyC, static_cast<unsigned short>(9999), shorts);
}

} // namespace

// Expects three blocks and two units, with a block unit and a first grid geometry for every
// pairing.
void MakeBlockUnitProperties(SampleModel &s)
{
    StrovaModel *model = s.model;
    // This colour is a pattern: each block unit gets a heap copy of its own, so deleting the
    // pattern after the loops leaves those copies alone.
    StrovaColor *antiqueWhite = new StrovaColor(s.context, 250, 235, 215, Txt("Antique White"));
    for (int blk = 0; blk < 3; blk++)
        for (int u = 0; u < 2; u++) {
            StrovaBlockUnit *blockUnit = model->NthStrovaBlock(blk)->BlockUnitForUnit(model->NthStrovaUnit(u));
            StrovaGeometry *geometry = blockUnit->GridGeometry(0);
            geometry->SetKLayerID(blk, 99);
            blockUnit->SetColor(new StrovaColor(*antiqueWhite));
            // The highest index used is 2 on each axis, so the geometry needs at least three cells
            // each way.
            geometry->SetCellStatus(0, 0, 0, StrovaGeometry::S_TRUNCATED);
            geometry->SetCellStatus(1, 1, 1, StrovaGeometry::S_INACTIVE);
            geometry->SetCellStatus(1, 1, 0, StrovaGeometry::S_TRUNCATED);
            geometry->SetCellStatus(2, 2, 2, StrovaGeometry::S_INACTIVE);
            geometry->SetCellStatus(0, 1, 0, StrovaGeometry::S_TRUNCATED);
            new StrovaPropertyGroup(Txt("useless empty group"), blockUnit);
            // Both passes work on the same geometry, so each property name is constructed twice on
            // it, once per group.
            for (const char *name : {"Group A", "Group B"})
                MakeGroupProperties(geometry, new StrovaPropertyGroup(Txt(name), blockUnit));
        }
    delete antiqueWhite;
}
