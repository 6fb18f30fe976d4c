// Corvel: builds the sample model "test model 1" and writes it as a text model file.
// Usage: Corvel [path [version]]; with no path "tmodel1.txt" at version 36.

#include "Corvel.hpp"

#include "SKV3DArray.h"
#include "StrovaBlock.h"
#include "StrovaColor.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEventDescr.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaLogicalOrder.h"
#include "StrovaModel.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"
#include "StrovaVertex.h"
#include "cNameValuePair.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// Given to the four boundary sections and the two fault sections alike, so one value marks a
// missing node in all of them.
const float kMissing = -9999.99f;

// Fills a point-by-point section buffer of ni x nj nodes: all X, then all Y, then all Z.
template <typename Fx, typename Fy, typename Fz>
void FillSectionBuffer(std::vector<float> &buffer, int ni, int nj, Fx x, Fy y, Fz z)
{
    // The cast comes first so that the product is worked out in size_t, not int. A 10 x 7 section
    // takes 210 floats.
    buffer.assign(static_cast<size_t>(ni) * nj * 3, 0.0f);
    // The grid is only an indexed view of the vector's memory, so the vector must not be resized
    // while the grid is in use.
    SKV3DArray grid(ni, nj, 3, buffer.data());
    for (int i = 0; i < ni; i++)
        for (int j = 0; j < nj; j++) {
            // The third index picks the coordinate. For the southern boundary, node (3, 2) gets X
            // 300, Y 0 and Z 200.
            grid.Ndx(i, j, 0) = x(i, j);
            grid.Ndx(i, j, 1) = y(i, j);
            grid.Ndx(i, j, 2) = z(i, j);
        }
}

// The file version argument as the run time's decimal conversion reads it (leading digits,
// 0 without), kept within int; -1 when absent; a negative one becomes 36.
int VersionArgument(int argc, char **argv)
{
    long version = -1;
    if (argc > 2) {
        // Text without leading digits gives 0, which is kept as version 0 and does not fall back
        // to 36; "40x" gives 40.
        version = std::strtol(argv[2], nullptr, 10);
        // Clamping has to come before the cast to int. Where long is wider than int, 3000000000
        // becomes INT_MAX, while -3000000000 becomes INT_MIN and so ends as 36.
        if (version > INT_MAX)
            version = INT_MAX;
        if (version < INT_MIN)
            version = INT_MIN;
    }
    return version < 0 ? 36 : static_cast<int>(version);
}

} // namespace

// Lays down the coordinate systems, blocks, units, horizons, boundaries and faults itself, then
// passes a local SampleModel through the phase functions. That struct only carries pointers
// between phases and vanishes on return; the model stays with the caller. Later phases fetch
// blocks, units and horizons by number, so the creation order here matters to them as well as to
// the identifiers.
StrovaModel *BuildSampleModel(StrovaContext *context)
{
    SampleModel s;
    s.context = context;
    context->SetLoadOnDemand(0);
    context->SetLoadOnDemand2(0);

    // The objects build on one another: the map system holds the model vertex, the vertex places
    // the model's own system, and the model is made in that system. None of these steps can move
    // ahead of the one before.
    s.mapCs =
        new StrovaCoordinateSystem(context, Txt("Austrailian TM 146 E"), StrovaCoordinateSystem::LDF, nullptr,
                                   Txt("northing"), Txt("m"), Txt("easting"), Txt("m"), Txt("elevation"), Txt("m"), 9,
                                   0, 2, 8, 6378137.0, 0.00669438, 0.9996, 0.0, 146000000.0, 0.0, 500000.0, 10000000.0);
    StrovaVertex *modelVertex = new StrovaVertex(Txt("model vertex"), s.mapCs, 96.5, 27.2, 1000.0);
    StrovaCoordinateSystem *modelCs = new StrovaCoordinateSystem(
        context, Txt("penultimate cs"), StrovaCoordinateSystem::LDF, modelVertex, Txt("northing"), Txt("m"),
        Txt("easting"), Txt("m"), Txt("elevation"), Txt("m"), 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    StrovaModel *model = new StrovaModel(Txt("test model 1"), modelCs);
    s.model = model;
    model->SetRotation(47.5f);
    model->NameValuePairs()->SetNameValuePair(Txt("primary geometry"), Txt("bug"));

    StrovaHistory *record1 = new StrovaHistory(model,
                                               Txt("Out of nothing a model grew,\nblock by block and horizon through,\n"
                                                   "till every surface found its place."),
                                               Txt("new StrovaModel(\"test model 1\", penUltimateCs);"));
    // Kept in the struct so that later phases can reach the first record. Below, record 2 links
    // back to this one and record 3 to record 2, which makes a chain.
    s.firstRecord = record1;
    record1->AddObjectChanged(model);
    record1->AddObjectChanged(modelCs);
    record1->AddObjectChanged(s.mapCs);

    // MakeBlockUnits turns the block number into a position: number 0 starts at X 0, 1 at X 300
    // and 2 at X 600. The faults at X 300 and X 600 fit only while the blocks keep this order.
    StrovaBlock *block1 = new StrovaBlock(Txt("Block 1"), model);
    StrovaBlock *block2 = new StrovaBlock(Txt("Block 2"), model);
    StrovaBlock *block3 = new StrovaBlock(Txt("Block 3"), model);
    StrovaUnit *unit1 = new StrovaUnit(Txt("Unit 1"), model);
    StrovaUnit *unit2 = new StrovaUnit(Txt("Unit 2"), model);
    StrovaHorizon *horizon1 = new StrovaHorizon(Txt("Horizon 1"), model);
    StrovaHorizon *horizon2 = new StrovaHorizon(Txt("Horizon 2"), model);
    StrovaHorizon *horizon3 = new StrovaHorizon(Txt("Horizon 3"), model);
    record1->AddRelatedObject(block1);
    record1->AddRelatedObject(block2);
    record1->AddRelatedObject(block3);
    record1->AddRelatedObject(unit1);
    record1->AddRelatedObject(unit2);
    record1->AddRelatedObject(horizon1);
    record1->AddRelatedObject(horizon2);
    record1->AddRelatedObject(horizon3);

    StrovaEventDescr *unconformity1 = model->MakeUnconformity(Txt("Unconformity 1"));
    StrovaEventDescr *unconformity2 = model->MakeUnconformity(Txt("Unconformity 2"));
    StrovaEventDescr *unconformity3 = model->MakeUnconformity(Txt("Unconformity 3"));

    StrovaLogicalOrder *order = model->LogicalOrder();
    // An insertion names an item that is already in the order, so horizon3 at the base must come
    // first. Upward from it follow unit2, horizon2, unit1 and horizon1; the unconformities can go
    // in only once their horizons are there.
    order->InsertAtBase(horizon3);
    order->InsertAbove(horizon3, unit2);
    order->InsertAbove(unit2, horizon2);
    order->InsertAbove(horizon2, unit1);
    order->InsertAbove(unit1, horizon1);
    order->InsertAbove(horizon1, unconformity1);
    order->InsertAbove(horizon2, unconformity2);
    order->InsertAbove(horizon3, unconformity3);

    // Section buffers; the library copies them.
    std::vector<float> southernBuffer, fault12Buffer, fault23Buffer, westernBuffer;
    // The four buffers are upright planes with 7 levels, Z 0 to 600. The southern one runs along X
    // from 0 to 900 at Y 0; the others run along Y from 0 to 300 at X 300, 600 and 0.
    FillSectionBuffer(
        southernBuffer, 10, 7, [](int i, int) { return 100.0f * i; }, [](int, int) { return 0.0f; },
        [](int, int j) { return 100.0f * j; });
    FillSectionBuffer(
        fault12Buffer, 4, 7, [](int, int) { return 300.0f; }, [](int i, int) { return 100.0f * i; },
        [](int, int j) { return 100.0f * j; });
    FillSectionBuffer(
        fault23Buffer, 4, 7, [](int, int) { return 600.0f; }, [](int i, int) { return 100.0f * i; },
        [](int, int j) { return 100.0f * j; });
    FillSectionBuffer(
        westernBuffer, 4, 7, [](int, int) { return 0.0f; }, [](int i, int) { return 100.0f * i; },
        [](int, int j) { return 100.0f * j; });
    // These two boundaries take their in-plane coordinates from axis origins and steps, so only
    // the constant one is supplied: Y 300 for 70 nodes and X 900 for 28. The sizes must match the
    // node counts passed to the constructors.
    std::vector<float> northernY(10 * 7, 300.0f);
    std::vector<float> easternX(4 * 7, 900.0f);

    // One colour is given as whole numbers on a 0 to 255 scale, the other as fractions of 1; the
    // argument types select the constructor.
    StrovaColor chocolate(context, 210, 105, 30, Txt("chocolate"));
    StrovaColor faultColour(context, 1.0f, 0.3f, 0.1f, nullptr);

    StrovaCoordinateSystem *cs = model->CoordinateSystem();
    s.northern =
        new StrovaSection(StrovaCoordinateSystem::RDF, Txt("northern boundary"), model, StrovaSurface::LEASE_BOUNDARY,
                          cs->Axis(0), 0.0f, 100.0f, 0, 10, cs->Axis(2), 0.0f, 100.0f, 0, 7, kMissing);
    s.northern->NthIJSurface(0)->Geometry()->SetYValue(northernY.data());
    unconformity1->AddSection(s.northern);

    // Needs s.northern to be set, and stands before the other boundaries because its place in the
    // sequence affects the identifiers.
    MakeNorthernThrows(s);

    s.southern = new StrovaSection(StrovaCoordinateSystem::LDF, Txt("southern boundary"), model,
                                   StrovaSurface::LEASE_BOUNDARY, 0, 10, 0, 7, kMissing, southernBuffer.data());
    s.southern->SetColor(chocolate);
    unconformity2->AddSection(s.southern);

    s.eastern =
        new StrovaSection(StrovaCoordinateSystem::LDF, Txt("eastern boundary"), model, StrovaSurface::LEASE_BOUNDARY,
                          cs->Axis(1), 0.0f, 100.0f, 0, 4, cs->Axis(2), 0.0f, 100.0f, 0, 7, kMissing);
    s.eastern->NthIJSurface(0)->Geometry()->SetXValue(easternX.data());
    s.eastern->SetColor(chocolate);
    unconformity2->AddSection(s.eastern);

    s.western = new StrovaSection(StrovaCoordinateSystem::LDF, Txt("western boundary"), model,
                                  StrovaSurface::LEASE_BOUNDARY, 0, 4, 0, 7, kMissing, westernBuffer.data());
    unconformity1->AddSection(s.western);

    StrovaHistory *record2 =
        new StrovaHistory(model, Txt("Four boundaries drawn around,\nnorth and south and east and west."),
                          Txt("boundary creation\n\tnorth\n\tsouth\n\teast\n\twest"));
    // The record lists the boundaries as changed, so it can be filled only after all four exist.
    // The model and the two unconformities that received them are listed as related.
    record2->AddObjectChanged(s.northern);
    record2->AddObjectChanged(s.southern);
    record2->AddObjectChanged(s.eastern);
    record2->AddObjectChanged(s.western);
    record2->AddRelatedObject(model);
    record2->AddRelatedObject(unconformity1);
    record2->AddRelatedObject(unconformity2);
    record2->AddRelatedHistory(record1);
    s.western->SetColor(chocolate);

    s.fault12 = new StrovaSection(StrovaCoordinateSystem::LDF, Txt("boundary blocks 1, 2"), model, StrovaSurface::FAULT,
                                  0, 4, 0, 7, kMissing, fault12Buffer.data());
    s.fault12->SetColor(faultColour);
    s.fault23 = new StrovaSection(StrovaCoordinateSystem::LDF, Txt("boundary blocks 2, 3"), model, StrovaSurface::FAULT,
                                  0, 4, 0, 7, kMissing, fault23Buffer.data());
    s.fault23->SetColor(faultColour);

    StrovaHistory *record3 = new StrovaHistory(model, Txt("adding faults to the model"), nullptr);
    record3->AddObjectChanged(s.fault12);
    record3->AddObjectChanged(s.fault23);
    record3->AddRelatedHistory(record2);

    // The lattice comes first because MakeBlockUnits walks its vertices and polylines to outline
    // the volumes. MakeLayerEdges in turn reads the bottom edges set there, and MakeGeobody uses
    // the block units and their surfaces.
    MakeFaultLattice(s);
    MakeBlockUnits(s);
    MakeFaultIntersections(s);
    MakeLookupsAndSectionGroup(s);
    MakeBlockUnitProperties(s);
    MakeLayerEdges(s);
    MakeWellbores(s);
    MakeModelPropertyGroups(s);
    MakeGeobody(s);
    MakeGlobalGeometry(s);

    StrovaReservoir *reservoir = new StrovaReservoir(model, Txt("Test Reservoir One"));
    reservoir->AddUnit(unit1);
    reservoir->AddUnit(unit2);
    return model;
}

int main(int argc, char **argv)
{
    // Declared before the model is built, so it is still alive when the model is deleted below.
    StrovaContext context;
    StrovaModel *model = BuildSampleModel(&context);
    // A path without a version also ends at 36, because VersionArgument turns its -1 default into
    // that number.
    STROVABOOL saved = argc > 1 ? model->ArchiveModel(argv[1], 0, VersionArgument(argc, argv))
                                : model->ArchiveModel(Txt("tmodel1.txt"), 0, 36);
    delete model;
    return saved == 1 ? 0 : 1;
}
