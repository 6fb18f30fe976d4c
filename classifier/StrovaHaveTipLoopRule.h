#ifndef STROVAHAVETIPLOOPRULE_H
#define STROVAHAVETIPLOOPRULE_H

#include "StrovaRule.h"

// Passes a model whose fault sections with full geometry are bounded.
class StrovaHaveTipLoopRule : public StrovaRule
{
public:
    StrovaHaveTipLoopRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
