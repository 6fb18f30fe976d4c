package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.stream.Stream;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// The main road from Java: build a model with a geometry and a property of every value
// type, save it, open it again, find each property by identifier and read its values,
// in both forms, at the current and at the oldest version with model-level geometries,
// with delayed loading on and off; and the same road across the language boundary.
class MainRoadTest
{
  static Stream<Arguments> roads()
  {
    List<Arguments> roads = new ArrayList<>();
    for (boolean binary : new boolean[] {true, false})
      for (int version : new int[] {36, 28})
        for (boolean delayed : new boolean[] {true, false})
          roads.add(Arguments.of(binary, version, delayed));
    return roads.stream();
  }

  static Stream<Arguments> forms()
  {
    return Stream.of(Arguments.of(true, 36), Arguments.of(false, 36), Arguments.of(true, 28),
                     Arguments.of(false, 28));
  }

  @ParameterizedTest(name = "binary {0}, version {1}, delayed {2}")
  @MethodSource("roads")
  void savedValuesComeBack(boolean binary, int version, boolean delayed, @TempDir Path dir)
  {
    String path = dir.resolve("road.mdl").toString();
    Map<String, Integer> ids;
    try (ModelFixture built = new ModelFixture(true)) {
      ids = built.addProperties();
      assertTrue(built.model.ArchiveModel(path, binary, version));
    }
    StrovaContext context = new StrovaContext();
    context.SetLoadOnDemand(delayed);
    context.SetLoadOnDemand2(delayed);
    StrovaModel read = StrovaModel.UnarchiveModel(context, path);
    assertNotNull(read, path);
    try {
      assertEquals(binary, context.BinaryFlag());
      expectModelValues(read, ids, delayed);
    } finally {
      read.dispose();
    }
  }

  // Java reads what the C++ side wrote, and a yes/no value of 2 written there is true here.
  @ParameterizedTest(name = "binary {0}, version {1}, delayed {2}")
  @MethodSource("roads")
  void javaReadsWhatCppWrote(boolean binary, int version, boolean delayed, @TempDir Path dir)
      throws Exception
  {
    Map<String, String> written =
        ModelFixture.crossModel("write", dir.toString(), binary ? "1" : "0", Integer.toString(version));
    Map<String, Integer> ids = new java.util.HashMap<>();
    for (String name : new String[] {"poro", "facies", "zone", "rank", "flow", "dip"})
      ids.put(name, Integer.valueOf(written.get(name)));
    StrovaContext context = new StrovaContext();
    context.SetLoadOnDemand(delayed);
    context.SetLoadOnDemand2(delayed);
    StrovaModel read = StrovaModel.UnarchiveModel(context, written.get("path"));
    assertNotNull(read);
    try {
      expectModelValues(read, ids, delayed);
      assertNotNull(read.CoordinateSystem());
      if (binary && version == 36 && !delayed) {
        // The binary form keeps the 2 as it was written.
        StrovaGeometry geometry =
            read.GridGeometryIdentifiedBy(Integer.parseInt(written.get("geometry")));
        StrovaGeometry refinement = geometry.NthLGR(0);
        assertNotNull(refinement);
        assertTrue(refinement.InterfaceSurfaceDesc(0).IsExterior(), "2 from the library is true");
      }
    } finally {
      read.dispose();
    }
  }

  // The C++ side reads what Java saved.
  @ParameterizedTest(name = "binary {0}, version {1}")
  @MethodSource("forms")
  void cppReadsWhatJavaSaved(boolean binary, int version, @TempDir Path dir) throws Exception
  {
    String path = dir.resolve("java.mdl").toString();
    try (ModelFixture built = new ModelFixture(true)) {
      built.addProperties();
      assertTrue(built.model.ArchiveModel(path, binary, version));
    }
    ModelFixture.crossModel("read", path);
  }

  static void expectModelValues(StrovaModel read, Map<String, Integer> ids, boolean delayed)
  {
    assertEquals("Cross", read.ModelName());
    assertEquals(1, read.GeometryCount());
    StrovaGeometry geometry = read.GridGeometry(0);
    assertEquals(!delayed, geometry.IsLoaded());
    if (delayed)
      assertTrue(geometry.Load());
    assertEquals(1006.5f, geometry.ZValue(2, 1, 1));
    assertEquals(1010f, geometry.ZValue(1, 1, 2));

    StrovaArray poroData = loaded(read, ids, "poro", delayed);
    StrovaArrayFloat poro = assertInstanceOf(StrovaArrayFloat.class, poroData);
    assertEquals(-1f, poro.NullValue());
    assertEquals("porosity", poro.PropertyType());
    assertEquals("frac", poro.UnitOfMeasure());
    float[] poroWanted = new float[ModelFixture.CELLS];
    int[] faciesWanted = new int[ModelFixture.CELLS];
    byte[] zoneWanted = new byte[ModelFixture.CELLS];
    char[] rankWanted = new char[ModelFixture.CELLS];
    for (int n = 0; n < ModelFixture.CELLS; n++) {
      poroWanted[n] = ModelFixture.poro(n);
      faciesWanted[n] = ModelFixture.facies(n);
      zoneWanted[n] = (byte) ModelFixture.zone(n);
      rankWanted[n] = ModelFixture.rank(n);
    }
    assertArrayEquals(poroWanted, poro.Value());

    StrovaArrayInt facies = assertInstanceOf(StrovaArrayInt.class, loaded(read, ids, "facies", delayed));
    assertEquals(-2, facies.NullValue());
    assertArrayEquals(faciesWanted, facies.Value());

    StrovaArrayByte zone = assertInstanceOf(StrovaArrayByte.class, loaded(read, ids, "zone", delayed));
    assertEquals(255, zone.NullValue());
    assertArrayEquals(zoneWanted, zone.Value());

    StrovaArrayShort rank = assertInstanceOf(StrovaArrayShort.class, loaded(read, ids, "rank", delayed));
    assertEquals(65535, rank.NullValue());
    assertArrayEquals(rankWanted, rank.Value());

    StrovaArray2dVector flow =
        assertInstanceOf(StrovaArray2dVector.class, loaded(read, ids, "flow", delayed));
    Strova2dVector[] flows = flow.Value();
    assertEquals(ModelFixture.CELLS, flows.length);
    for (int n = 0; n < ModelFixture.CELLS; n++) {
      assertEquals(ModelFixture.flow(n).coord1, flows[n].coord1, "flow " + n);
      assertEquals(ModelFixture.flow(n).coord2, flows[n].coord2, "flow " + n);
    }

    StrovaArray3dVector dip = assertInstanceOf(StrovaArray3dVector.class, loaded(read, ids, "dip", delayed));
    Strova3dVector[] dips = dip.Value();
    assertEquals(ModelFixture.CELLS, dips.length);
    for (int n = 0; n < ModelFixture.CELLS; n++) {
      assertEquals(ModelFixture.dip(n).coord1, dips[n].coord1, "dip " + n);
      assertEquals(ModelFixture.dip(n).coord2, dips[n].coord2, "dip " + n);
      assertEquals(ModelFixture.dip(n).coord3, dips[n].coord3, "dip " + n);
    }
  }

  // Found through the model by identifier; with delayed loading not loaded until asked.
  static StrovaArray loaded(StrovaModel read, Map<String, Integer> ids, String name, boolean delayed)
  {
    StrovaProperty property = read.PropertyIdentifiedBy(ids.get(name));
    assertNotNull(property, name);
    assertEquals(name, property.Data().PropertyName());
    StrovaArray data = property.Data();
    assertEquals(!delayed, data.IsLoaded(), name);
    if (delayed) {
      assertEquals(null, valuesOf(data), name + " before Load");
      assertTrue(data.Load(), name);
    }
    assertTrue(data.IsLoaded(), name);
    assertFalse(data.HasChanged(), name);
    return data;
  }

  private static Object valuesOf(StrovaArray data)
  {
    if (data instanceof StrovaArrayFloat)
      return ((StrovaArrayFloat) data).Value();
    if (data instanceof StrovaArrayInt)
      return ((StrovaArrayInt) data).Value();
    if (data instanceof StrovaArrayByte)
      return ((StrovaArrayByte) data).Value();
    if (data instanceof StrovaArrayShort)
      return ((StrovaArrayShort) data).Value();
    if (data instanceof StrovaArray2dVector)
      return ((StrovaArray2dVector) data).Value();
    return ((StrovaArray3dVector) data).Value();
  }
}
