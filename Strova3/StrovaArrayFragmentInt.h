#ifndef STROVAARRAYFRAGMENTINT_H
#define STROVAARRAYFRAGMENTINT_H

#include "StrovaArrayFragment.h"
#include "boolSupport.h"
#include <cstdio>

class StrovaArray;
class StrovaArrayInt;

// A box of 32-bit integer values of a StrovaArrayInt, loaded or created without the rest.
class StrovaArrayFragmentInt : public StrovaArrayFragment
{
public:
    virtual ~StrovaArrayFragmentInt();
    int *Value();
    int ValueLength();
    void SetValue(int *valueArray);
    void AcceptValue(int *valueArray);

private:
    // Only the array makes its fragments, fills them and merges them into its data file.
    friend class StrovaArrayInt;
    friend struct StrovaTestAccess;
    friend struct StrovaFragmentBoxes;

    StrovaArrayFragmentInt(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn, int iCountIn, int jLowBoundIn,
                           int jCountIn, int kLowBoundIn, int kCountIn);
    virtual void DropMemory();
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    int Replace(int i, int j, int k, int existingValue);
    void InitializeArray();

    int *value;
    int valueLength;
};

#endif
