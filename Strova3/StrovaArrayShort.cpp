#include "StrovaArrayShort.h"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"
#include "StrovaArrayFragmentShort.h"

using namespace StrovaTypedArray;

StrovaArrayShort::StrovaArrayShort(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                                   unsigned short nullValueIn, StrovaLookup *lookupTableIn, StrovaModel *parentModelIn,
                                   STROVABOOL cellCenteredIn, unsigned short *valueArray)
    : StrovaArray(propertyNameIn, propertyTypeIn, unitOfMeasureIn, gridIn, parentModelIn, cellCenteredIn),
      nullValue(nullValueIn),
      value(valueArray),
      valueLength(valueArray != nullptr ? NodeCount(gridIn, cellCenteredIn ? 1 : 0) : 0),
      lookupTable(lookupTableIn),
      lookupId(0)
{
    isA = S_StrovaArrayShort;
}

StrovaArrayShort::StrovaArrayShort(StrovaContext *context, FILE *archiveFile)
    : StrovaArray(context, archiveFile),
      nullValue(0),
      value(nullptr),
      valueLength(0),
      lookupTable(nullptr),
      lookupId(0)
{
    isA = S_StrovaArrayShort;
    myfscanf(context, archiveFile, &nullValue);
    myfscanf(context, archiveFile, &lookupId);
    ReadInline(context, archiveFile, cellCentered, &value, &valueLength);
}

StrovaArrayShort::~StrovaArrayShort()
{
    delete[] value;
}

int StrovaArrayShort::NullValue()
{
    return nullValue;
}

StrovaLookup *StrovaArrayShort::LookupTable()
{
    return lookupTable;
}

int StrovaArrayShort::ValueLength()
{
    return valueLength;
}

unsigned short *StrovaArrayShort::Value()
{
    return value;
}

void StrovaArrayShort::AllValues(unsigned short *buffer, int offset, int valueCount)
{
    CopyOut(value, valueLength, buffer, offset, valueCount);
}

void StrovaArrayShort::SetValue(unsigned short nullValueIn, unsigned short *valueArray)
{
    DropFragments();
    Replace(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
}

void StrovaArrayShort::AcceptValue(unsigned short nullValueIn, unsigned short *valueArray)
{
    DropFragments();
    Accept(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
}

void StrovaArrayShort::SetNullValue(unsigned short nullValueIn)
{
    nullValue = nullValueIn;
}

STROVABOOL StrovaArrayShort::IsLoaded()
{
    return value != nullptr ? 1 : 0;
}

STROVABOOL StrovaArrayShort::IsOfType(_StrovaObjectType thisType)
{
    return thisType == S_StrovaArrayShort ? 1 : StrovaArray::IsOfType(thisType);
}

void StrovaArrayShort::Relink(StrovaObject *parent)
{
    lookupTable = LookupOf(parentModel, parent, lookupId);
    StrovaArray::Relink(parent);
}

void StrovaArrayShort::Archive(FILE *archiveFile)
{
    StrovaArray::Archive(archiveFile);
    StrovaContext *context = parentModel->Context();
    myfprintf(context, archiveFile, nullValue);
    myfprintf(context, archiveFile, lookupTable != nullptr ? static_cast<StrovaObject *>(lookupTable)->Identifier() : 0);
    if (Since(context->FileVersion(), kPropertyFilesFrom))
        return;
    WriteInline(context, archiveFile, this, value, valueLength, nullValue, [this] { return ReadPreviousData(); });
}

void StrovaArrayShort::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
{
    // Boxes without full values are merged into the old data file's values.
    (void)fileVersion;
    StrovaContext *context = parentModel->Context();
    if (!IsLoaded() && HasFragments()) {
        MergeBoxes<StrovaArrayFragmentShort>(this, context, archiveFile, fragmentFile, nullValue);
        return;
    }
    // Nothing in memory is written as an empty body.
    int count = IsLoaded() ? NodeCount(grid, cellCentered) : 0;
    WriteValues(context, archiveFile, value, valueLength, count, nullValue, 0);
}

void StrovaArrayShort::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaContext *context = parentModel->Context();
    DropMemory();
    (void)fileVersion;
    ReadValues(context, archiveFile, grid, cellCentered, 0, &value, &valueLength);
}

void StrovaArrayShort::DropMemory()
{
    delete[] value;
    value = nullptr;
}
