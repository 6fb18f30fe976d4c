/*
 * Returns a verdict fixed at construction, passing by default, and ignores the context, so it
 * neither reads a model nor takes over earlier verdicts.
 */
#include "StrovaPassRule.h"

#include "StrovaReporter.h"

StrovaPassRule::StrovaPassRule(short pass) : _pass(pass) {}

StrovaPassRule::StrovaPassRule() : _pass(1) {}

void StrovaPassRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaPassRule: pass = ";
    *reporter << (_pass != 0 ? "TRUE" : "FALSE");
    *reporter << "\n";
}

STVERR StrovaPassRule::apply(StrovaClassificationContext *)
{
    return _pass != 0 ? 0 : -1;
}

STROVABOOL StrovaPassRule::Equals(StrovaRule *example)
{
    // The base comparison must come first, since it proves the classes equal before the cast.
    return StrovaRule::Equals(example) && static_cast<StrovaPassRule *>(example)->_pass == _pass;
}
