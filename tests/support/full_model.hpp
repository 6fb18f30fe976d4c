#ifndef FULL_MODEL_HPP
#define FULL_MODEL_HPP

// The structure fixture with every kind of structure object, linked to each
// other, with colours and every kind of edge-set stub.

#include "linked_structure.hpp"
#include "structure_fixture.hpp"

#include "StrovaReferenceSurface.h"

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
    // stair steps on the fault; a well and a property group.
    void Build()
    {
        second = new StrovaUnit(Text("U2"), model);
        fault = new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), model, StrovaSurface::FAULT, 0, 2, 0, 2,
                                  -999.0f);
        lease = new StrovaSection(StrovaCoordinateSystem::LUF, Text("L1"), model, StrovaSurface::LEASE_BOUNDARY, 0, 2,
                                  0, 2, -999.0f);
        reference =
            new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
        linked::Structure linkedStructure =
            linked::LinkStructure(&context, model, block, unit, second, horizon, fault, lease, reference);
        upper = linkedStructure.upper;
        lower = linkedStructure.lower;
        between = linkedStructure.between;
        geobody = linkedStructure.geobody;
        intersection = linkedStructure.intersection;
        wellbore = linked::AddWell(model, upper, fault).wellbore;
        linked::AddPropertyGroup(model, upper);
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
