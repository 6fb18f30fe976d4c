#include "StrovaArrayFragmentByte.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFragmentBoxes.inl"

namespace {
// The parent's null value, current at the time of the call.
unsigned char NullOf(StrovaArray *parentArray)
{
    return static_cast<unsigned char>(static_cast<StrovaArrayByte *>(parentArray)->NullValue());
}
} // namespace

StrovaArrayFragmentByte::StrovaArrayFragmentByte(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn,
                                                 int iCountIn, int jLowBoundIn, int jCountIn, int kLowBoundIn,
                                                 int kCountIn)
    : StrovaArrayFragment(parentArrayIn, dimensionsIn, iLowBoundIn, iCountIn, jLowBoundIn, jCountIn, kLowBoundIn,
                          kCountIn),
      value(nullptr), valueLength(0)
{
}

StrovaArrayFragmentByte::~StrovaArrayFragmentByte()
{
    delete[] value;
}

int StrovaArrayFragmentByte::ValueLength()
{
    return valueLength;
}

unsigned char *StrovaArrayFragmentByte::Value()
{
    return value;
}

void StrovaArrayFragmentByte::SetValue(unsigned char *valueArray)
{
    StrovaFragmentBoxes::Copy<StrovaArrayFragmentByte, unsigned char>(this, valueArray);
}

void StrovaArrayFragmentByte::AcceptValue(unsigned char *valueArray)
{
    StrovaFragmentBoxes::Accept<StrovaArrayFragmentByte, unsigned char>(this, valueArray);
}

void StrovaArrayFragmentByte::DropMemory()
{
    StrovaFragmentBoxes::Free<StrovaArrayFragmentByte, unsigned char>(this);
}

void StrovaArrayFragmentByte::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    (void)fileVersion;
    StrovaPlainBody<unsigned char> body(Context(), archiveFile);
    StrovaFragmentBoxes::Load<StrovaArrayFragmentByte, unsigned char>(this, archiveFile, NullOf(parentArray), body);
}

unsigned char StrovaArrayFragmentByte::Replace(int i, int j, int k, unsigned char existingValue)
{
    return StrovaFragmentBoxes::Replace<StrovaArrayFragmentByte, unsigned char>(this, i, j, k, existingValue);
}

void StrovaArrayFragmentByte::InitializeArray()
{
    StrovaFragmentBoxes::Fill<StrovaArrayFragmentByte, unsigned char>(this, NullOf(parentArray));
}
