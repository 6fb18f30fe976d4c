#ifndef STROVARULE_H
#define STROVARULE_H

#include "boolSupport.h"

// Result code of the validator: 0 pass, -1 fail; any other value counts as a failure.
typedef int STVERR;

class StrovaClassificationContext;
class StrovaReporter;

// One check of a model. Rules report nothing themselves: the flavour that applies a rule
// records and reports its code.
class StrovaRule
{
public:
    virtual STVERR apply(StrovaClassificationContext *context) = 0;
    virtual void print(StrovaReporter *reporter) = 0;
    virtual STROVABOOL Equals(StrovaRule *example);
    const char *ClassName();

protected:
    // The earlier verdict of an equal rule in this application, taken over by the rules that
    // reuse verdicts: 1 and the code in *code when there is one.
    STROVABOOL TakeOver(StrovaClassificationContext *context, STVERR *code);

public:
    // Flavours delete their rules through this class. Declared after a protected section so
    // that it takes no number among the bound members.
    virtual ~StrovaRule();
};

#endif
