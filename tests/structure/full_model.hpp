#ifndef FULL_MODEL_HPP
#define FULL_MODEL_HPP

// The structure fixture with every kind of structure object, linked to each
// other, with colours and every kind of edge-set stub.

#include "structure_fixture.hpp"

#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaColor.h"
#include "StrovaEdgeSet.h"
#include "StrovaFaultIntersection.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGeometry.h"
#include "StrovaIJKCellPair.hpp"
#include "StrovaIJSurface.h"
#include "StrovaMacroVolume.h"
#include "StrovaReferenceSurface.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"

class FullModelTest : public StructureTest
{
protected:
    void SetUp() override
    {
        StructureTest::SetUp();
        Build();
    }

    // Every kind, linked: two block units of one block in two units with a
    // horizon surface between them; a fault and a lease boundary, a reference
    // surface; sides, interior sections, top, bottom and layer edge sets; a
    // geobody whose part crosses the first block unit and whose volume names
    // a section and a reference surface; an intersection; a reservoir;
    // stair steps on the fault.
    void Build()
    {
        second = new StrovaUnit(Text("U2"), model);
        fault = new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), model, StrovaSurface::FAULT, 0, 2, 0, 2,
                                  -999.0f);
        lease = new StrovaSection(StrovaCoordinateSystem::LUF, Text("L1"), model, StrovaSurface::LEASE_BOUNDARY, 0, 2,
                                  0, 2, -999.0f);
        reference = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f,
                                               StrovaSurface::HORIZON);
        upper = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, unit, 0.0f, 1.0f, 0, 3, 0.0f, 1.0f, 0, 3, 0.0f,
                                    1.0f, 0, 3, -999.0f);
        lower = new StrovaBlockUnit(block, second);
        StrovaColor red(&context, 200, 10, 20, Text("red"));
        upper->SetColor(red);

        between = new StrovaBlockUnitHorizonSurface(
            StrovaCoordinateSystem::LUF, horizon, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
        between->SetBlockUnitAboveMe(upper);
        between->SetBlockUnitBelowMe(lower);
        upper->SetSurfaceBelowMe(between);
        lower->SetSurfaceAboveMe(between);

        StrovaMacroVolume *volume = upper->NthMacroVolume(0);
        StrovaBlockUnitSide *side = new StrovaBlockUnitSide(fault);
        volume->AddBlockUnitSide(side);
        side->EdgesObj();
        volume->AddInteriorSection(lease);
        volume->SetTopEdge(new StrovaEdgeSet(upper));
        volume->SetBottomEdge(new StrovaEdgeSet(upper));
        volume->AddKLayerEdge(new StrovaEdgeSet(upper));
        volume->AddILayerEdge(new StrovaEdgeSet(upper));
        volume->AddJLayerEdge(new StrovaEdgeSet(upper));

        geobody = new StrovaGeobody(Text("G1"), model);
        StrovaGeobodyPart *part = new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, geobody, 0.0f, 1.0f, 0, 2, 0.0f,
                                                        1.0f, 0, 2, 0.0f, 1.0f, 0, 2, -999.0f);
        part->AddBlockUnit(upper);
        StrovaColor blue(&context, 5, 6, 250, Text("blue"));
        part->SetColor(blue);
        StrovaGeobodyVolume *body = part->NthGeobodyVolume(0);
        body->AddGeobodySurface(fault, StrovaGeobodySurface::SIDE);
        body->AddGeobodySurface(reference, StrovaGeobodySurface::TOP);
        body->NthGeobodySurface(0)->EdgesObj();
        body->NthGeobodySurface(1)->EdgesObj();
        body->AddKLayerEdge(new StrovaEdgeSet(geobody));

        intersection = new StrovaFaultIntersection(model, fault, lease);
        intersection->EdgesObj();
        StrovaReservoir *reservoir = new StrovaReservoir(model, Text("R1"));
        reservoir->AddUnit(unit);
        reservoir->AddUnit(second);

        StrovaIJKCellPair *pairs = new StrovaIJKCellPair[2]{{0, 0, 0, 1, 1, 0, 0, 2}, {0, 1, 1, 3, 1, 1, 1, 4}};
        upper->GridGeometry(0)->SetStairSteppedSurface(fault->NthIJSurface(0), pairs, 2);
    }

    StrovaSection *fault = nullptr;
    StrovaSection *lease = nullptr;
    StrovaReferenceSurface *reference = nullptr;
    StrovaBlockUnit *upper = nullptr;
    StrovaBlockUnit *lower = nullptr;
    StrovaUnit *second = nullptr;
    StrovaBlockUnitHorizonSurface *between = nullptr;
    StrovaGeobody *geobody = nullptr;
    StrovaFaultIntersection *intersection = nullptr;
};


#endif
