#ifndef STROVACLASSIFICATIONCONTEXT_H
#define STROVACLASSIFICATIONCONTEXT_H

#include "SKVString.h"
#include "StrovaClassificationResult.h"
#include "cSet.h"

class StrovaModel;
class StrovaReporter;

// What one classification reads and writes: the model, its path, the reporter and the
// verdicts recorded so far, which later rules equal to a recorded one take over.
class StrovaClassificationContext
{
public:
    StrovaClassificationContext(StrovaModel *model, const char *path, StrovaReporter *reporter);
    ~StrovaClassificationContext();
    StrovaModel *model() const;
    SKVString &path();
    StrovaReporter *reporter();
    cMySet<StrovaClassificationResult> *appliedRules();
    void registerAppliedRule(StrovaClassificationResult *result);
    void reset();
    StrovaClassificationResult *PreviouslyApplied(StrovaRule *exampleRule);

private:
    friend struct StrovaTestAccess;

    StrovaClassificationContext(const StrovaClassificationContext &other);
    StrovaClassificationContext &operator=(const StrovaClassificationContext &other);

    StrovaModel *_model;
    SKVString _path;
    StrovaReporter *_reporter;
    cMySet<StrovaClassificationResult> _appliedRules;
};

#endif
