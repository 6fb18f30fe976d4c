#include "StrovaArrayFragment3dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayFragmentBoxes.inl"

namespace {
// The parent's null value, current at the time of the call.
Strova3dVector NullOf(StrovaArray *parentArray)
{
    return static_cast<StrovaArray3dVector *>(parentArray)->NullValue();
}
} // namespace

StrovaArrayFragment3dVector::StrovaArrayFragment3dVector(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn,
                                                         int iCountIn, int jLowBoundIn, int jCountIn, int kLowBoundIn,
                                                         int kCountIn)
    : StrovaArrayFragment(parentArrayIn, dimensionsIn, iLowBoundIn, iCountIn, jLowBoundIn, jCountIn, kLowBoundIn,
                          kCountIn),
      value(nullptr), valueLength(0)
{
}

StrovaArrayFragment3dVector::~StrovaArrayFragment3dVector()
{
    delete[] value;
}

int StrovaArrayFragment3dVector::ValueLength()
{
    return valueLength;
}

Strova3dVector *StrovaArrayFragment3dVector::Value()
{
    return value;
}

void StrovaArrayFragment3dVector::SetValue(Strova3dVector *valueArray)
{
    StrovaFragmentBoxes::Copy<StrovaArrayFragment3dVector, Strova3dVector>(this, valueArray);
}

void StrovaArrayFragment3dVector::AcceptValue(Strova3dVector *valueArray)
{
    StrovaFragmentBoxes::Accept<StrovaArrayFragment3dVector, Strova3dVector>(this, valueArray);
}

void StrovaArrayFragment3dVector::DropMemory()
{
    StrovaFragmentBoxes::Free<StrovaArrayFragment3dVector, Strova3dVector>(this);
}

void StrovaArrayFragment3dVector::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    (void)fileVersion;
    StrovaPlainVectorBody<Strova3dVector, 3> body(Context(), archiveFile);
    StrovaFragmentBoxes::Load<StrovaArrayFragment3dVector, Strova3dVector>(this, archiveFile, NullOf(parentArray),
                                                                           body);
}

Strova3dVector StrovaArrayFragment3dVector::Replace(int i, int j, int k, Strova3dVector existingValue)
{
    return StrovaFragmentBoxes::Replace<StrovaArrayFragment3dVector, Strova3dVector>(this, i, j, k, existingValue);
}

void StrovaArrayFragment3dVector::InitializeArray()
{
    StrovaFragmentBoxes::Fill<StrovaArrayFragment3dVector, Strova3dVector>(this, NullOf(parentArray));
}
