#include "StrovaArrayFloat.h"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"
#include "StrovaArrayFragmentFloat.h"

using namespace StrovaTypedArray;

// The fields the run-length writer of the data file body works on.
#define WRITE_BEHIND writeBehindBuffer, writeBehindPos, writeBehindAllocated, writeBehindCount, writeBehindFloat, writeBehindState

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
    ReadInline(context, archiveFile, cellCentered, &value, &valueLength);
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
    CopyOut(value, valueLength, buffer, offset, valueCount);
}

void StrovaArrayFloat::SetValue(float nullValueIn, float *valueArray)
{
    DropFragments();
    Replace(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
}

void StrovaArrayFloat::AcceptValue(float nullValueIn, float *valueArray)
{
    DropFragments();
    Accept(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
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
    if (Since(context->FileVersion(), kPropertyFilesFrom))
        return;
    WriteInline(context, archiveFile, this, value, valueLength, nullValue, [this] { return ReadPreviousData(); });
}

void StrovaArrayFloat::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
{
    // Boxes without full values are merged into the old data file's values.
    StrovaContext *context = parentModel->Context();
    if (!IsLoaded() && HasFragments()) {
        auto writeOne = [&](float v) { WriteFloat(archiveFile, 1, v); };
        PrepareWrite();
        if (Since(fileVersion, kPropertyFileCompressionFrom))
            StrovaFragmentBoxes::MergeBody<StrovaArrayFragmentFloat, float, StrovaCodedBody<float>>(this, context, archiveFile,
                                                                                  fragmentFile, nullValue, writeOne);
        else
            StrovaFragmentBoxes::MergeBody<StrovaArrayFragmentFloat, float, StrovaPlainBody<float>>(this, context, archiveFile,
                                                                                  fragmentFile, nullValue, writeOne);
        EndWrite(archiveFile);
        return;
    }
    // Nothing in memory is written as an empty body.
    int count = IsLoaded() ? NodeCount(grid, cellCentered) : 0;
    WriteValues(context, archiveFile, value, valueLength, count, nullValue, 1);
}

void StrovaArrayFloat::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaContext *context = parentModel->Context();
    DropMemory();
    ReadValues(context, archiveFile, grid, cellCentered, Since(fileVersion, kPropertyFileCompressionFrom) ? 1 : 0,
               &value, &valueLength);
}

void StrovaArrayFloat::DropMemory()
{
    delete[] value;
    value = nullptr;
}

void StrovaArrayFloat::PrepareWrite()
{
    RunWriter<float>{WRITE_BEHIND}.Prepare();
}

void StrovaArrayFloat::WriteFloat(FILE *archiveFile, STROVABOOL compress, float newValue)
{
    if (!compress) {
        myfprintf(parentModel->Context(), archiveFile, newValue);
        return;
    }
    RunWriter<float>{WRITE_BEHIND}.Put(parentModel->Context(), archiveFile, newValue);
}

void StrovaArrayFloat::AllocateWriteBehind()
{
    RunWriter<float>{WRITE_BEHIND}.Grow();
}

void StrovaArrayFloat::FlushWrite(FILE *archiveFile)
{
    RunWriter<float>{WRITE_BEHIND}.Flush(parentModel->Context(), archiveFile);
}

void StrovaArrayFloat::EndWrite(FILE *archiveFile)
{
    RunWriter<float>{WRITE_BEHIND}.End(parentModel->Context(), archiveFile);
}
