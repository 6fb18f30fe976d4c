#ifndef STROVAARRAYINT_H
#define STROVAARRAYINT_H

#include "StrovaArray.h"
#include <cstdio>

class StrovaArrayFragment;
class StrovaArrayFragmentInt;
class StrovaGrid;
class StrovaModel;

// An array of 32-bit integer values; built and owned by a property.
class StrovaArrayInt : public StrovaArray
{
public:
    virtual ~StrovaArrayInt();
    int NullValue();
    int *Value();
    int ValueLength();
    void AllValues(int *buffer, int offset, int valueCount);
    void SetValue(int nullValue, int *valueArray);
    void AcceptValue(int nullValue, int *valueArray);
    void SetNullValue(int nullValueIn);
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

    StrovaArrayInt(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                   int nullValueIn, StrovaModel *parentModelIn, STROVABOOL cellCenteredIn, int *valueArray);
    StrovaArrayInt(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion);
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    virtual void DropMemory();
    StrovaArrayFragmentInt *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount);
    StrovaArrayFragmentInt *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                            int kCount);

    // Streamed run-length writer used by the fragment merge.
    void PrepareWrite();
    void WriteInt(FILE *archiveFile, STROVABOOL compress, int newValue);
    void AllocateWriteBehind();
    void FlushWrite(FILE *archiveFile);
    void EndWrite(FILE *archiveFile);

    int *writeBehindBuffer;
    unsigned int writeBehindPos;
    unsigned int writeBehindAllocated;
    unsigned int writeBehindCount;
    int writeBehindInt;
    int writeBehindState;
    int nullValue;
    int *value;
    int valueLength;

private:
    // The record's fields after the array's common ones, in file order, for
    // Archive and the reading constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
};

#endif
