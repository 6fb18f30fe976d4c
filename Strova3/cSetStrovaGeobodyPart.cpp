#include "cSetStrovaGeobodyPart.h"
#include "StrovaGeobodyPart.h"
#include "cSetStrova.inl"

// StrovaGeobodyPart is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaGeobodyPart, false)

STROVA_SET_FAMILY(cSetStrovaGeobodyPart, StrovaGeobodyPart)
STROVA_SET_OBJECT_NAMED(cSetStrovaGeobodyPart, StrovaGeobodyPart)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaGeobodyPart, StrovaGeobodyPart)
STROVA_SET_GEOMETRY_IDENTIFIED_BY(cSetStrovaGeobodyPart, StrovaGeobodyPart)
STROVA_SET_ARCHIVE(cSetStrovaGeobodyPart, StrovaGeobodyPart, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaGeobodyPart, StrovaGeobodyPart)
STROVA_SET_RELINK(cSetStrovaGeobodyPart, StrovaGeobodyPart)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaGeobodyPart, StrovaGeobodyPart, AnyFileTruncated)
STROVA_SET_WIREFRAME_DATA(cSetStrovaGeobodyPart, StrovaGeobodyPart)
