/*
 * Sets up the flavour named "Mono-Block", which differs from the other standard flavours by
 * demanding exactly one block and by its OneBUPerU rule. It shares the layer-to-unit, fault and
 * fault-relationship rules with "Combined", but registers no good-volume rule. As the rules run in
 * this order, a model with a wrong block count fails before the fault rules unless doAll is 1.
 */
#include "StrovaStandardFlavourFactories.hpp"

#include "StrovaBlockAndUnitNumbersRule.h"
#include "StrovaBlockNameRule.h"
#include "StrovaHaveFaultRelationshipsRule.h"
#include "StrovaHaveFaultRule.h"
#include "StrovaHaveTipLoopRule.h"
#include "StrovaLGRIDRule.h"
#include "StrovaLayerToUnitRule.h"
#include "StrovaOneBUPerURule.h"
#include "StrovaParameterizedSurfaceRule.h"
#include "StrovaRefIdRule.h"
#include "StrovaSplitNodesRule.h"
#include "StrovaStandardModelPropertyGroupingRule.h"
#include "StrovaStandardPropertyGroupingRule.h"
#include "StrovaUnitNameRule.h"
#include "StrovaFlavour.h"

StrovaFlavourBFactory::StrovaFlavourBFactory() {}

STVERR StrovaFlavourBFactory::configure(StrovaFlavour *flavour)
{
    flavour->name(const_cast<char *>("Mono-Block"));
    flavour->registerRule(new StrovaBlockNameRule());
    flavour->registerRule(new StrovaUnitNameRule());
    // Two blocks give -1 here, where the N-or-more rule with the same argument gives 0. This rule
    // does not take over an earlier verdict.
    flavour->registerRule(new StrovaBlockAndUnitNumbersRule(1));
    flavour->registerRule(new StrovaSplitNodesRule(1));
    flavour->registerRule(new StrovaOneBUPerURule());
    flavour->registerRule(new StrovaLayerToUnitRule());
    flavour->registerRule(new StrovaHaveTipLoopRule());
    flavour->registerRule(new StrovaHaveFaultRule());
    flavour->registerRule(new StrovaHaveFaultRelationshipsRule());
    flavour->registerRule(new StrovaParameterizedSurfaceRule());
    flavour->registerRule(new StrovaStandardPropertyGroupingRule());
    flavour->registerRule(new StrovaStandardModelPropertyGroupingRule());
    flavour->registerRule(new StrovaLGRIDRule());
    flavour->registerRule(new StrovaRefIdRule());
    return 0;
}
