// Dunmore: builds a block-unit model with three spline pillars when none is at
// its path, and otherwise reads the pillars back and compares them.

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaModel.h"
#include "StrovaPillar.h"
#include "StrovaPoint.h"
#include "StrovaSplineCoef.h"
#include "StrovaTruncation.h"
#include "StrovaUnit.h"

#include <cstdio>
#include <memory>

namespace {

// Sizes the three tables and is also passed to the block unit in Build, so the tables must be
// changed along with it.
const int kLayers = 6;
// The three tables differ by 0.1 in each layer, so a value read from the wrong split shows which
// table it came from: layer 2 is 201.5, 201.6 or 201.7. Build stores them and the checks compare
// against the same constants.
const float kTableA[kLayers] = {200.5f, 201.0f, 201.5f, 202.0f, 202.5f, 203.0f};
const float kTableB[kLayers] = {200.6f, 201.1f, 201.6f, 202.1f, 202.6f, 203.1f};
const float kTableC[kLayers] = {200.7f, 201.2f, 201.7f, 202.2f, 202.7f, 203.2f};

// x, y, z, then the X coefficients b, c, d and the Y coefficients b, c, d.
const float kControlRows[4][9] = {
    {2.2f, 2.3f, 200.5f, 5.75f, 0.125f, 0.5f, -0.4f, 0.0f, 0.25f},
    {2.0f, 1.9f, 201.75f, 3.5f, 2.125f, 1.5f, 4.2f, -0.2f, 0.75f},
    {1.9f, 1.8f, 202.5f, -1.5f, -0.125f, 2.5f, 3.2f, -4.2f, 1.87f},
    {2.01f, 2.02f, 203.7f, 2.56f, 1.123f, 1.45f, 1.34f, 1.82f, 0.78f},
};

// Rows are x, y, z in rising z. CheckFirstPillar expects row 0 back as the minimum point, row 1 as
// the middle one and row 2 as the maximum, so the order matters.
const float kPlainPoints[3][3] = {{1.2f, 1.3f, 200.5f}, {0.8f, 0.9f, 202.0f}, {1.1f, 1.0f, 203.0f}};

// Lets literals go to library parameters declared as char *. Only the const is removed: writing
// through the result would be undefined for a literal.
char *Txt(const char *text)
{
    return const_cast<char *>(text);
}

// These rows bring their own spline coefficients, so Build does not call rebuildSplineCoeffs after
// them as it does for the plain points. CheckCoefficients expects exactly these numbers back.
void AddTableRows(StrovaPillar *pillar)
{
    for (const auto &row : kControlRows)
        pillar->AddControlPoint(row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8]);
}

// Used on the first pillar, whose control points span z 200.5 to 203.0, the same range as kTableA,
// so each z asked for lies between its end points.
void PrintPoints(StrovaPillar *pillar)
{
    printf("Experimental. . .\n");
    for (int k = 0; k < kLayers; k++) {
        // The point returned by getByZ is owned here and freed at the end of each pass.
        std::unique_ptr<StrovaPoint> point(pillar->getByZ(kTableA[k]));
        printf("Point: %f, %f, %f\n", point->X(), point->Y(), point->Z());
    }
}

// Builds the model and saves it; gives whether the save succeeded.
bool Build(StrovaContext &context, char *path)
{
    printf("Building model %s\n", path);
    StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
        &context, Txt("penultimate cs"), StrovaCoordinateSystem::LDF, nullptr, Txt("northing"), Txt("m"),
        Txt("easting"), Txt("m"), Txt("elevation"), Txt("m"), 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    StrovaModel *model = new StrovaModel(Txt("test model 1"), system);
    StrovaBlock *block = new StrovaBlock(Txt("Block 1"), model);
    StrovaUnit *unit = new StrovaUnit(Txt("Unit 1"), model);
    StrovaBlockUnit *blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 1.0f, 0, 11, 0.0f,
                                                     1.0f, 0, 11, 0, kLayers, -9999.0f);
    StrovaGeometry *geometry = blockUnit->GridGeometry(0);

    StrovaPillar *first = geometry->DemandPillar(1, 1);
    first->ZStack(geometry, const_cast<float *>(kTableA));
    for (const auto &point : kPlainPoints)
        first->AddControlPoint(point[0], point[1], point[2]);
    // The plain points give positions only, so the coefficients are worked out once the last point
    // is in; a point added after this call would need another one.
    first->rebuildSplineCoeffs();
    // CheckFirstPillar holds the same indices, fault numbers and limits for both truncations, so a
    // change here must be repeated there.
    StrovaTruncation *top = new StrovaTruncation();
    top->SetI(2);
    top->SetJ(1);
    top->SetSelfFaultId(32761);
    top->SetSelfLimit(202.1f);
    first->SetTopTruncation(top);
    StrovaTruncation *base = new StrovaTruncation();
    base->SetI(3);
    base->SetJ(2);
    base->SetSelfFaultId(28612);
    base->SetSelfLimit(200.1f);
    first->SetBaseTruncation(base);
    PrintPoints(first);

    StrovaPillar *second = geometry->DemandPillar(2, 2);
    second->ZStack(geometry, const_cast<float *>(kTableA));
    AddTableRows(second);

    StrovaPillar *third = geometry->DemandPillar(3, 3);
    // The stack without a direction comes first, then those for 3 and 5. CheckSplits relies on the
    // result: kTableB at 3, kTableC at 5, and kTableA still at 1 and 7.
    third->ZStack(geometry, const_cast<float *>(kTableA));
    third->ZStack(geometry, 3, const_cast<float *>(kTableB));
    third->ZStack(geometry, 5, const_cast<float *>(kTableC));
    AddTableRows(third);

    // Only a return value of 1 counts as saved. The model is deleted either way, and the objects
    // handed to it above are not deleted separately.
    bool saved = model->ArchiveModel(path, 0, 36) == 1;
    delete model;
    return saved;
}

// The comparison is exact, so even the smallest change from saving and loading counts as a
// difference, and so does a NaN coordinate.
bool Differs(StrovaPoint *point, float x, float y, float z)
{
    return point->X() != x || point->Y() != y || point->Z() != z;
}

// Silent when the point matches. Only the first three floats of expected are read, so a nine-value
// row of kControlRows serves as well as a plain point. The format must take exactly three
// floating-point values.
void CheckPoint(StrovaPoint *point, const float *expected, const char *format)
{
    if (point == nullptr) {
        printf("Skipping a missing control point\n");
        return;
    }
    if (Differs(point, expected[0], expected[1], expected[2]))
        printf(format, point->X(), point->Y(), point->Z());
}

// The format must take three integers and then a floating-point value, in the order I, J, fault,
// limit. The callers' formats also spell out the expected fault and limit, so new values have to
// be entered in both places.
void CheckTruncation(StrovaTruncation *truncation, int i, int j, int fault, float limit, const char *format,
                     const char *which)
{
    if (truncation == nullptr) {
        printf("Skipping the %s truncation: the pillar has none\n", which);
        return;
    }
    if (truncation->I() != i || truncation->J() != j || truncation->SelfFaultId() != fault ||
        truncation->SelfLimit() != limit)
        printf(format, truncation->I(), truncation->J(), truncation->SelfFaultId(), truncation->SelfLimit());
}

void CheckFirstPillar(StrovaPillar *pillar)
{
    for (int k = 0; k < kLayers; k++) {
        // Reset for each layer, so if Values stores nothing the message shows 0 and not the layer
        // before.
        float z = 0.0f;
        pillar->Values(k, z);
        if (z != kTableA[k])
            printf("Z layers: %f vs file %f\n", kTableA[k], z);
    }
    // A wrong count is reported but does not end the checks, since CheckPoint accepts a null
    // point. Control points are counted from 0, so index 1 is the middle one of three.
    if (pillar->getNumCtrlPoints() != 3)
        printf("Failed to get three control points\n");
    CheckPoint(pillar->getMinCtrlPoint(), kPlainPoints[0], "Bad min control point %f, %f, %f\n");
    CheckPoint(pillar->getCtrlPointAt(1), kPlainPoints[1], "Bad middle control point %f, %f, %f\n");
    CheckPoint(pillar->getMaxCtrlPoint(), kPlainPoints[2], "Bad max control point %f, %f, %f\n");
    CheckTruncation(pillar->TopTruncation(), 2, 1, 32761, 202.1f, "Bad top trunc %d, %d, %d vs 32761, %f vs 202.1\n",
                    "top");
    CheckTruncation(pillar->BaseTruncation(), 3, 2, 28612, 200.1f,
                    "Bad bottom trunc %d, %d, %d vs 28612, %f vs 200.1\n", "bottom");
}

// n selects the table row, the coefficients and the message, so it must be 0 to 3. Columns 3 to 5
// hold b, c, d for X and columns 6 to 8 those for Y: n = 1 expects 3.5, 2.125, 1.5 and 4.2, -0.2,
// 0.75.
void CheckCoefficients(StrovaPillar *pillar, int n)
{
    static const char *const xFormats[] = {"Bad x coef 0, %f, %f, %f\n", "Bad x coef 1, %f, %f, %f\n",
                                           "Bad x coef 2, %f, %f, %f\n", "Bad x coef 3, %f, %f, %f\n"};
    static const char *const yFormats[] = {"Bad y coef 0, %f, %f, %f\n", "Bad y coef 1, %f, %f, %f\n",
                                           "Bad y coef 2, %f, %f, %f\n", "Bad y coef 3, %f, %f, %f\n"};
    const float *row = kControlRows[n];
    StrovaSplineCoef *x = pillar->getXSplineCoefAt(n);
    StrovaSplineCoef *y = pillar->getYSplineCoefAt(n);
    if (x == nullptr || y == nullptr) {
        printf("Skipping the coefficients %d of pillar 2, 2: it has none\n", n);
        return;
    }
    if (x->B() != row[3] || x->C() != row[4] || x->D() != row[5])
        printf(xFormats[n], x->B(), x->C(), x->D());
    if (y->B() != row[6] || y->C() != row[7] || y->D() != row[8])
        printf(yFormats[n], y->B(), y->C(), y->D());
}

void CheckSecondPillar(StrovaPillar *pillar)
{
    CheckPoint(pillar->getMinCtrlPoint(), kControlRows[0], "Bad min control point %f, %f, %f\n");
    CheckPoint(pillar->getCtrlPointAt(1), kControlRows[1], "Bad middle control point %f, %f, %f\n");
    CheckPoint(pillar->getCtrlPointAt(2), kControlRows[2], "Bad middle control point %f, %f, %f\n");
    CheckPoint(pillar->getMaxCtrlPoint(), kControlRows[3], "Bad max control point %f, %f, %f\n");
    for (int n = 0; n < 4; n++)
        CheckCoefficients(pillar, n);
}

void CheckSplits(StrovaPillar *pillar)
{
    printf("Splits. . .\n");
    // Entry d of the three arrays belongs together: d = 1 reads direction 3, expects kTableB and
    // reports with the second format, so layer 0 should give 200.6.
    const int directions[4] = {1, 3, 5, 7};
    const float *tables[4] = {kTableA, kTableB, kTableC, kTableA};
    const char *formats[4] = {"Z layers 1: %f vs file %f\n", "Z layers 3: %f vs file %f\n",
                              "Z layers 5: %f vs file %f\n", "Z layers 7: %f vs file %f\n"};
    for (int k = 0; k < kLayers; k++) {
        for (int d = 0; d < 4; d++) {
            float z = 0.0f;
            pillar->Values(k, directions[d], z);
            if (z != tables[d][k])
                printf(formats[d], tables[d][k], z);
        }
    }
}

// Prints values for reading by eye and compares nothing. The result of each of the first four
// calls is shown because x, y and z are shared: a call that stores nothing leaves the numbers of
// the one before.
void PrintGeometryValues(StrovaGeometry *geometry)
{
    printf("Experimental. . .\n");
    float x = 0.0f, y = 0.0f, z = 0.0f;
    int found = geometry->Values(2, 2, 1, x, y, z);
    printf("2, 2, 1 Values = %d, %f, %f, %f\n", found, x, y, z);
    found = geometry->Values(3, 3, 1, x, y, z);
    printf("3, 3, 1 Values = %d, %f, %f, %f\n", found, x, y, z);
    found = geometry->Values(2, 2, 2, z);
    printf("2, 2, 2 Values = %d, %f\n", found, z);
    found = geometry->Values(3, 3, 2, z);
    printf("3, 3, 2 Values = %d, %f\n", found, z);
    // Each row is a cell i, j, k and a corner number: four neighbouring cells in layer 0 with
    // corners 0 to 3, then the same four in layer 1 with corners 4 to 7.
    const int corners[8][4] = {{3, 3, 0, 0}, {2, 3, 0, 1}, {2, 2, 0, 2}, {3, 2, 0, 3},
                               {3, 3, 1, 4}, {2, 3, 1, 5}, {2, 2, 1, 6}, {3, 2, 1, 7}};
    for (const auto &c : corners) {
        geometry->Values(c[0], c[1], c[2], c[3], x, y, z);
        printf("%d, %d, %d, %d, %f %f %f\n", c[0], c[1], c[2], c[3], x, y, z);
    }
}

void PrintCorners(StrovaGeometry *geometry)
{
    // Declared outside the try block so that the delete at the end also runs after an exception;
    // if nothing was allocated it deletes null, which does nothing.
    float *buffer = nullptr;
    try {
        int length = geometry->AllCornerValuesLength();
        buffer = new float[length > 0 ? length : 1];
        geometry->AllCornerValues(buffer, 0, length);
        // Values are read as x, y, z triples, and an incomplete triple at the end is left out: a
        // length of 7 visits n = 0 and 3. The number printed is the offset of x in the buffer, and
        // triples with z equal to 0 are not shown.
        for (int n = 0; n + 2 < length; n += 3)
            if (buffer[n + 2] != 0.0f)
                printf("%d, %f, %f, %f\n", n, buffer[n], buffer[n + 1], buffer[n + 2]);
    } catch (const char *message) {
        // Text thrown as a string is printed; anything else, a failed allocation included, goes to
        // the handler below.
        printf("Unexpected error!!!!!!!!!!\n%s\n", message);
    } catch (...) {
        printf("Unexpected C-Type error!!!!!!!!!!\n");
    }
    delete[] buffer;
}

// The geometry the checks read: the first block's first block unit's first
// grid geometry.
StrovaGeometry *CheckedGeometry(StrovaModel *model)
{
    // Each step is taken only when the one before gave an object, so a model without blocks gives
    // null, which Check reports.
    StrovaBlock *block = model->NthStrovaBlock(0);
    StrovaBlockUnit *blockUnit = block == nullptr ? nullptr : block->NthStrovaBlockUnit(0);
    StrovaGeometry *geometry = blockUnit == nullptr ? nullptr : blockUnit->GridGeometry(0);
    return geometry;
}

// The spline pillar at (i, j), or null when the geometry has another kind of
// node column there (demanding one would replace it).
StrovaPillar *ExistingPillar(StrovaGeometry *geometry, int i, int j)
{
    StrovaGrid *grid = geometry->Grid();
    // The dimension is tested before the axes are used, and the counts before VertexIs gets the
    // indices: an axis of 3 nodes has no index 3, so asking for i = 3 gives null.
    if (grid == nullptr || grid->Dimensions() < 3 || grid->Axis(0)->Count() <= i || grid->Axis(1)->Count() <= j)
        return nullptr;
    if (geometry->VertexIs(i, j) != StrovaGeometry::S_SPLINE_LINE)
        return nullptr;
    return geometry->DemandPillar(i, j);
}

void Check(StrovaModel *model, char *path)
{
    printf("Model %s exists\n", path);
    StrovaGeometry *geometry = CheckedGeometry(model);
    if (geometry == nullptr) {
        printf("Skipping the pillar checks: the model has no block unit grid geometry\n");
        return;
    }
    geometry->Load();
    StrovaPillar *first = ExistingPillar(geometry, 1, 1);
    if (first != nullptr) {
        CheckFirstPillar(first);
        PrintPoints(first);
    } else {
        printf("Skipping pillar 1, 1: the geometry has no spline pillar there\n");
    }
    // A missing pillar skips its own checks only; the other pillars are still compared.
    if (StrovaPillar *second = ExistingPillar(geometry, 2, 2))
        CheckSecondPillar(second);
    else
        printf("Skipping pillar 2, 2: the geometry has no spline pillar there\n");
    if (StrovaPillar *third = ExistingPillar(geometry, 3, 3))
        CheckSplits(third);
    else
        printf("Skipping pillar 3, 3: the geometry has no spline pillar there\n");
    // The printed corners reach cell (3, 3, 1).
    StrovaGrid *grid = geometry->Grid();
    // The test of first has to stay in front: a pillar there means ExistingPillar found a grid
    // with at least three dimensions, so the axis calls are reached only with such a grid. Cell
    // (3, 3, 1) ends at node (4, 4, 2), hence 5 x 5 x 3 nodes.
    if (first == nullptr || grid->Axis(0)->Count() < 5 || grid->Axis(1)->Count() < 5 || grid->Axis(2)->Count() < 3) {
        printf("Skipping the geometry values: the geometry has no pillars or fewer than 5 x 5 x 3 nodes\n");
        return;
    }
    PrintGeometryValues(geometry);
    PrintCorners(geometry);
}

} // namespace

// A run that finds no model builds and saves one, and a later run with the same path compares it.
// Differences are only printed: the exit status is 1 when the save fails and 0 otherwise.
int main(int argc, char **argv)
{
    char *path = argc > 1 ? argv[1] : Txt("../regression1/pillar.txt");
    int status = 0;
    {
        // The inner scope destroys the context before main returns; the model made in it is
        // deleted first, here after Check or at the end of Build.
        StrovaContext context;
        StrovaModel *model = StrovaModel::UnarchiveModel(&context, path);
        if (model != nullptr) {
            Check(model, path);
            delete model;
        } else if (!Build(context, path)) {
            printf("Unable to save the model %s\n", path);
            status = 1;
        }
    }
    return status;
}
