/*
 * Builds the section set: common members from RECORDS, then truncation checking and the wireframe
 * passes.
 */
#include "cSetStrovaSection.h"
#include "StrovaSection.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaSection, true)

STROVA_SET_RECORDS(cSetStrovaSection, StrovaSection)
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaSection, StrovaSection, AnyFileTruncated)
STROVA_SET_WIREFRAME_DATA(cSetStrovaSection, StrovaSection)
