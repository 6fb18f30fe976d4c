// A value record. The native methods read and write its fields by name and type, so the
// field names and their float type must not change.

/** Three coordinates, copied field by field to and from the library. */
public class Strova3dVector
{
  public float coord1;
  public float coord2;
  public float coord3;
}
