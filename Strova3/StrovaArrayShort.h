/*
 * Declares an array of 16-bit codes that can be handled whole or as boxes, which Load and Create
 * return as fragments. Construction, archiving and relinking are protected, so the friend classes
 * drive them. Besides its values the array carries a lookup, as a pointer and as an identifier.
 */
#ifndef STROVAARRAYSHORT_H
#define STROVAARRAYSHORT_H

#include "StrovaArray.h"
#include <cstdio>

class StrovaArrayFragment;
class StrovaArrayFragmentShort;
class StrovaGrid;
class StrovaLookup;
class StrovaModel;

// An array of unsigned 16-bit codes that a lookup may translate; built and owned by a property.
class StrovaArrayShort : public StrovaArray
{
public:
    virtual ~StrovaArrayShort();
    // Returns int although the null value is stored in an unsigned short.
    int NullValue();
    StrovaLookup *LookupTable();
    int ValueLength();
    unsigned short *Value();
    void AllValues(unsigned short *buffer, int offset, int valueCount);
    // The parameter hides the field of the same name inside this method's scope.
    void SetValue(unsigned short nullValue, unsigned short *valueArray);
    void AcceptValue(unsigned short nullValue, unsigned short *valueArray);
    // The parameter is unsigned 16-bit, so a negative argument wraps: -9999 arrives as 55537,
    // which is 65536 - 9999.
    void SetNullValue(unsigned short nullValueIn);
    virtual STROVABOOL IsLoaded();
    // The box is given per axis as a low bound and a count, so low bound 5 and count 3 mean
    // indices 5, 6 and 7. The result has the base type; reaching the 16-bit values takes a cast to
    // StrovaArrayFragmentShort.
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
    friend struct StrovaLetGo;
    friend struct StrovaTestAccess;

    StrovaArrayShort(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                     unsigned short nullValueIn, StrovaLookup *lookupTableIn, StrovaModel *parentModelIn,
                     STROVABOOL cellCenteredIn, unsigned short *valueArray);
    StrovaArrayShort(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);
    virtual void Archive(FILE *archiveFile);
    virtual void ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion);
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    virtual void DropMemory();
    // Returns the concrete fragment type, so the array, a friend of that class, can use its
    // private members without a cast.
    StrovaArrayFragmentShort *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount);
    StrovaArrayFragmentShort *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                              int kCount);

    unsigned short nullValue;
    unsigned short *value;
    StrovaLookup *lookupTable;
    int valueLength;
    int lookupId;

private:
    // The record's fields after the array's common ones, in file order, for
    // Archive and the reading constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
};

#endif
