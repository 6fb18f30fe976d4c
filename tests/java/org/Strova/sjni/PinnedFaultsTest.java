package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.Function;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// What the library does, seen from Java, where handing an object back to its holder, removing
// by text or deleting a part on its own once went wrong, and the ownership rules kept as they are.
class PinnedFaultsTest
{
  static final int HORIZON = 4;

  // An owner of one colour, which its model frees: how to make it, set and read its colour.
  record ColourOwner(String name, Function<ModelFixture, Object> make,
                     java.util.function.BiConsumer<Object, StrovaColor> set,
                     Function<Object, StrovaColor> get)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  static Stream<ColourOwner> colourOwners()
  {
    return Stream.of(
        new ColourOwner("block unit",
            f -> new StrovaBlockUnit(new StrovaBlock("B", f.model), new StrovaUnit("U", f.model)),
            (o, c) -> ((StrovaBlockUnit) o).SetColor(c), o -> ((StrovaBlockUnit) o).Color()),
        new ColourOwner("geobody part",
            f -> new StrovaGeobodyPart(new StrovaGeobody("G", f.model)),
            (o, c) -> ((StrovaGeobodyPart) o).SetColor(c), o -> ((StrovaGeobodyPart) o).Color()),
        new ColourOwner("surface",
            f -> new StrovaReferenceSurface(f.model, ModelFixture.LUF, -999f, HORIZON),
            (o, c) -> ((StrovaSurface) o).SetColor(c), o -> ((StrovaSurface) o).Color()));
  }

  // Giving an owner the colour it holds changes nothing; another colour replaces it.
  @ParameterizedTest(name = "{0}")
  @MethodSource("colourOwners")
  void theHeldColourGivenAgainStaysAlive(ColourOwner owner)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      Object made = owner.make().apply(fixture);
      StrovaColor tan = new StrovaColor(fixture.context, 0.5f, 0.25f, 0f, "tan");
      owner.set().accept(made, tan);
      owner.set().accept(made, owner.get().apply(made));
      owner.set().accept(made, tan);
      StrovaColor held = owner.get().apply(made);
      assertNotNull(held);
      assertEquals(tan.nativeNdx, held.nativeNdx);
      assertEquals("tan", held.ColorName());

      StrovaColor grey = new StrovaColor(fixture.context, 128, 128, 128, "grey");
      owner.set().accept(made, grey);
      assertEquals(grey.nativeNdx, owner.get().apply(made).nativeNdx);
      assertEquals("grey", owner.get().apply(made).ColorName());
    }
  }

  // A lookup slot and a colour-table list given what they already hold keep it.
  @Test
  void lookupSlotsAndTableListsKeepWhatTheyAreGivenAgain()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaLookup lookup = new StrovaLookup("codes", 3, fixture.model);
      StrovaLookupString sand = new StrovaLookupString(fixture.context, "sand");
      lookup.SetNthItem(1, sand);
      lookup.SetNthItem(1, sand);
      StrovaLookupItem item = lookup.NthItem(1);
      assertEquals(sand.nativeNdx, item.nativeNdx);
      assertEquals("sand", ((StrovaLookupString) item).Translation());

      StrovaColorTableList list = new StrovaColorTableList(fixture.context, 4);
      StrovaColorTable table = new StrovaColorTable(fixture.model, 10, 0);
      StrovaColor red = new StrovaColor(fixture.context, 1f, 0f, 0f, "red");
      table.AddColorRow(0f, 1f, red);
      red.dispose();
      assertFalse(list.AddTableFor("poro", table), "a new name");
      assertTrue(list.AddTableFor("PORO", table), "the name listed, in any case");
      assertEquals(1, list.TypeCount());
      assertEquals(table.nativeNdx, list.TableFor("poro").nativeNdx);
      assertEquals(1, list.TableFor("poro").ColorRowCount());
      list.dispose();
    }
  }

  // A group whose time steps are all gone holds no property.
  @Test
  void aGroupWithoutTimeStepsHoldsNoProperty()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaPropertyGroup group = new StrovaPropertyGroup("Group", fixture.model);
      while (group.TimeStepCount() > 0)
        assertTrue(group.DropStrovaTimeStepGroup(group.NthTimeStepGroup(0)));
      assertEquals(0, group.StrovaPropertyCount());
      for (int n : new int[] {-1, 0, 1})
        assertNull(group.NthStrovaProperty(n), "position " + n);
    }
  }

  // Another geobody's part is refused and left alone, files included.
  @Test
  void aGeobodyDeletesOnlyItsOwnParts()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaGeobody mine = new StrovaGeobody("Mine", fixture.model);
      StrovaGeobody other = new StrovaGeobody("Other", fixture.model);
      StrovaGeobodyPart own = new StrovaGeobodyPart(mine);
      StrovaGeobodyPart foreign = new StrovaGeobodyPart(other);
      assertFalse(mine.DeleteBodyPart(foreign));
      assertEquals(1, other.GeobodyPartCount());
      assertEquals(foreign.nativeNdx, other.NthBodyPart(0).nativeNdx);
      assertEquals(1, foreign.CountOfVolumes());
      assertTrue(mine.DeleteBodyPart(own));
      assertEquals(0, mine.GeobodyPartCount());
      assertFalse(mine.DeleteBodyPart(foreign));
    }
  }

  // Removal by text: the first entry of that text goes; a text not held changes nothing.
  static Stream<Arguments> removals()
  {
    return Stream.of(
        Arguments.of("b", true, List.of("a", "c", "b")),
        Arguments.of("a", true, List.of("b", "c", "b")),
        Arguments.of("B", false, List.of("a", "b", "c", "b")),
        Arguments.of("", false, List.of("a", "b", "c", "b")),
        Arguments.of("d", false, List.of("a", "b", "c", "b")));
  }

  @ParameterizedTest(name = "\"{0}\"")
  @MethodSource("removals")
  void stringSetsRemoveTheFirstEntryOfTheText(String text, boolean removed, List<String> left)
  {
    cSetString set = new cSetString();
    for (String s : new String[] {"a", "b", "c", "b"})
      set.AddTo(s);
    assertEquals(removed, set.RemoveFrom(text));
    assertEquals(left, texts(set));
    set.dispose();
  }

  @Test
  void stringSetsRemoveEveryCopyInTurn()
  {
    cSetString set = new cSetString();
    String accented = "Sch\u00e9ma \u00c5";
    set.AddTo(accented);
    set.AddTo("x");
    set.AddTo(accented);
    assertTrue(set.RemoveFrom(accented));
    assertTrue(set.Contains(accented));
    assertTrue(set.RemoveFrom(accented));
    assertFalse(set.Contains(accented));
    assertFalse(set.RemoveFrom(accented));
    assertEquals(List.of("x"), texts(set));
    set.dispose();
  }

  static List<String> texts(cSetString set)
  {
    List<String> all = new ArrayList<>();
    for (int i = 0; i < set.Count(); i++)
      all.add(set.NthObject(i));
    return all;
  }

  // An array handed to a calculated coordinate changes nothing; one handed to a coordinate
  // that is not calculated becomes its values.
  @Test
  void assignedArraysOfCalculatedCoordinatesAreRefused()
  {
    try (ModelFixture fixture = new ModelFixture(true)) {
      StrovaCoordinateSystem system = fixture.model.CoordinateSystem();
      StrovaGrid grid = new StrovaGrid(fixture.context, ModelFixture.LUF, system.Axis(0), 100f,
                                       10f, 0, 3, system.Axis(1), 200f, 5f, 0, 2);
      StrovaTripletArray array = new StrovaTripletArray(fixture.context, grid, -999f,
                                                        fixture.model);
      assertTrue(array.IsCalculated(0));
      assertFalse(array.IsCalculated(2));
      float[] given = {1, 2, 3, 4, 5, 6};
      for (int round = 0; round < 2; round++)
        array.AssignXValue(given);
      assertEquals(0, array.StrovaGetXValueLength());
      assertArrayEquals(new float[] {100, 110, 120, 100, 110, 120}, array.StrovaGetXValue());
      array.AssignZValue(given);
      assertArrayEquals(given, array.StrovaGetZValue());
      given[0] = 99;
      assertEquals(1f, array.StrovaGetZValue()[0]);
      array.dispose();
      grid.dispose();
    }
  }

  // A grid made from a Java array holds a copy of it.
  @Test
  void floatGridsFromJavaArraysHoldACopy()
  {
    float[] values = {0, 1, 2, 3, 4, 5};
    for (int round = 0; round < 3; round++) {
      SKV2DArray flat = new SKV2DArray(3, 2, values);
      assertEquals(5f, flat.Value(2, 1));
      flat.Set(0, 1, 9f);
      assertEquals(9f, flat.Value(0, 1));
      assertEquals(3f, values[3]);
      assertArrayEquals(new float[] {0, 1, 2, 9, 4, 5}, flat.Array());
      flat.dispose();

      float[] cube = {0, 1, 2, 3, 4, 5, 6, 7};
      SKV3DArray deep = new SKV3DArray(2, 2, 2, cube);
      assertEquals(5f, deep.Value(1, 0, 1));
      assertEquals(8, deep.ArrayLength());
      deep.dispose();
    }
  }

  // A pillar's node position comes as a new array of three on every call.
  @Test
  void pillarNodeValuesComeAsThreeNewValues()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaPillar pillar = fixture.geometry.DemandPillar(1, 1);
      assertNotNull(pillar);
      assertEquals(3, pillar.NodeValuesLength());
      float[] first = pillar.NodeValues(1, 1, 0);
      assertNotNull(first);
      assertEquals(3, first.length);
      for (int round = 0; round < 100; round++)
        assertArrayEquals(first, pillar.NodeValues(1, 1, 0));
      first[0] = -1f;
      assertFalse(Arrays.equals(first, pillar.NodeValues(1, 1, 0)));
    }
  }

  static StrovaArray poro(ModelFixture fixture)
  {
    float[] values = new float[ModelFixture.CELLS];
    return new StrovaProperty(fixture.geometry, "poro", "porosity", "frac", -1f, values,
                              ModelFixture.CELL_CENTERED).Data();
  }

  // A fragment disposed of on its own leaves its array's set; the model frees the rest once.
  @Test
  void aDisposedFragmentLeavesItsArray()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaArray array = poro(fixture);
      StrovaArrayFragment first = array.Create(0, 1, 0, 1);
      StrovaArrayFragment second = array.Create(1, 1, 0, 1);
      StrovaArrayFragment third = array.Create(2, 1, 0, 1);
      second.dispose();
      cSetStrovaArrayFragment set = array.Fragments();
      assertEquals(2, set.Count());
      assertEquals(first.nativeNdx, set.NthObject(0).nativeNdx);
      assertEquals(third.nativeNdx, set.NthObject(1).nativeNdx);
      first.dispose();
      third.dispose();
      assertFalse(array.HasFragments());
      array.Create(0, 1, 0, 1);
      assertEquals(1, array.Fragments().Count());
    }
  }

  // Kept: the set an array owns deletes what RemoveFrom and EmptySelf take out of it, and
  // the array sees the set emptied.
  @Test
  void anOwnedSetDeletesWhatItGivesUp()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaArray array = poro(fixture);
      StrovaArrayFragment first = array.Create(0, 1, 0, 1);
      array.Create(1, 1, 0, 1);
      array.Create(2, 1, 0, 1);
      cSetStrovaArrayFragment set = array.Fragments();
      assertTrue(set.RemoveFrom(first));
      assertFalse(set.RemoveFrom(first));
      assertEquals(2, array.Fragments().Count());
      assertTrue(set.RemoveFrom(1));
      set.EmptySelf();
      assertFalse(array.HasFragments());
      assertEquals(0, array.Fragments().Count());
    }
  }

  // Kept: a unit lets the block unit's geometries go with their files but leaves the block
  // unit itself in its block.
  @Test
  void deletingABlockUnitFromItsUnitLeavesItInItsBlock()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaBlock block = new StrovaBlock("B", fixture.model);
      StrovaUnit unit = new StrovaUnit("U", fixture.model);
      StrovaBlockUnit blockUnit = new StrovaBlockUnit(block, unit);
      assertEquals(blockUnit.nativeNdx, unit.NthBlockUnit(0).nativeNdx);
      assertTrue(unit.DeleteBlockUnit(blockUnit));
      assertNull(unit.NthBlockUnit(0));
      assertFalse(unit.DeleteBlockUnit(blockUnit));
      assertEquals(1, block.BlockUnitCount());
      assertEquals(blockUnit.nativeNdx, block.NthStrovaBlockUnit(0).nativeNdx);
      assertEquals(block.nativeNdx, blockUnit.Block().nativeNdx);
    }
  }

  // Kept: Load drops a triangulated surface's data before it tries to read, so a failed
  // read leaves it empty and unloaded.
  @Test
  void aFailedTriangulatedLoadLeavesTheSurfaceEmpty()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaReferenceSurface surface =
          new StrovaReferenceSurface(fixture.model, ModelFixture.LUF, -999f, HORIZON);
      float[] xyz = {0, 0, 1, 1, 0, 1, 0, 1, 1};
      StrovaTriangulatedSurface triangles =
          surface.CreateTriangulatedSurface(3, xyz, 1, new int[] {0, 1, 2});
      assertNotNull(triangles);
      assertEquals(3, triangles.VertexCount());
      assertEquals(1, triangles.FaceCount());
      assertFalse(triangles.Unload(), "no model file to write to");
      assertTrue(triangles.IsLoaded());
      assertEquals(3, triangles.VertexCount());
      assertFalse(triangles.Load());
      assertFalse(triangles.IsLoaded());
      assertEquals(0, triangles.VertexCount());
      assertEquals(0, triangles.FaceCount());
    }
  }
}
