/*
 * Holds a box of ints in a buffer the fragment owns and passes the work on it to the shared
 * StrovaFragmentBoxes templates, instantiated here for int. The fragment starts without a buffer;
 * the members that copy, accept, load or fill hand the fragment itself to the template, which
 * reaches its private fields as a friend. Loading and filling also ask the parent array for its
 * null value at that moment.
 */
#include "StrovaArrayFragmentInt.h"
#include "FileFormat.hpp"
#include "StrovaArrayInt.h"
#include "StrovaArrayFragmentBoxes.inl"

namespace {
// The parent's null value, current at the time of the call.
int NullOf(StrovaArray *parentArray)
{
    // The cast is unchecked, so the parent of this fragment must be a StrovaArrayInt.
    return static_cast<StrovaArrayInt *>(parentArray)->NullValue();
}
} // namespace

StrovaArrayFragmentInt::StrovaArrayFragmentInt(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn,
                                               int iCountIn, int jLowBoundIn, int jCountIn, int kLowBoundIn,
                                               int kCountIn)
    : StrovaArrayFragment(parentArrayIn, dimensionsIn, iLowBoundIn, iCountIn, jLowBoundIn, jCountIn, kLowBoundIn,
                          kCountIn),
      value(nullptr), valueLength(0)
{
}

StrovaArrayFragmentInt::~StrovaArrayFragmentInt()
{
    // Released with delete[], so whatever ends up in value must come from new[]; a fragment that
    // was never filled holds null, which is harmless here.
    delete[] value;
}

int StrovaArrayFragmentInt::ValueLength()
{
    return valueLength;
}

int *StrovaArrayFragmentInt::Value()
{
    return value;
}

void StrovaArrayFragmentInt::SetValue(int *valueArray)
{
    StrovaFragmentBoxes::Copy<StrovaArrayFragmentInt, int>(this, valueArray);
}

void StrovaArrayFragmentInt::AcceptValue(int *valueArray)
{
    StrovaFragmentBoxes::Accept<StrovaArrayFragmentInt, int>(this, valueArray);
}

void StrovaArrayFragmentInt::DropMemory()
{
    StrovaFragmentBoxes::Free<StrovaArrayFragmentInt, int>(this);
}

void StrovaArrayFragmentInt::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    // The file version picks the body reader only; both branches share one Load, so box and null
    // value are passed alike.
    if (Since(fileVersion, kPropertyFileCompressionFrom)) {
        StrovaCodedBody<int> body(Context(), archiveFile);
        StrovaFragmentBoxes::Load<StrovaArrayFragmentInt, int>(this, archiveFile, NullOf(parentArray), body);
    } else {
        StrovaPlainBody<int> body(Context(), archiveFile);
        StrovaFragmentBoxes::Load<StrovaArrayFragmentInt, int>(this, archiveFile, NullOf(parentArray), body);
    }
}

int StrovaArrayFragmentInt::Replace(int i, int j, int k, int existingValue)
{
    return StrovaFragmentBoxes::Replace<StrovaArrayFragmentInt, int>(this, i, j, k, existingValue);
}

void StrovaArrayFragmentInt::InitializeArray()
{
    StrovaFragmentBoxes::Fill<StrovaArrayFragmentInt, int>(this, NullOf(parentArray));
}
