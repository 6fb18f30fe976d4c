#include "StrovaArrayByte.h"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"
#include "StrovaTypedArrayMembers.inl"
#include "StrovaArrayFragmentByte.h"

using namespace StrovaTypedArray;

STROVA_CODED_ARRAY(StrovaArrayByte, unsigned char, StrovaArrayFragmentByte)

void StrovaArrayByte::SetNullValue(char nullValueIn)
{
    nullValue = static_cast<unsigned char>(nullValueIn);
}
