#ifndef STROVAVERSIONRULE_H
#define STROVAVERSIONRULE_H

#include "StrovaRule.h"

// Base of the rules that compare a software version with the one in the model file's trailer.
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

protected:
    // The code version the trailer of the context's model file names, -1 when there is none.
    static int SoftwareVersionOf(StrovaClassificationContext *context);

private:
    int _version;
};

#endif
