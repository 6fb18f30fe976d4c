#include "StrovaArrayFragment2dVector.h"
#include "StrovaArray2dVector.h"
#include "StrovaArrayFragmentBoxes.inl"

namespace {
// The parent's null value, current at the time of the call.
Strova2dVector NullOf(StrovaArray *parentArray)
{
    return static_cast<StrovaArray2dVector *>(parentArray)->NullValue();
}
} // namespace

StrovaArrayFragment2dVector::StrovaArrayFragment2dVector(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn,
                                                         int iCountIn, int jLowBoundIn, int jCountIn, int kLowBoundIn,
                                                         int kCountIn)
    : StrovaArrayFragment(parentArrayIn, dimensionsIn, iLowBoundIn, iCountIn, jLowBoundIn, jCountIn, kLowBoundIn,
                          kCountIn),
      value(nullptr), valueLength(0)
{
}

StrovaArrayFragment2dVector::~StrovaArrayFragment2dVector()
{
    delete[] value;
}

int StrovaArrayFragment2dVector::ValueLength()
{
    return valueLength;
}

Strova2dVector *StrovaArrayFragment2dVector::Value()
{
    return value;
}

void StrovaArrayFragment2dVector::SetValue(Strova2dVector *valueArray)
{
    StrovaFragmentBoxes::Copy<StrovaArrayFragment2dVector, Strova2dVector>(this, valueArray);
}

void StrovaArrayFragment2dVector::AcceptValue(Strova2dVector *valueArray)
{
    StrovaFragmentBoxes::Accept<StrovaArrayFragment2dVector, Strova2dVector>(this, valueArray);
}

void StrovaArrayFragment2dVector::DropMemory()
{
    StrovaFragmentBoxes::Free<StrovaArrayFragment2dVector, Strova2dVector>(this);
}

void StrovaArrayFragment2dVector::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    (void)fileVersion;
    StrovaPlainVectorBody<Strova2dVector, 2> body(Context(), archiveFile);
    StrovaFragmentBoxes::Load<StrovaArrayFragment2dVector, Strova2dVector>(this, archiveFile, NullOf(parentArray),
                                                                           body);
}

Strova2dVector StrovaArrayFragment2dVector::Replace(int i, int j, int k, Strova2dVector existingValue)
{
    return StrovaFragmentBoxes::Replace<StrovaArrayFragment2dVector, Strova2dVector>(this, i, j, k, existingValue);
}

void StrovaArrayFragment2dVector::InitializeArray()
{
    StrovaFragmentBoxes::Fill<StrovaArrayFragment2dVector, Strova2dVector>(this, NullOf(parentArray));
}
