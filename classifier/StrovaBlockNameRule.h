#ifndef STROVABLOCKNAMERULE_H
#define STROVABLOCKNAMERULE_H

#include "StrovaRule.h"

// Passes a model whose blocks all have different names.
class StrovaBlockNameRule : public StrovaRule
{
public:
    StrovaBlockNameRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
