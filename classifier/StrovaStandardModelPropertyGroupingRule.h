#ifndef STROVASTANDARDMODELPROPERTYGROUPINGRULE_H
#define STROVASTANDARDMODELPROPERTYGROUPINGRULE_H

#include "StrovaRule.h"

// Passes a model each of whose model property groups lays its groups on one set of owners.
class StrovaStandardModelPropertyGroupingRule : public StrovaRule
{
public:
    StrovaStandardModelPropertyGroupingRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
