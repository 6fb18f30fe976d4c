package org.Strova.sjni;

// Run in a virtual machine of its own: the validator's classes load no native library, so
// before StrovaContext has been used their natives fail to link; after it they work. Exits 0
// only when both hold.
final class ValidatorWithoutContext
{
  private ValidatorWithoutContext()
  {
  }

  public static void main(String[] args)
  {
    try {
      new StrovaPassRule();
      System.out.println("a validator native ran before StrovaContext was used");
      System.exit(1);
    } catch (UnsatisfiedLinkError expected) {
      System.out.println("before StrovaContext: " + expected.getClass().getSimpleName());
    }
    new StrovaContext();
    StrovaPassRule rule = new StrovaPassRule();
    if (rule.apply(new StrovaClassificationContext(new StrovaModel(new StrovaContext(), "M"), "m.mdl",
                                                    new StrovaStreamReporter())) != 0) {
      System.out.println("the pass rule failed after StrovaContext was used");
      System.exit(1);
    }
    System.out.println("after StrovaContext: linked");
  }
}
