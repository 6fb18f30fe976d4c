/*
 * Keeps print and apply pure virtual while adding a version, and makes the destructor public so
 * that rules can be deleted through this type.
 */
#ifndef FIXTURE_STROVAVERSIONRULE_H
#define FIXTURE_STROVAVERSIONRULE_H

#include "StrovaRule.h"

class StrovaVersionRule : public StrovaRule
{
public:
    StrovaVersionRule(int version);
    StrovaVersionRule();
    virtual ~StrovaVersionRule();
    virtual void print(StrovaReporter *reporter) = 0;
    virtual STVERR apply(StrovaClassificationContext *context) = 0;
    int version();
    virtual STROVABOOL Equals(StrovaRule *example);
};

#endif
