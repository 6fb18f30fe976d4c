/*
 * Maps refined cells to parent cells and back with two lists of parallel arrays: one row for each
 * refined cell and one entry for each parent cell of a row. A row finds its entries by a start
 * (parentNdx) and a number (parentCount), and an entry can name its row through lgrNdx.
 * SetCellToCell appends to both lists, Accept and Set replace them whole, and the two Read methods
 * search them from either end by a linear scan. Each list has a count in use and an allocated
 * room, and the room must describe the arrays actually held. The reading constructor and Archive
 * must go through the same items in the same order.
 */
#include "StrovaParametricLGRMap.h"
#include "StrovaGeometry.h"
#include "StrovaContext.h"
#include "Extra.hpp"
#include "GeometryRecords.hpp"

#include <algorithm>

using namespace GeometryRecords;

namespace {

// Growth setting for both lists of a map read from a file, since the record holds none. It has to
// be at least 1 to pass the constructor's check.
const int kReadGrowthStep = 10;

} // namespace

StrovaParametricLGRMap::StrovaParametricLGRMap(StrovaGeometry *lgr, int expectedRefined, int expectedParent,
                                               int refinedRealloc, int parentRealloc)
    : refinedReallocFactor(refinedRealloc), refinedAllocated(0), cellToCellMapCount(0), lgrIndx(nullptr),
      lgrJndx(nullptr), lgrKndx(nullptr), parentNdx(nullptr), parentCount(nullptr), parentReallocFactor(parentRealloc),
      parentAllocated(0), parentMapCount(0), parentIndx(nullptr), parentJndx(nullptr), parentKndx(nullptr),
      lgrNdx(nullptr)
{
    // Thrown before the geometry hears of us, so it never holds a freed map.
    if (refinedRealloc < 1 || parentRealloc < 1)
        throw "reallocation factors cannot be less than one";
    refinedAllocated = std::max(expectedRefined, 0);
    parentAllocated = std::max(expectedParent, 0);
    // The five row arrays share one size and the four entry arrays another, so one index fits all
    // the arrays of its list. Nothing is kept from before, hence the 0.
    RegrowEach({&lgrIndx, &lgrJndx, &lgrKndx, &parentNdx, &parentCount}, 0, refinedAllocated);
    RegrowEach({&parentIndx, &parentJndx, &parentKndx, &lgrNdx}, 0, parentAllocated);
    // An earlier map is left to whoever holds it: a Java handle may still name it.
    if (lgr != nullptr)
        lgr->parametricMap = this;
}

// Delegates with a null geometry, so the map is not attached to one here. Because the delegated
// constructor has finished, the destructor also runs if reading throws.
StrovaParametricLGRMap::StrovaParametricLGRMap(StrovaContext *context, FILE *archiveFile)
    : StrovaParametricLGRMap(nullptr, 0, 0, kReadGrowthStep, kReadGrowthStep)
{
    int rows = 0;
    // A failed count leaves both lists empty.
    if (!ReadCount(context, archiveFile, &rows))
        return;
    // Room equals count after a read, so the first row appended later has to enlarge the arrays.
    refinedAllocated = cellToCellMapCount = rows;
    lgrIndx = ReadInts(context, archiveFile, rows);
    lgrJndx = ReadOptional(context, archiveFile, rows);
    lgrKndx = ReadOptional(context, archiveFile, rows);
    parentNdx = ReadInts(context, archiveFile, rows);
    parentCount = ReadInts(context, archiveFile, rows);
    int entries = 0;
    // If the second count fails, the rows already read stay while the entry list is empty.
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
    DeleteEach(
        {&lgrIndx, &lgrJndx, &lgrKndx, &parentNdx, &parentCount, &parentIndx, &parentJndx, &parentKndx, &lgrNdx});
}

// The old values stay in the arrays past the counts, and the next SetCellToCell writes from row 0
// and entry 0 again.
void StrovaParametricLGRMap::ClearMap()
{
    cellToCellMapCount = 0;
    parentMapCount = 0;
}

// Appends a row without looking for an earlier one of the same cell. A cell set twice therefore
// has two rows, and ReadLGRCellToCell answers from the first.
void StrovaParametricLGRMap::SetCellToCell(int iNdx, int jNdx, int kNdx, int parentCountIn, int *pIndx, int *pJndx,
                                           int *pKndx)
{
    // A negative count is taken as 0; the row is still added, with no parents.
    const int parents = std::max(parentCountIn, 0);
    // Both rooms are worked out before either list changes, so that a refusal by one leaves the
    // other untouched too.
    const long long rowRoom = RoomFor(cellToCellMapCount, refinedAllocated, refinedReallocFactor, 1);
    const long long entryRoom = RoomFor(parentMapCount, parentAllocated, parentReallocFactor, parents, true);
    // Lists that would outgrow an int index stay as they are.
    if (rowRoom < 0 || entryRoom < 0)
        return;

    if (rowRoom != refinedAllocated) {
        refinedAllocated = static_cast<int>(rowRoom);
        RegrowEach({&lgrIndx, &parentNdx, &parentCount}, cellToCellMapCount, refinedAllocated);
        // J, K and the reverse rows may be missing from a map that was read, taken over or set, so
        // they are handled apart from the required arrays, and the writes below test them for
        // null.
        RegrowPresent({&lgrJndx, &lgrKndx}, cellToCellMapCount, refinedAllocated);
    }
    if (entryRoom != parentAllocated) {
        parentAllocated = static_cast<int>(entryRoom);
        RegrowEach({&parentIndx}, parentMapCount, parentAllocated);
        RegrowPresent({&parentJndx, &parentKndx, &lgrNdx}, parentMapCount, parentAllocated);
    }

    const int row = cellToCellMapCount;
    lgrIndx[row] = iNdx;
    if (lgrJndx != nullptr)
        lgrJndx[row] = jNdx;
    if (lgrKndx != nullptr)
        lgrKndx[row] = kNdx;
    // With two rows of 3 and 2 parents, the counts are 2 and 5. A new row with 2 parents becomes
    // row 2 with start 5 and number 2, fills entries 5 and 6, and leaves the counts at 3 and 7.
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
    // Raised last, since the row and entry positions above are worked out from the old counts.
    cellToCellMapCount++;
    parentMapCount += parents;
}

// Returns the full number of parents even when fewer were asked for: a row with 4 parents and
// allocated 2 requests two copies and returns 4. A result of 0 is a known cell without parents,
// and -1 means that no row matches.
int StrovaParametricLGRMap::ReadLGRCellToCell(int iNdx, int jNdx, int kNdx, int allocated, int *pIndx, int *pJndx,
                                              int *pKndx)
{
    if (lgrIndx == nullptr || parentNdx == nullptr || parentCount == nullptr)
        return -1;
    for (int row = 0; row < cellToCellMapCount; row++) {
        if (lgrIndx[row] != iNdx || !Matches(lgrJndx, row, jNdx) || !Matches(lgrKndx, row, kNdx))
            continue;
        CopyEntries(parentNdx[row], std::min(allocated, parentCount[row]), parentMapCount, 0,
                    {{pIndx, parentIndx}, {pJndx, parentJndx}, {pKndx, parentKndx}});
        return parentCount[row];
    }
    return -1;
}

// Looks for every refined cell that has the given parent, which can occur in many rows. The result
// counts all matches, also those past allocated: three matches with allocated 2 copy two and
// return 3. No match gives -1, never 0.
int StrovaParametricLGRMap::ReadParentCellToCell(int iNdx, int jNdx, int kNdx, int allocated, int *cIndx, int *cJndx,
                                                 int *cKndx)
{
    if (parentIndx == nullptr)
        return -1;
    int matches = 0;
    for (int entry = 0; entry < parentMapCount; entry++) {
        if (parentIndx[entry] != iNdx || !Matches(parentJndx, entry, jNdx) || !Matches(parentKndx, entry, kNdx))
            continue;
        // J and K come back only where the entries keep them too.
        if (matches < allocated && lgrNdx != nullptr)
            CopyEntries(lgrNdx[entry], 1, cellToCellMapCount, matches,
                        {{cIndx, lgrIndx},
                         {parentJndx != nullptr ? cJndx : nullptr, lgrJndx},
                         {parentKndx != nullptr ? cKndx : nullptr, lgrKndx}});
        // Also the position of the next copied cell. Without reverse rows the matches are still
        // counted, but nothing is copied.
        matches++;
    }
    return matches > 0 ? matches : -1;
}

int StrovaParametricLGRMap::CellToCellMapCount()
{
    return cellToCellMapCount;
}

// Hands out the map's own array, not a copy. SetCellToCell, Set and Accept can replace it, so
// fetch it again after calling them. Only the first CellToCellMapCount values are in use.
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

// As with the row arrays, this is the map's own storage, but its values in use number
// ParentMapCount.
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

void StrovaParametricLGRMap::CopyArray(StrovaPMLGRArrayName whichArray, int srcLowBound, int srcCount,
                                       int *preAllocated, int destOffset)
{
    int *source = nullptr;
    // The limit is the count in use, not the allocated room. It starts as the row count, and the
    // four entry arrays below replace it with the entry count.
    int valid = cellToCellMapCount;
    switch (whichArray) {
    case LGR_I_NDX:
        source = lgrIndx;
        break;
    case LGR_J_NDX:
        source = lgrJndx;
        break;
    case LGR_K_NDX:
        source = lgrKndx;
        break;
    case PARENT_NDX:
        source = parentNdx;
        break;
    case PARENT_COUNT:
        source = parentCount;
        break;
    case PARENT_I_NDX:
        source = parentIndx;
        valid = parentMapCount;
        break;
    case PARENT_J_NDX:
        source = parentJndx;
        valid = parentMapCount;
        break;
    case PARENT_K_NDX:
        source = parentKndx;
        valid = parentMapCount;
        break;
    case LGR_NDX:
        source = lgrNdx;
        valid = parentMapCount;
        break;
    // A selector outside the enum copies nothing.
    default:
        return;
    }
    CopyWindow(source, valid, srcLowBound, srcCount, preAllocated, destOffset);
}

void StrovaParametricLGRMap::Accept(int cellToCellCountIn, int *lgrIndxIn, int *lgrJndxIn, int *lgrKndxIn,
                                    int *parentNdxIn, int *parentCountIn, int parentMapCountIn, int *parentIndxIn,
                                    int *parentJndxIn, int *parentKndxIn, int *lgrNdxIn)
{
    // The old arrays go first, so the arguments must not be arrays this map already holds, such as
    // those returned by LGRIndx.
    DeleteEach(
        {&lgrIndx, &lgrJndx, &lgrKndx, &parentNdx, &parentCount, &parentIndx, &parentJndx, &parentKndx, &lgrNdx});
    lgrIndx = lgrIndxIn;
    lgrJndx = lgrJndxIn;
    lgrKndx = lgrKndxIn;
    parentNdx = parentNdxIn;
    parentCount = parentCountIn;
    parentIndx = parentIndxIn;
    parentJndx = parentJndxIn;
    parentKndx = parentKndxIn;
    lgrNdx = lgrNdxIn;
    // The arrays are taken to hold exactly this many values, so the next append enlarges them
    // instead of writing past the end.
    cellToCellMapCount = refinedAllocated = std::max(cellToCellCountIn, 0);
    parentMapCount = parentAllocated = std::max(parentMapCountIn, 0);
}

void StrovaParametricLGRMap::Set(int cellToCellCountIn, int *lgrIndxIn, int *lgrJndxIn, int *lgrKndxIn,
                                 int *parentNdxIn, int *parentCountIn, int parentMapCountIn, int *parentIndxIn,
                                 int *parentJndxIn, int *parentKndxIn, int *lgrNdxIn)
{
    // Which optional arrays the map keeps follows the arguments: one passed as null is dropped
    // even if the map had it.
    DropUnlessGiven(&lgrJndx, lgrJndxIn);
    DropUnlessGiven(&lgrKndx, lgrKndxIn);
    DropUnlessGiven(&parentJndx, parentJndxIn);
    DropUnlessGiven(&parentKndx, parentKndxIn);
    // Without the reverse rows a copy would read a null array: drop them instead.
    DropUnlessGiven(&lgrNdx, lgrNdxIn);

    cellToCellMapCount = std::max(cellToCellCountIn, 0);
    // Storage only grows here. With room for 10 rows, setting 6 keeps the room at 10; setting 12
    // makes it 12. No old values are carried over, because the copies below overwrite them.
    if (cellToCellMapCount > refinedAllocated) {
        refinedAllocated = cellToCellMapCount;
        RegrowEach({&lgrIndx, &parentNdx, &parentCount}, 0, refinedAllocated);
        if (lgrJndxIn != nullptr)
            lgrJndx = Regrown(lgrJndx, 0, refinedAllocated);
        if (lgrKndxIn != nullptr)
            lgrKndx = Regrown(lgrKndx, 0, refinedAllocated);
    }
    // Arrays taken over as null get their room back.
    AllocateMissing({&lgrIndx, &parentNdx, &parentCount}, refinedAllocated);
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
    AllocateMissing({&parentIndx}, parentAllocated);
    // The reverse array can still be missing when the entries fitted the existing room. It is made
    // as large as parentAllocated, not the count, because SetCellToCell relies on that room for
    // later entries.
    if (lgrNdx == nullptr && lgrNdxIn != nullptr)
        lgrNdx = Regrown<int>(nullptr, 0, parentAllocated);
    CopyOrZero(parentIndx, parentIndxIn, parentMapCount);
    if (parentJndxIn != nullptr)
        CopyOrZero(parentJndx, parentJndxIn, parentMapCount);
    if (parentKndxIn != nullptr)
        CopyOrZero(parentKndx, parentKndxIn, parentMapCount);
    if (lgrNdxIn != nullptr)
        CopyOrZero(lgrNdx, lgrNdxIn, parentMapCount);
}

// Each count goes out ahead of the arrays it sizes, as the reader needs it first. Spare room and
// growth settings are not stored, and a change of order here needs the same change in the reading
// constructor.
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
