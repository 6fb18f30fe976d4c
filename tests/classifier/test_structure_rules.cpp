// The validator's structure rules: block counts and names, the trailer's code version, block
// units against units and horizons, faults bounding block units, the grids of the walk and
// their refinements; their verdicts, their reuse of earlier verdicts, what they load and their
// report texts.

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
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaClassificationContext.h"
#include "StrovaClassificationResult.h"
#include "StrovaFaultLimitRule.h"
#include "StrovaGeometry.h"
#include "StrovaGeometryUnit.h"
#include "StrovaGrid.h"
#include "StrovaHaveFaultRule.h"
#include "StrovaHorizon.h"
#include "StrovaLGRIDRule.h"
#include "StrovaLayerToUnitRule.h"
#include "StrovaLogicalOrder.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaMultiBlockRule.h"
#include "StrovaNoGlobalsRule.h"
#include "StrovaOneBUPerURule.h"
#include "StrovaPassRule.h"
#include "StrovaPreV30ValidatorRule.h"
#include "StrovaProperty.h"
#include "StrovaRefIdRule.h"
#include "StrovaSection.h"
#include "StrovaSplitNodesRule.h"
#include "StrovaUnit.h"
#include "StrovaUnitNameRule.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include <locale.h>

namespace {

// The result keeps one entry for each call the rule made to the reporter, so a comparison also
// fixes how the text is divided, not just the joined text. A rule that merged its label and value
// into one write would fail here although the report reads the same.
std::vector<std::string> Printed(StrovaRule &rule)
{
    RecordingReporter reporter;
    rule.print(&reporter);
    return reporter.writes;
}

// A locale whose decimal point is a comma, or null when none is installed.
const char *CommaLocaleName()
{
    // Tried in order, first match wins. The names are literals in a static array, so the returned
    // pointer stays valid for as long as the program runs and needs no freeing.
    static const char *const candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"};
    for (const char *name : candidates) {
        // newlocale builds a separate locale object, so probing a name leaves the process's own
        // locale untouched. A null result means that this name is not installed, and the next one
        // is tried.
        locale_t l = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
        if (l == static_cast<locale_t>(nullptr))
            continue;
        freelocale(l);
        return name;
    }
    return nullptr;
}

// The scratch directory and a new "North" model of the test's context, with builders for the
// objects the rules look at.
class StructureRulesTest : public ModelFileTest
{
public:
    // Public, so that the case tables' builders can reach the test through a reference.
    void SetUp() override
    {
        ModelFileTest::SetUp();
        context.SetAutoBackup(0);
        reading.SetAutoBackup(0);
        // The test holds the model by a plain pointer. Table-driven tests delete it and assign a
        // new one for each case, so whatever it points to at the end is what TearDown deletes. A
        // test that replaces it must assign the new model straight away.
        model = NewNorth();
    }

    // Runs even when an ASSERT ends a test early, so the model is released on that path too. The
    // model goes before the base class tears down, the reverse of the order in SetUp.
    void TearDown() override
    {
        delete model;
        model = nullptr;
        ModelFileTest::TearDown();
    }

    // The rule's code for the model (the test's by default) under a fresh classification
    // context; rules report nothing themselves.
    STVERR Apply(StrovaRule &rule, StrovaModel *on, const char *path = nullptr)
    {
        RecordingReporter reporter;
        // A new context for each call means that no verdict is on record, so the rule has to
        // evaluate the model itself. Tests of reuse therefore build their own context instead of
        // calling Apply. Both the model and the path may be null, which some cases use on purpose.
        StrovaClassificationContext cc(on, path, &reporter);
        // A code of 0 says the rule holds and -1 that it fails, throughout the tables below.
        STVERR code = rule.apply(&cc);
        EXPECT_TRUE(reporter.writes.empty()) << rule.ClassName() << " wrote " << reporter.Text();
        return code;
    }
    // Reads the member at the time of the call, so after a case has replaced the model the rule
    // sees the new one.
    STVERR Apply(StrovaRule &rule) { return Apply(rule, model); }

    // This builder and the ones after it return a pointer for further wiring only. The new object
    // is tied to the current model through its constructor, and no test deletes it.
    StrovaUnit *AddUnit(const char *name) { return new StrovaUnit(Text(name), model); }
    StrovaBlock *AddBlock(const char *name) { return new StrovaBlock(Text(name), model); }
    // A block unit without a grid.
    StrovaBlockUnit *AddBlockUnit(StrovaBlock *b, StrovaUnit *u) { return new StrovaBlockUnit(b, u); }
    // A block unit whose first grid geometry has regular axes of 3 x 3 x 3 nodes.
    StrovaBlockUnit *AddGriddedBlockUnit(StrovaBlock *b, StrovaUnit *u)
    {
        return new StrovaBlockUnit(StrovaCoordinateSystem::LDF, b, u, 0.0f, 1.0f, 0, 3, 0.0f, 1.0f, 0, 3, 0.0f, 1.0f, 0,
                                   3, -999.0f);
    }
    // A grid geometry of the model's own, regular axes of 3 x 3 x 3 nodes.
    StrovaGeometry *AddGlobal()
    {
        StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 3, nullptr,
                                          0.0f, 1.0f, 0, 3, 0.0f, 1.0f, 0, 3);
        StrovaGeometry *geometry = new StrovaGeometry(model, grid, -999.0f);
        // A separate step from construction: it puts the geometry among the model's own grids,
        // which the rules tell apart from grids that belong to block units.
        model->AddGeometry(geometry);
        return geometry;
    }
    StrovaSection *AddSection(const char *name, StrovaSurface::SurfaceType type)
    {
        return new StrovaSection(StrovaCoordinateSystem::LUF, Text(name), model, type, 0, 2, 0, 2, -999.0f);
    }
    // The section as a side of the block unit's first macro volume.
    static void Bound(StrovaBlockUnit *blockUnit, StrovaSection *section, int volume = 0)
    {
        // Volume 0 is there as soon as the block unit is made. A higher number needs a matching
        // AddMacroVolume call first, as in the fault case that bounds the second volume.
        blockUnit->NthMacroVolume(volume)->AddBlockUnitSide(new StrovaBlockUnitSide(section));
    }
    static StrovaProperty *AddProperty(StrovaGeometry *geometry, const char *name)
    {
        // Eight values because the property is cell centered: 3 nodes along an axis enclose 2
        // cells, and 2 x 2 x 2 is 8. A grid of another size would need an array of another length.
        // The array is handed to the property and not freed here.
        return new StrovaProperty(geometry, Text(name), Text("index"), Text("none"), -1.0f,
                                  new float[8]{1, 2, 3, 4, 5, 6, 7, 8}, StrovaProperty::CELL_CENTERED);
    }
    // Column (1, 1) made a split line, which makes the geometry's vertex type one.
    static void Split(StrovaGeometry *geometry)
    {
        // Column (1, 1) is the middle of the 3 x 3 columns, and the array holds one value for each
        // of its 3 nodes. The helper thus suits only the grid sizes that the builders above
        // produce.
        geometry->SetZValue(1, 1, new float[3]{10, 20, 30});
        geometry->SetCornerNode(1, 1, 1, 0, 9, 8, 7);
    }
    static void CoordinateLine(StrovaGeometry *geometry)
    {
        // Gives the grid explicit line geometry in place of plain regular axes, but no split. The
        // split rule is expected to treat such a grid as unsplit, which makes it the counterpart
        // to the helper above.
        geometry->SetCoordinateLine(1, 0, 0, 0, 1000, 100, 0, 1100, nullptr);
    }

    // The model saved in binary form at version 36 as the file name and opened again in the reading
    // context with delayed loading of geometry and property data and without its wireframes.
    std::unique_ptr<StrovaModel> SaveAndReopen(const std::string &name)
    {
        std::string path = Path(name);
        // Only an EXPECT, because gtest's ASSERT macros return without a value and cannot be used
        // in a function that returns one. After a failed save the reopening still runs, so callers
        // check the returned pointer for null before using it.
        EXPECT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
        // Both switches are set before the file is opened, since they decide what the opening
        // reads at once and what it leaves for later.
        reading.SetLoadOnDemand(1);
        reading.SetLoadOnDemand2(1);
        return std::unique_ptr<StrovaModel>(StrovaModel::UnarchiveModel(&reading, Text(path)));
    }

    // A second context, so that a reopened model shares no loading settings with the one that was
    // saved. As a member it outlives the models that SaveAndReopen returns, which are locals of
    // the test bodies.
    StrovaContext reading;
    StrovaModel *model = nullptr;
};

// --- Report texts ------------------------------------------------------------------------------

TEST_F(StructureRulesTest, PrintsWriteEachPieceOnItsOwn)
{
    using W = std::vector<std::string>;
    struct Case
    {
        // A factory instead of a rule, so that the table can stay const and each case gets a new
        // object, which the loop takes into a unique_ptr.
        std::function<StrovaRule *()> make;
        W writes;
    };
    // A rule with a setting writes label, value and newline apart. The split-nodes rule differs:
    // it writes two pieces, and the closing bracket and newline travel with the value. The odd
    // settings show how flags are read: a pass of 7 prints TRUE, as does the default, while
    // wantSplits of 2 prints false, as 0 does. The version rules print 36 when made without an
    // argument.
    const Case cases[] = {
        {[] { return new StrovaAndUpVersionRule(30); }, W{"StrovaAndUpVersionRule: version >= ", "30", "\n"}},
        {[] { return new StrovaAndUpVersionRule(); }, W{"StrovaAndUpVersionRule: version >= ", "36", "\n"}},
        {[] { return new StrovaBeforeVersionRule(-4); }, W{"StrovaBeforeVersionRule: version < ", "-4", "\n"}},
        {[] { return new StrovaBeforeVersionRule(); }, W{"StrovaBeforeVersionRule: version < ", "36", "\n"}},
        {[] { return new StrovaPreV30ValidatorRule(); },
         W{"StrovaPreV30ValidatorRule: toleranceFactor = ", "100.000000000000000", "\n"}},
        {[] { return new StrovaPassRule(); }, W{"StrovaPassRule: pass = ", "TRUE", "\n"}},
        {[] { return new StrovaPassRule(7); }, W{"StrovaPassRule: pass = ", "TRUE", "\n"}},
        {[] { return new StrovaPassRule(0); }, W{"StrovaPassRule: pass = ", "FALSE", "\n"}},
        {[] { return new StrovaBlockAndUnitNumbersRule(12); },
         W{"StrovaBlockAndUnitNumbersRule: nBlocks == ", "12", "\n"}},
        {[] { return new StrovaBlockAndUnitNumbersNOrMoreRule(0); },
         W{"StrovaBlockAndUnitNumbersNOrMoreRule: nBlocks >= ", "0", "\n"}},
        {[] { return new StrovaBlockNameRule(); }, W{"StrovaBlockNameRule:\n"}},
        {[] { return new StrovaUnitNameRule(); }, W{"StrovaUnitNameRule:\n"}},
        {[] { return new StrovaBUHRule(); }, W{"StrovaBUHRule:\n"}},
        {[] { return new StrovaFaultLimitRule(); }, W{"StrovaFaultLimitRule:\n"}},
        {[] { return new StrovaHaveFaultRule(); }, W{"StrovaHaveFaultRule:\n"}},
        {[] { return new StrovaLayerToUnitRule(); }, W{"StrovaLayerToUnitRule:\n"}},
        {[] { return new StrovaLGRIDRule(); }, W{"StrovaLGRIDRule:\n"}},
        {[] { return new StrovaMultiBlockRule(); }, W{"StrovaMultiBlockRule:\n"}},
        {[] { return new StrovaNoGlobalsRule(); }, W{"StrovaNoGlobalsRule:\n"}},
        {[] { return new StrovaOneBUPerURule(); }, W{"StrovaOneBUPerURule:\n"}},
        {[] { return new StrovaRefIdRule(); }, W{"StrovaRefIdRule:\n"}},
        {[] { return new StrovaSplitNodesRule(1); }, W{"StrovaSplitNodesRule:wantSplits=(", "true)\n"}},
        {[] { return new StrovaSplitNodesRule(0); }, W{"StrovaSplitNodesRule:wantSplits=(", "false)\n"}},
        {[] { return new StrovaSplitNodesRule(2); }, W{"StrovaSplitNodesRule:wantSplits=(", "false)\n"}},
    };
    for (const Case &c : cases) {
        std::unique_ptr<StrovaRule> rule(c.make());
        EXPECT_EQ(Printed(*rule), c.writes) << rule->ClassName();
    }
}

TEST_F(StructureRulesTest, ToleranceFactorPrintsFifteenDecimalsWithAPointInAnyLocale)
{
    StrovaPreV30ValidatorRule rule;
    EXPECT_EQ(rule.toleranceFactor(), 100.0);
    rule.toleranceFactor(2.5);
    EXPECT_EQ(rule.toleranceFactor(), 2.5);
    const std::vector<std::string> expected{"StrovaPreV30ValidatorRule: toleranceFactor = ", "2.500000000000000", "\n"};
    EXPECT_EQ(Printed(rule), expected);
    // Sixteen decimals go in and fifteen come out: the last digit, 6, rounds the 5 before it up,
    // so ...0123456 is printed as ...012346. The value 2.5 above shows the other side, padding
    // with zeros to the same length.
    rule.toleranceFactor(0.1234567890123456);
    EXPECT_EQ(Printed(rule)[1], "0.123456789012346");

    const char *comma = CommaLocaleName();
    // GTEST_SKIP leaves the test here, so the checks that need no special locale come first and
    // have already run.
    if (comma == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    // Copied into a string because the buffer behind setlocale's result may be overwritten by the
    // next call to it, and the name is needed again for the restore.
    std::string savedC = setlocale(LC_ALL, nullptr);
    std::locale savedCpp = std::locale();
    // The C and the C++ locale are both switched, so that the comma would show whether the number
    // is formatted through printf or through a stream.
    setlocale(LC_ALL, comma);
    std::locale::global(std::locale(comma));
    rule.toleranceFactor(2.5);
    // The text is captured here and compared only after the restore, so gtest reports under the
    // usual locale.
    std::vector<std::string> underComma = Printed(rule);
    // The C++ locale goes back first. Setting a named global locale also resets the C locale, so
    // the setlocale call has to come last to leave exactly the saved C setting in place.
    std::locale::global(savedCpp);
    setlocale(LC_ALL, savedC.c_str());
    EXPECT_EQ(underComma, expected);
}

// --- Reuse -------------------------------------------------------------------------------------

TEST_F(StructureRulesTest, ReusingRulesTakeOverAnEarlierVerdictTheOthersEvaluate)
{
    // On the empty model each rule gives its own verdict; a contrary verdict recorded for an
    // equal rule is given back by the rules that reuse and ignored by the five that evaluate.
    struct Case
    {
        std::function<StrovaRule *()> make;
        // The verdict on an empty model without a path. Most rules hold there for want of anything
        // to object to. The have-fault rule fails because it demands a fault, and the at-least-30
        // version rule fails because there is no file to take a version from.
        STVERR own;
        bool reuses;
    };
    const Case cases[] = {
        {[] { return new StrovaBlockAndUnitNumbersNOrMoreRule(0); }, 0, true},
        {[] { return new StrovaBlockNameRule(); }, 0, true},
        {[] { return new StrovaUnitNameRule(); }, 0, true},
        {[] { return new StrovaBUHRule(); }, 0, true},
        {[] { return new StrovaFaultLimitRule(); }, 0, true},
        {[] { return new StrovaHaveFaultRule(); }, -1, true},
        {[] { return new StrovaLayerToUnitRule(); }, 0, true},
        {[] { return new StrovaLGRIDRule(); }, 0, true},
        {[] { return new StrovaMultiBlockRule(); }, 0, true},
        {[] { return new StrovaNoGlobalsRule(); }, 0, true},
        {[] { return new StrovaOneBUPerURule(); }, 0, true},
        {[] { return new StrovaRefIdRule(); }, 0, true},
        {[] { return new StrovaSplitNodesRule(1); }, 0, true},
        {[] { return new StrovaBlockAndUnitNumbersRule(0); }, 0, false},
        {[] { return new StrovaAndUpVersionRule(30); }, -1, false},
        {[] { return new StrovaBeforeVersionRule(30); }, 0, false},
        {[] { return new StrovaPreV30ValidatorRule(); }, 0, false},
        {[] { return new StrovaPassRule(); }, 0, false},
    };
    for (const Case &c : cases) {
        // Two distinct objects of the same class and setting. Taking over the verdict must
        // therefore rest on what the rules are, not on their address. They are declared before the
        // context that refers to them, and so outlive it.
        std::unique_ptr<StrovaRule> recorded(c.make()), asked(c.make());
        RecordingReporter reporter;
        StrovaClassificationContext cc(model, nullptr, &reporter);
        // Asked first while nothing is on record, which proves the rule's own verdict. Without
        // this step a rule whose own answer equalled the recorded one would look as if it had
        // reused it.
        EXPECT_EQ(asked->apply(&cc), c.own) << asked->ClassName() << " on its own";
        // The opposite of the rule's own verdict, so the two sources cannot be confused. The
        // have-fault rule gives -1 by itself, has 0 recorded and must then answer 0; the
        // at-least-30 version rule also gives -1 and has 0 recorded, but must stay at -1.
        STVERR contrary = c.own == 0 ? -1 : 0;
        cc.registerAppliedRule(new StrovaClassificationResult(recorded.get(), contrary));
        EXPECT_EQ(asked->apply(&cc), c.reuses ? contrary : c.own) << asked->ClassName();
        EXPECT_TRUE(reporter.writes.empty());
    }
}

TEST_F(StructureRulesTest, OnlyAVerdictOfTheSameSettingIsTakenOver)
{
    // Three blocks: at least 2 holds; a recorded failure of "at least 3" must not leak to it.
    for (int i = 0; i < 3; i++)
        AddBlock("B");
    // Pairs of one class with different settings. The verdicts recorded below are false on
    // purpose: with three blocks "at least 3" would really hold, and a model without grids
    // satisfies either split setting. An answer of -1 from the second rule of a pair could only
    // come from the record.
    StrovaBlockAndUnitNumbersNOrMoreRule three(3), two(2);
    StrovaSplitNodesRule noSplits(0), splits(1);
    RecordingReporter reporter;
    StrovaClassificationContext cc(model, nullptr, &reporter);
    cc.registerAppliedRule(new StrovaClassificationResult(&three, -1));
    cc.registerAppliedRule(new StrovaClassificationResult(&noSplits, -1));
    EXPECT_EQ(two.apply(&cc), 0);
    EXPECT_EQ(splits.apply(&cc), 0);
}

// --- Block counts and names --------------------------------------------------------------------

TEST_F(StructureRulesTest, BlockCountsExactlyOrAtLeast)
{
    struct Case
    {
        int blocks;
        // Selects the rule: true for "at least", false for "exactly".
        bool orMore;
        int wanted;
        STVERR expected;
    };
    // The two rules part where there are more blocks than wanted: 3 blocks against 2 satisfy "at
    // least" but not "exactly". They agree at equality, 3 against 3, and below it, 3 against 4,
    // where both fail. Zero wanted is a legal setting that an empty model meets under both.
    const Case cases[] = {
        {0, false, 1, -1}, {0, true, 1, -1}, {0, false, 0, 0}, {0, true, 0, 0},  {3, true, 2, 0},
        {3, false, 2, -1}, {3, false, 3, 0}, {3, true, 3, 0},  {3, true, 4, -1}, {3, false, 4, -1},
    };
    for (const Case &c : cases) {
        std::unique_ptr<StrovaModel> m(NewNorth());
        // All blocks carry the same name, which is fine here because these rules count and do not
        // look at names.
        for (int i = 0; i < c.blocks; i++)
            new StrovaBlock(Text("B"), m.get());
        std::unique_ptr<StrovaRule> rule;
        if (c.orMore)
            rule.reset(new StrovaBlockAndUnitNumbersNOrMoreRule(c.wanted));
        else
            rule.reset(new StrovaBlockAndUnitNumbersRule(c.wanted));
        EXPECT_EQ(Apply(*rule, m.get()), c.expected)
            << c.blocks << " blocks against " << rule->ClassName() << "(" << c.wanted << ")";
    }
    // A null model counts as one with zero blocks instead of being an error: "exactly 0" holds and
    // "at least 1" fails.
    StrovaBlockAndUnitNumbersRule none(0);
    StrovaBlockAndUnitNumbersNOrMoreRule oneOrMore(1);
    EXPECT_EQ(Apply(none, nullptr), 0) << "no model has no blocks";
    EXPECT_EQ(Apply(oneOrMore, nullptr), -1);
    EXPECT_EQ(oneOrMore.getBlocks(), 1);
}

TEST_F(StructureRulesTest, BlockAndUnitNamesMustDiffer)
{
    // A null entry is a name without text, which equals no other.
    struct Case
    {
        std::vector<const char *> names;
        STVERR expected;
    };
    // The comparison is exact. "A" and "a" differ by case, and "Ab" does not clash with "A" or
    // "b". A nameless entry neither matches another nameless one nor ends the search: in "A",
    // none, "A" the two outer names still collide. In the last row the clash is between the third
    // and fifth names, so comparing with the first or with the direct neighbour would miss it.
    const Case cases[] = {
        {{"A", "B", "A"}, -1},           {{"A", "a"}, 0},           {{}, 0},
        {{nullptr, nullptr}, 0},         {{"A", nullptr, "A"}, -1}, {{"Ab", "A", "b"}, 0},
        {{"B", "A", "C", "D", "C"}, -1},
    };
    for (const Case &c : cases) {
        std::unique_ptr<StrovaModel> blocks(NewNorth()), units(NewNorth());
        std::string list;
        for (const char *name : c.names) {
            // The cast hands the pointer on unchanged, so a null entry reaches the constructor as
            // null. The same names go to blocks in one model and to units in the other, letting
            // one table serve both rules.
            new StrovaBlock(const_cast<char *>(name), blocks.get());
            new StrovaUnit(const_cast<char *>(name), units.get());
            list += name != nullptr ? std::string(name) + " " : "(none) ";
        }
        StrovaBlockNameRule blockNames;
        StrovaUnitNameRule unitNames;
        EXPECT_EQ(Apply(blockNames, blocks.get()), c.expected) << "blocks " << list;
        EXPECT_EQ(Apply(unitNames, units.get()), c.expected) << "units " << list;
        // Each rule reads its own kind only.
        EXPECT_EQ(Apply(blockNames, units.get()), 0) << list;
        // The units rule is given the model that holds only blocks, and the blocks rule above the
        // one that holds only units. Both must hold even for lists with duplicates.
        EXPECT_EQ(Apply(unitNames, blocks.get()), 0) << list;
    }
}

// --- Versions ----------------------------------------------------------------------------------

TEST_F(StructureRulesTest, VersionRulesReadTheTrailerOfTheModelFile)
{
    std::string binary = Path("binary.bin"), text = Path("text.txt"), cut = Path("cut.bin"),
                handMade = Path("hand.bin"), missing = Path("missing.bin");
    ASSERT_EQ(model->ArchiveModel(Text(binary), 1, 36), 1);
    ASSERT_EQ(model->ArchiveModel(Text(text), 0, 36), 1);
    // The saved bytes up to the trailer: a model file as written before trailers were.
    std::string bytes = ReadFileBytes(binary);
    size_t trailer = bytes.find("written by code version ");
    // Without this guard a missing trailer would go unnoticed, since substr with npos returns the
    // whole string and the cut file would equal the full one.
    ASSERT_NE(trailer, std::string::npos);
    WriteFileBytes(cut, bytes.substr(0, trailer));
    WriteFileBytes(handMade, "no trailer in these bytes at all, only words and words and more words\n");
    // Checks the inputs before the rules are judged by them: the full file reports 36 and the cut
    // one -1, the code for an unknown version.
    ASSERT_EQ(model->Context()->SoftwareVersion(Text(binary)), 36);
    ASSERT_EQ(model->Context()->SoftwareVersion(Text(cut)), -1);

    enum Kind
    {
        AndUp,
        Before
    };
    struct Case
    {
        const std::string *path;
        Kind kind;
        int version; // -1: the default
        STVERR expected;
    };
    // The saved files carry 36, so "at least 30" holds and "before 30" fails, and with 37 it is
    // the other way round. The default of 36 sits on the boundary: 36 >= 36 holds and 36 < 36 does
    // not. An unknown version behaves like the number -1, so it fails even "at least 0" and passes
    // even "before 0". That covers the cut file, the file of plain words and the missing file
    // alike.
    const Case cases[] = {
        {&binary, AndUp, 30, 0},    {&binary, Before, 30, -1},  {&text, AndUp, 30, 0},     {&text, Before, 30, -1},
        {&binary, AndUp, -1, 0},    {&binary, Before, -1, -1},  {&binary, AndUp, 37, -1},  {&binary, Before, 37, 0},
        {&cut, AndUp, 30, -1},      {&cut, Before, 30, 0},      {&cut, AndUp, 0, -1},      {&cut, Before, -1, 0},
        {&handMade, AndUp, 30, -1}, {&handMade, Before, 30, 0}, {&missing, AndUp, 30, -1}, {&missing, Before, 30, 0},
        {&missing, AndUp, 0, -1},   {&missing, Before, 0, 0},
    };
    for (const Case &c : cases) {
        std::unique_ptr<StrovaVersionRule> rule;
        // A negative version in the table stands for the constructor without an argument, so a
        // negative setting cannot be passed to a rule through this table.
        if (c.kind == AndUp)
            rule.reset(c.version < 0 ? new StrovaAndUpVersionRule() : new StrovaAndUpVersionRule(c.version));
        else
            rule.reset(c.version < 0 ? new StrovaBeforeVersionRule() : new StrovaBeforeVersionRule(c.version));
        EXPECT_EQ(Apply(*rule, model, c.path->c_str()), c.expected)
            << rule->ClassName() << "(" << rule->version() << ") on " << *c.path;
    }

    // Without a path or a model there is no file to read: the version is unknown.
    StrovaAndUpVersionRule andUp(0);
    StrovaBeforeVersionRule before(1000);
    EXPECT_EQ(Apply(andUp, model, nullptr), -1);
    EXPECT_EQ(Apply(before, model, nullptr), 0);
    // The file exists and carries 36, which would satisfy "at least 0". The failure therefore
    // shows that the version is not taken from the path when there is no model.
    EXPECT_EQ(Apply(andUp, nullptr, binary.c_str()), -1);
    EXPECT_EQ(Apply(before, nullptr, binary.c_str()), 0);
}

TEST_F(StructureRulesTest, PreV30AndPassRulesNeedNoFile)
{
    StrovaPreV30ValidatorRule preV30;
    EXPECT_EQ(preV30.version(), 36);
    // This rule holds whatever it is given: a model without a path, a path to no file, or neither.
    // The check on the missing file afterwards makes sure that applying it did not create one.
    EXPECT_EQ(Apply(preV30, model, nullptr), 0);
    EXPECT_EQ(Apply(preV30, model, Path("missing.bin").c_str()), 0);
    EXPECT_EQ(Apply(preV30, nullptr, nullptr), 0);
    EXPECT_FALSE(FileExists(Path("missing.bin")));

    struct Case
    {
        short pass;
        STVERR expected;
    };
    // The flag and the verdict run in opposite directions: a pass of 0 gives -1, and the nonzero
    // values, negative included, give 0. The model makes no difference, hence the second
    // application without one.
    const Case cases[] = {{0, -1}, {1, 0}, {2, 0}, {-1, 0}};
    for (const Case &c : cases) {
        StrovaPassRule rule(c.pass);
        EXPECT_EQ(Apply(rule, model, nullptr), c.expected) << c.pass;
        EXPECT_EQ(Apply(rule, nullptr, nullptr), c.expected) << c.pass;
    }
    StrovaPassRule byDefault;
    EXPECT_EQ(Apply(byDefault), 0);
}

// --- Block units, units and horizons -----------------------------------------------------------

TEST_F(StructureRulesTest, UnitsAndBlocksNeedTheirBlockUnits)
{
    struct Case
    {
        const char *what;
        std::function<void(StructureRulesTest &)> build;
        // One rule wants exactly one block unit for each unit and does not mind bare blocks. The
        // other wants at least one for each unit and for each block, and accepts several for one
        // unit.
        STVERR onePerUnit, multiBlock;
    };
    const Case cases[] = {
        {"empty model", [](StructureRulesTest &) {}, 0, 0},
        {"unit without block unit",
         [](StructureRulesTest &t) {
             // U1 is served and U2 is not, which breaks both rules: zero block units is neither
             // exactly one nor at least one.
             t.AddBlockUnit(t.AddBlock("B1"), t.AddUnit("U1"));
             t.AddUnit("U2");
         },
         -1, -1},
        {"one block unit per unit",
         [](StructureRulesTest &t) {
             StrovaBlock *b = t.AddBlock("B1");
             t.AddBlockUnit(b, t.AddUnit("U1"));
             t.AddBlockUnit(b, t.AddUnit("U2"));
         },
         0, 0},
        {"a unit across two blocks",
         [](StructureRulesTest &t) {
             // U1 ends up with two block units, one in each block. That is too many for the
             // one-per-unit rule, while the multi-block rule finds both blocks and the unit
             // served.
             StrovaUnit *u = t.AddUnit("U1");
             t.AddBlockUnit(t.AddBlock("B1"), u);
             t.AddBlockUnit(t.AddBlock("B2"), u);
         },
         -1, 0},
        {"a block without block unit",
         [](StructureRulesTest &t) {
             // The only unit has its one block unit, so the one-per-unit rule holds. B2 has none,
             // so the multi-block rule fails.
             t.AddBlockUnit(t.AddBlock("B1"), t.AddUnit("U1"));
             t.AddBlock("B2");
         },
         0, -1},
        {"blocks but no units", [](StructureRulesTest &t) { t.AddBlock("B1"); }, 0, -1},
    };
    for (const Case &c : cases) {
        // Each case starts from an empty model. The builders and the default Apply read the
        // member, so replacing it here is enough to redirect them all.
        delete model;
        model = NewNorth();
        c.build(*this);
        StrovaOneBUPerURule onePerUnit;
        StrovaMultiBlockRule multiBlock;
        EXPECT_EQ(Apply(onePerUnit), c.onePerUnit) << c.what;
        EXPECT_EQ(Apply(multiBlock), c.multiBlock) << c.what;
    }
}

TEST_F(StructureRulesTest, HorizonSurfacesJoinBlockUnitsOfTheUnitsBesideTheirHorizon)
{
    // Column from the base: Lower, H, Upper; block units of one block in each unit, and a block
    // unit of a unit outside the column.
    enum Pick
    {
        // The enumerators double as indices into the picks array below, with None selecting its
        // null entry. The two lists must be kept in the same order.
        None,
        OfLower,
        OfUpper,
        OfOther
    };
    struct Case
    {
        Pick above, below;
        // Whether the horizon itself is placed in the column. Without it the units have no horizon
        // between them, and even a surface with the right block units on both sides fails.
        bool inOrder;
        STVERR expected;
    };
    // One correct side is enough. Upper above with nothing below holds, and so does Upper above
    // with a block unit of the outside unit below. The surface fails when neither side matches:
    // with the two swapped, with both empty, or with both from the outside unit.
    const Case cases[] = {
        {OfUpper, OfLower, true, 0}, {OfUpper, None, true, 0},     {None, OfLower, true, 0},
        {OfUpper, OfOther, true, 0}, {OfOther, OfLower, true, 0},  {OfLower, OfUpper, true, -1},
        {None, None, true, -1},      {OfOther, OfOther, true, -1}, {OfUpper, OfLower, false, -1},
    };
    for (const Case &c : cases) {
        delete model;
        model = NewNorth();
        StrovaBlock *b = AddBlock("B1");
        StrovaUnit *lower = AddUnit("Lower"), *upper = AddUnit("Upper"), *other = AddUnit("Other");
        StrovaBlockUnit *picks[] = {nullptr, AddBlockUnit(b, lower), AddBlockUnit(b, upper), AddBlockUnit(b, other)};
        StrovaHorizon *h = new StrovaHorizon(Text("H"), model);
        StrovaLogicalOrder *order = model->LogicalOrder();
        // Each insertion goes on top of the last, so the calls run from the base upwards and their
        // order is the column. The third unit is never inserted, which is what puts it outside.
        order->InsertAtTop(lower);
        if (c.inOrder)
            order->InsertAtTop(h);
        order->InsertAtTop(upper);
        // A good surface first, so that the case's surface decides.
        StrovaBlockUnitHorizonSurface *good = new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, h, 0, 2, 0,
                                                                                2, -999.0f, StrovaSurface::HORIZON);
        good->SetBlockUnitAboveMe(picks[OfUpper]);
        good->SetBlockUnitBelowMe(picks[OfLower]);
        StrovaBlockUnitHorizonSurface *surface = new StrovaBlockUnitHorizonSurface(
            StrovaCoordinateSystem::LUF, h, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
        surface->SetBlockUnitAboveMe(picks[c.above]);
        surface->SetBlockUnitBelowMe(picks[c.below]);
        StrovaBUHRule rule;
        EXPECT_EQ(Apply(rule), c.expected) << "above " << c.above << " below " << c.below << " in order " << c.inOrder;
    }
}

TEST_F(StructureRulesTest, HorizonSurfacesOfAnEmptyLogicalOrderFail)
{
    StrovaBUHRule rule;
    EXPECT_EQ(Apply(rule), 0) << "a model without horizon surfaces";
    StrovaHorizon *h = new StrovaHorizon(Text("H"), model);
    EXPECT_EQ(Apply(rule), 0) << "a horizon without surfaces";
    StrovaBlockUnit *bu = AddBlockUnit(AddBlock("B1"), AddUnit("U1"));
    StrovaBlockUnitHorizonSurface *surface =
        new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, h, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
    // Both sides are filled, so the failure that follows cannot be put down to a missing block
    // unit. With nothing in the logical order the horizon has no neighbouring units for either
    // side to match.
    surface->SetBlockUnitAboveMe(bu);
    surface->SetBlockUnitBelowMe(bu);
    EXPECT_EQ(Apply(rule), -1);
    EXPECT_EQ(model->LogicalOrder()->Count(), 0) << "the rule changes no order";
}

// --- Faults ------------------------------------------------------------------------------------

TEST_F(StructureRulesTest, FaultSectionsMustExistAndBoundBlockUnits)
{
    struct Case
    {
        const char *what;
        std::function<void(StructureRulesTest &)> build;
        // The first rule asks whether the model has a fault at all, the second whether each fault
        // lies on a side of some block unit. A model without faults therefore fails the first and
        // passes the second, and a lease boundary does not count as a fault for either.
        STVERR haveFault, faultLimit;
    };
    const Case cases[] = {
        {"no sections", [](StructureRulesTest &) {}, -1, 0},
        {"a lease boundary only", [](StructureRulesTest &t) { t.AddSection("L1", StrovaSurface::LEASE_BOUNDARY); }, -1,
         0},
        {"a fault on a side",
         [](StructureRulesTest &t) {
             Bound(t.AddBlockUnit(t.AddBlock("B1"), t.AddUnit("U1")), t.AddSection("F1", StrovaSurface::FAULT));
         },
         0, 0},
        {"a fault on no side",
         [](StructureRulesTest &t) {
             // The fault exists, so the first rule holds, but no block unit side refers to it and
             // the second fails.
             t.AddBlockUnit(t.AddBlock("B1"), t.AddUnit("U1"));
             t.AddSection("F1", StrovaSurface::FAULT);
         },
         0, -1},
        {"an auxiliary section on no side beside a bounding fault",
         [](StructureRulesTest &t) {
             // The auxiliary section is on no side and is made before the fault. The limit rule
             // has to pass over it without failing and go on to the fault that follows.
             StrovaBlockUnit *bu = t.AddBlockUnit(t.AddBlock("B1"), t.AddUnit("U1"));
             t.AddSection("A1", StrovaSurface::AUXILLIARY);
             Bound(bu, t.AddSection("F1", StrovaSurface::FAULT));
         },
         0, 0},
        {"the second of two faults on no side",
         [](StructureRulesTest &t) {
             // A bounded first fault does not settle the matter. The rule has to go on to F2,
             // which is on no side.
             StrovaBlockUnit *bu = t.AddBlockUnit(t.AddBlock("B1"), t.AddUnit("U1"));
             Bound(bu, t.AddSection("F1", StrovaSurface::FAULT));
             t.AddSection("F2", StrovaSurface::FAULT);
         },
         0, -1},
        {"faults on the second volume and on a later unit's block unit",
         [](StructureRulesTest &t) {
             // The search has to go deep to find both faults. F2 is the second side of the second
             // volume, behind a lease boundary, and F1 hangs on the block unit of the second unit.
             // Stopping at the first volume, side or unit would report one of them as unbounded.
             StrovaBlock *b = t.AddBlock("B1");
             StrovaBlockUnit *first = t.AddBlockUnit(b, t.AddUnit("U1"));
             first->AddMacroVolume();
             StrovaSection *f1 = t.AddSection("F1", StrovaSurface::FAULT);
             StrovaSection *f2 = t.AddSection("F2", StrovaSurface::FAULT);
             Bound(first, t.AddSection("L1", StrovaSurface::LEASE_BOUNDARY), 1);
             Bound(first, f2, 1);
             Bound(t.AddBlockUnit(b, t.AddUnit("U2")), f1);
         },
         0, 0},
    };
    for (const Case &c : cases) {
        delete model;
        model = NewNorth();
        c.build(*this);
        StrovaHaveFaultRule haveFault;
        StrovaFaultLimitRule faultLimit;
        EXPECT_EQ(Apply(haveFault), c.haveFault) << c.what;
        EXPECT_EQ(Apply(faultLimit), c.faultLimit) << c.what;
    }
}

// --- Grids of the walk -------------------------------------------------------------------------

TEST_F(StructureRulesTest, GridRulesOverTheModelsAndTheBlockUnitsGrids)
{
    // Columns: layer-to-unit, no-globals, LGRID, reference identifiers, split nodes wanted
    // 1, 0 and 2.
    struct Codes
    {
        STVERR layerToUnit, noGlobals, lgrid, refId, split1, split0, split2;
    };
    struct Case
    {
        const char *what;
        std::function<void(StructureRulesTest &)> build;
        Codes codes;
    };
    // Makes a refinement under a given grid and returns it, so that calls can be nested to refine
    // a refinement. It captures nothing, and the table's lambdas hold copies of it.
    auto refine = [](StrovaGeometry *g, int referenceId) { return new StrovaGeometry(g, referenceId); };
    const Case cases[] = {
        {"no grids", [](StructureRulesTest &) {}, {0, 0, 0, 0, 0, 0, 0}},
        {"a global without geometry units", [](StructureRulesTest &t) { t.AddGlobal(); }, {-1, -1, 0, 0, -1, 0, 0}},
        {"a global with a geometry unit",
         [](StructureRulesTest &t) { new StrovaGeometryUnit(t.AddGlobal(), t.AddUnit("U1"), 0, 1); },
         {0, -1, 0, 0, -1, 0, 0}},
        {"a second global without geometry units",
         [](StructureRulesTest &t) {
             // The first grid has its geometry unit, the second has none. The layer-to-unit rule
             // fails because each of the model's own grids needs one. The next case shows that
             // grids of block units are exempt.
             new StrovaGeometryUnit(t.AddGlobal(), t.AddUnit("U1"), 0, 1);
             t.AddGlobal();
         },
         {-1, -1, 0, 0, -1, 0, 0}},
        {"a block unit's grid without geometry units",
         [](StructureRulesTest &t) { t.AddGriddedBlockUnit(t.AddBlock("B1"), t.AddUnit("U1")); },
         {0, 0, 0, 0, -1, 0, 0}},
        {"a refined global without LGRID",
         [refine](StructureRulesTest &t) { refine(t.AddGlobal(), 7); },
         {-1, -1, -1, 0, -1, 0, 0}},
        {"a refined global with LGRID",
         [refine](StructureRulesTest &t) {
             // The property sits on the refined grid itself, not on the refinement, and that is
             // where the LGRID rule looks for it.
             StrovaGeometry *g = t.AddGlobal();
             AddProperty(g, "LGRID");
             refine(g, 7);
         },
         {-1, -1, 0, 0, -1, 0, 0}},
        {"a refined global whose property is named lgrid",
         [refine](StructureRulesTest &t) {
             // Neither name will do: the match is exact in case and in length, so "lgrid" and
             // "LGRID2" leave the grid without the property.
             StrovaGeometry *g = t.AddGlobal();
             AddProperty(g, "lgrid");
             AddProperty(g, "LGRID2");
             refine(g, 7);
         },
         {-1, -1, -1, 0, -1, 0, 0}},
        {"an LGRID global whose refinement is refined in turn",
         [refine](StructureRulesTest &t) {
             // Refinement 7 is itself refined and has no LGRID property, yet the rule holds. The
             // property is asked only of the grid at the root.
             StrovaGeometry *g = t.AddGlobal();
             AddProperty(g, "LGRID");
             refine(refine(g, 7), 8);
         },
         {-1, -1, 0, 0, -1, 0, 0}},
        {"a refined block-unit grid without LGRID after an LGRID global",
         [refine](StructureRulesTest &t) {
             // The global meets the LGRID rule, so the failure comes from the block unit's grid,
             // which shows that the rule goes on from the model's grids to those. The
             // layer-to-unit rule holds, as the only global has its geometry unit.
             StrovaGeometry *g = t.AddGlobal();
             new StrovaGeometryUnit(g, t.AddUnit("U1"), 0, 1);
             AddProperty(g, "LGRID");
             refine(g, 7);
             refine(t.AddGriddedBlockUnit(t.AddBlock("B1"), t.AddUnit("U2"))->GridGeometry(0), 8);
         },
         {0, -1, -1, 0, -1, 0, 0}},
        {"refinements 7 under two globals",
         [refine](StructureRulesTest &t) {
             // The two refinements have different parents but share an identifier, and that is a
             // clash: identifiers must be unique over the whole model, not just under one grid.
             refine(t.AddGlobal(), 7);
             refine(t.AddGlobal(), 7);
         },
         {-1, -1, -1, -1, -1, 0, 0}},
        {"refinements 7 and 8 under two globals",
         [refine](StructureRulesTest &t) {
             refine(t.AddGlobal(), 7);
             refine(t.AddGlobal(), 8);
         },
         {-1, -1, -1, 0, -1, 0, 0}},
        {"refinement 7 under a global and under a block unit's grid",
         [refine](StructureRulesTest &t) {
             // Identifiers of the model's own grids and of block units' grids go into the same
             // comparison.
             refine(t.AddGlobal(), 7);
             refine(t.AddGriddedBlockUnit(t.AddBlock("B1"), t.AddUnit("U1"))->GridGeometry(0), 7);
         },
         {-1, -1, -1, -1, -1, 0, 0}},
        {"refinement 7 refined by 7",
         [refine](StructureRulesTest &t) { refine(refine(t.AddGlobal(), 7), 7); },
         {-1, -1, -1, -1, -1, 0, 0}},
        {"7 refined by 8 beside 8",
         [refine](StructureRulesTest &t) {
             // The first 8 lies one level below 7, the second directly under the root. Only a walk
             // that goes down into nested refinements and remembers what it met there can see the
             // clash.
             StrovaGeometry *g = t.AddGlobal();
             refine(refine(g, 7), 8);
             refine(g, 8);
         },
         {-1, -1, -1, -1, -1, 0, 0}},
        {"roots of equal reference identifiers",
         [](StructureRulesTest &t) {
             // Three roots carry 7, and the reference identifier rule still holds, because it
             // compares refinements only. The next case confirms it: a root with 7 does not clash
             // with its own refinement 7.
             t.AddGlobal()->SetReferenceID(7);
             t.AddGlobal()->SetReferenceID(7);
             t.AddGriddedBlockUnit(t.AddBlock("B1"), t.AddUnit("U1"))->GridGeometry(0)->SetReferenceID(7);
         },
         {-1, -1, 0, 0, -1, 0, 0}},
        {"a root of the identifier of a refinement",
         [refine](StructureRulesTest &t) {
             StrovaGeometry *g = t.AddGlobal();
             g->SetReferenceID(7);
             refine(g, 7);
         },
         {-1, -1, -1, 0, -1, 0, 0}},
        {"a global of coordinate lines",
         [](StructureRulesTest &t) { CoordinateLine(t.AddGlobal()); },
         {-1, -1, 0, 0, -1, 0, 0}},
        {"a global of split lines", [](StructureRulesTest &t) { Split(t.AddGlobal()); }, {-1, -1, 0, 0, 0, -1, 0}},
        {"a split block-unit grid",
         [](StructureRulesTest &t) {
             Split(t.AddGriddedBlockUnit(t.AddBlock("B1"), t.AddUnit("U1"))->GridGeometry(0));
         },
         {0, 0, 0, 0, 0, -1, 0}},
        {"a split global and a plain block-unit grid",
         [](StructureRulesTest &t) {
             // A mixture satisfies neither setting. Wanting splits fails on the plain grid and
             // wanting none fails on the split one, so both codes are -1.
             Split(t.AddGlobal());
             t.AddGriddedBlockUnit(t.AddBlock("B1"), t.AddUnit("U1"));
         },
         {-1, -1, 0, 0, -1, -1, 0}},
    };
    for (const Case &c : cases) {
        delete model;
        model = NewNorth();
        c.build(*this);
        StrovaLayerToUnitRule layerToUnit;
        StrovaNoGlobalsRule noGlobals;
        StrovaLGRIDRule lgrid;
        StrovaRefIdRule refId;
        // The setting 2 is neither wish, and its column is 0 in each row: the rule then objects to
        // nothing. A setting of 1 demands that all grids are split and 0 that none is, so a model
        // without grids passes both.
        StrovaSplitNodesRule split1(1), split0(0), split2(2);
        EXPECT_EQ(Apply(layerToUnit), c.codes.layerToUnit) << c.what;
        EXPECT_EQ(Apply(noGlobals), c.codes.noGlobals) << c.what;
        EXPECT_EQ(Apply(lgrid), c.codes.lgrid) << c.what;
        EXPECT_EQ(Apply(refId), c.codes.refId) << c.what;
        EXPECT_EQ(Apply(split1), c.codes.split1) << c.what;
        EXPECT_EQ(Apply(split0), c.codes.split0) << c.what;
        EXPECT_EQ(Apply(split2), c.codes.split2) << c.what;
    }
}

TEST_F(StructureRulesTest, ReferenceIdentifiersBeyondTheFirstHundredAreAllRecorded)
{
    // 150 distinct refinements under one global; then one more, under a second global, that
    // repeats an early, a late or no identifier. The list must grow and keep what it held.
    struct Case
    {
        int repeated; // 0: a new identifier
        STVERR expected;
    };
    // The repeated identifiers lie at both ends of the list and on either side of the hundredth
    // entry, where losing or overwriting entries would show. The first row adds 151, the first
    // identifier not yet used, to show that a long list alone is no failure.
    const Case cases[] = {{0, 0}, {1, -1}, {100, -1}, {101, -1}, {150, -1}};
    for (const Case &c : cases) {
        delete model;
        model = NewNorth();
        StrovaGeometry *first = AddGlobal();
        for (int id = 1; id <= 150; id++)
            new StrovaGeometry(first, id);
        new StrovaGeometry(AddGlobal(), c.repeated != 0 ? c.repeated : 151);
        StrovaRefIdRule rule;
        // Apply makes a new classification context each time, so the second call is a full
        // evaluation, not a verdict taken from the record. Identifiers left over from the first
        // would make even the row without a repeat fail.
        EXPECT_EQ(Apply(rule), c.expected) << "repeating " << c.repeated;
        // The rule keeps nothing between applications.
        EXPECT_EQ(Apply(rule), c.expected) << "again, repeating " << c.repeated;
    }
}

// --- Loads -------------------------------------------------------------------------------------

TEST_F(StructureRulesTest, SplitNodesLoadsGeometriesForTheTestOnlyAndTheOthersLoadNothing)
{
    // A split global and a block unit's grid of coordinate lines, saved and opened with delayed
    // loading: the vertex types are known only from the data.
    StrovaGeometry *global = AddGlobal();
    Split(global);
    // Ties U1 to the global through a geometry unit only. U1 never gets a block unit, and this is
    // why the multi-block and one-per-unit rules are expected to fail on this model further down.
    new StrovaGeometryUnit(global, AddUnit("U1"), 0, 1);
    StrovaBlockUnit *bu = AddGriddedBlockUnit(AddBlock("B1"), AddUnit("U2"));
    CoordinateLine(bu->GridGeometry(0));
    std::unique_ptr<StrovaModel> opened = SaveAndReopen("split.bin");
    ASSERT_NE(opened, nullptr);
    // These pointers lead into the reopened model, which lives to the end of the test, so they can
    // be used to watch the load state across all rules.
    StrovaGeometry *readGlobal = opened->GridGeometry(0);
    StrovaGeometry *readGrid = opened->NthStrovaBlock(0)->NthStrovaBlockUnit(0)->GridGeometry(0);
    ASSERT_NE(readGlobal, nullptr);
    ASSERT_NE(readGrid, nullptr);
    // Taken as a baseline instead of being assumed, so the later checks only demand that no rule
    // changes it.
    const bool wireframe = opened->IsWireframeLoaded() != 0;

    struct State
    {
        STROVABOOL global, grid;
    };
    // All four combinations of loaded and unloaded. A rule must neither leave loaded what it found
    // unloaded nor unload what it found loaded.
    const State states[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const State &s : states) {
        // Each start state of the two geometries; the split rules see the data whatever it is.
        if (s.global != readGlobal->IsLoaded()) {
            // Reached only when the state differs from the wanted one, so neither call is made on
            // a geometry that is already there. Both report success with 1.
            ASSERT_EQ(s.global ? readGlobal->Load() : readGlobal->Unload(), 1);
        }
        if (s.grid != readGrid->IsLoaded()) {
            ASSERT_EQ(s.grid ? readGrid->Load() : readGrid->Unload(), 1);
        }
        std::string at = "global loaded " + std::to_string(s.global) + ", grid loaded " + std::to_string(s.grid);

        struct Expect
        {
            std::function<StrovaRule *()> make;
            STVERR code;
        };
        // Both split settings fail: the block unit's grid is not split, and the global is. Only
        // the vertex data can show this, so the rule has to get at it even when both geometries
        // start unloaded. A count of 1 holds although there are two units, since that rule counts
        // blocks.
        const Expect rules[] = {
            {[] { return new StrovaSplitNodesRule(1); }, -1},
            {[] { return new StrovaSplitNodesRule(0); }, -1},
            {[] { return new StrovaSplitNodesRule(2); }, 0},
            {[] { return new StrovaRefIdRule(); }, 0},
            {[] { return new StrovaLGRIDRule(); }, 0},
            {[] { return new StrovaLayerToUnitRule(); }, 0},
            {[] { return new StrovaNoGlobalsRule(); }, -1},
            {[] { return new StrovaMultiBlockRule(); }, -1},
            {[] { return new StrovaOneBUPerURule(); }, -1},
            {[] { return new StrovaBUHRule(); }, 0},
            {[] { return new StrovaFaultLimitRule(); }, 0},
            {[] { return new StrovaHaveFaultRule(); }, -1},
            {[] { return new StrovaBlockNameRule(); }, 0},
            {[] { return new StrovaUnitNameRule(); }, 0},
            {[] { return new StrovaBlockAndUnitNumbersRule(1); }, 0},
        };
        for (const Expect &e : rules) {
            std::unique_ptr<StrovaRule> rule(e.make());
            // The load states are checked straight after each rule, so a change is reported under
            // the name of the rule that caused it.
            EXPECT_EQ(Apply(*rule, opened.get()), e.code) << rule->ClassName() << ", " << at;
            EXPECT_EQ(readGlobal->IsLoaded(), s.global) << rule->ClassName() << ", " << at;
            EXPECT_EQ(readGrid->IsLoaded(), s.grid) << rule->ClassName() << ", " << at;
            EXPECT_EQ(opened->IsWireframeLoaded() != 0, wireframe) << rule->ClassName() << ", " << at;
        }
    }

    // The split global alone decides once the other grid is gone: splits wanted, and found in
    // the data of an unloaded geometry.
    delete model;
    model = NewNorth();
    Split(AddGlobal());
    std::unique_ptr<StrovaModel> alone = SaveAndReopen("alone.bin");
    ASSERT_NE(alone, nullptr);
    // Makes sure the geometry starts unloaded; otherwise the verdicts below would say nothing
    // about reading data on demand.
    ASSERT_EQ(alone->GridGeometry(0)->IsLoaded(), 0);
    StrovaSplitNodesRule splits(1), noSplits(0);
    EXPECT_EQ(Apply(splits, alone.get()), 0);
    EXPECT_EQ(Apply(noSplits, alone.get()), -1);
    // Both rules have read the data by now, and the geometry must be back in its unloaded state.
    EXPECT_EQ(alone->GridGeometry(0)->IsLoaded(), 0);
}

} // namespace
