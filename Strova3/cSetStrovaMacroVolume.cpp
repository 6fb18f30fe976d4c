#include "cSetStrovaMacroVolume.h"
#include "StrovaMacroVolume.h"
#include "cSetStrova.inl"

// StrovaMacroVolume is not built yet: the set can hold none (cSetStrova.inl).
STROVA_SET_ELEMENTS(StrovaMacroVolume, false)

STROVA_SET_RECORDS(cSetStrovaMacroVolume, StrovaMacroVolume)
STROVA_SET_WIREFRAME_DATA(cSetStrovaMacroVolume, StrovaMacroVolume)
