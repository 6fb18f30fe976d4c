#include "StrovaLookupTable.h"
#include "StrovaContext.h"
#include "Extra.hpp"
#include "RecordFields.hpp"

// The table is the caller's array of 2 x rowsIn floats, made with new[].
StrovaLookupTable::StrovaLookupTable(StrovaContext *context, int rowsIn, float *tableIn)
    : StrovaLookupItem(context), table(tableIn), rows(rowsIn)
{
    isA = S_StrovaLookupTable;
}

// A row count that the rest of the file cannot hold (two floats a row) is
// refused before anything is allocated for it: the table stays empty and the
// read is marked failed.
StrovaLookupTable::StrovaLookupTable(StrovaContext *context, FILE *archiveFile)
    : StrovaLookupItem(context), table(nullptr), rows(0)
{
    isA = S_StrovaLookupTable;
    ReadId(context, archiveFile);
    int stored = 0;
    bool endedBefore = RecordEndedBefore(archiveFile);
    myfscanf(context, archiveFile, &stored);
    if (stored == 0) {
        CheckRecordEnd(context, archiveFile, endedBefore);
        return;
    }
    if (stored < 0 || stored > 0x3FFFFFFF || !myfcountfits(context, archiveFile, 2LL * stored, 4, 2)) {
        myfreadfailure(context);
        return;
    }
    table = new float[2 * static_cast<size_t>(stored)];
    rows = stored;
    endedBefore = RecordEndedBefore(archiveFile);
    myfscanf(context, archiveFile, table, 2 * rows, 0);
    CheckRecordEnd(context, archiveFile, endedBefore);
}

StrovaLookupTable::~StrovaLookupTable()
{
    delete[] table;
    table = nullptr;
}

float *StrovaLookupTable::Translation()
{
    return table;
}

int StrovaLookupTable::TranslationLength()
{
    return 2 * rows;
}

int StrovaLookupTable::Rows()
{
    return rows;
}

STROVABOOL StrovaLookupTable::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaLookupTable)
        return 1;
    return StrovaLookupItem::IsOfType(thisType);
}

void StrovaLookupTable::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfcomment(context, archiveFile, "; Lookup Table");
    myfprintf(context, archiveFile, uniqueID);
    myfprintf(context, archiveFile, rows);
    if (table != nullptr)
        myfprintf(context, archiveFile, table, 2 * rows, 0);
}
