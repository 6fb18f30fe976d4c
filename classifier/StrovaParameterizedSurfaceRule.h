#ifndef STROVAPARAMETERIZEDSURFACERULE_H
#define STROVAPARAMETERIZEDSURFACERULE_H

#include "StrovaRule.h"

class StrovaModel;
class StrovaSurface;
class StrovaTrimLoop;

// Passes a model each of whose surfaces' trim loops is parameterised on one surface form.
class StrovaParameterizedSurfaceRule : public StrovaRule
{
public:
    StrovaParameterizedSurfaceRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;

    STVERR TestSurface(StrovaModel *model, StrovaSurface *surface);
    STVERR TestTrimLoop(StrovaModel *model, StrovaTrimLoop *loop, StrovaSurface *surface);
};

#endif
