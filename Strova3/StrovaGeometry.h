#ifndef STROVAGEOMETRY_H
#define STROVAGEOMETRY_H

#include "StrovaHistoryObject.h"
#include "StrovaGridAxis.h"
#include "StrovaSurfaceCell.h"
#include "StrovaCoordinateSystem.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaGrid;
class StrovaGeometryObject;
class StrovaPillar;
class StrovaReferenceSurface;
class StrovaIJSurface;
class StrovaStairSteppedFault;
class StrovaSurfaceToGrid;
class StrovaGeometryUnit;
class StrovaUnit;
class StrovaWellbore;
class StrovaWellboreCell;
class StrovaProperty;
class StrovaBlockUnit;
class StrovaGeobodyPart;
class StrovaWireframe;
class StrovaColor;
class StrovaBitArray;
class StrovaParametricLGRMap;
class StrovaInterfaceSurfaceDesc;
class StrovaUnstructuredGrid;
class StrovaRadialGrid;
class cSetStrovaSurfaceCell;
class cSetStrovaWellboreCell;
class cSetStrovaSurfaceToGrid;
class cSetStrovaStairSteppedFault;
class cSetStrovaGeometryUnit;
class cSetStrovaProperty;
class cSetStrovaGeometry;
class cSetStrovaInterfaceSurfaceDesc;
struct StrovaIJKCellPair;

// A three-dimensional grid geometry: a grid whose node positions come from its
// axes, from reference surfaces or column by column from vertex objects, with
// cell status, K-layer identifiers, the properties and intersections laid on
// it, and a tree of local grid refinements (each itself a geometry). The bulk
// data live in a side file of their own, read by Load and dropped by Unload.
class StrovaGeometry : public StrovaHistoryObject
{
public:
    // Every value below is written to files and passed to Java as its number.
    enum StrovaLGRType
    {
        S_NOT_LGR = 0,
        S_RULE_BASED = 1,
        S_WEIGHT_BASED = 2,
        S_UNCONSTRAINED = 3,
        S_RULE_BASED_NOSPAN = 4,
        S_WEIGHT_BASED_NOSPAN = 5
    };
    enum StrovaLGRGridType
    {
        S_STRUCTURED_CPG = 0,
        S_STRUCTURED_RADIAL = 1,
        S_UNSTRUCTURED_TETRAHEDRAL = 2,
        S_UNSTRUCTURED_2D_POLYHEDRAL = 3,
        S_UNSTRUCTURED_3D_POLYHEDRAL = 4
    };
    enum StrovaGridType
    {
        S_XY_ORTHOGONAL = 0,
        S_SQUASHED_ORTHOGONAL = 1,
        S_CONFORMABLE = 2
    };
    // Kind of a column's vertex object, and the geometry's summary kind.
    enum StrovaVertexType
    {
        S_EQUAL_AXIS = 0,
        S_UNEQUAL_AXIS = 1,
        S_COORDINATE_LINE = 2,
        S_COORDINATE_POLYLINE = 3,
        S_SPLIT_LINE = 4,
        S_SPLINE_LINE = 5
    };
    enum StrovaCellStatus
    {
        S_ACTIVE = 0,
        S_INACTIVE = 1,
        S_TRUNCATED = 2,
        S_INACTIVATED_BY_PILLAR = 3
    };
    // How the K layers of a referenced geometry sit on its surface.
    enum StrovaLapType
    {
        S_ONLAP = 0,
        S_OFFLAP = 1
    };

    // Root geometries: attached to nothing until handed to AddGeometry; they
    // own the grid they are given.
    // Node positions from the grid's axes.
    StrovaGeometry(StrovaModel *parentModelIn, StrovaGrid *existingGrid, float missingValueIn);
    // Proportional: the K layers spread evenly between the two surfaces, each moved
    // inward by its offset. The surfaces stay their owners'.
    StrovaGeometry(StrovaModel *parentModelIn, StrovaGrid *existingGrid, float missingValueIn,
                   StrovaReferenceSurface *topSurfaceIn, float topOffsetIn, StrovaReferenceSurface *bottomSurfaceIn,
                   float bottomOffsetIn);
    // Referenced: K layers of the given thickness on or off the one surface.
    StrovaGeometry(StrovaModel *parentModelIn, StrovaGrid *existingGrid, float missingValueIn,
                   StrovaReferenceSurface *referenceSurfaceIn, float referenceOffsetIn, float thicknessIn,
                   StrovaLapType onOffLapIn);
    // Refinements: each appends itself to its parent's refinements.
    // Rule-based, over the parent cells of the window: the refined grid's low bounds
    // and counts given per axis.
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int parentILowBoundin, int parentICountin,
                   int refinedILowBoundin, int refinedICountin, int parentJLowBoundin, int parentJCountin,
                   int refinedJLowBoundin, int refinedJCountin, int parentKLowBoundin, int parentKCountin,
                   int refinedKLowBoundin, int refinedKCountin);
    // Rule-based without span: per parent cell of the window a count of refined
    // cells (below 1: the cell stays whole). The count arrays stay the caller's.
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int parentILowBoundin, int parentICountin,
                   int *refinedICountArrayin, int parentJLowBoundin, int parentJCountin, int *refinedJCountArrayin,
                   int parentKLowBoundin, int parentKCountin, int *refinedKCountArrayin);
    // Weight-based: the refined nodes' positions per axis, in parent cells from the
    // low bound; the weights are copied.
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int xLowBoundin, double *xWeightsIn,
                   int xWeightLengthIn, int yLowBoundin, double *yWeightsIn, int yWeightLengthIn, int zLowBoundin,
                   double *zWeightsIn, int zWeightLengthIn);
    // Weight-based without span: per parent cell of the window a sub-cell count and
    // its fractions; the caller's arrays are not kept.
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int parentILowBoundin, int parentICountin,
                   int *xWeightLengthin, double **xWeightsin, int parentJLowBoundin, int parentJCountin,
                   int *yWeightLengthin, double **yWeightsin, int parentKLowBoundin, int parentKCountin,
                   int *zWeightLengthin, double **zWeightsin);
    // Unconstrained corner-point refinement on the caller's grid, which it owns from
    // then on.
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDIn, StrovaGrid *existingGrid, float missingValueIn);
    // Unconstrained refinement with a new unstructured grid of the given type; the
    // expected counts size its first allocations.
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDIn, StrovaLGRGridType gridType, int expectedVertexCount,
                   int expectedFaceCount, int expectedFaceVertexTuples, int expectedCellCount,
                   int expectedCellFaceTuples, int expectedVertexRealloc, int expectedFaceRealloc,
                   int expectedFaceVertexRealloc, int expectedCellRealloc, int expectedCellFaceRealloc);
    // Unconstrained refinement with a new radial grid.
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDIn);

    // The refinement tree, its parent window and its weights.
    // The reference identifier that names a refinement within its tree (0: none).
    void SetReferenceID(int newId);
    int ReferenceID();
    // This geometry or the first refinement below it, depth first, with that
    // reference identifier; null when none has it.
    StrovaGeometry *ProgenyHavingID(int refIdIn);
    // Deletes the refinement (with its own refinements) from wherever it hangs
    // below this geometry; false when it is not below it. Its data file is left.
    STROVABOOL DropGeometry(StrovaGeometry *toDrop);
    // The refinement's parent, null for a root geometry; ParentBUG is the root of
    // the tree (the geometry itself for a root).
    StrovaGeometry *ParentGeometry();
    StrovaGeometry *ParentBUG();
    // The direct refinements, owned by this geometry; NthLGR counts from 0.
    int LGRCount();
    StrovaGeometry *NthLGR(int zeroBasedOrdinal);
    // S_NOT_LGR for a root geometry; the grid type matters for S_UNCONSTRAINED.
    StrovaLGRType LGRType();
    StrovaLGRGridType LGRGridType();
    // The parent window, in parent cells: low bound and count per axis (0 for
    // UNKNOWN), and the same six values by name.
    int ParentLowBound(StrovaGridAxis::GridNdx ndx);
    int ParentCount(StrovaGridAxis::GridNdx ndx);
    int ParentILowBound();
    int ParentICount();
    int ParentJLowBound();
    int ParentJCount();
    int ParentKLowBound();
    int ParentKCount();
    // A refinement's node positions along an axis, in parent cells. The arrays
    // given out stay the geometry's (null without weights or for UNKNOWN); the buffer
    // forms copy at most bufferLength values into the buffer from offset on.
    int WeightLength(StrovaGridAxis::GridNdx ndx);
    double *Weight(StrovaGridAxis::GridNdx ndx);
    void Weight(StrovaGridAxis::GridNdx ndx, double *buffer, int offset, int bufferLength);
    int XWeightLength();
    void XWeight(double *buffer, int offset, int bufferLength);
    double *XWeight();
    int YWeightLength();
    void YWeight(double *buffer, int offset, int bufferLength);
    double *YWeight();
    int ZWeightLength();
    void ZWeight(double *buffer, int offset, int bufferLength);
    double *ZWeight();
    // Per parent cell of the window: the refined nodes inside it (into the buffer),
    // the count for one cell, and the widths of its sub-cells as fractions of it.
    void RefinedCountArray(StrovaGridAxis::GridNdx ndx, int *buffer, int offset, int bufferLen);
    int WeightBasedNodesFor(StrovaGridAxis::GridNdx ndx, int iNdx);
    void WeightFor(StrovaGridAxis::GridNdx ndx, int iNdx, double *buffer, int offset, int bufferLen);
    // The parametric map, interface-surface descriptions and unstructured or radial
    // grid of a refinement, all owned by the geometry and null when absent;
    // DropInterfaceSurfaceDesc deletes the description, false when not held.
    StrovaParametricLGRMap *ParametricMap();
    StrovaInterfaceSurfaceDesc *InterfaceSurfaceDesc(int zeroBasedNdx);
    int InterfaceSurfaceDescCount();
    STROVABOOL DropInterfaceSurfaceDesc(StrovaInterfaceSurfaceDesc *toDrop);
    StrovaUnstructuredGrid *UnstructuredGrid();
    StrovaRadialGrid *RadialGrid();
    // Does not detach the geometry from its owner nor touch its data file.
    // Deletes everything the geometry owns (grid, lists, properties, refinements,
    // vertex objects); the reference surfaces stay.
    virtual ~StrovaGeometry();
    // True when the data file or any property's data file is truncated.
    STROVABOOL AnyFileTruncated();
    // The grid, owned by the geometry; the model, not owned; the missing value.
    StrovaGrid *Grid();
    StrovaModel *ParentModel();
    float MissingValue();

    // Column vertex objects. SetZValue(i, j, value) and SetCoordinatePolyLine
    // take the caller's array over; the other setters copy.
    // Every column's z values from an I x J x K array, I fastest; the array stays
    // the caller's.
    void SetZValue(float *value);
    // One column's K z values; takes over the array (made with new[]).
    void SetZValue(int i, int j, float *value);
    // One node's z, in a new Z stack when the column has no object yet.
    void SetZValue(int i, int j, int k, float value);
    // A straight column from top to bottom; the K - 2 middle z values are copied
    // (spaced evenly when null).
    void SetCoordinateLine(int i, int j, float xTop, float yTop, float zTop, float xBottom, float yBottom,
                           float zBottom, float *middleZvalues);
    // A polyline column; takes over the array (made with new[]).
    void SetCoordinatePolyLine(int i, int j, float *values);
    // Corner positions of one cell: the corner's column becomes a split line, which
    // keeps the corners of each cell apart.
    void SetCornerNode(int i, int j, int k, int corner, float x, float y, float z);
    void SetXValue(int i, int j, int k, int corner, float x);
    void SetYValue(int i, int j, int k, int corner, float y);
    void SetZValue(int i, int j, int k, int corner, float z);
    // The highest kind of column object the geometry holds, a split line counting
    // above a pillar; VertexIs(i, j) the kind in that column (S_EQUAL_AXIS: none).
    StrovaVertexType VertexIs();
    StrovaVertexType VertexIs(int i, int j);
    // How regular the node positions are, judged from the column objects.
    StrovaGridType GeometryType();
    // The position of a cell corner; of a node (x, y, z or z alone), false where the
    // column is a split line or a pillar without one direction, or a reference
    // surface holds its missing value there. Indexes are not checked.
    void Values(int i, int j, int k, int corner, float &x, float &y, float &z);
    STROVABOOL Values(int i, int j, int k, float &x, float &y, float &z);
    STROVABOOL Values(int i, int j, int k, float &z);
    // The node at a cell's corner: corners 0 to 3 at k, 4 to 7 at k + 1.
    void CellToNode(int i, int j, int k, int corner, int &i2, int &j2, int &k2);
    // The column's pillar, made when needed (another kind of object there is deleted);
    // owned by the geometry.
    StrovaPillar *DemandPillar(int i, int j);
    // The three-float and five-int results are new arrays that the caller frees.
    float *CornerValues(int i, int j, int k, int corner);
    int CornerValuesLength();
    float *NodeValues(int i, int j, int k);
    int NodeValuesLength();
    // The node's z; the smallest positive normal float where Values gives false.
    float ZValue(int i, int j, int k);
    // x, y, z of the eight corners of every cell (or of the cells of one K layer),
    // k outermost, then j, then i; at most bufferLength floats from offset on. The
    // Length members give the number of floats for the whole grid or one layer.
    void AllCornerValues(float *buffer, int offset, int bufferLength);
    int AllCornerValuesLength();
    void LayerCornerValues(int kLayer, float *buffer, int offset, int bufferLength);
    int LayerCornerValuesLength();

    // Intersections recorded on the geometry.
    // The stair-stepped cells of a surface, taking over the array: replaces the
    // surface's record or adds one; a length of 0 or less removes the record.
    void SetStairSteppedSurface(StrovaIJSurface *surface, StrovaIJKCellPair *cellPairs, int arrayLength);
    // The records below are owned by the geometry; the lookups give null when
    // nothing matches or past the end.
    StrovaStairSteppedFault *StairStepsFor(StrovaIJSurface *surface);
    int StairStepCount();
    StrovaStairSteppedFault *NthStairSteppedFault(int zeroBasedOrdinal);
    // The columns a surface crosses: as SetStairSteppedSurface, taking over both
    // lists.
    void SetSurfaceIntersection(StrovaIJSurface *surface, int *iList, int *jList, int listLength);
    StrovaSurfaceToGrid *IntersectionFor(StrovaIJSurface *surface);
    StrovaSurfaceToGrid *NthSurfaceToGrid(int zeroBasedOrdinal);
    // Adds a surface cell for cell (i, j, k) at every call; uvs as the surface cell
    // takes them.
    void SetSurfaceIntersection(StrovaIJSurface *surface, StrovaSurfaceCell::SurfaceSide side, int i, int j, int k,
                                int cellFaceNumber, float *uvs);
    // The Drop members delete what they remove; false when it is not held.
    STROVABOOL DropStrovaSurfaceCell(StrovaSurfaceCell *cellToDrop);
    StrovaSurfaceCell *NthSurfaceCell(int zeroBasedOrdinal);
    int GeometryUnitCount();
    StrovaGeometryUnit *NthGeometryUnit(int zeroBasedOrdinal);
    // The geometry unit recorded for the unit, null when none.
    StrovaGeometryUnit *UnitIntersect(StrovaUnit *unit);
    STROVABOOL DropUnitIntersect(StrovaUnit *unit);
    STROVABOOL DropUnitIntersect(StrovaGeometryUnit *unit);
    // Adds a wellbore cell for cell (i, j, k) at every call.
    void SetWellboreIntersection(StrovaWellbore *wellbore, int i, int j, int k);
    STROVABOOL DropStrovaWellboreCell(StrovaWellboreCell *cellToDrop);
    StrovaWellboreCell *NthWellboreCell(int zeroBasedOrdinal);
    // The geometry's own properties, owned by it.
    int PropertyCount();
    StrovaProperty *NthStrovaProperty(int zeroBasedOrdinal);
    // Searches the refinements too, depth first; PropertyNamed only the geometry's
    // own properties.
    StrovaProperty *PropertyIdentifiedBy(int identifier);
    StrovaProperty *PropertyNamed(char *name);
    // Schedules the property's data files for deletion, takes it out of every
    // property group of the model's units and geobodies and deletes it.
    STROVABOOL DropStrovaProperty(StrovaProperty *unitToDrop);
    // Global identifier of K layer n, 0 <= n < K - 1 (K the node count); false or
    // -1 outside.
    STROVABOOL SetKLayerID(int zeroBasedNdx, int globalID);
    int KLayerID(int zeroBasedNdx);
    // The owner of the root of the tree (null when it is not that kind).
    StrovaBlockUnit *ParentBlockUnit();
    StrovaGeobodyPart *ParentGeobodyPart();

    // Reference surfaces.
    // Proportional: two surfaces and their offsets; referenced: one surface, its
    // offset, the layer thickness and lap type. The surfaces are not owned.
    STROVABOOL IsProportional();
    StrovaReferenceSurface *TopReferenceSurface();
    StrovaReferenceSurface *BottomReferenceSurface();
    float TopOffset();
    float BottomOffset();
    STROVABOOL IsReferenced();
    StrovaReferenceSurface *ReferenceSurface();
    float SurfaceOffset();
    float KLayerThickness();
    StrovaLapType LapType();

    // The data file.
    // The data file's save counter; with reload, the one stored in the file (the
    // geometry's own when the file cannot be read).
    int Version(STROVABOOL reload);
    // Status per grid node, S_ACTIVE until set. Neither this nor the column and
    // intersection setters mark the geometry changed: call MarkChanged so that Unload
    // and the next save write the data file.
    void SetCellStatus(int i, int j, int k, StrovaCellStatus newStatus);
    StrovaCellStatus CellStatus(int i, int j, int k);
    // True for S_StrovaGeometry and the base classes' codes.
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    // Whether the data are in memory.
    STROVABOOL IsLoaded();
    // Whether the data file is truncated.
    STROVABOOL FileTruncated();
    // Reads the data file (dropping data in memory first) and the coordinates of the
    // reference surfaces; false when the model has no file or the read fails.
    STROVABOOL Load();
    // Drops the data, writing them first when changed; false (data kept) when a
    // changed geometry cannot be written.
    STROVABOOL Unload();
    // Whether the data differ from the data file; MarkChanged sets it.
    STROVABOOL HasChanged();
    void MarkChanged();
    // Loads the coordinates of the surface's first IJ surface when needed; null does
    // nothing.
    static void LoadRefSurface(StrovaReferenceSurface *surface);
    // Always null: a geometry keeps no wireframe.
    StrovaWireframe *WireFrame();
    // Column objects by kind (Z stacks, coordinate lines, polylines, split lines,
    // pillars): a new array of ObjectCountsLength ints that the caller frees with
    // delete[]; null without columns.
    int *ObjectCounts();
    int ObjectCountsLength();
    // Number of surface-to-grid records.
    int SurfaceToGridCount();
    // The colour, owned by the geometry; null when none.
    StrovaColor *GetColor();

private:
    friend class cSetStrovaGeometry;
    friend class StrovaModel;
    friend class StrovaBlockUnit;
    friend class StrovaGeobodyPart;
    friend class StrovaUnstructuredGrid;
    friend class StrovaRadialGrid;
    // These attach themselves to the geometry's lists from their constructors.
    friend class StrovaGeometryUnit;
    friend class StrovaInterfaceSurfaceDesc;
    friend class StrovaParametricLGRMap;
    friend class StrovaProperty;
    // An old group record hands its properties to the block unit's first geometry.
    friend class StrovaPropertyGroup;
    friend struct StrovaLetGo;
    friend struct StrovaTestAccess;

    void CommonInitialization();
    StrovaGeometry(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);
    // Replaces the pointer only; the earlier grid stays with its owner.
    void SetGrid(StrovaGrid *newGrid);
    StrovaGeometryObject **VertexAddress(int i, int j);
    StrovaGeometryObject **VertexAddress(int i, int j, int corner);
    StrovaGeometryObject **PromoteToSplitLine(int i, int j, int k, int corner);
    STROVABOOL ProportionalValueAt(int i, int j, int k, float &z);
    STROVABOOL ReferencedValueAt(int i, int j, int k, float &z);
    void PrepareModelDelete();
    virtual void ArchiveData(FILE *archiveFile, int dataVersion);
    virtual void UnArchiveData(StrovaContext *context, FILE *archiveFile, int dataVersion);
    virtual void DropMemory();
    STROVABOOL WriteData();
    STROVABOOL ReadData(char *basePath, STROVABOOL versionOnly);
    void RelinkGeometryData();
    void StrovaDeleteFile();
    // Drops the properties of this geometry and of every refinement below it, so that no
    // group keeps one of them once the geometry is deleted.
    void DropTreeProperties();
    void SetColor(StrovaColor &newColor);
    void SetColor(StrovaColor *newColor);
    STROVABOOL WriteWireframeData();
    void CornerValuesPrimitive(int kLayer, STROVABOOL layerValid, float *buffer, int offset, int bufferLength);
    void SetUnstructuredGrid(StrovaUnstructuredGrid *newGrid);
    void SetRadialGrid(StrovaRadialGrid *newGrid);

    // Shared by the constructors: every field empty, the owned lists made.
    void ClearFields();
    // The steps every refinement constructor starts with.
    void BeginRefinement(StrovaGeometry *parent, int referenceIDIn, StrovaLGRType typeIn, StrovaLGRGridType gridTypeIn);
    StrovaCoordinateSystem::Orientation ParentOrientation();
    // Node positions cannot be set or read on refinements without columns.
    void GuardSetting();
    void GuardReading();
    // Node counts of the grid's axes: 1 for an axis the grid lacks, 0 without a grid.
    int AxisNodes(int axis);
    float AxisValue(int axis, int ndx);
    STROVABOOL ColumnInTable(int i, int j);
    STROVABOOL NodeInTable(int i, int j, int k);
    STROVABOOL CornerInTable(int i, int j, int k, int corner);
    StrovaGeometryObject *ColumnObject(int i, int j);
    void NoteNewZStack();
    double **WeightArray(StrovaGridAxis::GridNdx ndx, int **length);
    void BuildCountWeights(int lowBound, int parentCount, int *counts, double **weights, int *length);
    void BuildFractionWeights(int lowBound, int parentCount, int *counts, double **fractions, double **weights,
                              int *length);
    // The z of the surface's first IJ surface at (i, j); 0 where it has none.
    static STROVABOOL SurfaceDepth(StrovaReferenceSurface *surface, int i, int j, float &z);
    static float ProportionalDepth(float topZ, float bottomZ, float topOffset, float bottomOffset, int k, int kCount);
    static float ReferencedDepth(float surfaceZ, float surfaceOffset, float layerThickness, StrovaLapType lap, int k,
                                 int kCount);
    void DeleteVertexTable();
    char *DataFileName(char *basePath);
    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
    // The data body's fields in file order, for ArchiveData and UnArchiveData
    // alike; the column objects go through the bulk loops below.
    template <class Walk>
    void DataFields(Walk &w, int dataVersion);
    void WriteColumns(StrovaContext *context, FILE *archiveFile, int version, int I, int J, int K, STROVABOOL compress);
    bool ReadColumns(StrovaContext *context, FILE *archiveFile, int I, int J, int K, STROVABOOL compress);
    void ClearReferenceFields();

    StrovaGrid *grid;
    int jNodes;
    int kNodes;
    float missingValue;
    // One entry per node column (i, j), at j + i * jNodes; null for a column
    // without a vertex object.
    StrovaGeometryObject **vertices;
    // One 2-bit field per grid node (i, j, k), at k + (j + i * jNodes) * kNodes.
    StrovaBitArray *cellStatus;
    StrovaVertexType vertexIs;
    StrovaModel *parentModel;
    int *kLayerIDs;
    StrovaReferenceSurface *referenceSurface1;
    StrovaReferenceSurface *referenceSurface2;
    float offset1;
    float offset2;
    float thickness;
    StrovaLapType onOffLap;
    // Read from the data file; resolved into the surfaces when the data are relinked.
    int referenceSurface1Id;
    int referenceSurface2Id;
    cSetStrovaSurfaceCell *surfaceCell;
    cSetStrovaWellboreCell *wellboreCell;
    cSetStrovaSurfaceToGrid *surfaceToGrid;
    cSetStrovaStairSteppedFault *stairSteps;
    cSetStrovaGeometryUnit *geometryUnit;
    cSetStrovaProperty *properties;
    STROVABOOL hasChanged;
    STROVABOOL loaded;
    int mainFileVersion;
    int wireframeVersion;
    StrovaColor *color;
    StrovaWireframe *wireframe;
    StrovaBlockUnit *parentBlockUnit;
    StrovaGeobodyPart *parentGeobodyPart;
    int referenceID;
    StrovaLGRType lgrType;
    StrovaLGRGridType lgrGridType;
    int parentILowBound;
    int parentICount;
    int parentJLowBound;
    int parentJCount;
    int parentKLowBound;
    int parentKCount;
    StrovaGeometry *parentGeometry;
    cSetStrovaGeometry *lgrs;
    int xWeightLength;
    double *xWeight;
    int yWeightLength;
    double *yWeight;
    int zWeightLength;
    double *zWeight;
    StrovaParametricLGRMap *parametricMap;
    cSetStrovaInterfaceSurfaceDesc *isds;
    StrovaUnstructuredGrid *unstructuredGrid;
    StrovaRadialGrid *radialGrid;
    // Node count of the I axis when the vertex table was made: the table has
    // iNodes * jNodes entries.
    int iNodes;
};

#endif
