#include "StrovaRule.h"

#include "RuleSupport.hpp"
#include "StrovaClassificationContext.h"

#include <typeinfo>

STROVABOOL StrovaRule::Equals(StrovaRule *example)
{
    // A null example has no class to compare; callers (the Java layer among them) get an
    // exception that is not a text.
    if (example == nullptr)
        throw std::bad_typeid();
    return typeid(*this) == typeid(*example) ? 1 : 0;
}

const char *StrovaRule::ClassName()
{
    return StrovaRules::ClassNameText(typeid(*this));
}

StrovaRule::~StrovaRule() {}

STROVABOOL StrovaRule::TakeOver(StrovaClassificationContext *context, STVERR *code)
{
    StrovaClassificationResult *earlier = context->PreviouslyApplied(this);
    if (earlier == nullptr)
        return 0;
    *code = earlier->result();
    return 1;
}
