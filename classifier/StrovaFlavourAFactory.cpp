/*
 * Sets up the flavour named "Multi-Block" by registering its rules on the flavour that create
 * passes in. The order of registration matters: when classify stops at the first failure, the
 * rules further down are neither applied nor recorded. The multi-block, no-globals, BUH and
 * fault-limit rules are registered here but not by the other two standard factories.
 */
#include "StrovaStandardFlavourFactories.hpp"

#include "StrovaBUHRule.h"
#include "StrovaBlockAndUnitNumbersNOrMoreRule.h"
#include "StrovaBlockNameRule.h"
#include "StrovaFaultLimitRule.h"
#include "StrovaGoodVolumeRule.h"
#include "StrovaHaveTipLoopRule.h"
#include "StrovaLGRIDRule.h"
#include "StrovaMultiBlockRule.h"
#include "StrovaNoGlobalsRule.h"
#include "StrovaParameterizedSurfaceRule.h"
#include "StrovaRefIdRule.h"
#include "StrovaSplitNodesRule.h"
#include "StrovaStandardModelPropertyGroupingRule.h"
#include "StrovaStandardPropertyGroupingRule.h"
#include "StrovaUnitNameRule.h"
#include "StrovaFlavour.h"

StrovaFlavourAFactory::StrovaFlavourAFactory() {}

STVERR StrovaFlavourAFactory::configure(StrovaFlavour *flavour)
{
    // IsFlavour and FlavourNamed compare this text exactly, case included. The cast only suits the
    // parameter type, as name does not write to the literal.
    flavour->name(const_cast<char *>("Multi-Block"));
    flavour->registerRule(new StrovaBlockNameRule());
    flavour->registerRule(new StrovaUnitNameRule());
    // One block is enough for this rule, while an empty or absent model fails it.
    flavour->registerRule(new StrovaBlockAndUnitNumbersNOrMoreRule(1));
    flavour->registerRule(new StrovaSplitNodesRule(0));
    flavour->registerRule(new StrovaMultiBlockRule());
    flavour->registerRule(new StrovaNoGlobalsRule());
    flavour->registerRule(new StrovaBUHRule());
    flavour->registerRule(new StrovaFaultLimitRule());
    flavour->registerRule(new StrovaHaveTipLoopRule());
    flavour->registerRule(new StrovaGoodVolumeRule());
    flavour->registerRule(new StrovaParameterizedSurfaceRule());
    flavour->registerRule(new StrovaStandardPropertyGroupingRule());
    flavour->registerRule(new StrovaStandardModelPropertyGroupingRule());
    flavour->registerRule(new StrovaLGRIDRule());
    flavour->registerRule(new StrovaRefIdRule());
    return 0;
}
