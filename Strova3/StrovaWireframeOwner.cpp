#include "StrovaWireframeOwner.h"

// The owner's wireframe is made on request by the wireframe subsystem
// (Wireframe()); an owner starts without one.
StrovaWireframeOwner::StrovaWireframeOwner(StrovaContext *context)
    : StrovaHistoryObject(context),
      wireframe(nullptr)
{
}

STROVABOOL StrovaWireframeOwner::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaWireframeOwner)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}
