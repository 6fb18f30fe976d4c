/*
 * Generates the 16-bit array's members from one shared macro and adds the setter of the null
 * value.
 */
#include "StrovaArrayShort.h"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"
#include "StrovaTypedArrayMembers.inl"
#include "StrovaArrayFragmentShort.h"

using namespace StrovaTypedArray;

STROVA_CODED_ARRAY(StrovaArrayShort, unsigned short, StrovaArrayFragmentShort)

void StrovaArrayShort::SetNullValue(unsigned short nullValueIn)
{
    // Elements that already hold the old null value are not rewritten.
    nullValue = nullValueIn;
}
