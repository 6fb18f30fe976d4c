// The vertex-object base class has no Java class of its own making: the generator passes
// its header over, yet the classes of the five vertex-object kinds extend it. Nothing is
// ever only a vertex object, so no object of this class is made.

/** The common base of the column vertex objects of a grid geometry. */
public abstract class StrovaGeometryObject extends SjniBaseClass
{
  protected StrovaGeometryObject()
  {
  }
}
