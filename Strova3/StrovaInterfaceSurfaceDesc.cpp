/*
 * Records which cells touch which faces of an interface surface and answers lookups from either
 * side. SetFaceToCell adds one face row and, at the tail of the cell arrays, one entry per cell;
 * cellNdx and cellCount lead from a row to its entries, faceRowNdx from an entry back to its row.
 * The two Read methods search the arrays linearly, while Accept and Set replace the whole content.
 * faceCount and cellMapCount bound the filled part, facesAllocated and cellsAllocated the room.
 */
#include "StrovaInterfaceSurfaceDesc.h"
#include "StrovaGeometry.h"
#include "cSetStrovaInterfaceSurfaceDesc.h"
#include "StrovaContext.h"
#include "Extra.hpp"
#include "GeometryRecords.hpp"

#include <algorithm>

using namespace GeometryRecords;

namespace {

// Serves as both reallocation factors of a description read from a file, since Archive writes
// neither. Below 1 it would make the constructor throw.
const int kReadGrowthStep = 10;

} // namespace

StrovaInterfaceSurfaceDesc::StrovaInterfaceSurfaceDesc(StrovaGeometry *lgrGeometry, STROVABOOL isExteriorIn,
                                                       int expectedFaces, int expectedCells, int facesRealloc,
                                                       int cellsRealloc)
    : facesAllocated(0), cellsAllocated(0), facesReallocFactor(facesRealloc), cellsReallocFactor(cellsRealloc),
      isExterior(isExteriorIn), faceCount(0), faceIndx(nullptr), faceJndx(nullptr), faceKndx(nullptr), faceNdx(nullptr),
      cellNdx(nullptr), cellCount(nullptr), cellMapCount(0), cellRef(nullptr), cellIndx(nullptr), cellJndx(nullptr),
      cellKndx(nullptr), faceRowNdx(nullptr)
{
    // Thrown before the geometry hears of us, so no freed object stays in its list.
    if (facesRealloc < 1 || cellsRealloc < 1)
        throw "reallocation factors cannot be less than one";
    facesAllocated = std::max(expectedFaces, 0);
    cellsAllocated = std::max(expectedCells, 0);
    RegrowEach({&faceIndx, &faceJndx, &faceKndx, &faceNdx, &cellNdx, &cellCount}, 0, facesAllocated);
    RegrowEach({&cellRef, &cellIndx, &cellJndx, &cellKndx, &faceRowNdx}, 0, cellsAllocated);
    // Joining comes last, when the arrays exist, so an allocation that throws leaves no dangling
    // pointer in the geometry's list.
    if (lgrGeometry != nullptr && lgrGeometry->isds != nullptr)
        *lgrGeometry->isds += this;
}

// Runs the other constructor first, with no geometry, so the description joins no list here and
// its fields have values before reading starts. A failed ReadCount ends the reading early: on the
// second count, the faces stay loaded and cellMapCount stays 0.
StrovaInterfaceSurfaceDesc::StrovaInterfaceSurfaceDesc(StrovaContext *context, FILE *archiveFile)
    : StrovaInterfaceSurfaceDesc(nullptr, 0, 0, 0, kReadGrowthStep, kReadGrowthStep)
{
    myfscanf(context, archiveFile, &isExterior);
    int faces = 0;
    if (!ReadCount(context, archiveFile, &faces))
        return;
    facesAllocated = faceCount = faces;
    faceIndx = ReadInts(context, archiveFile, faces);
    faceJndx = ReadOptional(context, archiveFile, faces);
    faceKndx = ReadOptional(context, archiveFile, faces);
    faceNdx = ReadInts(context, archiveFile, faces);
    cellNdx = ReadInts(context, archiveFile, faces);
    cellCount = ReadInts(context, archiveFile, faces);
    int cells = 0;
    if (!ReadCount(context, archiveFile, &cells))
        return;
    cellsAllocated = cellMapCount = cells;
    cellRef = ReadInts(context, archiveFile, cells);
    cellIndx = ReadInts(context, archiveFile, cells);
    cellJndx = ReadOptional(context, archiveFile, cells);
    cellKndx = ReadOptional(context, archiveFile, cells);
    faceRowNdx = ReadInts(context, archiveFile, cells);
}

StrovaInterfaceSurfaceDesc::~StrovaInterfaceSurfaceDesc()
{
    DeleteEach({&faceIndx, &faceJndx, &faceKndx, &faceNdx, &cellNdx, &cellCount, &cellRef, &cellIndx, &cellJndx,
                &cellKndx, &faceRowNdx});
}

void StrovaInterfaceSurfaceDesc::SetIsExterior(STROVABOOL newState)
{
    isExterior = newState;
}

// Appends a row without looking for an equal face, so a repeated face gets a second row. After a
// first face with 2 cells and a second with 3, cellNdx holds 0, 2, cellCount 2, 3, faceRowNdx 0,
// 0, 1, 1, 1, and cellMapCount is 5. A negative cell count is taken as 0 and still adds the row.
void StrovaInterfaceSurfaceDesc::SetFaceToCell(int iNdx, int jNdx, int kNdx, int faceNdxIn, int cellCountIn,
                                               int *cellRefIn, int *cIndxIn, int *cJndxIn, int *cKndxIn)
{
    const int cells = std::max(cellCountIn, 0);
    // Both rooms are worked out before anything changes, so a refusal over the cells cannot leave
    // the face arrays already grown.
    const long long faceRoom = RoomFor(faceCount, facesAllocated, facesReallocFactor, 1);
    const long long cellRoom = RoomFor(cellMapCount, cellsAllocated, cellsReallocFactor, cells, true);
    // Lists that would outgrow an int index stay as they are.
    if (faceRoom < 0 || cellRoom < 0)
        return;

    if (faceRoom != facesAllocated) {
        facesAllocated = static_cast<int>(faceRoom);
        // The rows below faceCount must survive the growth. J and K go through a separate call
        // because they may be null.
        RegrowEach({&faceIndx, &faceNdx, &cellNdx, &cellCount}, faceCount, facesAllocated);
        RegrowPresent({&faceJndx, &faceKndx}, faceCount, facesAllocated);
    }
    if (cellRoom != cellsAllocated) {
        cellsAllocated = static_cast<int>(cellRoom);
        RegrowEach({&cellRef, &cellIndx, &faceRowNdx}, cellMapCount, cellsAllocated);
        RegrowPresent({&cellJndx, &cellKndx}, cellMapCount, cellsAllocated);
    }

    const int row = faceCount;
    faceIndx[row] = iNdx;
    if (faceJndx != nullptr)
        faceJndx[row] = jNdx;
    if (faceKndx != nullptr)
        faceKndx[row] = kNdx;
    faceNdx[row] = faceNdxIn;
    // The row's entries start where the filled part ends now, so cellMapCount may only be raised
    // after the loop.
    cellNdx[row] = cellMapCount;
    cellCount[row] = cells;
    for (int n = 0; n < cells; n++) {
        const int entry = cellMapCount + n;
        cellRef[entry] = cellRefIn != nullptr ? cellRefIn[n] : 0;
        cellIndx[entry] = cIndxIn != nullptr ? cIndxIn[n] : 0;
        if (cellJndx != nullptr && cJndxIn != nullptr)
            cellJndx[entry] = cJndxIn[n];
        if (cellKndx != nullptr && cKndxIn != nullptr)
            cellKndx[entry] = cKndxIn[n];
        faceRowNdx[entry] = row;
    }
    faceCount++;
    cellMapCount += cells;
}

// Takes the first row with these indices and copies at most allocated of its cells, but returns
// the row's full count: with 5 cells and allocated 2, the result is 5, which tells the caller how
// much room is needed. 0 means a face without cells, -1 no such face.
int StrovaInterfaceSurfaceDesc::ReadFaceToCell(int iNdx, int jNdx, int kNdx, int faceNdxIn, int allocated,
                                               int *cellRefIn, int *cIndx, int *cJndx, int *cKndx)
{
    if (faceIndx == nullptr || faceNdx == nullptr || cellNdx == nullptr || cellCount == nullptr)
        return -1;
    for (int row = 0; row < faceCount; row++) {
        if (faceIndx[row] != iNdx || faceNdx[row] != faceNdxIn || !Matches(faceJndx, row, jNdx) ||
            !Matches(faceKndx, row, kNdx))
            continue;
        CopyEntries(cellNdx[row], std::min(allocated, cellCount[row]), cellMapCount, 0,
                    {{cellRefIn, cellRef}, {cIndx, cellIndx}, {cJndx, cellJndx}, {cKndx, cellKndx}});
        return cellCount[row];
    }
    return -1;
}

// Returns how many entries name this cell, even beyond allocated: with 3 matches and allocated 2,
// output positions 0 and 1 are filled and 3 is returned. No match gives -1, never 0.
int StrovaInterfaceSurfaceDesc::ReadCellToFace(int cRef, int cIndx, int cJndx, int cKndx, int allocated, int *iNdx,
                                               int *jNdx, int *kNdx, int *faceNdxIn)
{
    if (cellRef == nullptr || cellIndx == nullptr)
        return -1;
    int matches = 0;
    for (int entry = 0; entry < cellMapCount; entry++) {
        if (cellRef[entry] != cRef || cellIndx[entry] != cIndx || !Matches(cellJndx, entry, cJndx) ||
            !Matches(cellKndx, entry, cKndx))
            continue;
        // matches doubles as the destination offset, so the faces found are packed from position 0
        // in entry order.
        if (matches < allocated && faceRowNdx != nullptr)
            CopyEntries(faceRowNdx[entry], 1, faceCount, matches,
                        {{iNdx, faceIndx}, {jNdx, faceJndx}, {kNdx, faceKndx}, {faceNdxIn, faceNdx}});
        matches++;
    }
    return matches > 0 ? matches : -1;
}

STROVABOOL StrovaInterfaceSurfaceDesc::IsExterior()
{
    return isExterior;
}

int StrovaInterfaceSurfaceDesc::FaceCount()
{
    return faceCount;
}

// Hands out the internal array, not a copy, as the other array getters do. Fetch it again after
// SetFaceToCell, Set or Accept, which can replace the array.
int *StrovaInterfaceSurfaceDesc::FaceIndx()
{
    return faceIndx;
}

int *StrovaInterfaceSurfaceDesc::FaceJndx()
{
    return faceJndx;
}

int *StrovaInterfaceSurfaceDesc::FaceKndx()
{
    return faceKndx;
}

int *StrovaInterfaceSurfaceDesc::FaceNdx()
{
    return faceNdx;
}

int *StrovaInterfaceSurfaceDesc::CellNdx()
{
    return cellNdx;
}

int *StrovaInterfaceSurfaceDesc::CellCount()
{
    return cellCount;
}

int StrovaInterfaceSurfaceDesc::CellMapCount()
{
    return cellMapCount;
}

int *StrovaInterfaceSurfaceDesc::CellRef()
{
    return cellRef;
}

int *StrovaInterfaceSurfaceDesc::CellIndx()
{
    return cellIndx;
}

int *StrovaInterfaceSurfaceDesc::CellJndx()
{
    return cellJndx;
}

int *StrovaInterfaceSurfaceDesc::CellKndx()
{
    return cellKndx;
}

int *StrovaInterfaceSurfaceDesc::FaceRowNdx()
{
    return faceRowNdx;
}

void StrovaInterfaceSurfaceDesc::CopyArray(StrovaISDArrayName whichArray, int srcLowBound, int srcCount,
                                           int *preAllocated, int destOffset)
{
    int *source = nullptr;
    // The filled length of the chosen array, not its room. It starts as the face count, and the
    // cases for per-entry arrays change it to cellMapCount.
    int valid = faceCount;
    switch (whichArray) {
    case FACE_I_NDX:
        source = faceIndx;
        break;
    case FACE_J_NDX:
        source = faceJndx;
        break;
    case FACE_K_NDX:
        source = faceKndx;
        break;
    case FACE_NDX:
        source = faceNdx;
        break;
    // CELL_NDX and CELL_COUNT hold one value per face row, so faceCount remains their length.
    case CELL_NDX:
        source = cellNdx;
        break;
    case CELL_COUNT:
        source = cellCount;
        break;
    case CELL_REF:
        source = cellRef;
        valid = cellMapCount;
        break;
    case CELL_I_NDX:
        source = cellIndx;
        valid = cellMapCount;
        break;
    case CELL_J_NDX:
        source = cellJndx;
        valid = cellMapCount;
        break;
    case CELL_K_NDX:
        source = cellKndx;
        valid = cellMapCount;
        break;
    case FACE_ROW_NDX:
        source = faceRowNdx;
        valid = cellMapCount;
        break;
    default:
        return;
    }
    CopyWindow(source, valid, srcLowBound, srcCount, preAllocated, destOffset);
}

// Frees the arrays held so far before storing the new ones, so pointers obtained from the getters
// must not be passed back in. Each non-null array must be at least as long as its count, because
// nothing here can check that and later reads run up to the count.
void StrovaInterfaceSurfaceDesc::Accept(int faceCountIn, int *faceIndxIn, int *faceJndxIn, int *faceKndxIn,
                                        int *faceNdxIn, int *cellNdxIn, int *cellCountIn, int cellMapCountIn,
                                        int *cellRefIn, int *cellIndxIn, int *cellJndxIn, int *cellKndxIn,
                                        int *faceRowNdxIn)
{
    DeleteEach({&faceIndx, &faceJndx, &faceKndx, &faceNdx, &cellNdx, &cellCount, &cellRef, &cellIndx, &cellJndx,
                &cellKndx, &faceRowNdx});
    faceIndx = faceIndxIn;
    faceJndx = faceJndxIn;
    faceKndx = faceKndxIn;
    faceNdx = faceNdxIn;
    cellNdx = cellNdxIn;
    cellCount = cellCountIn;
    cellRef = cellRefIn;
    cellIndx = cellIndxIn;
    cellJndx = cellJndxIn;
    cellKndx = cellKndxIn;
    faceRowNdx = faceRowNdxIn;
    faceCount = facesAllocated = std::max(faceCountIn, 0);
    cellMapCount = cellsAllocated = std::max(cellMapCountIn, 0);
}

// Keeps the present room when the new content fits, and otherwise raises it to exactly the new
// count, ignoring the reallocation factors: with room for 20, setting 5 faces keeps 20 and setting
// 30 makes it 30. Faces and cells are measured separately.
void StrovaInterfaceSurfaceDesc::Set(int faceCountIn, int *faceIndxIn, int *faceJndxIn, int *faceKndxIn, int *faceNdxIn,
                                     int *cellNdxIn, int *cellCountIn, int cellMapCountIn, int *cellRefIn,
                                     int *cellIndxIn, int *cellJndxIn, int *cellKndxIn, int *faceRowNdxIn)
{
    DropUnlessGiven(&faceJndx, faceJndxIn);
    DropUnlessGiven(&faceKndx, faceKndxIn);
    DropUnlessGiven(&cellJndx, cellJndxIn);
    DropUnlessGiven(&cellKndx, cellKndxIn);

    faceCount = std::max(faceCountIn, 0);
    if (faceCount > facesAllocated) {
        facesAllocated = faceCount;
        // Passes 0 where SetFaceToCell passes the filled count, since the old rows are overwritten
        // below and need not be kept.
        RegrowEach({&faceIndx, &faceNdx, &cellNdx, &cellCount}, 0, facesAllocated);
        if (faceJndxIn != nullptr)
            faceJndx = Regrown(faceJndx, 0, facesAllocated);
        if (faceKndx != nullptr)
            faceKndx = Regrown(faceKndx, 0, facesAllocated);
    }
    // Arrays taken over as null get their room back.
    AllocateMissing({&faceIndx, &faceNdx, &cellNdx, &cellCount}, facesAllocated);
    CopyOrZero(faceIndx, faceIndxIn, faceCount);
    if (faceJndxIn != nullptr)
        CopyOrZero(faceJndx, faceJndxIn, faceCount);
    if (faceKndxIn != nullptr)
        CopyOrZero(faceKndx, faceKndxIn, faceCount);
    CopyOrZero(faceNdx, faceNdxIn, faceCount);
    CopyOrZero(cellNdx, cellNdxIn, faceCount);
    CopyOrZero(cellCount, cellCountIn, faceCount);

    cellMapCount = std::max(cellMapCountIn, 0);
    if (cellMapCount > cellsAllocated) {
        cellsAllocated = cellMapCount;
        RegrowEach({&cellRef, &cellIndx, &faceRowNdx}, 0, cellsAllocated);
        RegrowPresent({&cellJndx, &cellKndx}, 0, cellsAllocated);
    }
    // Needed even when the room sufficed, since Accept can leave a null array beside a positive
    // count.
    AllocateMissing({&cellRef, &cellIndx, &faceRowNdx}, cellsAllocated);
    CopyOrZero(cellRef, cellRefIn, cellMapCount);
    CopyOrZero(cellIndx, cellIndxIn, cellMapCount);
    if (cellJndxIn != nullptr)
        CopyOrZero(cellJndx, cellJndxIn, cellMapCount);
    if (cellKndxIn != nullptr)
        CopyOrZero(cellKndx, cellKndxIn, cellMapCount);
    CopyOrZero(faceRowNdx, faceRowNdxIn, cellMapCount);
}

// Writes each count ahead of its arrays, because the file constructor needs it to know how many
// values to read. Any change of order or of a Write call here must be matched there.
void StrovaInterfaceSurfaceDesc::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, isExterior);
    myfprintf(context, archiveFile, faceCount);
    WriteInts(context, archiveFile, faceIndx, faceCount);
    WriteOptional(context, archiveFile, faceJndx, faceCount);
    WriteOptional(context, archiveFile, faceKndx, faceCount);
    WriteInts(context, archiveFile, faceNdx, faceCount);
    WriteInts(context, archiveFile, cellNdx, faceCount);
    WriteInts(context, archiveFile, cellCount, faceCount);
    myfprintf(context, archiveFile, cellMapCount);
    WriteInts(context, archiveFile, cellRef, cellMapCount);
    WriteInts(context, archiveFile, cellIndx, cellMapCount);
    WriteOptional(context, archiveFile, cellJndx, cellMapCount);
    WriteOptional(context, archiveFile, cellKndx, cellMapCount);
    WriteInts(context, archiveFile, faceRowNdx, cellMapCount);
}
