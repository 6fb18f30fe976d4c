// A value record. The native methods read and write its fields by name and type, so the
// field names and their int type must not change.

/** Two cells given by their indices, each with one of its faces. */
public class StrovaIJKCellPair
{
  public int i1;
  public int j1;
  public int k1;
  public int face1;
  public int i2;
  public int j2;
  public int k2;
  public int face2;
}
