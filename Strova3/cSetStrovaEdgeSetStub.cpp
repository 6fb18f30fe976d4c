/*
 * Generates the stub set from one macro per operation in place of the combined records macro,
 * naming the arguments that each stub's Archive receives: context and file.
 */
#include "cSetStrovaEdgeSetStub.h"
#include "StrovaEdgeSetStub.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaEdgeSetStub, true)

STROVA_SET_FAMILY(cSetStrovaEdgeSetStub, StrovaEdgeSetStub)
STROVA_SET_OBJECT_NAMED(cSetStrovaEdgeSetStub, StrovaEdgeSetStub)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaEdgeSetStub, StrovaEdgeSetStub)
STROVA_SET_ARCHIVE(cSetStrovaEdgeSetStub, StrovaEdgeSetStub, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaEdgeSetStub, StrovaEdgeSetStub)
STROVA_SET_RELINK(cSetStrovaEdgeSetStub, StrovaEdgeSetStub)
