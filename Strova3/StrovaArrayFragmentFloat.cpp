#include "StrovaArrayFragmentFloat.h"
#include "FileFormat.hpp"
#include "StrovaArrayFloat.h"
#include "StrovaArrayFragmentBoxes.inl"

namespace {
// The parent's null value, current at the time of the call.
float NullOf(StrovaArray *parentArray)
{
    return static_cast<StrovaArrayFloat *>(parentArray)->NullValue();
}
} // namespace

StrovaArrayFragmentFloat::StrovaArrayFragmentFloat(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn,
                                                   int iCountIn, int jLowBoundIn, int jCountIn, int kLowBoundIn,
                                                   int kCountIn)
    : StrovaArrayFragment(parentArrayIn, dimensionsIn, iLowBoundIn, iCountIn, jLowBoundIn, jCountIn, kLowBoundIn,
                          kCountIn),
      value(nullptr), valueLength(0)
{
}

StrovaArrayFragmentFloat::~StrovaArrayFragmentFloat()
{
    delete[] value;
}

int StrovaArrayFragmentFloat::ValueLength()
{
    return valueLength;
}

float *StrovaArrayFragmentFloat::Value()
{
    return value;
}

void StrovaArrayFragmentFloat::AllValues(float *buffer, int offset, int valueCount)
{
    if (value == nullptr || buffer == nullptr)
        return;
    // The box has no more values than its length: a larger count copies those there are.
    int count = valueCount < valueLength ? valueCount : valueLength;
    for (int n = 0; n < count; n++)
        buffer[offset + n] = value[n];
}

void StrovaArrayFragmentFloat::SetValue(float *valueArray)
{
    StrovaFragmentBoxes::Copy<StrovaArrayFragmentFloat, float>(this, valueArray);
}

void StrovaArrayFragmentFloat::AcceptValue(float *valueArray)
{
    StrovaFragmentBoxes::Accept<StrovaArrayFragmentFloat, float>(this, valueArray);
}

void StrovaArrayFragmentFloat::DropMemory()
{
    StrovaFragmentBoxes::Free<StrovaArrayFragmentFloat, float>(this);
}

void StrovaArrayFragmentFloat::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    if (Since(fileVersion, kPropertyFileCompressionFrom)) {
        StrovaCodedBody<float> body(Context(), archiveFile);
        StrovaFragmentBoxes::Load<StrovaArrayFragmentFloat, float>(this, archiveFile, NullOf(parentArray), body);
    } else {
        StrovaPlainBody<float> body(Context(), archiveFile);
        StrovaFragmentBoxes::Load<StrovaArrayFragmentFloat, float>(this, archiveFile, NullOf(parentArray), body);
    }
}

float StrovaArrayFragmentFloat::Replace(int i, int j, int k, float existingValue)
{
    return StrovaFragmentBoxes::Replace<StrovaArrayFragmentFloat, float>(this, i, j, k, existingValue);
}

void StrovaArrayFragmentFloat::InitializeArray()
{
    StrovaFragmentBoxes::Fill<StrovaArrayFragmentFloat, float>(this, NullOf(parentArray));
}
