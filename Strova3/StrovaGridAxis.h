#ifndef STROVAGRIDAXIS_H
#define STROVAGRIDAXIS_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaGrid;
class StrovaCoordinateSystem;
class StrovaCoordinateSystemAxis;
class cSetStrovaGridAxis;
class StrovaUnstructuredGrid;
class StrovaRadialGrid;

// One axis of a grid: a low bound and a node count and, for a regular axis,
// an origin and a step. Node n lies at origin + (n - lowBound) * step.
class StrovaGridAxis : public StrovaObject
{
public:
    // The position of an axis in its grid; passed to Java and stored as its number.
    enum GridNdx
    {
        I_AXIS = 0,
        J_AXIS = 1,
        K_AXIS = 2,
        UNKNOWN = 3
    };

    StrovaGrid *ParentGrid();
    int LowBound();
    int Count();
    STROVABOOL IsRegular();
    StrovaCoordinateSystemAxis *RelatedCoordinateSystemAxis();
    float ValueAt(int ndx);
    float Origin();
    float Step();
    void SetOrigin(float originIn);
    void SetStep(float stepIn);
    GridNdx AxisIndex();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // Axes are made, read, written and relinked only by their grid (and its
    // set); the unstructured and radial grids resize theirs with SetCount.
    friend class StrovaGrid;
    friend class cSetStrovaGridAxis;
    friend class StrovaUnstructuredGrid;
    friend class StrovaRadialGrid;
    friend struct StrovaTestAccess;

    StrovaGridAxis(StrovaContext *context, StrovaGrid *parentIn, int lowBoundIn, int countIn);
    StrovaGridAxis(StrovaContext *context, StrovaGrid *parentIn, StrovaCoordinateSystemAxis *axis, float originIn,
                   float stepIn, int lowBoundIn, int countIn);
    StrovaGridAxis(StrovaContext *context, StrovaGrid *parentIn, float originIn, float stepIn, int lowBoundIn,
                   int countIn);
    StrovaGridAxis(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *object);
    virtual void Relink(StrovaGrid *parent, StrovaCoordinateSystem *cs);
    void SetCount(int newCount);

    StrovaGrid *parentGrid;
    StrovaCoordinateSystemAxis *relatedAxis;
    int lowBound;
    int count;
    float origin;
    float step;
    // As read from a record, until Relink resolves it into relatedAxis.
    int relatedAxisID;
};

#endif
