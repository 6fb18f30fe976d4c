#ifndef STROVALAYERTOUNITRULE_H
#define STROVALAYERTOUNITRULE_H

#include "StrovaRule.h"

// Passes a model each of whose own grid geometries has geometry units.
class StrovaLayerToUnitRule : public StrovaRule
{
public:
    StrovaLayerToUnitRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
