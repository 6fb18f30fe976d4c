#ifndef STROVACLASSIFIER_H
#define STROVACLASSIFIER_H

#include "StrovaFlavour.h"
#include "StrovaFlavourFactory.h"
#include "cSet.h"

class StrovaClassificationContext;
class cSetString;

// Classifies a model against the standard flavours and the caller's add-on flavours.
class StrovaClassifier
{
public:
    StrovaClassifier(cMySet<StrovaFlavourFactory> *addonFactories, STROVABOOL ignoreStandards);
    virtual ~StrovaClassifier();
    STVERR apply(StrovaClassificationContext *context, STROVABOOL doAll);
    STROVABOOL IsFlavour(StrovaClassificationContext *context, char *flavourName, cSetString *failedRuleNames);
    StrovaFlavour *FlavourNamed(char *name);
    cMySet<StrovaFlavour> *Flavours();

private:
    friend struct StrovaTestAccess;

    StrovaClassifier(const StrovaClassifier &other);
    StrovaClassifier &operator=(const StrovaClassifier &other);

    // Declared before the flavours, so the flavours go first when the classifier is destroyed.
    cMySet<StrovaFlavourFactory> _standardFlavourFactories;
    cMySet<StrovaFlavourFactory> *_addonFlavourFactories;
    cMySet<StrovaFlavour> flavours;
    short _ignoreStandards;
};

#endif
