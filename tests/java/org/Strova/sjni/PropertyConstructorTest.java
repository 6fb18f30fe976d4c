package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.api.Assumptions.assumeTrue;

import java.lang.reflect.Array;
import java.nio.file.Path;
import java.util.function.BiFunction;
import java.util.stream.Stream;
import org.Strova.sjni.test.FaultHooks;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;

// Every constructor that gives a new property or log its values from a Java array: refused,
// it leaves nothing behind, neither in its parent's list nor in the saved model.
class PropertyConstructorTest
{
  static final int LUF = 0, HORIZON = 4, FRONT = 0;
  static final int CELL_CENTERED = 0, NODE_CENTERED = 2;
  // The parents' value counts: the fixture's 3 x 2 x 2 cells, the surface's 3 x 2 nodes,
  // the triangulated surface's vertices and the sampling's samples.
  static final int CELLS = 12, NODES = 6, VERTICES = 4, SAMPLES = 5;

  @TempDir
  Path dir;

  // The parents of every kind, in one model.
  static final class Parents implements AutoCloseable
  {
    final ModelFixture fixture = new ModelFixture(true);
    final StrovaReferenceSurface surface;
    final StrovaTriangulatedSurface tsurf;
    final StrovaWellbore wellbore;
    final StrovaWellboreSampling sampling;

    Parents()
    {
      surface = new StrovaReferenceSurface(fixture.model, LUF, 0f, 10f, 0, 3, 0f, 10f, 0, 2, -999f,
                                           new float[] {1, 2, 3, 4, 5, 6}, HORIZON);
      tsurf = surface.CreateTriangulatedSurface(VERTICES, new float[] {0, 0, 1, 1, 0, 2, 0, 1, 3, 1, 1, 4}, 2,
                                                new int[] {0, 1, 2, 1, 3, 2});
      wellbore = new StrovaWellbore(LUF, fixture.model, "W", -999f,
                                    new float[] {0, 1, 2, 0, 1, 2, 0, 10, 20, 1000, 1010, 1020}, 0, 3);
      sampling = new StrovaWellboreSampling(wellbore, SAMPLES, 1000f, 0.5f);
    }

    // Every property and log the parents hold.
    int held()
    {
      return fixture.geometry.PropertyCount() + surface.PropertyCount() + sampling.WellborePropertyCount();
    }

    @Override
    public void close()
    {
      fixture.close();
    }
  }

  // The same count in a model read back: the geometry, the surface and the wellbore by identifier.
  static int heldAfterReopen(Parents parents, String path)
  {
    StrovaContext context = new StrovaContext();
    StrovaModel read = StrovaModel.UnarchiveModel(context, path);
    assertNotNull(read, path);
    try {
      StrovaGeometry geometry = read.GeometryIdentifiedBy(parents.fixture.geometry.Identifier());
      StrovaReferenceSurface surface = read.ReferenceSurfaceIdentifiedBy(parents.surface.Identifier());
      StrovaWellbore wellbore = read.WellboreIdentifiedBy(parents.wellbore.Identifier());
      assertNotNull(geometry);
      assertNotNull(surface);
      assertNotNull(wellbore);
      return geometry.PropertyCount() + surface.PropertyCount()
          + wellbore.NthStrovaWellboreSampling(0).WellborePropertyCount();
    } finally {
      read.dispose();
    }
  }

  // A constructor of the table: its parent's value count, the values of a given length, and
  // the construction itself.
  record Maker(String name, int count, java.util.function.IntFunction<Object> values,
               BiFunction<Parents, Object, StrovaObject> make)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  static Strova2dVector two(float a)
  {
    Strova2dVector v = new Strova2dVector();
    v.coord1 = a;
    v.coord2 = -a;
    return v;
  }

  static Strova3dVector three(float a)
  {
    Strova3dVector v = new Strova3dVector();
    v.coord1 = a;
    v.coord2 = -a;
    v.coord3 = 0.5f;
    return v;
  }

  static Strova2dVector[] twos(int n)
  {
    Strova2dVector[] a = new Strova2dVector[n];
    for (int i = 0; i < n; i++)
      a[i] = two(i);
    return a;
  }

  static Strova3dVector[] threes(int n)
  {
    Strova3dVector[] a = new Strova3dVector[n];
    for (int i = 0; i < n; i++)
      a[i] = three(i);
    return a;
  }

  static Stream<Maker> makers()
  {
    return Stream.of(
        // On a triangulated surface, one value per vertex.
        new Maker("tsurf float", VERTICES, float[]::new,
                  (p, v) -> new StrovaProperty(p.tsurf, "f", "t", "u", FRONT, -1f, (float[]) v, NODE_CENTERED)),
        new Maker("tsurf int", VERTICES, int[]::new,
                  (p, v) -> new StrovaProperty(p.tsurf, "i", "t", "u", FRONT, -1, (int[]) v, NODE_CENTERED)),
        new Maker("tsurf byte", VERTICES, byte[]::new,
                  (p, v) -> new StrovaProperty(p.tsurf, "b", "t", "u", FRONT, null, (byte) 255, (byte[]) v, NODE_CENTERED)),
        new Maker("tsurf short", VERTICES, char[]::new,
                  (p, v) -> new StrovaProperty(p.tsurf, "s", "t", "u", FRONT, null, (char) 65535, (char[]) v, NODE_CENTERED)),
        new Maker("tsurf 2-D", VERTICES, PropertyConstructorTest::twos,
                  (p, v) -> new StrovaProperty(p.tsurf, "v2", "t", "u", FRONT, two(-1), (Strova2dVector[]) v, NODE_CENTERED)),
        new Maker("tsurf 3-D", VERTICES, PropertyConstructorTest::threes,
                  (p, v) -> new StrovaProperty(p.tsurf, "v3", "t", "u", FRONT, three(-1), (Strova3dVector[]) v, NODE_CENTERED)),
        // On a surface, through its first IJ surface: one value per node.
        new Maker("surface float", NODES, float[]::new,
                  (p, v) -> new StrovaProperty(p.surface, "f", "t", "u", FRONT, -1f, (float[]) v, NODE_CENTERED, null)),
        new Maker("surface int", NODES, int[]::new,
                  (p, v) -> new StrovaProperty(p.surface, "i", "t", "u", FRONT, -1, (int[]) v, NODE_CENTERED, null)),
        new Maker("surface byte", NODES, byte[]::new,
                  (p, v) -> new StrovaProperty(p.surface, "b", "t", "u", FRONT, null, (byte) 255, (byte[]) v, NODE_CENTERED, null)),
        new Maker("surface short", NODES, char[]::new,
                  (p, v) -> new StrovaProperty(p.surface, "s", "t", "u", FRONT, null, (char) 65535, (char[]) v, NODE_CENTERED, null)),
        new Maker("surface 2-D", NODES, PropertyConstructorTest::twos,
                  (p, v) -> new StrovaProperty(p.surface, "v2", "t", "u", FRONT, two(-1), (Strova2dVector[]) v, NODE_CENTERED, null)),
        new Maker("surface 3-D", NODES, PropertyConstructorTest::threes,
                  (p, v) -> new StrovaProperty(p.surface, "v3", "t", "u", FRONT, three(-1), (Strova3dVector[]) v, NODE_CENTERED, null)),
        // On the geometry: one value per cell.
        new Maker("geometry float", CELLS, float[]::new,
                  (p, v) -> new StrovaProperty(p.fixture.geometry, "f", "t", "u", -1f, (float[]) v, CELL_CENTERED)),
        new Maker("geometry int", CELLS, int[]::new,
                  (p, v) -> new StrovaProperty(p.fixture.geometry, "i", "t", "u", -1, (int[]) v, CELL_CENTERED)),
        new Maker("geometry byte", CELLS, byte[]::new,
                  (p, v) -> new StrovaProperty(p.fixture.geometry, "b", "t", "u", null, (byte) 255, (byte[]) v, CELL_CENTERED)),
        new Maker("geometry short", CELLS, char[]::new,
                  (p, v) -> new StrovaProperty(p.fixture.geometry, "s", "t", "u", null, (char) 65535, (char[]) v, CELL_CENTERED)),
        new Maker("geometry 2-D", CELLS, PropertyConstructorTest::twos,
                  (p, v) -> new StrovaProperty(p.fixture.geometry, "v2", "t", "u", two(-1), (Strova2dVector[]) v, CELL_CENTERED)),
        new Maker("geometry 3-D", CELLS, PropertyConstructorTest::threes,
                  (p, v) -> new StrovaProperty(p.fixture.geometry, "v3", "t", "u", three(-1), (Strova3dVector[]) v, CELL_CENTERED)),
        // Logs: one value per sample.
        new Maker("log float", SAMPLES, float[]::new,
                  (p, v) -> new StrovaWellboreProperty(p.sampling, "f", "t", "u", -1f, (float[]) v)),
        new Maker("log int", SAMPLES, int[]::new,
                  (p, v) -> new StrovaWellboreProperty(p.sampling, "i", "t", "u", -1, (int[]) v)),
        new Maker("log byte", SAMPLES, byte[]::new,
                  (p, v) -> new StrovaWellboreProperty(p.sampling, "b", "t", "u", (byte) 255, null, (byte[]) v)),
        new Maker("log short", SAMPLES, char[]::new,
                  (p, v) -> new StrovaWellboreProperty(p.sampling, "s", "t", "u", (char) 65535, null, (char[]) v)));
  }

  // Values of the length asked, every element set (records included).
  static Object valuesOf(Maker maker, int length)
  {
    return maker.values().apply(length);
  }

  // Too few values, none at all: refused before anything is made; the parent's list, and the
  // model saved and read back, hold only what was there. Exactly enough, or more: made.
  @ParameterizedTest(name = "{0}")
  @MethodSource("makers")
  void aRefusedConstructorLeavesNothingBehind(Maker maker)
  {
    String path = dir.resolve("refused.mdl").toString();
    try (Parents parents = new Parents()) {
      int before = parents.held();
      // An empty record array is no values at all, as null is; an empty primitive array is short.
      boolean records = valuesOf(maker, 0) instanceof Object[];
      for (int length : records ? new int[] {maker.count() - 1, 1} : new int[] {maker.count() - 1, 1, 0}) {
        Object shortValues = valuesOf(maker, length);
        assertThrows(RuntimeException.class, () -> maker.make().apply(parents, shortValues), "length " + length);
        assertEquals(before, parents.held(), "after a refusal of " + length + " values");
      }
      StrovaObject exact = maker.make().apply(parents, valuesOf(maker, maker.count()));
      assertNotEquals(0L, exact.nativeNdx);
      StrovaObject longer = maker.make().apply(parents, valuesOf(maker, maker.count() + 3));
      assertNotEquals(0L, longer.nativeNdx);
      assertEquals(before + 2, parents.held());
      assertEquals(maker.count(), valueLength(data(exact)));

      assertTrue(parents.fixture.model.ArchiveModel(path, true, 36));
      assertEquals(before + 2, heldAfterReopen(parents, path));
    }
  }

  static StrovaArray data(StrovaObject made)
  {
    return made instanceof StrovaProperty p ? p.Data() : ((StrovaWellboreProperty) made).Data();
  }

  static int valueLength(StrovaArray array)
  {
    Object values;
    if (array instanceof StrovaArrayFloat a)
      values = a.Value();
    else if (array instanceof StrovaArrayInt a)
      values = a.Value();
    else if (array instanceof StrovaArrayByte a)
      values = a.Value();
    else if (array instanceof StrovaArrayShort a)
      values = a.Value();
    else if (array instanceof StrovaArray2dVector a)
      values = a.Value();
    else
      values = ((StrovaArray3dVector) array).Value();
    return values == null ? 0 : Array.getLength(values);
  }

  // A failed allocation anywhere in a construction, in the library's constructor or in the
  // copy of the values after it: either the property is made whole, or nothing of it is left.
  @Tag("badalloc")
  @ParameterizedTest(name = "{0}")
  @MethodSource("makers")
  void aConstructionThatRunsOutOfMemoryLeavesNothingBehind(Maker maker)
  {
    assumeTrue(FaultHooks.available(), "the fault hooks are not preloaded");
    String path = dir.resolve("out-of-memory.mdl").toString();
    try (Parents parents = new Parents()) {
      int before = parents.held();
      Object values = valuesOf(maker, maker.count());
      int failures = 0;
      for (int n = 1; n < 500; n++) {
        FaultHooks.armBadAlloc(n);
        StrovaObject made;
        try {
          made = maker.make().apply(parents, values);
        } catch (RuntimeException refused) {
          FaultHooks.armBadAlloc(0);
          assertEquals(before, parents.held(), "allocation " + n);
          failures++;
          continue;
        }
        boolean reached = !FaultHooks.armed();
        FaultHooks.armBadAlloc(0);
        assertNotEquals(0L, made.nativeNdx);
        assertEquals(before + 1, parents.held(), "allocation " + n);
        before++;
        // Made with fewer allocations than n: every one of them has failed once.
        if (!reached)
          break;
      }
      assertNotEquals(0, failures);
      assertTrue(parents.fixture.model.ArchiveModel(path, true, 36));
      assertEquals(before, heldAfterReopen(parents, path));
    }
  }
}
