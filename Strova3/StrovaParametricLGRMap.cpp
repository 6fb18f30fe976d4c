#include "StrovaParametricLGRMap.h"
#include "StrovaGeometry.h"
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

void CopyOrZero(int *target, const int *source, int count)
{
    if (target == nullptr || count <= 0)
        return;
    if (source != nullptr)
        std::copy(source, source + count, target);
    else
        std::fill(target, target + count, 0);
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

bool Matches(const int *stored, int entry, int wanted)
{
    return stored == nullptr || wanted == -1 || stored[entry] == wanted;
}

} // namespace

StrovaParametricLGRMap::StrovaParametricLGRMap(StrovaGeometry *lgr, int expectedRefined,
                                               int expectedParent, int refinedRealloc,
                                               int parentRealloc)
    : refinedReallocFactor(refinedRealloc),
      refinedAllocated(0),
      cellToCellMapCount(0),
      lgrIndx(nullptr),
      lgrJndx(nullptr),
      lgrKndx(nullptr),
      parentNdx(nullptr),
      parentCount(nullptr),
      parentReallocFactor(parentRealloc),
      parentAllocated(0),
      parentMapCount(0),
      parentIndx(nullptr),
      parentJndx(nullptr),
      parentKndx(nullptr),
      lgrNdx(nullptr)
{
    // Thrown before the geometry hears of us, so it never holds a freed map.
    if (refinedRealloc < 1 || parentRealloc < 1)
        throw "reallocation factors cannot be less than one";
    refinedAllocated = std::max(expectedRefined, 0);
    parentAllocated = std::max(expectedParent, 0);
    lgrIndx = Allocated(refinedAllocated);
    lgrJndx = Allocated(refinedAllocated);
    lgrKndx = Allocated(refinedAllocated);
    parentNdx = Allocated(refinedAllocated);
    parentCount = Allocated(refinedAllocated);
    parentIndx = Allocated(parentAllocated);
    parentJndx = Allocated(parentAllocated);
    parentKndx = Allocated(parentAllocated);
    lgrNdx = Allocated(parentAllocated);
    // An earlier map is left to whoever holds it: a Java handle may still name it.
    if (lgr != nullptr)
        lgr->parametricMap = this;
}

StrovaParametricLGRMap::StrovaParametricLGRMap(StrovaContext *context, FILE *archiveFile)
    : refinedReallocFactor(kReadGrowthStep),
      refinedAllocated(0),
      cellToCellMapCount(0),
      lgrIndx(nullptr),
      lgrJndx(nullptr),
      lgrKndx(nullptr),
      parentNdx(nullptr),
      parentCount(nullptr),
      parentReallocFactor(kReadGrowthStep),
      parentAllocated(0),
      parentMapCount(0),
      parentIndx(nullptr),
      parentJndx(nullptr),
      parentKndx(nullptr),
      lgrNdx(nullptr)
{
    int rows = 0;
    if (!ReadCount(context, archiveFile, &rows))
        return;
    refinedAllocated = cellToCellMapCount = rows;
    lgrIndx = ReadInts(context, archiveFile, rows);
    lgrJndx = ReadOptional(context, archiveFile, rows);
    lgrKndx = ReadOptional(context, archiveFile, rows);
    parentNdx = ReadInts(context, archiveFile, rows);
    parentCount = ReadInts(context, archiveFile, rows);
    int entries = 0;
    if (!ReadCount(context, archiveFile, &entries))
        return;
    parentAllocated = parentMapCount = entries;
    parentIndx = ReadInts(context, archiveFile, entries);
    parentJndx = ReadOptional(context, archiveFile, entries);
    parentKndx = ReadOptional(context, archiveFile, entries);
    lgrNdx = ReadOptional(context, archiveFile, entries);
}

StrovaParametricLGRMap::~StrovaParametricLGRMap()
{
    delete[] lgrIndx;
    delete[] lgrJndx;
    delete[] lgrKndx;
    delete[] parentNdx;
    delete[] parentCount;
    delete[] parentIndx;
    delete[] parentJndx;
    delete[] parentKndx;
    delete[] lgrNdx;
}

void StrovaParametricLGRMap::ClearMap()
{
    cellToCellMapCount = 0;
    parentMapCount = 0;
}

void StrovaParametricLGRMap::SetCellToCell(int iNdx, int jNdx, int kNdx, int parentCountIn,
                                           int *pIndx, int *pJndx, int *pKndx)
{
    const int parents = std::max(parentCountIn, 0);
    long long rowRoom = cellToCellMapCount == refinedAllocated
                            ? static_cast<long long>(refinedAllocated) + refinedReallocFactor
                            : refinedAllocated;
    long long entryRoom = static_cast<long long>(parentMapCount) + parents >= parentAllocated
                              ? static_cast<long long>(parentAllocated) +
                                    std::max(parentReallocFactor, parents)
                              : parentAllocated;
    // Lists that would outgrow an int index stay as they are.
    if (rowRoom > INT_MAX || entryRoom > INT_MAX)
        return;

    if (rowRoom != refinedAllocated) {
        refinedAllocated = static_cast<int>(rowRoom);
        lgrIndx = Regrown(lgrIndx, cellToCellMapCount, refinedAllocated);
        if (lgrJndx != nullptr)
            lgrJndx = Regrown(lgrJndx, cellToCellMapCount, refinedAllocated);
        if (lgrKndx != nullptr)
            lgrKndx = Regrown(lgrKndx, cellToCellMapCount, refinedAllocated);
        parentNdx = Regrown(parentNdx, cellToCellMapCount, refinedAllocated);
        parentCount = Regrown(parentCount, cellToCellMapCount, refinedAllocated);
    }
    if (entryRoom != parentAllocated) {
        parentAllocated = static_cast<int>(entryRoom);
        parentIndx = Regrown(parentIndx, parentMapCount, parentAllocated);
        if (parentJndx != nullptr)
            parentJndx = Regrown(parentJndx, parentMapCount, parentAllocated);
        if (parentKndx != nullptr)
            parentKndx = Regrown(parentKndx, parentMapCount, parentAllocated);
        if (lgrNdx != nullptr)
            lgrNdx = Regrown(lgrNdx, parentMapCount, parentAllocated);
    }

    const int row = cellToCellMapCount;
    lgrIndx[row] = iNdx;
    if (lgrJndx != nullptr)
        lgrJndx[row] = jNdx;
    if (lgrKndx != nullptr)
        lgrKndx[row] = kNdx;
    parentNdx[row] = parentMapCount;
    parentCount[row] = parents;
    for (int n = 0; n < parents; n++) {
        const int entry = parentMapCount + n;
        parentIndx[entry] = pIndx != nullptr ? pIndx[n] : 0;
        // A map that keeps J and K without the caller giving them stores 0.
        if (parentJndx != nullptr)
            parentJndx[entry] = pJndx != nullptr ? pJndx[n] : 0;
        if (parentKndx != nullptr)
            parentKndx[entry] = pKndx != nullptr ? pKndx[n] : 0;
        if (lgrNdx != nullptr)
            lgrNdx[entry] = row;
    }
    cellToCellMapCount++;
    parentMapCount += parents;
}

int StrovaParametricLGRMap::ReadLGRCellToCell(int iNdx, int jNdx, int kNdx, int allocated,
                                              int *pIndx, int *pJndx, int *pKndx)
{
    if (lgrIndx == nullptr || parentNdx == nullptr || parentCount == nullptr)
        return -1;
    for (int row = 0; row < cellToCellMapCount; row++) {
        if (lgrIndx[row] != iNdx || !Matches(lgrJndx, row, jNdx) || !Matches(lgrKndx, row, kNdx))
            continue;
        // Rows taken over whole may point past the entries: copy what exists.
        const int first = parentNdx[row];
        const int n = std::min(allocated, parentCount[row]);
        for (int m = 0; m < n; m++) {
            const int entry = first + m;
            if (entry < 0 || entry >= parentMapCount)
                break;
            if (pIndx != nullptr && parentIndx != nullptr)
                pIndx[m] = parentIndx[entry];
            if (pJndx != nullptr && parentJndx != nullptr)
                pJndx[m] = parentJndx[entry];
            if (pKndx != nullptr && parentKndx != nullptr)
                pKndx[m] = parentKndx[entry];
        }
        return parentCount[row];
    }
    return -1;
}

int StrovaParametricLGRMap::ReadParentCellToCell(int iNdx, int jNdx, int kNdx, int allocated,
                                                 int *cIndx, int *cJndx, int *cKndx)
{
    if (parentIndx == nullptr)
        return -1;
    int matches = 0;
    for (int entry = 0; entry < parentMapCount; entry++) {
        if (parentIndx[entry] != iNdx || !Matches(parentJndx, entry, jNdx) ||
            !Matches(parentKndx, entry, kNdx))
            continue;
        if (matches < allocated && lgrNdx != nullptr) {
            const int row = lgrNdx[entry];
            if (row >= 0 && row < cellToCellMapCount) {
                if (cIndx != nullptr && lgrIndx != nullptr)
                    cIndx[matches] = lgrIndx[row];
                if (cJndx != nullptr && parentJndx != nullptr && lgrJndx != nullptr)
                    cJndx[matches] = lgrJndx[row];
                if (cKndx != nullptr && parentKndx != nullptr && lgrKndx != nullptr)
                    cKndx[matches] = lgrKndx[row];
            }
        }
        matches++;
    }
    return matches > 0 ? matches : -1;
}

int StrovaParametricLGRMap::CellToCellMapCount()
{
    return cellToCellMapCount;
}

int *StrovaParametricLGRMap::LGRIndx()
{
    return lgrIndx;
}

int *StrovaParametricLGRMap::LGRJndx()
{
    return lgrJndx;
}

int *StrovaParametricLGRMap::LGRKndx()
{
    return lgrKndx;
}

int *StrovaParametricLGRMap::ParentNdx()
{
    return parentNdx;
}

int *StrovaParametricLGRMap::ParentCount()
{
    return parentCount;
}

int StrovaParametricLGRMap::ParentMapCount()
{
    return parentMapCount;
}

int *StrovaParametricLGRMap::ParentINdx()
{
    return parentIndx;
}

int *StrovaParametricLGRMap::ParentJNdx()
{
    return parentJndx;
}

int *StrovaParametricLGRMap::ParentKNdx()
{
    return parentKndx;
}

int *StrovaParametricLGRMap::LGRNdx()
{
    return lgrNdx;
}

void StrovaParametricLGRMap::CopyArray(StrovaPMLGRArrayName whichArray, int srcLowBound,
                                       int srcCount, int *preAllocated, int destOffset)
{
    int *source = nullptr;
    int valid = cellToCellMapCount;
    switch (whichArray) {
    case LGR_I_NDX: source = lgrIndx; break;
    case LGR_J_NDX: source = lgrJndx; break;
    case LGR_K_NDX: source = lgrKndx; break;
    case PARENT_NDX: source = parentNdx; break;
    case PARENT_COUNT: source = parentCount; break;
    case PARENT_I_NDX: source = parentIndx; valid = parentMapCount; break;
    case PARENT_J_NDX: source = parentJndx; valid = parentMapCount; break;
    case PARENT_K_NDX: source = parentKndx; valid = parentMapCount; break;
    case LGR_NDX: source = lgrNdx; valid = parentMapCount; break;
    default: return;
    }
    if (source == nullptr || preAllocated == nullptr || srcLowBound < 0 || destOffset < 0 ||
        srcLowBound >= valid)
        return;
    const int n = std::min(srcCount, valid - srcLowBound);
    if (n > 0)
        std::copy(source + srcLowBound, source + srcLowBound + n, preAllocated + destOffset);
}

void StrovaParametricLGRMap::Accept(int cellToCellCountIn, int *lgrIndxIn, int *lgrJndxIn,
                                    int *lgrKndxIn, int *parentNdxIn, int *parentCountIn,
                                    int parentMapCountIn, int *parentIndxIn, int *parentJndxIn,
                                    int *parentKndxIn, int *lgrNdxIn)
{
    delete[] lgrIndx;
    delete[] lgrJndx;
    delete[] lgrKndx;
    delete[] parentNdx;
    delete[] parentCount;
    delete[] parentIndx;
    delete[] parentJndx;
    delete[] parentKndx;
    delete[] lgrNdx;
    lgrIndx = lgrIndxIn;
    lgrJndx = lgrJndxIn;
    lgrKndx = lgrKndxIn;
    parentNdx = parentNdxIn;
    parentCount = parentCountIn;
    parentIndx = parentIndxIn;
    parentJndx = parentJndxIn;
    parentKndx = parentKndxIn;
    lgrNdx = lgrNdxIn;
    cellToCellMapCount = refinedAllocated = std::max(cellToCellCountIn, 0);
    parentMapCount = parentAllocated = std::max(parentMapCountIn, 0);
}

void StrovaParametricLGRMap::Set(int cellToCellCountIn, int *lgrIndxIn, int *lgrJndxIn,
                                 int *lgrKndxIn, int *parentNdxIn, int *parentCountIn,
                                 int parentMapCountIn, int *parentIndxIn, int *parentJndxIn,
                                 int *parentKndxIn, int *lgrNdxIn)
{
    if (lgrJndxIn == nullptr) {
        delete[] lgrJndx;
        lgrJndx = nullptr;
    }
    if (lgrKndxIn == nullptr) {
        delete[] lgrKndx;
        lgrKndx = nullptr;
    }
    if (parentJndxIn == nullptr) {
        delete[] parentJndx;
        parentJndx = nullptr;
    }
    if (parentKndxIn == nullptr) {
        delete[] parentKndx;
        parentKndx = nullptr;
    }
    // Without the reverse rows a copy would read a null array: drop them instead.
    if (lgrNdxIn == nullptr) {
        delete[] lgrNdx;
        lgrNdx = nullptr;
    }

    cellToCellMapCount = std::max(cellToCellCountIn, 0);
    if (cellToCellMapCount > refinedAllocated) {
        refinedAllocated = cellToCellMapCount;
        lgrIndx = Regrown(lgrIndx, 0, refinedAllocated);
        parentNdx = Regrown(parentNdx, 0, refinedAllocated);
        parentCount = Regrown(parentCount, 0, refinedAllocated);
        if (lgrJndxIn != nullptr)
            lgrJndx = Regrown(lgrJndx, 0, refinedAllocated);
        if (lgrKndxIn != nullptr)
            lgrKndx = Regrown(lgrKndx, 0, refinedAllocated);
    }
    // Arrays taken over as null get their room back.
    if (lgrIndx == nullptr)
        lgrIndx = Allocated(refinedAllocated);
    if (parentNdx == nullptr)
        parentNdx = Allocated(refinedAllocated);
    if (parentCount == nullptr)
        parentCount = Allocated(refinedAllocated);
    CopyOrZero(lgrIndx, lgrIndxIn, cellToCellMapCount);
    if (lgrJndxIn != nullptr)
        CopyOrZero(lgrJndx, lgrJndxIn, cellToCellMapCount);
    if (lgrKndxIn != nullptr)
        CopyOrZero(lgrKndx, lgrKndxIn, cellToCellMapCount);
    CopyOrZero(parentNdx, parentNdxIn, cellToCellMapCount);
    CopyOrZero(parentCount, parentCountIn, cellToCellMapCount);

    parentMapCount = std::max(parentMapCountIn, 0);
    if (parentMapCount > parentAllocated) {
        parentAllocated = parentMapCount;
        parentIndx = Regrown(parentIndx, 0, parentAllocated);
        if (parentJndxIn != nullptr)
            parentJndx = Regrown(parentJndx, 0, parentAllocated);
        if (parentKndxIn != nullptr)
            parentKndx = Regrown(parentKndx, 0, parentAllocated);
        if (lgrNdxIn != nullptr)
            lgrNdx = Regrown(lgrNdx, 0, parentAllocated);
    }
    if (parentIndx == nullptr)
        parentIndx = Allocated(parentAllocated);
    if (lgrNdx == nullptr && lgrNdxIn != nullptr)
        lgrNdx = Allocated(parentAllocated);
    CopyOrZero(parentIndx, parentIndxIn, parentMapCount);
    if (parentJndxIn != nullptr)
        CopyOrZero(parentJndx, parentJndxIn, parentMapCount);
    if (parentKndxIn != nullptr)
        CopyOrZero(parentKndx, parentKndxIn, parentMapCount);
    if (lgrNdxIn != nullptr)
        CopyOrZero(lgrNdx, lgrNdxIn, parentMapCount);
}

void StrovaParametricLGRMap::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, cellToCellMapCount);
    WriteInts(context, archiveFile, lgrIndx, cellToCellMapCount);
    WriteOptional(context, archiveFile, lgrJndx, cellToCellMapCount);
    WriteOptional(context, archiveFile, lgrKndx, cellToCellMapCount);
    WriteInts(context, archiveFile, parentNdx, cellToCellMapCount);
    WriteInts(context, archiveFile, parentCount, cellToCellMapCount);
    myfprintf(context, archiveFile, parentMapCount);
    WriteInts(context, archiveFile, parentIndx, parentMapCount);
    WriteOptional(context, archiveFile, parentJndx, parentMapCount);
    WriteOptional(context, archiveFile, parentKndx, parentMapCount);
    WriteOptional(context, archiveFile, lgrNdx, parentMapCount);
}
