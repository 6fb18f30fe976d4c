/*
 * Generates the interface-surface description set from the core, archive and unarchive macros; it
 * has no key lookup and no relinking.
 */
#include "cSetStrovaInterfaceSurfaceDesc.h"
#include "StrovaInterfaceSurfaceDesc.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaInterfaceSurfaceDesc, true)

STROVA_SET_FAMILY(cSetStrovaInterfaceSurfaceDesc, StrovaInterfaceSurfaceDesc)
STROVA_SET_ARCHIVE(cSetStrovaInterfaceSurfaceDesc, StrovaInterfaceSurfaceDesc, (context, archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaInterfaceSurfaceDesc, StrovaInterfaceSurfaceDesc)
