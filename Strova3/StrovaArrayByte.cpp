#include "StrovaArrayByte.h"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"
#include "StrovaArrayFragmentByte.h"

using namespace StrovaTypedArray;

StrovaArrayByte::StrovaArrayByte(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                                 unsigned char nullValueIn, StrovaLookup *lookupTableIn, StrovaModel *parentModelIn,
                                 STROVABOOL cellCenteredIn, unsigned char *valueArray)
    : StrovaArray(propertyNameIn, propertyTypeIn, unitOfMeasureIn, gridIn, parentModelIn, cellCenteredIn),
      nullValue(nullValueIn),
      value(valueArray),
      lookupTable(lookupTableIn),
      valueLength(valueArray != nullptr ? NodeCount(gridIn, cellCenteredIn ? 1 : 0) : 0),
      lookupId(0)
{
    isA = S_StrovaArrayByte;
}

StrovaArrayByte::StrovaArrayByte(StrovaContext *context, FILE *archiveFile)
    : StrovaArray(context, archiveFile),
      nullValue(0),
      value(nullptr),
      lookupTable(nullptr),
      valueLength(0),
      lookupId(0)
{
    isA = S_StrovaArrayByte;
    myfscanf(context, archiveFile, &nullValue);
    myfscanf(context, archiveFile, &lookupId);
    ReadInline(context, archiveFile, cellCentered, &value, &valueLength);
}

StrovaArrayByte::~StrovaArrayByte()
{
    delete[] value;
}

int StrovaArrayByte::NullValue()
{
    return nullValue;
}

StrovaLookup *StrovaArrayByte::LookupTable()
{
    return lookupTable;
}

int StrovaArrayByte::ValueLength()
{
    return valueLength;
}

unsigned char *StrovaArrayByte::Value()
{
    return value;
}

void StrovaArrayByte::AllValues(unsigned char *buffer, int offset, int valueCount)
{
    CopyOut(value, valueLength, buffer, offset, valueCount);
}

void StrovaArrayByte::SetValue(unsigned char nullValueIn, unsigned char *valueArray)
{
    DropFragments();
    Replace(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
}

void StrovaArrayByte::AcceptValue(unsigned char nullValueIn, unsigned char *valueArray)
{
    DropFragments();
    Accept(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
}

void StrovaArrayByte::SetNullValue(char nullValueIn)
{
    nullValue = static_cast<unsigned char>(nullValueIn);
}

STROVABOOL StrovaArrayByte::IsLoaded()
{
    return value != nullptr ? 1 : 0;
}

STROVABOOL StrovaArrayByte::IsOfType(_StrovaObjectType thisType)
{
    return thisType == S_StrovaArrayByte ? 1 : StrovaArray::IsOfType(thisType);
}

void StrovaArrayByte::Relink(StrovaObject *parent)
{
    lookupTable = LookupOf(parentModel, parent, lookupId);
    StrovaArray::Relink(parent);
}

void StrovaArrayByte::Archive(FILE *archiveFile)
{
    StrovaArray::Archive(archiveFile);
    StrovaContext *context = parentModel->Context();
    myfprintf(context, archiveFile, nullValue);
    myfprintf(context, archiveFile, lookupTable != nullptr ? static_cast<StrovaObject *>(lookupTable)->Identifier() : 0);
    if (Since(context->FileVersion(), kPropertyFilesFrom))
        return;
    WriteInline(context, archiveFile, this, value, valueLength, nullValue, [this] { return ReadPreviousData(); });
}

void StrovaArrayByte::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
{
    // Boxes without full values are merged into the old data file's values.
    (void)fileVersion;
    StrovaContext *context = parentModel->Context();
    if (!IsLoaded() && HasFragments()) {
        MergeBoxes<StrovaArrayFragmentByte>(this, context, archiveFile, fragmentFile, nullValue);
        return;
    }
    // Nothing in memory is written as an empty body.
    int count = IsLoaded() ? NodeCount(grid, cellCentered) : 0;
    WriteValues(context, archiveFile, value, valueLength, count, nullValue, 0);
}

void StrovaArrayByte::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaContext *context = parentModel->Context();
    DropMemory();
    (void)fileVersion;
    ReadValues(context, archiveFile, grid, cellCentered, 0, &value, &valueLength);
}

void StrovaArrayByte::DropMemory()
{
    delete[] value;
    value = nullptr;
}
