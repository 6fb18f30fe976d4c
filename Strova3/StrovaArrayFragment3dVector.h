#ifndef STROVAARRAYFRAGMENT3DVECTOR_H
#define STROVAARRAYFRAGMENT3DVECTOR_H

#include "StrovaArrayFragment.h"
#include "Strova3dVector.hpp"
#include <cstdio>

class StrovaArray;
class StrovaArray3dVector;

// A box of three-component vector values of a StrovaArray3dVector, loaded or created without the rest.
class StrovaArrayFragment3dVector : public StrovaArrayFragment
{
public:
    virtual ~StrovaArrayFragment3dVector();
    Strova3dVector *Value();
    int ValueLength();
    void SetValue(Strova3dVector *valueArray);
    void AcceptValue(Strova3dVector *valueArray);

private:
    // Only the array makes its fragments, fills them and merges them into its data file.
    friend class StrovaArray3dVector;
    friend struct StrovaTestAccess;
    friend struct StrovaFragmentBoxes;

    StrovaArrayFragment3dVector(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn, int iCountIn,
                                int jLowBoundIn, int jCountIn, int kLowBoundIn, int kCountIn);
    virtual void DropMemory();
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    Strova3dVector Replace(int i, int j, int k, Strova3dVector existingValue);
    void InitializeArray();

    Strova3dVector *value;
    int valueLength;
};

#endif
