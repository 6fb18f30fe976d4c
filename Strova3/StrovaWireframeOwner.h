#ifndef STROVAWIREFRAMEOWNER_H
#define STROVAWIREFRAMEOWNER_H

#include "StrovaHistoryObject.h"

class StrovaContext;
class StrovaModel;
class StrovaWireframe;

// Base of the objects that own line work (surfaces, block units, geobodies).
// The wireframe itself belongs to the model's wireframe set; the owner only
// refers to it and never deletes it.
class StrovaWireframeOwner : public StrovaHistoryObject
{
public:
    virtual StrovaModel *ParentModel() = 0;
    // Null while the model's wireframe data are not in memory; made on first request otherwise.
    StrovaWireframe *Wireframe();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    StrovaWireframeOwner(StrovaContext *context);
    // The wireframe stays in the model's set, with the owner's type code and
    // identifier; it only forgets this owner.
    virtual ~StrovaWireframeOwner();

private:
    // A wireframe being built or relinked installs itself here.
    friend class StrovaWireframe;
    friend struct StrovaTestAccess;

    StrovaWireframe *wireframe;
};

#endif
