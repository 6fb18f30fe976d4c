/*
 * Generates the macro volume set, wireframe calls included, from the shared macros.
 */
#include "cSetStrovaMacroVolume.h"
#include "StrovaMacroVolume.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaMacroVolume, true)

STROVA_SET_RECORDS(cSetStrovaMacroVolume, StrovaMacroVolume)
STROVA_SET_WIREFRAME_DATA(cSetStrovaMacroVolume, StrovaMacroVolume)
