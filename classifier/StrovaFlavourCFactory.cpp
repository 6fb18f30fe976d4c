/*
 * Sets up the flavour named "Combined", which joins the layer and fault rules of "Mono-Block" with
 * the good-volume rule and the open-ended block count of "Multi-Block". The classifier creates it
 * after those two, so in a full run its rules can take over verdicts which equal rules have
 * already recorded.
 */
#include "StrovaStandardFlavourFactories.hpp"

#include "StrovaBlockAndUnitNumbersNOrMoreRule.h"
#include "StrovaBlockNameRule.h"
#include "StrovaGoodVolumeRule.h"
#include "StrovaHaveFaultRelationshipsRule.h"
#include "StrovaHaveFaultRule.h"
#include "StrovaHaveTipLoopRule.h"
#include "StrovaLGRIDRule.h"
#include "StrovaLayerToUnitRule.h"
#include "StrovaParameterizedSurfaceRule.h"
#include "StrovaRefIdRule.h"
#include "StrovaSplitNodesRule.h"
#include "StrovaStandardModelPropertyGroupingRule.h"
#include "StrovaStandardPropertyGroupingRule.h"
#include "StrovaUnitNameRule.h"
#include "StrovaFlavour.h"

StrovaFlavourCFactory::StrovaFlavourCFactory() {}

STVERR StrovaFlavourCFactory::configure(StrovaFlavour *flavour)
{
    flavour->name(const_cast<char *>("Combined"));
    flavour->registerRule(new StrovaBlockNameRule());
    flavour->registerRule(new StrovaUnitNameRule());
    // Has the same limit as in "Multi-Block", which matters for reuse because Equals compares the
    // limit too.
    flavour->registerRule(new StrovaBlockAndUnitNumbersNOrMoreRule(1));
    // The argument is 1 as in "Mono-Block", while "Multi-Block" passes 0.
    flavour->registerRule(new StrovaSplitNodesRule(1));
    flavour->registerRule(new StrovaHaveTipLoopRule());
    flavour->registerRule(new StrovaHaveFaultRule());
    flavour->registerRule(new StrovaHaveFaultRelationshipsRule());
    flavour->registerRule(new StrovaLayerToUnitRule());
    flavour->registerRule(new StrovaGoodVolumeRule());
    flavour->registerRule(new StrovaParameterizedSurfaceRule());
    flavour->registerRule(new StrovaStandardPropertyGroupingRule());
    flavour->registerRule(new StrovaStandardModelPropertyGroupingRule());
    flavour->registerRule(new StrovaLGRIDRule());
    flavour->registerRule(new StrovaRefIdRule());
    return 0;
}
