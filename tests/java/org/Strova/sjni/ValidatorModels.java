package org.Strova.sjni;

// What the validator's whole-run tests share.
final class ValidatorModels
{
  private ValidatorModels()
  {
  }

  // The validator's classes load no native library of their own: StrovaContext's does.
  static void link()
  {
    try {
      Class.forName("org.Strova.sjni.StrovaContext");
    } catch (ClassNotFoundException e) {
      throw new AssertionError(e);
    }
  }

  // A model of three blocks named A, B and A, built through the bindings.
  static StrovaModel blocksSharingAName(StrovaContext context)
  {
    StrovaModel model = new StrovaModel(context, "Blocks");
    for (String name : new String[] {"A", "B", "A"})
      new StrovaBlock(name, model);
    return model;
  }

  // The report of one flavour whose classification stopped at the block-name rule.
  static String stoppedAtBlockNames(String flavour)
  {
    return "\n\n=======================================\n\n" + "Classifying " + flavour + "\n" +
           "\napplying rule:" + "\n" + "StrovaBlockNameRule:\n" + "classification failure in: " +
           "StrovaBlockNameRule:\n" + "Your model is" + " NOT" + " of flavour " + flavour + "\n" +
           "Applied rules: \n" + "StrovaBlockNameRule:\n" + "result was = " + "FAIL\n";
  }
}
