#ifndef STROVAFLAVOUR_H
#define STROVAFLAVOUR_H

#include "SKVString.h"
#include "StrovaRule.h"
#include "cSet.h"

class StrovaClassificationContext;
class StrovaReporter;
class cSetString;

// A named, ordered list of rules; a model is of the flavour when none of them fails.
class StrovaFlavour
{
public:
    StrovaFlavour();
    STVERR registerRule(StrovaRule *rule);
    STROVABOOL unregisterRule(char *ruleName);
    StrovaRule *classify(StrovaClassificationContext *context, STROVABOOL doAll);
    void classify(StrovaClassificationContext *context, cSetString *failedRuleNames);
    void print(StrovaClassificationContext *context, StrovaReporter *reporter);
    void print(StrovaReporter *reporter);
    void name(SKVString &name);
    void name(char *name);
    char *getName();

private:
    friend struct StrovaTestAccess;

    StrovaFlavour(const StrovaFlavour &other);
    StrovaFlavour &operator=(const StrovaFlavour &other);

    // Declared before the rules, so the rules go first when the flavour is destroyed.
    SKVString _name;
    cMySet<StrovaRule> _rules;
};

#endif
