#ifndef STROVACLASSIFICATIONRESULT_H
#define STROVACLASSIFICATIONRESULT_H

#include "StrovaRule.h"

// The code one rule gave in one application; the rule belongs to its flavour.
class StrovaClassificationResult
{
public:
    StrovaClassificationResult(StrovaRule *rule, int result);

protected:
    StrovaClassificationResult();

public:
    StrovaRule *rule();
    STVERR result();
    char *resultString();

protected:
    static char passResult[];
    static char failResult[];

private:
    friend struct StrovaTestAccess;

    StrovaRule *_rule;
    STVERR _result;
};

#endif
