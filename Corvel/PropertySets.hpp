#ifndef CORVEL_PROPERTYSETS_HPP
#define CORVEL_PROPERTYSETS_HPP

class StrovaSurface;
class StrovaIJSurface;
class StrovaGeobodyPart;
class StrovaGeometry;

class StrovaModel;
class StrovaLookup;

// A lookup of the model with `slots` slots whose codes 0 to 254 read itemFormat with the
// code ("Byte %d" gives "Byte 0", "Byte 1" …).
StrovaLookup *MakeLookup(StrovaModel *model, const char *name, int slots, const char *itemFormat);

// The class name Corvel gives the trim loop of a surface set's 3-D vector property.
extern const char *const kTipLoopClass;

// One property group "Test group" with one time step on the surface (cell values on its
// first IJ surface), filed under the model grouping "Surface group": a float, a byte, a
// short, a 2-D and a 3-D vector property, the last with a trim loop of class tipLoopClass
// around the surface (null gives an empty class name).
void MakeSurfacePropertySet(StrovaSurface *surface, const char *tipLoopClass = kTipLoopClass);

// The same five properties as node values on one IJ surface of its parent surface, in the
// group "Node Test group" under "Surface node group", with a history record.
void MakeSurfaceNodePropertySet(StrovaIJSurface *ijSurface, const char *tipLoopClass = kTipLoopClass);

// The five properties on a grid geometry of a geobody part, in "Test group" under
// "Geobody group"; no trim loop.
void MakeGeobodyPartPropertySet(StrovaGeobodyPart *part, StrovaGeometry *geometry);

#endif
