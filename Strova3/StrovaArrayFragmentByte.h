#ifndef STROVAARRAYFRAGMENTBYTE_H
#define STROVAARRAYFRAGMENTBYTE_H

#include "StrovaArrayFragment.h"
#include <cstdio>

class StrovaArray;
class StrovaArrayByte;

// A box of unsigned 8-bit values of a StrovaArrayByte, loaded or created without the rest.
class StrovaArrayFragmentByte : public StrovaArrayFragment
{
public:
    virtual ~StrovaArrayFragmentByte();
    int ValueLength();
    unsigned char *Value();
    void SetValue(unsigned char *valueArray);
    void AcceptValue(unsigned char *valueArray);

private:
    // Only the array makes its fragments, fills them and merges them into its data file.
    friend class StrovaArrayByte;
    friend struct StrovaTestAccess;
    friend struct StrovaFragmentBoxes;

    StrovaArrayFragmentByte(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn, int iCountIn,
                            int jLowBoundIn, int jCountIn, int kLowBoundIn, int kCountIn);
    virtual void DropMemory();
    virtual void UnArchiveData(FILE *archiveFile, int fileVersion);
    unsigned char Replace(int i, int j, int k, unsigned char existingValue);
    void InitializeArray();

    unsigned char *value;
    int valueLength;
};

#endif
