#ifndef STROVAARRAYBYTE_H
#define STROVAARRAYBYTE_H

#include "StrovaArray.h"
#include <cstdio>

class StrovaArrayFragment;
class StrovaArrayFragmentByte;
class StrovaGrid;
class StrovaLookup;
class StrovaModel;

// An array of unsigned 8-bit codes that a lookup may translate; built and owned by a property.
class StrovaArrayByte : public StrovaArray
{
public:
    virtual ~StrovaArrayByte();
    int NullValue();
    StrovaLookup *LookupTable();
    int ValueLength();
    unsigned char *Value();
    void AllValues(unsigned char *buffer, int offset, int valueCount);
    void SetValue(unsigned char nullValue, unsigned char *valueArray);
    void AcceptValue(unsigned char nullValue, unsigned char *valueArray);
    void SetNullValue(char nullValueIn);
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
    friend struct StrovaLetGo;
    friend struct StrovaTestAccess;

    StrovaArrayByte(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                    unsigned char nullValueIn, StrovaLookup *lookupTableIn, StrovaModel *parentModelIn,
                    STROVABOOL cellCenteredIn, unsigned char *valueArray);
    StrovaArrayByte(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);
    virtual void Archive(FILE *archiveFile);
    virtual void ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion);
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    virtual void DropMemory();
    StrovaArrayFragmentByte *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount);
    StrovaArrayFragmentByte *CreatePrimitive(int iLowBound, int iCount, int jLowBound, int jCount, int kLowBound,
                                             int kCount);

    unsigned char nullValue;
    unsigned char *value;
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
