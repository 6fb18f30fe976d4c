// Minnet: checks the split nodes of the model an earlier run wrote at its path,
// then builds a new model whose sections carry split nodes and writes it there.

#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEventDescr.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaLogicalOrder.h"
#include "StrovaModel.h"
#include "StrovaSection.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

// The grid size shared by the builder and the checker. HasListedGrid refuses other sizes, so a
// change here also makes models saved earlier skip their checks.
const int kNodesI = 5;
const int kNodesJ = 3;
const int kNodes = kNodesI * kNodesJ;

char *Txt(const char *text)
{
    return const_cast<char *>(text);
}

// Whether the array covers the 5 x 3 nodes the listing walks, with X, Y and Z
// values for each of them.
bool HasListedGrid(StrovaTripletArray *array)
{
    // The dimension test comes before the axes are used, and the null tests before the lengths, so
    // an unsuitable array is turned down rather than read.
    StrovaGrid *grid = array->Grid();
    if (grid == nullptr || grid->Dimensions() != 2 || grid->Axis(0)->Count() != kNodesI ||
        grid->Axis(1)->Count() != kNodesJ)
        return false;
    if (array->StrovaGetXValue() == nullptr || array->StrovaGetYValue() == nullptr ||
        array->StrovaGetZValue() == nullptr)
        return false;
    return array->StrovaGetXValueLength() >= kNodes && array->StrovaGetYValueLength() >= kNodes &&
           array->StrovaGetZValueLength() >= kNodes;
}

// Lists the nodes with i running fastest and, under each split node, its four corner positions.
// The caller compares the listing by eye with the line printed before it; nothing here decides
// whether it is right.
void PrintSplitNodes(StrovaTripletArray *array)
{
    std::cout << "\n";
    if (!HasListedGrid(array)) {
        std::cout << "No 5 x 3 nodes with X, Y and Z values to list\n";
        return;
    }
    if (array->HasSplitNodes())
        std::cout << "Some are split \n";
    float *x = array->StrovaGetXValue();
    float *y = array->StrovaGetYValue();
    float *z = array->StrovaGetZValue();
    for (int j = 0; j < kNodesJ; j++) {
        for (int i = 0; i < kNodesI; i++) {
            // The values lie row after row: node (3, 1) is at 3 + 5 * 1 = 8. BuildModel fills its
            // buffers with the same formula, and the two must agree.
            int n = i + kNodesI * j;
            std::cout << i << "," << j << "(" << x[n] << "," << y[n] << "," << z[n] << ")\n";
            if (array->IsSplit(i, j)) {
                for (int k = 0; k < 4; k++) {
                    float cx = 0.0f, cy = 0.0f, cz = 0.0f;
                    array->XYZCornerAt(i, j, k, cx, cy, cz);
                    std::cout << "    " << k << " (" << cx << "," << cy << "," << cz << ")\n";
                }
            }
        }
    }
}

// The loaded node positions of section n's first IJ surface; null, with a line
// saying the check is skipped, when the model has no such 5 x 3 nodes.
StrovaTripletArray *LoadedSectionArray(StrovaModel *model, int n)
{
    StrovaSection *section = model->NthStrovaSection(n);
    StrovaIJSurface *ijSurface = section == nullptr ? nullptr : section->NthIJSurface(0);
    StrovaTripletArray *array = ijSurface == nullptr ? nullptr : ijSurface->Geometry();
    if (array != nullptr) {
        // The array is loaded before its grid and values are examined. On success it stays loaded
        // and the caller must unload it; on a mismatch it is unloaded here.
        array->Load();
        if (HasListedGrid(array))
            return array;
        array->Unload();
    }
    std::cout << "Skipping the checks of section " << n << ": it has no 5 x 3 nodes with X, Y and Z values\n";
    return nullptr;
}

// Reads back what BuildModel saved in an earlier run and prints it beside the expected results.
// The clearing of split nodes happens in memory and is never archived, so the file stays as it
// was.
void CheckModel(StrovaContext &context, char *path)
{
    StrovaModel *model = StrovaModel::UnarchiveModel(&context, path);
    // With no model to open, as on a first run, the checks are passed over without a message.
    if (model == nullptr)
        return;
    // Sections are reached by number. BuildModel creates northern, southern and nother in that
    // order, and numbers 1 and 2 are meant to reach the last two.
    if (StrovaTripletArray *southern = LoadedSectionArray(model, 1)) {
        std::cout << "Expect 2 split\n";
        PrintSplitNodes(southern);
        // BuildModel split nodes (2, 2) and (3, 1), so clearing the first should leave one.
        southern->ClearSplitNode(2, 2);
        std::cout << "Expect 1 split\n";
        PrintSplitNodes(southern);
        southern->ClearSplitNodes();
        std::cout << "Expect none split\n";
        PrintSplitNodes(southern);
        southern->Unload();
    }
    if (StrovaTripletArray *nother = LoadedSectionArray(model, 2)) {
        std::cout << "Expect all split.\n";
        PrintSplitNodes(nother);
        nother->Unload();
    }
    delete model;
}

// Builds "test model 1" and saves it at path; gives whether the save succeeded.
bool BuildModel(StrovaContext &context, char *path)
{
    StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
        &context, Txt("penultimate cs"), StrovaCoordinateSystem::LDF, nullptr, Txt("northing"), Txt("m"),
        Txt("easting"), Txt("m"), Txt("elevation"), Txt("m"), 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    StrovaModel *model = new StrovaModel(Txt("test model 1"), system);
    StrovaSection *northern =
        new StrovaSection(StrovaCoordinateSystem::RDF, Txt("northern boundary"), model, StrovaSurface::LEASE_BOUNDARY,
                          model->CoordinateSystem()->Axis(0), 0.0f, 100.0f, 0, 10, model->CoordinateSystem()->Axis(1),
                          0.0f, 100.0f, 0, 7, -9999.99f);
    if (northern->NthIJSurface(0)->Geometry()->StrovaGetZValue() == nullptr)
        std::cout << "zValues are null";

    StrovaUnit *units[6];
    // The text built by to_string is a temporary that lasts until the end of this statement, long
    // enough for the constructor call.
    for (int n = 0; n < 6; n++)
        units[n] = new StrovaUnit(Txt(("Unit " + std::to_string(n + 1)).c_str()), model);
    StrovaHorizon *horizons[7];
    for (int n = 0; n < 7; n++)
        horizons[n] = new StrovaHorizon(Txt(("Horizon " + std::to_string(n + 1)).c_str()), model);
    StrovaEventDescr *diapir = model->MakeDiapir(Txt("Diapir 1"));
    StrovaEventDescr *unconformity = model->MakeUnconformity(Txt("Unconformity 1"));

    // Places six units, seven horizons, the diapir and the unconformity relative to one another.
    // The first argument of each InsertAbove or InsertBelow has been placed by an earlier line, so
    // the calls cannot be freely reordered. Horizon 2 and Horizon 6 are passed for placement
    // twice, the second time against a different neighbour.
    StrovaLogicalOrder *order = model->LogicalOrder();
    order->InsertAtBase(units[0]);
    order->InsertAtBase(horizons[0]);
    order->InsertAbove(units[0], horizons[1]);
    order->InsertAbove(units[0], unconformity);
    order->InsertAbove(unconformity, horizons[1]);
    order->InsertAbove(horizons[1], units[1]);
    order->InsertAbove(units[1], horizons[2]);
    order->InsertAbove(horizons[2], units[2]);
    order->InsertAtTop(horizons[6]);
    order->InsertBelow(horizons[6], units[5]);
    order->InsertBelow(units[5], diapir);
    order->InsertBelow(units[5], horizons[5]);
    order->InsertBelow(diapir, units[4]);
    order->InsertAbove(units[4], horizons[4]);
    order->InsertBelow(units[4], horizons[5]);
    order->InsertBelow(horizons[5], units[3]);
    order->InsertBelow(units[3], horizons[3]);

    // These two sections take node counts instead of coordinate ranges; their positions come from
    // the arrays set below. Creating them after the northern one matters to CheckModel, which
    // looks them up by number.
    StrovaSection *southern = new StrovaSection(StrovaCoordinateSystem::RDF, Txt("southern boundary"), model,
                                                StrovaSurface::LEASE_BOUNDARY, 0, kNodesI, 0, kNodesJ, -9999.99f);
    StrovaSection *nother = new StrovaSection(StrovaCoordinateSystem::RDF, Txt("nother boundary"), model,
                                              StrovaSurface::LEASE_BOUNDARY, 0, kNodesI, 0, kNodesJ, -9999.99f);
    float *x = new float[kNodes];
    float *y = new float[kNodes];
    float *z = new float[kNodes];
    for (int j = 0; j < kNodesJ; j++) {
        for (int i = 0; i < kNodesI; i++) {
            int n = i + kNodesI * j;
            // Node (3, 1) gets x = 15, y = 2 and z = sqrt(10), about 3.16.
            x[n] = static_cast<float>(5 * i);
            y[n] = static_cast<float>(2 * j);
            z[n] = static_cast<float>(std::sqrt(static_cast<double>(i * i + j * j)));
        }
    }
    // The same three buffers go to both arrays, through the Set calls for the southern section and
    // the Assign calls for the other. BuildModel does not delete them itself.
    StrovaTripletArray *southernNodes = southern->NthIJSurface(0)->Geometry();
    southernNodes->SetXValue(x);
    southernNodes->SetYValue(y);
    southernNodes->SetZValue(z);
    StrovaTripletArray *notherNodes = nother->NthIJSurface(0)->Geometry();
    notherNodes->AssignXValue(x);
    notherNodes->AssignYValue(y);
    notherNodes->AssignZValue(z);

    std::cout << "Original arrays\n";
    PrintSplitNodes(southernNodes);
    // One changed corner is enough to split a node: (2, 2) has a single corner moved and (3, 1)
    // three. That makes the two split nodes CheckModel expects next time.
    southernNodes->SetXYZCorner(2, 2, 0, 11.0f, 4.5f, 2.9f);
    southernNodes->SetXYZCorner(3, 1, 1, 14.0f, 1.2f, 2.6f);
    southernNodes->SetXYZCorner(3, 1, 2, 16.0f, 2.2f, 2.4f);
    southernNodes->SetXYZCorner(3, 1, 3, 17.0f, 2.3f, 1.9f);
    std::cout << "Two split nodes\n";
    PrintSplitNodes(southernNodes);

    // Every corner of every node is set to its own indices, so corner 3 of node (4, 2) lists as
    // (4, 2, 3) and a misplaced corner is easy to spot.
    for (int j = 0; j < kNodesJ; j++)
        for (int i = 0; i < kNodesI; i++)
            for (int k = 0; k < 4; k++)
                notherNodes->SetXYZCorner(i, j, k, static_cast<float>(i), static_cast<float>(j), static_cast<float>(k));
    std::cout << "All split nodes\n";
    PrintSplitNodes(notherNodes);

    // The outcome is stored first because the model is gone by the time the function returns.
    bool saved = model->ArchiveModel(path, 0, 36) == 1;
    delete model;
    return saved;
}

} // namespace

// The check must come before the build, since both use the same path: afterwards it would see the
// new model instead of the earlier run's. The exit status reflects the save alone; what the checks
// find appears only in the printed text.
int main(int argc, char **argv)
{
    char *path = argc > 1 ? argv[1] : Txt("../regression1/minnet.txt");
    StrovaContext context;
    CheckModel(context, path);
    bool saved = BuildModel(context, path);
    std::cout.flush();
    if (!saved) {
        std::cout << "Unable to save the model " << path << "\n";
        return 1;
    }
    return 0;
}
