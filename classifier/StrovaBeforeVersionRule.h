#ifndef STROVABEFOREVERSIONRULE_H
#define STROVABEFOREVERSIONRULE_H

#include "StrovaVersionRule.h"

// Passes a model file written by a software version before the given one.
class StrovaBeforeVersionRule : public StrovaVersionRule
{
public:
    StrovaBeforeVersionRule(int version);
    StrovaBeforeVersionRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
