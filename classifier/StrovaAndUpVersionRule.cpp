/*
 * Compares the software version found through the context with the lowest one the rule accepts,
 * which print reports too.
 */
#include "StrovaAndUpVersionRule.h"

#include "RuleSupport.hpp"
#include "StrovaReporter.h"

StrovaAndUpVersionRule::StrovaAndUpVersionRule(int version) : StrovaVersionRule(version) {}

StrovaAndUpVersionRule::StrovaAndUpVersionRule() : StrovaVersionRule() {}

void StrovaAndUpVersionRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaAndUpVersionRule: version >= ";
    StrovaRules::PrintNumber(reporter, version());
    *reporter << "\n";
}

// The limit itself passes: with version() 5, files of 5 and 6 give 0 and 4 gives -1.
STVERR StrovaAndUpVersionRule::apply(StrovaClassificationContext *context)
{
    // Older files, and files whose trailer names no version, fail.
    return SoftwareVersionOf(context) < version() ? -1 : 0;
}
