#include "StrovaWireframeOwner.h"

#include "StrovaModel.h"
#include "StrovaWireframe.h"

// An owner starts without a wireframe; Wireframe() makes one on request.
StrovaWireframeOwner::StrovaWireframeOwner(StrovaContext *context) : StrovaHistoryObject(context), wireframe(nullptr) {}

StrovaWireframeOwner::~StrovaWireframeOwner()
{
    if (wireframe != nullptr && wireframe->owner == this)
        wireframe->owner = nullptr;
    wireframe = nullptr;
}

// While the model's wireframe data are not in memory there is no wireframe
// to give: the one the owner had went with them.
StrovaWireframe *StrovaWireframeOwner::Wireframe()
{
    StrovaModel *model = ParentModel();
    if (model == nullptr || !model->IsWireframeLoaded()) {
        if (wireframe != nullptr && wireframe->owner == this)
            wireframe->owner = nullptr;
        wireframe = nullptr;
        return nullptr;
    }
    // The new wireframe installs itself as this owner's.
    if (wireframe == nullptr)
        new StrovaWireframe(model, this);
    return wireframe;
}

STROVABOOL StrovaWireframeOwner::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaWireframeOwner)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}
