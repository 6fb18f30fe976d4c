#ifndef STROVABITARRAY_H
#define STROVABITARRAY_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaModel;

// N unsigned fields of W bits each (W in 1..32), packed into 32-bit words;
// only a grid geometry makes one, for its cell status.
class StrovaBitArray : public StrovaObject
{
public:
    int BitField(int zeroBasedNdx);
    void SetBitField(int zeroBasedNdx, int value);
    virtual ~StrovaBitArray();

private:
    friend class StrovaGeometry;
    friend struct StrovaTestAccess;

    StrovaBitArray(StrovaModel *modelIn, int totalElements, int bitFieldWidthIn);
    StrovaBitArray(StrovaModel *modelIn, FILE *archiveFile);
    StrovaBitArray(const StrovaBitArray &other);
    StrovaBitArray &operator=(const StrovaBitArray &other);
    void Archive(FILE *archiveFile);
    void CommonInitialization(StrovaModel *modelIn, int totalElements, int bitFieldWidthIn);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

    unsigned int *data;
    int fieldsPerInt;
    int bitFieldWidth;
    int bitFieldCount;
    int intCount;
    int mask;
    StrovaModel *model;
};

#endif
