#ifndef STROVAWIREFRAMECALLBACK_H
#define STROVAWIREFRAMECALLBACK_H

class StrovaWireframe;

// Implemented by callers and registered with a model, which tells it when a
// wireframe's data are about to be read and when they are about to be dropped.
class StrovaWireframeCallBack
{
public:
    virtual void LoadingWireframe(StrovaWireframe *wireframe) = 0;
    virtual void UnloadingWireframe(StrovaWireframe *wireframe) = 0;

private:
};

#endif
