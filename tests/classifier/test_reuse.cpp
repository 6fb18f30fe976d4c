// Taking over verdicts: a rule that reuses verdicts gives the code recorded for an equal rule
// without reading the model; the five that always evaluate read it every time.

#include "model_files.hpp"
#include "recording_reporter.hpp"

#include "StrovaAndUpVersionRule.h"
#include "StrovaBUHRule.h"
#include "StrovaBeforeVersionRule.h"
#include "StrovaBlockAndUnitNumbersNOrMoreRule.h"
#include "StrovaBlockAndUnitNumbersRule.h"
#include "StrovaBlockNameRule.h"
#include "StrovaClassificationContext.h"
#include "StrovaClassificationResult.h"
#include "StrovaFaultLimitRule.h"
#include "StrovaGoodVolumeRule.h"
#include "StrovaHaveFaultRelationshipsRule.h"
#include "StrovaHaveFaultRule.h"
#include "StrovaHaveTipLoopRule.h"
#include "StrovaLGRIDRule.h"
#include "StrovaLayerToUnitRule.h"
#include "StrovaModel.h"
#include "StrovaMultiBlockRule.h"
#include "StrovaNoGlobalsRule.h"
#include "StrovaOneBUPerURule.h"
#include "StrovaParameterizedSurfaceRule.h"
#include "StrovaPassRule.h"
#include "StrovaPreV30ValidatorRule.h"
#include "StrovaRefIdRule.h"
#include "StrovaSplitNodesRule.h"
#include "StrovaStandardModelPropertyGroupingRule.h"
#include "StrovaStandardPropertyGroupingRule.h"
#include "StrovaUnitNameRule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// One row of the table at the end. It holds a factory rather than a finished rule because the test
// needs two separate but equal objects of the same class.
struct ReuseCase
{
    const char *name;
    // Each call returns a new rule that the caller must delete; the test hands both to unique_ptr.
    std::function<StrovaRule *()> make;
    // Selects the expectation: true means a recorded verdict must win, false means the rule must
    // ignore it and evaluate again.
    bool reuses;
};

// GoogleTest appends this to the test's name, so row names must be unique and use only letters,
// digits and underscores.
std::string CaseName(const testing::TestParamInfo<ReuseCase> &info)
{
    return info.param.name;
}

class ReuseTest : public ModelFileTest, public testing::WithParamInterface<ReuseCase>
{
protected:
    // The model is created after the base set-up and deleted before the base tear-down, so it
    // exists only while the base fixture is ready.
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
    }
    void TearDown() override
    {
        delete model;
        ModelFileTest::TearDown();
    }

    // Starts null so that the delete in TearDown is harmless if SetUp ends before the assignment.
    StrovaModel *model = nullptr;
    RecordingReporter reporter;
};

TEST_P(ReuseTest, OppositeVerdictOfAnEqualRule)
{
    // Declared ahead of the contexts and so destroyed after them: the results registered below
    // point at the recorded rule, which must outlive them.
    std::unique_ptr<StrovaRule> rule(GetParam().make()), recorded(GetParam().make());
    StrovaClassificationContext fresh(model, nullptr, &reporter);
    // Nothing is registered in this context, so this is the rule's own verdict on the model.
    STVERR own = rule->apply(&fresh);
    // Guarantees a code that differs from the rule's own: 0 becomes -1, and -1 or another nonzero
    // code becomes 0. Without that difference a reused verdict could not be told from a computed
    // one.
    STVERR opposite = own == 0 ? -1 : 0;

    if (GetParam().reuses) {
        // Without a model to read, the recorded verdict is all the rule can give.
        StrovaClassificationContext noModel(nullptr, nullptr, &reporter);
        // The record belongs to the other object, so the rule can find it only by equality, not by
        // identity.
        noModel.registerAppliedRule(new StrovaClassificationResult(recorded.get(), opposite));
        EXPECT_EQ(rule->apply(&noModel), opposite);
    } else {
        StrovaClassificationContext withRecord(model, nullptr, &reporter);
        withRecord.registerAppliedRule(new StrovaClassificationResult(recorded.get(), opposite));
        // A rule that wrongly took over the record would return the opposite code and fail here.
        EXPECT_EQ(rule->apply(&withRecord), own);
    }
    // A rule records nothing itself and reports nothing.
    EXPECT_EQ(fresh.appliedRules()->Count(), 0);
    // All contexts share this reporter, so the check covers both apply calls.
    EXPECT_TRUE(reporter.writes.empty());
}

// R is named by the caller and A is deduced, so short(1) reaches the constructor as a short, not
// an int.
template <class R, class... A>
std::function<StrovaRule *()> Make(A... args)
{
    // Captures by value because the arguments are gone by the time the test calls the factory.
    return [=] { return new R(args...); };
}

// A new rule class needs a row here with its reuse flag. Similar classes can differ: with the same
// argument 1, BlockAndUnitNumbers evaluates again while BlockAndUnitNumbersNOrMore reuses.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, ReuseTest,
    testing::Values(ReuseCase{"AndUpVersion", Make<StrovaAndUpVersionRule>(30), false},
                    ReuseCase{"BeforeVersion", Make<StrovaBeforeVersionRule>(30), false},
                    ReuseCase{"PreV30Validator", Make<StrovaPreV30ValidatorRule>(), false},
                    ReuseCase{"Pass", Make<StrovaPassRule>(short(1)), false},
                    ReuseCase{"BlockAndUnitNumbers", Make<StrovaBlockAndUnitNumbersRule>(1), false},
                    ReuseCase{"BlockAndUnitNumbersNOrMore", Make<StrovaBlockAndUnitNumbersNOrMoreRule>(1), true},
                    ReuseCase{"BlockName", Make<StrovaBlockNameRule>(), true},
                    ReuseCase{"UnitName", Make<StrovaUnitNameRule>(), true},
                    ReuseCase{"BUH", Make<StrovaBUHRule>(), true},
                    ReuseCase{"FaultLimit", Make<StrovaFaultLimitRule>(), true},
                    ReuseCase{"GoodVolume", Make<StrovaGoodVolumeRule>(), true},
                    ReuseCase{"HaveFault", Make<StrovaHaveFaultRule>(), true},
                    ReuseCase{"HaveFaultRelationships", Make<StrovaHaveFaultRelationshipsRule>(), true},
                    ReuseCase{"HaveTipLoop", Make<StrovaHaveTipLoopRule>(), true},
                    ReuseCase{"LayerToUnit", Make<StrovaLayerToUnitRule>(), true},
                    ReuseCase{"LGRID", Make<StrovaLGRIDRule>(), true},
                    ReuseCase{"MultiBlock", Make<StrovaMultiBlockRule>(), true},
                    ReuseCase{"NoGlobals", Make<StrovaNoGlobalsRule>(), true},
                    ReuseCase{"OneBUPerU", Make<StrovaOneBUPerURule>(), true},
                    ReuseCase{"ParameterizedSurface", Make<StrovaParameterizedSurfaceRule>(), true},
                    ReuseCase{"RefId", Make<StrovaRefIdRule>(), true},
                    ReuseCase{"SplitNodes", Make<StrovaSplitNodesRule>(short(1)), true},
                    ReuseCase{"StandardPropertyGrouping", Make<StrovaStandardPropertyGroupingRule>(), true},
                    ReuseCase{"StandardModelPropertyGrouping", Make<StrovaStandardModelPropertyGroupingRule>(), true}),
    CaseName);

} // namespace
