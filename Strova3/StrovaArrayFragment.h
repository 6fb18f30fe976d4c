#ifndef STROVAARRAYFRAGMENT_H
#define STROVAARRAYFRAGMENT_H

#include <cstdio>

class StrovaArray;
class StrovaContext;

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
    friend struct StrovaFragmentBoxes;

    StrovaArrayFragment(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn, int iCountIn, int jLowBoundIn,
                        int jCountIn, int kLowBoundIn, int kCountIn);
    virtual void DropMemory() = 0;
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion) = 0;
    // Index of grid position (i, j, k) among the box's values, -1 outside the box.
    int BoxIndex(int i, int j, int k);
    StrovaContext *Context();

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
