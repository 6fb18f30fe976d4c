#include "cSetStrovaGeometry.h"
#include "StrovaGeometry.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaGeometry, true)

STROVA_SET_FAMILY(cSetStrovaGeometry, StrovaGeometry)
STROVA_SET_OBJECT_NAMED(cSetStrovaGeometry, StrovaGeometry)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaGeometry, StrovaGeometry)
STROVA_SET_ARCHIVE(cSetStrovaGeometry, StrovaGeometry, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaGeometry, StrovaGeometry)
STROVA_SET_RELINK(cSetStrovaGeometry, StrovaGeometry)
STROVA_SET_PASS_ON(cSetStrovaGeometry, StrovaGeometry, Dispose, StrovaDeleteFile, (), ())
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaGeometry, StrovaGeometry, AnyFileTruncated)
