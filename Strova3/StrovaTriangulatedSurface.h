#ifndef STROVATRIANGULATEDSURFACE_H
#define STROVATRIANGULATEDSURFACE_H

#include "StrovaObject.h"
#include "StrovaProperty.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaSurface;
class StrovaGrid;
class StrovaIdTree;
class StrovaTriangleVertex;
class StrovaTriangleFace;
class StrovaSOctTreeNode;
class cSetStrovaTriangleVertex;
class cSetStrovaTriangleFace;
class cSetStrovaSOctTreeNode;

// The triangulated form of a surface: vertices, triangles over them and vertex
// octrees. The model file holds only its identifier; the rest lives in a data
// file of its own, read on request. It has no type code of its own.
class StrovaTriangulatedSurface : public StrovaObject
{
public:
    // The counts and Nth members see only the data in memory.
    virtual int VertexCount();
    virtual StrovaTriangleVertex *NthVertex(int zeroBasedOrdinal);
    virtual int FaceCount();
    virtual StrovaTriangleFace *NthFace(int zeroBasedOrdinal);
    // New arrays the caller releases with delete[]: x, y, z per vertex, and the
    // vertex positions of each face's corners (-1 for a corner not in the list).
    float *Vertices(int &vertexCount);
    int *Faces(int &faceCount);
    cSetStrovaTriangleFace *FaceList();
    cSetStrovaTriangleVertex *VertexList();
    virtual void AddVertex(StrovaTriangleVertex *toAdd);
    virtual void AddFace(StrovaTriangleFace *toAdd);
    virtual STROVABOOL DropVertex(StrovaTriangleVertex *toDrop);
    virtual STROVABOOL DropFace(StrovaTriangleFace *toDrop);
    // FACE_CENTERED gives the grid of the faces, any other attachment that of the vertices.
    virtual StrovaGrid *Grid(StrovaProperty::AttachmentPoint howApplies);
    virtual ~StrovaTriangulatedSurface();
    virtual StrovaSurface *ParentSurface();
    STROVABOOL Contains(StrovaTriangleVertex *vertex);
    virtual int OctTreeCount();
    virtual StrovaSOctTreeNode *NthOctTree(int zeroBasedOrdinal);
    virtual STROVABOOL DropOctTree(StrovaSOctTreeNode *toDrop);
    virtual STROVABOOL IsLoaded();
    virtual STROVABOOL Load();
    virtual STROVABOOL FileTruncated();
    virtual STROVABOOL Unload();
    virtual STROVABOOL HasChanged();
    virtual void MarkChanged();
    virtual int Version(STROVABOOL reload);

protected:
    friend class StrovaSurface;
    // The octree roots enter the octree set themselves.
    friend class StrovaSOctTreeNode;
    // Faces of files before version 23 name their corners by identifier.
    friend class StrovaTriangleFace;
    friend struct StrovaTestAccess;

    // Takes the two sets over.
    StrovaTriangulatedSurface(StrovaContext *context, StrovaSurface *parentIn, cSetStrovaTriangleVertex *verticesIn,
                              cSetStrovaTriangleFace *facesIn);
    StrovaTriangulatedSurface(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentSurfaceIn);
    virtual void RelinkPropertyGrids();
    StrovaTriangleVertex *TriangleVertexIdentifiedBy(int id);
    virtual void ArchiveData(FILE *archiveFile);
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    virtual void DropMemory();
    virtual STROVABOOL ReadData(char *basePathName, STROVABOOL versionOnly);
    virtual STROVABOOL WriteData();
    virtual void StrovaDeleteFile();

private:
    // Present only while a data file of a model version up to 22 is read.
    StrovaIdTree *verticesLookups;
    StrovaSurface *parentSurface;
    cSetStrovaTriangleVertex *vertices;
    cSetStrovaTriangleFace *faces;
    cSetStrovaSOctTreeNode *octTrees;
    StrovaGrid *faceGrid;
    StrovaGrid *nodeGrid;
    // Save counter of the data file.
    int arrayVersion;
    // Writing the data file leaves it set.
    STROVABOOL hasChanged;
    STROVABOOL loaded;
    // The model's context, for the grids and the records; kept so that a
    // surface not yet relinked to its parent has one.
    StrovaContext *context;

    // The parent surface's model; null before the relink.
    StrovaModel *Model();
};

#endif
