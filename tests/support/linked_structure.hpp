#ifndef LINKED_STRUCTURE_HPP
#define LINKED_STRUCTURE_HPP

// Structure objects of every kind linked to each other, a well through them and
// a property group of a block unit: what the whole-model tests build, and the
// Java tests' model of every kind as well.

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaColor.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEdgeSet.h"
#include "StrovaFaultIntersection.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGeometry.h"
#include "StrovaHorizon.h"
#include "StrovaIJKCellPair.hpp"
#include "StrovaIJSurface.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaUnit.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"
#include "StrovaWellboreSurface.h"

namespace linked {

inline char *Text(const char *text)
{
    return const_cast<char *>(text);
}

struct Structure
{
    StrovaBlockUnit *upper, *lower;
    StrovaBlockUnitHorizonSurface *between;
    StrovaMacroVolume *volume;
    StrovaBlockUnitSide *side;
    StrovaGeobody *geobody;
    StrovaGeobodyPart *part;
    StrovaGeobodyVolume *body;
    StrovaFaultIntersection *intersection;
    StrovaReservoir *reservoir;
};

// Two block units of the block, upper (red, with a grid) in upperUnit and lower
// in lowerUnit, with a horizon surface of horizon between them; upper's macro
// volume with fault as its side, lease as an interior section, top, bottom and
// layer edge sets; a geobody whose part (blue) crosses upper and whose volume
// names fault and surface; the intersection of fault and lease; a reservoir of
// both units; two stair steps of upper's geometry on the fault.
inline Structure LinkStructure(StrovaContext *context, StrovaModel *model, StrovaBlock *block, StrovaUnit *upperUnit,
                               StrovaUnit *lowerUnit, StrovaHorizon *horizon, StrovaSection *fault,
                               StrovaSection *lease, StrovaSurface *surface)
{
    Structure s;
    s.upper = new StrovaBlockUnit(StrovaCoordinateSystem::LDF, block, upperUnit, 0.0f, 1.0f, 0, 3, 0.0f, 1.0f, 0, 3,
                                  0.0f, 1.0f, 0, 3, -999.0f);
    s.lower = new StrovaBlockUnit(block, lowerUnit);
    StrovaColor red(context, 200, 10, 20, Text("red"));
    s.upper->SetColor(red);

    s.between = new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, horizon, 0, 2, 0, 2, -999.0f,
                                                  StrovaSurface::HORIZON);
    s.between->SetBlockUnitAboveMe(s.upper);
    s.between->SetBlockUnitBelowMe(s.lower);
    s.upper->SetSurfaceBelowMe(s.between);
    s.lower->SetSurfaceAboveMe(s.between);

    s.volume = s.upper->NthMacroVolume(0);
    s.side = new StrovaBlockUnitSide(fault);
    s.volume->AddBlockUnitSide(s.side);
    s.side->EdgesObj();
    s.volume->AddInteriorSection(lease);
    s.volume->SetTopEdge(new StrovaEdgeSet(s.upper));
    s.volume->SetBottomEdge(new StrovaEdgeSet(s.upper));
    s.volume->AddKLayerEdge(new StrovaEdgeSet(s.upper));
    s.volume->AddILayerEdge(new StrovaEdgeSet(s.upper));
    s.volume->AddJLayerEdge(new StrovaEdgeSet(s.upper));

    s.geobody = new StrovaGeobody(Text("G1"), model);
    s.part = new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, s.geobody, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 2, 0.0f,
                                   1.0f, 0, 2, -999.0f);
    s.part->AddBlockUnit(s.upper);
    StrovaColor blue(context, 5, 6, 250, Text("blue"));
    s.part->SetColor(blue);
    s.body = s.part->NthGeobodyVolume(0);
    s.body->AddGeobodySurface(fault, StrovaGeobodySurface::SIDE);
    s.body->AddGeobodySurface(surface, StrovaGeobodySurface::TOP);
    s.body->NthGeobodySurface(0)->EdgesObj();
    s.body->NthGeobodySurface(1)->EdgesObj();
    s.body->AddKLayerEdge(new StrovaEdgeSet(s.geobody));

    s.intersection = new StrovaFaultIntersection(model, fault, lease);
    s.intersection->EdgesObj();
    s.reservoir = new StrovaReservoir(model, Text("R1"));
    s.reservoir->AddUnit(upperUnit);
    s.reservoir->AddUnit(lowerUnit);

    StrovaIJKCellPair *pairs = new StrovaIJKCellPair[2]{{0, 0, 0, 1, 1, 0, 0, 2}, {0, 1, 1, 3, 1, 1, 1, 4}};
    s.upper->GridGeometry(0)->SetStairSteppedSurface(fault->NthIJSurface(0), pairs, 2);
    return s;
}

struct Well
{
    StrovaWellbore *wellbore;
    StrovaWellboreSampling *regular, *listed;
};

// A well through the block unit: a regular sampling with a float and an int
// log, a depth list, a cell and a crossing of the fault. The trajectory copies
// its x, y, z and measured depths.
inline Well AddWell(StrovaModel *model, StrovaBlockUnit *through, StrovaSection *fault)
{
    Well w;
    float trajectory[12] = {0, 1, 2, 0, 1, 2, 0, 10, 20, 1000, 1010, 1020};
    w.wellbore = new StrovaWellbore(StrovaCoordinateSystem::LUF, model, Text("W1"), -999.0f, trajectory, 0, 3);
    w.regular = new StrovaWellboreSampling(w.wellbore, 4, 1000.0f, 0.5f);
    new StrovaWellboreProperty(w.regular, Text("GR"), Text("gamma"), Text("API"), -999.0f,
                               new float[4]{10.0f, 20.0f, 30.0f, 40.0f});
    new StrovaWellboreProperty(w.regular, Text("FAC"), Text("facies"), Text("code"), -1, new int[4]{1, 2, 2, 3});
    w.listed = new StrovaWellboreSampling(w.wellbore, 3, new float[3]{1000.0f, 1010.0f, 1020.0f});
    through->GridGeometry(0)->SetWellboreIntersection(w.wellbore, 1, 1, 0);
    new StrovaWellboreSurface(w.wellbore, fault->NthIJSurface(0), 0.25f, 0.5f, 1005.0f);
    return w;
}

struct Group
{
    StrovaProperty *porosity;
    StrovaPropertyGroup *group;
    StrovaModelPropertyGroup *modelGroup;
};

// A property of the block unit in a time step of its group, which a model
// property group names.
inline Group AddPropertyGroup(StrovaModel *model, StrovaBlockUnit *owner)
{
    Group g;
    g.porosity =
        new StrovaProperty(owner->GridGeometry(0), Text("PORO"), Text("porosity"), Text("frac"), -1.0f,
                           new float[8]{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, StrovaProperty::CELL_CENTERED);
    g.group = new StrovaPropertyGroup(Text("G1"), owner);
    StrovaTimeStepGroup *step = new StrovaTimeStepGroup("T1", g.group);
    step->AddProperty(g.porosity);
    g.modelGroup = new StrovaModelPropertyGroup(Text("MG"), model);
    g.modelGroup->AddGroup(g.group);
    return g;
}

} // namespace linked

#endif
