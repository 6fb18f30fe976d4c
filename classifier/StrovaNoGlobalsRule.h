#ifndef STROVANOGLOBALSRULE_H
#define STROVANOGLOBALSRULE_H

#include "StrovaRule.h"

// Passes a model without grid geometries of its own.
class StrovaNoGlobalsRule : public StrovaRule
{
public:
    StrovaNoGlobalsRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
