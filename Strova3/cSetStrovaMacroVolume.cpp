#include "cSetStrovaMacroVolume.h"
#include "StrovaMacroVolume.h"
#include "cSetStrova.inl"

// StrovaMacroVolume is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaMacroVolume, false)

STROVA_SET_FAMILY(cSetStrovaMacroVolume, StrovaMacroVolume)
STROVA_SET_OBJECT_NAMED(cSetStrovaMacroVolume, StrovaMacroVolume)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaMacroVolume, StrovaMacroVolume)
STROVA_SET_ARCHIVE(cSetStrovaMacroVolume, StrovaMacroVolume, (archiveFile))
STROVA_SET_UNARCHIVE(cSetStrovaMacroVolume, StrovaMacroVolume)
STROVA_SET_RELINK(cSetStrovaMacroVolume, StrovaMacroVolume)
STROVA_SET_WIREFRAME_DATA(cSetStrovaMacroVolume, StrovaMacroVolume)
