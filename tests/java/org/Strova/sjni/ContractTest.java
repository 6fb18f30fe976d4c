package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.api.Assumptions.assumeTrue;

import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.stream.Stream;
import org.Strova.sjni.test.FaultHooks;
import org.junit.jupiter.api.Disabled;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// What every native method promises: library texts and failures become Java exceptions,
// values cross with their Java meaning, handles are disposed of once, arrays handed to
// the library are its own copies.
class ContractTest
{
  private static final String SET_IMPLICIT = "Illegal attempt to set geometry of implicit LGR";
  private static final String SET_NON_CPG = "Illegal attempt to set geometry of non-CPG LGR";
  private static final String READ_IMPLICIT = "Illegal attempt to read geometry of implicit LGR";
  private static final String READ_NON_CPG = "Illegal attempt to read geometry of non-CPG LGR";
  private static final String OUT_OF_RANGE = "Request for corner values is out of range.";

  // The refinements of a root geometry that refuse node positions.
  enum Kind
  {
    IMPLICIT(g -> new StrovaGeometry(g, 7, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2)),
    RADIAL(g -> new StrovaGeometry(g, 8)),
    ROOT(g -> g);

    final Function<StrovaGeometry, StrovaGeometry> make;

    Kind(Function<StrovaGeometry, StrovaGeometry> makeIn)
    {
      make = makeIn;
    }
  }

  private static final float[] SPARE = new float[4096];

  static List<Consumer<StrovaGeometry>> setters()
  {
    return List.of(
        g -> g.SetZValue(SPARE.clone()),
        g -> g.SetZValue(0, 0, new float[] {1f, 2f, 3f}), // refused before the array is kept
        g -> g.SetZValue(0, 0, 0, 1f),
        g -> g.SetCoordinateLine(0, 0, 0f, 0f, 0f, 0f, 0f, 9f, new float[] {4f}),
        g -> g.SetCoordinatePolyLine(0, 0, SPARE.clone()),
        g -> g.SetCornerNode(0, 0, 0, 0, 1f, 2f, 3f),
        g -> g.SetXValue(0, 0, 0, 0, 1f),
        g -> g.SetYValue(0, 0, 0, 0, 1f),
        g -> g.SetZValue(0, 0, 0, 0, 1f),
        g -> g.DemandPillar(0, 0));
  }

  static List<Consumer<StrovaGeometry>> readers()
  {
    return List.of(
        g -> g.ZValue(0, 0, 0),
        g -> g.NodeValues(0, 0, 0),
        g -> g.CornerValues(0, 0, 0, 0),
        g -> g.AllCornerValues(new float[4096], 0, 4096),
        g -> g.LayerCornerValues(0, new float[4096], 0, 4096),
        g -> g.LayerCornerValuesLength());
  }

  static Stream<Arguments> thrownTexts()
  {
    List<Arguments> cases = new ArrayList<>();
    List<Consumer<StrovaGeometry>> setters = setters();
    for (int n = 0; n < setters.size(); n++) {
      cases.add(Arguments.of(Kind.IMPLICIT, "setter " + n, setters.get(n), SET_IMPLICIT));
      cases.add(Arguments.of(Kind.RADIAL, "setter " + n, setters.get(n), SET_NON_CPG));
    }
    List<Consumer<StrovaGeometry>> readers = readers();
    for (int n = 0; n < readers.size(); n++) {
      cases.add(Arguments.of(Kind.IMPLICIT, "reader " + n, readers.get(n), READ_IMPLICIT));
      cases.add(Arguments.of(Kind.RADIAL, "reader " + n, readers.get(n), READ_NON_CPG));
    }
    // Corners and nodes outside the 4 x 3 x 3 nodes of the root.
    cases.add(Arguments.of(Kind.ROOT, "corner 8", (Consumer<StrovaGeometry>) g -> g.CornerValues(0, 0, 0, 8), OUT_OF_RANGE));
    cases.add(Arguments.of(Kind.ROOT, "corner past K", (Consumer<StrovaGeometry>) g -> g.CornerValues(0, 0, 2, 4), OUT_OF_RANGE));
    cases.add(Arguments.of(Kind.ROOT, "node past K", (Consumer<StrovaGeometry>) g -> g.NodeValues(0, 0, 3), OUT_OF_RANGE));
    cases.add(Arguments.of(Kind.ROOT, "layer past K", (Consumer<StrovaGeometry>) g -> g.LayerCornerValues(2, new float[4096], 0, 4096), OUT_OF_RANGE));
    return cases.stream();
  }

  @ParameterizedTest(name = "{0} {1}")
  @MethodSource("thrownTexts")
  void libraryTextIsTheExceptionMessage(Kind kind, String what, Consumer<StrovaGeometry> call,
                                        String text)
  {
    try (ModelFixture built = new ModelFixture()) {
      StrovaGeometry target = kind.make.apply(built.geometry);
      RuntimeException thrown = assertThrows(RuntimeException.class, () -> call.accept(target));
      assertEquals(RuntimeException.class, thrown.getClass());
      assertEquals(text, thrown.getMessage());
      // Nothing is left half done: the root still answers.
      assertEquals(1000f, built.geometry.ZValue(0, 0, 0));
    }
  }

  @ParameterizedTest(name = "grid type {0}")
  @MethodSource("structuredGridTypes")
  void unstructuredRefinementOfAStructuredTypeIsRefused(int gridType)
  {
    try (ModelFixture built = new ModelFixture()) {
      RuntimeException thrown = assertThrows(RuntimeException.class,
          () -> new StrovaGeometry(built.geometry, 9, gridType, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
      assertEquals("Illegal attempt to assign an unstructured grid to a structured geometry.",
                   thrown.getMessage());
      assertEquals(0, built.geometry.LGRCount(), "no refinement left behind");
    }
  }

  static Stream<Integer> structuredGridTypes()
  {
    return Stream.of(0, 1);
  }

  @Test
  void unsignedByteArrivesAsItsJavaByte()
  {
    try (ModelFixture built = new ModelFixture()) {
      built.addProperties();
      StrovaArrayByte zone = (StrovaArrayByte) built.geometry.PropertyNamed("zone").Data();
      byte[] values = zone.Value();
      assertEquals(-56, values[0], "200");
      assertEquals(1, values[1]);
      assertEquals(255, zone.NullValue());
    }
  }

  @Test
  void disposeOfNothingAndDisposeTwiceDoNothing()
  {
    StrovaContext context = new StrovaContext();
    StrovaObject never = new StrovaObject(0L);
    never.dispose();
    assertEquals(0L, never.nativeNdx);

    StrovaObject object = new StrovaObject(context);
    assertNotEquals(0L, object.nativeNdx);
    object.dispose();
    assertEquals(0L, object.nativeNdx, "dispose() forgets the handle");
    object.dispose();

    StrovaModel model = new StrovaModel(context, "Alone");
    model.dispose();
    model.dispose();
    assertEquals(0L, model.nativeNdx);
  }

  @Test
  void zStackIsTheLibrarysOwnCopy()
  {
    try (ModelFixture built = new ModelFixture()) {
      float[] depths = {1001f, 1002f, 1003f};
      built.geometry.SetZValue(1, 1, depths);
      depths[0] = depths[1] = depths[2] = -5f;
      assertEquals(1001f, built.geometry.ZValue(1, 1, 0));
      assertEquals(1002f, built.geometry.ZValue(1, 1, 1));
      assertEquals(1003f, built.geometry.ZValue(1, 1, 2));
      // The column's existing stack takes the depths of a second array.
      float[] again = {2001f, 2002f, 2003f};
      built.geometry.SetZValue(1, 1, again);
      again[2] = 0f;
      assertEquals(2003f, built.geometry.ZValue(1, 1, 2));
    }
  }

  @Test
  void refinementsTakeTheirAxesArrays()
  {
    try (ModelFixture built = new ModelFixture()) {
      StrovaGeometry root = built.geometry;

      int[] iCounts = {2, 3};
      StrovaGeometry counted = new StrovaGeometry(root, 1, 0, 2, iCounts, 0, 1, new int[] {2}, 0, 1, new int[] {4});
      iCounts[0] = 99;
      assertEquals(4, counted.LGRType(), "rule based, no span");
      int[] buffer = new int[3];
      counted.RefinedCountArray(0, buffer, 1, 2);
      assertArrayEquals(new int[] {0, 2, 3}, buffer);
      counted.RefinedCountArray(2, buffer, 0, 1);
      assertEquals(4, buffer[0]);

      double[] x = {0.0, 0.5, 1.0};
      StrovaGeometry weighted = new StrovaGeometry(root, 2, 0, x, 3, 0, new double[] {0.0, 1.0}, 2, 0, new double[] {0.0, 1.0}, 2);
      x[1] = 0.9;
      assertEquals(2, weighted.LGRType(), "weight based");
      assertEquals(3, weighted.XWeightLength());
      assertArrayEquals(new double[] {0.0, 0.5, 1.0}, weighted.XWeight());

      double[][] xRows = {{0.25}, {}};
      StrovaGeometry rows = new StrovaGeometry(root, 3, 0, 2, new int[] {2, 1}, xRows, 0, 1, new int[] {1}, new double[][] {{}}, 0, 1, new int[] {3}, new double[][] {{0.5, 0.25}});
      xRows[0][0] = 0.75;
      assertEquals(5, rows.LGRType(), "weight based, no span");
      int[] xCounts = new int[2];
      rows.RefinedCountArray(0, xCounts, 0, 2);
      assertArrayEquals(new int[] {2, 1}, xCounts);
      double[] sizes = new double[3];
      rows.WeightFor(0, 0, sizes, 0, 3);
      assertArrayEquals(new double[] {0.25, 0.75, 0.0}, sizes);
      double[] kSizes = new double[3];
      rows.WeightFor(2, 0, kSizes, 0, 3);
      assertArrayEquals(new double[] {0.5, 0.25, 0.25}, kSizes, 1e-12);
      assertEquals(3, root.LGRCount());
    }
  }

  // Failed allocations, injected by the fault-hook library that the fault run preloads.
  @Tag("badalloc")
  @Test
  void failedAllocationInAConstructorNamesTheClass()
  {
    assumeTrue(FaultHooks.available(), "the fault hooks are not preloaded");
    StrovaContext context = new StrovaContext();
    FaultHooks.armBadAlloc(1);
    RuntimeException thrown = assertThrows(RuntimeException.class, () -> new StrovaContext());
    assertFalse(FaultHooks.armed());
    assertEquals("Unexpected error in StrovaContext_StrovaContext", thrown.getMessage());

    FaultHooks.armBadAlloc(1);
    thrown = assertThrows(RuntimeException.class, () -> new StrovaModel(context, "M"));
    assertEquals("Unexpected error in StrovaModel_StrovaModel", thrown.getMessage());

    // A later allocation of the same construction.
    FaultHooks.takeAllocationCount();
    new StrovaModel(context, "Counted").dispose();
    long allocations = FaultHooks.takeAllocationCount();
    assertTrue(allocations > 2, "allocations of a model: " + allocations);
    FaultHooks.armBadAlloc(2);
    thrown = assertThrows(RuntimeException.class, () -> new StrovaModel(context, "Second"));
    assertEquals("Unexpected error in StrovaModel_StrovaModel", thrown.getMessage());
    assertFalse(FaultHooks.armed());
  }

  // Destroying a model that owns registered objects allocates; the failure must come back
  // as the destructor's text, not end the process.
  @Disabled("~StrovaModel allocates (the list of registered objects) and destructors are "
            + "noexcept: a failed allocation there ends the process before any handler")
  @Tag("badalloc")
  @Test
  void failedAllocationInADestructorNamesTheDestructor()
  {
    assumeTrue(FaultHooks.available(), "the fault hooks are not preloaded");
    StrovaContext context = new StrovaContext();
    StrovaModel model = new StrovaModel("Owner", ModelFixture.newSystem(context));
    FaultHooks.armBadAlloc(1);
    try {
      model.dispose();
    } catch (RuntimeException thrown) {
      assertEquals("Unexpected error in StrovaModel_~StrovaModel", thrown.getMessage());
    }
    FaultHooks.armBadAlloc(0);
  }

  @Tag("badalloc")
  @Test
  void failedAllocationInAddToNamesTheOperator()
  {
    assumeTrue(FaultHooks.available(), "the fault hooks are not preloaded");
    assertEquals(36, StrovaContext.LibraryVersion(), "loads the native library");
    // The first addition that grows the bag's storage.
    cBagInt probe = new cBagInt();
    int growing = -1;
    for (int n = 0; n < 1000 && growing < 0; n++) {
      FaultHooks.takeAllocationCount();
      probe.AddTo(n);
      if (FaultHooks.takeAllocationCount() > 0)
        growing = n;
    }
    probe.dispose();
    assertTrue(growing >= 0, "some addition allocates");
    final int grows = growing;

    cBagInt bag = new cBagInt();
    for (int n = 0; n < grows; n++)
      bag.AddTo(n);
    FaultHooks.armBadAlloc(1);
    RuntimeException thrown = assertThrows(RuntimeException.class, () -> bag.AddTo(grows));
    assertEquals("Unexpected error in cBagInt_operator+=", thrown.getMessage());
    assertEquals(grows, bag.Count(), "the bag keeps what it had");
    bag.AddTo(grows);
    assertEquals(grows + 1, bag.Count());
    assertTrue(bag.Contains(grows));
    bag.dispose();
  }
}
