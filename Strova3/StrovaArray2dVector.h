/*
 * Declares the typed array for two-component vectors: a heap block, its length and a null value,
 * on top of the texts, grid and fragments held by StrovaArray. Callers work on the whole block
 * through Value, SetValue and AcceptValue, or on boxes through Load and Create. Construction and
 * archiving are protected, so the friend classes drive them.
 */
#ifndef STROVAARRAY2DVECTOR_H
#define STROVAARRAY2DVECTOR_H

#include "StrovaArray.h"
#include "Strova2dVector.hpp"
#include <cstdio>

class StrovaArrayFragment;
class StrovaArrayFragment2dVector;
class StrovaGrid;
class StrovaModel;

// An array of two-component vector values; built and owned by a property.
class StrovaArray2dVector : public StrovaArray
{
public:
    virtual ~StrovaArray2dVector();
    Strova2dVector NullValue();
    // Hands out the array's own block, not a copy, and null while nothing is loaded. The pointer
    // must not be kept across DropMemory or UnArchiveData, which free the block.
    Strova2dVector *Value();
    int ValueLength();
    void AllValues(Strova2dVector *buffer, int offset, int valueCount);
    void SetValue(Strova2dVector nullValue, Strova2dVector *valueArray);
    void AcceptValue(Strova2dVector nullValue, Strova2dVector *valueArray);
    void SetNullValue(Strova2dVector nullValueIn);
    virtual STROVABOOL IsLoaded();
    // The box returned also stays among the array's fragments. Without K arguments it covers the
    // whole K axis of a grid of three axes.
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

    StrovaArray2dVector(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                        Strova2dVector nullValueIn, StrovaModel *parentModelIn, STROVABOOL cellCenteredIn,
                        Strova2dVector *valueArray);
    StrovaArray2dVector(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion);
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    virtual void DropMemory();
    StrovaArrayFragment2dVector *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount);
    StrovaArrayFragment2dVector *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                                 int kCount);

    Strova2dVector nullValue;
    // Owned by the array and freed with delete[]; null means not loaded.
    Strova2dVector *value;
    int valueLength;
};

#endif
