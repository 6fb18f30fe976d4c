#ifndef STROVAPARAMETRICLGRMAP_H
#define STROVAPARAMETRICLGRMAP_H

#include <cstdio>

class StrovaContext;
class StrovaGeometry;

// For each refined cell of a refinement, the parent cells it maps to, with
// the reverse entries. Rows (refined cells) and their entries (parent cells)
// are kept in parallel arrays; the J and K index arrays and the reverse row
// array are optional.
// Final, so that deleting it through its own pointer needs no virtual destructor.
class StrovaParametricLGRMap final
{
public:
    // Selects the array that CopyArray reads.
    enum StrovaPMLGRArrayName
    {
        LGR_I_NDX = 0,
        LGR_J_NDX = 1,
        LGR_K_NDX = 2,
        PARENT_NDX = 3,
        PARENT_COUNT = 4,
        PARENT_I_NDX = 5,
        PARENT_J_NDX = 6,
        PARENT_K_NDX = 7,
        LGR_NDX = 8
    };

    // Becomes the geometry's map in place of any earlier one; the geometry
    // deletes it with itself.
    StrovaParametricLGRMap(StrovaGeometry *lgr, int expectedRefined, int expectedParent, int refinedRealloc,
                           int parentRealloc);
    ~StrovaParametricLGRMap();
    // Empties both lists and keeps their storage.
    void ClearMap();
    void SetCellToCell(int iNdx, int jNdx, int kNdx, int parentCountIn, int *pIndx, int *pJndx, int *pKndx);
    int ReadLGRCellToCell(int iNdx, int jNdx, int kNdx, int allocated, int *pIndx, int *pJndx, int *pKndx);
    int ReadParentCellToCell(int iNdx, int jNdx, int kNdx, int allocated, int *cIndx, int *cJndx, int *cKndx);
    int CellToCellMapCount();
    int *LGRIndx();
    int *LGRJndx();
    int *LGRKndx();
    int *ParentNdx();
    int *ParentCount();
    int ParentMapCount();
    int *ParentINdx();
    int *ParentJNdx();
    int *ParentKNdx();
    int *LGRNdx();
    void CopyArray(StrovaPMLGRArrayName whichArray, int srcLowBound, int srcCount, int *preAllocated, int destOffset);
    // Takes the arrays over (new[] storage) and frees them with itself.
    void Accept(int cellToCellCountIn, int *lgrIndxIn, int *lgrJndxIn, int *lgrKndxIn, int *parentNdxIn,
                int *parentCountIn, int parentMapCountIn, int *parentIndxIn, int *parentJndxIn, int *parentKndxIn,
                int *lgrNdxIn);
    // Copies the arrays; the caller keeps its own.
    void Set(int cellToCellCountIn, int *lgrIndxIn, int *lgrJndxIn, int *lgrKndxIn, int *parentNdxIn,
             int *parentCountIn, int parentMapCountIn, int *parentIndxIn, int *parentJndxIn, int *parentKndxIn,
             int *lgrNdxIn);

private:
    // The geometry data file writes and reads the map.
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;
    // The geometry's data walk (RecordWalk.hpp) reads and writes it.
    friend class RecordReader;
    friend class RecordWriter;

    StrovaParametricLGRMap(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);

    int refinedReallocFactor;
    int refinedAllocated;
    int cellToCellMapCount;
    int *lgrIndx;
    int *lgrJndx;
    int *lgrKndx;
    int *parentNdx;
    int *parentCount;
    int parentReallocFactor;
    int parentAllocated;
    int parentMapCount;
    int *parentIndx;
    int *parentJndx;
    int *parentKndx;
    int *lgrNdx;
};

#endif
