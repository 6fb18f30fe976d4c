// The classification core: the context's recorded verdicts, the reporters, flavours, their
// factories and the classifier, with the report texts callers compare.

#include "model_files.hpp"
#include "recording_reporter.hpp"
#include "test_access.h"

#include "SKVString.h"
#include "StrovaAndUpVersionRule.h"
#include "StrovaBUHRule.h"
#include "StrovaBeforeVersionRule.h"
#include "StrovaBlock.h"
#include "StrovaBlockAndUnitNumbersNOrMoreRule.h"
#include "StrovaBlockAndUnitNumbersRule.h"
#include "StrovaBlockNameRule.h"
#include "StrovaClassificationContext.h"
#include "StrovaClassificationResult.h"
#include "StrovaClassifier.h"
#include "StrovaFaultLimitRule.h"
#include "StrovaFlavour.h"
#include "StrovaFlavourFactory.h"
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
#include "StrovaStandardFlavourFactories.hpp"
#include "StrovaStandardModelPropertyGroupingRule.h"
#include "StrovaStandardPropertyGroupingRule.h"
#include "StrovaStreamReporter.h"
#include "StrovaUnit.h"
#include "StrovaUnitNameRule.h"
#include "cSetString.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// A caller's rule that counts its applications and calls every rule its equal.
class AnyRule : public StrovaRule
{
public:
    // The code given here is what apply returns as the verdict: 0 passes, -1 fails. Because Equals
    // answers 1 to everything, this rule reveals whose Equals is asked when two different rules
    // meet in a lookup.
    explicit AnyRule(STVERR codeIn = 0) : code(codeIn) {}
    STVERR apply(StrovaClassificationContext *) override
    {
        applied++;
        return code;
    }
    void print(StrovaReporter *reporter) override { *reporter << "AnyRule\n"; }
    STROVABOOL Equals(StrovaRule *) override { return 1; }

    STVERR code;
    int applied = 0;
};

// A caller's rule that keeps the base class's notion of equality.
class CountingRule : public StrovaRule
{
public:
    // The flavour tests run several of these side by side and expect each to be applied, so the
    // inherited Equals must not take one instance for another, even when their codes agree.
    explicit CountingRule(STVERR codeIn) : code(codeIn) {}
    STVERR apply(StrovaClassificationContext *) override
    {
        applied++;
        return code;
    }
    // Makes two writes, the class word and then the verdict. The expected reports list them as
    // separate entries, so joining them would break those tests.
    void print(StrovaReporter *reporter) override
    {
        *reporter << "CountingRule ";
        *reporter << (code == 0 ? "pass\n" : "fail\n");
    }

    STVERR code;
    int applied = 0;
};

// An add-on flavour of two caller's rules, whose configure may report a failure.
class AddonFactory : public StrovaFlavourFactory
{
public:
    explicit AddonFactory(STVERR resultIn) : result(resultIn) {}

protected:
    // Names the flavour and registers both rules before it returns, so a factory built with -1
    // still leaves a complete flavour behind. The classifier test counts on that for its fifth
    // flavour.
    STVERR configure(StrovaFlavour *flavour) override
    {
        flavour->name(Text("Addon"));
        flavour->registerRule(new StrovaPassRule(1));
        flavour->registerRule(new StrovaBlockNameRule());
        return result;
    }

private:
    STVERR result;
};

// Turns the string set into a vector that EXPECT_EQ can compare and print. A string object without
// text becomes "", since std::string cannot be built from a null pointer.
std::vector<std::string> Names(cSetString &list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); i++)
        names.push_back(list.NthObject(i)->String() ? list.NthObject(i)->String() : "");
    return names;
}

// The writes of a rule's print.
std::vector<std::string> Printed(StrovaRule &rule)
{
    RecordingReporter reporter;
    rule.print(&reporter);
    return reporter.writes;
}

// GoogleTest makes a new fixture object for each test, so the reporter starts empty. The context
// gets the address of that member, which outlives it because TearDown deletes the context first.
class ClassificationTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
        cc = new StrovaClassificationContext(model, nullptr, &reporter);
    }

    void TearDown() override
    {
        // The context was built from the model, so it goes first. Rules that a test declared as
        // locals are already gone by now, so deleting the context must not touch the rules its
        // results refer to.
        delete cc;
        delete model;
        ModelFileTest::TearDown();
    }

    // The new blocks are not kept or deleted here; they are left to the model passed to them.
    // Names may repeat, which is how the test of shared names gets a failing model.
    void Blocks(std::vector<const char *> names)
    {
        for (const char *name : names)
            new StrovaBlock(Text(name), model);
    }

    StrovaModel *model = nullptr;
    RecordingReporter reporter;
    StrovaClassificationContext *cc = nullptr;
};

// --- The context and its results ---------------------------------------------------------

TEST_F(ClassificationTest, ContextFindsTheFirstVerdictOfAnEqualRule)
{
    StrovaBlockNameRule blockNames, otherBlockNames;
    StrovaUnitNameRule unitNames;
    EXPECT_EQ(cc->PreviouslyApplied(&blockNames), nullptr);

    // The result object is handed over to the context, while the rule stays a local of the test.
    // The lookup uses a second rule of the same class, so a match comes from Equals and not from
    // the address.
    cc->registerAppliedRule(new StrovaClassificationResult(&blockNames, -1));
    StrovaClassificationResult *found = cc->PreviouslyApplied(&otherBlockNames);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->rule(), &blockNames);
    EXPECT_EQ(found->result(), -1);
    EXPECT_EQ(cc->PreviouslyApplied(&unitNames), nullptr);

    // Of two records of equal rules the first is taken over.
    StrovaUnitNameRule passing, failing;
    // Registering does not replace a record: with the one from above these two make three,
    // although their rules are equal. The lookup returns the earlier one, so the answer is 0 and
    // not -1.
    cc->registerAppliedRule(new StrovaClassificationResult(&passing, 0));
    cc->registerAppliedRule(new StrovaClassificationResult(&failing, -1));
    ASSERT_NE(cc->PreviouslyApplied(&unitNames), nullptr);
    EXPECT_EQ(cc->PreviouslyApplied(&unitNames)->result(), 0);
    EXPECT_EQ(cc->appliedRules()->Count(), 3);

    cc->reset();
    EXPECT_EQ(cc->appliedRules()->Count(), 0);
    EXPECT_EQ(cc->PreviouslyApplied(&otherBlockNames), nullptr);
    cc->reset();
    EXPECT_EQ(cc->appliedRules()->Count(), 0);
}

TEST_F(ClassificationTest, ContextAsksTheRecordedRule)
{
    // The recorded rule's Equals decides: a rule that calls everything equal is found for any
    // rule asked, while the asked rule is not consulted.
    AnyRule any;
    StrovaBlockNameRule blockNames;
    // Here the recorded rule is blockNames, which does not call any its equal. If any were asked
    // instead, it would answer 1 and a record would be found.
    cc->registerAppliedRule(new StrovaClassificationResult(&blockNames, 0));
    EXPECT_EQ(cc->PreviouslyApplied(&any), nullptr);
    cc->registerAppliedRule(new StrovaClassificationResult(&any, -1));
    StrovaPassRule pass;
    // The first record's rule says no to pass, so the search goes on to the second, whose rule
    // says yes to everything.
    ASSERT_NE(cc->PreviouslyApplied(&pass), nullptr);
    EXPECT_EQ(cc->PreviouslyApplied(&pass)->rule(), &any);
}

TEST_F(ClassificationTest, SettingsDecideWhetherRulesAreEqual)
{
    // Two rules of one class with different settings ask different questions, so a verdict for
    // wanted splits must not be reused for no splits.
    StrovaSplitNodesRule splitsWanted(1), splitsWantedToo(1), noSplits(0);
    cc->registerAppliedRule(new StrovaClassificationResult(&splitsWanted, -1));
    EXPECT_EQ(cc->PreviouslyApplied(&noSplits), nullptr);
    ASSERT_NE(cc->PreviouslyApplied(&splitsWantedToo), nullptr);

    struct Case
    {
        StrovaRule *a, *b;
        STROVABOOL equal;
    };
    // Made without an argument, the pass rule equals one made with 1 but not one made with 5, so
    // the stored value is compared as a number and not as true or false.
    StrovaPassRule passes, passes1(1), passesToo(5), fails(0);
    StrovaAndUpVersionRule v30(30), v30too(30), v31(31);
    StrovaBeforeVersionRule before30(30);
    StrovaBlockAndUnitNumbersRule one(1), two(2);
    StrovaBlockAndUnitNumbersNOrMoreRule oneOrMore(1), oneOrMoreToo(1);
    StrovaBlockNameRule names;
    // The pairs cover equal settings, different settings (30 and 31) and different classes with
    // the same setting (v30 and before30). one and oneOrMore are tried both ways round, since
    // either object can be the one that is asked.
    const Case cases[] = {
        {&passes, &passesToo, 0}, {&passes, &passes1, 1},         {&passes, &fails, 0}, {&v30, &v30too, 1},
        {&v30, &v31, 0},          {&v30, &before30, 0},           {&one, &two, 0},      {&one, &oneOrMore, 0},
        {&oneOrMore, &one, 0},    {&oneOrMore, &oneOrMoreToo, 1}, {&names, &passes, 0}, {&splitsWanted, &noSplits, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.a->Equals(c.b), c.equal) << c.a->ClassName() << " / " << c.b->ClassName();
}

TEST_F(ClassificationTest, EqualsWithoutExampleThrowsNoText)
{
    StrovaBlockNameRule names;
    StrovaPassRule pass;
    // std::bad_typeid is what typeid throws for a dereferenced null pointer to a polymorphic
    // class. Equals gives no answer for null, so callers have to pass a rule.
    EXPECT_THROW(names.Equals(nullptr), std::bad_typeid);
    EXPECT_THROW(pass.Equals(nullptr), std::bad_typeid);
    try {
        names.Equals(nullptr);
    } catch (const char *) {
        FAIL() << "a text was thrown";
    } catch (...) {
    }
}

TEST(ClassificationResult, ResultStringIsPassOnlyForZero)
{
    StrovaPassRule rule;
    const struct
    {
        // The 7 shows that a non-zero code other than -1 is a failure too, while result() gives
        // the code back unchanged.
        int code;
        const char *text;
    } cases[] = {{0, "PASS"}, {-1, "FAIL"}, {7, "FAIL"}};
    for (const auto &c : cases) {
        StrovaClassificationResult result(&rule, c.code);
        EXPECT_STREQ(result.resultString(), c.text) << c.code;
        EXPECT_EQ(result.result(), c.code);
        EXPECT_EQ(result.rule(), &rule);
    }
    // The class-wide text itself, not a copy.
    StrovaClassificationResult a(&rule, 0), b(&rule, 0);
    // Compares the two pointers and not the characters, so it fails if each result builds its own
    // text.
    EXPECT_EQ(a.resultString(), b.resultString());
}

TEST(ClassificationContext, KeepsACopyOfThePath)
{
    RecordingReporter reporter;
    std::string path = "/tmp/m.bin";
    StrovaClassificationContext context(nullptr, path.c_str(), &reporter);
    // The change is made in the caller's buffer after construction. A context that had stored just
    // the pointer would now show "/Xmp/m.bin".
    path[1] = 'X';
    EXPECT_STREQ(context.path().String(), "/tmp/m.bin");
    EXPECT_EQ(context.reporter(), &reporter);
    EXPECT_EQ(context.model(), nullptr);
    // A null path is not turned into an empty one: String() returns null, and a caller has to test
    // for that before using the text.
    StrovaClassificationContext noPath(nullptr, nullptr, &reporter);
    EXPECT_EQ(noPath.path().String(), nullptr);
}

// --- Reporters and class names -----------------------------------------------------------

TEST(Reporters, StreamReporterWritesExactlyWhatItIsGiven)
{
    std::ostringstream os;
    StrovaStreamReporter reporter(os);
    SKVString text("abc"), none;
    // Each << returns the reporter itself, which makes the chain possible and is checked by
    // address. The string none has no text and adds nothing to the stream, not even a placeholder.
    StrovaReporter &chained = (reporter << text << none << "\n"
                                        << "d");
    EXPECT_EQ(&chained, &reporter);
    EXPECT_EQ(os.str(), "abc\nd");

    // Without a stream the reporter writes to standard error. The inner block ends the reporter's
    // life before the captured text is read, so the check sees its finished output.
    testing::internal::CaptureStderr();
    {
        StrovaStreamReporter toError;
        toError << "abc"
                << "\n";
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "abc\n");
}

TEST(Reporters, ClassNamesAreTheSourceNames)
{
    StrovaStreamReporter stream;
    RecordingReporter recording;
    StrovaReporter *asBase = &stream;
    // Asked through the base pointer to show that the object's own class is named.
    // RecordingReporter and AnyRule define no ClassName, so their names have to come from the type
    // at run time.
    EXPECT_STREQ(asBase->ClassName(), "class StrovaStreamReporter");
    EXPECT_STREQ(recording.ClassName(), "class RecordingReporter");

    // The order matters twice: expected lists the names in the same order, and the check after the
    // loop takes rules[3] to be the StrovaPassRule.
    std::vector<std::unique_ptr<StrovaRule>> rules;
    rules.emplace_back(new StrovaAndUpVersionRule());
    rules.emplace_back(new StrovaBeforeVersionRule());
    rules.emplace_back(new StrovaPreV30ValidatorRule());
    rules.emplace_back(new StrovaPassRule());
    rules.emplace_back(new StrovaBlockAndUnitNumbersRule(1));
    rules.emplace_back(new StrovaBlockAndUnitNumbersNOrMoreRule(1));
    rules.emplace_back(new StrovaBlockNameRule());
    rules.emplace_back(new StrovaUnitNameRule());
    rules.emplace_back(new StrovaBUHRule());
    rules.emplace_back(new StrovaFaultLimitRule());
    rules.emplace_back(new StrovaGoodVolumeRule());
    rules.emplace_back(new StrovaHaveFaultRule());
    rules.emplace_back(new StrovaHaveFaultRelationshipsRule());
    rules.emplace_back(new StrovaHaveTipLoopRule());
    rules.emplace_back(new StrovaLayerToUnitRule());
    rules.emplace_back(new StrovaLGRIDRule());
    rules.emplace_back(new StrovaMultiBlockRule());
    rules.emplace_back(new StrovaNoGlobalsRule());
    rules.emplace_back(new StrovaOneBUPerURule());
    rules.emplace_back(new StrovaParameterizedSurfaceRule());
    rules.emplace_back(new StrovaRefIdRule());
    rules.emplace_back(new StrovaSplitNodesRule(1));
    rules.emplace_back(new StrovaStandardPropertyGroupingRule());
    rules.emplace_back(new StrovaStandardModelPropertyGroupingRule());
    rules.emplace_back(new AnyRule());
    const char *expected[] = {
        "StrovaAndUpVersionRule",
        "StrovaBeforeVersionRule",
        "StrovaPreV30ValidatorRule",
        "StrovaPassRule",
        "StrovaBlockAndUnitNumbersRule",
        "StrovaBlockAndUnitNumbersNOrMoreRule",
        "StrovaBlockNameRule",
        "StrovaUnitNameRule",
        "StrovaBUHRule",
        "StrovaFaultLimitRule",
        "StrovaGoodVolumeRule",
        "StrovaHaveFaultRule",
        "StrovaHaveFaultRelationshipsRule",
        "StrovaHaveTipLoopRule",
        "StrovaLayerToUnitRule",
        "StrovaLGRIDRule",
        "StrovaMultiBlockRule",
        "StrovaNoGlobalsRule",
        "StrovaOneBUPerURule",
        "StrovaParameterizedSurfaceRule",
        "StrovaRefIdRule",
        "StrovaSplitNodesRule",
        "StrovaStandardPropertyGroupingRule",
        "StrovaStandardModelPropertyGroupingRule",
        "AnyRule",
    };
    // An ASSERT, because the loop indexes expected with the positions of rules and would read past
    // its end if there were more rules than names.
    ASSERT_EQ(rules.size(), std::size(expected));
    for (size_t i = 0; i < rules.size(); i++) {
        EXPECT_EQ(std::string(rules[i]->ClassName()), std::string("class ") + expected[i]);
        // Every object of a class gives the same text, held by the library.
        EXPECT_EQ(rules[i]->ClassName(), rules[i]->ClassName());
    }
    StrovaPassRule another(0);
    // Compares pointers: another object with another setting gives the same address, so the text
    // belongs to the class and not to the object.
    EXPECT_EQ(another.ClassName(), rules[3]->ClassName());
}

// --- Flavours ----------------------------------------------------------------------------

TEST_F(ClassificationTest, UnregisterRuleTakesTheFullClassName)
{
    // Two rules of one class are registered on purpose. Each call with the full name removes one
    // of them and returns 1, and the third call finds none and returns 0. The name without the
    // leading "class " matches nothing.
    StrovaFlavour flavour;
    flavour.registerRule(new StrovaBlockNameRule());
    flavour.registerRule(new StrovaBUHRule());
    flavour.registerRule(new StrovaBUHRule());
    EXPECT_EQ(flavour.unregisterRule(Text("StrovaBUHRule")), 0);
    EXPECT_EQ(flavour.unregisterRule(nullptr), 0);
    EXPECT_EQ(flavour.unregisterRule(Text("class StrovaBUHRule")), 1);
    EXPECT_EQ(flavour.unregisterRule(Text("class StrovaBUHRule")), 1);
    EXPECT_EQ(flavour.unregisterRule(Text("class StrovaBUHRule")), 0);
    auto &rules = StrovaTestAccess::FlavourRules(flavour);
    ASSERT_EQ(rules.Count(), 1);
    EXPECT_STREQ(rules.NthObject(0)->ClassName(), "class StrovaBlockNameRule");
}

TEST_F(ClassificationTest, FlavourNames)
{
    StrovaFlavour flavour;
    // A flavour that was never named and one whose name was set to null both give null here, so
    // code that prints the name has to test it first, as FlavourNames does.
    EXPECT_EQ(flavour.getName(), nullptr);
    flavour.name(Text("Mine"));
    EXPECT_STREQ(flavour.getName(), "Mine");
    SKVString other("Other");
    flavour.name(other);
    EXPECT_STREQ(flavour.getName(), "Other");
    flavour.name(nullptr);
    EXPECT_EQ(flavour.getName(), nullptr);
    flavour.name(Text("Mine"));
    RecordingReporter written;
    flavour.print(&written);
    EXPECT_EQ(written.writes, (std::vector<std::string>{"Mine", "\n"}));
}

struct DoAllCase
{
    STROVABOOL doAll;
    int applied; // rules applied (and recorded)
    std::vector<std::string> writes;
};

class FlavourDoAll : public ClassificationTest, public testing::WithParamInterface<DoAllCase>
{
};

TEST_P(FlavourDoAll, StopsAfterTheFirstFailureUnlessDoAllIsOne)
{
    const DoAllCase &c = GetParam();
    StrovaFlavour flavour;
    flavour.name(Text("F"));
    // The first rule passes and the other two fail, so a run ends either after the second with two
    // records or after the third with three. The flavour takes the rules over, and the counters
    // are read while it is still alive.
    auto *first = new CountingRule(0), *second = new CountingRule(-1), *third = new CountingRule(-1);
    flavour.registerRule(first);
    flavour.registerRule(second);
    flavour.registerRule(third);
    StrovaRule *failing = flavour.classify(cc, c.doAll);
    // classify returns the last rule that failed, not the first: when all three are applied that
    // is third, although second failed before it.
    EXPECT_EQ(failing, c.applied == 3 ? third : second);
    EXPECT_EQ(first->applied + second->applied + third->applied, c.applied);
    EXPECT_EQ(cc->appliedRules()->Count(), c.applied);
    EXPECT_EQ(reporter.writes, c.writes);
}

// Fourteen writes: three for the heading, four for the passing rule and seven for the failing one,
// whose text comes once when it is applied and again after the failure message. The split matters:
// the same text cut at other places would not compare equal.
const std::vector<std::string> kTwoRules = {
    "Classifying ",
    "F",
    "\n",
    "\napplying rule:",
    "\n",
    "CountingRule ",
    "pass\n",
    "\napplying rule:",
    "\n",
    "CountingRule ",
    "fail\n",
    "classification failure in: ",
    "CountingRule ",
    "fail\n",
};
std::vector<std::string> ThreeRules()
{
    // The third rule fails just like the second and adds the same seven writes, which makes 21.
    std::vector<std::string> writes = kTwoRules;
    for (const char *w : {"\napplying rule:", "\n", "CountingRule ", "fail\n",
                          "classification failure in: ", "CountingRule ", "fail\n"})
        writes.push_back(w);
    return writes;
}

// The value 2 tells a comparison with 1 from a test for non-zero: it has to stop at the second
// rule just as 0 does.
INSTANTIATE_TEST_SUITE_P(Values, FlavourDoAll,
                         testing::Values(DoAllCase{0, 2, kTwoRules}, DoAllCase{1, 3, ThreeRules()},
                                         DoAllCase{2, 2, kTwoRules}));

TEST_F(ClassificationTest, EveryResultIsRecordedEvenWhenTakenOver)
{
    StrovaFlavour flavour;
    flavour.name(Text("F"));
    auto *any = new AnyRule(-1);
    flavour.registerRule(any);
    flavour.registerRule(new StrovaPassRule(1));
    EXPECT_EQ(flavour.classify(cc, 1), any);
    // The pointer stays in use across both runs. The second classify adds two records and does not
    // clear the list, so a caller who wants a fresh start has to call reset.
    auto *results = cc->appliedRules();
    ASSERT_EQ(results->Count(), 2);
    EXPECT_EQ(results->NthObject(0)->result(), -1);
    EXPECT_EQ(results->NthObject(1)->result(), 0);
    EXPECT_EQ(flavour.classify(cc, 1), any);
    EXPECT_EQ(results->Count(), 4);
}

TEST_F(ClassificationTest, SilentClassificationListsFailedClassNames)
{
    StrovaFlavour flavour;
    flavour.registerRule(new StrovaPassRule(0));
    flavour.registerRule(new StrovaPassRule(1));
    flavour.registerRule(new CountingRule(-1));
    cSetString failed;
    // Put in beforehand to show that the list is emptied before names are added. The first and
    // third rule fail, so two names are expected, while all three verdicts are recorded and
    // nothing goes to the reporter.
    failed += new SKVString("left over");
    flavour.classify(cc, &failed);
    EXPECT_EQ(Names(failed), (std::vector<std::string>{"class StrovaPassRule", "class CountingRule"}));
    EXPECT_EQ(cc->appliedRules()->Count(), 3);
    EXPECT_TRUE(reporter.writes.empty());
}

TEST_F(ClassificationTest, ResultReportListsRecordedRulesOnly)
{
    StrovaFlavour flavour;
    flavour.name(Text("F"));
    flavour.registerRule(new StrovaPassRule(0));
    flavour.registerRule(new StrovaBlockNameRule());
    flavour.registerRule(new StrovaSplitNodesRule(1));
    // An equal rule recorded by someone else stands in for the flavour's own.
    StrovaSplitNodesRule recorded(1);
    // The records are made in the opposite order to the flavour's rules, yet the report starts
    // with the pass rule: it walks the rules and looks up a verdict for each. The block name rule
    // has no record and is left out.
    cc->registerAppliedRule(new StrovaClassificationResult(&recorded, 0));
    StrovaPassRule failing(0);
    cc->registerAppliedRule(new StrovaClassificationResult(&failing, -1));
    flavour.print(cc, &reporter);
    EXPECT_EQ(reporter.writes,
              (std::vector<std::string>{"F", "\n", "Applied rules: \n", "StrovaPassRule: pass = ", "FALSE", "\n",
                                        "result was = ", "FAIL\n", "StrovaSplitNodesRule:wantSplits=(", "true)\n",
                                        "result was = ", "PASS\n"}));
}

// --- Factories and the classifier --------------------------------------------------------

std::vector<std::string> RuleLines(StrovaFlavour &flavour)
{
    // The writes of each rule are joined to one line, so comparisons made with this check the
    // order and settings of the rules but not how a print is split.
    std::vector<std::string> lines;
    auto &rules = StrovaTestAccess::FlavourRules(flavour);
    for (int i = 0; i < rules.Count(); i++) {
        std::string line;
        for (const std::string &w : Printed(*rules.NthObject(i)))
            line += w;
        lines.push_back(line);
    }
    return lines;
}

TEST_F(ClassificationTest, StandardFactoriesMakeTheirRulesInOrder)
{
    StrovaFlavourAFactory a;
    StrovaFlavourBFactory b;
    StrovaFlavourCFactory c;
    // create hands the flavour over to the caller, hence the unique_ptrs. The order of the rules
    // counts, because a run without doAll ends at the first failure and its report shows which
    // rule that was.
    std::unique_ptr<StrovaFlavour> multi(a.create()), mono(b.create()), combined(c.create());
    EXPECT_STREQ(multi->getName(), "Multi-Block");
    EXPECT_STREQ(mono->getName(), "Mono-Block");
    EXPECT_STREQ(combined->getName(), "Combined");
    EXPECT_EQ(
        RuleLines(*multi),
        (std::vector<std::string>{
            "StrovaBlockNameRule:\n", "StrovaUnitNameRule:\n", "StrovaBlockAndUnitNumbersNOrMoreRule: nBlocks >= 1\n",
            "StrovaSplitNodesRule:wantSplits=(false)\n", "StrovaMultiBlockRule:\n", "StrovaNoGlobalsRule:\n",
            "StrovaBUHRule:\n", "StrovaFaultLimitRule:\n", "StrovaHaveTipLoopRule:\n", "StrovaGoodVolumeRule:\n",
            "StrovaParameterizedSurfaceRule:\n", "StrovaStandardPropertyGroupingRule:\n",
            "StrovaStandardModelPropertyGroupingRule:\n", "StrovaLGRIDRule:\n", "StrovaRefIdRule:\n"}));
    EXPECT_EQ(RuleLines(*mono),
              (std::vector<std::string>{
                  "StrovaBlockNameRule:\n", "StrovaUnitNameRule:\n", "StrovaBlockAndUnitNumbersRule: nBlocks == 1\n",
                  "StrovaSplitNodesRule:wantSplits=(true)\n", "StrovaOneBUPerURule:\n", "StrovaLayerToUnitRule:\n",
                  "StrovaHaveTipLoopRule:\n", "StrovaHaveFaultRule:\n", "StrovaHaveFaultRelationshipsRule:\n",
                  "StrovaParameterizedSurfaceRule:\n", "StrovaStandardPropertyGroupingRule:\n",
                  "StrovaStandardModelPropertyGroupingRule:\n", "StrovaLGRIDRule:\n", "StrovaRefIdRule:\n"}));
    EXPECT_EQ(
        RuleLines(*combined),
        (std::vector<std::string>{
            "StrovaBlockNameRule:\n", "StrovaUnitNameRule:\n", "StrovaBlockAndUnitNumbersNOrMoreRule: nBlocks >= 1\n",
            "StrovaSplitNodesRule:wantSplits=(true)\n", "StrovaHaveTipLoopRule:\n", "StrovaHaveFaultRule:\n",
            "StrovaHaveFaultRelationshipsRule:\n", "StrovaLayerToUnitRule:\n", "StrovaGoodVolumeRule:\n",
            "StrovaParameterizedSurfaceRule:\n", "StrovaStandardPropertyGroupingRule:\n",
            "StrovaStandardModelPropertyGroupingRule:\n", "StrovaLGRIDRule:\n", "StrovaRefIdRule:\n"}));
}

std::vector<std::string> FlavourNames(StrovaClassifier &classifier)
{
    std::vector<std::string> names;
    for (int i = 0; i < classifier.Flavours()->Count(); i++) {
        const char *name = classifier.Flavours()->NthObject(i)->getName();
        names.push_back(name ? name : "");
    }
    return names;
}

TEST_F(ClassificationTest, ClassifierMakesStandardThenAddonFlavours)
{
    StrovaClassifier standard(nullptr, 0);
    EXPECT_EQ(FlavourNames(standard), (std::vector<std::string>{"Multi-Block", "Mono-Block", "Combined"}));
    EXPECT_EQ(StrovaTestAccess::StandardFactories(standard).Count(), 3);

    // An add-on flavour comes fourth, also when its factory reports a failure. The factories
    // and their set stay the caller's: the set deletes them after the classifiers are gone.
    std::unique_ptr<cMySet<StrovaFlavourFactory>> addons(new cMySet<StrovaFlavourFactory>());
    *addons += new AddonFactory(0);
    *addons += new AddonFactory(-1);
    {
        StrovaClassifier withAddons(addons.get(), 0);
        EXPECT_EQ(FlavourNames(withAddons),
                  (std::vector<std::string>{"Multi-Block", "Mono-Block", "Combined", "Addon", "Addon"}));
        // Index 4 is the flavour whose factory returned -1. Its two rules show that the failure
        // neither drops the flavour nor empties it.
        EXPECT_EQ(StrovaTestAccess::FlavourRules(*withAddons.Flavours()->NthObject(4)).Count(), 2);
        StrovaClassifier addonsOnly(addons.get(), 1);
        EXPECT_EQ(FlavourNames(addonsOnly), (std::vector<std::string>{"Addon", "Addon"}));
        EXPECT_EQ(StrovaTestAccess::StandardFactories(addonsOnly).Count(), 0);
    }
    EXPECT_EQ(addons->Count(), 2);
    // The 1 leaves out the standard flavours, and without add-ons there is nothing to run. apply
    // then returns 0, so a result of 0 does not prove that some flavour matched.
    StrovaClassifier none(nullptr, 1);
    EXPECT_EQ(none.Flavours()->Count(), 0);
    EXPECT_EQ(none.apply(cc, 1), 0);
    EXPECT_TRUE(reporter.writes.empty());
}

// The writes one flavour's part of the report gets when the model's blocks share a name and
// classification stops at the first rule.
std::vector<std::string> StoppedAtBlockNames(const char *flavour)
{
    // Eighteen writes. The rule prints itself three times: when it is applied, after the failure
    // message and in the closing list, which has a single entry because the run stopped there.
    return {"\n\n=======================================\n\n",
            "Classifying ",
            flavour,
            "\n",
            "\napplying rule:",
            "\n",
            "StrovaBlockNameRule:\n",
            "classification failure in: ",
            "StrovaBlockNameRule:\n",
            "Your model is",
            " NOT",
            " of flavour ",
            flavour,
            "\n",
            "Applied rules: \n",
            "StrovaBlockNameRule:\n",
            "result was = ",
            "FAIL\n"};
}

TEST_F(ClassificationTest, ReportOfBlocksSharingANameStopsEachFlavourAtItsFirstRule)
{
    // The first and third block share the name "A", which fails the name rule. The three flavours
    // all begin with that rule, so with doAll at 0 their parts of the report differ in the flavour
    // name alone.
    Blocks({"A", "B", "A"});
    StrovaClassifier classifier(nullptr, 0);
    EXPECT_EQ(classifier.apply(cc, 0), -1);

    std::vector<std::string> expected;
    for (const char *flavour : {"Multi-Block", "Mono-Block", "Combined"}) {
        std::vector<std::string> part = StoppedAtBlockNames(flavour);
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(reporter.writes, expected);

    // The same report as lines: the first flavour's thirteen.
    std::vector<std::string> lines;
    std::stringstream text(reporter.Text());
    // getline drops the line ends, so the two breaks that open the heading give two empty lines,
    // and the two after the row of signs give one more.
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    const std::vector<std::string> first = {"",
                                            "",
                                            std::string(39, '='),
                                            "",
                                            "Classifying Multi-Block",
                                            "",
                                            "applying rule:",
                                            "StrovaBlockNameRule:",
                                            "classification failure in: StrovaBlockNameRule:",
                                            "Your model is NOT of flavour Multi-Block",
                                            "Applied rules: ",
                                            "StrovaBlockNameRule:",
                                            "result was = FAIL"};
    // Has to stop the test when the report is too short, as begin() + 13 would otherwise lie past
    // the end.
    ASSERT_GE(lines.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + first.size()), first);

    // One record per flavour: the later flavours took the verdict over.
    EXPECT_EQ(cc->appliedRules()->Count(), 3);
    // The next application starts afresh.
    reporter.Clear();
    // apply drops the old records before it starts, unlike classify, so the count is 3 again and
    // not 6.
    EXPECT_EQ(classifier.apply(cc, 0), -1);
    EXPECT_EQ(reporter.writes, expected);
    EXPECT_EQ(cc->appliedRules()->Count(), 3);
}

TEST_F(ClassificationTest, LaterFlavourReportsListWhatEarlierFlavoursRecorded)
{
    StrovaClassifier classifier(nullptr, 0);
    StrovaFlavour *multi = classifier.FlavourNamed(Text("Multi-Block"));
    StrovaFlavour *mono = classifier.FlavourNamed(Text("Mono-Block"));
    ASSERT_NE(multi, nullptr);
    ASSERT_NE(mono, nullptr);
    // No blocks: "Multi-Block" fails only its block count, "Mono-Block" stops at its own.
    EXPECT_NE(multi->classify(cc, 1), nullptr);
    // Multi-Block has fifteen rules, and with doAll at 1 each leaves a record. Mono-Block then
    // adds block names, unit names and the failing block count, where it stops: 15 + 3 = 18.
    EXPECT_EQ(cc->appliedRules()->Count(), 15);
    // The cast picks the overload with doAll. A plain 0 is also a null pointer constant, which the
    // overload taking a cSetString pointer could accept.
    EXPECT_NE(mono->classify(cc, STROVABOOL(0)), nullptr);
    EXPECT_EQ(cc->appliedRules()->Count(), 18);
    reporter.Clear();
    mono->print(cc, &reporter);
    std::string lines;
    // Skips the name, its line end and the list heading. Nine of Mono-Block's fourteen rules
    // follow: three that its own run reached and six that Multi-Block applied. Its split rule is
    // missing because Multi-Block recorded the one with the other setting; the remaining four have
    // no record at all.
    for (size_t i = 3; i < reporter.writes.size(); i++)
        lines += reporter.writes[i];
    EXPECT_EQ(lines, "StrovaBlockNameRule:\nresult was = PASS\n"
                     "StrovaUnitNameRule:\nresult was = PASS\n"
                     "StrovaBlockAndUnitNumbersRule: nBlocks == 1\nresult was = FAIL\n"
                     "StrovaHaveTipLoopRule:\nresult was = PASS\n"
                     "StrovaParameterizedSurfaceRule:\nresult was = PASS\n"
                     "StrovaStandardPropertyGroupingRule:\nresult was = PASS\n"
                     "StrovaStandardModelPropertyGroupingRule:\nresult was = PASS\n"
                     "StrovaLGRIDRule:\nresult was = PASS\n"
                     "StrovaRefIdRule:\nresult was = PASS\n");
}

TEST_F(ClassificationTest, IsFlavourAnswersForTheNamedFlavourOnly)
{
    new StrovaBlock(Text("A"), model);
    StrovaClassifier classifier(nullptr, 0);
    cSetString failed;

    // One block without block units: every rule of the flavour is applied, and only the
    // failing ones are listed.
    struct Case
    {
        const char *name;
        STROVABOOL answer;
        std::vector<std::string> failed;
    };
    const Case cases[] = {
        {"Multi-Block", 0, {"class StrovaMultiBlockRule"}},
        {"Combined", 0, {"class StrovaHaveFaultRule"}},
    };
    for (const Case &c : cases) {
        // The list is filled afresh for each name: the second round expects just its own failing
        // class and not the one left from the first.
        EXPECT_EQ(classifier.IsFlavour(cc, Text(c.name), &failed), c.answer) << c.name;
        EXPECT_EQ(Names(failed), c.failed) << c.name;
        EXPECT_TRUE(reporter.writes.empty());
    }
    // Unknown and null names: no, and the list is left as it was.
    EXPECT_EQ(classifier.IsFlavour(cc, Text("Nothing"), &failed), 0);
    EXPECT_EQ(Names(failed), (std::vector<std::string>{"class StrovaHaveFaultRule"}));
    EXPECT_EQ(classifier.IsFlavour(cc, nullptr, &failed), 0);
    // IsFlavour leaves its records behind, as the last check of this test shows. None are left
    // from the "Combined" round here, so the context is emptied even when no flavour is found.
    EXPECT_EQ(cc->appliedRules()->Count(), 0);
    EXPECT_EQ(classifier.FlavourNamed(nullptr), nullptr);
    EXPECT_EQ(classifier.FlavourNamed(Text("multi-block")), nullptr);

    // A flavour all of whose rules pass.
    StrovaFlavour *passing = new StrovaFlavour();
    passing->name(Text("Passing"));
    passing->registerRule(new StrovaPassRule());
    // Goes into the classifier's own set, so the flavour is found by name like the standard ones
    // and is not deleted here. The list still holds a name from before and has to come back empty.
    classifier.Flavours()->operator+=(passing);
    EXPECT_EQ(classifier.IsFlavour(cc, Text("Passing"), &failed), 1);
    EXPECT_EQ(failed.Count(), 0);
    EXPECT_EQ(cc->appliedRules()->Count(), 1);
}

} // namespace
