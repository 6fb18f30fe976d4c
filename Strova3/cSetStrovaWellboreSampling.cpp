#include "cSetStrovaWellboreSampling.h"
#include "StrovaWellboreSampling.h"
#include "cSetStrova.inl"

// StrovaWellboreSampling is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaWellboreSampling, false)

STROVA_SET_FAMILY(cSetStrovaWellboreSampling, StrovaWellboreSampling)
STROVA_SET_OBJECT_NAMED(cSetStrovaWellboreSampling, StrovaWellboreSampling)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaWellboreSampling, StrovaWellboreSampling)
STROVA_SET_ARCHIVE(cSetStrovaWellboreSampling, StrovaWellboreSampling, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaWellboreSampling, StrovaWellboreSampling)
STROVA_SET_RELINK(cSetStrovaWellboreSampling, StrovaWellboreSampling)
STROVA_SET_PASS_ON(cSetStrovaWellboreSampling, StrovaWellboreSampling, Dispose, Dispose, (), ())
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaWellboreSampling, StrovaWellboreSampling, AnyFileTruncated)
