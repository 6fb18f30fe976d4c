#include "WrapperTables.h"

// How much of each Java array a library member reads or writes, so that the native method
// can refuse a short array or a window outside it before the library runs over its end.
// Counts are computed as 64-bit values (products through sjniTimes, which cannot wrap);
// a negative count or offset is refused as well.
namespace {

// The node count of a typed array's or coordinate array's grid, 0 without a grid.
#define GRID_NODES(cellCentered) \
    "(myObject->Grid() != 0 ? (jlong)myObject->Grid()->NodeCount(" cellCentered ") : (jlong)0)"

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
        // Grid geometries.
        {"StrovaGeometry", "SetSurfaceIntersection", "iList", "", "listLength"},
        {"StrovaGeometry", "SetSurfaceIntersection", "jList", "", "listLength"},
        {"StrovaGeometry", "SetSurfaceIntersection", "uvs", "", "8"},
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
        {"StrovaRadialGrid", "CopyArrays", "*", "offset", "count"},
        {"StrovaRadialGrid", "CopyCenter", "*", "offset", "count"},
    };
    return table;
}
