#ifndef STROVAARRAYFRAGMENT_H
#define STROVAARRAYFRAGMENT_H

#include <cstdio>

class StrovaArray;

// A box of a property array, in two or three dimensions, held without the
// rest of the array. Box position (i, j, k) is value number
// (i - iLowBound) + iCount * ((j - jLowBound) + jCount * (k - kLowBound));
// a box of two dimensions has K low bound and count -1 and no K term.
class StrovaArrayFragment
{
public:
    int Dimensions();
    int ILowBound();
    int ICount();
    int JLowBound();
    int JCount();
    int KLowBound();
    int KCount();
    int NodeCount();
    virtual ~StrovaArrayFragment();

protected:
    // The array reads a fragment's box from its data file through UnArchiveData.
    friend class StrovaArray;
    friend struct StrovaTestAccess;

    StrovaArrayFragment(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn, int iCountIn, int jLowBoundIn, int jCountIn, int kLowBoundIn, int kCountIn);
    virtual void DropMemory() = 0;
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion) = 0;

    StrovaArray *parentArray;
    int dimensions;
    int iLowBound;
    int iCount;
    int jLowBound;
    int jCount;
    int kLowBound;
    int kCount;
};

#endif
