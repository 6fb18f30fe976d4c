#include "StrovaSOctTreeNode.h"
#include "Extra.hpp"
#include "StrovaModel.h"
#include "StrovaSurface.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "cBagStrovaTriangleVertex.h"
#include "cSetStrovaSOctTreeNode.h"
#include <cstring>
#include <vector>

namespace {

const int kSlots = 8;

// A float extent is halved to nothing within 277 steps (2^128 down to
// 2^-149), so a larger division count could only add levels that split no
// box. Bounding the counts, and how deep a file may nest its nodes, keeps
// every walk of a tree (building, writing, reading, deleting) on a small
// stack whatever a caller or a damaged file asks for.
const int kMostDivisions = 300;
const int kDeepestLevel = kMostDivisions - 1;

int Bounded(int divisions)
{
    if (divisions < 1)
        return 1;
    return divisions > kMostDivisions ? kMostDivisions : divisions;
}

// Half the sum, taken in double so that bounds near the ends of the float
// range do not overflow; elsewhere it is the float (min + max) / 2.
float Middle(float low, float high)
{
    return static_cast<float>((static_cast<double>(low) + static_cast<double>(high)) / 2.0);
}

// The context of the model the surface belongs to, or null.
StrovaContext *ContextOf(StrovaTriangulatedSurface *surface)
{
    StrovaSurface *parent = surface != nullptr ? surface->ParentSurface() : nullptr;
    StrovaModel *model = parent != nullptr ? parent->ParentModel() : nullptr;
    return model != nullptr ? model->Context() : nullptr;
}

} // namespace

// The vertices are taken in list order, so that every bag keeps that order.
StrovaSOctTreeNode::StrovaSOctTreeNode(StrovaTriangulatedSurface *parent, float minXin, float maxXin, float minYin,
                                       float maxYin, float minZin, float maxZin, int xDivisions, int yDivisions,
                                       int zDivisions)
{
    CommonInitialization(minXin, maxXin, minYin, maxYin, minZin, maxZin);
    try {
        std::vector<StrovaTriangleVertex *> inside;
        if (parent != nullptr) {
            int held = parent->VertexCount();
            for (int i = 0; i < held; i++) {
                StrovaTriangleVertex *vertex = parent->NthVertex(i);
                if (Inside(vertex))
                    inside.push_back(vertex);
            }
        }
        Grow(inside.data(), static_cast<int>(inside.size()), xDivisions, yDivisions, zDivisions);
        // Entered once complete: a build that runs out of memory leaves no
        // half-made root in the set.
        if (parent != nullptr && parent->octTrees != nullptr)
            *parent->octTrees += this;
    } catch (...) {
        Release();
        throw;
    }
}

StrovaSOctTreeNode::StrovaSOctTreeNode(StrovaSOctTreeNode *parent, float minXin, float maxXin, float minYin,
                                       float maxYin, float minZin, float maxZin, int xDivisions, int yDivisions,
                                       int zDivisions)
{
    CommonInitialization(minXin, maxXin, minYin, maxYin, minZin, maxZin);
    try {
        std::vector<StrovaTriangleVertex *> inside;
        cBagStrovaTriangleVertex *from = parent != nullptr ? parent->vertices : nullptr;
        if (from != nullptr) {
            int held = from->Count();
            for (int i = 0; i < held; i++) {
                StrovaTriangleVertex *vertex = from->NthObject(i);
                if (Inside(vertex))
                    inside.push_back(vertex);
            }
        }
        Grow(inside.data(), static_cast<int>(inside.size()), xDivisions, yDivisions, zDivisions);
    } catch (...) {
        Release();
        throw;
    }
}

StrovaSOctTreeNode::StrovaSOctTreeNode(StrovaTriangleVertex *const *inside, int insideCount, float minXin, float maxXin,
                                       float minYin, float maxYin, float minZin, float maxZin, int xDivisions,
                                       int yDivisions, int zDivisions)
{
    CommonInitialization(minXin, maxXin, minYin, maxYin, minZin, maxZin);
    try {
        Grow(inside, insideCount, xDivisions, yDivisions, zDivisions);
    } catch (...) {
        Release();
        throw;
    }
}

// Without a model there is no context to read with, and nothing is read.
StrovaSOctTreeNode::StrovaSOctTreeNode(FILE *archiveFile, StrovaTriangulatedSurface *parentTriangulatedSurface)
    : StrovaSOctTreeNode(ContextOf(parentTriangulatedSurface), archiveFile, parentTriangulatedSurface, 0)
{
}

StrovaSOctTreeNode::StrovaSOctTreeNode(StrovaContext *context, FILE *archiveFile,
                                       StrovaTriangulatedSurface *parentTriangulatedSurface, int depth)
{
    CommonInitialization(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    if (context == nullptr || archiveFile == nullptr)
        return;
    try {
        ReadRecord(context, archiveFile, parentTriangulatedSurface, depth);
    } catch (...) {
        Release();
        throw;
    }
}

StrovaSOctTreeNode::~StrovaSOctTreeNode()
{
    Release();
}

void StrovaSOctTreeNode::CommonInitialization(float minXin, float maxXin, float minYin, float maxYin, float minZin,
                                              float maxZin)
{
    minX = minXin;
    maxX = maxXin;
    minY = minYin;
    maxY = maxYin;
    minZ = minZin;
    maxZ = maxZin;
    for (StrovaSOctTreeNode *&child : leaf)
        child = nullptr;
    vertices = nullptr;
}

void StrovaSOctTreeNode::Release()
{
    delete vertices;
    vertices = nullptr;
    for (StrovaSOctTreeNode *&child : leaf) {
        delete child;
        child = nullptr;
    }
}

// A coordinate that compares with nothing (NaN) keeps the vertex out.
bool StrovaSOctTreeNode::Inside(StrovaTriangleVertex *vertex)
{
    if (vertex == nullptr)
        return false;
    float x = vertex->X();
    float y = vertex->Y();
    float z = vertex->Z();
    return minX <= x && x <= maxX && minY <= y && y <= maxY && minZ <= z && z <= maxZ;
}

int StrovaSOctTreeNode::VertexCount()
{
    return vertices != nullptr ? vertices->Count() : 0;
}

StrovaTriangleVertex *StrovaSOctTreeNode::NthVertex(int zeroBasedOrdinal)
{
    return vertices != nullptr ? vertices->NthObject(zeroBasedOrdinal) : nullptr;
}

// Any value but the eight slots gives null. Callers such as the Java layer
// may pass any int, so the value is taken from its bytes rather than read as
// an enumerator it may not be.
StrovaSOctTreeNode *StrovaSOctTreeNode::Leaf(OctTreeBranches which)
{
    static_assert(sizeof(OctTreeBranches) == sizeof(unsigned int), "slot values are int-sized");
    unsigned int slot = 0;
    std::memcpy(&slot, &which, sizeof slot);
    return slot < static_cast<unsigned int>(kSlots) ? leaf[slot] : nullptr;
}

STROVABOOL StrovaSOctTreeNode::TerminalNode()
{
    for (StrovaSOctTreeNode *child : leaf) {
        if (child != nullptr)
            return 0;
    }
    return 1;
}

float StrovaSOctTreeNode::MinX()
{
    return minX;
}

float StrovaSOctTreeNode::MaxX()
{
    return maxX;
}

float StrovaSOctTreeNode::MinY()
{
    return minY;
}

float StrovaSOctTreeNode::MaxY()
{
    return maxY;
}

float StrovaSOctTreeNode::MinZ()
{
    return minZ;
}

float StrovaSOctTreeNode::MaxZ()
{
    return maxZ;
}

// Splits over the vertices of the bag, in bag order. A bag read from a file
// may list vertices outside the box; no child takes those.
void StrovaSOctTreeNode::Split(int xDivisions, int yDivisions, int zDivisions)
{
    if (Bounded(xDivisions) == 1 && Bounded(yDivisions) == 1 && Bounded(zDivisions) == 1)
        return;
    std::vector<StrovaTriangleVertex *> inside;
    if (vertices != nullptr) {
        int count = vertices->Count();
        for (int i = 0; i < count; i++) {
            StrovaTriangleVertex *vertex = vertices->NthObject(i);
            if (Inside(vertex))
                inside.push_back(vertex);
        }
    }
    Grow(inside.data(), static_cast<int>(inside.size()), xDivisions, yDivisions, zDivisions);
}

// An axis whose count is 1 or less keeps its upper bound as its middle, so
// only the low half is made along it; the halves share the middle plane.
// Each child is complete before the next is made. Children a node had
// before are replaced.
void StrovaSOctTreeNode::Grow(StrovaTriangleVertex *const *inside, int insideCount, int xDivisions, int yDivisions,
                              int zDivisions)
{
    xDivisions = Bounded(xDivisions);
    yDivisions = Bounded(yDivisions);
    zDivisions = Bounded(zDivisions);
    if (xDivisions == 1 && yDivisions == 1 && zDivisions == 1) {
        if (vertices == nullptr)
            vertices = new cBagStrovaTriangleVertex();
        for (int i = 0; i < insideCount; i++)
            *vertices += inside[i];
        return;
    }
    float midX = xDivisions > 1 ? Middle(minX, maxX) : maxX;
    float midY = yDivisions > 1 ? Middle(minY, maxY) : maxY;
    float midZ = zDivisions > 1 ? Middle(minZ, maxZ) : maxZ;
    xDivisions--;
    yDivisions--;
    zDivisions--;
    bool highX = maxX > midX;
    bool highY = maxY > midY;
    bool highZ = maxZ > midZ;
    for (StrovaSOctTreeNode *&child : leaf) {
        delete child;
        child = nullptr;
    }
    // Every vertex given lies inside this box, so a child's box holds it
    // when it is on the child's side of each middle: one pass sorts them all.
    std::vector<StrovaTriangleVertex *> halves[kSlots];
    for (int i = 0; i < insideCount; i++) {
        StrovaTriangleVertex *vertex = inside[i];
        float x = vertex->X();
        float y = vertex->Y();
        float z = vertex->Z();
        bool left = x <= midX, right = highX && x >= midX;
        bool front = y <= midY, rear = highY && y >= midY;
        bool bottom = z <= midZ, top = highZ && z >= midZ;
        if (bottom && left && front)
            halves[BOTTOM_LEFT_FRONT].push_back(vertex);
        if (bottom && right && front)
            halves[BOTTOM_RIGHT_FRONT].push_back(vertex);
        if (bottom && right && rear)
            halves[BOTTOM_RIGHT_REAR].push_back(vertex);
        if (bottom && left && rear)
            halves[BOTTOM_LEFT_REAR].push_back(vertex);
        if (top && left && front)
            halves[TOP_LEFT_FRONT].push_back(vertex);
        if (top && right && front)
            halves[TOP_RIGHT_FRONT].push_back(vertex);
        if (top && right && rear)
            halves[TOP_RIGHT_REAR].push_back(vertex);
        if (top && left && rear)
            halves[TOP_LEFT_REAR].push_back(vertex);
    }
    auto make = [&](OctTreeBranches slot, float x0, float x1, float y0, float y1, float z0, float z1) {
        std::vector<StrovaTriangleVertex *> &mine = halves[slot];
        leaf[slot] = new StrovaSOctTreeNode(mine.data(), static_cast<int>(mine.size()), x0, x1, y0, y1, z0, z1,
                                            xDivisions, yDivisions, zDivisions);
        std::vector<StrovaTriangleVertex *>().swap(mine);
    };
    make(BOTTOM_LEFT_FRONT, minX, midX, minY, midY, minZ, midZ);
    if (highX)
        make(BOTTOM_RIGHT_FRONT, midX, maxX, minY, midY, minZ, midZ);
    if (highX && highY)
        make(BOTTOM_RIGHT_REAR, midX, maxX, midY, maxY, minZ, midZ);
    if (highY)
        make(BOTTOM_LEFT_REAR, minX, midX, midY, maxY, minZ, midZ);
    if (highZ)
        make(TOP_LEFT_FRONT, minX, midX, minY, midY, midZ, maxZ);
    if (highZ && highX)
        make(TOP_RIGHT_FRONT, midX, maxX, minY, midY, midZ, maxZ);
    if (highZ && highX && highY)
        make(TOP_RIGHT_REAR, midX, maxX, midY, maxY, midZ, maxZ);
    if (highZ && highY)
        make(TOP_LEFT_REAR, minX, midX, midY, maxY, midZ, maxZ);
    delete vertices;
    vertices = nullptr;
}

StrovaSOctTreeNode *StrovaSOctTreeNode::LeafNode(StrovaSOctTreeNode *parent, float minX, float maxX, float minY,
                                                 float maxY, float minZ, float maxZ, int xDivisions, int yDivisions,
                                                 int zDivisions)
{
    return new StrovaSOctTreeNode(parent, minX, maxX, minY, maxY, minZ, maxZ, xDivisions, yDivisions, zDivisions);
}

StrovaSOctTreeNode *StrovaSOctTreeNode::LeafNode(FILE *archiveFile,
                                                 StrovaTriangulatedSurface *parentTriangulatedSurface)
{
    return new StrovaSOctTreeNode(archiveFile, parentTriangulatedSurface);
}

// The bag names its vertices by the positions the surface's vertex list gave
// them when it was written just before, in the same file.
void StrovaSOctTreeNode::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, minX);
    myfprintf(context, archiveFile, maxX);
    myfprintf(context, archiveFile, minY);
    myfprintf(context, archiveFile, maxY);
    myfprintf(context, archiveFile, minZ);
    myfprintf(context, archiveFile, maxZ);
    myfprintf(context, archiveFile, vertices != nullptr ? 1 : 0);
    if (vertices != nullptr)
        vertices->Archive(context, archiveFile);
    for (StrovaSOctTreeNode *child : leaf) {
        myfprintf(context, archiveFile, child != nullptr ? 1 : 0);
        if (child != nullptr)
            child->Archive(context, archiveFile);
    }
}

// The stored shape is kept as it is: a node read is never split again. Only
// a flag of 1 announces a bag or a child. Reading stops at the first value
// that fails, leaving the node with what it has read so far.
void StrovaSOctTreeNode::ReadRecord(StrovaContext *context, FILE *archiveFile,
                                    StrovaTriangulatedSurface *parentTriangulatedSurface, int depth)
{
    float bounds[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    for (float &bound : bounds)
        myfscanf(context, archiveFile, &bound);
    CommonInitialization(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]);
    int flag = 0;
    myfscanf(context, archiveFile, &flag);
    if (myfreadfailed(context))
        return;
    if (flag == 1) {
        vertices = new cBagStrovaTriangleVertex();
        vertices->UnArchive(context, archiveFile, parentTriangulatedSurface);
    }
    for (int slot = 0; slot < kSlots; slot++) {
        if (myfreadfailed(context))
            return;
        flag = 0;
        myfscanf(context, archiveFile, &flag);
        if (flag != 1 || myfreadfailed(context))
            continue;
        if (depth >= kDeepestLevel) {
            myfreadfailure(context);
            return;
        }
        leaf[slot] = new StrovaSOctTreeNode(context, archiveFile, parentTriangulatedSurface, depth + 1);
    }
}

void StrovaSOctTreeNode::PurgeVertex(StrovaTriangleVertex *vertex)
{
    if (vertex == nullptr)
        return;
    if (vertices != nullptr)
        *vertices -= vertex;
    for (StrovaSOctTreeNode *child : leaf) {
        if (child != nullptr)
            child->PurgeVertex(vertex);
    }
}
