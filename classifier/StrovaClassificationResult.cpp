/*
 * Pairs a rule with the code it returned, where zero reads as PASS and anything else as FAIL.
 */
#include "StrovaClassificationResult.h"

// resultString hands out these shared arrays themselves, so callers must neither change nor free
// them.
char StrovaClassificationResult::passResult[] = "PASS";
char StrovaClassificationResult::failResult[] = "FAIL";

StrovaClassificationResult::StrovaClassificationResult(StrovaRule *rule, int result) : _rule(rule), _result(result) {}

StrovaClassificationResult::StrovaClassificationResult() : _rule(nullptr), _result(0) {}

StrovaRule *StrovaClassificationResult::rule()
{
    return _rule;
}

STVERR StrovaClassificationResult::result()
{
    return _result;
}

char *StrovaClassificationResult::resultString()
{
    return _result != 0 ? failResult : passResult;
}
