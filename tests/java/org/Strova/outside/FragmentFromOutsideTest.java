package org.Strova.outside;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.api.Assumptions.assumeTrue;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.BiConsumer;
import java.util.function.Function;
import java.util.function.IntFunction;
import java.util.stream.Stream;
import org.Strova.sjni.Strova2dVector;
import org.Strova.sjni.Strova3dVector;
import org.Strova.sjni.StrovaArray;
import org.Strova.sjni.StrovaArrayFloat;
import org.Strova.sjni.StrovaArrayFragment;
import org.Strova.sjni.StrovaArray2dVector;
import org.Strova.sjni.StrovaArrayByte;
import org.Strova.sjni.StrovaArrayFragment2dVector;
import org.Strova.sjni.StrovaArrayFragment3dVector;
import org.Strova.sjni.StrovaArrayFragmentByte;
import org.Strova.sjni.StrovaArrayFragmentShort;
import org.Strova.sjni.StrovaArrayFragmentFloat;
import org.Strova.sjni.StrovaArrayFragmentInt;
import org.Strova.sjni.StrovaArray3dVector;
import org.Strova.sjni.StrovaArrayInt;
import org.Strova.sjni.StrovaArrayShort;
import org.Strova.sjni.StrovaContext;
import org.Strova.sjni.StrovaCoordinateSystem;
import org.Strova.sjni.StrovaGeometry;
import org.Strova.sjni.StrovaGrid;
import org.Strova.sjni.StrovaModel;
import org.Strova.sjni.StrovaProperty;
import org.Strova.sjni.test.FaultHooks;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// A program outside the binding's package, with its public members alone: the boxes a
// property's array makes are of the typed fragment class of its values, so their values can
// be read and set; a box edit merges into the saved values.
class FragmentFromOutsideTest
{
  // 4 x 3 x 3 nodes from index 0 on every axis: 3 x 2 x 2 cells, cell n at i + 3j + 6k.
  private static final int CELLS = 12;
  private static final int LUF = 0;
  private static final int CELL_CENTERED = 0;

  // One element type: how a property of it is made with value(n) in cell n, and how a box's
  // and an array's values are read and set through the public typed members. Values are
  // compared as lists of boxed components.
  record Kind(String name, Class<? extends StrovaArrayFragment> boxClass, IntFunction<List<Object>> value,
              List<Object> nullValue, Function<StrovaGeometry, StrovaProperty> make,
              Function<StrovaArrayFragment, List<List<Object>>> boxValues,
              BiConsumer<StrovaArrayFragment, int[]> setBox, Function<StrovaArray, List<List<Object>>> arrayValues)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  private static List<Object> floatValue(int n)
  {
    return List.of(n + 0.5f);
  }

  private static List<Object> intValue(int n)
  {
    return List.of(100 - n);
  }

  // Unsigned 16-bit and 8-bit values, compared as ints.
  private static List<Object> shortValue(int n)
  {
    return List.of(60000 + n);
  }

  private static List<Object> byteValue(int n)
  {
    return List.of(3 * n + 200);
  }

  private static Strova2dVector flatVector(int n)
  {
    Strova2dVector v = new Strova2dVector();
    v.coord1 = -n;
    v.coord2 = 0.5f * n;
    return v;
  }

  private static List<List<Object>> shorts(char[] values)
  {
    List<List<Object>> list = new ArrayList<>();
    if (values != null)
      for (char v : values)
        list.add(List.of((int) v));
    return list;
  }

  private static List<List<Object>> bytes(byte[] values)
  {
    List<List<Object>> list = new ArrayList<>();
    if (values != null)
      for (byte v : values)
        list.add(List.of(v & 0xFF));
    return list;
  }

  private static List<List<Object>> flatVectors(Strova2dVector[] values)
  {
    List<List<Object>> list = new ArrayList<>();
    if (values != null)
      for (Strova2dVector v : values)
        list.add(List.of(v.coord1, v.coord2));
    return list;
  }

  private static Strova3dVector vector(int n)
  {
    Strova3dVector v = new Strova3dVector();
    v.coord1 = n;
    v.coord2 = 2f * n;
    v.coord3 = -0.25f * n;
    return v;
  }

  private static List<Object> vectorValue(int n)
  {
    return components(vector(n));
  }

  private static List<Object> components(Strova3dVector v)
  {
    return List.of(v.coord1, v.coord2, v.coord3);
  }

  private static List<List<Object>> floats(float[] values)
  {
    List<List<Object>> list = new ArrayList<>();
    if (values != null)
      for (float v : values)
        list.add(List.of(v));
    return list;
  }

  private static List<List<Object>> ints(int[] values)
  {
    List<List<Object>> list = new ArrayList<>();
    if (values != null)
      for (int v : values)
        list.add(List.of(v));
    return list;
  }

  private static List<List<Object>> vectors(Strova3dVector[] values)
  {
    List<List<Object>> list = new ArrayList<>();
    if (values != null)
      for (Strova3dVector v : values)
        list.add(components(v));
    return list;
  }

  static Stream<Kind> kinds()
  {
    Kind floatKind = new Kind(
        "float", StrovaArrayFragmentFloat.class, FragmentFromOutsideTest::floatValue, List.of(-1f),
        geometry -> {
          float[] values = new float[CELLS];
          for (int n = 0; n < CELLS; n++)
            values[n] = (Float) floatValue(n).get(0);
          return new StrovaProperty(geometry, "poro", "porosity", "frac", -1f, values, CELL_CENTERED);
        },
        box -> floats(((StrovaArrayFragmentFloat) box).Value()),
        (box, cells) -> {
          float[] values = new float[cells.length];
          for (int n = 0; n < cells.length; n++)
            values[n] = (Float) floatValue(cells[n]).get(0);
          ((StrovaArrayFragmentFloat) box).SetValue(values);
        },
        array -> floats(((StrovaArrayFloat) array).Value()));
    Kind intKind = new Kind(
        "int", StrovaArrayFragmentInt.class, FragmentFromOutsideTest::intValue, List.of(-2),
        geometry -> {
          int[] values = new int[CELLS];
          for (int n = 0; n < CELLS; n++)
            values[n] = (Integer) intValue(n).get(0);
          return new StrovaProperty(geometry, "facies", "code", "", -2, values, CELL_CENTERED);
        },
        box -> ints(((StrovaArrayFragmentInt) box).Value()),
        (box, cells) -> {
          int[] values = new int[cells.length];
          for (int n = 0; n < cells.length; n++)
            values[n] = (Integer) intValue(cells[n]).get(0);
          ((StrovaArrayFragmentInt) box).SetValue(values);
        },
        array -> ints(((StrovaArrayInt) array).Value()));
    Strova3dVector none = new Strova3dVector();
    none.coord1 = -9f;
    none.coord2 = -9f;
    none.coord3 = -9f;
    Kind vectorKind = new Kind(
        "3-D vector", StrovaArrayFragment3dVector.class, FragmentFromOutsideTest::vectorValue, components(none),
        geometry -> {
          Strova3dVector[] values = new Strova3dVector[CELLS];
          for (int n = 0; n < CELLS; n++)
            values[n] = vector(n);
          return new StrovaProperty(geometry, "dip", "direction", "deg", none, values, CELL_CENTERED);
        },
        box -> vectors(((StrovaArrayFragment3dVector) box).Value()),
        (box, cells) -> {
          Strova3dVector[] values = new Strova3dVector[cells.length];
          for (int n = 0; n < cells.length; n++)
            values[n] = vector(cells[n]);
          ((StrovaArrayFragment3dVector) box).SetValue(values);
        },
        array -> vectors(((StrovaArray3dVector) array).Value()));
    Kind shortKind = new Kind(
        "unsigned 16-bit", StrovaArrayFragmentShort.class, FragmentFromOutsideTest::shortValue, List.of(7),
        geometry -> {
          char[] values = new char[CELLS];
          for (int n = 0; n < CELLS; n++)
            values[n] = (char) (int) (Integer) shortValue(n).get(0);
          return new StrovaProperty(geometry, "zone", "code", "", null, (char) 7, values, CELL_CENTERED);
        },
        box -> shorts(((StrovaArrayFragmentShort) box).Value()),
        (box, cells) -> {
          char[] values = new char[cells.length];
          for (int n = 0; n < cells.length; n++)
            values[n] = (char) (int) (Integer) shortValue(cells[n]).get(0);
          ((StrovaArrayFragmentShort) box).SetValue(values);
        },
        array -> shorts(((StrovaArrayShort) array).Value()));
    Kind byteKind = new Kind(
        "unsigned 8-bit", StrovaArrayFragmentByte.class, FragmentFromOutsideTest::byteValue, List.of(9),
        geometry -> {
          byte[] values = new byte[CELLS];
          for (int n = 0; n < CELLS; n++)
            values[n] = (byte) (int) (Integer) byteValue(n).get(0);
          return new StrovaProperty(geometry, "flag", "code", "", null, (byte) 9, values, CELL_CENTERED);
        },
        box -> bytes(((StrovaArrayFragmentByte) box).Value()),
        (box, cells) -> {
          byte[] values = new byte[cells.length];
          for (int n = 0; n < cells.length; n++)
            values[n] = (byte) (int) (Integer) byteValue(cells[n]).get(0);
          ((StrovaArrayFragmentByte) box).SetValue(values);
        },
        array -> bytes(((StrovaArrayByte) array).Value()));
    Strova2dVector flatNone = new Strova2dVector();
    flatNone.coord1 = -8f;
    flatNone.coord2 = -8f;
    Kind flatVectorKind = new Kind(
        "2-D vector", StrovaArrayFragment2dVector.class, n -> flatVectors(new Strova2dVector[] {flatVector(n)}).get(0),
        List.of(-8f, -8f),
        geometry -> {
          Strova2dVector[] values = new Strova2dVector[CELLS];
          for (int n = 0; n < CELLS; n++)
            values[n] = flatVector(n);
          return new StrovaProperty(geometry, "flow", "direction", "deg", flatNone, values, CELL_CENTERED);
        },
        box -> flatVectors(((StrovaArrayFragment2dVector) box).Value()),
        (box, cells) -> {
          Strova2dVector[] values = new Strova2dVector[cells.length];
          for (int n = 0; n < cells.length; n++)
            values[n] = flatVector(cells[n]);
          ((StrovaArrayFragment2dVector) box).SetValue(values);
        },
        array -> flatVectors(((StrovaArray2dVector) array).Value()));
    return Stream.of(floatKind, intKind, shortKind, byteKind, flatVectorKind, vectorKind);
  }

  static Stream<Arguments> kindsAndForms()
  {
    return kinds().flatMap(kind -> Stream.of(Arguments.of(kind, true), Arguments.of(kind, false)));
  }

  // A model of one geometry on the 4 x 3 x 3 node grid and one property of the kind; the
  // coordinate system lets it be saved.
  private static StrovaModel build(StrovaContext context, Kind kind)
  {
    StrovaCoordinateSystem system =
        new StrovaCoordinateSystem(context, "Field", LUF, null, "x", "m", "y", "m", "z", "m", 1, 2, 3, 4,
                                   6378137.0, 0.5, 45.0, 0.0, -3.5, 0.0, 500000.0, 0.0);
    StrovaModel model = new StrovaModel("Outside", system);
    StrovaGrid grid = new StrovaGrid(context, LUF, null, 0f, 10f, 0, 4, null, 0f, 10f, 0, 3, 1000f, 5f, 0, 3);
    StrovaGeometry geometry = new StrovaGeometry(model, grid, -999f);
    model.AddGeometry(geometry);
    assertNotNull(kind.make().apply(geometry));
    return model;
  }

  private static StrovaArray dataOf(StrovaModel model, Kind kind)
  {
    StrovaProperty property = model.GridGeometry(0).NthStrovaProperty(0);
    assertNotNull(property, kind.name());
    return property.Data();
  }

  // The expected box values: cells in box order, the null value for positions without a cell.
  private static List<List<Object>> expected(Kind kind, int... cells)
  {
    List<List<Object>> list = new ArrayList<>();
    for (int cell : cells)
      list.add(cell < 0 ? kind.nullValue() : kind.value().apply(cell));
    return list;
  }

  @ParameterizedTest(name = "{0}, binary {1}")
  @MethodSource("kindsAndForms")
  void boxReadFromTheSavedFileIsTypedAndTakesAnEdit(Kind kind, boolean binary, @TempDir Path dir)
  {
    String path = dir.resolve("outside.mdl").toString();
    StrovaModel written = build(new StrovaContext(), kind);
    try {
      assertTrue(written.ArchiveModel(path, binary, 36));
    } finally {
      written.dispose();
    }
    StrovaContext context = new StrovaContext();
    context.SetLoadOnDemand(true);
    context.SetLoadOnDemand2(true);
    StrovaModel model = StrovaModel.UnarchiveModel(context, path);
    assertNotNull(model, path);
    try {
      StrovaArray data = dataOf(model, kind);
      // The box of cells i 1..2, j 0..1, k 1.
      StrovaArrayFragment box = data.Load(1, 2, 0, 2, 1, 1);
      assertInstanceOf(kind.boxClass(), box);
      assertEquals(4, box.NodeCount());
      assertEquals(expected(kind, 7, 8, 10, 11), kind.boxValues().apply(box));
      // Four bounds span the whole K axis by its node count: the last layer has no cells.
      StrovaArrayFragment deep = data.Load(0, 1, 1, 1);
      assertInstanceOf(kind.boxClass(), deep);
      assertEquals(3, deep.KCount());
      assertEquals(expected(kind, 3, 9, -1), kind.boxValues().apply(deep));

      // The edit gives the box the values of cells 0, 1, 2 and 3, merged on the unload.
      kind.setBox().accept(box, new int[] {0, 1, 2, 3});
      assertEquals(expected(kind, 0, 1, 2, 3), kind.boxValues().apply(box));
      data.MarkChanged();
      assertTrue(data.Unload());
      assertTrue(data.Load());
      List<List<Object>> whole = new ArrayList<>();
      for (int n = 0; n < CELLS; n++)
        whole.add(kind.value().apply(n));
      whole.set(7, kind.value().apply(0));
      whole.set(8, kind.value().apply(1));
      whole.set(10, kind.value().apply(2));
      whole.set(11, kind.value().apply(3));
      assertEquals(whole, kind.arrayValues().apply(data));
    } finally {
      model.dispose();
    }
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("kinds")
  void createdBoxHoldsTheNullValueAndTakesValues(Kind kind)
  {
    StrovaModel model = build(new StrovaContext(), kind);
    try {
      StrovaArray data = dataOf(model, kind);
      StrovaArrayFragment flat = data.Create(0, 3, 0, 2, 0, 1);
      assertInstanceOf(kind.boxClass(), flat);
      List<List<Object>> nulls = new ArrayList<>();
      for (int n = 0; n < 6; n++)
        nulls.add(kind.nullValue());
      assertEquals(nulls, kind.boxValues().apply(flat));
      kind.setBox().accept(flat, new int[] {5, 4, 3, 2, 1, 0});
      assertEquals(expected(kind, 5, 4, 3, 2, 1, 0), kind.boxValues().apply(flat));
      // Nothing saved yet: a box to load has nothing to read, but is typed all the same.
      StrovaArrayFragment loaded = data.Load(0, 1, 0, 1);
      assertInstanceOf(kind.boxClass(), loaded);
      assertEquals(List.of(), kind.boxValues().apply(loaded));
    } finally {
      model.dispose();
    }
  }

  // A copy that cannot be made is reported with the typed class and member, and the box
  // keeps the values it had.
  @Tag("badalloc")
  @ParameterizedTest(name = "{0}")
  @MethodSource("kinds")
  void aFailedCopyNamesTheTypedMemberAndKeepsTheBox(Kind kind)
  {
    assumeTrue(FaultHooks.available(), "the fault hooks are not preloaded");
    StrovaModel model = build(new StrovaContext(), kind);
    try {
      StrovaArrayFragment box = dataOf(model, kind).Create(0, 2, 0, 1, 0, 1);
      kind.setBox().accept(box, new int[] {4, 5});
      FaultHooks.armBadAlloc(1);
      RuntimeException thrown = assertThrows(RuntimeException.class, () -> kind.setBox().accept(box, new int[] {6, 7}));
      assertFalse(FaultHooks.armed());
      assertEquals("Unexpected error in " + kind.boxClass().getSimpleName() + "_SetValue", thrown.getMessage());
      assertEquals(expected(kind, 4, 5), kind.boxValues().apply(box));
    } finally {
      FaultHooks.armBadAlloc(0);
      model.dispose();
    }
  }

  // The float box's own copy into the caller's array, offset 3, two values.
  @Test
  void floatBoxCopiesIntoTheCallersArray()
  {
    Kind floatKind = kinds().findFirst().orElseThrow();
    StrovaModel model = build(new StrovaContext(), floatKind);
    try {
      StrovaArrayFragment box = dataOf(model, floatKind).Create(1, 2, 1, 1, 0, 1);
      StrovaArrayFragmentFloat floats = assertInstanceOf(StrovaArrayFragmentFloat.class, box);
      floats.SetValue(new float[] {4.5f, 5.5f});
      assertEquals(2, floats.ValueLength());
      float[] buffer = new float[6];
      Arrays.fill(buffer, 7f);
      floats.AllValues(buffer, 3, 2);
      assertArrayEquals(new float[] {7f, 7f, 7f, 4.5f, 5.5f, 7f}, buffer);
      // A count past the box's two values copies those two.
      Arrays.fill(buffer, 7f);
      floats.AllValues(buffer, 1, 5);
      assertArrayEquals(new float[] {7f, 4.5f, 5.5f, 7f, 7f, 7f}, buffer);
    } finally {
      model.dispose();
    }
  }
}
