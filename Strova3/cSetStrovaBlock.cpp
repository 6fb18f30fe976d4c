/*
 * Builds the block set's members from the shared set macros; StrovaBlock.h is included because
 * deleting a block needs its complete type.
 */
#include "cSetStrovaBlock.h"
#include "StrovaBlock.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaBlock, true)

STROVA_SET_RECORDS(cSetStrovaBlock, StrovaBlock)
STROVA_SET_GEOMETRY_IDENTIFIED_BY(cSetStrovaBlock, StrovaBlock)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaBlock, StrovaBlock, AnyFileTruncated)
STROVA_SET_PASS_ON(cSetStrovaBlock, StrovaBlock, PrepareModelDelete, PrepareModelDelete, (), ())
STROVA_SET_WIREFRAME_DATA(cSetStrovaBlock, StrovaBlock)
