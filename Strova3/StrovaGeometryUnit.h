#ifndef STROVAGEOMETRYUNIT_H
#define STROVAGEOMETRYUNIT_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaGeometry;
class StrovaUnit;
class cSetStrovaGeometryUnit;

// The range of K layers of a geometry that a structural unit occupies. The
// unit is looked up by identifier on first request after a load.
class StrovaGeometryUnit : public StrovaObject
{
public:
    // Joins the geometry's geometry units, which own it from then on.
    StrovaGeometryUnit(StrovaGeometry *parentGeometryIn, StrovaUnit *relatedUnitIn, int topLayerNdxIn,
                       int bottomLayerNdxIn);
    StrovaUnit *RelatedUnit();
    void SetRelatedUnit(StrovaUnit *unitIn);
    int TopLayerNdx();
    void SetTopLayerNdx(int ndxIn);
    int BottomLayerNdx();
    void SetBottomLayerNdx(int ndxIn);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // The geometry and its set write, read and relink the records.
    friend class StrovaGeometry;
    friend class cSetStrovaGeometryUnit;
    friend struct StrovaLetGo;
    friend struct StrovaTestAccess;

    virtual void Archive(FILE *archiveFile);
    StrovaGeometryUnit(StrovaContext *context, FILE *archiveFile);
    // Only makes the parent the owning geometry.
    virtual void Relink(StrovaObject *parent);

    StrovaGeometry *parentGeometry;
    StrovaUnit *relatedUnit;
    int topLayerNdx;
    int bottomLayerNdx;
    int unitID;
};

#endif
