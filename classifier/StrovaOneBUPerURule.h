#ifndef STROVAONEBUPERURULE_H
#define STROVAONEBUPERURULE_H

#include "StrovaRule.h"

// Passes a model each of whose units has exactly one block unit.
class StrovaOneBUPerURule : public StrovaRule
{
public:
    StrovaOneBUPerURule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;
};

#endif
