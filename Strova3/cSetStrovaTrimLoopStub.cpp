/*
 * Builds the members of the trim-loop stub set from the shared set macros; Archive is set up to
 * pass both the context and the file on to the stubs.
 */
#include "cSetStrovaTrimLoopStub.h"
#include "StrovaTrimLoopStub.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaTrimLoopStub, true)

STROVA_SET_FAMILY(cSetStrovaTrimLoopStub, StrovaTrimLoopStub)
STROVA_SET_OBJECT_NAMED(cSetStrovaTrimLoopStub, StrovaTrimLoopStub)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaTrimLoopStub, StrovaTrimLoopStub)
STROVA_SET_ARCHIVE(cSetStrovaTrimLoopStub, StrovaTrimLoopStub, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaTrimLoopStub, StrovaTrimLoopStub)
STROVA_SET_RELINK(cSetStrovaTrimLoopStub, StrovaTrimLoopStub)
