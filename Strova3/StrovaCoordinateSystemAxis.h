#ifndef STROVACOORDINATESYSTEMAXIS_H
#define STROVACOORDINATESYSTEMAXIS_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaCoordinateSystem;
class SKVString;

// One named axis of a coordinate system with its unit of measure; only its
// coordinate system makes, writes and reads it.
class StrovaCoordinateSystemAxis : public StrovaObject
{
public:
    StrovaCoordinateSystem *ParentCoordinateSystem();
    virtual ~StrovaCoordinateSystemAxis();
    SKVString *AxisName();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    SKVString *UnitOfMeasure();

private:
    friend class StrovaCoordinateSystem;
    friend struct StrovaTestAccess;

    // Takes its context from the parent.
    StrovaCoordinateSystemAxis(StrovaCoordinateSystem *parentIn, char *nameIn, char *uomIn);
    void Archive(FILE *archiveFile);
    // The record written with the context of the record it is part of.
    void ArchiveWith(StrovaContext *writingContext, FILE *archiveFile);
    StrovaCoordinateSystemAxis(StrovaContext *context, FILE *archiveFile);
    // The argument is the coordinate system that read the axis.
    virtual void Relink(StrovaObject *parent);

    StrovaCoordinateSystem *parentCoordinateSystem;
    SKVString *axisName;
    SKVString *unitOfMeasure;
};

#endif
