/*
 * Builds its flavours once, in the constructor, by calling create on the standard factories and
 * then on the add-on ones. Both apply and IsFlavour reset the context before they classify, so
 * verdicts can only be taken over within one run. Inside apply the results stay from one flavour
 * to the next, which lets a later flavour reuse what an equal rule gave earlier.
 */
#include "StrovaClassifier.h"

#include "StrovaClassificationContext.h"
#include "StrovaReporter.h"
#include "StrovaStandardFlavourFactories.hpp"
#include "cSetString.h"

#include <cstring>

namespace {

// A null on either side matches nothing, which also keeps null away from strcmp.
bool SameName(StrovaFlavour *flavour, const char *name)
{
    const char *own = flavour->getName();
    return name != nullptr && own != nullptr && std::strcmp(own, name) == 0;
}

} // namespace

StrovaClassifier::StrovaClassifier(cMySet<StrovaFlavourFactory> *addonFactories, STROVABOOL ignoreStandards)
    : _addonFlavourFactories(addonFactories), _ignoreStandards(ignoreStandards)
{
    if (_ignoreStandards == 0) {
        _standardFlavourFactories += new StrovaFlavourAFactory();
        _standardFlavourFactories += new StrovaFlavourBFactory();
        _standardFlavourFactories += new StrovaFlavourCFactory();
    }
    StrovaFlavourFactory *factory;
    for (int i = 0; (factory = _standardFlavourFactories.NthObject(i)) != nullptr; i++)
        flavours += factory->create();
    // The set of add-on factories remains the caller's: it is read here and not deleted by the
    // destructor.
    if (_addonFlavourFactories != nullptr) {
        for (int i = 0; (factory = _addonFlavourFactories->NthObject(i)) != nullptr; i++)
            flavours += factory->create();
    }
}

StrovaClassifier::~StrovaClassifier() {}

STVERR StrovaClassifier::apply(StrovaClassificationContext *context, STROVABOOL doAll)
{
    context->reset();
    STVERR result = 0;
    StrovaReporter &reporter = *context->reporter();
    StrovaFlavour *flavour;
    for (int i = 0; (flavour = flavours.NthObject(i)) != nullptr; i++) {
        reporter << "\n\n=======================================\n\n";
        StrovaRule *failing = flavour->classify(context, doAll);
        reporter << "Your model is";
        if (failing != nullptr) {
            reporter << " NOT";
            // One failing flavour is enough: if only the second of three fails, the whole run
            // still returns -1.
            result = -1;
        }
        reporter << " of flavour ";
        flavour->print(context, &reporter);
    }
    return result;
}

STROVABOOL StrovaClassifier::IsFlavour(StrovaClassificationContext *context, char *flavourName,
                                       cSetString *failedRuleNames)
{
    context->reset();
    STROVABOOL answer = 0;
    StrovaFlavour *flavour;
    for (int i = 0; (flavour = flavours.NthObject(i)) != nullptr; i++) {
        if (!SameName(flavour, flavourName))
            continue;
        flavour->classify(context, failedRuleNames);
        // Provisional, as any failed rule name left in the set by classify turns the answer back
        // to 0 below. A name that matches no flavour keeps the answer at 0.
        answer = 1;
    }
    if (failedRuleNames->Count() > 0)
        answer = 0;
    return answer;
}

StrovaFlavour *StrovaClassifier::FlavourNamed(char *name)
{
    StrovaFlavour *flavour;
    for (int i = 0; (flavour = flavours.NthObject(i)) != nullptr; i++) {
        if (SameName(flavour, name))
            return flavour;
    }
    return nullptr;
}

cMySet<StrovaFlavour> *StrovaClassifier::Flavours()
{
    return &flavours;
}
