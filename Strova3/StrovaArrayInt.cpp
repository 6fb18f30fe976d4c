/*
 * Generates the int array's members from one shared macro, given the element type and the matching
 * fragment type.
 */
#include "StrovaArrayInt.h"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"
#include "StrovaTypedArrayMembers.inl"
#include "StrovaArrayFragmentInt.h"

using namespace StrovaTypedArray;

STROVA_RUN_WRITTEN_ARRAY(StrovaArrayInt, int, StrovaArrayFragmentInt, Int)
