#include "StrovaArrayDouble.h"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"

using namespace StrovaTypedArray;

StrovaArrayDouble::StrovaArrayDouble(StrovaContext *context, FILE *archiveFile)
    : StrovaArray(context, archiveFile), nullValue(0), value(nullptr), valueLength(0)
{
    isA = S_StrovaArrayDouble;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaArrayDouble::~StrovaArrayDouble()
{
    delete[] value;
}

double StrovaArrayDouble::NullValue()
{
    return nullValue;
}

int StrovaArrayDouble::ValueLength()
{
    return valueLength;
}

double *StrovaArrayDouble::Value()
{
    return value;
}

void StrovaArrayDouble::AllValues(double *buffer, int offset, int valueCount)
{
    CopyOut(value, valueLength, buffer, offset, valueCount);
}

void StrovaArrayDouble::SetValue(double nullValueIn, double *valueArray)
{
    Replace(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
}

void StrovaArrayDouble::AcceptValue(double nullValueIn, double *valueArray)
{
    Accept(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
}

STROVABOOL StrovaArrayDouble::IsLoaded()
{
    return value != nullptr ? 1 : 0;
}

STROVABOOL StrovaArrayDouble::IsOfType(_StrovaObjectType thisType)
{
    return thisType == S_StrovaArrayDouble ? 1 : StrovaArray::IsOfType(thisType);
}

void StrovaArrayDouble::Archive(FILE *archiveFile)
{
    StrovaArray::Archive(archiveFile);
    StrovaContext *context = parentModel->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// The fields after the array's common ones.
template <class Walk>
void StrovaArrayDouble::Fields(Walk &w)
{
    w.Field(nullValue);
    if (Before(w.Version(), kPropertyFilesFrom))
        InlineValues(w, this, value, valueLength, nullValue, [this] { return ReadPreviousData(); });
}

template void StrovaArrayDouble::Fields(RecordReader &);
template void StrovaArrayDouble::Fields(RecordWriter &);

void StrovaArrayDouble::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
{
    (void)fragmentFile;
    (void)fileVersion;
    StrovaContext *context = parentModel->Context();
    if (!IsLoaded()) {
        myfprintf(context, archiveFile, 0);
        return;
    }
    int count = NodeCount(grid, cellCentered);
    WriteValues(context, archiveFile, value, valueLength, count, nullValue, 1);
    // The values are now held in that count.
    double *full = Copy(value, valueLength, count, nullValue);
    delete[] value;
    value = full;
    valueLength = count;
}

void StrovaArrayDouble::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaContext *context = parentModel->Context();
    DropMemory();
    ReadValues(context, archiveFile, grid, cellCentered, Since(fileVersion, kPropertyFileCompressionFrom) ? 1 : 0,
               &value, &valueLength);
}

void StrovaArrayDouble::DropMemory()
{
    delete[] value;
    value = nullptr;
}

// A double array has no fragment class: no box is ever made.
StrovaArrayFragment *StrovaArrayDouble::Load(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayDouble::Load(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayDouble::Create(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayDouble::Create(int, int, int, int, int, int)
{
    return nullptr;
}
