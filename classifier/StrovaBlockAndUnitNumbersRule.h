/*
 * Holds a required block count that apply compares for equality, and that derived rules read
 * through getBlocks to compare in their own way.
 */
#ifndef STROVABLOCKANDUNITNUMBERSRULE_H
#define STROVABLOCKANDUNITNUMBERSRULE_H

#include "StrovaRule.h"

// Passes a model of exactly the given number of blocks.
class StrovaBlockAndUnitNumbersRule : public StrovaRule
{
public:
    StrovaBlockAndUnitNumbersRule(int nBlocks);

protected:
    StrovaBlockAndUnitNumbersRule();

public:
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);
    int getBlocks();
    // Adds the count to the base comparison, so rules for 1 and 2 blocks are not equal.
    virtual STROVABOOL Equals(StrovaRule *example);

private:
    friend struct StrovaTestAccess;

    int _nBlocks;
};

#endif
