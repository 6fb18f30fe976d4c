#include "StrovaArrayFloat.h"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaTypedArray.inl"
#include "StrovaTypedArrayMembers.inl"
#include "StrovaArrayFragmentFloat.h"

using namespace StrovaTypedArray;

STROVA_RUN_WRITTEN_ARRAY(StrovaArrayFloat, float, StrovaArrayFragmentFloat, Float)
