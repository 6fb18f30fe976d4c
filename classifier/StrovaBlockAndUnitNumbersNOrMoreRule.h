#ifndef STROVABLOCKANDUNITNUMBERSNORMORERULE_H
#define STROVABLOCKANDUNITNUMBERSNORMORERULE_H

#include "StrovaBlockAndUnitNumbersRule.h"

// Passes a model of at least the given number of blocks.
class StrovaBlockAndUnitNumbersNOrMoreRule : public StrovaBlockAndUnitNumbersRule
{
public:
    StrovaBlockAndUnitNumbersNOrMoreRule(int nBlocks);

private:
    StrovaBlockAndUnitNumbersNOrMoreRule();

public:
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
