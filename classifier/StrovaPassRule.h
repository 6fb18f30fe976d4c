#ifndef STROVAPASSRULE_H
#define STROVAPASSRULE_H

#include "StrovaRule.h"

// Passes or fails every model, as it was made.
class StrovaPassRule : public StrovaRule
{
public:
    StrovaPassRule(STROVABOOL pass);
    StrovaPassRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);
    virtual STROVABOOL Equals(StrovaRule *example);

private:
    friend struct StrovaTestAccess;

    short _pass;
};

#endif
