#ifndef LETGO_HPP
#define LETGO_HPP

// What the objects of a model let go of when an object they name without a
// bag of referrers leaves the model: a surface with its IJ and triangulated
// surfaces, a geometry with its refinements, a unit or a lookup. The Drop
// and Delete members that take such an object out of a living model call
// these first; the referrers that hold a pointer to it keep their stored
// identifier, if any, and no longer the pointer, so that they answer null
// and relink to nothing.

class StrovaModel;
class StrovaIJSurface;
class StrovaTriangulatedSurface;
class StrovaGeometry;
class StrovaUnit;
class StrovaLookup;
class StrovaSurface;

struct StrovaLetGo
{
    // Parameterisations of the polyline nodes and trim vertices of the
    // model's loaded wireframes (the others relink by identifier when read).
    static void IJSurface(StrovaModel *model, StrovaIJSurface *gone);
    static void TriangulatedSurface(StrovaModel *model, StrovaTriangulatedSurface *gone);
    // The geometry and its refinements: the nodes' layer parameterisations.
    static void Geometry(StrovaModel *model, StrovaGeometry *gone);
    // The geometry units of every geometry of the model.
    static void Unit(StrovaModel *model, StrovaUnit *gone);
    // The byte and 16-bit arrays of every property and log of the model.
    static void Lookup(StrovaModel *model, StrovaLookup *gone);
    // The surface's IJ and triangulated surfaces, and the geometries that
    // stand on it (horizon surfaces are reference surfaces too).
    static void Surface(StrovaModel *model, StrovaSurface *gone);
};

#endif
