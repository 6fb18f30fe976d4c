#ifndef STROVAPOLYLINENODEBUG_H
#define STROVAPOLYLINENODEBUG_H

#include "StrovaObject.h"
#include "StrovaPolyLineNode.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;

// Where a polyline node lies along one layer index of a grid geometry.
// Made and owned by the node.
class StrovaPolyLineNodeBUG : public StrovaObject
{
public:
    void SetNdxParam(float paramIn);
    StrovaPolyLineNode::StrovaLayerType Type();
    float NdxParam();
    StrovaGeometry *Geometry();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class StrovaPolyLineNode;
    friend class cSetStrovaPolyLineNodeBUG;
    friend struct StrovaLetGo;
    friend struct StrovaTestAccess;

    StrovaPolyLineNodeBUG(StrovaContext *context, StrovaGeometry *geometryIn,
                          StrovaPolyLineNode::StrovaLayerType typeIn, float ndxParamIn);
    StrovaPolyLineNodeBUG(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *model);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);

    StrovaPolyLineNode::StrovaLayerType layerType;
    float layerNdxParam;
    StrovaGeometry *geometry;
    // Identifier read from the file, resolved by Relink.
    int geometryID;
};

#endif
