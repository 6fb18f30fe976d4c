#ifndef STROVASTANDARDPROPERTYGROUPINGRULE_H
#define STROVASTANDARDPROPERTYGROUPINGRULE_H

#include "StrovaRule.h"

class StrovaModel;
class StrovaPropertyGroup;

// Passes a model each of whose property groups gives every owner one property of every type.
class StrovaStandardPropertyGroupingRule : public StrovaRule
{
public:
    StrovaStandardPropertyGroupingRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;

    STVERR TestPropertyGroup(StrovaModel *model, StrovaPropertyGroup *group);
};

#endif
