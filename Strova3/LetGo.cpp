/*
 * Clears the plain pointers that a model's objects hold to an object about to leave it. Each
 * method walks the possible holders, compares their pointers with the leaving object and nulls
 * those that match; it deletes nothing. Surface builds on IJSurface and TriangulatedSurface before
 * it visits the geometries, while Geometry gathers the leaving tree before it scans the nodes. The
 * calls belong before the object's deletion, because its refinements and partial surfaces are read
 * from it. A null model or object makes a call do nothing.
 */
#include "LetGo.hpp"
#include "ModelWalk.hpp"

#include "StrovaArrayByte.h"
#include "StrovaArrayShort.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeometry.h"
#include "StrovaGeometryUnit.h"
#include "StrovaHorizon.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaPolyLineNodeBUG.h"
#include "StrovaPolyLineNodeUV.h"
#include "StrovaPolyLineNodeUVT.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaTrimVertex.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"
#include "StrovaWireframe.h"
#include "cSetStrovaPolyLineNodeBUG.h"
#include "cSetStrovaPolyLineNodeUV.h"
#include "cSetStrovaPolyLineNodeUVT.h"

#include <algorithm>
#include <vector>

namespace {

// Every geometry of the model: its own, its block units' and its geobody
// parts', with their refinements.
template <class Visit>
void EachGeometry(StrovaModel *model, Visit visit)
{
    // The lambda drops the holder argument, so visitors take just a geometry, and passes each top
    // geometry on to the walk of its refinements.
    EachTopGeometry(model, [&visit](StrovaGeometry *top, GeometryHolder) { EachInTree(top, visit); });
}

// Every polyline node and trim vertex of the wireframes whose data are in
// memory; the others are relinked by identifier when they are read.
template <class Visit>
void EachNode(StrovaModel *model, Visit visit)
{
    for (int w = 0; w < model->WireframeCount(); w++) {
        StrovaWireframe *wireframe = model->NthStrovaWireframe(w);
        if (wireframe == nullptr || !wireframe->IsWireframeLoaded())
            continue;
        for (int l = 0; l < wireframe->PolyLineCount(); l++) {
            StrovaPolyLine *line = wireframe->NthStrovaPolyLine(l);
            // The null test sits in the loop condition, so a missing line gives no passes and the
            // walk goes on with the next one.
            for (int n = 0; line != nullptr && n < line->InnerNodeCount(); n++) {
                if (StrovaPolyLineNode *node = line->NthInnerNode(n))
                    visit(node);
            }
        }
        for (int v = 0; v < wireframe->VertexCount(); v++) {
            // A trim vertex is passed as a StrovaPolyLineNode, so one visitor serves both kinds.
            if (StrovaTrimVertex *vertex = wireframe->NthStrovaTrimVertex(v))
                visit(vertex);
        }
    }
}

} // namespace

void StrovaLetGo::IJSurface(StrovaModel *model, StrovaIJSurface *gone)
{
    if (model == nullptr || gone == nullptr)
        return;
    EachNode(model, [gone](StrovaPolyLineNode *node) {
        // The entry stays in the node's set and just its face is nulled, so the count and the
        // indices hold during the loop. The loop runs on after a match: a surface named by two
        // entries of one node is cleared in both.
        for (int n = 0; node->surfaceUVs != nullptr && n < node->surfaceUVs->Count(); n++) {
            StrovaPolyLineNodeUV *uv = node->surfaceUVs->NthObject(n);
            if (uv != nullptr && uv->face == gone)
                uv->face = nullptr;
        }
    });
}

void StrovaLetGo::TriangulatedSurface(StrovaModel *model, StrovaTriangulatedSurface *gone)
{
    if (model == nullptr || gone == nullptr)
        return;
    // The same walk as for IJ surfaces, over the separate set of triangulated parameterisations.
    EachNode(model, [gone](StrovaPolyLineNode *node) {
        for (int n = 0; node->tSurfUVs != nullptr && n < node->tSurfUVs->Count(); n++) {
            StrovaPolyLineNodeUVT *uv = node->tSurfUVs->NthObject(n);
            if (uv != nullptr && uv->face == gone)
                uv->face = nullptr;
        }
    });
}

void StrovaLetGo::Geometry(StrovaModel *model, StrovaGeometry *gone)
{
    if (model == nullptr || gone == nullptr)
        return;
    // The tree is gathered once, ahead of the node walk, so that one pass over the nodes clears
    // the geometry and its refinements together. For a geometry with two refinements each layer is
    // compared with up to three pointers.
    std::vector<StrovaGeometry *> tree;
    auto collect = [&tree](StrovaGeometry *geometry) { tree.push_back(geometry); };
    EachInTree(gone, collect);
    EachNode(model, [&tree](StrovaPolyLineNode *node) {
        for (int n = 0; node->layerParams != nullptr && n < node->layerParams->Count(); n++) {
            StrovaPolyLineNodeBUG *layer = node->layerParams->NthObject(n);
            if (layer != nullptr && std::find(tree.begin(), tree.end(), layer->geometry) != tree.end())
                layer->geometry = nullptr;
        }
    });
}

void StrovaLetGo::Unit(StrovaModel *model, StrovaUnit *gone)
{
    if (model == nullptr || gone == nullptr)
        return;
    EachGeometry(model, [gone](StrovaGeometry *geometry) {
        // No early exit: several units of one geometry, or of different geometries, may name the
        // same unit, and each must lose its pointer.
        for (int n = 0; n < geometry->GeometryUnitCount(); n++) {
            StrovaGeometryUnit *layers = geometry->NthGeometryUnit(n);
            if (layers != nullptr && layers->relatedUnit == gone)
                layers->relatedUnit = nullptr;
        }
    });
}

void StrovaLetGo::Lookup(StrovaModel *model, StrovaLookup *gone)
{
    if (model == nullptr || gone == nullptr)
        return;
    // The type tag is tested before the cast, since lookupTable is reached through the byte or the
    // short array class. Arrays with another tag, and properties without data, are left as they
    // are.
    auto forget = [](StrovaArray *data, StrovaLookup *lookup) {
        if (data == nullptr)
            return;
        if (data->IsA() == S_StrovaArrayByte) {
            StrovaArrayByte *bytes = static_cast<StrovaArrayByte *>(data);
            if (bytes->lookupTable == lookup)
                bytes->lookupTable = nullptr;
        } else if (data->IsA() == S_StrovaArrayShort) {
            StrovaArrayShort *shorts = static_cast<StrovaArrayShort *>(data);
            if (shorts->lookupTable == lookup)
                shorts->lookupTable = nullptr;
        }
    };
    // Arrays that may name the lookup hang in three places, walked in turn: properties of
    // geometries, properties of surfaces, and logs of wellbore samplings. A new holder of such
    // arrays needs a walk here too, or it would keep a dangling pointer.
    EachGeometry(model, [gone, &forget](StrovaGeometry *geometry) {
        for (int p = 0; p < geometry->PropertyCount(); p++) {
            if (StrovaProperty *property = geometry->NthStrovaProperty(p))
                forget(property->Data(), gone);
        }
    });
    EachSurface(model, [gone, &forget](StrovaSurface *surface) {
        for (int p = 0; surface != nullptr && p < surface->PropertyCount(); p++) {
            if (StrovaProperty *property = surface->NthStrovaProperty(p))
                forget(property->Data(), gone);
        }
    });
    for (int w = 0; w < model->WellboreCount(); w++) {
        StrovaWellbore *wellbore = model->NthStrovaWellbore(w);
        for (int s = 0; wellbore != nullptr && s < wellbore->WellboreSamplingCount(); s++) {
            StrovaWellboreSampling *sampling = wellbore->NthStrovaWellboreSampling(s);
            for (int p = 0; sampling != nullptr && p < sampling->WellborePropertyCount(); p++) {
                if (StrovaWellboreProperty *log = sampling->NthStrovaWellboreProperty(p))
                    forget(log->Data(), gone);
            }
        }
    }
}

void StrovaLetGo::Surface(StrovaModel *model, StrovaSurface *gone)
{
    if (model == nullptr || gone == nullptr)
        return;
    // Nodes name the partial surfaces, not the surface itself, so these go first, while it still
    // lists them. Each call walks the model's nodes again: three IJ surfaces and a triangulated
    // one make four walks. A null from either accessor is turned away by the called method's own
    // guard.
    for (int n = 0; n < gone->IJSurfaceCount(); n++)
        IJSurface(model, gone->NthIJSurface(n));
    TriangulatedSurface(model, gone->TriangulatedSurface());
    EachGeometry(model, [gone](StrovaGeometry *geometry) {
        // The cast brings both sides to StrovaSurface pointers for the comparison. The two
        // references are tested independently, so a geometry that names the surface in both loses
        // both.
        if (geometry->referenceSurface1 != nullptr && static_cast<StrovaSurface *>(geometry->referenceSurface1) == gone)
            geometry->referenceSurface1 = nullptr;
        if (geometry->referenceSurface2 != nullptr && static_cast<StrovaSurface *>(geometry->referenceSurface2) == gone)
            geometry->referenceSurface2 = nullptr;
    });
}
