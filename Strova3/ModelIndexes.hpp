#ifndef MODEL_INDEXES_HPP
#define MODEL_INDEXES_HPP

// The model's deep lookups while it is relinked: each kind is indexed by
// identifier once, on first use, in the order of the search it stands for,
// for as long as a RelinkScope lives.

#include "ModelWalk.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaGeometry.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaTriangulatedSurface.h"

#include <unordered_map>

struct StrovaModel::RelinkIndex
{
    template <class T>
    struct Map
    {
        std::unordered_map<int, T *> objects;
        bool built = false;

        // Fill adds every object in walk order; the first of an identifier stays.
        template <class Fill>
        T *Find(int identifier, Fill fill)
        {
            if (!built) {
                fill([this](T *object) {
                    if (object != nullptr)
                        objects.emplace(object->Identifier(), object);
                });
                built = true;
            }
            auto found = objects.find(identifier);
            return found != objects.end() ? found->second : nullptr;
        }
    };

    Map<StrovaBlockUnit> blockUnits;
    Map<StrovaBlockUnitHorizonSurface> horizonSurfaces;
    Map<StrovaIJSurface> horizonIJSurfaces;
    Map<StrovaIJSurface> sectionIJSurfaces;
    Map<StrovaTriangulatedSurface> horizonTriangulated;
    Map<StrovaTriangulatedSurface> sectionTriangulated;
    Map<StrovaIJSurface> referenceIJSurfaces;
    Map<StrovaTriangulatedSurface> referenceTriangulated;
    Map<StrovaProperty> globalProperties;
};

// Indexes the deep lookups for as long as it lives; nested scopes share the
// outermost index.
class StrovaModel::RelinkScope
{
public:
    explicit RelinkScope(StrovaModel *modelIn) : model(modelIn), owner(model->relinkIndex == nullptr)
    {
        if (owner)
            model->relinkIndex = new RelinkIndex();
    }
    ~RelinkScope()
    {
        if (owner) {
            delete model->relinkIndex;
            model->relinkIndex = nullptr;
        }
    }
    RelinkScope(const RelinkScope &) = delete;
    RelinkScope &operator=(const RelinkScope &) = delete;

private:
    StrovaModel *model;
    bool owner;
};

template <class Surface, class Add>
void AddIJSurfaces(Surface *surface, Add &add)
{
    for (int k = 0; surface != nullptr && k < surface->IJSurfaceCount(); k++)
        add(surface->NthIJSurface(k));
}

// A geometry's properties, then its refinements', depth first: the order of its own search.
template <class Add>
void AddGeometryProperties(StrovaGeometry *geometry, Add &add)
{
    if (geometry == nullptr)
        return;
    for (int p = 0; p < geometry->PropertyCount(); p++)
        add(geometry->NthStrovaProperty(p));
    for (int n = 0; n < geometry->LGRCount(); n++)
        AddGeometryProperties(geometry->NthLGR(n), add);
}

template <class Surface, class Add>
void AddSurfaceProperties(Surface *surface, Add &add)
{
    for (int p = 0; surface != nullptr && p < surface->PropertyCount(); p++)
        add(surface->NthStrovaProperty(p));
}

// The model's own geometries' properties, then its blocks' (block unit by block unit), its
// geobodies' (part by part), its horizons' surfaces', its sections' and its reference
// surfaces': the order of GlobalPropertyIdentifiedBy's search.
template <class Add>
void AddGlobalProperties(StrovaModel *model, Add &add)
{
    EachTopGeometry(model, [&add](StrovaGeometry *geometry, GeometryHolder) { AddGeometryProperties(geometry, add); });
    EachSurface(model, [&add](StrovaSurface *surface) { AddSurfaceProperties(surface, add); });
}

#endif
