#include "StrovaArray2dVector.h"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"

using namespace StrovaTypedArray;

StrovaArray2dVector::StrovaArray2dVector(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                                         Strova2dVector nullValueIn, StrovaModel *parentModelIn, STROVABOOL cellCenteredIn,
                                         Strova2dVector *valueArray)
    : StrovaArray(propertyNameIn, propertyTypeIn, unitOfMeasureIn, gridIn, parentModelIn, cellCenteredIn),
      nullValue(nullValueIn),
      value(valueArray),
      valueLength(valueArray != nullptr ? NodeCount(gridIn, cellCenteredIn ? 1 : 0) : 0)
{
    isA = S_StrovaArray2dVector;
}

StrovaArray2dVector::StrovaArray2dVector(StrovaContext *context, FILE *archiveFile)
    : StrovaArray(context, archiveFile),
      nullValue(),
      value(nullptr),
      valueLength(0)
{
    isA = S_StrovaArray2dVector;
    myfscanf(context, archiveFile, &nullValue.coord1);
    myfscanf(context, archiveFile, &nullValue.coord2);
}

StrovaArray2dVector::~StrovaArray2dVector()
{
    delete[] value;
}

Strova2dVector StrovaArray2dVector::NullValue()
{
    return nullValue;
}

int StrovaArray2dVector::ValueLength()
{
    return valueLength;
}

Strova2dVector *StrovaArray2dVector::Value()
{
    return value;
}

void StrovaArray2dVector::AllValues(Strova2dVector *buffer, int offset, int valueCount)
{
    CopyOut(value, buffer, offset, valueCount);
}

void StrovaArray2dVector::SetValue(Strova2dVector nullValueIn, Strova2dVector *valueArray)
{
    DropFragments();
    int count = NodeCount(grid, cellCentered);
    Strova2dVector *copy = Copy(valueArray, count, count, nullValueIn);
    delete[] value;
    value = copy;
    nullValue = nullValueIn;
    valueLength = count;
}

void StrovaArray2dVector::AcceptValue(Strova2dVector nullValueIn, Strova2dVector *valueArray)
{
    DropFragments();
    if (valueArray != value)
        delete[] value;
    value = valueArray;
    nullValue = nullValueIn;
    valueLength = NodeCount(grid, cellCentered);
}

void StrovaArray2dVector::SetNullValue(Strova2dVector nullValueIn)
{
    nullValue = nullValueIn;
}

STROVABOOL StrovaArray2dVector::IsLoaded()
{
    return value != nullptr ? 1 : 0;
}

STROVABOOL StrovaArray2dVector::IsOfType(_StrovaObjectType thisType)
{
    return thisType == S_StrovaArray2dVector ? 1 : StrovaArray::IsOfType(thisType);
}

void StrovaArray2dVector::Archive(FILE *archiveFile)
{
    StrovaArray::Archive(archiveFile);
    StrovaContext *context = parentModel->Context();
    myfprintf(context, archiveFile, nullValue.coord1);
    myfprintf(context, archiveFile, nullValue.coord2);
}

void StrovaArray2dVector::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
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

void StrovaArray2dVector::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaContext *context = parentModel->Context();
    DropMemory();
    (void)fileVersion;
    ReadValues(context, archiveFile, grid, cellCentered, 0, &value, &valueLength);
}

void StrovaArray2dVector::DropMemory()
{
    delete[] value;
    value = nullptr;
}
