#include "StrovaInterfaceSurfaceDesc.h"
#include "StrovaGeometry.h"
#include "cSetStrovaInterfaceSurfaceDesc.h"
#include "StrovaContext.h"
#include "Extra.hpp"

#include <algorithm>
#include <climits>

namespace {

const int kReadGrowthStep = 10;

// New zeroed storage for capacity ints holding the first keep of array,
// which is freed. Null for a capacity of 0.
int *Regrown(int *array, int keep, int capacity)
{
    int *grown = capacity > 0 ? new int[capacity]() : nullptr;
    if (array != nullptr && grown != nullptr)
        std::copy(array, array + std::min(keep, capacity), grown);
    delete[] array;
    return grown;
}

int *Allocated(int capacity)
{
    return capacity > 0 ? new int[capacity]() : nullptr;
}

// Copies count ints of source, zeros where there is no source.
void CopyOrZero(int *target, const int *source, int count)
{
    if (target == nullptr || count <= 0)
        return;
    if (source != nullptr)
        std::copy(source, source + count, target);
    else
        std::fill(target, target + count, 0);
}

// The window [low, low + count) of the first valid entries of source, into
// target from offset on; nothing for a missing array or a window that
// starts outside the valid entries.
void CopyWindow(const int *source, int valid, int low, int count, int *target, int offset)
{
    if (source == nullptr || target == nullptr || low < 0 || offset < 0 || low >= valid)
        return;
    int n = std::min(count, valid - low);
    if (n > 0)
        std::copy(source + low, source + low + n, target + offset);
}

void WriteInts(StrovaContext *context, FILE *file, int *array, int count)
{
    if (count <= 0)
        return;
    if (array != nullptr) {
        myfprintf(context, file, array, count, 0);
        return;
    }
    // A required array that was taken over as null: keep the record in step.
    for (int i = 0; i < count; i++)
        myfprintf(context, file, 0);
}

void WriteOptional(StrovaContext *context, FILE *file, int *array, int count)
{
    if (array == nullptr) {
        myfprintf(context, file, 0);
        return;
    }
    myfprintf(context, file, 1);
    WriteInts(context, file, array, count);
}

int *ReadInts(StrovaContext *context, FILE *file, int count)
{
    int *array = Allocated(count);
    if (array != nullptr)
        myfscanf(context, file, array, count, 0);
    return array;
}

int *ReadOptional(StrovaContext *context, FILE *file, int count)
{
    int present = 0;
    myfscanf(context, file, &present);
    if (present != 1)
        return nullptr;
    // Present even with no entries, so that later appends keep filling it.
    int *array = new int[count > 0 ? count : 0]();
    if (count > 0)
        myfscanf(context, file, array, count, 0);
    return array;
}

// A stored count of plain ints that the rest of the file cannot hold is
// damage; refusing it keeps the reader from a huge allocation.
bool ReadCount(StrovaContext *context, FILE *file, int *count)
{
    *count = 0;
    myfscanf(context, file, count);
    if (!myfcountfits(context, file, *count, 4, 2)) {
        *count = 0;
        myfreadfailure(context);
        return false;
    }
    return true;
}

bool Matches(const int *stored, int row, int wanted)
{
    return stored == nullptr || wanted == -1 || stored[row] == wanted;
}

} // namespace

StrovaInterfaceSurfaceDesc::StrovaInterfaceSurfaceDesc(StrovaGeometry *lgrGeometry,
                                                       STROVABOOL isExteriorIn, int expectedFaces,
                                                       int expectedCells, int facesRealloc,
                                                       int cellsRealloc)
    : facesAllocated(0),
      cellsAllocated(0),
      facesReallocFactor(facesRealloc),
      cellsReallocFactor(cellsRealloc),
      isExterior(isExteriorIn),
      faceCount(0),
      faceIndx(nullptr),
      faceJndx(nullptr),
      faceKndx(nullptr),
      faceNdx(nullptr),
      cellNdx(nullptr),
      cellCount(nullptr),
      cellMapCount(0),
      cellRef(nullptr),
      cellIndx(nullptr),
      cellJndx(nullptr),
      cellKndx(nullptr),
      faceRowNdx(nullptr)
{
    // Thrown before the geometry hears of us, so no freed object stays in its list.
    if (facesRealloc < 1 || cellsRealloc < 1)
        throw "reallocation factors cannot be less than one";
    facesAllocated = std::max(expectedFaces, 0);
    cellsAllocated = std::max(expectedCells, 0);
    faceIndx = Allocated(facesAllocated);
    faceJndx = Allocated(facesAllocated);
    faceKndx = Allocated(facesAllocated);
    faceNdx = Allocated(facesAllocated);
    cellNdx = Allocated(facesAllocated);
    cellCount = Allocated(facesAllocated);
    cellRef = Allocated(cellsAllocated);
    cellIndx = Allocated(cellsAllocated);
    cellJndx = Allocated(cellsAllocated);
    cellKndx = Allocated(cellsAllocated);
    faceRowNdx = Allocated(cellsAllocated);
    if (lgrGeometry != nullptr && lgrGeometry->isds != nullptr)
        *lgrGeometry->isds += this;
}

StrovaInterfaceSurfaceDesc::StrovaInterfaceSurfaceDesc(StrovaContext *context, FILE *archiveFile)
    : facesAllocated(0),
      cellsAllocated(0),
      facesReallocFactor(kReadGrowthStep),
      cellsReallocFactor(kReadGrowthStep),
      isExterior(0),
      faceCount(0),
      faceIndx(nullptr),
      faceJndx(nullptr),
      faceKndx(nullptr),
      faceNdx(nullptr),
      cellNdx(nullptr),
      cellCount(nullptr),
      cellMapCount(0),
      cellRef(nullptr),
      cellIndx(nullptr),
      cellJndx(nullptr),
      cellKndx(nullptr),
      faceRowNdx(nullptr)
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
    delete[] faceIndx;
    delete[] faceJndx;
    delete[] faceKndx;
    delete[] faceNdx;
    delete[] cellNdx;
    delete[] cellCount;
    delete[] cellRef;
    delete[] cellIndx;
    delete[] cellJndx;
    delete[] cellKndx;
    delete[] faceRowNdx;
}

void StrovaInterfaceSurfaceDesc::SetIsExterior(STROVABOOL newState)
{
    isExterior = newState;
}

void StrovaInterfaceSurfaceDesc::SetFaceToCell(int iNdx, int jNdx, int kNdx, int faceNdxIn,
                                               int cellCountIn, int *cellRefIn, int *cIndxIn,
                                               int *cJndxIn, int *cKndxIn)
{
    const int cells = std::max(cellCountIn, 0);
    long long faceRoom = faceCount == facesAllocated
                             ? static_cast<long long>(facesAllocated) + facesReallocFactor
                             : facesAllocated;
    long long cellRoom = static_cast<long long>(cellMapCount) + cells >= cellsAllocated
                             ? static_cast<long long>(cellsAllocated) +
                                   std::max(cellsReallocFactor, cells)
                             : cellsAllocated;
    // Lists that would outgrow an int index stay as they are.
    if (faceRoom > INT_MAX || cellRoom > INT_MAX)
        return;

    if (faceRoom != facesAllocated) {
        facesAllocated = static_cast<int>(faceRoom);
        faceIndx = Regrown(faceIndx, faceCount, facesAllocated);
        if (faceJndx != nullptr)
            faceJndx = Regrown(faceJndx, faceCount, facesAllocated);
        if (faceKndx != nullptr)
            faceKndx = Regrown(faceKndx, faceCount, facesAllocated);
        faceNdx = Regrown(faceNdx, faceCount, facesAllocated);
        cellNdx = Regrown(cellNdx, faceCount, facesAllocated);
        cellCount = Regrown(cellCount, faceCount, facesAllocated);
    }
    if (cellRoom != cellsAllocated) {
        cellsAllocated = static_cast<int>(cellRoom);
        cellRef = Regrown(cellRef, cellMapCount, cellsAllocated);
        cellIndx = Regrown(cellIndx, cellMapCount, cellsAllocated);
        if (cellJndx != nullptr)
            cellJndx = Regrown(cellJndx, cellMapCount, cellsAllocated);
        if (cellKndx != nullptr)
            cellKndx = Regrown(cellKndx, cellMapCount, cellsAllocated);
        faceRowNdx = Regrown(faceRowNdx, cellMapCount, cellsAllocated);
    }

    const int row = faceCount;
    faceIndx[row] = iNdx;
    if (faceJndx != nullptr)
        faceJndx[row] = jNdx;
    if (faceKndx != nullptr)
        faceKndx[row] = kNdx;
    faceNdx[row] = faceNdxIn;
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

int StrovaInterfaceSurfaceDesc::ReadFaceToCell(int iNdx, int jNdx, int kNdx, int faceNdxIn,
                                               int allocated, int *cellRefIn, int *cIndx,
                                               int *cJndx, int *cKndx)
{
    if (faceIndx == nullptr || faceNdx == nullptr || cellNdx == nullptr || cellCount == nullptr)
        return -1;
    for (int row = 0; row < faceCount; row++) {
        if (faceIndx[row] != iNdx || faceNdx[row] != faceNdxIn || !Matches(faceJndx, row, jNdx) ||
            !Matches(faceKndx, row, kNdx))
            continue;
        // Rows taken over whole may point past the entries: copy what exists.
        const int first = cellNdx[row];
        const int n = std::min(allocated, cellCount[row]);
        for (int m = 0; m < n; m++) {
            const int entry = first + m;
            if (entry < 0 || entry >= cellMapCount)
                break;
            if (cellRefIn != nullptr && cellRef != nullptr)
                cellRefIn[m] = cellRef[entry];
            if (cIndx != nullptr && cellIndx != nullptr)
                cIndx[m] = cellIndx[entry];
            if (cJndx != nullptr && cellJndx != nullptr)
                cJndx[m] = cellJndx[entry];
            if (cKndx != nullptr && cellKndx != nullptr)
                cKndx[m] = cellKndx[entry];
        }
        return cellCount[row];
    }
    return -1;
}

int StrovaInterfaceSurfaceDesc::ReadCellToFace(int cRef, int cIndx, int cJndx, int cKndx,
                                               int allocated, int *iNdx, int *jNdx, int *kNdx,
                                               int *faceNdxIn)
{
    if (cellRef == nullptr || cellIndx == nullptr)
        return -1;
    int matches = 0;
    for (int entry = 0; entry < cellMapCount; entry++) {
        if (cellRef[entry] != cRef || cellIndx[entry] != cIndx ||
            !Matches(cellJndx, entry, cJndx) || !Matches(cellKndx, entry, cKndx))
            continue;
        if (matches < allocated && faceRowNdx != nullptr) {
            const int row = faceRowNdx[entry];
            if (row >= 0 && row < faceCount) {
                if (iNdx != nullptr && faceIndx != nullptr)
                    iNdx[matches] = faceIndx[row];
                if (jNdx != nullptr && faceJndx != nullptr)
                    jNdx[matches] = faceJndx[row];
                if (kNdx != nullptr && faceKndx != nullptr)
                    kNdx[matches] = faceKndx[row];
                if (faceNdxIn != nullptr && faceNdx != nullptr)
                    faceNdxIn[matches] = faceNdx[row];
            }
        }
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

void StrovaInterfaceSurfaceDesc::CopyArray(StrovaISDArrayName whichArray, int srcLowBound,
                                           int srcCount, int *preAllocated, int destOffset)
{
    int *source = nullptr;
    int valid = faceCount;
    switch (whichArray) {
    case FACE_I_NDX: source = faceIndx; break;
    case FACE_J_NDX: source = faceJndx; break;
    case FACE_K_NDX: source = faceKndx; break;
    case FACE_NDX: source = faceNdx; break;
    case CELL_NDX: source = cellNdx; break;
    case CELL_COUNT: source = cellCount; break;
    case CELL_REF: source = cellRef; valid = cellMapCount; break;
    case CELL_I_NDX: source = cellIndx; valid = cellMapCount; break;
    case CELL_J_NDX: source = cellJndx; valid = cellMapCount; break;
    case CELL_K_NDX: source = cellKndx; valid = cellMapCount; break;
    case FACE_ROW_NDX: source = faceRowNdx; valid = cellMapCount; break;
    default: return;
    }
    CopyWindow(source, valid, srcLowBound, srcCount, preAllocated, destOffset);
}

void StrovaInterfaceSurfaceDesc::Accept(int faceCountIn, int *faceIndxIn, int *faceJndxIn,
                                        int *faceKndxIn, int *faceNdxIn, int *cellNdxIn,
                                        int *cellCountIn, int cellMapCountIn, int *cellRefIn,
                                        int *cellIndxIn, int *cellJndxIn, int *cellKndxIn,
                                        int *faceRowNdxIn)
{
    delete[] faceIndx;
    delete[] faceJndx;
    delete[] faceKndx;
    delete[] faceNdx;
    delete[] cellNdx;
    delete[] cellCount;
    delete[] cellRef;
    delete[] cellIndx;
    delete[] cellJndx;
    delete[] cellKndx;
    delete[] faceRowNdx;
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

void StrovaInterfaceSurfaceDesc::Set(int faceCountIn, int *faceIndxIn, int *faceJndxIn,
                                     int *faceKndxIn, int *faceNdxIn, int *cellNdxIn,
                                     int *cellCountIn, int cellMapCountIn, int *cellRefIn,
                                     int *cellIndxIn, int *cellJndxIn, int *cellKndxIn,
                                     int *faceRowNdxIn)
{
    if (faceJndxIn == nullptr) {
        delete[] faceJndx;
        faceJndx = nullptr;
    }
    if (faceKndxIn == nullptr) {
        delete[] faceKndx;
        faceKndx = nullptr;
    }
    if (cellJndxIn == nullptr) {
        delete[] cellJndx;
        cellJndx = nullptr;
    }
    if (cellKndxIn == nullptr) {
        delete[] cellKndx;
        cellKndx = nullptr;
    }

    faceCount = std::max(faceCountIn, 0);
    if (faceCount > facesAllocated) {
        facesAllocated = faceCount;
        faceIndx = Regrown(faceIndx, 0, facesAllocated);
        faceNdx = Regrown(faceNdx, 0, facesAllocated);
        cellNdx = Regrown(cellNdx, 0, facesAllocated);
        cellCount = Regrown(cellCount, 0, facesAllocated);
        if (faceJndxIn != nullptr)
            faceJndx = Regrown(faceJndx, 0, facesAllocated);
        if (faceKndx != nullptr)
            faceKndx = Regrown(faceKndx, 0, facesAllocated);
    }
    // Arrays taken over as null get their room back.
    if (faceIndx == nullptr)
        faceIndx = Allocated(facesAllocated);
    if (faceNdx == nullptr)
        faceNdx = Allocated(facesAllocated);
    if (cellNdx == nullptr)
        cellNdx = Allocated(facesAllocated);
    if (cellCount == nullptr)
        cellCount = Allocated(facesAllocated);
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
        cellRef = Regrown(cellRef, 0, cellsAllocated);
        cellIndx = Regrown(cellIndx, 0, cellsAllocated);
        faceRowNdx = Regrown(faceRowNdx, 0, cellsAllocated);
        if (cellJndx != nullptr)
            cellJndx = Regrown(cellJndx, 0, cellsAllocated);
        if (cellKndx != nullptr)
            cellKndx = Regrown(cellKndx, 0, cellsAllocated);
    }
    if (cellRef == nullptr)
        cellRef = Allocated(cellsAllocated);
    if (cellIndx == nullptr)
        cellIndx = Allocated(cellsAllocated);
    if (faceRowNdx == nullptr)
        faceRowNdx = Allocated(cellsAllocated);
    CopyOrZero(cellRef, cellRefIn, cellMapCount);
    CopyOrZero(cellIndx, cellIndxIn, cellMapCount);
    if (cellJndxIn != nullptr)
        CopyOrZero(cellJndx, cellJndxIn, cellMapCount);
    if (cellKndxIn != nullptr)
        CopyOrZero(cellKndx, cellKndxIn, cellMapCount);
    CopyOrZero(faceRowNdx, faceRowNdxIn, cellMapCount);
}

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
