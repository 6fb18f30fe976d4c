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
    StrovaGeometry(StrovaModel *parentModelIn, StrovaGrid *existingGrid, float missingValueIn);
    StrovaGeometry(StrovaModel *parentModelIn, StrovaGrid *existingGrid, float missingValueIn,
                   StrovaReferenceSurface *topSurfaceIn, float topOffsetIn,
                   StrovaReferenceSurface *bottomSurfaceIn, float bottomOffsetIn);
    StrovaGeometry(StrovaModel *parentModelIn, StrovaGrid *existingGrid, float missingValueIn,
                   StrovaReferenceSurface *referenceSurfaceIn, float referenceOffsetIn,
                   float thicknessIn, StrovaLapType onOffLapIn);
    // Refinements: each appends itself to its parent's refinements.
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int parentILowBoundin,
                   int parentICountin, int refinedILowBoundin, int refinedICountin,
                   int parentJLowBoundin, int parentJCountin, int refinedJLowBoundin,
                   int refinedJCountin, int parentKLowBoundin, int parentKCountin,
                   int refinedKLowBoundin, int refinedKCountin);
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int parentILowBoundin,
                   int parentICountin, int *refinedICountArrayin, int parentJLowBoundin,
                   int parentJCountin, int *refinedJCountArrayin, int parentKLowBoundin,
                   int parentKCountin, int *refinedKCountArrayin);
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int xLowBoundin,
                   double *xWeightsIn, int xWeightLengthIn, int yLowBoundin, double *yWeightsIn,
                   int yWeightLengthIn, int zLowBoundin, double *zWeightsIn, int zWeightLengthIn);
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int parentILowBoundin,
                   int parentICountin, int *xWeightLengthin, double **xWeightsin,
                   int parentJLowBoundin, int parentJCountin, int *yWeightLengthin,
                   double **yWeightsin, int parentKLowBoundin, int parentKCountin,
                   int *zWeightLengthin, double **zWeightsin);
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDIn, StrovaGrid *existingGrid,
                   float missingValueIn);
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDIn, StrovaLGRGridType gridType,
                   int expectedVertexCount, int expectedFaceCount, int expectedFaceVertexTuples,
                   int expectedCellCount, int expectedCellFaceTuples, int expectedVertexRealloc,
                   int expectedFaceRealloc, int expectedFaceVertexRealloc,
                   int expectedCellRealloc, int expectedCellFaceRealloc);
    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDIn);

    // The refinement tree, its parent window and its weights.
    void SetReferenceID(int newId);
    int ReferenceID();
    StrovaGeometry *ProgenyHavingID(int refIdIn);
    STROVABOOL DropGeometry(StrovaGeometry *toDrop);
    StrovaGeometry *ParentGeometry();
    StrovaGeometry *ParentBUG();
    int LGRCount();
    StrovaGeometry *NthLGR(int zeroBasedOrdinal);
    StrovaLGRType LGRType();
    StrovaLGRGridType LGRGridType();
    int ParentLowBound(StrovaGridAxis::GridNdx ndx);
    int ParentCount(StrovaGridAxis::GridNdx ndx);
    int ParentILowBound();
    int ParentICount();
    int ParentJLowBound();
    int ParentJCount();
    int ParentKLowBound();
    int ParentKCount();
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
    void RefinedCountArray(StrovaGridAxis::GridNdx ndx, int *buffer, int offset, int bufferLen);
    int WeightBasedNodesFor(StrovaGridAxis::GridNdx ndx, int iNdx);
    void WeightFor(StrovaGridAxis::GridNdx ndx, int iNdx, double *buffer, int offset,
                   int bufferLen);
    StrovaParametricLGRMap *ParametricMap();
    StrovaInterfaceSurfaceDesc *InterfaceSurfaceDesc(int zeroBasedNdx);
    int InterfaceSurfaceDescCount();
    STROVABOOL DropInterfaceSurfaceDesc(StrovaInterfaceSurfaceDesc *toDrop);
    StrovaUnstructuredGrid *UnstructuredGrid();
    StrovaRadialGrid *RadialGrid();
    // Does not detach the geometry from its owner nor touch its data file.
    virtual ~StrovaGeometry();
    STROVABOOL AnyFileTruncated();
    StrovaGrid *Grid();
    StrovaModel *ParentModel();
    float MissingValue();

    // Column vertex objects. SetZValue(i, j, value) and SetCoordinatePolyLine
    // take the caller's array over; the other setters copy.
    void SetZValue(float *value);
    void SetZValue(int i, int j, float *value);
    void SetZValue(int i, int j, int k, float value);
    void SetCoordinateLine(int i, int j, float xTop, float yTop, float zTop, float xBottom,
                           float yBottom, float zBottom, float *middleZvalues);
    void SetCoordinatePolyLine(int i, int j, float *values);
    void SetCornerNode(int i, int j, int k, int corner, float x, float y, float z);
    void SetXValue(int i, int j, int k, int corner, float x);
    void SetYValue(int i, int j, int k, int corner, float y);
    void SetZValue(int i, int j, int k, int corner, float z);
    StrovaVertexType VertexIs();
    StrovaVertexType VertexIs(int i, int j);
    StrovaGridType GeometryType();
    void Values(int i, int j, int k, int corner, float &x, float &y, float &z);
    STROVABOOL Values(int i, int j, int k, float &x, float &y, float &z);
    STROVABOOL Values(int i, int j, int k, float &z);
    void CellToNode(int i, int j, int k, int corner, int &i2, int &j2, int &k2);
    StrovaPillar *DemandPillar(int i, int j);
    // The three-float and five-int results are new arrays that the caller frees.
    float *CornerValues(int i, int j, int k, int corner);
    int CornerValuesLength();
    float *NodeValues(int i, int j, int k);
    int NodeValuesLength();
    float ZValue(int i, int j, int k);
    void AllCornerValues(float *buffer, int offset, int bufferLength);
    int AllCornerValuesLength();
    void LayerCornerValues(int kLayer, float *buffer, int offset, int bufferLength);
    int LayerCornerValuesLength();

    // Intersections recorded on the geometry.
    void SetStairSteppedSurface(StrovaIJSurface *surface, StrovaIJKCellPair *cellPairs,
                                int arrayLength);
    StrovaStairSteppedFault *StairStepsFor(StrovaIJSurface *surface);
    int StairStepCount();
    StrovaStairSteppedFault *NthStairSteppedFault(int zeroBasedOrdinal);
    void SetSurfaceIntersection(StrovaIJSurface *surface, int *iList, int *jList, int listLength);
    StrovaSurfaceToGrid *IntersectionFor(StrovaIJSurface *surface);
    StrovaSurfaceToGrid *NthSurfaceToGrid(int zeroBasedOrdinal);
    void SetSurfaceIntersection(StrovaIJSurface *surface, StrovaSurfaceCell::SurfaceSide side,
                                int i, int j, int k, int cellFaceNumber, float *uvs);
    STROVABOOL DropStrovaSurfaceCell(StrovaSurfaceCell *cellToDrop);
    StrovaSurfaceCell *NthSurfaceCell(int zeroBasedOrdinal);
    int GeometryUnitCount();
    StrovaGeometryUnit *NthGeometryUnit(int zeroBasedOrdinal);
    StrovaGeometryUnit *UnitIntersect(StrovaUnit *unit);
    STROVABOOL DropUnitIntersect(StrovaUnit *unit);
    STROVABOOL DropUnitIntersect(StrovaGeometryUnit *unit);
    void SetWellboreIntersection(StrovaWellbore *wellbore, int i, int j, int k);
    STROVABOOL DropStrovaWellboreCell(StrovaWellboreCell *cellToDrop);
    StrovaWellboreCell *NthWellboreCell(int zeroBasedOrdinal);
    int PropertyCount();
    StrovaProperty *NthStrovaProperty(int zeroBasedOrdinal);
    StrovaProperty *PropertyIdentifiedBy(int identifier);
    StrovaProperty *PropertyNamed(char *name);
    STROVABOOL DropStrovaProperty(StrovaProperty *unitToDrop);
    STROVABOOL SetKLayerID(int zeroBasedNdx, int globalID);
    int KLayerID(int zeroBasedNdx);
    StrovaBlockUnit *ParentBlockUnit();
    StrovaGeobodyPart *ParentGeobodyPart();

    // Reference surfaces.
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
    int Version(STROVABOOL reload);
    void SetCellStatus(int i, int j, int k, StrovaCellStatus newStatus);
    StrovaCellStatus CellStatus(int i, int j, int k);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    STROVABOOL IsLoaded();
    STROVABOOL FileTruncated();
    STROVABOOL Load();
    STROVABOOL Unload();
    STROVABOOL HasChanged();
    void MarkChanged();
    static void LoadRefSurface(StrovaReferenceSurface *surface);
    StrovaWireframe *WireFrame();
    int *ObjectCounts();
    int ObjectCountsLength();
    int SurfaceToGridCount();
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
    void CornerValuesPrimitive(int kLayer, STROVABOOL layerValid, float *buffer, int offset,
                               int bufferLength);
    void SetUnstructuredGrid(StrovaUnstructuredGrid *newGrid);
    void SetRadialGrid(StrovaRadialGrid *newGrid);

    // Shared by the constructors: every field empty, the owned lists made.
    void ClearFields();
    // The steps every refinement constructor starts with.
    void BeginRefinement(StrovaGeometry *parent, int referenceIDIn, StrovaLGRType typeIn,
                         StrovaLGRGridType gridTypeIn);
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
    void BuildCountWeights(int lowBound, int parentCount, int *counts, double **weights,
                           int *length);
    void BuildFractionWeights(int lowBound, int parentCount, int *counts, double **fractions,
                              double **weights, int *length);
    // The z of the surface's first IJ surface at (i, j); 0 where it has none.
    static STROVABOOL SurfaceDepth(StrovaReferenceSurface *surface, int i, int j, float &z);
    static float ProportionalDepth(float topZ, float bottomZ, float topOffset,
                                   float bottomOffset, int k, int kCount);
    static float ReferencedDepth(float surfaceZ, float surfaceOffset, float layerThickness,
                                 StrovaLapType lap, int k, int kCount);
    void DeleteVertexTable();
    char *DataFileName(char *basePath);
    void ReadWeights(StrovaContext *context, FILE *archiveFile, int version, int axis,
                     int *length, double **weights);
    void WriteWeights(StrovaContext *context, FILE *archiveFile, int version, int length,
                      double *weights);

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
