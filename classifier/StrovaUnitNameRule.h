#ifndef STROVAUNITNAMERULE_H
#define STROVAUNITNAMERULE_H

#include "StrovaRule.h"

// Passes a model whose units all have different names.
class StrovaUnitNameRule : public StrovaRule
{
public:
    StrovaUnitNameRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
