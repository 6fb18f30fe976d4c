package org.Strova.sjni;

// Run in a virtual machine of its own, its standard error compared byte for byte with the
// report the stream reporter must write: a model whose blocks share a name, classified
// against the standard flavours.
final class ValidatorStreamReport
{
  private ValidatorStreamReport()
  {
  }

  public static void main(String[] args)
  {
    StrovaContext context = new StrovaContext();
    StrovaModel model = ValidatorModels.blocksSharingAName(context);
    StrovaStreamReporter reporter = new StrovaStreamReporter();
    StrovaClassificationContext cc = new StrovaClassificationContext(model, "blocks.mdl", reporter);
    StrovaClassifier classifier = new StrovaClassifier(null, false);
    int code = classifier.apply(cc, false);
    classifier.dispose();
    cc.dispose();
    reporter.dispose();
    System.exit(code == -1 ? 0 : 1);
  }
}
