#ifndef STROVARADIALGRID_H
#define STROVARADIALGRID_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaGeometry;

// The nodes of a radial refinement around a well (radial by angular by K
// cells) and, optionally, the well centre at each K node. Made by its
// refinement geometry and deleted with it.
// Final, so that deleting it through its own pointer needs no virtual destructor.
class StrovaRadialGrid final
{
public:
    ~StrovaRadialGrid();
    int MaxI();
    int MaxJ();
    int MaxK();
    int Nodes();
    int VertexXLength();
    int VertexYLength();
    int VertexZLength();
    float *VertexX();
    float *VertexY();
    float *VertexZ();
    int CopyArrays(int lowNdx, int count, float *preAllocatedX, float *preAllocatedY, float *preAllocatedZ, int offset);
    float *CenterX();
    float *CenterY();
    float *CenterZ();
    float *CenterMD();
    int CenterXLength();
    int CenterYLength();
    int CenterZLength();
    int CenterMDLength();
    int CopyCenter(int lowNdx, int count, float *preAllocatedX, float *preAllocatedY, float *preAllocatedZ,
                   float *preAllocatedMD, int offset);
    // The node counts that the given cell counts make, without a grid at hand.
    static int MaxI(int radialCells);
    static int MaxJ(int angularCells, STROVABOOL closed);
    static int MaxK(int kLayers);
    static int Nodes(int radialCells, int angularCells, STROVABOOL closed, int kLayers);
    // Takes the arrays over (new[] storage); the centres may all be null.
    void Accept(int radialCellsIn, int angularCellsIn, int kLayersIn, STROVABOOL closedIn, float *vertexXin,
                float *vertexYin, float *vertexZin, float *centerXin, float *centerYin, float *centerZin,
                float *centerMDin);
    // Copies the arrays; the caller keeps its own.
    void Set(int radialCellsIn, int angularCellsIn, int kLayersIn, STROVABOOL closedIn, float *vertexXin,
             float *vertexYin, float *vertexZin, float *centerXin, float *centerYin, float *centerZin,
             float *centerMDin);

private:
    // Made, written, read and relinked only by its refinement geometry.
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;
    // The geometry's data walk (RecordWalk.hpp) reads and writes it.
    friend class RecordReader;
    friend class RecordWriter;

    StrovaRadialGrid(StrovaContext *context, FILE *archiveFile);
    StrovaRadialGrid(StrovaGeometry *lgrGeometry);
    virtual void Relink(StrovaObject *object);
    void Archive(StrovaContext *context, FILE *archiveFile);
    // Keeps the geometry grid's axes at MaxI(), MaxJ() and MaxK() nodes.
    void SetupGrid();

    StrovaGeometry *parentGeometry;
    // Kept but neither set, read nor stored.
    int wellboreID;
    int kLayers;
    int angularCells;
    int radialCells;
    // Only the value 1 closes the ring of cells on itself.
    STROVABOOL closed;
    float *vertexX;
    float *vertexY;
    float *vertexZ;
    // MaxK() entries each; all four present or all four null.
    float *centerX;
    float *centerY;
    float *centerZ;
    float *centerMD;
};

#endif
