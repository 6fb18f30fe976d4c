package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// The classifier, its flavours, the classification context and its results from Java, and
// the whole run over a model whose blocks share a name, reported through native code outside
// the bindings.
class ValidatorClassifierTest
{
  static
  {
    ValidatorModels.link();
  }

  static final List<String> STANDARDS = Arrays.asList("Multi-Block", "Mono-Block", "Combined");

  StrovaContext context;
  StrovaModel model;
  StrovaReporter reporter;
  StrovaClassificationContext cc;

  @BeforeEach
  void open()
  {
    context = new StrovaContext();
    model = ValidatorModels.blocksSharingAName(context);
    reporter = ValidatorNatives.keepingReporter();
    cc = new StrovaClassificationContext(model, "blocks.mdl", reporter);
  }

  @AfterEach
  void close()
  {
    cc.dispose();
    reporter.dispose();
  }

  static List<String> names(StrovaFlavour[] flavours)
  {
    List<String> names = new ArrayList<>();
    for (StrovaFlavour flavour : flavours)
      names.add(flavour.getName());
    return names;
  }

  static List<String> texts(cSetString list)
  {
    List<String> texts = new ArrayList<>();
    for (int i = 0; i < list.Count(); i++)
      texts.add(list.NthObject(i));
    return texts;
  }

  static Stream<Arguments> flavourSets()
  {
    return Stream.of(Arguments.of("no array, standards", 0, false, false),
                     Arguments.of("no array, no standards", 0, false, true),
                     Arguments.of("an empty array, standards", 0, true, false),
                     Arguments.of("an empty array, no standards", 0, true, true),
                     Arguments.of("one add-on, standards", 1, true, false),
                     Arguments.of("two add-ons, standards", 2, true, false),
                     Arguments.of("two add-ons, no standards", 2, true, true));
  }

  // The standard flavours in their order unless ignored, then one per add-on in array order.
  @ParameterizedTest(name = "{0}")
  @MethodSource("flavourSets")
  void theClassifierHoldsTheStandardsAndOneFlavourPerAddOn(String name, int addons, boolean array,
                                                          boolean ignoreStandards)
  {
    StrovaFlavourFactory[] factories = null;
    if (array) {
      factories = new StrovaFlavourFactory[addons];
      for (int i = 0; i < addons; i++)
        factories[i] = ValidatorNatives.addonFactory();
    }
    StrovaClassifier classifier = new StrovaClassifier(factories, ignoreStandards);
    List<String> expected = new ArrayList<>(ignoreStandards ? List.of() : STANDARDS);
    for (int i = 0; i < addons; i++)
      expected.add("Addon");
    StrovaFlavour[] flavours = classifier.Flavours();
    assertNotNull(flavours);
    assertEquals(expected, names(flavours));
    for (StrovaFlavour flavour : flavours)
      assertEquals(StrovaFlavour.class, flavour.getClass());
    classifier.dispose();
    assertEquals(0L, classifier.nativeNdx);
    classifier.dispose();
  }

  @Test
  void aFlavourIsFoundByItsNameOnly()
  {
    StrovaClassifier classifier = new StrovaClassifier(null, false);
    StrovaFlavour mono = classifier.FlavourNamed("Mono-Block");
    assertNotNull(mono);
    assertEquals("Mono-Block", mono.getName());
    assertEquals(classifier.Flavours()[1].nativeNdx, mono.nativeNdx);
    assertNull(classifier.FlavourNamed("Mono"));
    assertNull(classifier.FlavourNamed(null));
    classifier.dispose();
  }

  // The whole run: -1, and the report of the C++ test, flavour by flavour.
  @Test
  void applyingTheStandardsToBlocksSharingANameReportsEachFlavourStoppedAtItsFirstRule()
  {
    StrovaClassifier classifier = new StrovaClassifier(null, false);
    assertEquals(-1, classifier.apply(cc, false));
    StringBuilder expected = new StringBuilder();
    for (String flavour : STANDARDS)
      expected.append(ValidatorModels.stoppedAtBlockNames(flavour));
    assertEquals(expected.toString(), ValidatorNatives.text(reporter));
    assertEquals(3, cc.appliedRules().length);
    assertEquals("blocks.mdl", cc.path());
    assertEquals(model.nativeNdx, cc.model().nativeNdx);
    assertEquals(reporter.nativeNdx, cc.reporter().nativeNdx);
    classifier.dispose();
  }

  // An add-on factory made by native code: its flavour comes fourth, and its one passing rule
  // makes the model of that flavour.
  @Test
  void anAddOnFlavourComesFourthAndIsTestedByName()
  {
    StrovaFlavourFactory addon = ValidatorNatives.addonFactory();
    StrovaClassifier classifier = new StrovaClassifier(new StrovaFlavourFactory[] {addon}, false);
    assertEquals(Arrays.asList("Multi-Block", "Mono-Block", "Combined", "Addon"), names(classifier.Flavours()));

    cSetString failed = new cSetString();
    failed.AddTo("left over");
    assertTrue(classifier.IsFlavour(cc, "Addon", failed));
    assertEquals(List.of(), texts(failed));

    assertFalse(classifier.IsFlavour(cc, "Multi-Block", failed));
    List<String> failing = texts(failed);
    assertTrue(failing.contains("class StrovaBlockNameRule"), failing.toString());
    for (String text : failing)
      assertTrue(text.startsWith("class Strova"), text);

    // No flavour of that name: false, and the list is left as it was.
    assertFalse(classifier.IsFlavour(cc, "Nothing", failed));
    assertEquals(failing, texts(failed));

    // The factory still belongs to its maker: it makes flavours of its own.
    StrovaFlavour made = addon.create();
    assertEquals("Addon", made.getName());
    classifier.dispose();
    failed.dispose();
  }

  @Test
  void appliedRulesFollowTheRulesAppliedInOrder()
  {
    assertEquals(0, cc.appliedRules().length);
    StrovaFlavour flavour = new StrovaFlavour();
    assertNull(flavour.getName());
    flavour.name("Own");
    assertEquals("Own", flavour.getName());
    StrovaRule[] rules = {new StrovaPassRule(true), new StrovaPassRule(false), new StrovaBlockNameRule()};
    for (StrovaRule rule : rules)
      assertEquals(0, flavour.registerRule(rule));

    StrovaRule last = flavour.classify(cc, true);
    assertNotNull(last);
    assertEquals("class StrovaBlockNameRule", last.ClassName());
    StrovaClassificationResult[] applied = cc.appliedRules();
    assertEquals(rules.length, applied.length);
    for (int i = 0; i < rules.length; i++) {
      StrovaClassificationResult found = cc.PreviouslyApplied(rules[i]);
      assertNotNull(found);
      assertEquals(applied[i].nativeNdx, found.nativeNdx, "result " + i);
    }
    assertNull(cc.PreviouslyApplied(new StrovaSplitNodesRule(true)));

    // Stopping at the first failure: two results.
    cc.reset();
    assertEquals(0, cc.appliedRules().length);
    assertEquals("class StrovaPassRule", flavour.classify(cc, false).ClassName());
    assertEquals(2, cc.appliedRules().length);

    // A result registered by hand joins the context, which owns it from then on.
    cc.registerAppliedRule(new StrovaClassificationResult(rules[0], 0));
    assertEquals(3, cc.appliedRules().length);
  }

  @Test
  void aFlavourWithoutFailingRulesClassifiesToNoRule()
  {
    StrovaFlavour flavour = new StrovaFlavour();
    assertEquals(0, flavour.registerRule(new StrovaPassRule()));
    assertEquals(0, flavour.registerRule(new StrovaPreV30ValidatorRule()));
    assertNull(flavour.classify(cc, true));

    assertFalse(flavour.unregisterRule("class StrovaBlockNameRule"));
    assertFalse(flavour.unregisterRule(null));
    assertTrue(flavour.unregisterRule("class StrovaPassRule"));
    assertFalse(flavour.unregisterRule("class StrovaPassRule"));
    cc.reset();
    assertNull(flavour.classify(cc, true));
    assertEquals(1, cc.appliedRules().length);

    cSetString failed = new cSetString();
    flavour.registerRule(new StrovaPassRule(false));
    flavour.classify(cc, failed);
    assertEquals(List.of("class StrovaPassRule"), texts(failed));
    failed.dispose();
  }

  @Test
  void aContextMadeWithoutAPathGivesNoPath()
  {
    StrovaClassificationContext none = new StrovaClassificationContext(model, null, reporter);
    assertNull(none.path());
    none.dispose();
  }

  // A null element of the add-on array is refused before anything is made: the factories
  // stay the caller's and work on.
  @Test
  void aNullAddOnIsRefusedBeforeAnythingIsBuilt()
  {
    StrovaFlavourFactory addon = ValidatorNatives.addonFactory();
    for (StrovaFlavourFactory[] bad : new StrovaFlavourFactory[][] {
             {addon, null}, {null}, {addon, new StrovaFlavourFactory(0L)}}) {
      RuntimeException e = assertThrows(RuntimeException.class, () -> new StrovaClassifier(bad, false));
      assertEquals("Unexpected error in StrovaClassifier_StrovaClassifier", e.getMessage());
    }
    assertEquals("Addon", addon.create().getName());
    StrovaClassifier classifier = new StrovaClassifier(new StrovaFlavourFactory[] {addon}, true);
    assertEquals(List.of("Addon"), names(classifier.Flavours()));
    classifier.dispose();
  }

  @Test
  void aSecondDisposeFreesNothing()
  {
    StrovaClassificationContext other = new StrovaClassificationContext(model, "x.mdl", reporter);
    other.dispose();
    assertEquals(0L, other.nativeNdx);
    other.dispose();
    StrovaStreamReporter stream = new StrovaStreamReporter();
    stream.dispose();
    stream.dispose();
    assertEquals(0L, stream.nativeNdx);
    assertArrayEquals(new StrovaClassificationResult[0], cc.appliedRules());
  }
}
