#include "StrovaArray3dVector.h"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"

using namespace StrovaTypedArray;

StrovaArray3dVector::StrovaArray3dVector(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                                         Strova3dVector nullValueIn, StrovaModel *parentModelIn, STROVABOOL cellCenteredIn,
                                         Strova3dVector *valueArray)
    : StrovaArray(propertyNameIn, propertyTypeIn, unitOfMeasureIn, gridIn, parentModelIn, cellCenteredIn),
      nullValue(nullValueIn),
      value(valueArray),
      valueLength(valueArray != nullptr ? NodeCount(gridIn, cellCenteredIn ? 1 : 0) : 0)
{
    isA = S_StrovaArray3dVector;
}

StrovaArray3dVector::StrovaArray3dVector(StrovaContext *context, FILE *archiveFile)
    : StrovaArray(context, archiveFile),
      nullValue(),
      value(nullptr),
      valueLength(0)
{
    isA = S_StrovaArray3dVector;
    myfscanf(context, archiveFile, &nullValue.coord1);
    myfscanf(context, archiveFile, &nullValue.coord2);
    myfscanf(context, archiveFile, &nullValue.coord3);
}

StrovaArray3dVector::~StrovaArray3dVector()
{
    delete[] value;
}

Strova3dVector StrovaArray3dVector::NullValue()
{
    return nullValue;
}

int StrovaArray3dVector::ValueLength()
{
    return valueLength;
}

Strova3dVector *StrovaArray3dVector::Value()
{
    return value;
}

void StrovaArray3dVector::AllValues(Strova3dVector *buffer, int offset, int valueCount)
{
    CopyOut(value, buffer, offset, valueCount);
}

void StrovaArray3dVector::SetValue(Strova3dVector nullValueIn, Strova3dVector *valueArray)
{
    DropFragments();
    int count = NodeCount(grid, cellCentered);
    Strova3dVector *copy = Copy(valueArray, count, count, nullValueIn);
    delete[] value;
    value = copy;
    nullValue = nullValueIn;
    valueLength = count;
}

void StrovaArray3dVector::AcceptValue(Strova3dVector nullValueIn, Strova3dVector *valueArray)
{
    DropFragments();
    if (valueArray != value)
        delete[] value;
    value = valueArray;
    nullValue = nullValueIn;
    valueLength = NodeCount(grid, cellCentered);
}

void StrovaArray3dVector::SetNullValue(Strova3dVector nullValueIn)
{
    nullValue = nullValueIn;
}

STROVABOOL StrovaArray3dVector::IsLoaded()
{
    return value != nullptr ? 1 : 0;
}

STROVABOOL StrovaArray3dVector::IsOfType(_StrovaObjectType thisType)
{
    return thisType == S_StrovaArray3dVector ? 1 : StrovaArray::IsOfType(thisType);
}

void StrovaArray3dVector::Archive(FILE *archiveFile)
{
    StrovaArray::Archive(archiveFile);
    StrovaContext *context = parentModel->Context();
    myfprintf(context, archiveFile, nullValue.coord1);
    myfprintf(context, archiveFile, nullValue.coord2);
    myfprintf(context, archiveFile, nullValue.coord3);
}

void StrovaArray3dVector::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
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

void StrovaArray3dVector::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaContext *context = parentModel->Context();
    DropMemory();
    (void)fileVersion;
    ReadValues(context, archiveFile, grid, cellCentered, 0, &value, &valueLength);
}

void StrovaArray3dVector::DropMemory()
{
    delete[] value;
    value = nullptr;
}
