#ifndef STROVAARRAYFRAGMENTSHORT_H
#define STROVAARRAYFRAGMENTSHORT_H

#include "StrovaArrayFragment.h"
#include <cstdio>

class StrovaArray;
class StrovaArrayShort;

// A box of unsigned 16-bit values of a StrovaArrayShort, loaded or created without the rest.
class StrovaArrayFragmentShort : public StrovaArrayFragment
{
public:
    virtual ~StrovaArrayFragmentShort();
    int ValueLength();
    unsigned short *Value();
    void SetValue(unsigned short *valueArray);
    void AcceptValue(unsigned short *valueArray);

private:
    // Only the array makes its fragments, fills them and merges them into its data file.
    friend class StrovaArrayShort;
    friend struct StrovaTestAccess;
    friend struct StrovaFragmentBoxes;

    StrovaArrayFragmentShort(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn, int iCountIn,
                             int jLowBoundIn, int jCountIn, int kLowBoundIn, int kCountIn);
    virtual void DropMemory();
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    unsigned short Replace(int i, int j, int k, unsigned short existingValue);
    void InitializeArray();

    unsigned short *value;
    int valueLength;
};

#endif
