/*
 * Carries the model, path and reporter through a classification and gathers the results of the
 * rules applied. A flavour adds a result after applying a rule, and PreviouslyApplied finds it
 * again for an equal rule. The classifier calls reset before a run, so that verdicts of an earlier
 * run are not reused.
 */
#include "StrovaClassificationContext.h"

StrovaClassificationContext::StrovaClassificationContext(StrovaModel *model, const char *path, StrovaReporter *reporter)
    : _model(model), _reporter(reporter)
{
    if (path != nullptr)
        _path = path;
}

StrovaClassificationContext::~StrovaClassificationContext() {}

StrovaModel *StrovaClassificationContext::model() const
{
    return _model;
}

SKVString &StrovaClassificationContext::path()
{
    return _path;
}

StrovaReporter *StrovaClassificationContext::reporter()
{
    return _reporter;
}

cMySet<StrovaClassificationResult> *StrovaClassificationContext::appliedRules()
{
    return &_appliedRules;
}

void StrovaClassificationContext::registerAppliedRule(StrovaClassificationResult *result)
{
    _appliedRules += result;
}

void StrovaClassificationContext::reset()
{
    _appliedRules.EmptySelf();
}

StrovaClassificationResult *StrovaClassificationContext::PreviouslyApplied(StrovaRule *rule)
{
    // The recorded rule is asked, so a recorded rule's own notion of equality decides.
    StrovaClassificationResult *result;
    for (int i = 0; (result = _appliedRules.NthObject(i)) != nullptr; i++) {
        StrovaRule *recorded = result->rule();
        // Results without a rule are skipped, and of several equal recorded rules the first one
        // found wins.
        if (recorded != nullptr && recorded->Equals(rule))
            return result;
    }
    return nullptr;
}
