#ifndef STROVAPILLAR_H
#define STROVAPILLAR_H

#include "boolSupport.h"
#include "StrovaGeometryObject.h"
#include "StrovaPoint.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;
class StrovaTruncation;
class StrovaSplineCoef;
class cSetStrovaPoint;

// A spline pillar: a node column whose x and y follow natural cubic splines
// through at most five control points, with the depths of its K nodes in one
// Z stack or, when the cells around it disagree, in eight (one per corner
// direction). A truncation at its top or base hands nodes beyond the limit to
// the truncating pillar's curve.
class StrovaPillar : public StrovaGeometryObject
{
public:
    StrovaPillar();
    virtual ~StrovaPillar();
    virtual StrovaGeometry::StrovaVertexType VertexIs();
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, int corner, float &x, float &y, float &z);
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, float &x, float &y, float &z);
    virtual void Values(int k, float &z);
    void Values(int k, int dir, float &z);
    // A new array of three floats that the caller frees.
    float *NodeValues(int i, int j, int k);
    int NodeValuesLength();
    float KValue(int k);
    virtual void ZValue(int k, float newZValue);
    virtual void ZStack(StrovaGeometry *geometry, float *newZValues);
    void ZStack(StrovaGeometry *geometry, int dir, float *newZValues);
    STROVABOOL IsSplit() const;
    STROVABOOL IsVertical() const;
    //<-- no Java counterpart and no number
    void SetIsVertical(STROVABOOL newState);
    STROVABOOL IsTruncated() const;
    //-->
    StrovaTruncation *TopTruncation();
    StrovaTruncation *BaseTruncation();
    // The pillar takes the truncation over and deletes the one it replaces.
    void SetTopTruncation(StrovaTruncation *newTop);
    void SetBaseTruncation(StrovaTruncation *newBase);
    // Ignored once the pillar has five control points; does not rebuild the
    // coefficients.
    void AddControlPoint(float x, float y, float z);
    void rebuildSplineCoeffs();
    void AddControlPoint(float x, float y, float z, float xb, float xc, float xd, float yb, float yc, float yd);
    // New points that the caller owns.
    StrovaPoint *getByZ(float z) const;
    StrovaPoint *getMinTangent();
    StrovaPoint *getMaxTangent();
    int getNumCtrlPoints();
    // The pillar's own points and coefficients.
    StrovaPoint *getMinCtrlPoint() const;
    StrovaPoint *getMaxCtrlPoint() const;
    StrovaPoint *getCtrlPointAt(int ndx) const;
    StrovaSplineCoef *getXSplineCoefAt(int ndx) const;
    StrovaSplineCoef *getYSplineCoefAt(int ndx) const;
    //<-- by-value results have no Java form
    StrovaPoint getMinCtrlPointRef() const;
    StrovaPoint getMaxCtrlPointRef() const;
    StrovaPoint getMinTangentRef() const;
    StrovaPoint getMaxTangentRef() const;
    StrovaPoint getRefByZ(float z) const;
    //-->

protected:
    // The geometry data file reads and writes pillars.
    StrovaPillar(StrovaContext *context, FILE *archiveFile, STROVABOOL compress);
    virtual void Archive(StrovaContext *context, int kLayers, FILE *archiveFile, STROVABOOL compress);

private:
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    void DropStacks();
    // Replaces the stacks by directions new ones of nodes depths each.
    void MakeStacks(int directions, int nodes);
    static StrovaPillar *TruncatingPillar(StrovaGeometry *geometry, StrovaTruncation *truncation);
    StrovaPoint SegmentTangent(int m, float t) const;
    StrovaPoint Extrapolated(StrovaPoint end, StrovaPoint tangent, float z) const;

    cSetStrovaPoint *ctrlPoints;
    StrovaTruncation *top_truncation;
    StrovaTruncation *base_truncation;
    // splineCoefsCount X coefficients, then as many Y coefficients; coefficient
    // m describes the segment from control point m to m + 1.
    StrovaSplineCoef *splineCoefs;
    int splineCoefsCount;
    STROVABOOL isVertical;
    int zCount;
    int dirCount;
    // dirCount stacks of zCount depths; stack d of a split pillar is the one
    // seen by the cells for which the node is corner d.
    float **zValues;

    // The record's fields in file order, for Archive and the reading
    // constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w, STROVABOOL compress);
};

#endif
