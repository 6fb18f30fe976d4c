/*
 * Holds three-component vectors for the nodes or cells of a grid and saves them in two parts: the
 * null value goes into the record, the vectors into the file handed to ArchiveData. The block may
 * be absent, so a save ends in one of three ways: boxes merged with older data, the full block
 * written, or an empty body. UnArchiveData, SetValue and AcceptValue each discard earlier state
 * before they bring in new values.
 */
#include "StrovaArray3dVector.h"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"
#include "StrovaArrayFragment3dVector.h"

using namespace StrovaTypedArray;

// The element count is not passed in but worked out by NodeCount from the grid, with any nonzero
// cellCenteredIn turned into 1. valueArray becomes the array's own block and is later freed with
// delete[].
StrovaArray3dVector::StrovaArray3dVector(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                                         StrovaGrid *gridIn, Strova3dVector nullValueIn, StrovaModel *parentModelIn,
                                         STROVABOOL cellCenteredIn, Strova3dVector *valueArray)
    : StrovaArray(propertyNameIn, propertyTypeIn, unitOfMeasureIn, gridIn, parentModelIn, cellCenteredIn),
      nullValue(nullValueIn), value(valueArray),
      valueLength(valueArray != nullptr ? NodeCount(gridIn, cellCenteredIn ? 1 : 0) : 0)
{
    isA = S_StrovaArray3dVector;
}

StrovaArray3dVector::StrovaArray3dVector(StrovaContext *context, FILE *archiveFile)
    : StrovaArray(context, archiveFile), nullValue(), value(nullptr), valueLength(0)
{
    isA = S_StrovaArray3dVector;
    // Has to follow the base constructor's reads, because Archive writes the base fields first and
    // this value after them.
    ReadElement(context, archiveFile, nullValue);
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
    CopyOut(value, valueLength, buffer, offset, valueCount);
}

void StrovaArray3dVector::SetValue(Strova3dVector nullValueIn, Strova3dVector *valueArray)
{
    DropFragments();
    Replace(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
}

void StrovaArray3dVector::AcceptValue(Strova3dVector nullValueIn, Strova3dVector *valueArray)
{
    DropFragments();
    Accept(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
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
    // Other types are left to the base, so a query for a more general type can still succeed.
    return thisType == S_StrovaArray3dVector ? 1 : StrovaArray::IsOfType(thisType);
}

void StrovaArray3dVector::Archive(FILE *archiveFile)
{
    StrovaArray::Archive(archiveFile);
    StrovaContext *context = parentModel->Context();
    WriteElement(context, archiveFile, nullValue);
}

void StrovaArray3dVector::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
{
    // Boxes without full values are merged into the old data file's values.
    (void)fileVersion;
    StrovaContext *context = parentModel->Context();
    if (!IsLoaded() && HasFragments()) {
        MergeBoxes<StrovaArrayFragment3dVector>(this, context, archiveFile, fragmentFile, nullValue);
        return;
    }
    // Nothing in memory is written as an empty body.
    int count = IsLoaded() ? NodeCount(grid, cellCentered) : 0;
    WriteValues(context, archiveFile, value, valueLength, count, nullValue, 0);
}

void StrovaArray3dVector::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaContext *context = parentModel->Context();
    // Without this the old block would be lost once ReadValues stores a new pointer in value.
    DropMemory();
    (void)fileVersion;
    ReadValues(context, archiveFile, grid, cellCentered, 0, &value, &valueLength);
}

void StrovaArray3dVector::DropMemory()
{
    delete[] value;
    // Makes IsLoaded answer 0 and keeps the destructor from freeing the same block twice.
    value = nullptr;
}
