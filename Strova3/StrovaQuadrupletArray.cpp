#include "StrovaQuadrupletArray.h"

#include "FileFormat.hpp"
#include "Extra.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaModel.h"

#include <cfloat>
#include <cstring>

StrovaQuadrupletArray::StrovaQuadrupletArray(StrovaContext *contextIn, StrovaGrid *existingGrid, float missingValueIn,
                                             StrovaModel *parentModelIn)
    : StrovaTripletArray(contextIn, existingGrid, missingValueIn, parentModelIn), mdValue(nullptr), mdValueLength(0)
{
    isA = S_StrovaQuadrupletArray;
}

StrovaQuadrupletArray::StrovaQuadrupletArray(StrovaGrid *existingGrid, float missingValueIn, float *valueArray,
                                             StrovaModel *parentModelIn)
    : StrovaQuadrupletArray(parentModelIn->Context(), existingGrid, missingValueIn, parentModelIn)
{
    SetValue(missingValueIn, valueArray);
}

StrovaQuadrupletArray::StrovaQuadrupletArray(StrovaContext *contextIn, FILE *archiveFile)
    : StrovaTripletArray(contextIn, archiveFile), mdValue(nullptr), mdValueLength(0)
{
    isA = S_StrovaQuadrupletArray;
}

StrovaQuadrupletArray::~StrovaQuadrupletArray()
{
    delete[] mdValue;
}

void StrovaQuadrupletArray::SetValue(float nullValueIn, float *valueArray)
{
    StrovaTripletArray::SetValue(nullValueIn, valueArray);
    int n = GridNodeCount();
    if (valueArray == nullptr || n <= 0)
        return;
    float *depths = new float[n];
    memcpy(depths, valueArray + 3 * static_cast<size_t>(n), sizeof(float) * static_cast<size_t>(n));
    AssignMDValue(depths);
}

void StrovaQuadrupletArray::AssignMDValue(float *valueArray)
{
    if (mdValue != valueArray)
        delete[] mdValue;
    mdValue = valueArray;
    mdValueLength = valueArray != nullptr ? GridNodeCount() : 0;
}

void StrovaQuadrupletArray::SetMDValue(float *valueArray)
{
    int n = GridNodeCount();
    if (valueArray == nullptr || n <= 0)
        return;
    if (mdValue == nullptr || mdValueLength != n) {
        delete[] mdValue;
        mdValue = new float[n];
    }
    memcpy(mdValue, valueArray, sizeof(float) * static_cast<size_t>(n));
    mdValueLength = n;
}

int StrovaQuadrupletArray::MDValueLength()
{
    return mdValueLength;
}

float *StrovaQuadrupletArray::MDValue()
{
    return mdValue;
}

void StrovaQuadrupletArray::MDValues(float *buffer, int offset, int valueCount)
{
    SendBuffer(mdValue, buffer, offset, valueCount < mdValueLength ? valueCount : mdValueLength);
}

STROVABOOL StrovaQuadrupletArray::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaQuadrupletArray)
        return 1;
    return StrovaTripletArray::IsOfType(thisType);
}

void StrovaQuadrupletArray::XYZMDAt(int i, float &x, float &y, float &z, float &md)
{
    XYZAt(i, x, y, z);
    StrovaGridAxis *axis = grid != nullptr ? grid->Axis(0) : nullptr;
    int n = axis != nullptr ? i - axis->LowBound() : -1;
    if (mdValue != nullptr && n >= 0 && n < mdValueLength)
        md = mdValue[n];
    else
        md = FLT_MAX;
}

void StrovaQuadrupletArray::ArchiveData(FILE *archiveFile)
{
    StrovaTripletArray::ArchiveData(archiveFile);
    RecordWriter writer(context, archiveFile, context->FileVersion());
    DataFields(writer);
}

void StrovaQuadrupletArray::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    StrovaTripletArray::UnArchiveData(archiveFile, fileVersion);
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    DataFields(reader);
}

// What follows the triplet file's body, by the model's version (the walk's):
// the measured depths, run-length coded.
template <class Walk>
void StrovaQuadrupletArray::DataFields(Walk &w)
{
    if (w.Failed() || Before(w.Version(), kMeasuredDepthsFrom))
        return;
    Block(w, mdValue, mdValueLength, 1);
}

template void StrovaQuadrupletArray::DataFields(RecordReader &);
template void StrovaQuadrupletArray::DataFields(RecordWriter &);

void StrovaQuadrupletArray::DropMemory()
{
    StrovaTripletArray::DropMemory();
    delete[] mdValue;
    mdValue = nullptr;
    mdValueLength = 0;
}
