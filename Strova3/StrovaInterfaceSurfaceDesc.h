#ifndef STROVAINTERFACESURFACEDESC_H
#define STROVAINTERFACESURFACEDESC_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;
class cSetStrovaInterfaceSurfaceDesc;

// The faces of a refinement's interface surface, each with the cells it
// touches, and the reverse lookup from a cell to its faces. Rows (faces) and
// their entries (cells) are kept in parallel arrays; a row's entries are
// contiguous. The J and K index arrays are optional.
// Final, so that deleting it through its own pointer needs no virtual destructor.
class StrovaInterfaceSurfaceDesc final
{
public:
    // Selects the array that CopyArray reads.
    enum StrovaISDArrayName
    {
        FACE_I_NDX = 0,
        FACE_J_NDX = 1,
        FACE_K_NDX = 2,
        FACE_NDX = 3,
        CELL_NDX = 4,
        CELL_COUNT = 5,
        CELL_REF = 6,
        CELL_I_NDX = 7,
        CELL_J_NDX = 8,
        CELL_K_NDX = 9,
        FACE_ROW_NDX = 10
    };

    // Joins the geometry's descriptions, which delete it with themselves.
    StrovaInterfaceSurfaceDesc(StrovaGeometry *lgrGeometry, STROVABOOL isExteriorIn, int expectedFaces,
                               int expectedCells, int facesRealloc, int cellsRealloc);
    ~StrovaInterfaceSurfaceDesc();
    void SetIsExterior(STROVABOOL newState);
    void SetFaceToCell(int iNdx, int jNdx, int kNdx, int faceNdxIn, int cellCountIn, int *cellRefIn, int *cIndxIn,
                       int *cJndxIn, int *cKndxIn);
    int ReadFaceToCell(int iNdx, int jNdx, int kNdx, int faceNdxIn, int allocated, int *cellRefIn, int *cIndx,
                       int *cJndx, int *cKndx);
    int ReadCellToFace(int cRef, int cIndx, int cJndx, int cKndx, int allocated, int *iNdx, int *jNdx, int *kNdx,
                       int *faceNdxIn);
    STROVABOOL IsExterior();
    int FaceCount();
    int *FaceIndx();
    int *FaceJndx();
    int *FaceKndx();
    int *FaceNdx();
    int *CellNdx();
    int *CellCount();
    int CellMapCount();
    int *CellRef();
    int *CellIndx();
    int *CellJndx();
    int *CellKndx();
    int *FaceRowNdx();
    void CopyArray(StrovaISDArrayName whichArray, int srcLowBound, int srcCount, int *preAllocated, int destOffset);
    // Takes the arrays over (new[] storage) and frees them with itself.
    void Accept(int faceCountIn, int *faceIndxIn, int *faceJndxIn, int *faceKndxIn, int *faceNdxIn, int *cellNdxIn,
                int *cellCountIn, int cellMapCountIn, int *cellRefIn, int *cellIndxIn, int *cellJndxIn, int *cellKndxIn,
                int *faceRowNdxIn);
    // Copies the arrays; the caller keeps its own.
    void Set(int faceCountIn, int *faceIndxIn, int *faceJndxIn, int *faceKndxIn, int *faceNdxIn, int *cellNdxIn,
             int *cellCountIn, int cellMapCountIn, int *cellRefIn, int *cellIndxIn, int *cellJndxIn, int *cellKndxIn,
             int *faceRowNdxIn);

private:
    // The geometry's set of descriptions writes and reads the records.
    friend class cSetStrovaInterfaceSurfaceDesc;
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    StrovaInterfaceSurfaceDesc(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);

    int facesAllocated;
    int cellsAllocated;
    int facesReallocFactor;
    int cellsReallocFactor;
    STROVABOOL isExterior;
    int faceCount;
    int *faceIndx;
    int *faceJndx;
    int *faceKndx;
    int *faceNdx;
    int *cellNdx;
    int *cellCount;
    int cellMapCount;
    int *cellRef;
    int *cellIndx;
    int *cellJndx;
    int *cellKndx;
    int *faceRowNdx;
};

#endif
