#ifndef STROVASPLITLINE_H
#define STROVASPLITLINE_H

#include "StrovaGeometryObject.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;

// A node column in which each of the eight cells around a node keeps its own
// position of that node, so that a fault can split the column. Only the
// geometry makes, changes and reads one.
class StrovaSplitLine : public StrovaGeometryObject
{
private:
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    // Keeps stackValuesIn (24 * K floats, from new[]) when given; otherwise
    // fills every slot of node k with (x, y, origin + k * step).
    StrovaSplitLine(StrovaGeometry *geometry, float x, float y, float step, float origin, float *stackValuesIn);
    // Copies the node positions of the object it replaces into all eight slots.
    StrovaSplitLine(StrovaGeometry *geometry, int i, int j, StrovaGeometryObject *previous);
    virtual StrovaGeometry::StrovaVertexType VertexIs();
    virtual void ZStack(StrovaGeometry *geometry, float *newZValues);
    virtual void ZValue(int k, float newZValue);
    void SetCornerNode(StrovaGeometry *geometry, int i, int j, int k, int corner, float x, float y, float z);
    void SetXValue(StrovaGeometry *geometry, int i, int j, int k, int corner, float x);
    void SetYValue(StrovaGeometry *geometry, int i, int j, int k, int corner, float y);
    void SetZValue(StrovaGeometry *geometry, int i, int j, int k, int corner, float z);
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, int corner, float &x, float &y, float &z);
    // A split line has no single node position: these leave their outputs alone.
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, float &x, float &y, float &z);
    virtual void Values(int k, float &z);

public:
    virtual ~StrovaSplitLine();

private:
    // Index of the x of the slot of cell (i, j, k) at node (iPrime, jPrime, kPrime).
    int GenerateAddress(int i, int j, int k, int iPrime, int jPrime, int kPrime);
    // The x of the slot that cell (i, j, k) has at the node of the corner; null
    // for a corner outside 0 to 7 or a node outside the column.
    float *CornerSlot(StrovaGeometry *geometry, int i, int j, int k, int corner);
    virtual void Archive(StrovaContext *context, int kLayers, FILE *archiveFile, STROVABOOL compress);
    StrovaSplitLine(StrovaContext *context, int kLayers, FILE *archiveFile, STROVABOOL compress);

    // Per node eight slots of x, y, z: slot s of node k at 24 * k + 3 * s.
    float *addresses;
    // Nodes of the column: addresses holds 24 floats for each.
    int kLayers;
};

#endif
