package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertAll;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.function.BiFunction;
import java.util.function.Function;
import java.util.function.IntFunction;
import java.util.stream.Stream;
import org.Strova.sjni.EveryKindModel.Key;
import org.Strova.sjni.EveryKindModel.Value;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// Structure objects and the parts of grid geometries from Java, over the model of every kind
// (tests/java/every_kind): walked as C++ wrote them, changed (renames, values, an added and a
// dropped object of each kind), saved in place and elsewhere, reopened and read back by C++.
// The change must match check_structure.cpp.
class StructureGroupTest
{
  static final int LUF = 0;
  static final int AUXILLIARY = 0, FAULT = 1, LEASE_BOUNDARY = 3, SALT_DOME = 8;
  static final int S_RULE_BASED = 1;
  static final int S_UNSTRUCTURED_TETRAHEDRAL = 2, S_STRUCTURED_RADIAL = 1;
  static final int S_INACTIVE = 1, S_TRUNCATED = 2;
  static final int S_COORDINATE_LINE = 2, S_COORDINATE_POLYLINE = 3, S_SPLIT_LINE = 4,
                   S_SPLINE_LINE = 5;

  @TempDir
  Path dir;

  static <T> List<T> list(int count, IntFunction<T> nth)
  {
    List<T> all = new ArrayList<>();
    for (int n = 0; n < count; n++)
      all.add(nth.apply(n));
    return all;
  }

  // Each kind's names in the model's order, as written and as changed.
  record Names(String kind, Function<StrovaModel, List<String>> names, List<String> written,
               List<String> changed)
  {
  }

  static final List<Names> NAMES = List.of(
      new Names("units", m -> list(m.UnitCount(), n -> m.NthStrovaUnit(n).UnitName()),
                List.of("Upper", "Lower"), List.of("Upper2", "Lower", "Added")),
      new Names("blocks", m -> list(m.BlockCount(), n -> m.NthStrovaBlock(n).BlockName()),
                List.of("B1"), List.of("North")),
      new Names("horizons", m -> list(m.HorizonCount(), n -> m.NthStrovaHorizon(n).HorizonName()),
                List.of("Cap", "Top", "Middle", "Base"), List.of("Seal", "Top", "Middle", "Base")),
      new Names("events",
                m -> list(m.EventDescrCount(), n -> m.NthStrovaEventDescr(n).EventDescrName()),
                List.of("Erosion"), List.of("Erosion")),
      new Names("sections", m -> list(m.SectionCount(), n -> m.NthStrovaSection(n).SectionName()),
                List.of("F1", "L1", "S1"), List.of("F1", "Lease", "S2")),
      new Names("section types",
                m -> list(m.SectionCount(), n -> Integer.toString(m.NthStrovaSection(n).Type())),
                List.of("" + FAULT, "" + LEASE_BOUNDARY, "" + SALT_DOME),
                List.of("" + FAULT, "" + LEASE_BOUNDARY, "" + AUXILLIARY)),
      new Names("geobodies", m -> list(m.GeobodyCount(), n -> m.NthStrovaGeobody(n).BodyName()),
                List.of("G1"), List.of("Body")));

  static StrovaGeometry root(StrovaModel m, EveryKindModel ids)
  {
    return EveryKindModel.root(m, ids.id("root"));
  }

  static StrovaBlockUnit upper(StrovaModel m, EveryKindModel ids)
  {
    StrovaBlockUnit upper = m.BlockUnitIdentifiedBy(ids.id("blockUnitUpper"));
    assertNotNull(upper, "no upper block unit");
    return upper;
  }

  // The upper block unit's geometry, loaded (its stair steps live in its data).
  static StrovaGeometry upperGeometry(StrovaModel m, EveryKindModel ids)
  {
    StrovaGeometry geometry = upper(m, ids).GridGeometry(0);
    assertNotNull(geometry, "the upper block unit has no geometry");
    assertTrue(geometry.IsLoaded() || geometry.Load(), "the upper block unit's geometry does not load");
    return geometry;
  }

  static StrovaGeometry refinement(StrovaModel m, EveryKindModel ids, int referenceId)
  {
    StrovaGeometry found = root(m, ids).ProgenyHavingID(referenceId);
    assertNotNull(found, "no refinement " + referenceId);
    // Its map, descriptions and own grids live in its data file.
    assertTrue(found.IsLoaded() || found.Load(), "refinement " + referenceId + " does not load");
    return found;
  }

  static final List<Value> VALUES = List.of(
      new Value("model name", (m, ids) -> m.ModelName(), "Every", "Every", 0, null),
      new Value("block units", (m, ids) -> m.NthStrovaBlock(0).BlockUnitCount(), 2, 2, 0, null),
      new Value("upper's unit", (m, ids) -> upper(m, ids).Unit().Identifier(),
                new Key("unitUpper"), new Key("unitUpper"), 0, null),
      new Value("upper's colour", (m, ids) -> upper(m, ids).Color().ColorName(), "red", "red", 0,
                null),
      new Value("horizon surface above", (m, ids) -> m.HorizonSurfaceIdentifiedBy(
                    ids.id("horizonSurface")).BlockUnitAboveMe().Identifier(),
                new Key("blockUnitUpper"), new Key("blockUnitUpper"), 0, null),
      new Value("macro volume sides", (m, ids) -> m.MacroVolumeIdentifiedBy(
                    ids.id("macroVolume")).CountOfSides(), 1, 1, 0, null),
      new Value("macro volume J-layer edges", (m, ids) -> m.MacroVolumeIdentifiedBy(
                    ids.id("macroVolume")).NthJLayerEdge(0) != null, true, true, 32, false),
      new Value("reservoirs", (m, ids) -> m.ReservoirCount(), 1, 1, 29, 0),
      new Value("reservoir units", (m, ids) -> m.ReservoirIdentifiedBy(ids.id("reservoir"))
                    .UnitCount(), 2, 2, 29, null),
      new Value("intersection's minor section", (m, ids) -> m.NthStrovaFaultIntersection(0)
                    .MinorSection().Identifier(), new Key("sectionLease"), new Key("sectionLease"),
                0, null),
      new Value("geobody part colour", (m, ids) -> m.GeobodyIdentifiedBy(ids.id("geobody"))
                    .NthBodyPart(0).Color().ColorName(), "blue", "blue", 0, null),
      new Value("geobody volume surfaces", (m, ids) -> m.GeobodyIdentifiedBy(ids.id("geobody"))
                    .NthBodyPart(0).NthGeobodyVolume(0).SurfaceCount(), 2, 2, 0, null),
      new Value("stair steps", (m, ids) -> upperGeometry(m, ids).StairStepCount(), 1, 1,
                30, 0),
      new Value("second cell pair's faces", (m, ids) -> {
        StrovaIJKCellPair pair = upperGeometry(m, ids).NthStairSteppedFault(0).NthCellPair(1);
        return List.of(pair.i1, pair.j1, pair.k1, pair.face1, pair.i2, pair.j2, pair.k2,
                       pair.face2);
      }, List.of(0, 1, 1, 3, 1, 1, 1, 4), List.of(0, 1, 1, 3, 1, 1, 1, 4), 30, null),
      new Value("model geometries", (m, ids) -> m.GeometryCount(), 2, 2, 0, null),
      new Value("root z(0,0,1)", (m, ids) -> root(m, ids).ZValue(0, 0, 1), 1006.5f, 1007.5f, 0,
                null),
      new Value("root K-layer id 1", (m, ids) -> root(m, ids).KLayerID(1), 44, 45, 0, null),
      new Value("root cell (1,0,1)", (m, ids) -> root(m, ids).CellStatus(1, 0, 1), S_INACTIVE,
                S_INACTIVE, 0, null),
      new Value("root cell (0,1,0)", (m, ids) -> root(m, ids).CellStatus(0, 1, 0), S_TRUNCATED,
                S_TRUNCATED, 0, null),
      new Value("columns (0,1) (1,0) (1,1)", (m, ids) -> {
        StrovaGeometry root = root(m, ids);
        return List.of(root.VertexIs(0, 1), root.VertexIs(1, 0), root.VertexIs(1, 1));
      }, List.of(S_COORDINATE_LINE, S_COORDINATE_POLYLINE, S_SPLIT_LINE),
                List.of(S_COORDINATE_LINE, S_COORDINATE_POLYLINE, S_SPLIT_LINE), 0, null),
      new Value("pillar (2,2)", (m, ids) -> root(m, ids).VertexIs(2, 2), S_SPLINE_LINE,
                S_SPLINE_LINE, 34, 0),
      // Two control points whose coefficients no one has built.
      new Value("pillar (2,2) control points", (m, ids) -> {
        StrovaPillar pillar = root(m, ids).DemandPillar(2, 2);
        StrovaPoint last = pillar.getCtrlPointAt(1);
        return List.of(pillar.getNumCtrlPoints(), last.X(), last.Z(),
                       pillar.getCtrlPointAt(2) == null, pillar.getXSplineCoefAt(0) == null);
      }, List.of(2, 21f, 1015f, true, true), List.of(2, 21f, 1015f, true, true), 34, null),
      // Seven stacks split from the first, one shifted by 1; the change sets depth 1 of all.
      new Value("pillar (2,2) stacks", (m, ids) -> {
        StrovaPillar pillar = root(m, ids).DemandPillar(2, 2);
        return List.of(pillar.IsSplit(), pillar.KValue(0), pillar.KValue(1), pillar.KValue(3));
      }, List.of(true, 1000.125f, 1005.125f, Float.MAX_VALUE),
                List.of(true, 1000.125f, 1007f, Float.MAX_VALUE), 35, null),
      new Value("refinements", (m, ids) -> root(m, ids).LGRCount(), 4, 3, 33, 0),
      new Value("rule-based refinement", (m, ids) -> refinement(m, ids, 7).LGRType(),
                S_RULE_BASED, S_RULE_BASED, 33, null),
      new Value("parametric map entries", (m, ids) -> refinement(m, ids, 7).ParametricMap()
                    .CellToCellMapCount(), 1, 1, 33, null),
      new Value("interface description faces", (m, ids) -> refinement(m, ids, 7)
                    .InterfaceSurfaceDesc(0).FaceCount(), 1, 1, 33, null),
      new Value("weight-based refinement", (m, ids) -> root(m, ids).ProgenyHavingID(8) != null,
                true, false, 33, null),
      new Value("unstructured counts", (m, ids) -> {
        StrovaUnstructuredGrid grid = refinement(m, ids, 22).UnstructuredGrid();
        return List.of(grid.VertexCount(), grid.FaceCount(), grid.CellCount());
      }, List.of(4, 4, 1), List.of(4, 4, 1), 33, null),
      new Value("radial nodes", (m, ids) -> refinement(m, ids, 23).RadialGrid().Nodes(), 16, 16,
                33, null),
      new Value("radial vertex z 15", (m, ids) -> refinement(m, ids, 23).RadialGrid()
                    .VertexZ()[15], 2015f, 2015f, 33, null));

  static void walk(StrovaModel m, EveryKindModel ids, int version, boolean changed)
  {
    // Edge-set stubs of macro volumes live in the wireframe data, which delayed loading
    // leaves on disk.
    assertTrue(m.IsWireframeLoaded() || m.LoadWireframe(), "the wireframe data do not load");
    List<Executable> checks = new ArrayList<>();
    for (Names each : NAMES)
      checks.add(() -> assertEquals(changed ? each.changed() : each.written(),
                                    each.names().apply(m), each.kind()));
    checks.addAll(ids.checks(VALUES, m, version, changed));
    // The logical order from the base up, an added unit aside.
    checks.add(() -> {
      StrovaLogicalOrder order = m.LogicalOrder();
      List<Integer> got = new ArrayList<>();
      for (int n = 0; n < order.Count(); n++) {
        StrovaLogicalOrderEntry entry = order.NthObject(n);
        StrovaUnit added = changed ? m.NthStrovaUnit(2) : null;
        if (added == null || entry.Identifier() != added.Identifier())
          got.add(entry.Identifier());
      }
      List<Integer> want = new ArrayList<>();
      for (String key : List.of("horizonBase", "unitLower", "horizonMiddle", "unitUpper",
                                "horizonTop", "eventErosion", "horizonCap"))
        want.add(ids.id(key));
      assertEquals(want, got, "logical order");
    });
    assertAll(checks);
  }

  // One change per kind: renames, values, an added unit and section, a dropped section and,
  // where the model holds refinements, a dropped refinement.
  static void change(StrovaModel m, EveryKindModel ids, int version)
  {
    m.UnitIdentifiedBy(ids.id("unitUpper")).SetUnitName("Upper2");
    m.BlockIdentifiedBy(ids.id("block")).SetBlockName("North");
    m.HorizonIdentifiedBy(ids.id("horizonCap")).SetHorizonName("Seal");
    m.SectionIdentifiedBy(ids.id("sectionLease")).SetSectionName("Lease");
    m.GeobodyIdentifiedBy(ids.id("geobody")).SetBodyName("Body");
    new StrovaUnit("Added", m);
    assertTrue(m.DropStrovaSection(m.SectionIdentifiedBy(ids.id("sectionSalt"))));
    new StrovaSection(LUF, "S2", m, AUXILLIARY, 0, 2, 0, 2, -999f);
    StrovaGeometry root = root(m, ids);
    root.SetZValue(0, 0, 1, 1007.5f);
    if (version >= 35)
      root.DemandPillar(2, 2).ZValue(1, 1007f);
    assertTrue(root.SetKLayerID(1, 45));
    // Column and layer setters leave the changed mark to the caller; without it a save of a
    // model opened with delayed loading keeps the data file as it was.
    root.MarkChanged();
    if (version >= 33)
      assertTrue(root.DropGeometry(root.ProgenyHavingID(8)));
  }

  @ParameterizedTest(name = "binary {0}, version {1}, delayed {2}")
  @MethodSource("org.Strova.sjni.EveryKindModel#cases")
  void structureSurvivesJavaChangesAndSaves(boolean binary, int version, boolean delayed)
  {
    EveryKindModel.roundTrip("structure", dir, binary, version, delayed,
                             (m, ids, changed) -> walk(m, ids, version, changed),
                             (m, ids) -> change(m, ids, version));
  }

  // The answers at the edges: a cell pair past the end, a section's type chain, an unset
  // truncation, a geobody's part of 0.
  static Stream<Arguments> sectionTypes()
  {
    return Stream.of(Arguments.of(6, true), Arguments.of(21, true), Arguments.of(74, true),
                     Arguments.of(50, true), Arguments.of(1, true), Arguments.of(3, false));
  }

  @ParameterizedTest(name = "type {0}: {1}")
  @MethodSource("sectionTypes")
  void aSectionIsOfItsTypeChain(int type, boolean is)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaSection section = new StrovaSection(LUF, "F", fixture.model, FAULT, 0, 2, 0, 2, -999f);
      assertEquals(is, section.IsOfType(type));
    }
  }

  @ParameterizedTest(name = "binary {0}, version {1}, delayed {2}")
  @MethodSource("org.Strova.sjni.EveryKindModel#cases")
  void cellPairsPastTheEndAreNull(boolean binary, int version, boolean delayed)
  {
    EveryKindModel written = EveryKindModel.write(dir, binary, version);
    StrovaModel m = written.open(delayed);
    try {
      StrovaGeometry geometry = upperGeometry(m, written);
      if (version < 30) {
        assertNull(geometry.NthStairSteppedFault(0), "no stair steps before 30");
        return;
      }
      StrovaStairSteppedFault steps = geometry.NthStairSteppedFault(0);
      assertEquals(2, steps.CellPairCount());
      assertNull(steps.NthCellPair(2));
      assertNull(steps.NthCellPair(-1));
      StrovaIJKCellPair first = steps.NthCellPair(0);
      StrovaIJKCellPair again = steps.NthCellPair(0);
      assertNotSame(first, again);
      assertEquals(List.of(0, 0, 0, 1, 1, 0, 0, 2),
                   List.of(first.i1, first.j1, first.k1, first.face1, first.i2, first.j2,
                           first.k2, first.face2));
    } finally {
      m.dispose();
    }
  }

  @Test
  void aNewTruncationIsUnsetUntilSelfTruncating()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaTruncation truncation = new StrovaTruncation();
      assertEquals(2147483647, truncation.I());
      assertEquals(2147483647, truncation.J());
      assertEquals(65535, truncation.SelfFaultId());
      assertEquals(3.4028235e38f, truncation.SelfLimit());
      assertFalse(truncation.isSelfTruncating());
      truncation.SetSelfFaultId(3);
      truncation.SetSelfLimit(1000f);
      assertTrue(truncation.isSelfTruncating());
      // Handed to a pillar, which frees it.
      fixture.geometry.DemandPillar(1, 1).SetTopTruncation(truncation);
      assertEquals(3, fixture.geometry.DemandPillar(1, 1).TopTruncation().SelfFaultId());
    }
  }

  // A pillar's node outside its Z stack is refused with the library's text.
  static Stream<Arguments> pillarLayers()
  {
    return Stream.of(Arguments.of(0, null), Arguments.of(2, null), Arguments.of(3, OUT_OF_RANGE),
                     Arguments.of(-1, OUT_OF_RANGE), Arguments.of(Integer.MAX_VALUE, OUT_OF_RANGE));
  }

  static final String OUT_OF_RANGE = "Request for corner values is out of range.";

  @ParameterizedTest(name = "k {0}")
  @MethodSource("pillarLayers")
  void pillarNodesOutsideTheStackAreRefused(int k, String refusal)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaPillar pillar = fixture.geometry.DemandPillar(1, 1);
      pillar.AddControlPoint(10f, 20f, 990f);
      pillar.AddControlPoint(10f, 20f, 1020f);
      pillar.ZStack(fixture.geometry, new float[] {1000f, 1005f, 1010f});
      if (refusal == null) {
        assertArrayEquals(new float[] {10f, 20f, 1000f + 5f * k}, pillar.NodeValues(1, 1, k));
        return;
      }
      RuntimeException refused =
          assertThrows(RuntimeException.class, () -> pillar.NodeValues(1, 1, k));
      assertEquals(refusal, refused.getMessage());
      assertEquals(1005f, pillar.KValue(1));
    }
  }

  // The four grid constructors of a geobody part; on a model without a coordinate system the
  // grid's I and J axes follow none (as a block unit's do).
  record PartMaker(String name, BiFunction<StrovaGeobody, StrovaReferenceSurface, StrovaGeobodyPart> make)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  static final int LDF = 1, S_ONLAP = 0;

  static Stream<Arguments> partMakers()
  {
    List<PartMaker> makers = List.of(
        new PartMaker("origins and steps",
                      (b, s) -> new StrovaGeobodyPart(LDF, b, 0f, 1f, 0, 3, 0f, 1f, 0, 2, 0f, 1f, 0, 2, -999f)),
        new PartMaker("K bounds",
                      (b, s) -> new StrovaGeobodyPart(LDF, b, 0f, 1f, 0, 3, 0f, 1f, 0, 2, 0, 2, -999f)),
        new PartMaker("between surfaces",
                      (b, s) -> new StrovaGeobodyPart(LDF, b, 0f, 1f, 0, 3, 0f, 1f, 0, 2, 0, 2, -999f, s, 0f,
                                                      s, 10f)),
        new PartMaker("on a surface",
                      (b, s) -> new StrovaGeobodyPart(LDF, b, 0f, 1f, 0, 3, 0f, 1f, 0, 2, 0, 2, -999f, s, 0f,
                                                      5f, S_ONLAP)));
    List<Arguments> all = new ArrayList<>();
    for (PartMaker maker : makers)
      for (boolean withSystem : new boolean[] {true, false})
        all.add(Arguments.of(maker, withSystem));
    return all.stream();
  }

  @ParameterizedTest(name = "{0}, coordinate system {1}")
  @MethodSource("partMakers")
  void geobodyPartGridsFollowTheModelsAxes(PartMaker maker, boolean withSystem)
  {
    try (ModelFixture fixture = new ModelFixture(withSystem)) {
      StrovaGeobody body = new StrovaGeobody("G", fixture.model);
      StrovaReferenceSurface surface =
          new StrovaReferenceSurface(fixture.model, LUF, 0, 3, 0, 2, -999f, SALT_DOME);
      StrovaGeobodyPart part = maker.make().apply(body, surface);
      assertEquals(List.of(1, 1, 1), List.of(body.GeobodyPartCount(), part.CountOfVolumes(),
                                             part.GeometryCount()));
      StrovaGrid grid = part.GridGeometry(0).Grid();
      assertEquals(List.of(3, 2), List.of(grid.Axis(0).Count(), grid.Axis(1).Count()));
      for (int axis = 0; axis < 2; axis++) {
        StrovaCoordinateSystemAxis followed = grid.Axis(axis).RelatedCoordinateSystemAxis();
        if (withSystem)
          assertEquals(fixture.model.CoordinateSystem().Axis(axis).nativeNdx, followed.nativeNdx);
        else
          assertNull(followed, "axis " + axis);
      }
    }
  }

  static List<Integer> ids(StrovaLogicalOrder order)
  {
    return list(order.Count(), n -> order.NthObject(n).Identifier());
  }

  // From the bottom up Base, Lower, Erosion, Top: moves, refusals and the neighbour searches.
  @Test
  void theLogicalOrderMovesEntriesAndFindsNeighbours()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaModel m = fixture.model;
      StrovaHorizon base = new StrovaHorizon("Base", m);
      StrovaUnit lower = new StrovaUnit("Lower", m);
      StrovaEventDescr erosion = m.MakeUnconformity("Erosion");
      StrovaHorizon top = new StrovaHorizon("Top", m);
      StrovaUnit stray = new StrovaUnit("Stray", m);
      StrovaLogicalOrder order = m.LogicalOrder();
      for (StrovaLogicalOrderEntry entry : List.of(base, lower, erosion, top))
        order.InsertAtTop(entry);
      List<Integer> upwards = List.of(base.Identifier(), lower.Identifier(), erosion.Identifier(),
                                      top.Identifier());
      assertEquals(upwards, ids(order));
      assertAll(
          () -> assertNull(order.NthObject(-1)),
          () -> assertNull(order.NthObject(4)),
          () -> assertEquals(-1, order.NdxOf(stray)),
          () -> assertEquals(2, order.NdxOf(erosion)),
          () -> assertEquals(lower.Identifier(), order.UnitAbove(base).Identifier()),
          () -> assertEquals(lower.Identifier(), order.UnitBelow(top).Identifier()),
          () -> assertEquals(erosion.Identifier(), order.EventAbove(lower).Identifier()),
          () -> assertNull(order.EventBelow(lower)),
          () -> assertEquals(top.Identifier(), order.UnconformityEventAbove(erosion).Identifier()),
          () -> assertNull(order.UnconformityEventBelow(erosion)),
          () -> assertNull(order.HorizonAbove(stray)),
          () -> assertEquals(base.Identifier(), order.NthHorizon(-1).Identifier()),
          () -> assertNull(order.NthUnit(1)),
          () -> assertTrue(erosion.IsOfType(63) && erosion.IsOfType(81) && erosion.IsOfType(50)
                           && erosion.IsOfType(1) && !erosion.IsOfType(4) && !erosion.IsOfType(5)));
      // Moving an entry that stands in the order keeps one of it.
      order.InsertAtTop(base);
      assertEquals(List.of(lower.Identifier(), erosion.Identifier(), top.Identifier(),
                           base.Identifier()), ids(order));
      order.InsertAtBase(base);
      assertEquals(upwards, ids(order));
      // Above an entry that is not in the order: false, and the moved entry is out.
      assertFalse(order.InsertAbove(stray, top));
      assertEquals(List.of(base.Identifier(), lower.Identifier(), erosion.Identifier()), ids(order));
      assertTrue(order.InsertBelow(erosion, top));
      assertEquals(List.of(base.Identifier(), lower.Identifier(), top.Identifier(),
                           erosion.Identifier()), ids(order));
      assertFalse(order.Remove(stray));
      assertEquals(4, order.Count());
      // Dropping a unit from the model takes it out of the order too.
      assertTrue(m.DropStrovaUnit(lower));
      assertEquals(List.of(base.Identifier(), top.Identifier(), erosion.Identifier()), ids(order));
      assertNull(order.UnitAbove(base));
    }
  }

  // A bare entry may stand in the order, but only units, horizons and events are stored.
  @ParameterizedTest(name = "binary {0}")
  @MethodSource("forms")
  void aBareEntryInTheOrderIsNotStored(boolean binary)
  {
    Path path = dir.resolve("bare.mdl");
    List<Integer> kept;
    try (ModelFixture fixture = new ModelFixture(true)) {
      StrovaModel m = fixture.model;
      StrovaHorizon base = new StrovaHorizon("Base", m);
      StrovaLogicalOrderEntry bare = new StrovaLogicalOrderEntry(fixture.context);
      assertTrue(bare.IsOfType(81) && bare.IsOfType(50) && bare.IsOfType(1) && !bare.IsOfType(4));
      StrovaUnit unit = new StrovaUnit("U", m);
      m.LogicalOrder().InsertAtTop(base);
      m.LogicalOrder().InsertAtTop(bare);
      m.LogicalOrder().InsertAtTop(unit);
      assertEquals(3, m.LogicalOrder().Count());
      kept = List.of(base.Identifier(), unit.Identifier());
      assertTrue(m.ArchiveModel(path.toString(), binary, 36));
    }
    StrovaModel reopened = EveryKindModel.open(path, false);
    try {
      assertEquals(kept, ids(reopened.LogicalOrder()));
    } finally {
      reopened.dispose();
    }
  }

  static Stream<Boolean> forms()
  {
    return Stream.of(true, false);
  }

  // A reallocation step below 1 is refused before the new description or map is attached:
  // the refinement keeps what it had.
  static Stream<Arguments> reallocationSteps()
  {
    return Stream.of(Arguments.of("description", 0, 1), Arguments.of("description", 1, 0),
                     Arguments.of("description", -5, -5), Arguments.of("map", 0, 1),
                     Arguments.of("map", 1, -1));
  }

  @ParameterizedTest(name = "{0} ({1}, {2})")
  @MethodSource("reallocationSteps")
  void refinementRecordsRefuseReallocationStepsBelowOne(String kind, int first, int second)
  {
    EveryKindModel written = EveryKindModel.write(dir, true, 36);
    StrovaModel m = written.open(false);
    try {
      StrovaGeometry lgr = refinement(m, written, 7);
      StrovaParametricLGRMap map = lgr.ParametricMap();
      RuntimeException refused = assertThrows(RuntimeException.class, () -> {
        if (kind.equals("map"))
          new StrovaParametricLGRMap(lgr, 1, 1, first, second);
        else
          new StrovaInterfaceSurfaceDesc(lgr, true, 1, 1, first, second);
      });
      assertEquals("reallocation factors cannot be less than one", refused.getMessage());
      assertEquals(List.of(1, map.nativeNdx, 1),
                   List.of(lgr.InterfaceSurfaceDescCount(), lgr.ParametricMap().nativeNdx,
                           lgr.ParametricMap().CellToCellMapCount()));
      // Steps of 1 are taken.
      if (kind.equals("map"))
        assertEquals(new StrovaParametricLGRMap(lgr, 1, 1, 1, 1).nativeNdx, lgr.ParametricMap().nativeNdx);
      else
        assertEquals(new StrovaInterfaceSurfaceDesc(lgr, true, 1, 1, 1, 1).nativeNdx,
                     lgr.InterfaceSurfaceDesc(1).nativeNdx);
    } finally {
      m.dispose();
    }
  }

  // Answers at the edges of block units, geobodies and reservoirs, each over a fresh model
  // with a coordinate system, a block B, units U and V, a horizon H and a geobody G.
  record Edge(String name, Function<Structure, Object> answer, Object want)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  record Structure(ModelFixture f, StrovaBlock block, StrovaUnit unit, StrovaUnit other,
                   StrovaHorizon horizon, StrovaGeobody body)
  {
    StrovaBlockUnit plain()
    {
      return new StrovaBlockUnit(block, unit);
    }

    StrovaBlockUnit gridded()
    {
      return new StrovaBlockUnit(LDF, block, unit, 0f, 1f, 0, 3, 0f, 1f, 0, 2, 0f, 1f, 0, 2, -999f);
    }
  }

  static boolean types(IntFunction<Boolean> isOfType, int[] yes, int[] no)
  {
    for (int code : yes)
      if (!isOfType.apply(code))
        return false;
    for (int code : no)
      if (isOfType.apply(code))
        return false;
    return true;
  }

  static final List<Edge> EDGES = List.of(
      new Edge("a plain block unit", t -> {
        StrovaBlockUnit bu = t.plain();
        return List.of(bu.CountOfVolumes(), bu.GeometryCount(), t.block().BlockUnitCount(),
                       t.unit().NthBlockUnit(0).nativeNdx == bu.nativeNdx);
      }, List.of(1, 0, 1, true)),
      new Edge("a block unit with a grid", t -> {
        StrovaBlockUnit bu = t.gridded();
        return List.of(bu.GeometryCount(), bu.BlockUnitGrid(0).nativeNdx == bu.GridGeometry(0).Grid().nativeNdx);
      }, List.of(1, true)),
      new Edge("a block unit past the end", t -> {
        StrovaBlockUnit bu = t.gridded();
        return List.of(bu.NthMacroVolume(1) == null, bu.GridGeometry(1) == null, bu.BlockUnitGrid(1) == null,
                       bu.NthPart(0) == null, bu.NthPropertyGroup(0) == null, bu.NthMacroVolume(-1) == null);
      }, List.of(true, true, true, true, true, true)),
      new Edge("dropping the only macro volume", t -> {
        StrovaBlockUnit bu = t.plain();
        StrovaMacroVolume only = bu.NthMacroVolume(0);
        // Its storage may well be reused: the identifier tells the new one.
        int was = only.Identifier();
        only.AddInteriorSection(new StrovaSection(LUF, "S", t.f().model, FAULT, 0, 2, 0, 2, -999f));
        bu.DropMacroVolume(only);
        StrovaMacroVolume now = bu.NthMacroVolume(0);
        return List.of(bu.CountOfVolumes(), now.Identifier() != was, now.NthInteriorSection(0) == null);
      }, List.of(1, true, true)),
      new Edge("dropping one of two macro volumes", t -> {
        StrovaBlockUnit bu = t.plain();
        StrovaMacroVolume second = bu.AddMacroVolume();
        bu.DropMacroVolume(bu.NthMacroVolume(0));
        return List.of(bu.CountOfVolumes(), bu.NthMacroVolume(0).nativeNdx == second.nativeNdx);
      }, List.of(1, true)),
      new Edge("another block's block unit", t -> {
        StrovaBlockUnit foreign = new StrovaBlockUnit(new StrovaBlock("C", t.f().model), t.unit());
        return List.of(t.block().DropBlockUnit(foreign), foreign.Block().BlockUnitCount(),
                       t.block().BlockUnitForUnit(t.unit()) == null);
      }, List.of(false, 1, true)),
      new Edge("a block unit for a unit without one", t -> {
        t.plain();
        return List.of(t.block().BlockUnitForUnit(t.other()) == null,
                       t.block().BlockUnitForUnit(t.unit()) != null);
      }, List.of(true, true)),
      new Edge("a group the block unit does not list", t -> t.plain().DeletePropertyGroup(
                   new StrovaPropertyGroup("P", t.gridded())), false),
      new Edge("a new horizon surface", t -> {
        StrovaBlockUnitHorizonSurface between =
            new StrovaBlockUnitHorizonSurface(LUF, t.horizon(), 0, 2, 0, 2, -999f, SALT_DOME);
        return List.of(between.BlockUnitAboveMe() == null, between.BlockUnitBelowMe() == null,
                       t.horizon().BlockUnitHorizonSurfaceCount(),
                       types(between::IsOfType, new int[] {11, 34, 21, 74, 50, 1}, new int[] {6}));
      }, List.of(true, true, 1, true)),
      new Edge("block unit links change one side only", t -> {
        StrovaBlockUnit bu = t.plain();
        StrovaBlockUnitHorizonSurface between =
            new StrovaBlockUnitHorizonSurface(LUF, t.horizon(), -999f, SALT_DOME);
        bu.SetSurfaceAboveMe(between);
        return List.of(bu.SurfaceAboveMe().nativeNdx == between.nativeNdx, between.BlockUnitBelowMe() == null);
      }, List.of(true, true)),
      new Edge("a plain geobody part", t -> {
        StrovaGeobodyPart part = new StrovaGeobodyPart(t.body());
        return List.of(part.CountOfVolumes(), part.GeometryCount(), t.body().GeobodyPartCount(),
                       types(t.body()::IsOfType, new int[] {55, 74, 50, 1}, new int[] {57}));
      }, List.of(1, 0, 1, true)),
      new Edge("dropping the only geobody volume", t -> {
        StrovaGeobodyPart part = new StrovaGeobodyPart(t.body());
        StrovaGeobodyVolume only = part.NthGeobodyVolume(0);
        int was = only.Identifier();
        only.AddGeobodySurface(new StrovaSection(LUF, "F", t.f().model, FAULT, 0, 2, 0, 2, -999f), 0);
        part.DropGeobodyVolume(only);
        StrovaGeobodyVolume now = part.NthGeobodyVolume(0);
        return List.of(part.CountOfVolumes(), now.Identifier() != was, now.SurfaceCount());
      }, List.of(1, true, 0)),
      new Edge("a part's block units", t -> {
        StrovaGeobodyPart part = new StrovaGeobodyPart(t.body());
        StrovaBlockUnit bu = t.plain();
        part.AddBlockUnit(bu);
        boolean listed = bu.NthPart(0).nativeNdx == part.nativeNdx;
        boolean dropped = part.DropBlockUnit(bu);
        return List.of(listed, dropped, part.BlockUnitCount(), bu.CountOfGeobodies(), part.DropBlockUnit(bu));
      }, List.of(true, true, 0, 0, false)),
      new Edge("geobody surfaces", t -> {
        StrovaGeobodyVolume volume = new StrovaGeobodyPart(t.body()).NthGeobodyVolume(0);
        StrovaSection fault = new StrovaSection(LUF, "F", t.f().model, FAULT, 0, 2, 0, 2, -999f);
        volume.AddGeobodySurface(fault, 1);
        volume.AddGeobodySurface(fault, 2);
        StrovaGeobodySurface first = volume.NthGeobodySurface(0);
        List<Object> seen = List.of(volume.SurfaceCount(), first.Surface().nativeNdx == fault.nativeNdx,
                                    first.SurfaceRole(),
                                    types(first::IsOfType, new int[] {1}, new int[] {57}));
        volume.DropGeobodySurface(fault);
        return List.of(seen, volume.SurfaceCount());
      }, List.of(List.of(2, true, 1, true), 0)),
      new Edge("a reservoir's units", t -> {
        StrovaReservoir reservoir = new StrovaReservoir(t.f().model, "R");
        reservoir.AddUnit(t.unit());
        reservoir.AddUnit(t.unit());
        reservoir.AddUnit(null);
        reservoir.DeleteUnit(null);
        return List.of(reservoir.UnitCount(), reservoir.NthUnitId(0) == t.unit().Identifier(),
                       reservoir.NthUnitId(1), reservoir.NthUnit(t.f().model, 1) == null);
      }, List.of(1, true, 0, true)));

  static Stream<Edge> edges()
  {
    return EDGES.stream();
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("edges")
  void structureObjectsAnswerAtTheirEdges(Edge edge)
  {
    try (ModelFixture fixture = new ModelFixture(true)) {
      StrovaModel m = fixture.model;
      Structure t = new Structure(fixture, new StrovaBlock("B", m), new StrovaUnit("U", m),
                                  new StrovaUnit("V", m), new StrovaHorizon("H", m),
                                  new StrovaGeobody("G", m));
      assertEquals(edge.want(), edge.answer().apply(t));
    }
  }

  @Test
  void aGeobodyDeletesNoPartForNull()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaGeobody body = new StrovaGeobody("G", fixture.model);
      new StrovaGeobodyPart(body);
      assertFalse(body.DeleteBodyPart(null));
      assertEquals(1, body.GeobodyPartCount());
    }
  }
}
