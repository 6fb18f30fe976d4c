#include "StrovaLogicalOrderEntry.h"

// The type code is left to the subclasses; a bare entry keeps the object's.
StrovaLogicalOrderEntry::StrovaLogicalOrderEntry(StrovaContext *context) : StrovaHistoryObject(context) {}

STROVABOOL StrovaLogicalOrderEntry::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaLogicalOrderEntry)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}
