#include "StrovaArrayShort.h"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"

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
    // Model files of version 11 and below hold the values inline, plain.
    if (context->ReadFileVersion() <= 11)
        ReadValues(context, archiveFile, nullptr, cellCentered, 0, &value, &valueLength);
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
    CopyOut(value, buffer, offset, valueCount);
}

void StrovaArrayShort::SetValue(unsigned short nullValueIn, unsigned short *valueArray)
{
    DropFragments();
    int count = NodeCount(grid, cellCentered);
    unsigned short *copy = Copy(valueArray, count, count, nullValueIn);
    delete[] value;
    value = copy;
    nullValue = nullValueIn;
    valueLength = count;
}

void StrovaArrayShort::AcceptValue(unsigned short nullValueIn, unsigned short *valueArray)
{
    DropFragments();
    if (valueArray != value)
        delete[] value;
    value = valueArray;
    nullValue = nullValueIn;
    valueLength = NodeCount(grid, cellCentered);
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
    StrovaModel *model = parentModel;
    if (parent != nullptr && parent->IsOfType(S_StrovaModel))
        model = static_cast<StrovaModel *>(parent);
    lookupTable = model != nullptr && lookupId != 0 ? model->LookupIdentifiedBy(lookupId) : nullptr;
    StrovaArray::Relink(parent);
}

void StrovaArrayShort::Archive(FILE *archiveFile)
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

void StrovaArrayShort::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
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
