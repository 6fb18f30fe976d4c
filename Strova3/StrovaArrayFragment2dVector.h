#ifndef STROVAARRAYFRAGMENT2DVECTOR_H
#define STROVAARRAYFRAGMENT2DVECTOR_H

#include "StrovaArrayFragment.h"
#include "Strova2dVector.hpp"
#include <cstdio>

class StrovaArray;
class StrovaArray2dVector;

// A box of two-component vector values of a StrovaArray2dVector, loaded or created without the rest.
class StrovaArrayFragment2dVector : public StrovaArrayFragment
{
public:
    virtual ~StrovaArrayFragment2dVector();
    Strova2dVector *Value();
    int ValueLength();
    void SetValue(Strova2dVector *valueArray);
    void AcceptValue(Strova2dVector *valueArray);

private:
    // Only the array makes its fragments, fills them and merges them into its data file.
    friend class StrovaArray2dVector;
    friend struct StrovaTestAccess;
    friend struct StrovaFragmentBoxes;

    StrovaArrayFragment2dVector(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn, int iCountIn,
                                int jLowBoundIn, int jCountIn, int kLowBoundIn, int kCountIn);
    virtual void DropMemory();
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    Strova2dVector Replace(int i, int j, int k, Strova2dVector existingValue);
    void InitializeArray();

    Strova2dVector *value;
    int valueLength;
};

#endif
