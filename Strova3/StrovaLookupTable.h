#ifndef STROVALOOKUPTABLE_H
#define STROVALOOKUPTABLE_H

#include "StrovaLookupItem.h"
#include <cstdio>

// A lookup slot that translates its code into rows of two floats, row r at
// positions 2r and 2r + 1 of one owned array.
class StrovaLookupTable : public StrovaLookupItem
{
public:
    StrovaLookupTable(StrovaContext *context, int rowsIn, float *tableIn);
    virtual ~StrovaLookupTable();
    float *Translation();
    int TranslationLength();
    int Rows();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // The lookup reads and writes its items inside its own record.
    friend class StrovaLookup;
    friend struct StrovaTestAccess;

    StrovaLookupTable(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);

    float *table;
    int rows;
};

#endif
