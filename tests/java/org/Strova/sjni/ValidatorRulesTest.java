package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.function.Supplier;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// The rules from Java: applying, comparing, their settings and the class-name text that the
// generated downcasts compare.
class ValidatorRulesTest
{
  static
  {
    ValidatorModels.link();
  }

  StrovaContext context;
  StrovaStreamReporter reporter;
  StrovaClassificationContext cc;

  @BeforeEach
  void open()
  {
    context = new StrovaContext();
    reporter = new StrovaStreamReporter();
    cc = new StrovaClassificationContext(new StrovaModel(context, "Rules"), "rules.mdl", reporter);
  }

  @AfterEach
  void close()
  {
    cc.dispose();
    reporter.dispose();
  }

  static Arguments rule(String name, Supplier<StrovaRule> make, Object expected)
  {
    return Arguments.of(name, make, expected);
  }

  static Stream<Arguments> passRules()
  {
    return Stream.of(rule("made failing", () -> new StrovaPassRule(false), -1),
                     rule("made passing", () -> new StrovaPassRule(true), 0),
                     rule("made without a flag", StrovaPassRule::new, 0));
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("passRules")
  void aPassRuleAppliesAsItWasMade(String name, Supplier<StrovaRule> make, int expected)
  {
    assertEquals(expected, make.get().apply(cc));
  }

  static Stream<Arguments> pairs()
  {
    return Stream.of(
        Arguments.of("pass rules with one flag", new StrovaPassRule(true), new StrovaPassRule(), true),
        Arguments.of("pass rules with different flags", new StrovaPassRule(true), new StrovaPassRule(false), false),
        Arguments.of("a pass rule and a block-name rule", new StrovaPassRule(), new StrovaBlockNameRule(), false),
        Arguments.of("a block-name rule and a pass rule", new StrovaBlockNameRule(), new StrovaPassRule(), false),
        Arguments.of("two block-name rules", new StrovaBlockNameRule(), new StrovaBlockNameRule(), true),
        Arguments.of("version rules of one version", new StrovaAndUpVersionRule(30), new StrovaAndUpVersionRule(30), true),
        Arguments.of("version rules of different versions", new StrovaAndUpVersionRule(30), new StrovaAndUpVersionRule(), false),
        Arguments.of("version rules of different classes", new StrovaAndUpVersionRule(), new StrovaBeforeVersionRule(), false),
        Arguments.of("split-node rules with one flag", new StrovaSplitNodesRule(true), new StrovaSplitNodesRule(true), true),
        Arguments.of("split-node rules with different flags", new StrovaSplitNodesRule(true), new StrovaSplitNodesRule(false), false),
        Arguments.of("block counts that differ", new StrovaBlockAndUnitNumbersRule(2), new StrovaBlockAndUnitNumbersRule(3), false),
        Arguments.of("block counts that agree", new StrovaBlockAndUnitNumbersRule(2), new StrovaBlockAndUnitNumbersRule(2), true),
        Arguments.of("an exact count and an at-least count", new StrovaBlockAndUnitNumbersRule(2),
                     new StrovaBlockAndUnitNumbersNOrMoreRule(2), false));
  }

  // Each Java class calls its own Equals native, which reaches the library's virtual member.
  @ParameterizedTest(name = "{0}")
  @MethodSource("pairs")
  void equalsComparesClassAndSettings(String name, StrovaRule a, StrovaRule b, boolean expected)
  {
    assertEquals(expected, a.Equals(b));
  }

  static Stream<Arguments> equalsWithNothing()
  {
    return Stream.of(Arguments.of(new StrovaBlockNameRule(), "Unexpected error in StrovaRule_Equals"),
                     Arguments.of(new StrovaPassRule(), "Unexpected error in StrovaPassRule_Equals"),
                     Arguments.of(new StrovaSplitNodesRule(false), "Unexpected error in StrovaSplitNodesRule_Equals"),
                     Arguments.of(new StrovaPreV30ValidatorRule(), "Unexpected error in StrovaVersionRule_Equals"));
  }

  @ParameterizedTest(name = "{1}")
  @MethodSource("equalsWithNothing")
  void equalsWithNoExampleRaisesTheMembersOwnError(StrovaRule rule, String text)
  {
    RuntimeException e = assertThrows(RuntimeException.class, () -> rule.Equals(null));
    assertEquals(RuntimeException.class, e.getClass());
    assertEquals(text, e.getMessage());
    // The rule is unharmed.
    assertEquals(true, rule.Equals(rule));
  }

  static Stream<Arguments> versions()
  {
    return Stream.of(Arguments.of("and-up rule without a version", new StrovaAndUpVersionRule(), 36),
                     Arguments.of("and-up rule of 30", new StrovaAndUpVersionRule(30), 30),
                     Arguments.of("before rule without a version", new StrovaBeforeVersionRule(), 36),
                     Arguments.of("pre-30 validator rule", new StrovaPreV30ValidatorRule(), 36));
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("versions")
  void versionGivesTheRulesVersion(String name, StrovaVersionRule rule, int expected)
  {
    assertEquals(expected, rule.version());
    rule.dispose();
  }

  @Test
  void theToleranceFactorStartsAt100AndTakesANewValue()
  {
    StrovaPreV30ValidatorRule rule = new StrovaPreV30ValidatorRule();
    assertEquals(100.0, rule.toleranceFactor());
    rule.toleranceFactor(2.5);
    assertEquals(2.5, rule.toleranceFactor());
    assertEquals(0, rule.apply(cc));
    rule.dispose();
  }

  static Stream<StrovaRule> everyRuleClass()
  {
    return Stream.of(new StrovaAndUpVersionRule(), new StrovaBeforeVersionRule(), new StrovaPreV30ValidatorRule(),
                     new StrovaBlockAndUnitNumbersRule(1), new StrovaBlockAndUnitNumbersNOrMoreRule(1),
                     new StrovaBlockNameRule(), new StrovaBUHRule(), new StrovaFaultLimitRule(),
                     new StrovaGoodVolumeRule(), new StrovaHaveFaultRelationshipsRule(), new StrovaHaveFaultRule(),
                     new StrovaHaveTipLoopRule(), new StrovaLayerToUnitRule(), new StrovaLGRIDRule(),
                     new StrovaMultiBlockRule(), new StrovaNoGlobalsRule(), new StrovaOneBUPerURule(),
                     new StrovaParameterizedSurfaceRule(), new StrovaPassRule(), new StrovaRefIdRule(),
                     new StrovaSplitNodesRule(true), new StrovaStandardModelPropertyGroupingRule(),
                     new StrovaStandardPropertyGroupingRule(), new StrovaUnitNameRule());
  }

  // Exactly the text a generated downcast compares: "class", a blank and the class's name,
  // the same for two rules of one class and different across classes.
  @ParameterizedTest(name = "{0}")
  @MethodSource("everyRuleClass")
  void classNameGivesTheTextTheDowncastCompares(StrovaRule rule)
  {
    String expected = "class " + rule.getClass().getSimpleName();
    assertEquals(expected, rule.ClassName());
    assertEquals(expected, new StrovaRule(rule.nativeNdx).ClassName());
    if (!(rule instanceof StrovaPassRule))
      assertNotEquals(new StrovaPassRule().ClassName(), rule.ClassName());
  }

  @Test
  void aReporterNamesItsOwnClass()
  {
    assertEquals("class StrovaStreamReporter", reporter.ClassName());
    assertEquals("class StrovaStreamReporter", new StrovaReporter(reporter.nativeNdx).ClassName());
  }

  @Test
  void aVersionRuleIsDestroyedThroughItsBaseAndOnlyOnce()
  {
    StrovaVersionRule rule = new StrovaAndUpVersionRule(12);
    rule.dispose();
    assertEquals(0L, rule.nativeNdx);
    rule.dispose();
    assertEquals(0L, rule.nativeNdx);
  }
}
