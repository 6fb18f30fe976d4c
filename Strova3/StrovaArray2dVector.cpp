/*
 * Keeps a grid property's two-component vectors in one heap block next to a null value, and moves
 * both to and from the model's files. Archive and the reading constructor handle the null value in
 * the record, while ArchiveData and UnArchiveData handle the vectors themselves. The pointer to
 * the block is the shared state: when it is null the values are not in memory, and ArchiveData
 * then merges boxes or writes an empty body. Setting new values drops the boxes first.
 */
#include "StrovaArray2dVector.h"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"
#include "StrovaArrayFragment2dVector.h"

using namespace StrovaTypedArray;

// Keeps valueArray itself, without copying. The destructor frees it with delete[], so it must come
// from new[] and hold as many elements as NodeCount gives for the grid. A null valueArray leaves
// the array unloaded with length 0.
StrovaArray2dVector::StrovaArray2dVector(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn,
                                         StrovaGrid *gridIn, Strova2dVector nullValueIn, StrovaModel *parentModelIn,
                                         STROVABOOL cellCenteredIn, Strova2dVector *valueArray)
    : StrovaArray(propertyNameIn, propertyTypeIn, unitOfMeasureIn, gridIn, parentModelIn, cellCenteredIn),
      nullValue(nullValueIn), value(valueArray),
      valueLength(valueArray != nullptr ? NodeCount(gridIn, cellCenteredIn ? 1 : 0) : 0)
{
    isA = S_StrovaArray2dVector;
}

StrovaArray2dVector::StrovaArray2dVector(StrovaContext *context, FILE *archiveFile)
    : StrovaArray(context, archiveFile), nullValue(), value(nullptr), valueLength(0)
{
    isA = S_StrovaArray2dVector;
    // The base constructor has read its own fields by now, which matches the order in Archive.
    ReadElement(context, archiveFile, nullValue);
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
    CopyOut(value, valueLength, buffer, offset, valueCount);
}

void StrovaArray2dVector::SetValue(Strova2dVector nullValueIn, Strova2dVector *valueArray)
{
    // Boxes kept past this point would still belong to the values being replaced.
    DropFragments();
    Replace(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
}

void StrovaArray2dVector::AcceptValue(Strova2dVector nullValueIn, Strova2dVector *valueArray)
{
    DropFragments();
    Accept(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));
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
    WriteElement(context, archiveFile, nullValue);
}

void StrovaArray2dVector::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)
{
    // Boxes without full values are merged into the old data file's values.
    (void)fileVersion;
    StrovaContext *context = parentModel->Context();
    // Full values in memory win; boxes are merged only while the full block is absent.
    if (!IsLoaded() && HasFragments()) {
        MergeBoxes<StrovaArrayFragment2dVector>(this, context, archiveFile, fragmentFile, nullValue);
        return;
    }
    // Nothing in memory is written as an empty body.
    int count = IsLoaded() ? NodeCount(grid, cellCentered) : 0;
    WriteValues(context, archiveFile, value, valueLength, count, nullValue, 0);
}

void StrovaArray2dVector::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaContext *context = parentModel->Context();
    // ReadValues gets the address of the pointer, so the old block is freed before that pointer
    // can be overwritten.
    DropMemory();
    (void)fileVersion;
    ReadValues(context, archiveFile, grid, cellCentered, 0, &value, &valueLength);
}

void StrovaArray2dVector::DropMemory()
{
    delete[] value;
    value = nullptr;
}
