// The numbers of these enumerations are what users' model and side files hold: a value
// changed here would make every existing file read as something else. Each is pinned so
// that such a change fails the build instead.

#include "StrovaColorTable.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeometry.h"
#include "StrovaGridAxis.h"
#include "StrovaObject.h"
#include "StrovaPolyLineNode.h"
#include "StrovaProperty.h"
#include "StrovaSurface.h"
#include "StrovaSurfaceCell.h"
#include "StrovaTrimEdge.h"

// Type codes, stored with history links, logical order entries, lookup items, property
// data and polyline nodes.
static_assert(S_TOMBSTONE == 0, "stored type code");
// The checks run while compiling and this source defines no function or data. Taking it out of the
// build would therefore still link, and the numbers would go unchecked without any sign of it.
static_assert(S_StrovaObject == 1, "stored type code");
// The codes also steer casts in memory: StrovaArray::Relink asks its parent
// IsOfType(S_StrovaModel) and, on yes, casts it to StrovaModel with no further test. Two types
// sharing a number would make such a cast wrong.
static_assert(S_StrovaModel == 2, "stored type code");
static_assert(S_StrovaBlock == 3, "stored type code");
static_assert(S_StrovaUnit == 4, "stored type code");
static_assert(S_StrovaHorizon == 5, "stored type code");
static_assert(S_StrovaSection == 6, "stored type code");
static_assert(S_StrovaBlockUnit == 7, "stored type code");
static_assert(S_StrovaBlockUnitSide == 8, "stored type code");
static_assert(S_StrovaProperty == 9, "stored type code");
static_assert(S_StrovaPropertyGroup == 10, "stored type code");
static_assert(S_StrovaBlockUnitHorizonSurface == 11, "stored type code");
static_assert(S_StrovaWellbore == 12, "stored type code");
static_assert(S_StrovaWellboreProperty == 13, "stored type code");
// Where enumerators take their numbers by position, one inserted before this one turns 14 into 15
// and shifts everything after it as well. A long run of failures then has one cause, found just
// before the first line that fails.
static_assert(S_StrovaGrid == 14, "stored type code");
static_assert(S_StrovaGridAxis == 15, "stored type code");
// A StrovaArray read from a file sets isA to this code, and its IsOfType answers yes to it before
// passing other codes on to StrovaObject.
static_assert(S_StrovaArray == 16, "stored type code");
static_assert(S_StrovaTripletArray == 17, "stored type code");
static_assert(S_StrovaCoordinateSystemAxis == 18, "stored type code");
static_assert(S_StrovaVertex == 19, "stored type code");
static_assert(S_StrovaCoordinateSystem == 20, "stored type code");
static_assert(S_StrovaSurface == 21, "stored type code");
static_assert(S_StrovaDoubletArray == 22, "stored type code");
static_assert(S_StrovaTrimVertex == 23, "stored type code");
static_assert(S_StrovaEdgeSet == 24, "stored type code");
static_assert(S_StrovaTrimEdge == 25, "stored type code");
static_assert(S_StrovaPolyLine == 26, "stored type code");
static_assert(S_StrovaPolyLineNode == 27, "stored type code");
static_assert(S_StrovaPolyLineNodeUV == 28, "stored type code");
static_assert(S_StrovaGeometry == 29, "stored type code");
static_assert(S_StrovaSurfaceCell == 30, "stored type code");
static_assert(S_StrovaWellboreSampling == 31, "stored type code");
static_assert(S_StrovaWellboreSurface == 32, "stored type code");
static_assert(S_StrovaWellboreCell == 33, "stored type code");
static_assert(S_StrovaReferenceSurface == 34, "stored type code");
static_assert(S_StrovaLookup == 35, "stored type code");
static_assert(S_StrovaLookupItem == 36, "stored type code");
static_assert(S_StrovaLookupString == 37, "stored type code");
static_assert(S_StrovaLookupTable == 38, "stored type code");
static_assert(S_StrovaArrayDouble == 39, "stored type code");
static_assert(S_StrovaArrayByte == 40, "stored type code");
static_assert(S_StrovaArrayShort == 41, "stored type code");
// The codes named S_StrovaArray... do not form one run: 39, 40 and 41 are followed by this trim
// loop at 42, then 43, 51, 52 and 75. A range test such as 39 to 43 would take a trim loop for an
// array, so ask IsOfType instead.
static_assert(S_StrovaTrimLoop == 42, "stored type code");
static_assert(S_StrovaArrayFloat == 43, "stored type code");
static_assert(S_StrovaMacroVolume == 44, "stored type code");
static_assert(S_StrovaModelPropertyGroup == 45, "stored type code");
static_assert(S_StrovaTimeStepGroup == 46, "stored type code");
static_assert(S_StrovaBitArray == 47, "stored type code");
static_assert(S_StrovaColor == 48, "stored type code");
static_assert(S_StrovaHistory == 49, "stored type code");
static_assert(S_StrovaHistoryObject == 50, "stored type code");
static_assert(S_StrovaArray2dVector == 51, "stored type code");
static_assert(S_StrovaArray3dVector == 52, "stored type code");
static_assert(S_StrovaColorTable == 53, "stored type code");
static_assert(S_StrovaColorTableList == 54, "stored type code");
static_assert(S_StrovaGeobody == 55, "stored type code");
static_assert(S_StrovaGeobodyPart == 56, "stored type code");
static_assert(S_StrovaGeobodySurface == 57, "stored type code");
static_assert(S_StrovaGeobodyVolume == 58, "stored type code");
static_assert(S_StrovaSurfaceToGrid == 59, "stored type code");
// An enumerator must keep its place even when nothing creates its type any more. With numbering by
// position, removing this one would slide S_StrovaIJSurface from 61 to 60, and a stored 60 would
// then read as that type.
static_assert(S_StrovaPolyLineNodeBUG == 60, "stored type code");
static_assert(S_StrovaIJSurface == 61, "stored type code");
static_assert(S_StrovaCellShape == 62, "stored type code");
static_assert(S_StrovaEventDescr == 63, "stored type code");
static_assert(S_StrovaLogicalOrder == 64, "stored type code");
static_assert(S_StrovaFaultIntersection == 65, "stored type code");
static_assert(S_StrovaPolyLineNodeAvatar == 66, "stored type code");
static_assert(S_StrovaWireframeStub == 67, "stored type code");
// A stub's code cannot be computed from the code of the type it is named after, because the
// distance varies: S_StrovaPolyLine is 26 and its stub 68 (42 apart), S_StrovaTrimLoop is 42 and
// its stub 72 (30 apart). Map between them by name.
static_assert(S_StrovaPolyLineStub == 68, "stored type code");
static_assert(S_StrovaPolyLineNodeAvatarStub == 69, "stored type code");
static_assert(S_StrovaTrimVertexStub == 70, "stored type code");
static_assert(S_StrovaEdgeSetStub == 71, "stored type code");
static_assert(S_StrovaTrimLoopStub == 72, "stored type code");
static_assert(S_StrovaWireframe == 73, "stored type code");
static_assert(S_StrovaWireframeOwner == 74, "stored type code");
static_assert(S_StrovaArrayInt == 75, "stored type code");
static_assert(S_StrovaGeometryUnit == 76, "stored type code");
static_assert(S_StrovaReservoir == 77, "stored type code");
static_assert(S_StrovaQuadrupletArray == 78, "stored type code");
static_assert(S_StrovaPolyLineNodeUVT == 79, "stored type code");
static_assert(S_StrovaStairSteppedFault == 80, "stored type code");
// The codes run from 0 to 81 without a gap, so 82 is the next one free. A type added after this
// one passes every check here without being pinned itself; it needs its own line before files are
// written with it.
static_assert(S_StrovaLogicalOrderEntry == 81, "stored type code");

// Trim edge directions.
static_assert(S_RIGHT_TO_LEFT == 0, "stored value");
// With 0 for right to left, a direction field that was merely zeroed reads as a valid direction
// and cannot be told from one that was set.
static_assert(S_LEFT_TO_RIGHT == 1, "stored value");

// Colour table roles.
static_assert(StrovaColorTable::ALL == 0, "stored value");
// ALL takes 0, so the single colours count from 1. An array holding just red, green and blue needs
// the role less one as its index: BLUE is 3 and lands on index 2.
static_assert(StrovaColorTable::RED == 1, "stored value");
static_assert(StrovaColorTable::GREEN == 2, "stored value");
static_assert(StrovaColorTable::BLUE == 3, "stored value");

// Display orientations of coordinate systems and grids.
static_assert(StrovaCoordinateSystem::LUF == 0, "stored value");
// The eight values are a sum of three parts: 4 when the first letter is R, 2 when the second is D,
// 1 when the third is B. RUB is 4 + 0 + 1 = 5 and LDF is 0 + 2 + 0 = 2. A reordering would break
// this pattern as well as the stored files.
static_assert(StrovaCoordinateSystem::LUB == 1, "stored value");
static_assert(StrovaCoordinateSystem::LDF == 2, "stored value");
static_assert(StrovaCoordinateSystem::LDB == 3, "stored value");
static_assert(StrovaCoordinateSystem::RUF == 4, "stored value");
static_assert(StrovaCoordinateSystem::RUB == 5, "stored value");
static_assert(StrovaCoordinateSystem::RDF == 6, "stored value");
static_assert(StrovaCoordinateSystem::RDB == 7, "stored value");

// Roles of geobody surfaces.
static_assert(StrovaGeobodySurface::TOP == 0, "stored value");
static_assert(StrovaGeobodySurface::BOTTOM == 1, "stored value");
static_assert(StrovaGeobodySurface::SIDE == 2, "stored value");
static_assert(StrovaGeobodySurface::INTERIOR == 3, "stored value");
// UNKNOWN is 4 here but 3 in StrovaGridAxis, so the class name in front matters and the bare
// number cannot be carried from one to the other.
static_assert(StrovaGeobodySurface::UNKNOWN == 4, "stored value");

// Geometry kinds: refinement, refined grid, grid, column vertex objects, cell status (in the status bits) and lap.
static_assert(StrovaGeometry::S_NOT_LGR == 0, "stored value");
static_assert(StrovaGeometry::S_RULE_BASED == 1, "stored value");
static_assert(StrovaGeometry::S_WEIGHT_BASED == 2, "stored value");
static_assert(StrovaGeometry::S_UNCONSTRAINED == 3, "stored value");
// The two NOSPAN kinds lie 3 above their plain ones: 1 + 3 = 4 for rule based, 2 + 3 = 5 for
// weight based. S_UNCONSTRAINED at 3 has no such partner.
static_assert(StrovaGeometry::S_RULE_BASED_NOSPAN == 4, "stored value");
static_assert(StrovaGeometry::S_WEIGHT_BASED_NOSPAN == 5, "stored value");
// Counting starts again at 0 for each kind of value in this class. A stored 2 may mean
// S_WEIGHT_BASED, S_UNSTRUCTURED_TETRAHEDRAL, S_CONFORMABLE, S_COORDINATE_LINE or S_TRUNCATED;
// what it means depends on the field it was read from.
static_assert(StrovaGeometry::S_STRUCTURED_CPG == 0, "stored value");
static_assert(StrovaGeometry::S_STRUCTURED_RADIAL == 1, "stored value");
static_assert(StrovaGeometry::S_UNSTRUCTURED_TETRAHEDRAL == 2, "stored value");
static_assert(StrovaGeometry::S_UNSTRUCTURED_2D_POLYHEDRAL == 3, "stored value");
static_assert(StrovaGeometry::S_UNSTRUCTURED_3D_POLYHEDRAL == 4, "stored value");
static_assert(StrovaGeometry::S_XY_ORTHOGONAL == 0, "stored value");
static_assert(StrovaGeometry::S_SQUASHED_ORTHOGONAL == 1, "stored value");
static_assert(StrovaGeometry::S_CONFORMABLE == 2, "stored value");
static_assert(StrovaGeometry::S_EQUAL_AXIS == 0, "stored value");
static_assert(StrovaGeometry::S_UNEQUAL_AXIS == 1, "stored value");
static_assert(StrovaGeometry::S_COORDINATE_LINE == 2, "stored value");
static_assert(StrovaGeometry::S_COORDINATE_POLYLINE == 3, "stored value");
static_assert(StrovaGeometry::S_SPLIT_LINE == 4, "stored value");
static_assert(StrovaGeometry::S_SPLINE_LINE == 5, "stored value");
// Zero is the active state, so status bits that were cleared describe an active cell.
static_assert(StrovaGeometry::S_ACTIVE == 0, "stored value");
static_assert(StrovaGeometry::S_INACTIVE == 1, "stored value");
static_assert(StrovaGeometry::S_TRUNCATED == 2, "stored value");
// The states are numbers, not flags to be combined. 3 has the bits of both S_INACTIVE (1) and
// S_TRUNCATED (2) but is a state of its own, so testing a single bit would confuse them; compare
// the whole value. The four states fill two bits exactly, and a fifth, 4, would need a third.
static_assert(StrovaGeometry::S_INACTIVATED_BY_PILLAR == 3, "stored value");
static_assert(StrovaGeometry::S_ONLAP == 0, "stored value");
static_assert(StrovaGeometry::S_OFFLAP == 1, "stored value");

// Grid axis positions.
static_assert(StrovaGridAxis::I_AXIS == 0, "stored value");
static_assert(StrovaGridAxis::J_AXIS == 1, "stored value");
static_assert(StrovaGridAxis::K_AXIS == 2, "stored value");
// UNKNOWN lies just past the three axes, so it must be ruled out before the value indexes anything
// that holds one element per axis.
static_assert(StrovaGridAxis::UNKNOWN == 3, "stored value");

// Layer kinds of polyline nodes.
static_assert(StrovaPolyLineNode::I_SECTION == 0, "stored value");
static_assert(StrovaPolyLineNode::J_SECTION == 1, "stored value");
// I, J and K have the same numbers here as the axes in StrovaGridAxis: 0, 1 and 2.
static_assert(StrovaPolyLineNode::K_SLICE == 2, "stored value");

// Property sides and attachment points.
static_assert(StrovaProperty::FRONT == 0, "stored value");
static_assert(StrovaProperty::BACK == 1, "stored value");
static_assert(StrovaProperty::BOTH == 2, "stored value");
static_assert(StrovaProperty::NA == 3, "stored value");
// Cell centred is 0 here, while the cellCentered flag that StrovaArray writes to its record is 1
// for cell centred. Neither can be stored or compared in place of the other.
static_assert(StrovaProperty::CELL_CENTERED == 0, "stored value");
static_assert(StrovaProperty::FACE_CENTERED == 1, "stored value");
static_assert(StrovaProperty::NODE_CENTERED == 2, "stored value");
// The faces follow the three centrings in pairs, as 3 + 2 * axis + side, with the axis numbered as
// in StrovaGridAxis and the side 0 or 1. K1_FACE is 3 + 2 * 2 + 0 = 7 and J2_FACE is 3 + 2 * 1 + 1
// = 6.
static_assert(StrovaProperty::I1_FACE == 3, "stored value");
static_assert(StrovaProperty::I2_FACE == 4, "stored value");
static_assert(StrovaProperty::J1_FACE == 5, "stored value");
static_assert(StrovaProperty::J2_FACE == 6, "stored value");
static_assert(StrovaProperty::K1_FACE == 7, "stored value");
static_assert(StrovaProperty::K2_FACE == 8, "stored value");

// Surface kinds.
static_assert(StrovaSurface::AUXILLIARY == 0, "stored value");
static_assert(StrovaSurface::FAULT == 1, "stored value");
static_assert(StrovaSurface::UNCONFORMITY == 2, "stored value");
static_assert(StrovaSurface::LEASE_BOUNDARY == 3, "stored value");
// Surface kinds and type codes are separate numberings: HORIZON is 4 here, whereas S_StrovaHorizon
// is 5 and type code 4 is S_StrovaUnit.
static_assert(StrovaSurface::HORIZON == 4, "stored value");
static_assert(StrovaSurface::OIL_CONTACT == 5, "stored value");
static_assert(StrovaSurface::GAS_CONTACT == 6, "stored value");
static_assert(StrovaSurface::WATER_CONTACT == 7, "stored value");
static_assert(StrovaSurface::SALT_DOME == 8, "stored value");

// Sides of surface cells.
static_assert(StrovaSurfaceCell::FRONT == 0, "stored value");
// These two agree with FRONT and BACK of StrovaProperty, but they are separate enumerations, so
// each is pinned by itself. BOTH (2) and NA (3) of StrovaProperty have no counterpart pinned for a
// surface cell.
static_assert(StrovaSurfaceCell::BACK == 1, "stored value");
