#ifndef STROVAANDUPVERSIONRULE_H
#define STROVAANDUPVERSIONRULE_H

#include "StrovaVersionRule.h"

// Passes a model file written by the given software version or a later one.
class StrovaAndUpVersionRule : public StrovaVersionRule
{
public:
    StrovaAndUpVersionRule(int version);
    StrovaAndUpVersionRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
