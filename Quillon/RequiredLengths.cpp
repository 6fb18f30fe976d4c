#include "WrapperTables.h"

// How much of each Java array a library member reads or writes, so that the native method
// can refuse a short array or a window outside it before the library runs over its end.
// Counts are computed as 64-bit values (products through sjniTimes, which cannot wrap);
// a negative count or offset is refused as well.
namespace {

// The node count of a typed array's or coordinate array's grid, 0 without a grid.
#define GRID_NODES(cellCentered)                                                                                       \
    "(myObject->Grid() != 0 ? (jlong)myObject->Grid()->NodeCount(" cellCentered ") : (jlong)0)"

// Counts of 0 or less read nothing.
#define AT_LEAST_ZERO(count) "(" count " > 0 ? (jlong)" count " : (jlong)0)"

// The nodes of a new two-axis grid, 0 when either count is 0 or less.
#define NEW_GRID_NODES "(i_count > 0 && j_count > 0 ? sjniTimes(i_count, j_count) : (jlong)0)"

// The Z values a new grid reads, none when a regular axis of it computes Z.
#define NEW_GRID_Z "(sjniComputesZ(i_axis, j_axis) ? (jlong)0 : " NEW_GRID_NODES ")"

// The node count of a geometry's third axis, K.
#define GEOMETRY_K(geometry) "sjniAxisNodes(" geometry "->Grid(), 2)"

} // namespace

const std::vector<RequiredLength> &RequiredLengths()
{
    static const std::vector<RequiredLength> table = {
        // Typed arrays: windows of AllValues, and SetValue reads the grid's node count.
        {"StrovaArrayFloat", "AllValues", "buffer", "offset", "valueCount"},
        {"StrovaArrayInt", "AllValues", "buffer", "offset", "valueCount"},
        {"StrovaArrayShort", "AllValues", "buffer", "offset", "valueCount"},
        {"StrovaArrayByte", "AllValues", "buffer", "offset", "valueCount"},
        {"StrovaArrayDouble", "AllValues", "buffer", "offset", "valueCount"},
        {"StrovaArray2dVector", "AllValues", "buffer", "offset", "valueCount"},
        {"StrovaArray3dVector", "AllValues", "buffer", "offset", "valueCount"},
        {"StrovaArrayFloat", "SetValue", "valueArray", "", GRID_NODES("myObject->CellCentered()")},
        {"StrovaArrayInt", "SetValue", "valueArray", "", GRID_NODES("myObject->CellCentered()")},
        {"StrovaArrayShort", "SetValue", "valueArray", "", GRID_NODES("myObject->CellCentered()")},
        {"StrovaArrayByte", "SetValue", "valueArray", "", GRID_NODES("myObject->CellCentered()")},
        {"StrovaArrayDouble", "SetValue", "valueArray", "", GRID_NODES("myObject->CellCentered()")},
        {"StrovaArray2dVector", "SetValue", "valueArray", "", GRID_NODES("myObject->CellCentered()")},
        {"StrovaArray3dVector", "SetValue", "valueArray", "", GRID_NODES("myObject->CellCentered()")},
        // Fragments: their box's node count.
        {"StrovaArrayFragmentFloat", "AllValues", "buffer", "offset", "valueCount"},
        {"StrovaArrayFragmentFloat", "SetValue", "valueArray", "", "(jlong)myObject->NodeCount()"},
        {"StrovaArrayFragmentInt", "SetValue", "valueArray", "", "(jlong)myObject->NodeCount()"},
        {"StrovaArrayFragmentShort", "SetValue", "valueArray", "", "(jlong)myObject->NodeCount()"},
        {"StrovaArrayFragmentByte", "SetValue", "valueArray", "", "(jlong)myObject->NodeCount()"},
        {"StrovaArrayFragment2dVector", "SetValue", "valueArray", "", "(jlong)myObject->NodeCount()"},
        {"StrovaArrayFragment3dVector", "SetValue", "valueArray", "", "(jlong)myObject->NodeCount()"},
        // Coordinate arrays: three (four) blocks of the grid's node count, or one block.
        {"StrovaTripletArray", "StrovaTripletArray", "valueArray", "",
         "(existingGrid != 0 ? 3 * (jlong)existingGrid->NodeCount(0) : (jlong)0)"},
        {"StrovaQuadrupletArray", "StrovaQuadrupletArray", "valueArray", "",
         "(existingGrid != 0 ? 4 * (jlong)existingGrid->NodeCount(0) : (jlong)0)"},
        {"StrovaTripletArray", "SetValue", "valueArray", "", "3 * " GRID_NODES("0")},
        {"StrovaQuadrupletArray", "SetValue", "valueArray", "", "4 * " GRID_NODES("0")},
        {"StrovaTripletArray", "SetXValue", "valueArray", "", GRID_NODES("0")},
        {"StrovaTripletArray", "SetYValue", "valueArray", "", GRID_NODES("0")},
        {"StrovaTripletArray", "SetZValue", "valueArray", "", GRID_NODES("0")},
        {"StrovaTripletArray", "AssignXValue", "valueArray", "", GRID_NODES("0")},
        {"StrovaTripletArray", "AssignYValue", "valueArray", "", GRID_NODES("0")},
        {"StrovaTripletArray", "AssignZValue", "valueArray", "", GRID_NODES("0")},
        {"StrovaQuadrupletArray", "SetMDValue", "valueArray", "", GRID_NODES("0")},
        {"StrovaQuadrupletArray", "AssignMDValue", "valueArray", "", GRID_NODES("0")},
        {"StrovaTripletArray", "XValues", "buffer", "offset", "valueCount"},
        {"StrovaTripletArray", "YValues", "buffer", "offset", "valueCount"},
        {"StrovaTripletArray", "ZValues", "buffer", "offset", "valueCount"},
        {"StrovaQuadrupletArray", "MDValues", "buffer", "offset", "valueCount"},
        // Float grids and tables made over the caller's values.
        {"SKV2DArray", "SKV2DArray", "valuesIn", "", "sjniTimes(maxIin, maxJin)"},
        {"SKV3DArray", "SKV3DArray", "valuesIn", "", "sjniTimes(sjniTimes(maxIin, maxJin), maxKin)"},
        {"StrovaLookupTable", "StrovaLookupTable", "tableIn", "", "2 * (jlong)rowsIn"},
        {"StrovaWellboreSampling", "StrovaWellboreSampling", "values", "", "count"},
        {"StrovaWellbore", "StrovaWellbore", "quadrupletArray", "", "4 * (jlong)i_count"},
        // Cell indices written into the caller's array.
        {"StrovaWellboreCell", "CellIndex", "returnArray", "", "returnArraySize"},
        {"StrovaSurfaceCell", "CellIndex", "returnArray", "", "arraySize"},
        // Triangulated surfaces from triples of coordinates and vertex positions.
        {"StrovaSurface", "CreateTriangulatedSurface", "coordinates", "", "3 * (jlong)vertexCount"},
        {"StrovaSurface", "CreateTriangulatedSurface", "faceNdxs", "", "3 * (jlong)faceCount"},
        // Surfaces over a new grid: its Z values, or blocks of X, Y and Z values of a grid
        // that follows no coordinate-system axis. Surfaces over the model's first two axes
        // read Z values only.
        {"StrovaSurface", "StrovaSurface/15", "values", "", NEW_GRID_Z},
        {"StrovaIJSurface", "StrovaIJSurface/14", "values", "", NEW_GRID_Z},
        {"StrovaReferenceSurface", "StrovaReferenceSurface/16", "values", "", NEW_GRID_Z},
        {"StrovaReferenceSurface", "StrovaReferenceSurface/13", "values", "", NEW_GRID_NODES},
        {"StrovaBlockUnitHorizonSurface", "StrovaBlockUnitHorizonSurface/13", "valueTriplets", "", NEW_GRID_NODES},
        {"StrovaSurface", "StrovaSurface/9", "tripletArray", "", "3 * " NEW_GRID_NODES},
        {"StrovaIJSurface", "StrovaIJSurface/8", "tripletArray", "", "3 * " NEW_GRID_NODES},
        {"StrovaReferenceSurface", "StrovaReferenceSurface/9", "tripletArray", "", "3 * " NEW_GRID_NODES},
        {"StrovaBlockUnitHorizonSurface", "StrovaBlockUnitHorizonSurface/9", "valueTriplets", "",
         "3 * " NEW_GRID_NODES},
        {"StrovaSection", "StrovaSection/10", "tripletArray", "", "3 * " NEW_GRID_NODES},
        // Grid geometries.
        {"StrovaGeometry", "SetSurfaceIntersection", "iList", "", AT_LEAST_ZERO("listLength")},
        {"StrovaGeometry", "SetSurfaceIntersection", "jList", "", AT_LEAST_ZERO("listLength")},
        {"StrovaGeometry", "SetSurfaceIntersection", "uvs", "", "8"},
        {"StrovaGeometry", "SetStairSteppedSurface", "cellPairs", "", AT_LEAST_ZERO("arrayLength")},
        // Column layouts: the whole grid I x J x K, a Z stack K, a coordinate line's middle
        // depths K - 2, a coordinate polyline 3 x K.
        {"StrovaGeometry", "SetZValue/1", "value", "", GRID_NODES("0")},
        {"StrovaGeometry", "SetZValue/3", "value", "", GEOMETRY_K("myObject")},
        {"StrovaGeometry", "SetCoordinateLine", "middleZvalues", "",
         "(" GEOMETRY_K("myObject") " > 2 ? " GEOMETRY_K("myObject") " - 2 : (jlong)0)"},
        {"StrovaGeometry", "SetCoordinatePolyLine", "values", "", "3 * " GEOMETRY_K("myObject")},
        {"StrovaPillar", "ZStack", "newZValues", "", GEOMETRY_K("geometry")},
        // Refinements: a count per parent cell of each axis, or the weights given.
        {"StrovaGeometry", "StrovaGeometry", "refinedICountArrayin", "", AT_LEAST_ZERO("parentICountin")},
        {"StrovaGeometry", "StrovaGeometry", "refinedJCountArrayin", "", AT_LEAST_ZERO("parentJCountin")},
        {"StrovaGeometry", "StrovaGeometry", "refinedKCountArrayin", "", AT_LEAST_ZERO("parentKCountin")},
        {"StrovaGeometry", "StrovaGeometry", "xWeightsIn", "", AT_LEAST_ZERO("xWeightLengthIn")},
        {"StrovaGeometry", "StrovaGeometry", "yWeightsIn", "", AT_LEAST_ZERO("yWeightLengthIn")},
        {"StrovaGeometry", "StrovaGeometry", "zWeightsIn", "", AT_LEAST_ZERO("zWeightLengthIn")},
        {"StrovaGeometry", "StrovaGeometry", "xWeightLengthin", "", AT_LEAST_ZERO("parentICountin")},
        {"StrovaGeometry", "StrovaGeometry", "yWeightLengthin", "", AT_LEAST_ZERO("parentJCountin")},
        {"StrovaGeometry", "StrovaGeometry", "zWeightLengthin", "", AT_LEAST_ZERO("parentKCountin")},
        {"StrovaGeometry", "XWeight", "buffer", "offset", "bufferLength"},
        {"StrovaGeometry", "YWeight", "buffer", "offset", "bufferLength"},
        {"StrovaGeometry", "ZWeight", "buffer", "offset", "bufferLength"},
        {"StrovaGeometry", "RefinedCountArray", "buffer", "offset", "bufferLen"},
        {"StrovaGeometry", "WeightFor", "buffer", "offset", "bufferLen"},
        {"StrovaGeometry", "AllCornerValues", "buffer", "offset", "bufferLength"},
        {"StrovaGeometry", "LayerCornerValues", "buffer", "offset", "bufferLength"},
        // Refinement maps and interface-surface descriptions.
        {"StrovaInterfaceSurfaceDesc", "CopyArray", "preAllocated", "destOffset", "srcCount"},
        {"StrovaParametricLGRMap", "CopyArray", "preAllocated", "destOffset", "srcCount"},
        {"StrovaInterfaceSurfaceDesc", "SetFaceToCell", "*", "", "cellCountIn"},
        {"StrovaInterfaceSurfaceDesc", "ReadFaceToCell", "*", "", "allocated"},
        {"StrovaInterfaceSurfaceDesc", "ReadCellToFace", "*", "", "allocated"},
        {"StrovaParametricLGRMap", "SetCellToCell", "*", "", "parentCountIn"},
        {"StrovaParametricLGRMap", "ReadLGRCellToCell", "*", "", "allocated"},
        {"StrovaParametricLGRMap", "ReadParentCellToCell", "*", "", "allocated"},
        // Unstructured and radial grids.
        {"StrovaUnstructuredGrid", "AddVertices", "*", "", "count"},
        {"StrovaUnstructuredGrid", "SetVertices", "*", "", "count"},
        {"StrovaUnstructuredGrid", "AddFace", "vertexIndices", "", "count"},
        {"StrovaUnstructuredGrid", "AddCell", "faceIndices", "", "count"},
        {"StrovaUnstructuredGrid", "NthFace", "preAllocated", "", "count"},
        {"StrovaUnstructuredGrid", "CopyVertices", "*", "offset", "count"},
        {"StrovaUnstructuredGrid", "CopyFaces", "*", "offset", "count"},
        {"StrovaUnstructuredGrid", "CopyFaceVertexTuples", "*", "offset", "count"},
        {"StrovaUnstructuredGrid", "CopyCells", "*", "offset", "count"},
        {"StrovaUnstructuredGrid", "CopyCellFaceTuples", "*", "offset", "count"},
        {"StrovaUnstructuredGrid", "SetFaces", "faceVertexNdxIn", "", "faceCountIn"},
        {"StrovaUnstructuredGrid", "SetFaces", "faceVertexCountIn", "", "faceCountIn"},
        {"StrovaUnstructuredGrid", "SetFaces", "faceArrayIn", "", "faceVertexTupleCountIn"},
        {"StrovaUnstructuredGrid", "SetCells", "faceCellNdxIn", "", "cellCountIn"},
        {"StrovaUnstructuredGrid", "SetCells", "faceCellCountIn", "", "cellCountIn"},
        {"StrovaUnstructuredGrid", "SetCells", "cellCenterNdxIn", "", "cellCountIn"},
        {"StrovaUnstructuredGrid", "SetCells", "kLayerIn", "", "cellCountIn"},
        {"StrovaUnstructuredGrid", "SetCells", "faceListIn", "", "faceListCountIn"},
        // Face rows and parent-cell entries of an interface surface; refined-cell rows and
        // parent entries of a refinement map; nodes and well centres of a radial grid.
        {"StrovaInterfaceSurfaceDesc", "Set", "faceIndxIn", "", AT_LEAST_ZERO("faceCountIn")},
        {"StrovaInterfaceSurfaceDesc", "Set", "faceJndxIn", "", AT_LEAST_ZERO("faceCountIn")},
        {"StrovaInterfaceSurfaceDesc", "Set", "faceKndxIn", "", AT_LEAST_ZERO("faceCountIn")},
        {"StrovaInterfaceSurfaceDesc", "Set", "faceNdxIn", "", AT_LEAST_ZERO("faceCountIn")},
        {"StrovaInterfaceSurfaceDesc", "Set", "cellNdxIn", "", AT_LEAST_ZERO("faceCountIn")},
        {"StrovaInterfaceSurfaceDesc", "Set", "cellCountIn", "", AT_LEAST_ZERO("faceCountIn")},
        {"StrovaInterfaceSurfaceDesc", "Set", "cellRefIn", "", AT_LEAST_ZERO("cellMapCountIn")},
        {"StrovaInterfaceSurfaceDesc", "Set", "cellIndxIn", "", AT_LEAST_ZERO("cellMapCountIn")},
        {"StrovaInterfaceSurfaceDesc", "Set", "cellJndxIn", "", AT_LEAST_ZERO("cellMapCountIn")},
        {"StrovaInterfaceSurfaceDesc", "Set", "cellKndxIn", "", AT_LEAST_ZERO("cellMapCountIn")},
        {"StrovaInterfaceSurfaceDesc", "Set", "faceRowNdxIn", "", AT_LEAST_ZERO("cellMapCountIn")},
        {"StrovaParametricLGRMap", "Set", "lgrIndxIn", "", AT_LEAST_ZERO("cellToCellCountIn")},
        {"StrovaParametricLGRMap", "Set", "lgrJndxIn", "", AT_LEAST_ZERO("cellToCellCountIn")},
        {"StrovaParametricLGRMap", "Set", "lgrKndxIn", "", AT_LEAST_ZERO("cellToCellCountIn")},
        {"StrovaParametricLGRMap", "Set", "parentNdxIn", "", AT_LEAST_ZERO("cellToCellCountIn")},
        {"StrovaParametricLGRMap", "Set", "parentCountIn", "", AT_LEAST_ZERO("cellToCellCountIn")},
        {"StrovaParametricLGRMap", "Set", "parentIndxIn", "", AT_LEAST_ZERO("parentMapCountIn")},
        {"StrovaParametricLGRMap", "Set", "parentJndxIn", "", AT_LEAST_ZERO("parentMapCountIn")},
        {"StrovaParametricLGRMap", "Set", "parentKndxIn", "", AT_LEAST_ZERO("parentMapCountIn")},
        {"StrovaParametricLGRMap", "Set", "lgrNdxIn", "", AT_LEAST_ZERO("parentMapCountIn")},
        {"StrovaRadialGrid", "Set", "vertexXin", "",
         "(jlong)StrovaRadialGrid::Nodes(radialCellsIn, angularCellsIn, closedIn, kLayersIn)"},
        {"StrovaRadialGrid", "Set", "vertexYin", "",
         "(jlong)StrovaRadialGrid::Nodes(radialCellsIn, angularCellsIn, closedIn, kLayersIn)"},
        {"StrovaRadialGrid", "Set", "vertexZin", "",
         "(jlong)StrovaRadialGrid::Nodes(radialCellsIn, angularCellsIn, closedIn, kLayersIn)"},
        {"StrovaRadialGrid", "Set", "centerXin", "", "(jlong)StrovaRadialGrid::MaxK(kLayersIn)"},
        {"StrovaRadialGrid", "Set", "centerYin", "", "(jlong)StrovaRadialGrid::MaxK(kLayersIn)"},
        {"StrovaRadialGrid", "Set", "centerZin", "", "(jlong)StrovaRadialGrid::MaxK(kLayersIn)"},
        {"StrovaRadialGrid", "Set", "centerMDin", "", "(jlong)StrovaRadialGrid::MaxK(kLayersIn)"},
        {"StrovaRadialGrid", "CopyArrays", "*", "offset", "count"},
        {"StrovaRadialGrid", "CopyCenter", "*", "offset", "count"},
    };
    return table;
}

const std::vector<EmptyWindow> &EmptyWindows()
{
    // The arrays' windows of values: a count of 0 or below copies nothing.
    static const std::vector<EmptyWindow> table = {
        {"StrovaArrayFloat", "AllValues", "valueCount"},    {"StrovaArrayInt", "AllValues", "valueCount"},
        {"StrovaArrayShort", "AllValues", "valueCount"},    {"StrovaArrayByte", "AllValues", "valueCount"},
        {"StrovaArrayDouble", "AllValues", "valueCount"},   {"StrovaArray2dVector", "AllValues", "valueCount"},
        {"StrovaArray3dVector", "AllValues", "valueCount"}, {"StrovaArrayFragmentFloat", "AllValues", "valueCount"},
        {"StrovaTripletArray", "XValues", "valueCount"},    {"StrovaTripletArray", "YValues", "valueCount"},
        {"StrovaTripletArray", "ZValues", "valueCount"},    {"StrovaQuadrupletArray", "MDValues", "valueCount"},
    };
    return table;
}

const std::vector<RequiredRows> &RequiredRowLengths()
{
    static const std::vector<RequiredRows> table = {
        {"StrovaGeometry", "StrovaGeometry", "xWeightsin", "xWeightLengthin", "parentICountin"},
        {"StrovaGeometry", "StrovaGeometry", "yWeightsin", "yWeightLengthin", "parentJCountin"},
        {"StrovaGeometry", "StrovaGeometry", "zWeightsin", "zWeightLengthin", "parentKCountin"},
    };
    return table;
}

const std::vector<RequiredColumns> &RequiredColumnLengths()
{
    static const std::vector<RequiredColumns> table = {
        // Rows of x, y and z; rows of first, second and third corners.
        {"StrovaSurface", "CreateTriangulatedSurface", "coordinates", "3", "vertexCount"},
        {"StrovaSurface", "CreateTriangulatedSurface", "faceNdxs", "3", "faceCount"},
    };
    return table;
}

const std::vector<RequiredArray> &RequiredArrays()
{
    static const std::vector<RequiredArray> table = {
        // The record and the cell keep what they are given and read it later.
        {"StrovaGeometry", "SetSurfaceIntersection", "iList", "listLength > 0"},
        {"StrovaGeometry", "SetSurfaceIntersection", "jList", "listLength > 0"},
        {"StrovaGeometry", "SetSurfaceIntersection", "uvs", "true"},
        {"StrovaGeometry", "SetStairSteppedSurface", "cellPairs", "arrayLength > 0"},
    };
    return table;
}
