#include "StrovaArrayByte.h"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"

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
    // Model files of version 11 and below hold the values inline, plain.
    if (context->ReadFileVersion() <= 11)
        ReadValues(context, archiveFile, nullptr, cellCentered, 0, &value, &valueLength);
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
    CopyOut(value, buffer, offset, valueCount);
}

void StrovaArrayByte::SetValue(unsigned char nullValueIn, unsigned char *valueArray)
{
    DropFragments();
    int count = NodeCount(grid, cellCentered);
    unsigned char *copy = Copy(valueArray, count, count, nullValueIn);
    delete[] value;
    value = copy;
    nullValue = nullValueIn;
    valueLength = count;
}

void StrovaArrayByte::AcceptValue(unsigned char nullValueIn, unsigned char *valueArray)
{
    DropFragments();
    if (valueArray != value)
        delete[] value;
    value = valueArray;
    nullValue = nullValueIn;
    valueLength = NodeCount(grid, cellCentered);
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
    StrovaModel *model = parentModel;
    if (parent != nullptr && parent->IsOfType(S_StrovaModel))
        model = static_cast<StrovaModel *>(parent);
    lookupTable = model != nullptr && lookupId != 0 ? model->LookupIdentifiedBy(lookupId) : nullptr;
    StrovaArray::Relink(parent);
}

void StrovaArrayByte::Archive(FILE *archiveFile)
{
    StrovaArray::Archive(archiveFile);
    StrovaContext *context = parentModel->Context();
    myfprintf(context, archiveFile, nullValue);
    myfprintf(context, archiveFile, lookupTable != nullptr ? static_cast<StrovaObject *>(lookupTable)->Identifier() : 0);
    if (context->FileVersion() != 9)
        return;
    // Version 9 holds the values inline; values not in memory are read
    // from the previous model file for this record only.
    bool readHere = !IsLoaded() && ReadPreviousData() != 0;
    int count = IsLoaded() ? NodeCount(grid, cellCentered) : 0;
    WriteValues(context, archiveFile, value, valueLength, count, nullValue, 0);
    if (readHere)
        DropMemory();
}

void StrovaArrayByte::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
{
    // The old data file and its version serve the merge of fragments into
    // it; no fragment is made yet, so only full values are ever written.
    (void)fragmentFile;
    (void)fileVersion;
    StrovaContext *context = parentModel->Context();
    if (!IsLoaded()) {
        myfprintf(context, archiveFile, 0);
        return;
    }
    int count = NodeCount(grid, cellCentered);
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
