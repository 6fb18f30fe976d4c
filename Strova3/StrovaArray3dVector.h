/*
 * Declares the typed array for three-component vectors, which adds the values, their count and a
 * null value to StrovaArray. The whole block is read and replaced through Value, AllValues,
 * SetValue and AcceptValue, while Load and Create hand out boxes that the base keeps as fragments.
 * The protected archive methods are meant for the friend classes and the base.
 */
#ifndef STROVAARRAY3DVECTOR_H
#define STROVAARRAY3DVECTOR_H

#include "StrovaArray.h"
#include "Strova3dVector.hpp"
#include <cstdio>

class StrovaArrayFragment;
class StrovaArrayFragment3dVector;
class StrovaGrid;
class StrovaModel;

// An array of three-component vector values; built and owned by a property.
class StrovaArray3dVector : public StrovaArray
{
public:
    virtual ~StrovaArray3dVector();
    Strova3dVector NullValue();
    // Points into the array's own storage, so writes through it change the array directly. It is
    // null while the values are not in memory.
    Strova3dVector *Value();
    int ValueLength();
    void AllValues(Strova3dVector *buffer, int offset, int valueCount);
    void SetValue(Strova3dVector nullValue, Strova3dVector *valueArray);
    void AcceptValue(Strova3dVector nullValue, Strova3dVector *valueArray);
    void SetNullValue(Strova3dVector nullValueIn);
    virtual STROVABOOL IsLoaded();
    virtual StrovaArrayFragment *Load(int iLowBound, int iCount, int jLowBound, int jCount);
    virtual StrovaArrayFragment *Load(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound, int kCount);
    // Differs from Load in how the box is filled: its own InitializeArray sets it up, and no
    // LoadFragment call is made.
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

    StrovaArray3dVector(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                        Strova3dVector nullValueIn, StrovaModel *parentModelIn, STROVABOOL cellCenteredIn,
                        Strova3dVector *valueArray);
    StrovaArray3dVector(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion);
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    virtual void DropMemory();
    // Shared first step of Load and Create: builds the box and adds it to the fragments, but does
    // not fill it.
    StrovaArrayFragment3dVector *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount);
    StrovaArrayFragment3dVector *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                                 int kCount);

    Strova3dVector nullValue;
    // Allocated with new[] and owned here; IsLoaded tests this pointer, not the length.
    Strova3dVector *value;
    int valueLength;
};

#endif
