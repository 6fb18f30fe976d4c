package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.reflect.Method;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;

// Every native of the validator's classes called through reflection on a live object of its
// class, with a 0 handle for every object argument and null for every text: a handle the
// library would use untested is refused with the member's own error, a null text reaches the
// library as none, and the virtual machine lives on. (The sweeps of RobustnessTest cover the
// same natives without an object of their own.)
class ValidatorRobustnessTest
{
  static
  {
    ValidatorModels.link();
  }

  static final List<String> CLASSES = Arrays.asList(
      "StrovaRule", "StrovaVersionRule", "StrovaAndUpVersionRule", "StrovaBeforeVersionRule",
      "StrovaPreV30ValidatorRule", "StrovaPassRule", "StrovaSplitNodesRule", "StrovaBlockAndUnitNumbersRule",
      "StrovaBlockAndUnitNumbersNOrMoreRule", "StrovaBlockNameRule", "StrovaBUHRule", "StrovaFaultLimitRule",
      "StrovaGoodVolumeRule", "StrovaHaveFaultRelationshipsRule", "StrovaHaveFaultRule", "StrovaHaveTipLoopRule",
      "StrovaLayerToUnitRule", "StrovaLGRIDRule", "StrovaMultiBlockRule", "StrovaNoGlobalsRule",
      "StrovaOneBUPerURule", "StrovaParameterizedSurfaceRule", "StrovaRefIdRule",
      "StrovaStandardModelPropertyGroupingRule", "StrovaStandardPropertyGroupingRule", "StrovaUnitNameRule",
      "StrovaClassifier", "StrovaClassificationContext", "StrovaClassificationResult", "StrovaFlavour",
      "StrovaFlavourFactory", "StrovaReporter", "StrovaStreamReporter");

  static Stream<String> classes()
  {
    return CLASSES.stream();
  }

  @Test
  void theValidatorHas33ClassesWith113Natives()
  {
    int total = 0;
    for (String cls : CLASSES) {
      assertTrue(RobustnessTest.packageClasses().contains(cls), cls);
      total += RobustnessTest.nativesOf(cls).size();
    }
    assertEquals(113, total);
  }

  // A live object of each class, made through the bindings (the reporter and the factory by
  // the test library).
  static Map<String, Long> liveObjects()
  {
    Map<String, Long> live = new HashMap<>();
    StrovaContext context = new StrovaContext();
    StrovaModel model = new StrovaModel(context, "Sweep");
    StrovaReporter reporter = ValidatorNatives.keepingReporter();
    live.put("StrovaReporter", reporter.nativeNdx);
    live.put("StrovaStreamReporter", new StrovaStreamReporter().nativeNdx);
    StrovaClassificationContext cc = new StrovaClassificationContext(model, "sweep.mdl", reporter);
    live.put("StrovaClassificationContext", cc.nativeNdx);
    live.put("StrovaClassifier", new StrovaClassifier(null, false).nativeNdx);
    live.put("StrovaFlavour", new StrovaFlavour().nativeNdx);
    live.put("StrovaFlavourFactory", ValidatorNatives.addonFactory().nativeNdx);
    live.put("StrovaRule", new StrovaBlockNameRule().nativeNdx);
    live.put("StrovaVersionRule", new StrovaAndUpVersionRule().nativeNdx);
    live.put("StrovaAndUpVersionRule", new StrovaAndUpVersionRule(30).nativeNdx);
    live.put("StrovaBeforeVersionRule", new StrovaBeforeVersionRule().nativeNdx);
    live.put("StrovaPreV30ValidatorRule", new StrovaPreV30ValidatorRule().nativeNdx);
    live.put("StrovaPassRule", new StrovaPassRule().nativeNdx);
    live.put("StrovaSplitNodesRule", new StrovaSplitNodesRule(false).nativeNdx);
    for (String cls : CLASSES)
      if (!live.containsKey(cls) && cls.endsWith("Rule") && !cls.startsWith("StrovaBlockAndUnit"))
        live.put(cls, (Long) RobustnessTest.call(cls, "Create_" + cls + "0"));
    return live;
  }

  static boolean takesHandle(Method m)
  {
    Class<?>[] types = m.getParameterTypes();
    for (int n = 1; n < types.length; n++)
      if (types[n] == long.class)
        return true;
    return false;
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("classes")
  void withNothingInTheArgumentsEveryMemberRefusesOrTakesNone(String cls)
  {
    Map<String, Long> live = liveObjects();
    Long own = live.get(cls);
    for (Method m : RobustnessTest.nativesOf(cls)) {
      if (RobustnessTest.kindOf(m) != RobustnessTest.Kind.MEMBER || own == null)
        continue;
      RobustnessTest.Outcome outcome =
          RobustnessTest.invoke(m, RobustnessTest.arguments(m, own, RobustnessTest.Fill.NOTHING));
      if (takesHandle(m))
        RobustnessTest.assertRefusedAsMember(cls, m, outcome);
      else
        assertNull(outcome.thrown, () -> cls + "." + m.getName() + " threw " + outcome.thrown);
    }
  }

  // Constructors whose object arguments are 0 are refused before anything is made.
  @Test
  void constructorsRefuseMissingObjects()
  {
    StrovaStreamReporter reporter = new StrovaStreamReporter();
    StrovaModel model = new StrovaModel(new StrovaContext(), "M");
    Object[][] cases = {
        {"StrovaClassificationContext", "Create_StrovaClassificationContext0", new Object[] {0L, "m.mdl", reporter.nativeNdx}},
        {"StrovaClassificationContext", "Create_StrovaClassificationContext0", new Object[] {model.nativeNdx, "m.mdl", 0L}},
        {"StrovaClassificationResult", "Create_StrovaClassificationResult0", new Object[] {0L, 0}}};
    for (Object[] c : cases) {
      String cls = (String) c[0];
      Method m = RobustnessTest.nativeNamed(cls, (String) c[1]);
      RobustnessTest.assertRefusedAsMember(cls, m, RobustnessTest.invoke(m, (Object[]) c[2]));
    }
    long made = (Long) RobustnessTest.call("StrovaClassificationContext", "Create_StrovaClassificationContext0",
                                           model.nativeNdx, null, reporter.nativeNdx);
    assertNotEquals(0L, made);
    RobustnessTest.call("StrovaClassificationContext", "Delete_StrovaClassificationContext", made);
    reporter.dispose();
  }
}
