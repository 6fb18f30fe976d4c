/*
 * Keeps a list of rules and runs them in the order of its set against the model in the context.
 * One classify writes to the reporter and returns a failing rule, the other fills a set with the
 * class names of the rules that failed. Both record each code in the context only after the rule
 * was applied, so a rule can take over an earlier verdict but not its own. The longer print then
 * reads those records back.
 */
#include "StrovaFlavour.h"

#include "StrovaClassificationContext.h"
#include "StrovaReporter.h"
#include "cSetString.h"

#include <cstring>
#include <new>

namespace {

// Gives the name a copy of the text, or no text at all for null. The copy is made first, as
// the text may be the name's own.
void Rename(SKVString &name, const char *text)
{
    SKVString copy(text);
    // From here until the next line has run, name holds no live object, so nothing may read it in
    // between.
    name.~SKVString();
    new (&name) SKVString(copy.String());
}

} // namespace

StrovaFlavour::StrovaFlavour() {}

STVERR StrovaFlavour::registerRule(StrovaRule *rule)
{
    _rules += rule;
    return 0;
}

STROVABOOL StrovaFlavour::unregisterRule(char *ruleName)
{
    if (ruleName == nullptr)
        return 0;
    StrovaRule *rule;
    for (int i = 0; (rule = _rules.NthObject(i)) != nullptr; i++) {
        // Only the first rule of that class goes; a second one, perhaps with another block count,
        // stays registered.
        if (std::strcmp(rule->ClassName(), ruleName) == 0)
            return _rules -= i;
    }
    return 0;
}

StrovaRule *StrovaFlavour::classify(StrovaClassificationContext *context, STROVABOOL doAll)
{
    StrovaReporter &reporter = *context->reporter();
    reporter << "Classifying ";
    print(&reporter);
    StrovaRule *lastFailing = nullptr;
    StrovaRule *rule;
    for (int i = 0; (rule = _rules.NthObject(i)) != nullptr; i++) {
        // Only the value 1 carries on after a failure; any other value stops here before the next
        // rule is printed or applied.
        if (lastFailing != nullptr && doAll != 1)
            break;
        reporter << "\napplying rule:";
        reporter << "\n";
        rule->print(&reporter);
        STVERR code = rule->apply(context);
        if (code != 0) {
            reporter << "classification failure in: ";
            rule->print(&reporter);
            // Later failures overwrite earlier ones: if the second and fifth rules fail with doAll
            // at 1, the fifth is returned. Null means that no rule failed.
            lastFailing = rule;
        }
        context->registerAppliedRule(new StrovaClassificationResult(rule, code));
    }
    return lastFailing;
}

void StrovaFlavour::classify(StrovaClassificationContext *context, cSetString *failedRuleNames)
{
    // Names left from an earlier call would otherwise count as failures of this one.
    failedRuleNames->EmptySelf();
    StrovaRule *rule;
    for (int i = 0; (rule = _rules.NthObject(i)) != nullptr; i++) {
        STVERR code = rule->apply(context);
        if (code != 0)
            *failedRuleNames += new SKVString(rule->ClassName());
        context->registerAppliedRule(new StrovaClassificationResult(rule, code));
    }
}

void StrovaFlavour::print(StrovaClassificationContext *context, StrovaReporter *reporter)
{
    *reporter << _name;
    *reporter << "\n";
    *reporter << "Applied rules: \n";
    StrovaRule *rule;
    for (int i = 0; (rule = _rules.NthObject(i)) != nullptr; i++) {
        // Rules that were not reached have no record and are left out, unless an equal rule of
        // another flavour was recorded in the same run.
        StrovaClassificationResult *earlier = context->PreviouslyApplied(rule);
        if (earlier == nullptr)
            continue;
        earlier->rule()->print(reporter);
        *reporter << "result was = ";
        // The newline is added to a string object, as the PASS and FAIL arrays have no room for
        // it.
        SKVString line(earlier->resultString());
        line += "\n";
        *reporter << line;
    }
}

void StrovaFlavour::print(StrovaReporter *reporter)
{
    *reporter << _name;
    *reporter << "\n";
}

void StrovaFlavour::name(SKVString &name)
{
    Rename(_name, name.String());
}

void StrovaFlavour::name(char *name)
{
    Rename(_name, name);
}

char *StrovaFlavour::getName()
{
    return _name.String();
}
