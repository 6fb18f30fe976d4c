/*
 * Holds a box of unsigned 16-bit values in a buffer the fragment owns and passes the work on it to
 * the shared StrovaFragmentBoxes templates. It starts without a buffer, and its members hand the
 * fragment itself to the template, which reaches the private fields as a friend. Loading and
 * filling fetch the parent array's null value at the time of the call.
 */
#include "StrovaArrayFragmentShort.h"
#include "StrovaArrayShort.h"
#include "StrovaArrayFragmentBoxes.inl"

namespace {
// The parent's null value, current at the time of the call.
unsigned short NullOf(StrovaArray *parentArray)
{
    // The parent must be a StrovaArrayShort, as the cast is unchecked. NullValue answers an int,
    // while the array keeps the value in 16 bits, so narrowing it again loses nothing: 65535 stays
    // 65535.
    return static_cast<unsigned short>(static_cast<StrovaArrayShort *>(parentArray)->NullValue());
}
} // namespace

StrovaArrayFragmentShort::StrovaArrayFragmentShort(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn,
                                                   int iCountIn, int jLowBoundIn, int jCountIn, int kLowBoundIn,
                                                   int kCountIn)
    : StrovaArrayFragment(parentArrayIn, dimensionsIn, iLowBoundIn, iCountIn, jLowBoundIn, jCountIn, kLowBoundIn,
                          kCountIn),
      value(nullptr), valueLength(0)
{
}

StrovaArrayFragmentShort::~StrovaArrayFragmentShort()
{
    // Released with delete[], so a buffer placed in value must come from new[].
    delete[] value;
}

int StrovaArrayFragmentShort::ValueLength()
{
    return valueLength;
}

unsigned short *StrovaArrayFragmentShort::Value()
{
    return value;
}

void StrovaArrayFragmentShort::SetValue(unsigned short *valueArray)
{
    StrovaFragmentBoxes::Copy<StrovaArrayFragmentShort, unsigned short>(this, valueArray);
}

void StrovaArrayFragmentShort::AcceptValue(unsigned short *valueArray)
{
    StrovaFragmentBoxes::Accept<StrovaArrayFragmentShort, unsigned short>(this, valueArray);
}

void StrovaArrayFragmentShort::DropMemory()
{
    StrovaFragmentBoxes::Free<StrovaArrayFragmentShort, unsigned short>(this);
}

// The version plays no part: these values are read through the plain body in files of whatever
// age, whereas the int fragment switches to a coded body.
void StrovaArrayFragmentShort::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    (void)fileVersion;
    StrovaPlainBody<unsigned short> body(Context(), archiveFile);
    StrovaFragmentBoxes::Load<StrovaArrayFragmentShort, unsigned short>(this, archiveFile, NullOf(parentArray), body);
}

unsigned short StrovaArrayFragmentShort::Replace(int i, int j, int k, unsigned short existingValue)
{
    return StrovaFragmentBoxes::Replace<StrovaArrayFragmentShort, unsigned short>(this, i, j, k, existingValue);
}

void StrovaArrayFragmentShort::InitializeArray()
{
    StrovaFragmentBoxes::Fill<StrovaArrayFragmentShort, unsigned short>(this, NullOf(parentArray));
}
