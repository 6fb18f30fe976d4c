#ifndef STROVAWELLBORESAMPLING_H
#define STROVAWELLBORESAMPLING_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaWellbore;
class StrovaWellboreProperty;
class StrovaGrid;
class cSetStrovaWellboreProperty;

// Sample positions along a wellbore, regular in measured depth or given as a
// list of measured depths, carrying the wellbore properties.
class StrovaWellboreSampling : public StrovaObject
{
public:
    virtual ~StrovaWellboreSampling();
    StrovaWellboreSampling(StrovaWellbore *parentWellbore, int count, float origin, float step);
    StrovaWellboreSampling(StrovaWellbore *parentWellbore, int count, float *values);
    StrovaWellbore *ParentWellbore();
    StrovaGrid *SampleGrid();
    int Count();
    int WellborePropertyCount();
    StrovaWellboreProperty *NthStrovaWellboreProperty(int zeroBasedOrdinal);
    STROVABOOL DropStrovaWellboreProperty(StrovaWellboreProperty *unitToDrop);
    float MeasuredDepthAt(int ndx);
    STROVABOOL AnyFileTruncated();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaWellboreSampling;
    friend class StrovaWellbore;
    // Its properties join the sampling's set themselves.
    friend class StrovaWellboreProperty;
    friend struct StrovaTestAccess;

    StrovaWellboreSampling(StrovaContext *context, FILE *archiveFile);
    void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);
    void Dispose();

    cSetStrovaWellboreProperty *properties;
    StrovaWellbore *parentWellbore;
    StrovaGrid *grid;
    // Measured depth per sample, owned; null for a regular sampling.
    float *values;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
