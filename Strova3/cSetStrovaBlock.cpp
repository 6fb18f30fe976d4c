#include "cSetStrovaBlock.h"
#include "StrovaBlock.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaBlock, true)

STROVA_SET_FAMILY(cSetStrovaBlock, StrovaBlock)
STROVA_SET_OBJECT_NAMED(cSetStrovaBlock, StrovaBlock)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaBlock, StrovaBlock)
STROVA_SET_GEOMETRY_IDENTIFIED_BY(cSetStrovaBlock, StrovaBlock)
STROVA_SET_ARCHIVE(cSetStrovaBlock, StrovaBlock, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaBlock, StrovaBlock)
STROVA_SET_RELINK(cSetStrovaBlock, StrovaBlock)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaBlock, StrovaBlock, AnyFileTruncated)
STROVA_SET_PASS_ON(cSetStrovaBlock, StrovaBlock, PrepareModelDelete, PrepareModelDelete, (), ())
STROVA_SET_WIREFRAME_DATA(cSetStrovaBlock, StrovaBlock)
