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
#include "StrovaModelPropertyGroup.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"
#include "StrovaWellboreSurface.h"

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

        // A well through the upper block unit: a regular sampling with a
        // float and an int log, a depth list, a cell and a crossing of the fault.
        // The trajectory copies its x, y, z and measured depths.
        float trajectory[12] = {0, 1, 2, 0, 1, 2, 0, 10, 20, 1000, 1010, 1020};
        wellbore = new StrovaWellbore(StrovaCoordinateSystem::LUF, model, Text("W1"), -999.0f, trajectory, 0, 3);
        StrovaWellboreSampling *regular = new StrovaWellboreSampling(wellbore, 4, 1000.0f, 0.5f);
        new StrovaWellboreProperty(regular, Text("GR"), Text("gamma"), Text("API"), -999.0f,
                                   new float[4]{10.0f, 20.0f, 30.0f, 40.0f});
        new StrovaWellboreProperty(regular, Text("FAC"), Text("facies"), Text("code"), -1, new int[4]{1, 2, 2, 3});
        new StrovaWellboreSampling(wellbore, 3, new float[3]{1000.0f, 1010.0f, 1020.0f});
        upper->GridGeometry(0)->SetWellboreIntersection(wellbore, 1, 1, 0);
        new StrovaWellboreSurface(wellbore, fault->NthIJSurface(0), 0.25f, 0.5f, 1005.0f);

        // A property of the upper block unit in a time step of its group,
        // which a model property group names.
        StrovaProperty *porosity =
            new StrovaProperty(upper->GridGeometry(0), Text("PORO"), Text("porosity"), Text("frac"), -1.0f,
                               new float[8]{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f},
                               StrovaProperty::CELL_CENTERED);
        StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("G1"), upper);
        StrovaTimeStepGroup *step = new StrovaTimeStepGroup("T1", group);
        step->AddProperty(porosity);
        StrovaModelPropertyGroup *modelGroup = new StrovaModelPropertyGroup(Text("MG"), model);
        modelGroup->AddGroup(group);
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
    StrovaWellbore *wellbore = nullptr;
};


#endif
