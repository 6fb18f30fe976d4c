package org.Strova.sjni;

// Native code outside the bindings (tests/java/validator): a reporter that keeps what it is
// given and the add-on flavour factory "Addon", whose flavour has one passing rule. Loaded
// from the path of the property sjni.validatornatives, after the bindings' own library.
final class ValidatorNatives
{
  static
  {
    try {
      // The bindings' library, which StrovaContext loads, comes first.
      Class.forName("org.Strova.sjni.StrovaContext");
    } catch (ClassNotFoundException e) {
      throw new ExceptionInInitializerError(e);
    }
    System.load(System.getProperty("sjni.validatornatives"));
  }

  private ValidatorNatives()
  {
  }

  static native long newKeepingReporter();

  // The text a keeping reporter was given; null for any other reporter.
  static native String keptText(long reporter);

  static native long newAddonFactory();

  static StrovaReporter keepingReporter()
  {
    return new StrovaReporter(newKeepingReporter());
  }

  static String text(StrovaReporter reporter)
  {
    return keptText(reporter.nativeNdx);
  }

  static StrovaFlavourFactory addonFactory()
  {
    return new StrovaFlavourFactory(newAddonFactory());
  }
}
