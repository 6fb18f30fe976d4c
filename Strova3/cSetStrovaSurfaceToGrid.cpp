/*
 * Builds the surface-to-grid set, without a name lookup; its archive macro names only archiveFile,
 * so the elements are written without the context.
 */
#include "cSetStrovaSurfaceToGrid.h"
#include "StrovaSurfaceToGrid.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaSurfaceToGrid, true)

STROVA_SET_FAMILY(cSetStrovaSurfaceToGrid, StrovaSurfaceToGrid)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaSurfaceToGrid, StrovaSurfaceToGrid)
STROVA_SET_ARCHIVE(cSetStrovaSurfaceToGrid, StrovaSurfaceToGrid, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaSurfaceToGrid, StrovaSurfaceToGrid)
STROVA_SET_RELINK(cSetStrovaSurfaceToGrid, StrovaSurfaceToGrid)
