#ifndef STROVASOCTTREENODE_H
#define STROVASOCTTREENODE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaTriangulatedSurface;
class StrovaTriangleVertex;
class cBagStrovaTriangleVertex;

// A node of an octree that sorts the vertices of a triangulated surface into
// boxes. Only terminal nodes keep a list of the vertices inside their box,
// bounds included; a root belongs to its surface's octree set. The destructor
// is not virtual; final keeps that safe, since nothing derives from a node.
class StrovaSOctTreeNode final
{
public:
    // LEFT/RIGHT halve X, FRONT/REAR Y, BOTTOM/TOP Z; low halves first.
    enum OctTreeBranches
    {
        BOTTOM_LEFT_FRONT = 0,
        BOTTOM_RIGHT_FRONT = 1,
        BOTTOM_RIGHT_REAR = 2,
        BOTTOM_LEFT_REAR = 3,
        TOP_LEFT_FRONT = 4,
        TOP_RIGHT_FRONT = 5,
        TOP_RIGHT_REAR = 6,
        TOP_LEFT_REAR = 7
    };

    // Enters the surface's octree set and builds the whole tree: each division
    // count above 1 halves that axis here and at the levels below.
    StrovaSOctTreeNode(StrovaTriangulatedSurface *parent, float minXin, float maxXin, float minYin, float maxYin,
                       float minZin, float maxZin, int xDivisions, int yDivisions, int zDivisions);
    ~StrovaSOctTreeNode();
    virtual int VertexCount();
    virtual StrovaTriangleVertex *NthVertex(int zeroBasedOrdinal);
    virtual StrovaSOctTreeNode *Leaf(OctTreeBranches which);
    virtual STROVABOOL TerminalNode();
    float MinX();
    float MaxX();
    float MinY();
    float MaxY();
    float MinZ();
    float MaxZ();

protected:
    friend class cSetStrovaSOctTreeNode;
    friend struct StrovaTestAccess;

    void CommonInitialization(float minXin, float maxXin, float minYin, float maxYin, float minZin, float maxZin);
    StrovaSOctTreeNode(FILE *archiveFile, StrovaTriangulatedSurface *parentTriangulatedSurface);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);
    // A child collects its vertices from its parent's list, not from the surface.
    StrovaSOctTreeNode(StrovaSOctTreeNode *parent, float minXin, float maxXin, float minYin, float maxYin, float minZin,
                       float maxZin, int xDivisions, int yDivisions, int zDivisions);
    void Split(int xDivisions, int yDivisions, int zDivisions);
    static StrovaSOctTreeNode *LeafNode(StrovaSOctTreeNode *parent, float minX, float maxX, float minY, float maxY,
                                        float minZ, float maxZ, int xDivisions, int yDivisions, int zDivisions);
    static StrovaSOctTreeNode *LeafNode(FILE *archiveFile, StrovaTriangulatedSurface *parentTriangulatedSurface);

private:
    // Drops a vertex that leaves the surface from every bag.
    friend class StrovaTriangulatedSurface;

    // Removes the vertex from the bags of this node and of every node below it.
    void PurgeVertex(StrovaTriangleVertex *vertex);
    // Reads a node record with the context of the file being read; depth is the
    // node's level below its root, which bounds how deep a file may nest.
    StrovaSOctTreeNode(StrovaContext *context, FILE *archiveFile, StrovaTriangulatedSurface *parentTriangulatedSurface,
                       int depth);
    void ReadRecord(StrovaContext *context, FILE *archiveFile, StrovaTriangulatedSurface *parentTriangulatedSurface,
                    int depth);
    // A child given the vertices inside its box, in its parent's order.
    StrovaSOctTreeNode(StrovaTriangleVertex *const *inside, int insideCount, float minXin, float maxXin, float minYin,
                       float maxYin, float minZin, float maxZin, int xDivisions, int yDivisions, int zDivisions);
    // Whether the vertex lies inside the box, bounds included.
    bool Inside(StrovaTriangleVertex *vertex);
    // Splits over the vertices inside the box, or, when no count exceeds 1,
    // makes the bag of them. Only terminal nodes fill a bag: the lists of the
    // nodes above them are plain arrays, dropped once the children are made.
    void Grow(StrovaTriangleVertex *const *inside, int insideCount, int xDivisions, int yDivisions, int zDivisions);
    // Deletes the bag and the children; a node that fails while it is built
    // or read frees what it made before the failure leaves it.
    void Release();

    StrovaSOctTreeNode *leaf[8];
    // Present in terminal nodes only.
    cBagStrovaTriangleVertex *vertices;
    float minX;
    float maxX;
    float minY;
    float maxY;
    float minZ;
    float maxZ;
};

#endif
