#ifndef STROVAHAVEFAULTRULE_H
#define STROVAHAVEFAULTRULE_H

#include "StrovaRule.h"

// Passes a model that has a fault section.
class StrovaHaveFaultRule : public StrovaRule
{
public:
    StrovaHaveFaultRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
