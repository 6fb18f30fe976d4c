#include "StrovaArrayInt.h"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"

using namespace StrovaTypedArray;

StrovaArrayInt::StrovaArrayInt(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                               int nullValueIn, StrovaModel *parentModelIn, STROVABOOL cellCenteredIn,
                               int *valueArray)
    : StrovaArray(propertyNameIn, propertyTypeIn, unitOfMeasureIn, gridIn, parentModelIn, cellCenteredIn),
      writeBehindBuffer(nullptr),
      writeBehindPos(0),
      writeBehindAllocated(0),
      writeBehindCount(0),
      writeBehindInt(0),
      writeBehindState(0),
      nullValue(nullValueIn),
      value(valueArray),
      valueLength(valueArray != nullptr ? NodeCount(gridIn, cellCenteredIn ? 1 : 0) : 0)
{
    isA = S_StrovaArrayInt;
}

StrovaArrayInt::StrovaArrayInt(StrovaContext *context, FILE *archiveFile)
    : StrovaArray(context, archiveFile),
      writeBehindBuffer(nullptr),
      writeBehindPos(0),
      writeBehindAllocated(0),
      writeBehindCount(0),
      writeBehindInt(0),
      writeBehindState(0),
      nullValue(0),
      value(nullptr),
      valueLength(0)
{
    isA = S_StrovaArrayInt;
    myfscanf(context, archiveFile, &nullValue);
    // Model files of version 11 and below hold the values inline, plain.
    if (context->ReadFileVersion() <= 11)
        ReadValues(context, archiveFile, nullptr, cellCentered, 0, &value, &valueLength);
}

StrovaArrayInt::~StrovaArrayInt()
{
    delete[] value;
    delete[] writeBehindBuffer;
}

int StrovaArrayInt::NullValue()
{
    return nullValue;
}

int StrovaArrayInt::ValueLength()
{
    return valueLength;
}

int *StrovaArrayInt::Value()
{
    return value;
}

void StrovaArrayInt::AllValues(int *buffer, int offset, int valueCount)
{
    CopyOut(value, buffer, offset, valueCount);
}

void StrovaArrayInt::SetValue(int nullValueIn, int *valueArray)
{
    DropFragments();
    int count = NodeCount(grid, cellCentered);
    int *copy = Copy(valueArray, count, count, nullValueIn);
    delete[] value;
    value = copy;
    nullValue = nullValueIn;
    valueLength = count;
}

void StrovaArrayInt::AcceptValue(int nullValueIn, int *valueArray)
{
    DropFragments();
    if (valueArray != value)
        delete[] value;
    value = valueArray;
    nullValue = nullValueIn;
    valueLength = NodeCount(grid, cellCentered);
}

void StrovaArrayInt::SetNullValue(int nullValueIn)
{
    nullValue = nullValueIn;
}

STROVABOOL StrovaArrayInt::IsLoaded()
{
    return value != nullptr ? 1 : 0;
}

STROVABOOL StrovaArrayInt::IsOfType(_StrovaObjectType thisType)
{
    return thisType == S_StrovaArrayInt ? 1 : StrovaArray::IsOfType(thisType);
}

void StrovaArrayInt::Archive(FILE *archiveFile)
{
    StrovaArray::Archive(archiveFile);
    StrovaContext *context = parentModel->Context();
    myfprintf(context, archiveFile, nullValue);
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

void StrovaArrayInt::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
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
    WriteValues(context, archiveFile, value, valueLength, count, nullValue, 1);
}

void StrovaArrayInt::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaContext *context = parentModel->Context();
    DropMemory();
    ReadValues(context, archiveFile, grid, cellCentered, fileVersion > 1 ? 1 : 0, &value, &valueLength);
}

void StrovaArrayInt::DropMemory()
{
    delete[] value;
    value = nullptr;
}

void StrovaArrayInt::PrepareWrite()
{
    writeBehindBuffer = nullptr;
    writeBehindPos = 0;
    writeBehindAllocated = 0;
    writeBehindCount = 0;
    writeBehindInt = 0;
    writeBehindState = 0;
}

// Gives the same items as the array writer of the value encoding while
// holding no more than the current run or block.
void StrovaArrayInt::WriteInt(FILE *archiveFile, STROVABOOL compress, int newValue)
{
    if (!compress) {
        myfprintf(parentModel->Context(), archiveFile, newValue);
        return;
    }
    switch (writeBehindState) {
    case 0:
        writeBehindInt = newValue;
        writeBehindCount = 1;
        writeBehindState = 1;
        break;
    case 1:
        if (newValue == writeBehindInt) {
            writeBehindCount++;
        } else if (writeBehindCount == 1) {
            writeBehindPos = 0;
            AllocateWriteBehind();
            writeBehindBuffer[writeBehindPos++] = writeBehindInt;
            writeBehindBuffer[writeBehindPos++] = newValue;
            writeBehindState = 2;
        } else {
            FlushWrite(archiveFile);
            writeBehindInt = newValue;
            writeBehindCount = 1;
        }
        break;
    default:
        if (newValue == writeBehindBuffer[writeBehindPos - 1]) {
            // The last entry opens a run with this value.
            writeBehindPos--;
            FlushWrite(archiveFile);
            writeBehindInt = newValue;
            writeBehindCount = 2;
            writeBehindState = 1;
        } else {
            AllocateWriteBehind();
            writeBehindBuffer[writeBehindPos++] = newValue;
        }
        break;
    }
}

void StrovaArrayInt::AllocateWriteBehind()
{
    if (writeBehindPos + 1 < writeBehindAllocated)
        return;
    unsigned int room = writeBehindAllocated + 250;
    int *grown = new int[room];
    if (writeBehindBuffer != nullptr)
        memcpy(grown, writeBehindBuffer, sizeof(int) * writeBehindPos);
    delete[] writeBehindBuffer;
    writeBehindBuffer = grown;
    writeBehindAllocated = room;
}

void StrovaArrayInt::FlushWrite(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    if (writeBehindState == 1) {
        if (writeBehindCount <= 250) {
            myfprintf(context, archiveFile, static_cast<unsigned char>(writeBehindCount));
        } else {
            myfprintf(context, archiveFile, static_cast<unsigned char>(255));
            myfprintf(context, archiveFile, writeBehindCount);
        }
        myfprintf(context, archiveFile, writeBehindInt);
    } else if (writeBehindState == 2) {
        if (writeBehindPos == 1) {
            myfprintf(context, archiveFile, static_cast<unsigned char>(1));
        } else if (writeBehindPos <= 250) {
            myfprintf(context, archiveFile, static_cast<unsigned char>(253));
            myfprintf(context, archiveFile, static_cast<unsigned char>(writeBehindPos));
        } else {
            myfprintf(context, archiveFile, static_cast<unsigned char>(254));
            myfprintf(context, archiveFile, writeBehindPos);
        }
        for (unsigned int n = 0; n < writeBehindPos; n++)
            myfprintf(context, archiveFile, writeBehindBuffer[n]);
    }
}

void StrovaArrayInt::EndWrite(FILE *archiveFile)
{
    FlushWrite(archiveFile);
    delete[] writeBehindBuffer;
    writeBehindBuffer = nullptr;
    writeBehindPos = 0;
    writeBehindAllocated = 0;
    writeBehindState = 0;
}
