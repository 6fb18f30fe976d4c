// The geobody "Body test 1": three parts, two with a grid and a refined second grid, and
// the volumes, surfaces, property sets and loops of the first two.

#include "Corvel.hpp"

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaEdgeSet.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHistory.h"
#include "StrovaModel.h"
#include "StrovaSection.h"
#include "StrovaVertex.h"
#include "PropertySets.hpp"
#include "SurfaceBuilders.hpp"

namespace {

const float kMissing = -9999.99f;

// The part's first grid at twice the resolution: half the I and J steps, 2n - 1 nodes.
StrovaGrid *RefinedGrid(StrovaContext *context, StrovaGrid *grid)
{
    StrovaGridAxis *i = grid->Axis(0);
    StrovaGridAxis *j = grid->Axis(1);
    StrovaGridAxis *k = grid->Axis(2);
    // Halving the step and taking 2n - 1 nodes keeps the extent and puts one new node between each
    // old pair. Four nodes from 100 in steps of 10 become seven in steps of 5, both ending at 130.
    // K is refined by count alone, as no origin or step is passed for it.
    return new StrovaGrid(context, grid->DisplayOrientation(), i->RelatedCoordinateSystemAxis(), i->Origin(),
                          i->Step() / 2, i->LowBound(), 2 * i->Count() - 1, j->RelatedCoordinateSystemAxis(),
                          j->Origin(), j->Step() / 2, j->LowBound(), 2 * j->Count() - 1, k->LowBound(),
                          2 * k->Count() - 1);
}

} // namespace

// Creates the geobody and its three parts, gives the first part two volumes bounded by existing
// surfaces, then goes over the parts to add refined grids, property sets and loops. It relies on
// the southern boundary and on the block units of blocks 0 and 1.
void MakeGeobody(SampleModel &s)
{
    StrovaModel *model = s.model;
    StrovaHistory *record = new StrovaHistory(model, Txt("Geobody construction"), nullptr);
    StrovaGeobody *geobody = new StrovaGeobody(Txt("Body test 1"), model);
    record->AddObjectChanged(geobody);

    // Takes an identifier only; nothing refers to it, so it goes at once.
    delete new StrovaVertex(Txt("rotation vertex"), s.mapCs, 0.0, 0.0, 0.0);

    StrovaGeobodyPart *part1 = new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, geobody, 100.0f, 10.0f, 0, 4, 90.0f,
                                                     20.0f, 0, 4, 0, 4, kMissing);
    record->AddObjectChanged(part1);
    StrovaGeobodyVolume *volume1 = part1->NthGeobodyVolume(0);
    record->AddObjectChanged(volume1);
    volume1->AddGeobodySurface(s.southern, StrovaGeobodySurface::SIDE);
    // Reads a link set in MakeBlockUnits, so that phase must have run.
    volume1->AddGeobodySurface(model->NthStrovaBlock(0)->NthStrovaBlockUnit(0)->SurfaceBelowMe(),
                               StrovaGeobodySurface::BOTTOM);
    part1->AddBlockUnit(model->NthStrovaBlock(0)->NthStrovaBlockUnit(0));

    // No pointer is kept for these two parts; the loop below reaches them through the geobody. The
    // first also has a K origin and step, and the second is made without any grid.
    new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, geobody, 100.0f, 10.0f, 0, 4, 90.0f, 20.0f, 0, 4, 10.0f, 30.0f,
                          0, 4, kMissing);
    new StrovaGeobodyPart(geobody);

    StrovaGeobodyVolume *volume2 = part1->AddGeobodyVolume();
    record->AddObjectChanged(volume2);
    volume2->AddGeobodySurface(s.southern, StrovaGeobodySurface::UNKNOWN);
    volume2->AddGeobodySurface(model->NthStrovaBlock(1)->NthStrovaBlockUnit(0)->SurfaceAboveMe(),
                               StrovaGeobodySurface::TOP);
    part1->AddBlockUnit(model->NthStrovaBlock(1)->NthStrovaBlockUnit(0));

    for (int p = 0; StrovaGeobodyPart *part = geobody->NthBodyPart(p); p++) {
        StrovaGeometry *first = part->GridGeometry(0);
        // A part without a grid has nothing to refine, so its volumes are passed over as well.
        if (!first)
            continue;
        // Added before the property sets are made, so that the next loop covers the refined
        // geometry along with the first.
        part->AddGeometry(new StrovaGeometry(model, RefinedGrid(s.context, first->Grid()), -9999.0f));
        for (int g = 0; StrovaGeometry *geometry = part->GridGeometry(g); g++)
            MakeGeobodyPartPropertySet(part, geometry);
        for (int v = 0; StrovaGeobodyVolume *volume = part->NthGeobodyVolume(v); v++) {
            // The volume's loop uses geometry 0, the original grid, even though the refined one is
            // now present too.
            MakeGeobodyTrimLoop(model, volume, part->GridGeometry(0));
            for (int n = 0; StrovaGeobodySurface *surface = volume->NthGeobodySurface(n); n++)
                surface->Edges()->AddBoundaryLoop(MakeTipLoop(model, surface->Surface()));
        }
    }
}
