/*
 * Declares a concrete rule built from a version number, supplying the print and apply that its
 * base leaves pure virtual.
 */
#ifndef FIXTURE_STROVAANDUPVERSIONRULE_H
#define FIXTURE_STROVAANDUPVERSIONRULE_H

#include "StrovaVersionRule.h"

class StrovaAndUpVersionRule : public StrovaVersionRule
{
public:
    StrovaAndUpVersionRule(int version);
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);
};

#endif
