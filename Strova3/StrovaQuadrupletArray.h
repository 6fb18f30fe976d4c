#ifndef STROVAQUADRUPLETARRAY_H
#define STROVAQUADRUPLETARRAY_H

#include "StrovaTripletArray.h"
#include <cstdio>

class StrovaGrid;
class StrovaModel;

// A coordinate array with a measured depth per node: a wellbore's trajectory.
// Measured depths are always stored, never computed.
class StrovaQuadrupletArray : public StrovaTripletArray
{
public:
    StrovaQuadrupletArray(StrovaContext *context, StrovaGrid *existingGrid, float missingValueIn,
                          StrovaModel *parentModelIn);
    StrovaQuadrupletArray(StrovaGrid *existingGrid, float missingValueIn, float *valueArray,
                          StrovaModel *parentModelIn);
    virtual ~StrovaQuadrupletArray();
    void SetValue(float nullValueIn, float *valueArray);
    void AssignMDValue(float *valueArray);
    void SetMDValue(float *valueArray);
    int MDValueLength();
    float *MDValue();
    void MDValues(float *buffer, int offset, int valueCount);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    void XYZMDAt(int i, float &x, float &y, float &z, float &md);

protected:
    friend class StrovaWellbore;
    friend struct StrovaTestAccess;

    StrovaQuadrupletArray(StrovaContext *context, FILE *archiveFile);
    virtual void ArchiveData(FILE *archiveFile);
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    virtual void DropMemory();

    float *mdValue;
    int mdValueLength;

private:
    // The data after the triplet file's body, in file order, for
    // ArchiveData and UnArchiveData alike (RecordWalk.hpp).
    template <class Walk>
    void DataFields(Walk &w);
};

#endif
