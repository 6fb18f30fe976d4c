/*
 * Builds the stub set from the shared macros, with Relinquish added so that a stub can leave the
 * set alive.
 */
#include "cSetStrovaPolyLineStub.h"
#include "StrovaPolyLineStub.h"
#include "cSetStrova.inl"

// True means a built class, whose full definition the include above supplies.
STROVA_SET_ELEMENTS(StrovaPolyLineStub, true)

STROVA_SET_FAMILY(cSetStrovaPolyLineStub, StrovaPolyLineStub)
STROVA_SET_OBJECT_NAMED(cSetStrovaPolyLineStub, StrovaPolyLineStub)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaPolyLineStub, StrovaPolyLineStub)
STROVA_SET_ARCHIVE(cSetStrovaPolyLineStub, StrovaPolyLineStub, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaPolyLineStub, StrovaPolyLineStub)
STROVA_SET_RELINK(cSetStrovaPolyLineStub, StrovaPolyLineStub)
STROVA_SET_RELINQUISH(cSetStrovaPolyLineStub, StrovaPolyLineStub)
