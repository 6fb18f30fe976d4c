#ifndef STROVAWELLBORECELL_H
#define STROVAWELLBORECELL_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaWellbore;
class StrovaGeometry;

// A grid cell that a wellbore passes. The geometry owns it and makes it; the
// wellbore only lists it, and the cell leaves that list when deleted.
class StrovaWellboreCell : public StrovaObject
{
public:
    StrovaWellbore *Wellbore();
    StrovaGeometry *Geometry();
    void CellIndex(StrovaGeometry *geometry, int &i, int &j, int &k);
    void CellIndex(StrovaGeometry *geometry, int *returnArray, int returnArraySize);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual ~StrovaWellboreCell();

private:
    friend class cSetStrovaWellboreCell;
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    virtual void Archive(FILE *archiveFile);
    StrovaWellboreCell(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);
    StrovaWellboreCell(StrovaGeometry *geometryIn, StrovaWellbore *wellboreIn, int cellNumberIn);

    StrovaWellbore *wellbore;
    StrovaGeometry *geometry;
    // i + NI * j + NI * NJ * k, NI and NJ the node counts of the geometry's first two axes.
    int cellNumber;
    // The wellbore as read, meaningful only until Relink; written back while
    // the cell names no wellbore of the model.
    int wellboreID;
    // The context the cell was made or read in.
    StrovaContext *recordContext;

    // The context the record is written with.
    StrovaContext *WritingContext();
};

#endif
