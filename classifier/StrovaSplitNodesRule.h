#ifndef STROVASPLITNODESRULE_H
#define STROVASPLITNODESRULE_H

#include "StrovaRule.h"

class StrovaGeometry;

// Passes a model whose grids all have split nodes, or all have none, as wanted.
class StrovaSplitNodesRule : public StrovaRule
{
public:
    StrovaSplitNodesRule(STROVABOOL wantSplitsIn);
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);
    virtual STROVABOOL Equals(StrovaRule *example);

private:
    friend struct StrovaTestAccess;

    int TestGeometry(StrovaGeometry *geometry);

    short wantSplits;
};

#endif
