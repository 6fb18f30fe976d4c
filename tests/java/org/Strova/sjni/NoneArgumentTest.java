package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.file.Path;
import java.util.Arrays;
import java.util.function.Function;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;

// Java null where the library takes 0 as none: a stub that holds its object answers without a
// model, a link set to null is cleared, and a window of no values copies nothing whatever the
// buffer and the offset.
class NoneArgumentTest
{
  static final int HORIZON = 4, SALT_DOME = 8;

  // ---------------------------------------------------------------------------------------
  // Stubs

  // A trim edge made from its polyline: its stubs hold their objects and their wireframe.
  record Edge(StrovaWireframe wireframe, StrovaPolyLine line, StrovaTrimVertex left, StrovaTrimEdge edge)
  {
    static Edge on(ModelFixture f)
    {
      StrovaReferenceSurface owner = new StrovaReferenceSurface(f.model, ModelFixture.LUF, -999f, HORIZON);
      StrovaTrimVertex left = new StrovaTrimVertex(owner, 0f, 0f, 0f);
      StrovaPolyLine line = new StrovaPolyLine(owner, left, new StrovaTrimVertex(owner, 1f, 0f, 0f));
      return new Edge(owner.Wireframe(), line, left, new StrovaTrimEdge(line, 0));
    }
  }

  @Test
  void aStubMadeFromItsObjectResolvesWithoutAModel()
  {
    try (ModelFixture f = new ModelFixture()) {
      Edge e = Edge.on(f);
      StrovaPolyLineStub line = e.edge().PolyLineObj();
      for (boolean load : new boolean[] {false, true})
        assertEquals(e.line().nativeNdx, line.PolyLine(null, load).nativeNdx);
      StrovaTrimVertexStub start = e.edge().StartingPointObj();
      StrovaTrimVertex vertex = start.TrimVertex(null, false);
      assertNotNull(vertex);
      assertTrue(vertex.nativeNdx == e.left().nativeNdx || vertex.nativeNdx == e.line().RightVertex().nativeNdx);
      assertEquals(vertex.nativeNdx, start.TrimVertex(f.model, false).nativeNdx);
      for (StrovaWireframeStub stub : new StrovaWireframeStub[] {line, start})
        assertEquals(e.wireframe().nativeNdx, stub.Wireframe(null).nativeNdx);
    }
  }

  // Stubs read from a file hold only identifiers: without a model they find nothing, and a
  // model given afterwards finds the object.
  @Test
  void aStubReadFromAFileFindsNothingWithoutAModel(@TempDir Path dir)
  {
    EveryKindModel written = EveryKindModel.write(dir, true, 36);
    StrovaModel model = written.open(false);
    try {
      StrovaEdgeSetStub edges = model.ReferenceSurfaceIdentifiedBy(written.id("crest")).EdgesObj();
      assertNull(edges.Wireframe(null));
      assertNull(edges.EdgeSet(null, true));
      StrovaEdgeSet found = edges.EdgeSet(model, true);
      assertNotNull(found);
      assertNotNull(edges.Wireframe(null));
      assertEquals(found.nativeNdx, edges.EdgeSet(null, false).nativeNdx);
    } finally {
      model.dispose();
    }
  }

  // ---------------------------------------------------------------------------------------
  // Links that null clears

  @Test
  void nullClearsTheLinksBetweenABlockUnitAndItsHorizonSurfaces()
  {
    try (ModelFixture f = new ModelFixture()) {
      StrovaBlockUnit unit = new StrovaBlockUnit(new StrovaBlock("B", f.model), new StrovaUnit("U", f.model));
      StrovaHorizon horizon = new StrovaHorizon("H", f.model);
      StrovaBlockUnitHorizonSurface above = new StrovaBlockUnitHorizonSurface(ModelFixture.LUF, horizon, -999f, SALT_DOME);
      StrovaBlockUnitHorizonSurface below = new StrovaBlockUnitHorizonSurface(ModelFixture.LUF, horizon, -999f, SALT_DOME);
      unit.SetSurfaceAboveMe(above);
      unit.SetSurfaceBelowMe(below);
      above.SetBlockUnitBelowMe(unit);
      below.SetBlockUnitAboveMe(unit);
      assertEquals(above.nativeNdx, unit.SurfaceAboveMe().nativeNdx);
      assertEquals(unit.nativeNdx, below.BlockUnitAboveMe().nativeNdx);

      unit.SetSurfaceAboveMe(null);
      unit.SetSurfaceBelowMe(null);
      above.SetBlockUnitBelowMe(null);
      below.SetBlockUnitAboveMe(null);
      assertNull(unit.SurfaceAboveMe());
      assertNull(unit.SurfaceBelowMe());
      assertNull(above.BlockUnitBelowMe());
      assertNull(below.BlockUnitAboveMe());
      // Clearing an empty link changes nothing.
      above.SetBlockUnitAboveMe(null);
      assertNull(above.BlockUnitAboveMe());
    }
  }

  // ---------------------------------------------------------------------------------------
  // Null names

  // A null name is a name without text, saved in both forms and read back as an empty one.
  @ParameterizedTest(name = "binary {0}")
  @MethodSource("binary")
  void nullNamesAreEmptyNamesThatSurviveASave(boolean binary, @TempDir Path dir)
  {
    String path = dir.resolve("names.mdl").toString();
    try (ModelFixture f = new ModelFixture(true)) {
      new StrovaBlock(null, f.model);
      new StrovaUnit("U", f.model).SetUnitName(null);
      StrovaHorizon horizon = new StrovaHorizon(null, f.model);
      assertNull(horizon.HorizonName());
      assertFalse(horizon.IsNamed(null));
      assertNull(f.model.HorizonNamed(null));
      assertTrue(f.model.ArchiveModel(path, binary, 36));
      assertFalse(f.model.ArchiveModel(null, binary, 36));
    }
    StrovaModel read = StrovaModel.UnarchiveModel(new StrovaContext(), path);
    assertNotNull(read);
    try {
      assertEquals("", read.NthStrovaBlock(0).BlockName());
      assertEquals("", read.NthStrovaUnit(0).UnitName());
      assertEquals("", read.NthStrovaHorizon(0).HorizonName());
    } finally {
      read.dispose();
    }
    assertNull(StrovaModel.UnarchiveModel(null, path));
    assertNull(StrovaModel.UnarchiveModel(new StrovaContext(), null));
  }

  static Stream<Boolean> binary()
  {
    return Stream.of(true, false);
  }

  // ---------------------------------------------------------------------------------------
  // Windows of no values

  // A window member of an array class: the values it holds, and the copy into a buffer.
  record Window(String name, Function<ModelFixture, Object> array, Class<?> buffer, String member)
  {
    @Override
    public String toString()
    {
      return name;
    }

    Object filledBuffer(int length)
    {
      Object b = java.lang.reflect.Array.newInstance(buffer.getComponentType(), length);
      for (int n = 0; n < length; n++)
        java.lang.reflect.Array.set(b, n, sentinel(buffer.getComponentType()));
      return b;
    }

    void copy(Object target, Object into, int offset, int count)
    {
      try {
        target.getClass().getMethod(member, buffer, int.class, int.class).invoke(target, into, offset, count);
      } catch (java.lang.reflect.InvocationTargetException e) {
        if (e.getCause() instanceof RuntimeException)
          throw (RuntimeException) e.getCause();
        throw new AssertionError(e.getCause());
      } catch (ReflectiveOperationException e) {
        throw new AssertionError(member, e);
      }
    }
  }

  static Object sentinel(Class<?> element)
  {
    if (element == float.class)
      return 7f;
    if (element == int.class)
      return 7;
    if (element == byte.class)
      return (byte) 7;
    if (element == char.class)
      return (char) 7;
    if (element == Strova2dVector.class) {
      Strova2dVector v = new Strova2dVector();
      v.coord1 = v.coord2 = 7f;
      return v;
    }
    Strova3dVector v = new Strova3dVector();
    v.coord1 = v.coord2 = v.coord3 = 7f;
    return v;
  }

  // The buffer as plain values, records component by component.
  static String contents(Object buffer)
  {
    StringBuilder text = new StringBuilder();
    for (int n = 0; n < java.lang.reflect.Array.getLength(buffer); n++) {
      Object e = java.lang.reflect.Array.get(buffer, n);
      if (e instanceof Strova2dVector v)
        text.append(v.coord1).append('/').append(v.coord2);
      else if (e instanceof Strova3dVector v)
        text.append(v.coord1).append('/').append(v.coord2).append('/').append(v.coord3);
      else
        text.append(e);
      text.append(' ');
    }
    return text.toString();
  }

  static StrovaArray data(ModelFixture f, String name)
  {
    f.addProperties();
    for (int n = 0; n < f.geometry.PropertyCount(); n++) {
      StrovaArray data = f.geometry.NthStrovaProperty(n).Data();
      if (data.PropertyName().equals(name))
        return data;
    }
    throw new AssertionError("no property " + name);
  }

  static StrovaTripletArray triplets(ModelFixture f, boolean quadruplets)
  {
    StrovaGrid grid = new StrovaGrid(f.context, ModelFixture.LUF, null, 0f, 10f, 0, 4, null, 0f, 10f, 0, 3,
                                     1000f, 5f, 0, 3);
    StrovaTripletArray array = quadruplets ? new StrovaQuadrupletArray(f.context, grid, -1f, f.model)
                                           : new StrovaTripletArray(f.context, grid, -1f, f.model);
    float[] values = new float[(quadruplets ? 4 : 3) * 36];
    Arrays.fill(values, 2.5f);
    array.SetValue(-1f, values);
    return array;
  }

  static Stream<Window> windows()
  {
    return Stream.of(
        new Window("float array", f -> data(f, "poro"), float[].class, "AllValues"),
        new Window("int array", f -> data(f, "facies"), int[].class, "AllValues"),
        new Window("byte array", f -> data(f, "zone"), byte[].class, "AllValues"),
        new Window("short array", f -> data(f, "rank"), char[].class, "AllValues"),
        new Window("2-D vector array", f -> data(f, "flow"), Strova2dVector[].class, "AllValues"),
        new Window("3-D vector array", f -> data(f, "dip"), Strova3dVector[].class, "AllValues"),
        new Window("float fragment", f -> new StrovaArrayFragmentFloat(data(f, "poro").Create(0, 2, 0, 2, 0, 2).nativeNdx),
                   float[].class, "AllValues"),
        new Window("X coordinates", f -> triplets(f, false), float[].class, "XValues"),
        new Window("Y coordinates", f -> triplets(f, false), float[].class, "YValues"),
        new Window("Z coordinates", f -> triplets(f, false), float[].class, "ZValues"),
        new Window("measured depths", f -> triplets(f, true), float[].class, "MDValues"));
  }

  // A count of 0 or below copies nothing, even at an offset outside the buffer; the same window
  // with a count copies, and a window past the buffer is still refused.
  @ParameterizedTest(name = "{0}")
  @MethodSource("windows")
  void aWindowOfNoValuesLeavesTheBufferAsItWas(Window w)
  {
    try (ModelFixture f = new ModelFixture()) {
      Object array = w.array().apply(f);
      Object buffer = w.filledBuffer(6);
      String before = contents(buffer);
      for (int[] offsetAndCount : new int[][] {{0, -5}, {0, 0}, {3, -1}, {100, -5}, {-1, 0}}) {
        w.copy(array, buffer, offsetAndCount[0], offsetAndCount[1]);
        assertEquals(before, contents(buffer), Arrays.toString(offsetAndCount));
      }
      w.copy(array, buffer, 2, 1);
      assertFalse(before.equals(contents(buffer)), "one value copied");
      assertThrows(RuntimeException.class, () -> w.copy(array, buffer, 5, 2));
    }
  }
}
