#ifndef MODELWALK_HPP
#define MODELWALK_HPP

// Walks over the objects of a model that several owners hold: geometries
// (the model's own, its block units' and its geobody parts') and surfaces
// (horizon surfaces, sections and reference surfaces). Searches that stop at
// the first match rely on the orders given here.

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeometry.h"
#include "StrovaHorizon.h"
#include "StrovaModel.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"

// Who holds a geometry at the top of its tree of refinements.
enum class GeometryHolder
{
    Model,
    BlockUnit,
    GeobodyPart
};

// visit(geometry, holder) for the geometries at the top of their trees: the
// model's own, then its blocks' block units', then its geobodies' parts'.
template <class Visit>
void EachTopGeometry(StrovaModel *model, Visit visit)
{
    for (int i = 0; i < model->GeometryCount(); i++)
        visit(model->GridGeometry(i), GeometryHolder::Model);
    for (int b = 0; b < model->BlockCount(); b++) {
        StrovaBlock *block = model->NthStrovaBlock(b);
        for (int u = 0; block != nullptr && u < block->BlockUnitCount(); u++) {
            StrovaBlockUnit *blockUnit = block->NthStrovaBlockUnit(u);
            for (int i = 0; blockUnit != nullptr && i < blockUnit->GeometryCount(); i++)
                visit(blockUnit->GridGeometry(i), GeometryHolder::BlockUnit);
        }
    }
    for (int g = 0; g < model->GeobodyCount(); g++) {
        StrovaGeobody *geobody = model->NthStrovaGeobody(g);
        for (int p = 0; geobody != nullptr && p < geobody->GeobodyPartCount(); p++) {
            StrovaGeobodyPart *part = geobody->NthBodyPart(p);
            for (int i = 0; part != nullptr && i < part->GeometryCount(); i++)
                visit(part->GridGeometry(i), GeometryHolder::GeobodyPart);
        }
    }
}

// visit(geometry) for the geometry and its refinements, depth first.
template <class Visit>
void EachInTree(StrovaGeometry *geometry, Visit &visit)
{
    if (geometry == nullptr)
        return;
    visit(geometry);
    for (int n = 0; n < geometry->LGRCount(); n++)
        EachInTree(geometry->NthLGR(n), visit);
}

// The horizons' surfaces, horizon by horizon.
template <class Visit>
void EachHorizonSurface(StrovaModel *model, Visit visit)
{
    for (int h = 0; h < model->HorizonCount(); h++) {
        StrovaHorizon *horizon = model->NthStrovaHorizon(h);
        for (int s = 0; horizon != nullptr && s < horizon->BlockUnitHorizonSurfaceCount(); s++)
            visit(horizon->NthStrovaBlockUnitHorizonSurface(s));
    }
}

// visit(surface) for every surface: the horizon surfaces, then the sections,
// then the reference surfaces.
template <class Visit>
void EachSurface(StrovaModel *model, Visit visit)
{
    EachHorizonSurface(model, [&visit](StrovaBlockUnitHorizonSurface *surface) { visit(surface); });
    for (int i = 0; i < model->SectionCount(); i++)
        visit(model->NthStrovaSection(i));
    for (int i = 0; i < model->ReferenceSurfaceCount(); i++)
        visit(model->NthStrovaReferenceSurface(i));
}

#endif
