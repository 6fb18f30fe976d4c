/*
 * Declares a rule that can be instantiated, because it overrides both pure virtual members
 * inherited through StrovaVersionRule.
 */
#ifndef FIXTURE_STROVABEFOREVERSIONRULE_H
#define FIXTURE_STROVABEFOREVERSIONRULE_H

#include "StrovaVersionRule.h"

class StrovaBeforeVersionRule : public StrovaVersionRule
{
public:
    StrovaBeforeVersionRule(int version);
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);
};

#endif
