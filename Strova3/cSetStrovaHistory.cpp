/*
 * Generates the change record set, which is searched by identifier but not by name and archives
 * with the file alone.
 */
#include "cSetStrovaHistory.h"
#include "StrovaHistory.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaHistory, true)

STROVA_SET_FAMILY(cSetStrovaHistory, StrovaHistory)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaHistory, StrovaHistory)
STROVA_SET_ARCHIVE(cSetStrovaHistory, StrovaHistory, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaHistory, StrovaHistory)
STROVA_SET_RELINK(cSetStrovaHistory, StrovaHistory)
