#ifndef STROVAARRAYFLOAT_H
#define STROVAARRAYFLOAT_H

#include "StrovaArray.h"
#include <cstdio>

class StrovaArrayFragment;
class StrovaArrayFragmentFloat;
class StrovaGrid;
class StrovaModel;

// An array of float values; built and owned by a property.
class StrovaArrayFloat : public StrovaArray
{
public:
    virtual ~StrovaArrayFloat();
    float NullValue();
    int ValueLength();
    float *Value();
    void AllValues(float *buffer, int offset, int valueCount);
    void SetValue(float nullValue, float *valueArray);
    void AcceptValue(float nullValue, float *valueArray);
    void SetNullValue(float nullValueIn);
    virtual STROVABOOL IsLoaded();
    virtual StrovaArrayFragment *Load(int iLowBound, int iCount, int jLowBound, int jCount);
    virtual StrovaArrayFragment *Load(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound, int kCount);
    virtual StrovaArrayFragment *Create(int iLowBound, int iCount, int jLowBound, int jCount);
    virtual StrovaArrayFragment *Create(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                        int kCount);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    //<--
    // The fragment overloads above would hide the whole-array Load.
    using StrovaArray::Load;
    //-->

protected:
    // Owners build and read their arrays.
    friend class StrovaProperty;
    friend class StrovaWellboreProperty;
    friend struct StrovaTestAccess;

    StrovaArrayFloat(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                     float nullValueIn, StrovaModel *parentModelIn, STROVABOOL cellCenteredIn, float *valueArray);
    StrovaArrayFloat(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion);
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    virtual void DropMemory();
    StrovaArrayFragmentFloat *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount);
    StrovaArrayFragmentFloat *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                              int kCount);

    // Streamed run-length writer used by the fragment merge.
    void PrepareWrite();
    void WriteFloat(FILE *archiveFile, STROVABOOL compress, float newValue);
    void AllocateWriteBehind();
    void FlushWrite(FILE *archiveFile);
    void EndWrite(FILE *archiveFile);

    float *writeBehindBuffer;
    unsigned int writeBehindPos;
    unsigned int writeBehindAllocated;
    unsigned int writeBehindCount;
    float writeBehindFloat;
    int writeBehindState;
    float nullValue;
    float *value;
    int valueLength;

private:
    // The record's fields after the array's common ones, in file order, for
    // Archive and the reading constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
};

#endif
