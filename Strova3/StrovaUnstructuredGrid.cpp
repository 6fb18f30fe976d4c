/*
 * Stores a grid of free-form cells as flat arrays on three levels: a cell names a run of face
 * indices, a face names a run of vertex indices, and vertices hold the coordinates. A run is a
 * start and a count into one shared list, so the arrays of a level have to change together.
 * Content is appended piece by piece, copied in bulk, taken over from the caller's arrays, or read
 * from the archive. The count fields say how much of an array is in use, the alloc fields how much
 * it has room for. Replacing the cells in bulk also resizes the first axis of the geometry's grid.
 */
#include "StrovaUnstructuredGrid.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaContext.h"
#include "Extra.hpp"
#include "GeometryRecords.hpp"

#include <algorithm>
#include <climits>
#include <vector>

using namespace GeometryRecords;

namespace {

// A stored step of 0 or -5 comes back as 1, the same floor the public constructor puts under its
// step arguments.
int ReadStep(StrovaContext *context, FILE *file)
{
    int step = 0;
    myfscanf(context, file, &step);
    // A file's step must still let later appends grow the list.
    return std::max(step, 1);
}

} // namespace

StrovaUnstructuredGrid::StrovaUnstructuredGrid(StrovaGeometry *lgrGeometry, int expectedVertexCount,
                                               int expectedFaceCount, int expectedFaceVertexTuples,
                                               int expectedCellCount, int expectedCellFaceTuples,
                                               int expectedVertexRealloc, int expectedFaceRealloc,
                                               int expectedFaceVertexRealloc, int expectedCellRealloc,
                                               int expectedCellFaceRealloc)
    : parentGeometry(lgrGeometry), vertexCount(0), vertexAlloc(std::max(expectedVertexCount, 0)),
      vertexRealloc(std::max(expectedVertexRealloc, 1)), vertexX(nullptr), vertexY(nullptr), vertexZ(nullptr),
      faceCount(0), faceAlloc(std::max(expectedFaceCount, 0)), faceRealloc(std::max(expectedFaceRealloc, 1)),
      faceVertexNdx(nullptr), faceVertexCount(nullptr), faceVertexTupleCount(0),
      faceVertexAlloc(std::max(expectedFaceVertexTuples, 0)), faceVertexRealloc(std::max(expectedFaceVertexRealloc, 1)),
      faceArray(nullptr), cellCount(0), cellAlloc(std::max(expectedCellCount, 0)),
      cellRealloc(std::max(expectedCellRealloc, 1)), faceCellNdx(nullptr), faceCellCount(nullptr),
      cellCenterNdx(nullptr), kLayer(nullptr), faceListCount(0), faceListAlloc(std::max(expectedCellFaceTuples, 0)),
      faceListRealloc(std::max(expectedCellFaceRealloc, 1)), faceList(nullptr)
{
    // The geometry refuses a structured kind; nothing is allocated before that.
    if (lgrGeometry != nullptr)
        lgrGeometry->SetUnstructuredGrid(this);
    // The second argument of the regrow helpers is how many elements to keep, the third the new
    // capacity. Here nothing is kept: the arrays get the expected capacity while the counts stay
    // 0, so nothing reads as content before the first append.
    RegrowEach({&vertexX, &vertexY, &vertexZ}, 0, vertexAlloc);
    RegrowEach({&faceVertexNdx, &faceVertexCount}, 0, faceAlloc);
    faceArray = Regrown<int>(nullptr, 0, faceVertexAlloc);
    RegrowEach({&faceCellNdx, &faceCellCount, &cellCenterNdx, &kLayer}, 0, cellAlloc);
    faceList = Regrown<int>(nullptr, 0, faceListAlloc);
}

// Delegating first gives all members an empty state, so an early return leaves an object that can
// still be used and destroyed: levels already read stay, later ones keep a count of 0. The record
// holds no capacities, so they start out equal to the counts. The parent is null until Relink sets
// it.
StrovaUnstructuredGrid::StrovaUnstructuredGrid(StrovaContext *context, FILE *archiveFile)
    : StrovaUnstructuredGrid(nullptr, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1)
{
    // Each vertex stores three floats and, in the per-face arrays, two ints.
    int vertices = 0;
    if (!ReadCount(context, archiveFile, &vertices, 5))
        return;
    vertexRealloc = ReadStep(context, archiveFile);
    vertexCount = vertexAlloc = vertices;
    vertexX = ReadFloats(context, archiveFile, vertices);
    vertexY = ReadFloats(context, archiveFile, vertices);
    vertexZ = ReadFloats(context, archiveFile, vertices);

    // The per-face arrays were stored with the vertex count.
    int faces = 0;
    myfscanf(context, archiveFile, &faces);
    faceRealloc = ReadStep(context, archiveFile);
    // The stored arrays are as long as the vertex count while the members need one entry per face,
    // so the values pass through temporaries. They must be read in full even when there are fewer
    // faces, or the next field would be read from the wrong place.
    std::vector<int> storedNdx(static_cast<size_t>(vertices));
    std::vector<int> storedCount(static_cast<size_t>(vertices));
    if (vertices > 0) {
        myfscanf(context, archiveFile, storedNdx.data(), vertices, 0);
        myfscanf(context, archiveFile, storedCount.data(), vertices, 0);
    }
    // Faces past the stored ones need vertex indices in the list that follows.
    if (faces < 0 || (faces > vertices && !myfcountfits(context, archiveFile, faces, 4, 2))) {
        // This comes before faceCount is set, so a refused count leaves the grid with its vertices
        // and no faces.
        myfreadfailure(context);
        return;
    }
    faceCount = faceAlloc = faces;
    RegrowEach({&faceVertexNdx, &faceVertexCount}, 0, faces);
    // Faces that the record had no room for read as empty ones.
    const int kept = std::min(faces, vertices);
    // With 8 vertices and 6 faces, kept is 6 and the last two stored entries are padding that is
    // dropped. With 4 vertices and 6 faces, kept is 4 and faces 4 and 5 stay empty.
    if (kept > 0) {
        std::copy(storedNdx.begin(), storedNdx.begin() + kept, faceVertexNdx);
        std::copy(storedCount.begin(), storedCount.begin() + kept, faceVertexCount);
    }

    int tuples = 0;
    if (!ReadCount(context, archiveFile, &tuples, 1))
        return;
    faceVertexRealloc = ReadStep(context, archiveFile);
    faceVertexTupleCount = faceVertexAlloc = tuples;
    faceArray = ReadInts(context, archiveFile, tuples);

    int cells = 0;
    if (!ReadCount(context, archiveFile, &cells, 4))
        return;
    cellRealloc = ReadStep(context, archiveFile);
    cellCount = cellAlloc = cells;
    faceCellNdx = ReadInts(context, archiveFile, cells);
    faceCellCount = ReadInts(context, archiveFile, cells);
    cellCenterNdx = ReadInts(context, archiveFile, cells);
    kLayer = ReadInts(context, archiveFile, cells);

    int faceIndices = 0;
    if (!ReadCount(context, archiveFile, &faceIndices, 1))
        return;
    faceListRealloc = ReadStep(context, archiveFile);
    faceListCount = faceListAlloc = faceIndices;
    faceList = ReadInts(context, archiveFile, faceIndices);
}

// The grid owns all eleven arrays, including those handed over through the Accept methods, so they
// must come from new[]. The parent geometry is not owned and is left alone.
StrovaUnstructuredGrid::~StrovaUnstructuredGrid()
{
    delete[] vertexX;
    delete[] vertexY;
    delete[] vertexZ;
    delete[] faceVertexNdx;
    delete[] faceVertexCount;
    delete[] faceArray;
    delete[] faceCellNdx;
    delete[] faceCellCount;
    delete[] cellCenterNdx;
    delete[] kLayer;
    delete[] faceList;
}

// Appends the vertices after the ones in use. A count of 0 or less does nothing, and a negative
// result from RoomFor refuses the whole append before any member changes.
void StrovaUnstructuredGrid::AddVertices(int count, float *vertexXin, float *vertexYin, float *vertexZin)
{
    if (count <= 0)
        return;
    long long room = RoomFor(vertexCount, vertexAlloc, vertexRealloc, count);
    if (room < 0)
        return;
    // The three arrays share one capacity and are regrown as a group. The null tests are needed
    // besides the capacity test because AcceptVertices can have taken over a null pointer.
    if (room != vertexAlloc || vertexX == nullptr || vertexY == nullptr || vertexZ == nullptr) {
        vertexAlloc = static_cast<int>(room);
        RegrowEach({&vertexX, &vertexY, &vertexZ}, vertexCount, vertexAlloc);
    }
    CopyOrZero(vertexX + vertexCount, vertexXin, count);
    CopyOrZero(vertexY + vertexCount, vertexYin, count);
    CopyOrZero(vertexZ + vertexCount, vertexZin, count);
    vertexCount += count;
}

// Appends one face. A negative count is taken as 0, which adds a face without vertices; it still
// uses up a face ordinal.
void StrovaUnstructuredGrid::AddFace(int count, int *vertexIndices)
{
    const int n = std::max(count, 0);
    // Room is worked out for both the face table and the index list before either is touched, so a
    // refusal cannot leave a face without its indices.
    long long faceRoom = RoomFor(faceCount, faceAlloc, faceRealloc, 1);
    long long tupleRoom = RoomFor(faceVertexTupleCount, faceVertexAlloc, faceVertexRealloc, n);
    if (faceRoom < 0 || tupleRoom < 0)
        return;
    if (faceRoom != faceAlloc || faceVertexNdx == nullptr || faceVertexCount == nullptr) {
        faceAlloc = static_cast<int>(faceRoom);
        RegrowEach({&faceVertexNdx, &faceVertexCount}, faceCount, faceAlloc);
    }
    // The index list may stay null as long as no face has a vertex, hence the extra test for room
    // above 0.
    if (tupleRoom != faceVertexAlloc || (faceArray == nullptr && tupleRoom > 0)) {
        faceVertexAlloc = static_cast<int>(tupleRoom);
        faceArray = Regrown(faceArray, faceVertexTupleCount, faceVertexAlloc);
    }
    // The start is the list length before this face is added. A face of 4 vertices followed by one
    // of 3 gives starts 0 and 4, counts 4 and 3, and a list length of 7.
    faceVertexNdx[faceCount] = faceVertexTupleCount;
    faceVertexCount[faceCount] = n;
    if (n > 0)
        CopyOrZero(faceArray + faceVertexTupleCount, vertexIndices, n);
    faceCount++;
    faceVertexTupleCount += n;
}

// Works like AddFace one level up, with four parallel arrays for the cell and faceList for its
// faces. The centre is given as a vertex index, not as coordinates; NthCell looks it up when
// asked. The index is not checked here, so the vertex may be added later.
void StrovaUnstructuredGrid::AddCell(int cellCenterNdxIn, int kLayerIn, int count, int *faceIndices)
{
    const int n = std::max(count, 0);
    long long cellRoom = RoomFor(cellCount, cellAlloc, cellRealloc, 1);
    long long listRoom = RoomFor(faceListCount, faceListAlloc, faceListRealloc, n);
    // As in AddFace, both checks come before the first change, so the cell table and the face list
    // stay in step.
    if (cellRoom < 0 || listRoom < 0)
        return;
    if (cellRoom != cellAlloc || faceCellNdx == nullptr || faceCellCount == nullptr || cellCenterNdx == nullptr ||
        kLayer == nullptr) {
        cellAlloc = static_cast<int>(cellRoom);
        RegrowEach({&faceCellNdx, &faceCellCount, &cellCenterNdx, &kLayer}, cellCount, cellAlloc);
    }
    if (listRoom != faceListAlloc || (faceList == nullptr && listRoom > 0)) {
        faceListAlloc = static_cast<int>(listRoom);
        faceList = Regrown(faceList, faceListCount, faceListAlloc);
    }
    // Cells of 6 and 5 faces get starts 0 and 6 and leave faceListCount at 11. The counts move
    // only after the entries are filled, because they are also the positions written to.
    faceCellNdx[cellCount] = faceListCount;
    faceCellCount[cellCount] = n;
    cellCenterNdx[cellCount] = cellCenterNdxIn;
    kLayer[cellCount] = kLayerIn;
    if (n > 0)
        CopyOrZero(faceList + faceListCount, faceIndices, n);
    cellCount++;
    faceListCount += n;
}

int StrovaUnstructuredGrid::VertexCount()
{
    return vertexCount;
}

// An ordinal out of range gives 0, which cannot be told from a real coordinate of 0; compare with
// VertexCount first where that matters. NthCell relies on this for cells without a valid centre.
float StrovaUnstructuredGrid::NthVertexX(int zeroBasedOrdinal)
{
    if (vertexX == nullptr || zeroBasedOrdinal < 0 || zeroBasedOrdinal >= vertexCount)
        return 0.0f;
    return vertexX[zeroBasedOrdinal];
}

float StrovaUnstructuredGrid::NthVertexY(int zeroBasedOrdinal)
{
    if (vertexY == nullptr || zeroBasedOrdinal < 0 || zeroBasedOrdinal >= vertexCount)
        return 0.0f;
    return vertexY[zeroBasedOrdinal];
}

float StrovaUnstructuredGrid::NthVertexZ(int zeroBasedOrdinal)
{
    if (vertexZ == nullptr || zeroBasedOrdinal < 0 || zeroBasedOrdinal >= vertexCount)
        return 0.0f;
    return vertexZ[zeroBasedOrdinal];
}

// Hands out the grid's own array, not a copy. The pointer goes stale when an append or a Set call
// regrows the array, when an Accept call replaces it, or when the grid is deleted. The other array
// getters behave the same way.
float *StrovaUnstructuredGrid::VerticesX()
{
    return vertexX;
}

float *StrovaUnstructuredGrid::VerticesY()
{
    return vertexY;
}

float *StrovaUnstructuredGrid::VerticesZ()
{
    return vertexZ;
}

// This is the number of vertices in use, not the capacity, so spare room behind them is not
// reported. A missing array counts as length 0 whatever vertexCount says.
int StrovaUnstructuredGrid::VerticesXLength()
{
    return vertexX != nullptr ? vertexCount : 0;
}

int StrovaUnstructuredGrid::VerticesYLength()
{
    return vertexY != nullptr ? vertexCount : 0;
}

int StrovaUnstructuredGrid::VerticesZLength()
{
    return vertexZ != nullptr ? vertexCount : 0;
}

void StrovaUnstructuredGrid::CopyVertices(int lowNdx, int count, float *preAllocatedX, float *preAllocatedY,
                                          float *preAllocatedZ, int offset)
{
    CopyWindow(vertexX, vertexCount, lowNdx, count, preAllocatedX, offset);
    CopyWindow(vertexY, vertexCount, lowNdx, count, preAllocatedY, offset);
    CopyWindow(vertexZ, vertexCount, lowNdx, count, preAllocatedZ, offset);
}

// Takes ownership of the arrays without copying. The old ones are deleted first, so the arguments
// must not be the grid's present arrays, and each must hold at least count elements. Capacity
// becomes the count, leaving no spare room.
void StrovaUnstructuredGrid::AcceptVertices(int count, float *xs, float *ys, float *zs)
{
    delete[] vertexX;
    delete[] vertexY;
    delete[] vertexZ;
    vertexX = xs;
    vertexY = ys;
    vertexZ = zs;
    vertexCount = vertexAlloc = std::max(count, 0);
}

// Copies the values, so the caller keeps its arrays. Capacity only grows: with room for 100,
// setting 40 vertices keeps the arrays and lowers vertexCount to 40. When they must grow, nothing
// is kept because all of it is overwritten.
void StrovaUnstructuredGrid::SetVertices(int count, float *xs, float *ys, float *zs)
{
    const int n = std::max(count, 0);
    if (n > vertexAlloc || vertexX == nullptr || vertexY == nullptr || vertexZ == nullptr) {
        vertexAlloc = std::max(n, vertexAlloc);
        RegrowEach({&vertexX, &vertexY, &vertexZ}, 0, vertexAlloc);
    }
    CopyOrZero(vertexX, xs, n);
    CopyOrZero(vertexY, ys, n);
    CopyOrZero(vertexZ, zs, n);
    vertexCount = n;
}

int StrovaUnstructuredGrid::FaceCount()
{
    return faceCount;
}

// Returns the face's full vertex count even when fewer are copied: for a face of 5 vertices and a
// count of 3, at most 3 indices are copied and 5 is returned. A call with count 0 or a null buffer
// therefore asks for the size to allocate. An ordinal out of range returns 0, the same as an empty
// face.
int StrovaUnstructuredGrid::NthFace(int zeroBasedOrdinal, int count, int *preAllocated)
{
    if (faceVertexNdx == nullptr || faceVertexCount == nullptr || zeroBasedOrdinal < 0 || zeroBasedOrdinal >= faceCount)
        return 0;
    const int vertices = faceVertexCount[zeroBasedOrdinal];
    if (count > 0 && preAllocated != nullptr)
        CopyWindow(faceArray, faceVertexTupleCount, faceVertexNdx[zeroBasedOrdinal], std::min(count, vertices),
                   preAllocated, 0);
    return vertices;
}

int *StrovaUnstructuredGrid::FaceVertexNdx()
{
    return faceVertexNdx;
}

int *StrovaUnstructuredGrid::FaceVertexCount()
{
    return faceVertexCount;
}

int StrovaUnstructuredGrid::FaceVertexNdxLength()
{
    return faceVertexNdx != nullptr ? faceCount : 0;
}

int StrovaUnstructuredGrid::FaceVertexCountLength()
{
    return faceVertexCount != nullptr ? faceCount : 0;
}

// The starts are copied as they are, not rebased to the window. With starts 0 and 4, copying from
// face 1 yields 4, which is still a position in the whole index list and can be passed to
// CopyFaceVertexTuples as lowNdx.
void StrovaUnstructuredGrid::CopyFaces(int lowNdx, int count, int *preAllocatedNdx, int *preAllocatedCount, int offset)
{
    CopyWindow(faceVertexNdx, faceCount, lowNdx, count, preAllocatedNdx, offset);
    CopyWindow(faceVertexCount, faceCount, lowNdx, count, preAllocatedCount, offset);
}

int StrovaUnstructuredGrid::FaceVertexTupleCount()
{
    return faceVertexTupleCount;
}

int *StrovaUnstructuredGrid::FaceArray()
{
    return faceArray;
}

int StrovaUnstructuredGrid::FaceArrayLength()
{
    return faceArray != nullptr ? faceVertexTupleCount : 0;
}

void StrovaUnstructuredGrid::CopyFaceVertexTuples(int lowNdx, int count, int *preAllocatedNdx, int offset)
{
    CopyWindow(faceArray, faceVertexTupleCount, lowNdx, count, preAllocatedNdx, offset);
}

// Same ownership rules as AcceptVertices, for all three arrays at once. The starts and counts must
// describe runs inside faceArrayIn, since they are stored unchecked.
void StrovaUnstructuredGrid::AcceptFaces(int faceCountIn, int *faceVertexNdxIn, int *faceVertexCountIn,
                                         int faceVertexTupleCountIn, int *faceArrayIn)
{
    delete[] faceVertexNdx;
    delete[] faceVertexCount;
    delete[] faceArray;
    faceVertexNdx = faceVertexNdxIn;
    faceVertexCount = faceVertexCountIn;
    faceArray = faceArrayIn;
    faceCount = faceAlloc = std::max(faceCountIn, 0);
    faceVertexTupleCount = faceVertexAlloc = std::max(faceVertexTupleCountIn, 0);
}

void StrovaUnstructuredGrid::SetFaces(int faceCountIn, int *faceVertexNdxIn, int *faceVertexCountIn,
                                      int faceVertexTupleCountIn, int *faceArrayIn)
{
    const int faces = std::max(faceCountIn, 0);
    const int tuples = std::max(faceVertexTupleCountIn, 0);
    // The face table and the index list have separate capacities, so a call with few faces but
    // many vertices per face may regrow only the list.
    if (faces > faceAlloc || faceVertexNdx == nullptr || faceVertexCount == nullptr) {
        faceAlloc = std::max(faces, faceAlloc);
        RegrowEach({&faceVertexNdx, &faceVertexCount}, 0, faceAlloc);
    }
    if (tuples > faceVertexAlloc || faceArray == nullptr) {
        faceVertexAlloc = std::max(tuples, faceVertexAlloc);
        faceArray = Regrown<int>(faceArray, 0, faceVertexAlloc);
    }
    CopyOrZero(faceVertexNdx, faceVertexNdxIn, faces);
    CopyOrZero(faceVertexCount, faceVertexCountIn, faces);
    CopyOrZero(faceArray, faceArrayIn, tuples);
    faceCount = faces;
    faceVertexTupleCount = tuples;
}

int StrovaUnstructuredGrid::CellCount()
{
    return cellCount;
}

// Returns the cell's full face count, with the same size query through count 0 as NthFace. For an
// ordinal out of range it returns 0 and leaves x, y, z and kLayerIn as the caller had them.
int StrovaUnstructuredGrid::NthCell(int zeroBasedOrdinal, float &x, float &y, float &z, int &kLayerIn, int count,
                                    int *faceIndices)
{
    if (faceCellNdx == nullptr || faceCellCount == nullptr || zeroBasedOrdinal < 0 || zeroBasedOrdinal >= cellCount)
        return 0;
    // The -1 stands for no centre: it fails the range test in the NthVertex methods, so the centre
    // reads as 0, 0, 0.
    const int centre = cellCenterNdx != nullptr ? cellCenterNdx[zeroBasedOrdinal] : -1;
    x = NthVertexX(centre);
    y = NthVertexY(centre);
    z = NthVertexZ(centre);
    kLayerIn = kLayer != nullptr ? kLayer[zeroBasedOrdinal] : 0;
    const int faces = faceCellCount[zeroBasedOrdinal];
    if (count > 0 && faceIndices != nullptr)
        CopyWindow(faceList, faceListCount, faceCellNdx[zeroBasedOrdinal], std::min(count, faces), faceIndices, 0);
    return faces;
}

int *StrovaUnstructuredGrid::FaceCellNdx()
{
    return faceCellNdx;
}

int *StrovaUnstructuredGrid::FaceCellCount()
{
    return faceCellCount;
}

int *StrovaUnstructuredGrid::CellCenterNdx()
{
    return cellCenterNdx;
}

int *StrovaUnstructuredGrid::KLayer()
{
    return kLayer;
}

int StrovaUnstructuredGrid::FaceCellNdxLength()
{
    return faceCellNdx != nullptr ? cellCount : 0;
}

int StrovaUnstructuredGrid::FaceCellCountLength()
{
    return faceCellCount != nullptr ? cellCount : 0;
}

int StrovaUnstructuredGrid::CellCenterNdxLength()
{
    return cellCenterNdx != nullptr ? cellCount : 0;
}

int StrovaUnstructuredGrid::KLayerLength()
{
    return kLayer != nullptr ? cellCount : 0;
}

// As with CopyFaces, the starts copied here remain positions in the whole face list, and the
// centres remain vertex indices.
void StrovaUnstructuredGrid::CopyCells(int lowNdx, int count, int *faceCellNdxArrayIn, int *faceCellCountArrayIn,
                                       int *cellCenterNdxArrayIn, int *kLayerArrayIn, int offset)
{
    CopyWindow(faceCellNdx, cellCount, lowNdx, count, faceCellNdxArrayIn, offset);
    CopyWindow(faceCellCount, cellCount, lowNdx, count, faceCellCountArrayIn, offset);
    CopyWindow(cellCenterNdx, cellCount, lowNdx, count, cellCenterNdxArrayIn, offset);
    CopyWindow(kLayer, cellCount, lowNdx, count, kLayerArrayIn, offset);
}

int StrovaUnstructuredGrid::FaceListCount()
{
    return faceListCount;
}

int *StrovaUnstructuredGrid::FaceList()
{
    return faceList;
}

int StrovaUnstructuredGrid::FaceListLength()
{
    return faceList != nullptr ? faceListCount : 0;
}

void StrovaUnstructuredGrid::CopyCellFaceTuples(int lowNdx, int count, int *faceListArray, int offset)
{
    CopyWindow(faceList, faceListCount, lowNdx, count, faceListArray, offset);
}

// Same ownership rules as AcceptVertices, for five arrays. The cell arrays must each hold
// cellCountIn entries and faceListIn faceListCountIn entries.
void StrovaUnstructuredGrid::AcceptCells(int cellCountIn, int *faceCellNdxIn, int *faceCellCountIn,
                                         int *cellCenterNdxIn, int *kLayerIn, int faceListCountIn, int *faceListIn)
{
    delete[] faceCellNdx;
    delete[] faceCellCount;
    delete[] cellCenterNdx;
    delete[] kLayer;
    delete[] faceList;
    faceCellNdx = faceCellNdxIn;
    faceCellCount = faceCellCountIn;
    cellCenterNdx = cellCenterNdxIn;
    kLayer = kLayerIn;
    faceList = faceListIn;
    cellCount = cellAlloc = std::max(cellCountIn, 0);
    faceListCount = faceListAlloc = std::max(faceListCountIn, 0);
    // Must come after cellCount is set, because the axis length is derived from it.
    SetupGrid();
}

void StrovaUnstructuredGrid::SetCells(int cellCountIn, int *faceCellNdxIn, int *faceCellCountIn, int *cellCenterNdxIn,
                                      int *kLayerIn, int faceListCountIn, int *faceListIn)
{
    const int cells = std::max(cellCountIn, 0);
    const int faceIndices = std::max(faceListCountIn, 0);
    // One missing array is enough to rebuild all four, since they share cellAlloc.
    if (cells > cellAlloc || faceCellNdx == nullptr || faceCellCount == nullptr || cellCenterNdx == nullptr ||
        kLayer == nullptr) {
        cellAlloc = std::max(cells, cellAlloc);
        RegrowEach({&faceCellNdx, &faceCellCount, &cellCenterNdx, &kLayer}, 0, cellAlloc);
    }
    if (faceIndices > faceListAlloc || faceList == nullptr) {
        faceListAlloc = std::max(faceIndices, faceListAlloc);
        faceList = Regrown<int>(faceList, 0, faceListAlloc);
    }
    CopyOrZero(faceCellNdx, faceCellNdxIn, cells);
    CopyOrZero(faceCellCount, faceCellCountIn, cells);
    CopyOrZero(cellCenterNdx, cellCenterNdxIn, cells);
    CopyOrZero(kLayer, kLayerIn, cells);
    CopyOrZero(faceList, faceListIn, faceIndices);
    cellCount = cells;
    faceListCount = faceIndices;
    SetupGrid();
}

// The order and the lengths written must match the archive constructor, which has no markers to
// find its place by. Growth steps are stored but capacities are not. The result is 0 when there
// are more faces than vertices; the rest of the record is written all the same, so the caller
// learns of the loss only from the result.
STROVABOOL StrovaUnstructuredGrid::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, vertexCount);
    myfprintf(context, archiveFile, vertexRealloc);
    WriteFloats(context, archiveFile, vertexX, vertexCount);
    WriteFloats(context, archiveFile, vertexY, vertexCount);
    WriteFloats(context, archiveFile, vertexZ, vertexCount);
    myfprintf(context, archiveFile, faceCount);
    myfprintf(context, archiveFile, faceRealloc);
    // The per-face arrays take the vertex count's room: zeros after the last
    // face, and faces beyond that room are not stored at all.
    WriteInts(context, archiveFile, faceVertexNdx, faceCount, vertexCount);
    WriteInts(context, archiveFile, faceVertexCount, faceCount, vertexCount);
    // The index list goes out whole, including the indices of faces whose start and count found no
    // room above.
    myfprintf(context, archiveFile, faceVertexTupleCount);
    myfprintf(context, archiveFile, faceVertexRealloc);
    WriteInts(context, archiveFile, faceArray, faceVertexTupleCount, faceVertexTupleCount);
    myfprintf(context, archiveFile, cellCount);
    myfprintf(context, archiveFile, cellRealloc);
    WriteInts(context, archiveFile, faceCellNdx, cellCount, cellCount);
    WriteInts(context, archiveFile, faceCellCount, cellCount, cellCount);
    WriteInts(context, archiveFile, cellCenterNdx, cellCount, cellCount);
    WriteInts(context, archiveFile, kLayer, cellCount, cellCount);
    myfprintf(context, archiveFile, faceListCount);
    myfprintf(context, archiveFile, faceListRealloc);
    WriteInts(context, archiveFile, faceList, faceListCount, faceListCount);
    return faceCount <= vertexCount ? 1 : 0;
}

// Any object that is not a geometry, null included, clears the parent, and SetupGrid then does
// nothing. The type test is what makes the static_cast valid.
void StrovaUnstructuredGrid::Relink(StrovaObject *object)
{
    parentGeometry =
        object != nullptr && object->IsOfType(S_StrovaGeometry) ? static_cast<StrovaGeometry *>(object) : nullptr;
}

void StrovaUnstructuredGrid::SetupGrid()
{
    if (parentGeometry == nullptr || parentGeometry->Grid() == nullptr)
        return;
    StrovaGridAxis *axis = parentGeometry->Grid()->Axis(0);
    // The axis gets one more than the number of cells, so 10 cells give a count of 11. The
    // comparison with INT_MAX keeps that addition from overflowing.
    if (axis != nullptr && cellCount < INT_MAX)
        axis->SetCount(cellCount + 1);
}
