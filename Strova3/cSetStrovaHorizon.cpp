#include "cSetStrovaHorizon.h"
#include "StrovaHorizon.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaHorizon, true)

STROVA_SET_FAMILY(cSetStrovaHorizon, StrovaHorizon)
STROVA_SET_OBJECT_NAMED(cSetStrovaHorizon, StrovaHorizon)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaHorizon, StrovaHorizon)
STROVA_SET_ARCHIVE(cSetStrovaHorizon, StrovaHorizon, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaHorizon, StrovaHorizon)
STROVA_SET_RELINK(cSetStrovaHorizon, StrovaHorizon)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaHorizon, StrovaHorizon, AnyFileTruncated)
STROVA_SET_WIREFRAME_DATA(cSetStrovaHorizon, StrovaHorizon)
