#ifndef STROVAARRAYFRAGMENTFLOAT_H
#define STROVAARRAYFRAGMENTFLOAT_H

#include "StrovaArrayFragment.h"
#include "boolSupport.h"
#include <cstdio>

class StrovaArray;
class StrovaArrayFloat;

// A box of float values of a StrovaArrayFloat, loaded or created without the rest.
class StrovaArrayFragmentFloat : public StrovaArrayFragment
{
public:
    virtual ~StrovaArrayFragmentFloat();
    int ValueLength();
    float *Value();
    void AllValues(float *buffer, int offset, int valueCount);
    void SetValue(float *valueArray);
    void AcceptValue(float *valueArray);

private:
    // Only the array makes its fragments, fills them and merges them into its data file.
    friend class StrovaArrayFloat;
    friend struct StrovaTestAccess;
    friend struct StrovaFragmentBoxes;

    StrovaArrayFragmentFloat(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn, int iCountIn,
                             int jLowBoundIn, int jCountIn, int kLowBoundIn, int kCountIn);
    virtual void DropMemory();
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    float Replace(int i, int j, int k, float existingValue);
    void InitializeArray();

    float *value;
    int valueLength;
};

#endif
