package org.Strova.sjni;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;

// A model built through the bindings: a coordinate system, a 4 x 3 x 3 node grid (3 x 2 x 2
// cells) with a Z stack in column (2, 1), and on request the six properties of the round
// trip. The values are those of tests/java/cross_model.cpp: change both together.
final class ModelFixture implements AutoCloseable
{
  static final int CELLS = 12;
  static final int LUF = 0;
  static final int CELL_CENTERED = 0;

  final StrovaContext context;
  final StrovaModel model;
  final StrovaGeometry geometry;

  // Without a coordinate system: the model of most tests.
  ModelFixture()
  {
    this(false);
  }

  ModelFixture(boolean withSystem)
  {
    context = new StrovaContext();
    model = withSystem ? new StrovaModel("Cross", newSystem(context))
                       : new StrovaModel(context, "Cross");
    StrovaGrid grid = new StrovaGrid(context, LUF, null, 0f, 10f, 0, 4, null, 0f, 10f, 0, 3,
                                     1000f, 5f, 0, 3);
    geometry = new StrovaGeometry(model, grid, -999f);
    model.AddGeometry(geometry);
    float[] stack = {1001f, 1006.5f, 1012.25f};
    for (int k = 0; k < stack.length; k++)
      geometry.SetZValue(2, 1, k, stack[k]);
  }

  static StrovaCoordinateSystem newSystem(StrovaContext context)
  {
    return new StrovaCoordinateSystem(context, "Field", LUF, null, "x", "m", "y", "m", "z", "m",
                                      1, 2, 3, 4, 6378137.0, 0.5, 45.0, 0.0, -3.5, 0.0,
                                      500000.0, 0.0);
  }

  static float poro(int n)
  {
    return n == 5 ? -1f : 0.05f * n + 0.125f;
  }

  static int facies(int n)
  {
    return n < 7 ? 3 : -2;
  }

  // As the library holds it, 0 to 255; 200 crosses to Java as the byte -56.
  static int zone(int n)
  {
    return n % 3 == 0 ? 200 : n;
  }

  static char rank(int n)
  {
    return (char) (65535 - 1000 * n);
  }

  static Strova2dVector flow(int n)
  {
    Strova2dVector v = new Strova2dVector();
    v.coord1 = n;
    v.coord2 = -0.5f * n;
    return v;
  }

  static Strova3dVector dip(int n)
  {
    Strova3dVector v = new Strova3dVector();
    v.coord1 = n;
    v.coord2 = 0.5f * n;
    v.coord3 = 1f / 3f;
    return v;
  }

  // The six properties, by name, with their identifiers.
  Map<String, Integer> addProperties()
  {
    float[] poro = new float[CELLS];
    int[] facies = new int[CELLS];
    byte[] zone = new byte[CELLS];
    char[] rank = new char[CELLS];
    Strova2dVector[] flow = new Strova2dVector[CELLS];
    Strova3dVector[] dip = new Strova3dVector[CELLS];
    for (int n = 0; n < CELLS; n++) {
      poro[n] = poro(n);
      facies[n] = facies(n);
      zone[n] = (byte) zone(n);
      rank[n] = rank(n);
      flow[n] = flow(n);
      dip[n] = dip(n);
    }
    Map<String, Integer> ids = new HashMap<>();
    StrovaProperty[] made = {
        new StrovaProperty(geometry, "poro", "porosity", "frac", -1f, poro, CELL_CENTERED),
        new StrovaProperty(geometry, "facies", "code", "", -2, facies, CELL_CENTERED),
        new StrovaProperty(geometry, "zone", "code", "", null, (byte) 255, zone, CELL_CENTERED),
        new StrovaProperty(geometry, "rank", "code", "", null, (char) 65535, rank, CELL_CENTERED),
        new StrovaProperty(geometry, "flow", "direction", "m/d", flow(0), flow, CELL_CENTERED),
        new StrovaProperty(geometry, "dip", "direction", "deg", dip(0), dip, CELL_CENTERED)};
    for (StrovaProperty property : made)
      ids.put(property.Data().PropertyName(), property.Identifier());
    return ids;
  }

  @Override
  public void close()
  {
    model.dispose();
  }

  // Runs the C++ side of the round trip; its output lines are "name value".
  static Map<String, String> crossModel(String... arguments) throws IOException, InterruptedException
  {
    return runProgram("sjni.crossmodel", "cross_model", arguments);
  }

  // Runs the test program that the system property names; its output lines are "name value".
  // A failing run fails with all it printed.
  static Map<String, String> runProgram(String property, String label, String... arguments)
      throws IOException, InterruptedException
  {
    String program = System.getProperty(property);
    if (program == null)
      throw new IllegalStateException(property + " names no program");
    String[] command = new String[arguments.length + 1];
    command[0] = program;
    System.arraycopy(arguments, 0, command, 1, arguments.length);
    Process process = new ProcessBuilder(command).redirectErrorStream(true).start();
    Map<String, String> lines = new HashMap<>();
    StringBuilder all = new StringBuilder();
    try (BufferedReader out = new BufferedReader(
             new InputStreamReader(process.getInputStream(), StandardCharsets.UTF_8))) {
      for (String line; (line = out.readLine()) != null;) {
        all.append(line).append('\n');
        int space = line.indexOf(' ');
        if (space > 0)
          lines.put(line.substring(0, space), line.substring(space + 1));
      }
    }
    int status = process.waitFor();
    if (status != 0)
      throw new AssertionError(label + " " + String.join(" ", arguments) + " exited " + status
                               + ":\n" + all);
    return lines;
  }

  static Path crossModelPath(Path dir)
  {
    return dir.resolve("cross.mdl");
  }
}
