#ifndef STROVAFAULTLIMITRULE_H
#define STROVAFAULTLIMITRULE_H

#include "StrovaRule.h"

// Passes a model each of whose fault sections bounds a block-unit side.
class StrovaFaultLimitRule : public StrovaRule
{
public:
    StrovaFaultLimitRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
