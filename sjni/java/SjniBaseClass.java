// The root of every binding class. The generator puts the package line in front of this
// file when it copies it beside the generated classes.

/** Holds the handle of the library object behind a Java object: the object's address, 0 for none. */
public abstract class SjniBaseClass
{
  protected long nativeNdx;

  protected SjniBaseClass()
  {
  }
}
