package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.function.BiFunction;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// Property groups and their time steps, model property groups, lookups, colour tables and
// coordinate arrays from Java.
class GroupLookupGroupTest
{
  static final int HORIZON = 4;
  static final String DEFAULT_STEP = "Default Group";

  static
  {
    System.loadLibrary("sjni");
  }

  static StrovaProperty property(ModelFixture f, String name)
  {
    return new StrovaProperty(f.geometry, name, "t", "u", -1f, new float[ModelFixture.CELLS],
                              ModelFixture.CELL_CENTERED);
  }

  static List<String> stepNames(StrovaPropertyGroup group)
  {
    List<String> names = new ArrayList<>();
    for (int n = 0; n < group.TimeStepCount(); n++)
      names.add(group.NthTimeStepGroup(n).TimeStepName());
    return names;
  }

  static StrovaTimeStepGroup step(StrovaPropertyGroup group, String name)
  {
    for (int n = 0; n < group.TimeStepCount(); n++)
      if (group.NthTimeStepGroup(n).TimeStepName().equals(name))
        return group.NthTimeStepGroup(n);
    return null;
  }

  // ---------------------------------------------------------------------------------------
  // Property groups

  record Owner(String name, Function<ModelFixture, StrovaPropertyGroup> group)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  static Stream<Owner> owners()
  {
    return Stream.of(
        new Owner("model", f -> new StrovaPropertyGroup("G", f.model)),
        new Owner("block unit", f -> new StrovaPropertyGroup(
            "G", new StrovaBlockUnit(new StrovaBlock("B", f.model), new StrovaUnit("U", f.model)))),
        new Owner("geobody part", f -> new StrovaPropertyGroup(
            "G", new StrovaGeobodyPart(new StrovaGeobody("Body", f.model)))),
        new Owner("surface", f -> new StrovaPropertyGroup(
            "G", new StrovaReferenceSurface(f.model, ModelFixture.LUF, -999f, HORIZON))));
  }

  // A property added to a group goes into its "Default Group" time step, made once.
  @ParameterizedTest(name = "{0}")
  @MethodSource("owners")
  void addingToAGroupFillsItsDefaultTimeStep(Owner owner)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaPropertyGroup group = owner.group().apply(fixture);
      assertNotNull(group);
      assertNull(step(group, DEFAULT_STEP));
      StrovaProperty first = property(fixture, "first");
      StrovaProperty second = property(fixture, "second");
      group.AddProperty(first);
      group.AddProperty(second);
      assertEquals(List.of(DEFAULT_STEP), stepNames(group));
      StrovaTimeStepGroup step = group.NthTimeStepGroup(0);
      assertEquals(group.nativeNdx, step.ParentGroup().nativeNdx);
      assertEquals(2, step.StrovaPropertyCount());
      assertEquals(2, group.StrovaPropertyCount());
      assertEquals(first.nativeNdx, group.NthStrovaProperty(0).nativeNdx);
      assertEquals(second.nativeNdx, group.NthStrovaProperty(1).nativeNdx);
      assertNull(group.NthStrovaProperty(2));
      assertEquals("G", group.GroupName());
    }
  }

  // The group's own property members answer from its first time step only.
  @Test
  void aGroupAnswersFromItsFirstTimeStep()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaPropertyGroup group = new StrovaPropertyGroup("G", fixture.model);
      StrovaTimeStepGroup early = new StrovaTimeStepGroup("T1", group);
      StrovaProperty added = property(fixture, "added");
      group.AddProperty(added);
      assertEquals(List.of("T1", DEFAULT_STEP), stepNames(group));
      assertEquals(0, group.StrovaPropertyCount());
      assertNull(group.NthStrovaProperty(0));
      StrovaProperty stepped = property(fixture, "stepped");
      early.AddProperty(stepped);
      assertEquals(1, group.StrovaPropertyCount());
      assertEquals(stepped.nativeNdx, group.NthStrovaProperty(0).nativeNdx);
    }
  }

  // Removal from a group reaches every time step; the property itself lives on.
  @Test
  void removingFromAGroupLeavesEveryTimeStep()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaPropertyGroup group = new StrovaPropertyGroup("G", fixture.model);
      StrovaTimeStepGroup early = new StrovaTimeStepGroup("T1", group);
      StrovaProperty shared = property(fixture, "shared");
      StrovaProperty other = property(fixture, "other");
      early.AddProperty(shared);
      early.AddProperty(other);
      group.AddProperty(shared);
      assertTrue(group.RemoveStrovaProperty(shared));
      assertEquals(1, early.StrovaPropertyCount());
      assertEquals(other.nativeNdx, early.NthStrovaProperty(0).nativeNdx);
      assertEquals(0, step(group, DEFAULT_STEP).StrovaPropertyCount());
      assertFalse(group.RemoveStrovaProperty(shared));
      assertFalse(early.RemoveStrovaProperty(shared));
      assertEquals("shared", shared.Data().PropertyName());

      StrovaTimeStepGroup stranger = new StrovaTimeStepGroup("T2", new StrovaPropertyGroup("H", fixture.model));
      assertFalse(group.DropStrovaTimeStepGroup(stranger));
      assertTrue(group.DropStrovaTimeStepGroup(early));
      assertEquals(List.of(DEFAULT_STEP), stepNames(group));
      assertEquals("other", other.Data().PropertyName());
    }
  }

  // Positions outside every list give null.
  @Test
  void positionsPastTheEndGiveNull()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaModelPropertyGroup models = new StrovaModelPropertyGroup("MG", fixture.model);
      StrovaPropertyGroup group = new StrovaPropertyGroup("G", fixture.model);
      StrovaTimeStepGroup step = new StrovaTimeStepGroup("T", group);
      step.AddProperty(property(fixture, "p"));
      models.AddGroup(group);
      for (int outside : new int[] {-1, 1}) {
        assertNull(group.NthTimeStepGroup(outside), "time step " + outside);
        assertNull(step.NthStrovaProperty(outside), "property " + outside);
        assertNull(models.NthGroup(outside), "group " + outside);
      }
      assertEquals(group.nativeNdx, models.NthGroup(0).nativeNdx);
      assertFalse(models.RemoveGroup(new StrovaPropertyGroup("H", fixture.model)));
      assertTrue(models.RemoveGroup(group));
      assertEquals(0, models.GroupCount());
      assertEquals(1, group.TimeStepCount(), "removing refers no more, deletes nothing");
      assertTrue(models.IsNamed("MG"));
      assertFalse(models.IsNamed("mg"));
    }
  }

  // Locks go down from the object locked; a reset clears its own object only.
  enum Level { MODEL_GROUP, GROUP, STEP }

  static Stream<Arguments> locks()
  {
    return Stream.of(Arguments.of(Level.MODEL_GROUP, List.of(true, true, true, true)),
                     Arguments.of(Level.GROUP, List.of(false, true, true, true)),
                     Arguments.of(Level.STEP, List.of(false, false, true, true)));
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("locks")
  void locksCascadeDownward(Level level, List<Boolean> locked)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaModelPropertyGroup models = new StrovaModelPropertyGroup("MG", fixture.model);
      StrovaPropertyGroup group = new StrovaPropertyGroup("G", fixture.model);
      StrovaTimeStepGroup step = new StrovaTimeStepGroup("T", group);
      StrovaProperty held = property(fixture, "p");
      step.AddProperty(held);
      models.AddGroup(group);
      Runnable lock = level == Level.MODEL_GROUP ? models::SetLock : level == Level.GROUP ? group::SetLock : step::SetLock;
      Runnable reset = level == Level.MODEL_GROUP ? models::ResetLock : level == Level.GROUP ? group::ResetLock : step::ResetLock;
      lock.run();
      assertEquals(locked, List.of(models.TestLock(), group.TestLock(), step.TestLock(), held.TestLock()));
      reset.run();
      List<Boolean> afterReset = new ArrayList<>(locked);
      afterReset.set(level.ordinal(), false);
      assertEquals(afterReset, List.of(models.TestLock(), group.TestLock(), step.TestLock(), held.TestLock()));
    }
  }

  // A wellbore log of each value type: how to make it on a sampling (values or null, with the
  // lookup given where the type takes one), four values, and how to read its array back.
  record Log(String name, int type, BiFunction<StrovaWellboreSampling, StrovaLookup, Function<Object, StrovaWellboreProperty>> make,
             Object values, Function<StrovaArray, Object> read, boolean coded)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  static Stream<Log> logs()
  {
    return Stream.of(
        new Log("float", StrovaObject.S_StrovaArrayFloat,
                (s, l) -> v -> new StrovaWellboreProperty(s, "GR", "gamma", "API", -999f, (float[]) v),
                new float[] {10, 20, 30, 40}, a -> ((StrovaArrayFloat) a).Value(), false),
        new Log("int", StrovaObject.S_StrovaArrayInt,
                (s, l) -> v -> new StrovaWellboreProperty(s, "FAC", "facies", "code", -1, (int[]) v),
                new int[] {1, 2, 2, 3}, a -> ((StrovaArrayInt) a).Value(), false),
        new Log("byte", StrovaObject.S_StrovaArrayByte,
                (s, l) -> v -> new StrovaWellboreProperty(s, "Z", "zone", "code", (byte) 255, l, (byte[]) v),
                new byte[] {0, 2, (byte) 200, 1}, a -> ((StrovaArrayByte) a).Value(), true),
        new Log("short", StrovaObject.S_StrovaArrayShort,
                (s, l) -> v -> new StrovaWellboreProperty(s, "R", "rank", "code", (char) 65535, l, (char[]) v),
                new char[] {1000, 65534, 7, 0}, a -> ((StrovaArrayShort) a).Value(), true));
  }

  static Stream<Arguments> logsWithAndWithoutLookup()
  {
    return logs().flatMap(log -> log.coded() ? Stream.of(Arguments.of(log, true), Arguments.of(log, false))
                                             : Stream.of(Arguments.of(log, false)));
  }

  // A log joins its sampling with a copy of its values, or none when given none, and is
  // refused when given fewer values than samples; a coded log keeps the lookup given, or none.
  @ParameterizedTest(name = "{0}, lookup {1}")
  @MethodSource("logsWithAndWithoutLookup")
  void wellboreLogsHoldACopyOfTheirValues(Log log, boolean withLookup)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaWellbore wellbore = new StrovaWellbore(ModelFixture.LUF, fixture.model, "W", -999f,
                                                   new float[] {0, 1, 2, 0, 1, 2, 0, 10, 20, 1000, 1010, 1020}, 0, 3);
      StrovaWellboreSampling sampling = new StrovaWellboreSampling(wellbore, 4, 1000f, 0.5f);
      StrovaLookup lookup = withLookup ? new StrovaLookup("codes", 4, fixture.model) : null;
      Function<Object, StrovaWellboreProperty> make = log.make().apply(sampling, lookup);

      Object given = log.values();
      Object copy = copyOf(given);
      StrovaWellboreProperty filled = make.apply(copy);
      java.lang.reflect.Array.set(copy, 0, java.lang.reflect.Array.get(copy, 1));
      StrovaWellboreProperty empty = make.apply(null);
      Object shorter = java.lang.reflect.Array.newInstance(given.getClass().getComponentType(), 3);
      assertThrows(RuntimeException.class, () -> make.apply(shorter), "fewer values than samples");

      assertEquals(2, sampling.WellborePropertyCount());
      assertEquals(filled.nativeNdx, sampling.NthStrovaWellboreProperty(0).nativeNdx);
      assertEquals(sampling.nativeNdx, filled.ParentWellboreSampling().nativeNdx);
      assertEquals(wellbore.nativeNdx, filled.ParentWellbore().nativeNdx);
      StrovaArray values = filled.Data();
      assertTrue(values.IsOfType(log.type()));
      assertEquals(elementsOf(given), elementsOf(log.read().apply(values)), "a copy of the values given");
      assertNull(log.read().apply(empty.Data()));
      if (log.coded()) {
        StrovaLookup held = values instanceof StrovaArrayByte b ? b.LookupTable() : ((StrovaArrayShort) values).LookupTable();
        assertEquals(withLookup ? lookup.nativeNdx : 0L, held == null ? 0L : held.nativeNdx);
      }
      assertTrue(sampling.DropStrovaWellboreProperty(empty));
      assertFalse(sampling.DropStrovaWellboreProperty(empty));
      assertEquals(1, sampling.WellborePropertyCount());
    }
  }

  static Object copyOf(Object array)
  {
    int length = java.lang.reflect.Array.getLength(array);
    Object copy = java.lang.reflect.Array.newInstance(array.getClass().getComponentType(), length);
    System.arraycopy(array, 0, copy, 0, length);
    return copy;
  }

  static List<Object> elementsOf(Object array)
  {
    List<Object> all = new ArrayList<>();
    for (int n = 0; n < java.lang.reflect.Array.getLength(array); n++)
      all.add(java.lang.reflect.Array.get(array, n));
    return all;
  }

  // ---------------------------------------------------------------------------------------
  // Lookups and colour tables

  @Test
  void lookupSlotsHoldWhatTheyAreGiven()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaLookup lookup = new StrovaLookup("zones", 3, fixture.model);
      assertEquals(3, lookup.Count());
      assertEquals(lookup.nativeNdx, fixture.model.LookupNamed("zones").nativeNdx);
      for (int n : new int[] {-1, 0, 2, 3})
        assertNull(lookup.NthItem(n), "slot " + n);
      StrovaLookupString upper = new StrovaLookupString(fixture.context, "upper");
      lookup.SetNthItem(0, upper);
      StrovaLookupItem item = lookup.NthItem(0);
      assertTrue(item.IsOfType(StrovaObject.S_StrovaLookupString));
      assertEquals("upper", new StrovaLookupString(item.nativeNdx).Translation());

      StrovaLookupString outside = new StrovaLookupString(fixture.context, "outside");
      lookup.SetNthItem(3, outside);
      lookup.SetNthItem(-1, outside);
      assertEquals(3, lookup.Count());
      assertEquals("outside", outside.Translation(), "a slot outside takes nothing");
      outside.dispose();

      lookup.SetNthItem(0, null);
      assertNull(lookup.NthItem(0));
      lookup.SetName("bands");
      assertEquals("bands", lookup.LookupName());
      assertTrue(lookup.IsNamed("bands"));
    }
  }

  static Stream<Arguments> lookupTables()
  {
    return Stream.of(Arguments.of(0, null, null), Arguments.of(0, new float[0], new float[0]),
                     Arguments.of(2, new float[] {0f, 0.25f, 0.25f, 1f}, new float[] {0f, 0.25f, 0.25f, 1f}),
                     Arguments.of(1, new float[] {5f, 6f, 7f}, new float[] {5f, 6f}));
  }

  // A table's rows are a copy of the Java array: two floats a row.
  @ParameterizedTest(name = "{0} rows")
  @MethodSource("lookupTables")
  void lookupTablesHoldTwoFloatsARow(int rows, float[] given, float[] expected)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaLookupTable table = new StrovaLookupTable(fixture.context, rows, given);
      if (given != null)
        Arrays.fill(given, -9f);
      assertEquals(rows, table.Rows());
      assertEquals(2 * rows, table.TranslationLength());
      assertArrayEquals(expected, table.Translation());
      assertTrue(table.IsOfType(StrovaObject.S_StrovaLookupTable));
      table.dispose();
    }
  }

  // A list without tables names no type, however much room it was made with (none: no array
  // of names yet) or once its last table is gone.
  @ParameterizedTest(name = "room for {0}")
  @MethodSource("rooms")
  void anEmptyColourTableListNamesNoType(int room)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaColorTableList list = new StrovaColorTableList(fixture.context, room);
      assertEquals(0, list.TypeCount());
      assertArrayEquals(new String[0], list.TypeNames());
      assertFalse(list.AddTableFor("Porosity", new StrovaColorTable(fixture.model, 2, 0)));
      assertEquals(List.of("Porosity"), List.of(list.TypeNames()));
      assertTrue(list.DeleteTableFor("porosity"));
      assertEquals(0, list.TypeCount());
      assertArrayEquals(new String[0], list.TypeNames());
      list.dispose();
    }
  }

  static Stream<Arguments> rooms()
  {
    return Stream.of(Arguments.of(-1), Arguments.of(0), Arguments.of(1), Arguments.of(2), Arguments.of(10));
  }

  // Type names are found in any case; a table of a name not listed is none.
  @Test
  void colourTableListsFindTypeNamesInAnyCase()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaColorTableList list = new StrovaColorTableList(fixture.context, 2);
      assertEquals(0, list.TypeNames().length);
      StrovaColorTable porosity = new StrovaColorTable(fixture.model, 3, 3);
      StrovaColorTable facies = new StrovaColorTable(fixture.model, 3, 0);
      assertFalse(list.AddTableFor("Porosity", porosity));
      assertFalse(list.AddTableFor("Facies", facies));
      assertEquals(List.of("Porosity", "Facies"), List.of(list.TypeNames()));
      assertEquals(porosity.nativeNdx, list.TableFor("POROSITY").nativeNdx);
      assertNull(list.TableFor("Perm"));
      assertFalse(list.DeleteTableFor("Perm"));
      assertTrue(list.DeleteTableFor("facies"));
      assertNull(list.TableFor("Facies"));
      assertEquals(1, list.TypeCount());
      list.dispose();
    }
  }

  // Every form of row counts once; a row without its colour is refused and adds nothing.
  @Test
  void colourRowsOfEveryFormAreCountedAndNeedTheirColours()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaColorTable table = new StrovaColorTable(fixture.model, 2, 0);
      StrovaColor red = new StrovaColor(fixture.context, 1f, 0f, 0f, "red");
      StrovaColor blue = new StrovaColor(fixture.context, 0f, 0f, 1f, "blue");
      Map<String, Consumer<StrovaColor>> forms = Map.of(
          "one colour", c -> table.AddColorRow(0f, 1f, c),
          "two colours", c -> table.AddColorRow(1f, 2f, c, blue),
          "open ends, one colour", c -> table.AddColorRow(true, 0f, false, 1f, c),
          "open ends, two colours", c -> table.AddColorRow(false, 2f, true, 3f, red, c));
      int rows = 0;
      for (Map.Entry<String, Consumer<StrovaColor>> form : forms.entrySet()) {
        form.getValue().accept(red);
        assertEquals(++rows, table.ColorRowCount(), form.getKey());
        assertThrows(RuntimeException.class, () -> form.getValue().accept(null), form.getKey());
        assertEquals(rows, table.ColorRowCount(), form.getKey());
      }
      red.dispose();
      blue.dispose();
      StrovaColorTable copy = new StrovaColorTable(table);
      assertEquals(4, copy.ColorRowCount(), "the rows hold copies of their colours");
      table.ResetColorTable();
      assertEquals(0, table.ColorRowCount());
      copy.dispose();
      table.dispose();
    }
  }

  // ---------------------------------------------------------------------------------------
  // Coordinate arrays

  enum Coordinate { X, Y, Z, MD }

  static void copy(StrovaQuadrupletArray array, Coordinate which, float[] buffer, int offset, int count)
  {
    switch (which) {
      case X -> array.XValues(buffer, offset, count);
      case Y -> array.YValues(buffer, offset, count);
      case Z -> array.ZValues(buffer, offset, count);
      case MD -> array.MDValues(buffer, offset, count);
    }
  }

  static Stream<Arguments> coordinateCopies()
  {
    List<Arguments> all = new ArrayList<>();
    for (Coordinate which : Coordinate.values()) {
      all.add(Arguments.of(which, 2, 3));
      all.add(Arguments.of(which, 0, 6));
      all.add(Arguments.of(which, 7, 1));
      all.add(Arguments.of(which, 1, 7));
    }
    return all.stream();
  }

  // Each coordinate's first values go into the caller's array from the offset on, no more
  // than the coordinate holds, and nothing else in it changes.
  @ParameterizedTest(name = "{0}, offset {1}, count {2}")
  @MethodSource("coordinateCopies")
  void coordinateValuesFillFromTheOffset(Coordinate which, int offset, int count)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaGrid grid = new StrovaGrid(fixture.context, ModelFixture.LUF, 0, 3, 0, 2);
      float[] blocks = new float[24];
      for (int n = 0; n < blocks.length; n++)
        blocks[n] = 100 * (n / 6) + n % 6;
      StrovaQuadrupletArray array = new StrovaQuadrupletArray(grid, -999f, blocks, fixture.model);
      float[] buffer = new float[8];
      Arrays.fill(buffer, -1f);
      copy(array, which, buffer, offset, count);
      float[] expected = new float[8];
      Arrays.fill(expected, -1f);
      for (int n = 0; n < Math.min(count, 6); n++)
        expected[offset + n] = 100 * which.ordinal() + n;
      assertArrayEquals(expected, buffer);
      array.dispose();
      grid.dispose();
    }
  }

  // A calculated coordinate is built from its axis before it is copied.
  @Test
  void aCalculatedCoordinateIsBuiltBeforeItIsCopied()
  {
    try (ModelFixture fixture = new ModelFixture(true)) {
      StrovaCoordinateSystem system = fixture.model.CoordinateSystem();
      StrovaGrid grid = new StrovaGrid(fixture.context, ModelFixture.LUF, system.Axis(0), 100f, 10f, 0, 3,
                                       system.Axis(1), 200f, 5f, 0, 2);
      StrovaTripletArray array = new StrovaTripletArray(fixture.context, grid, -999f, fixture.model);
      assertTrue(array.IsCalculated(0));
      float[] buffer = new float[6];
      array.XValues(buffer, 2, 3);
      assertArrayEquals(new float[] {0, 0, 100, 110, 120, 0}, buffer);
      array.YValues(buffer, 0, 6);
      assertArrayEquals(new float[] {200, 200, 200, 205, 205, 205}, buffer);
      array.dispose();
      grid.dispose();
    }
  }

  // A new array holds no coordinates of its own and counts as loaded and changed; an empty
  // quadruplet array has no measured depths.
  @Test
  void newCoordinateArraysAreEmptyLoadedAndChanged()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaGrid grid = new StrovaGrid(fixture.context, ModelFixture.LUF, 0, 3, 0, 2);
      StrovaTripletArray triplets = new StrovaTripletArray(fixture.context, grid, -999f, fixture.model);
      StrovaQuadrupletArray quadruplets = new StrovaQuadrupletArray(fixture.context, grid, -999f, fixture.model);
      for (StrovaTripletArray array : new StrovaTripletArray[] {triplets, quadruplets}) {
        assertEquals(List.of(true, true, false, 0, false),
                     List.of(array.IsLoaded(), array.HasChanged(), array.HasSplitNodes(),
                             array.StrovaGetXValueLength(), array.IsCalculated(0)));
        assertNull(array.StrovaGetXValue());
        assertTrue(array.IsOfType(StrovaObject.S_StrovaTripletArray));
      }
      assertNull(quadruplets.MDValue());
      assertEquals(0, quadruplets.MDValueLength());
      assertTrue(quadruplets.IsOfType(StrovaObject.S_StrovaQuadrupletArray));
      assertFalse(triplets.IsOfType(StrovaObject.S_StrovaQuadrupletArray));
      quadruplets.dispose();
      triplets.dispose();
      grid.dispose();
    }
  }

  // Setting a corner makes the table of split nodes for the 3 x 2 nodes first; a node inside
  // it becomes split whatever the face number, one outside changes nothing more.
  static Stream<Arguments> corners()
  {
    return Stream.of(Arguments.of(1, 1, 2, true), Arguments.of(2, 0, 0, true), Arguments.of(0, 1, 4, true),
                     Arguments.of(-1, 0, 0, false), Arguments.of(3, 0, 1, false), Arguments.of(0, 2, 1, false),
                     Arguments.of(0, -1, 3, false));
  }

  @ParameterizedTest(name = "({0}, {1}) face {2}")
  @MethodSource("corners")
  void cornersSplitTheirNodeOnly(int i, int j, int face, boolean inside)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaGrid grid = new StrovaGrid(fixture.context, ModelFixture.LUF, 0, 3, 0, 2);
      float[] blocks = new float[18];
      for (int n = 0; n < blocks.length; n++)
        blocks[n] = n;
      StrovaTripletArray array = new StrovaTripletArray(grid, -999f, blocks, fixture.model);
      array.ClearSplitNodes();
      assertFalse(array.HasSplitNodes());
      array.SetXYZCorner(i, j, face, 1f, 2f, 3f);
      assertTrue(array.HasSplitNodes());
      for (int ni = -1; ni <= 3; ni++)
        for (int nj = -1; nj <= 2; nj++)
          assertEquals(inside && ni == i && nj == j, array.IsSplit(ni, nj), "node (" + ni + ", " + nj + ")");
      array.ClearSplitNode(i, j);
      assertFalse(array.IsSplit(i, j));
      assertTrue(array.HasSplitNodes(), "the table stays");
      array.SetXYZCorner(0, 0, 0, 1f, 2f, 3f);
      array.ClearSplitNodes();
      assertFalse(array.HasSplitNodes());
      assertFalse(array.IsSplit(0, 0));
      array.dispose();
      grid.dispose();
    }
  }

  // ---------------------------------------------------------------------------------------
  // The model of every kind: walk what C++ wrote, change one object of each kind, save,
  // reopen and walk again; C++ checks both.

  // The identifiers of the objects this group reads, as write printed them.
  record Ids(int propertyGroup, int poroOfBlockUnit, int blockUnitUpper, int root, int facies, int poro,
             int crest, int wellbore)
  {
    static Ids of(EveryKindModel written)
    {
      return new Ids(written.id("propertyGroup"), written.id("propertyPoroBlockUnit"), written.id("blockUnitUpper"),
                     written.id("root"), written.id("propFacies"), written.id("propPoro"), written.id("crest"),
                     written.id("wellbore"));
    }
  }

  static final float[] CREST_Z = {100, 104, 108, 112, 116, 120};
  static final float[] CREST_Z_CHANGED = {100, 104, 108, 112, 116, 125};
  static final float[] TRAJECTORY_X = {0, 1, 2};
  static final float[] TRAJECTORY_X_CHANGED = {0, 1.5f, 2};

  static StrovaGeometry root(StrovaModel model, Ids ids)
  {
    return EveryKindModel.root(model, ids.root());
  }

  static StrovaTripletArray crestGeometry(StrovaModel model, Ids ids)
  {
    StrovaReferenceSurface crest = model.ReferenceSurfaceIdentifiedBy(ids.crest());
    assertNotNull(crest);
    assertEquals(2, crest.IJSurfaceCount());
    StrovaTripletArray array = crest.NthIJSurface(0).Geometry();
    if (!array.IsLoaded())
      assertTrue(array.Load());
    return array;
  }

  static StrovaQuadrupletArray trajectory(StrovaModel model, Ids ids)
  {
    StrovaQuadrupletArray array = model.WellboreIdentifiedBy(ids.wellbore()).WellboreGeometry();
    if (!array.IsLoaded())
      assertTrue(array.Load());
    return array;
  }

  static StrovaColorTable loaded(StrovaColorTable table)
  {
    assertNotNull(table);
    if (!table.IsLoaded())
      assertTrue(table.Load());
    return table;
  }

  static List<String> items(StrovaLookup lookup)
  {
    List<String> all = new ArrayList<>();
    for (int n = 0; n < lookup.Count(); n++) {
      StrovaLookupItem item = lookup.NthItem(n);
      if (item == null)
        all.add(null);
      else if (item.IsOfType(StrovaObject.S_StrovaLookupString))
        all.add(new StrovaLookupString(item.nativeNdx).Translation());
      else
        all.add(Arrays.toString(new StrovaLookupTable(item.nativeNdx).Translation()));
    }
    return all;
  }

  // What the model holds of this group, as written (changed false) or as changed here.
  static void expectGroups(StrovaModel model, Ids ids, int version, boolean changed)
  {
    StrovaModelPropertyGroup models = model.PropertyGroupNamed("MG");
    assertNotNull(models);
    assertEquals(1, models.GroupCount());
    StrovaPropertyGroup group = models.NthGroup(0);
    assertEquals(ids.propertyGroup(), group.Identifier());
    assertEquals("G1", group.GroupName());
    assertEquals(ids.blockUnitUpper(), group.ParentBlockUnit().Identifier());
    assertEquals(changed ? List.of("T1", DEFAULT_STEP) : List.of("T1"), stepNames(group));
    assertEquals(1, group.StrovaPropertyCount());
    assertEquals(ids.poroOfBlockUnit(), group.NthStrovaProperty(0).Identifier());
    if (changed) {
      StrovaTimeStepGroup added = group.NthTimeStepGroup(1);
      assertEquals(1, added.StrovaPropertyCount());
      assertEquals(ids.facies(), added.NthStrovaProperty(0).Identifier());
      assertEquals("facies", added.NthStrovaProperty(0).Data().PropertyName());
    }

    Map<String, List<String>> lookups = Map.of(
        "zones", Arrays.asList("upper", changed ? "middle" : null, "lower"),
        "ranges", Arrays.asList(null, Arrays.toString(new float[] {0f, 0.25f, 0.25f, 1f})));
    assertEquals(lookups.size(), model.LookupCount());
    for (Map.Entry<String, List<String>> lookup : lookups.entrySet())
      assertEquals(lookup.getValue(), items(model.LookupNamed(lookup.getKey())), lookup.getKey());

    StrovaColorTableList list = model.ColorTableList();
    assertEquals(List.of("Porosity"), List.of(list.TypeNames()));
    assertEquals(changed ? 4 : 2, loaded(list.TableFor("porosity")).ColorRowCount());
    assertEquals(2, loaded(root(model, ids).PropertyIdentifiedBy(ids.poro()).ColorTable()).ColorRowCount());

    StrovaTripletArray crest = crestGeometry(model, ids);
    assertArrayEquals(new float[] {0, 10, 20, 0, 10, 20}, crest.StrovaGetXValue());
    assertArrayEquals(new float[] {0, 0, 0, 10, 10, 10}, crest.StrovaGetYValue());
    assertArrayEquals(changed ? CREST_Z_CHANGED : CREST_Z, crest.StrovaGetZValue());
    assertEquals(List.of(changed, changed, false), List.of(crest.HasSplitNodes(), crest.IsSplit(1, 0), crest.IsSplit(0, 0)));
    StrovaQuadrupletArray path = trajectory(model, ids);
    assertArrayEquals(changed ? TRAJECTORY_X_CHANGED : TRAJECTORY_X, path.StrovaGetXValue());
    assertArrayEquals(new float[] {0, 1, 2}, path.StrovaGetYValue());
    assertArrayEquals(new float[] {0, 10, 20}, path.StrovaGetZValue());
    if (version >= 30)
      assertArrayEquals(new float[] {1000, 1010, 1020}, path.MDValue());
    float[] buffer = new float[5];
    path.ZValues(buffer, 2, 3);
    assertArrayEquals(new float[] {0, 0, 0, 10, 20}, buffer);
  }

  static void changeGroups(StrovaModel model, Ids ids)
  {
    StrovaPropertyGroup group = model.PropertyGroupNamed("MG").NthGroup(0);
    group.AddProperty(root(model, ids).PropertyIdentifiedBy(ids.facies()));
    model.LookupNamed("zones").SetNthItem(1, new StrovaLookupString(model.Context(), "middle"));
    StrovaColorTable table = loaded(model.ColorTableList().TableFor("Porosity"));
    StrovaColor grey = new StrovaColor(model.Context(), 0.5f, 0.5f, 0.5f, "grey");
    StrovaColor white = new StrovaColor(model.Context(), 1f, 1f, 1f, "white");
    table.AddColorRow(9f, 12f, grey);
    table.AddColorRow(false, 12f, true, 20f, grey, white);
    white.dispose();
    grey.dispose();
    table.MarkChanged();
    StrovaTripletArray crest = crestGeometry(model, ids);
    crest.SetZValue(CREST_Z_CHANGED.clone());
    crest.SetXYZCorner(1, 0, 2, 11f, 1f, 105f);
    crest.MarkChanged();
    StrovaQuadrupletArray path = trajectory(model, ids);
    path.SetXValue(TRAJECTORY_X_CHANGED.clone());
    path.MarkChanged();
  }

  @ParameterizedTest(name = "binary {0}, version {1}, delayed {2}")
  @MethodSource("org.Strova.sjni.EveryKindModel#cases")
  void groupsLookupsAndArraysSurviveTheRoundTrip(boolean binary, int version, boolean delayed, @TempDir Path dir)
  {
    EveryKindModel.roundTrip("groups", dir, binary, version, delayed,
                             (model, written, changed) -> expectGroups(model, Ids.of(written), version, changed),
                             (model, written) -> changeGroups(model, Ids.of(written)));
  }
}
