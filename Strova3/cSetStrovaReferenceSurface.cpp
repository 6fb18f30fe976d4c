#include "cSetStrovaReferenceSurface.h"
#include "StrovaReferenceSurface.h"
#include "cSetStrova.inl"

// StrovaReferenceSurface is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaReferenceSurface, false)

STROVA_SET_FAMILY(cSetStrovaReferenceSurface, StrovaReferenceSurface)
STROVA_SET_OBJECT_NAMED(cSetStrovaReferenceSurface, StrovaReferenceSurface)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaReferenceSurface, StrovaReferenceSurface)
STROVA_SET_ARCHIVE(cSetStrovaReferenceSurface, StrovaReferenceSurface, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaReferenceSurface, StrovaReferenceSurface)
STROVA_SET_RELINK(cSetStrovaReferenceSurface, StrovaReferenceSurface)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaReferenceSurface, StrovaReferenceSurface, AnyFileTruncated)
STROVA_SET_WIREFRAME_DATA(cSetStrovaReferenceSurface, StrovaReferenceSurface)
