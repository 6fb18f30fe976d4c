#include "StrovaBeforeVersionRule.h"

#include "RuleSupport.hpp"
#include "StrovaReporter.h"

StrovaBeforeVersionRule::StrovaBeforeVersionRule(int version) : StrovaVersionRule(version) {}

StrovaBeforeVersionRule::StrovaBeforeVersionRule() : StrovaVersionRule() {}

void StrovaBeforeVersionRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaBeforeVersionRule: version < ";
    StrovaRules::PrintNumber(reporter, version());
    *reporter << "\n";
}

STVERR StrovaBeforeVersionRule::apply(StrovaClassificationContext *context)
{
    // A file whose trailer names no version counts as older than any.
    return SoftwareVersionOf(context) >= version() ? -1 : 0;
}
