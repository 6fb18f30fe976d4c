#include "StrovaArrayFloat.h"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"

using namespace StrovaTypedArray;

StrovaArrayFloat::StrovaArrayFloat(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                                   float nullValueIn, StrovaModel *parentModelIn, STROVABOOL cellCenteredIn,
                                   float *valueArray)
    : StrovaArray(propertyNameIn, propertyTypeIn, unitOfMeasureIn, gridIn, parentModelIn, cellCenteredIn),
      writeBehindBuffer(nullptr),
      writeBehindPos(0),
      writeBehindAllocated(0),
      writeBehindCount(0),
      writeBehindFloat(0),
      writeBehindState(0),
      nullValue(nullValueIn),
      value(valueArray),
      valueLength(valueArray != nullptr ? NodeCount(gridIn, cellCenteredIn ? 1 : 0) : 0)
{
    isA = S_StrovaArrayFloat;
}

StrovaArrayFloat::StrovaArrayFloat(StrovaContext *context, FILE *archiveFile)
    : StrovaArray(context, archiveFile),
      writeBehindBuffer(nullptr),
      writeBehindPos(0),
      writeBehindAllocated(0),
      writeBehindCount(0),
      writeBehindFloat(0),
      writeBehindState(0),
      nullValue(0),
      value(nullptr),
      valueLength(0)
{
    isA = S_StrovaArrayFloat;
    myfscanf(context, archiveFile, &nullValue);
    // Model files of version 11 and below hold the values inline, plain.
    if (context->ReadFileVersion() <= 11)
        ReadValues(context, archiveFile, nullptr, cellCentered, 0, &value, &valueLength);
}

StrovaArrayFloat::~StrovaArrayFloat()
{
    delete[] value;
    delete[] writeBehindBuffer;
}

float StrovaArrayFloat::NullValue()
{
    return nullValue;
}

int StrovaArrayFloat::ValueLength()
{
    return valueLength;
}

float *StrovaArrayFloat::Value()
{
    return value;
}

void StrovaArrayFloat::AllValues(float *buffer, int offset, int valueCount)
{
    CopyOut(value, buffer, offset, valueCount);
}

void StrovaArrayFloat::SetValue(float nullValueIn, float *valueArray)
{
    DropFragments();
    int count = NodeCount(grid, cellCentered);
    float *copy = Copy(valueArray, count, count, nullValueIn);
    delete[] value;
    value = copy;
    nullValue = nullValueIn;
    valueLength = count;
}

void StrovaArrayFloat::AcceptValue(float nullValueIn, float *valueArray)
{
    DropFragments();
    if (valueArray != value)
        delete[] value;
    value = valueArray;
    nullValue = nullValueIn;
    valueLength = NodeCount(grid, cellCentered);
}

void StrovaArrayFloat::SetNullValue(float nullValueIn)
{
    nullValue = nullValueIn;
}

STROVABOOL StrovaArrayFloat::IsLoaded()
{
    return value != nullptr ? 1 : 0;
}

STROVABOOL StrovaArrayFloat::IsOfType(_StrovaObjectType thisType)
{
    return thisType == S_StrovaArrayFloat ? 1 : StrovaArray::IsOfType(thisType);
}

void StrovaArrayFloat::Archive(FILE *archiveFile)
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

void StrovaArrayFloat::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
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

void StrovaArrayFloat::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaContext *context = parentModel->Context();
    DropMemory();
    ReadValues(context, archiveFile, grid, cellCentered, fileVersion > 1 ? 1 : 0, &value, &valueLength);
}

void StrovaArrayFloat::DropMemory()
{
    delete[] value;
    value = nullptr;
}

void StrovaArrayFloat::PrepareWrite()
{
    writeBehindBuffer = nullptr;
    writeBehindPos = 0;
    writeBehindAllocated = 0;
    writeBehindCount = 0;
    writeBehindFloat = 0;
    writeBehindState = 0;
}

// Gives the same items as the array writer of the value encoding while
// holding no more than the current run or block.
void StrovaArrayFloat::WriteFloat(FILE *archiveFile, STROVABOOL compress, float newValue)
{
    if (!compress) {
        myfprintf(parentModel->Context(), archiveFile, newValue);
        return;
    }
    switch (writeBehindState) {
    case 0:
        writeBehindFloat = newValue;
        writeBehindCount = 1;
        writeBehindState = 1;
        break;
    case 1:
        if (newValue == writeBehindFloat) {
            writeBehindCount++;
        } else if (writeBehindCount == 1) {
            writeBehindPos = 0;
            AllocateWriteBehind();
            writeBehindBuffer[writeBehindPos++] = writeBehindFloat;
            writeBehindBuffer[writeBehindPos++] = newValue;
            writeBehindState = 2;
        } else {
            FlushWrite(archiveFile);
            writeBehindFloat = newValue;
            writeBehindCount = 1;
        }
        break;
    default:
        if (newValue == writeBehindBuffer[writeBehindPos - 1]) {
            // The last entry opens a run with this value.
            writeBehindPos--;
            FlushWrite(archiveFile);
            writeBehindFloat = newValue;
            writeBehindCount = 2;
            writeBehindState = 1;
        } else {
            AllocateWriteBehind();
            writeBehindBuffer[writeBehindPos++] = newValue;
        }
        break;
    }
}

void StrovaArrayFloat::AllocateWriteBehind()
{
    if (writeBehindPos + 1 < writeBehindAllocated)
        return;
    unsigned int room = writeBehindAllocated + 250;
    float *grown = new float[room];
    if (writeBehindBuffer != nullptr)
        memcpy(grown, writeBehindBuffer, sizeof(float) * writeBehindPos);
    delete[] writeBehindBuffer;
    writeBehindBuffer = grown;
    writeBehindAllocated = room;
}

void StrovaArrayFloat::FlushWrite(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    if (writeBehindState == 1) {
        if (writeBehindCount <= 250) {
            myfprintf(context, archiveFile, static_cast<unsigned char>(writeBehindCount));
        } else {
            myfprintf(context, archiveFile, static_cast<unsigned char>(255));
            myfprintf(context, archiveFile, writeBehindCount);
        }
        myfprintf(context, archiveFile, writeBehindFloat);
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

void StrovaArrayFloat::EndWrite(FILE *archiveFile)
{
    FlushWrite(archiveFile);
    delete[] writeBehindBuffer;
    writeBehindBuffer = nullptr;
    writeBehindPos = 0;
    writeBehindAllocated = 0;
    writeBehindState = 0;
}
