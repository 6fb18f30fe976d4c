#ifndef STROVABUHRULE_H
#define STROVABUHRULE_H

#include "StrovaRule.h"

// Passes a model whose block-unit horizon surfaces join block units of the units beside their horizons.
class StrovaBUHRule : public StrovaRule
{
public:
    StrovaBUHRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
