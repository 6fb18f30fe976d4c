#ifndef STROVAARRAYDOUBLE_H
#define STROVAARRAYDOUBLE_H

#include "StrovaArray.h"
#include <cstdio>

class StrovaArrayFragment;
class StrovaGrid;
class StrovaModel;

// An array of double values with a record and a data file body like the
// others; no owner creates one, and it makes no fragments.
class StrovaArrayDouble : public StrovaArray
{
public:
    virtual ~StrovaArrayDouble();
    double NullValue();
    double *Value();
    int ValueLength();
    void AllValues(double *buffer, int offset, int valueCount);
    void SetValue(double nullValue, double *valueArray);
    void AcceptValue(double nullValue, double *valueArray);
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

    StrovaArrayDouble(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion);
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    virtual void DropMemory();

    double nullValue;
    double *value;
    int valueLength;

private:
    // The record's fields after the array's common ones, in file order, for
    // Archive and the reading constructor alike (RecordWalk.hpp).
    template <class Walk>
    void Fields(Walk &w);
};

#endif
