package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.reflect.Array;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.function.BiFunction;
import java.util.function.IntFunction;
import java.util.function.LongFunction;
import java.util.stream.Stream;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// Array fragments of every element type and float grids from Java: the box a fragment
// covers, the values it starts with and is given, and where a grid keeps each element.
class ArrayGroupTest
{
  static final int NODE_CENTERED = 2;
  static final int HORIZON = 4;
  // The fixture grid: 4 x 3 x 3 nodes.
  static final int NODES = 36;

  static
  {
    System.loadLibrary("sjni");
  }

  // Fragment members are the same in every typed class but share no Java interface.
  static Object call(Object target, String name, Object... args)
  {
    for (Method m : target.getClass().getMethods())
      if (m.getName().equals(name) && m.getParameterCount() == args.length)
        try {
          return m.invoke(target, args);
        } catch (InvocationTargetException e) {
          throw new AssertionError(name, e.getCause());
        } catch (IllegalAccessException e) {
          throw new AssertionError(name, e);
        }
    throw new AssertionError("no member " + name + " of " + target.getClass().getSimpleName());
  }

  // A Java array of values as a list that compares by value, records by their components.
  static List<Object> elements(Object array)
  {
    if (array == null)
      return null;
    List<Object> all = new ArrayList<>();
    for (int n = 0; n < Array.getLength(array); n++) {
      Object v = Array.get(array, n);
      if (v instanceof Strova2dVector two)
        all.add(List.of(two.coord1, two.coord2));
      else if (v instanceof Strova3dVector three)
        all.add(List.of(three.coord1, three.coord2, three.coord3));
      else
        all.add(v);
    }
    return all;
  }

  static Strova2dVector two(float a, float b)
  {
    Strova2dVector v = new Strova2dVector();
    v.coord1 = a;
    v.coord2 = b;
    return v;
  }

  static Strova3dVector three(float a, float b, float c)
  {
    Strova3dVector v = new Strova3dVector();
    v.coord1 = a;
    v.coord2 = b;
    v.coord3 = c;
    return v;
  }

  // An element type: the property that makes its array on a geometry (with the values
  // given, null for none), the typed fragment class, n distinct values and the null value.
  record ElementCase(String name, BiFunction<StrovaGeometry, Object, StrovaProperty> property,
                     LongFunction<StrovaArrayFragment> typed, IntFunction<Object> values, Object nullValue)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  static Stream<ElementCase> elementTypes()
  {
    return Stream.of(
        new ElementCase("float", (g, v) -> new StrovaProperty(g, "f", "t", "u", -1f, (float[]) v, NODE_CENTERED),
                        StrovaArrayFragmentFloat::new, n -> {
                          float[] a = new float[n];
                          for (int i = 0; i < n; i++)
                            a[i] = 0.5f * i;
                          return a;
                        }, -1f),
        new ElementCase("int", (g, v) -> new StrovaProperty(g, "i", "t", "u", -2, (int[]) v, NODE_CENTERED),
                        StrovaArrayFragmentInt::new, n -> {
                          int[] a = new int[n];
                          for (int i = 0; i < n; i++)
                            a[i] = 100 - 7 * i;
                          return a;
                        }, -2),
        new ElementCase("byte", (g, v) -> new StrovaProperty(g, "b", "t", "u", null, (byte) 255, (byte[]) v, NODE_CENTERED),
                        StrovaArrayFragmentByte::new, n -> {
                          byte[] a = new byte[n];
                          for (int i = 0; i < n; i++)
                            a[i] = (byte) (200 + i);
                          return a;
                        }, (byte) 255),
        new ElementCase("short", (g, v) -> new StrovaProperty(g, "s", "t", "u", null, (char) 65535, (char[]) v, NODE_CENTERED),
                        StrovaArrayFragmentShort::new, n -> {
                          char[] a = new char[n];
                          for (int i = 0; i < n; i++)
                            a[i] = (char) (60000 + i);
                          return a;
                        }, (char) 65535),
        new ElementCase("2-D vector", (g, v) -> new StrovaProperty(g, "v2", "t", "u", two(-1f, -1f), (Strova2dVector[]) v, NODE_CENTERED),
                        StrovaArrayFragment2dVector::new, n -> {
                          Strova2dVector[] a = new Strova2dVector[n];
                          for (int i = 0; i < n; i++)
                            a[i] = two(i, -0.25f * i);
                          return a;
                        }, two(-1f, -1f)),
        new ElementCase("3-D vector", (g, v) -> new StrovaProperty(g, "v3", "t", "u", three(-1f, -1f, -1f), (Strova3dVector[]) v, NODE_CENTERED),
                        StrovaArrayFragment3dVector::new, n -> {
                          Strova3dVector[] a = new Strova3dVector[n];
                          for (int i = 0; i < n; i++)
                            a[i] = three(i, 2f * i, 1f / 3f);
                          return a;
                        }, three(-1f, -1f, -1f)));
  }

  static List<Object> repeated(Object nullValue, int n)
  {
    return Collections.nCopies(n, elements(new Object[] {nullValue}).get(0));
  }

  // A box of four bounds on a three-axis grid takes the whole K axis and starts out all
  // null values; values set are given back in the order set.
  @ParameterizedTest(name = "{0}")
  @MethodSource("elementTypes")
  void aCreatedBoxSpansKAndHoldsTheNullValue(ElementCase c)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaArray array = c.property().apply(fixture.geometry, c.values().apply(NODES)).Data();
      StrovaArrayFragment box = array.Create(1, 2, 0, 2);
      assertNotNull(box);
      assertEquals(List.of(3, 1, 2, 0, 2, 0, 3, 12),
                   List.of(box.Dimensions(), box.ILowBound(), box.ICount(), box.JLowBound(), box.JCount(),
                           box.KLowBound(), box.KCount(), box.NodeCount()));
      StrovaArrayFragment typed = c.typed().apply(box.nativeNdx);
      assertEquals(12, call(typed, "ValueLength"));
      assertEquals(repeated(c.nullValue(), 12), elements(call(typed, "Value")));

      Object given = c.values().apply(12);
      call(typed, "SetValue", given);
      assertEquals(elements(given), elements(call(typed, "Value")));
      // The six-bound box is as asked.
      StrovaArrayFragment layer = array.Create(0, 4, 0, 3, 2, 1);
      assertEquals(List.of(3, 2, 1, 12), List.of(layer.Dimensions(), layer.KLowBound(), layer.KCount(), layer.NodeCount()));
    }
  }

  // A model never saved has no file to read a box from: the box has no values until set.
  @ParameterizedTest(name = "{0}")
  @MethodSource("elementTypes")
  void aBoxLoadedBeforeAnySaveHasNoValues(ElementCase c)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaArray array = c.property().apply(fixture.geometry, c.values().apply(NODES)).Data();
      StrovaArrayFragment typed = c.typed().apply(array.Load(0, 2, 1, 2, 1, 2).nativeNdx);
      assertNull(call(typed, "Value"));
      assertEquals(0, call(typed, "ValueLength"));
      Object given = c.values().apply(8);
      call(typed, "SetValue", given);
      assertEquals(8, call(typed, "ValueLength"));
      assertEquals(elements(given), elements(call(typed, "Value")));
    }
  }

  // On a surface's two-axis grid a box has two dimensions and no K.
  @ParameterizedTest(name = "load {0}")
  @MethodSource("bothWays")
  void aBoxOnATwoAxisGridHasNoK(boolean load)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaReferenceSurface surface = new StrovaReferenceSurface(
          fixture.model, ModelFixture.LUF, 0f, 10f, 0, 3, 0f, 10f, 0, 2, -999f, new float[] {1, 2, 3, 4, 5, 6}, HORIZON);
      StrovaIJSurface ij = surface.NthIJSurface(0);
      assertNotNull(ij);
      StrovaArray array = new StrovaProperty(surface, "depth", "t", "m", 0, -1f, new float[] {1, 2, 3, 4, 5, 6},
                                             NODE_CENTERED, ij).Data();
      StrovaArrayFragment box = load ? array.Load(1, 2, 0, 2) : array.Create(1, 2, 0, 2);
      assertEquals(List.of(2, 1, 2, 0, 2, -1, -1, 4),
                   List.of(box.Dimensions(), box.ILowBound(), box.ICount(), box.JLowBound(), box.JCount(),
                           box.KLowBound(), box.KCount(), box.NodeCount()));
    }
  }

  static Stream<Arguments> bothWays()
  {
    return Stream.of(Arguments.of(false), Arguments.of(true));
  }

  // AllValues copies the box's first values into the caller's array from the offset on.
  static Stream<Arguments> copies()
  {
    return Stream.of(Arguments.of(3, 2, new float[] {9, 9, 9, 0, 0.5f, 9, 9, 9}),
                     Arguments.of(0, 8, new float[] {0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f}),
                     Arguments.of(7, 1, new float[] {9, 9, 9, 9, 9, 9, 9, 0}),
                     Arguments.of(2, 0, new float[] {9, 9, 9, 9, 9, 9, 9, 9}));
  }

  @ParameterizedTest(name = "offset {0}, count {1}")
  @MethodSource("copies")
  void allValuesFillFromTheOffset(int offset, int count, float[] expected)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      ElementCase floats = elementTypes().findFirst().orElseThrow();
      StrovaArray array = floats.property().apply(fixture.geometry, floats.values().apply(NODES)).Data();
      StrovaArrayFragmentFloat box = new StrovaArrayFragmentFloat(array.Create(0, 2, 0, 2, 0, 2).nativeNdx);
      box.SetValue((float[]) floats.values().apply(8));
      float[] buffer = {9, 9, 9, 9, 9, 9, 9, 9};
      box.AllValues(buffer, offset, count);
      assertArrayEquals(expected, buffer);
    }
  }

  // Where each element of a float box lies in the flat array it was made from: I fastest.
  static Stream<Arguments> boxIndices()
  {
    return Stream.of(Arguments.of(0, 0, 0, 0), Arguments.of(1, 0, 0, 1), Arguments.of(0, 1, 0, 2),
                     Arguments.of(1, 0, 1, 7), Arguments.of(0, 2, 1, 10), Arguments.of(1, 2, 1, 11));
  }

  @ParameterizedTest(name = "({0}, {1}, {2}) at {3}")
  @MethodSource("boxIndices")
  void floatBoxesReadIFastest(int i, int j, int k, int index)
  {
    float[] values = new float[12];
    for (int n = 0; n < values.length; n++)
      values[n] = 10 * n;
    SKV3DArray box = new SKV3DArray(2, 3, 2, values);
    try {
      assertEquals(10f * index, box.Value(i, j, k));
      float[] before = box.Array();
      box.Set(i, j, k, -5f);
      assertEquals(-5f, box.Value(i, j, k));
      assertEquals(10f * index, before[index], "an array taken earlier is a copy");
      assertEquals(-5f, box.Array()[index]);
      assertEquals(10f * index, values[index], "the array given is not the grid's");
    } finally {
      box.dispose();
    }
  }

  // A geometry keeps its cell statuses as two-bit fields of one bit array (no native method
  // hands out a bit array of its own): a wider value keeps its low two bits, and setting or
  // clearing a field leaves the fields around it as they were.
  static Stream<Arguments> statusFields()
  {
    return Stream.of(Arguments.of(0, 0), Arguments.of(1, 1), Arguments.of(2, 2), Arguments.of(3, 3),
                     Arguments.of(4, 0), Arguments.of(7, 3), Arguments.of(0x1F, 3), Arguments.of(-1, 3));
  }

  @ParameterizedTest(name = "{0} reads {1}")
  @MethodSource("statusFields")
  void cellStatusesAreTwoBitFields(int given, int read)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaGeometry geometry = fixture.geometry;
      geometry.SetCellStatus(1, 1, 0, 3);
      geometry.SetCellStatus(1, 1, 2, 2);
      geometry.SetCellStatus(1, 1, 1, 3);
      geometry.SetCellStatus(1, 1, 1, given);
      assertEquals(read, geometry.CellStatus(1, 1, 1));
      assertEquals(List.of(3, 2, 0, 0), List.of(geometry.CellStatus(1, 1, 0), geometry.CellStatus(1, 1, 2),
                                                geometry.CellStatus(1, 0, 1), geometry.CellStatus(1, 2, 1)));
    }
  }

  // ---------------------------------------------------------------------------------------
  // The model of every kind: boxes of each stored property read back, boxes of three of
  // them written and merged into their data files, and a cell status set; C++ checks both.

  // A stored property of the root geometry: its key, typed fragment, the value of element n
  // as a list element (see elements), its null value, whether it lies on the 27 nodes
  // rather than the 8 cells, and the values the change gives it.
  record Stored(String key, LongFunction<StrovaArrayFragment> typed, IntFunction<Object> value, Object nullValue,
                boolean onNodes, java.util.Map<Integer, Object> changed)
  {
    @Override
    public String toString()
    {
      return key;
    }

    Object at(int n, boolean afterChange)
    {
      return afterChange && changed.containsKey(n) ? changed.get(n) : value.apply(n);
    }
  }

  static Stream<Stored> stored()
  {
    return Stream.of(
        new Stored("propPoro", StrovaArrayFragmentFloat::new, n -> n == 5 ? -1f : 0.05f * n + 0.125f, -1f, false,
                   java.util.Map.of(5, 0.9f, 7, 0.95f)),
        new Stored("propFacies", StrovaArrayFragmentInt::new, n -> n < 5 ? 3 : -2, -2, false, java.util.Map.of(0, 77)),
        new Stored("propZone", StrovaArrayFragmentByte::new, n -> (byte) (n < 4 ? 0 : 2), (byte) 255, false,
                   java.util.Map.of()),
        new Stored("propRank", StrovaArrayFragmentShort::new, n -> (char) (n == 2 ? 65535 : 1000 + 7 * n),
                   (char) 65535, false, java.util.Map.of()),
        new Stored("propDip", StrovaArrayFragment3dVector::new, n -> List.of((float) n, -0.5f * n, 1f / 3f),
                   List.of(0f, 0f, 0f), false, java.util.Map.of(4, List.of(9f, 8f, 7f))),
        new Stored("propFlow", StrovaArrayFragment2dVector::new, n -> List.of(0.25f * n, n % 2 == 0 ? 1f : -1f),
                   List.of(0f, 0f), true, java.util.Map.of()));
  }

  static Object elementOf(Object value)
  {
    return value instanceof List ? value : elements(new Object[] {value}).get(0);
  }

  // The values of the box I 0..1, J 0..1 over the whole K axis (three node layers): the
  // cells stop at the second layer, so the third holds the null value.
  static List<Object> wholeK(Stored p, boolean changed)
  {
    List<Object> all = new ArrayList<>();
    for (int k = 0; k < 3; k++)
      for (int j = 0; j < 2; j++)
        for (int i = 0; i < 2; i++)
          all.add(elementOf(p.onNodes() ? p.at(i + 3 * j + 9 * k, changed)
                                        : k < 2 ? p.at(i + 2 * j + 4 * k, changed) : p.nullValue()));
    return all;
  }

  // The slab I 1, J 0..1, K 1.
  static List<Object> slab(Stored p, boolean changed)
  {
    List<Object> all = new ArrayList<>();
    for (int j = 0; j < 2; j++)
      all.add(elementOf(p.at(p.onNodes() ? 1 + 3 * j + 9 : 1 + 2 * j + 4, changed)));
    return all;
  }

  static StrovaGeometry root(StrovaModel model, EveryKindModel written)
  {
    return EveryKindModel.root(model, written.id("root"));
  }

  // Boxes are read from the data file and merged into it only while the array holds no
  // values of its own.
  static StrovaArray unloaded(StrovaModel model, EveryKindModel written, String key)
  {
    StrovaArray array = root(model, written).PropertyIdentifiedBy(written.id(key)).Data();
    if (array.IsLoaded())
      assertTrue(array.Unload());
    return array;
  }

  static void expectArrays(StrovaModel model, EveryKindModel written, boolean changed)
  {
    for (Stored p : stored().toList()) {
      StrovaArray array = unloaded(model, written, p.key());
      StrovaArrayFragment box = p.typed().apply(array.Load(0, 2, 0, 2).nativeNdx);
      assertEquals(wholeK(p, changed), elements(call(box, "Value")), p.key() + " box");
      StrovaArrayFragment layer = p.typed().apply(array.Load(1, 1, 0, 2, 1, 1).nativeNdx);
      assertEquals(slab(p, changed), elements(call(layer, "Value")), p.key() + " slab");
      assertEquals(2, array.Fragments().Count());
      assertTrue(array.Unload());
      assertNull(array.Fragments());
    }
    StrovaGeometry root = root(model, written);
    for (int i = 0; i < 2; i++)
      for (int j = 0; j < 2; j++)
        for (int k = 0; k < 2; k++) {
          int want = i == 1 && j == 0 && k == 1 ? 1 : i == 0 && j == 1 && k == 0 ? 2 : changed && i + j + k == 3 ? 3 : 0;
          assertEquals(want, root.CellStatus(i, j, k), "cell (" + i + ", " + j + ", " + k + ")");
        }
  }

  static void changeArrays(StrovaModel model, EveryKindModel written)
  {
    StrovaArray poro = unloaded(model, written, "propPoro");
    new StrovaArrayFragmentFloat(poro.Load(1, 1, 0, 2, 1, 1).nativeNdx).SetValue(new float[] {0.9f, 0.95f});
    poro.MarkChanged();
    assertTrue(poro.Unload());
    StrovaArray facies = unloaded(model, written, "propFacies");
    new StrovaArrayFragmentInt(facies.Create(0, 1, 0, 1, 0, 1).nativeNdx).SetValue(new int[] {77});
    facies.MarkChanged();
    assertTrue(facies.Unload());
    StrovaArray dip = unloaded(model, written, "propDip");
    new StrovaArrayFragment3dVector(dip.Load(0, 1, 0, 1, 1, 1).nativeNdx).SetValue(new Strova3dVector[] {three(9f, 8f, 7f)});
    dip.MarkChanged();
    assertTrue(dip.Unload());
    // A status set marks nothing changed: the geometry is marked for its data file to be written.
    StrovaGeometry root = root(model, written);
    root.SetCellStatus(1, 1, 1, 3);
    root.MarkChanged();
  }

  @ParameterizedTest(name = "binary {0}, version {1}, delayed {2}")
  @MethodSource("org.Strova.sjni.EveryKindModel#cases")
  void boxesAndCellStatusSurviveTheRoundTrip(boolean binary, int version, boolean delayed, @TempDir Path dir)
  {
    EveryKindModel.roundTrip("arrays", dir, binary, version, delayed, ArrayGroupTest::expectArrays,
                             ArrayGroupTest::changeArrays);
  }
}
