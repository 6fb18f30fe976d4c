package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertDoesNotThrow;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import java.nio.file.Path;
import java.util.function.Function;
import java.util.function.ToIntFunction;
import java.util.stream.Stream;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// dispose() of an object that its owner still holds: refused with a RuntimeException, nothing
// freed, the Java object kept usable, and the owner used and disposed of afterwards. Freeing it
// would crash the virtual machine, so these tests run in a machine of their own (tag "held").
@Tag("held")
class HeldDisposeTest
{
  private static void assertRefused(SjniBaseClass held, Runnable dispose, String className)
  {
    long handle = held.nativeNdx;
    RuntimeException refused = assertThrows(RuntimeException.class, dispose::run);
    assertEquals(className + " is held by its owner; it is freed with it", refused.getMessage());
    assertEquals(handle, held.nativeNdx, "the handle is kept");
  }

  @Test
  void aBlockOfAModelStaysTheModels()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaBlock block = new StrovaBlock("North", fixture.model);
      assertRefused(block, block::dispose, "StrovaBlock");
      assertEquals("North", block.BlockName());
      assertEquals(1, fixture.model.BlockCount());
      assertEquals(block.nativeNdx, fixture.model.NthStrovaBlock(0).nativeNdx);
    }
  }

  @Test
  void aPropertyOfAGeometryStaysTheGeometrys()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaProperty poro = new StrovaProperty(fixture.geometry, "poro", "porosity", "frac", -1f,
                                               new float[ModelFixture.CELLS], ModelFixture.CELL_CENTERED);
      assertRefused(poro, poro::dispose, "StrovaProperty");
      assertEquals(1, fixture.geometry.PropertyCount());
      assertEquals(poro.nativeNdx, fixture.geometry.NthStrovaProperty(0).nativeNdx);
      assertEquals(ModelFixture.CELLS, ((StrovaArrayFloat) poro.Data()).ValueLength());
      // Its values are the property's too.
      StrovaArray data = poro.Data();
      assertRefused(data, data::dispose, "StrovaArrayFloat");
      assertEquals(ModelFixture.CELLS, ((StrovaArrayFloat) poro.Data()).ValueLength());
    }
  }

  // One held object of a kind: made (or found) in the fixture's model, its dispose() and how
  // many of its kind its owner then lists.
  record HeldCase(String name, String className, Function<ModelFixture, SjniBaseClass> make,
                  ToIntFunction<ModelFixture> ownerCount)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  static StrovaSection section(ModelFixture f)
  {
    return new StrovaSection(ModelFixture.LUF, "F1", f.model, 0, 0, 3, 0, 2, -999f);
  }

  static StrovaBlockUnit blockUnit(ModelFixture f)
  {
    return new StrovaBlockUnit(new StrovaBlock("B", f.model), new StrovaUnit("U", f.model));
  }

  static Stream<HeldCase> heldCases()
  {
    return Stream.of(
        new HeldCase("unit of a model", "StrovaUnit", f -> new StrovaUnit("U", f.model), f -> f.model.UnitCount()),
        new HeldCase("horizon of a model", "StrovaHorizon", f -> new StrovaHorizon("H", f.model),
                     f -> f.model.HorizonCount()),
        new HeldCase("section of a model", "StrovaSection", HeldDisposeTest::section, f -> f.model.SectionCount()),
        new HeldCase("wellbore of a model", "StrovaWellbore",
                     f -> new StrovaWellbore(ModelFixture.LUF, f.model, "W", -999f, 0, 3), f -> f.model.WellboreCount()),
        new HeldCase("lookup of a model", "StrovaLookup", f -> new StrovaLookup("L", 4, f.model),
                     f -> f.model.LookupCount()),
        new HeldCase("geobody of a model", "StrovaGeobody", f -> new StrovaGeobody("G", f.model),
                     f -> f.model.GeobodyCount()),
        new HeldCase("reservoir of a model", "StrovaReservoir", f -> new StrovaReservoir(f.model, "R"),
                     f -> f.model.ReservoirCount()),
        new HeldCase("history of a model", "StrovaHistory", f -> new StrovaHistory(f.model, "made", "m"),
                     f -> f.model.HistoryCount()),
        new HeldCase("model property group", "StrovaModelPropertyGroup",
                     f -> new StrovaModelPropertyGroup("M", f.model), f -> f.model.PropertyGroupCount()),
        new HeldCase("property group of a model", "StrovaPropertyGroup", f -> new StrovaPropertyGroup("P", f.model),
                     f -> f.model.StrovaPropertyGroupCount()),
        new HeldCase("time step of a property group", "StrovaTimeStepGroup",
                     f -> new StrovaTimeStepGroup("T", new StrovaPropertyGroup("P", f.model)),
                     f -> f.model.NthStrovaPropertyGroup(0).TimeStepCount()),
        new HeldCase("part of a geobody", "StrovaGeobodyPart",
                     f -> new StrovaGeobodyPart(new StrovaGeobody("G", f.model)),
                     f -> f.model.NthStrovaGeobody(0).GeobodyPartCount()),
        new HeldCase("sampling of a wellbore", "StrovaWellboreSampling",
                     f -> new StrovaWellboreSampling(new StrovaWellbore(ModelFixture.LUF, f.model, "W", -999f, 0, 3),
                                                     3, 0f, 1f),
                     f -> f.model.NthStrovaWellbore(0).WellboreSamplingCount()),
        new HeldCase("geometry of a model", "StrovaGeometry", f -> f.geometry, f -> f.model.GeometryCount()),
        new HeldCase("block unit of a block", "StrovaBlockUnit", HeldDisposeTest::blockUnit,
                     f -> f.model.NthStrovaBlock(0).BlockUnitCount()),
        new HeldCase("IJ surface of a section", "StrovaIJSurface", f -> section(f).NthIJSurface(0),
                     f -> f.model.NthStrovaSection(0).IJSurfaceCount()),
        new HeldCase("property of a surface", "StrovaProperty",
                     f -> new StrovaProperty(section(f), "depth", "t", "m", 0, -1f, new float[6], 0, null),
                     f -> f.model.NthStrovaSection(0).PropertyCount()),
        new HeldCase("trim vertex of a wireframe", "StrovaTrimVertex",
                     f -> new StrovaTrimVertex(blockUnit(f), 1.0, 2.0, 3.0),
                     f -> f.model.NthStrovaBlock(0).NthStrovaBlockUnit(0).Wireframe().VertexCount()),
        new HeldCase("wireframe of a block unit", "StrovaWireframe", f -> blockUnit(f).Wireframe(),
                     f -> f.model.NthStrovaBlock(0).NthStrovaBlockUnit(0).Wireframe() == null ? 0 : 1),
        new HeldCase("coordinate system of a model", "StrovaCoordinateSystem", f -> {
          StrovaCoordinateSystem system = ModelFixture.newSystem(f.context);
          new StrovaModel("Owner", system);
          return system;
        }, f -> 1),
        new HeldCase("side of a macro volume", "StrovaBlockUnitSide", f -> {
          StrovaBlockUnitSide side = new StrovaBlockUnitSide(section(f));
          blockUnit(f).NthMacroVolume(0).AddBlockUnitSide(side);
          return side;
        }, f -> f.model.NthStrovaBlock(0).NthStrovaBlockUnit(0).NthMacroVolume(0).CountOfSides()),
        new HeldCase("origin vertex of a coordinate system", "StrovaVertex", f -> {
          StrovaCoordinateSystem system = ModelFixture.newSystem(f.context);
          StrovaVertex origin = new StrovaVertex("O", system, 1.0, 2.0, 3.0);
          system.SetVertex(origin);
          return origin;
        }, f -> 1));
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("heldCases")
  void aHeldObjectIsRefusedAndStaysUsable(HeldCase c)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      SjniBaseClass held = c.make().apply(fixture);
      assertNotEquals(0L, held.nativeNdx);
      int count = c.ownerCount().applyAsInt(fixture);
      assertRefused(held, () -> dispose(held), c.className());
      assertEquals(count, c.ownerCount().applyAsInt(fixture), "the owner still lists it");
      // Still a live object of its kind.
      assertEquals(held.nativeNdx, new StrovaObject(held.nativeNdx).nativeNdx);
      assertTrue(new StrovaObject(held.nativeNdx).Identifier() >= 0);
      // Seen as a plain object, its own class still decides.
      StrovaObject plain = new StrovaObject(held.nativeNdx);
      assertRefused(plain, plain::dispose, "StrovaObject");
    }
  }

  // dispose() of the Java class the case makes, through its own Delete native.
  private static void dispose(SjniBaseClass held)
  {
    try {
      held.getClass().getMethod("dispose").invoke(held);
    } catch (java.lang.reflect.InvocationTargetException e) {
      if (e.getCause() instanceof RuntimeException r)
        throw r;
      throw new AssertionError(e.getCause());
    } catch (ReflectiveOperationException e) {
      throw new AssertionError(e);
    }
  }

  @Test
  void freeStandingObjectsAreFreed(@TempDir Path dir)
  {
    StrovaContext context = new StrovaContext();
    StrovaModel model = new StrovaModel("Free", ModelFixture.newSystem(context));
    StrovaGrid grid = new StrovaGrid(context, ModelFixture.LUF, null, 0f, 10f, 0, 4, null, 0f, 10f, 0, 3,
                                     1000f, 5f, 0, 3);
    StrovaGeometry loose = new StrovaGeometry(model, grid, -999f);
    assertDoesNotThrow(loose::dispose);
    assertEquals(0L, loose.nativeNdx);
    StrovaCoordinateSystem system = ModelFixture.newSystem(context);
    StrovaVertex vertex = new StrovaVertex("V", system, 1.0, 2.0, 3.0);
    assertDoesNotThrow(vertex::dispose);
    assertEquals(0L, vertex.nativeNdx);
    assertDoesNotThrow(system::dispose);
    StrovaBlockUnitSide side = new StrovaBlockUnitSide(
        new StrovaSection(ModelFixture.LUF, "F", model, 0, 0, 3, 0, 2, -999f));
    assertDoesNotThrow(side::dispose);
    assertEquals(0L, side.nativeNdx);
    String path = dir.resolve("free.mdl").toString();
    new StrovaBlock("B", model);
    assertTrue(model.ArchiveModel(path, true, 36));
    assertDoesNotThrow(model::dispose);
    assertEquals(0L, model.nativeNdx);
    StrovaModel opened = StrovaModel.UnarchiveModel(context, path);
    assertEquals(1, opened.BlockCount());
    assertDoesNotThrow(opened::dispose);
    assertEquals(0L, opened.nativeNdx);
  }
}
