#ifndef STROVAMULTIBLOCKRULE_H
#define STROVAMULTIBLOCKRULE_H

#include "StrovaRule.h"

// Passes a model whose units, blocks and block units all have block units and volumes.
class StrovaMultiBlockRule : public StrovaRule
{
public:
    StrovaMultiBlockRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
