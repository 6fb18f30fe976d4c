#ifndef TAVISH_DUMPS_HPP
#define TAVISH_DUMPS_HPP

// The object dumps, type names, value printers and history print of the
// inspector. Each writes a fixed set of lines through Print (Console.hpp).

class SKVString;
class StrovaArray;
class StrovaColorTable;
class StrovaCoordinateSystemAxis;
class StrovaEdgeSet;
class StrovaEventDescr;
class StrovaFaultIntersection;
class StrovaGeobody;
class StrovaGeobodyPart;
class StrovaGeobodySurface;
class StrovaGeobodyVolume;
class StrovaGeometry;
class StrovaGrid;
class StrovaGridAxis;
class StrovaHistory;
class StrovaModel;
class StrovaModelPropertyGroup;
class StrovaObject;
class StrovaProperty;
class StrovaPropertyGroup;
class StrovaSurface;
class StrovaTimeStepGroup;
class StrovaTrimLoop;

// The string's text; "" for none.
const char *TextOf(SKVString *string);

// The position of value (i, j, k) in the array's own layout: one value per
// cell for cell-centred arrays, per node otherwise, I fastest; axes the grid
// lacks take index 0. -1 when the index lies outside the array's values.
int ValueIndexOf(StrovaArray *array, int i, int j, int k);
// Loads the array's values when they are not in memory; whether they are now.
bool EnsureLoaded(StrovaArray *array);
// The node count along axis (from 0) of the grid; 0 for no grid or no such axis.
int AxisNodes(StrovaGrid *grid, int axis);

// The class name of a type code; "" for codes without one.
const char *TypeName(int typeCode);
// "locked" / "not locked".
const char *LockText(bool locked);
// From HowApplies(): "front", "back", "both", "not applicable", else "".
const char *SideText(int howApplies);
// From PropertyAttachedTo(): "cell-centered" ... "K2 Face", else "".
const char *LocationText(int attachedTo);
// "%s - %s - %s (%s,%s,%s)\n" of a property, with its own lock text.
void PrintPropertyLine(StrovaProperty *property);

void PrintObjectTypeAndId(const char *indent, StrovaObject *object);
void DumpHistory(const char *indent, StrovaHistory *history);
void DumpSurface(StrovaSurface *surface);
void DumpEdgeSet(StrovaModel *model, StrovaEdgeSet *edgeSet);
void DumpTrimLoop(StrovaModel *model, int loopIndex, StrovaTrimLoop *loop);
void DumpFaultIntersection(StrovaFaultIntersection *intersection);
void DumpEventDescr(StrovaEventDescr *event);
void DumpGeobody(StrovaGeobody *body);
void DumpGeobodyPart(StrovaGeobodyPart *part);
void DumpGeobodyVolume(StrovaGeobodyVolume *volume);
void DumpGeobodySurface(StrovaGeobodySurface *surface);
void DumpGeometry(StrovaGeometry *geometry);
void DumpGrid(StrovaGrid *grid);
void DumpGridAxis(StrovaGridAxis *axis);
void DumpCoordinateSystemAxis(StrovaCoordinateSystemAxis *axis);
void DumpColorTable(StrovaColorTable *table); // prints nothing for none
void DumpProperty(StrovaProperty *property);
void CheckPropertyTrimLoops(StrovaProperty *property);
void DumpTimeStepGroup(StrovaTimeStepGroup *group);
void DumpPropertyGroup(StrovaPropertyGroup *group);
void DumpModelPropertyGroup(StrovaModelPropertyGroup *group);
void ListModelPropertyGroups(StrovaModel *model);
void ListGlobalPropertyGroups(StrovaModel *model);

// One value of the property's array at the indexes that follow the text's
// first word (from 0); nothing when one is missing. The text is not changed.
// An index outside the array's own layout (cells or nodes) prints
// "Out of bounds\n". Values not in memory are loaded first.
void PrintValues1D(StrovaProperty *property, const char *text);
void PrintValues2D(StrovaProperty *property, const char *text);
void PrintValues3D(StrovaProperty *property, const char *text);

#endif
