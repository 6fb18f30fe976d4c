/*
 * Generates the geometry set's members from shared macros; Dispose is passed on to the geometries
 * as StrovaDeleteFile.
 */
#include "cSetStrovaGeometry.h"
#include "StrovaGeometry.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaGeometry, true)

STROVA_SET_RECORDS(cSetStrovaGeometry, StrovaGeometry)
STROVA_SET_PASS_ON(cSetStrovaGeometry, StrovaGeometry, Dispose, StrovaDeleteFile, (), ())
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaGeometry, StrovaGeometry, AnyFileTruncated)
