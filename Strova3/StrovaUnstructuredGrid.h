#ifndef STROVAUNSTRUCTUREDGRID_H
#define STROVAUNSTRUCTUREDGRID_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaGeometry;

// The vertices, faces and cells of an unstructured refinement: each face a
// run of vertex indices, each cell a centre vertex, a K layer and a run of
// face indices. Every list grows by its own step. Made by its refinement
// geometry and deleted with it.
// Final, so that deleting it through its own pointer needs no virtual destructor.
class StrovaUnstructuredGrid final
{
public:
    ~StrovaUnstructuredGrid();
    // The Add and Set members copy what they are given; the Accept members
    // take the arrays over (new[] storage).
    void AddVertices(int count, float *vertexXin, float *vertexYin, float *vertexZin);
    void AddFace(int count, int *vertexIndices);
    void AddCell(int cellCenterNdxIn, int kLayerIn, int count, int *faceIndices);
    int VertexCount();
    float NthVertexX(int zeroBasedOrdinal);
    float NthVertexY(int zeroBasedOrdinal);
    float NthVertexZ(int zeroBasedOrdinal);
    float *VerticesX();
    float *VerticesY();
    float *VerticesZ();
    int VerticesXLength();
    int VerticesYLength();
    int VerticesZLength();
    void CopyVertices(int lowNdx, int count, float *preAllocatedX, float *preAllocatedY, float *preAllocatedZ,
                      int offset);
    void AcceptVertices(int count, float *xs, float *ys, float *zs);
    void SetVertices(int count, float *xs, float *ys, float *zs);
    int FaceCount();
    int NthFace(int zeroBasedOrdinal, int count, int *preAllocated);
    int *FaceVertexNdx();
    int *FaceVertexCount();
    int FaceVertexNdxLength();
    int FaceVertexCountLength();
    void CopyFaces(int lowNdx, int count, int *preAllocatedNdx, int *preAllocatedCount, int offset);
    int FaceVertexTupleCount();
    int *FaceArray();
    int FaceArrayLength();
    void CopyFaceVertexTuples(int lowNdx, int count, int *preAllocatedNdx, int offset);
    void AcceptFaces(int faceCountIn, int *faceVertexNdxIn, int *faceVertexCountIn, int faceVertexTupleCountIn,
                     int *faceArrayIn);
    void SetFaces(int faceCountIn, int *faceVertexNdxIn, int *faceVertexCountIn, int faceVertexTupleCountIn,
                  int *faceArrayIn);
    int CellCount();
    int NthCell(int zeroBasedOrdinal, float &x, float &y, float &z, int &kLayerIn, int count, int *faceIndices);
    int *FaceCellNdx();
    int *FaceCellCount();
    int *CellCenterNdx();
    int *KLayer();
    int FaceCellNdxLength();
    int FaceCellCountLength();
    int CellCenterNdxLength();
    int KLayerLength();
    void CopyCells(int lowNdx, int count, int *faceCellNdxArrayIn, int *faceCellCountArrayIn, int *cellCenterNdxArrayIn,
                   int *kLayerArrayIn, int offset);
    int FaceListCount();
    int *FaceList();
    int FaceListLength();
    void CopyCellFaceTuples(int lowNdx, int count, int *faceListArray, int offset);
    void AcceptCells(int cellCountIn, int *faceCellNdxIn, int *faceCellCountIn, int *cellCenterNdxIn, int *kLayerIn,
                     int faceListCountIn, int *faceListIn);
    void SetCells(int cellCountIn, int *faceCellNdxIn, int *faceCellCountIn, int *cellCenterNdxIn, int *kLayerIn,
                  int faceListCountIn, int *faceListIn);

private:
    // Made, written, read and relinked only by its refinement geometry.
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;
    // The geometry's data walk (RecordWalk.hpp) reads and writes it.
    friend class RecordReader;
    friend class RecordWriter;

    StrovaUnstructuredGrid(StrovaContext *context, FILE *archiveFile);
    StrovaUnstructuredGrid(StrovaGeometry *lgrGeometry, int expectedVertexCount, int expectedFaceCount,
                           int expectedFaceVertexTuples, int expectedCellCount, int expectedCellFaceTuples,
                           int expectedVertexRealloc, int expectedFaceRealloc, int expectedFaceVertexRealloc,
                           int expectedCellRealloc, int expectedCellFaceRealloc);
    // 0 when faces were lost: the record keeps per-face values for vertexCount faces only.
    STROVABOOL Archive(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *object);
    // Keeps the first axis of the geometry's grid at cellCount + 1 nodes.
    void SetupGrid();

    StrovaGeometry *parentGeometry;
    int vertexCount;
    int vertexAlloc;
    int vertexRealloc;
    float *vertexX;
    float *vertexY;
    float *vertexZ;
    int faceCount;
    int faceAlloc;
    int faceRealloc;
    int *faceVertexNdx;
    int *faceVertexCount;
    int faceVertexTupleCount;
    int faceVertexAlloc;
    int faceVertexRealloc;
    int *faceArray;
    int cellCount;
    int cellAlloc;
    int cellRealloc;
    int *faceCellNdx;
    int *faceCellCount;
    int *cellCenterNdx;
    int *kLayer;
    int faceListCount;
    int faceListAlloc;
    int faceListRealloc;
    int *faceList;
};

#endif
