#include "StrovaArrayInt.h"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"
#include "StrovaArrayFragmentInt.h"

using namespace StrovaTypedArray;

// The fields the run-length writer of the data file body works on.
#define WRITE_BEHIND writeBehindBuffer, writeBehindPos, writeBehindAllocated, writeBehindCount, writeBehindInt, writeBehindState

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
    ReadInline(context, archiveFile, cellCentered, &value, &valueLength);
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
    CopyOut(value, valueLength, buffer, offset, valueCount);
}

void StrovaArrayInt::SetValue(int nullValueIn, int *valueArray)
{
    DropFragments();
    Replace(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
}

void StrovaArrayInt::AcceptValue(int nullValueIn, int *valueArray)
{
    DropFragments();
    Accept(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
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
    if (Since(context->FileVersion(), kPropertyFilesFrom))
        return;
    WriteInline(context, archiveFile, this, value, valueLength, nullValue, [this] { return ReadPreviousData(); });
}

void StrovaArrayInt::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
{
    // Boxes without full values are merged into the old data file's values.
    StrovaContext *context = parentModel->Context();
    if (!IsLoaded() && HasFragments()) {
        auto writeOne = [&](int v) { WriteInt(archiveFile, 1, v); };
        PrepareWrite();
        if (Since(fileVersion, kPropertyFileCompressionFrom))
            StrovaFragmentBoxes::MergeBody<StrovaArrayFragmentInt, int, StrovaCodedBody<int>>(this, context, archiveFile,
                                                                                  fragmentFile, nullValue, writeOne);
        else
            StrovaFragmentBoxes::MergeBody<StrovaArrayFragmentInt, int, StrovaPlainBody<int>>(this, context, archiveFile,
                                                                                  fragmentFile, nullValue, writeOne);
        EndWrite(archiveFile);
        return;
    }
    // Nothing in memory is written as an empty body.
    int count = IsLoaded() ? NodeCount(grid, cellCentered) : 0;
    WriteValues(context, archiveFile, value, valueLength, count, nullValue, 1);
}

void StrovaArrayInt::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaContext *context = parentModel->Context();
    DropMemory();
    ReadValues(context, archiveFile, grid, cellCentered, Since(fileVersion, kPropertyFileCompressionFrom) ? 1 : 0,
               &value, &valueLength);
}

void StrovaArrayInt::DropMemory()
{
    delete[] value;
    value = nullptr;
}

void StrovaArrayInt::PrepareWrite()
{
    RunWriter<int>{WRITE_BEHIND}.Prepare();
}

void StrovaArrayInt::WriteInt(FILE *archiveFile, STROVABOOL compress, int newValue)
{
    if (!compress) {
        myfprintf(parentModel->Context(), archiveFile, newValue);
        return;
    }
    RunWriter<int>{WRITE_BEHIND}.Put(parentModel->Context(), archiveFile, newValue);
}

void StrovaArrayInt::AllocateWriteBehind()
{
    RunWriter<int>{WRITE_BEHIND}.Grow();
}

void StrovaArrayInt::FlushWrite(FILE *archiveFile)
{
    RunWriter<int>{WRITE_BEHIND}.Flush(parentModel->Context(), archiveFile);
}

void StrovaArrayInt::EndWrite(FILE *archiveFile)
{
    RunWriter<int>{WRITE_BEHIND}.End(parentModel->Context(), archiveFile);
}
