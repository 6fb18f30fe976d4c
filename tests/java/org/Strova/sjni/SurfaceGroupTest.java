package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertAll;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Function;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.Strova.sjni.EveryKindModel.Key;
import org.Strova.sjni.EveryKindModel.Value;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// Surfaces, triangulated surfaces, wireframes and wellbores from Java, over the model of every
// kind (tests/java/every_kind): walked as C++ wrote them, changed (a rename, moved and added
// objects, dropped ones), saved in place and elsewhere, reopened and read back by C++. The
// change must match check_surfaces.cpp.
class SurfaceGroupTest
{
  static final int LUF = 0, HORIZON = 4, UNCONFORMITY = 2, K_SLICE = 2;

  @TempDir
  Path dir;

  static StrovaReferenceSurface crest(StrovaModel m, EveryKindModel ids)
  {
    StrovaReferenceSurface crest = m.ReferenceSurfaceIdentifiedBy(ids.id("crest"));
    assertNotNull(crest, "no crest");
    return crest;
  }

  // Crest's wireframe with its data loaded (the model's wireframe data first).
  static StrovaWireframe frame(StrovaModel m, EveryKindModel ids)
  {
    return EveryKindModel.crestWireframe(m, ids.id("crest"));
  }

  static StrovaTriangulatedSurface tsurf(StrovaModel m, EveryKindModel ids)
  {
    StrovaTriangulatedSurface tsurf = m.TriangulatedSurfaceIdentifiedBy(ids.id("tsurf"));
    assertNotNull(tsurf, "no triangulated surface");
    assertTrue(tsurf.IsLoaded() || tsurf.Load(), "the triangulated surface does not load");
    return tsurf;
  }

  static StrovaWellbore well(StrovaModel m, EveryKindModel ids)
  {
    StrovaWellbore well = m.WellboreIdentifiedBy(ids.id("wellbore"));
    assertNotNull(well, "no wellbore");
    return well;
  }

  // A depth of an IJ surface, its coordinates loaded first (delayed loading leaves them on
  // disk, and ZValueAt reads what is in memory).
  static float depth(StrovaIJSurface surface, int i, int j)
  {
    StrovaTripletArray coordinates = surface.Geometry();
    assertTrue(coordinates.IsLoaded() || coordinates.Load(), "the coordinates do not load");
    return surface.ZValueAt(i, j);
  }

  static float[] loaded(StrovaArray data)
  {
    StrovaArrayFloat values = assertInstanceOf(StrovaArrayFloat.class, data);
    assertTrue(values.IsLoaded() || values.Load(), "the log does not load");
    return values.Value();
  }

  static final List<Value> VALUES = List.of(
      // Surfaces.
      new Value("reference surfaces", (m, ids) -> m.ReferenceSurfaceCount(), 2, 2),
      new Value("crest type, colour, IJ surfaces", (m, ids) -> {
        StrovaReferenceSurface crest = crest(m, ids);
        return List.of(crest.Type(), crest.Color().ColorName(), crest.IJSurfaceCount());
      }, List.of(HORIZON, "ochre", 2), List.of(HORIZON, "ochre", 2)),
      new Value("crest triplets' z", (m, ids) -> {
        StrovaTripletArray triplets = crest(m, ids).NthIJSurface(0).Geometry();
        assertTrue(triplets.IsLoaded() || triplets.Load(), "crest's triplets do not load");
        return List.of(triplets.StrovaGetZValue()[0], triplets.StrovaGetZValue()[5],
                       triplets.StrovaGetXValue()[2]);
      }, List.of(100f, 120f, 20f), List.of(100f, 120f, 20f)),
      new Value("crest patch (1,1)", (m, ids) -> depth(crest(m, ids).NthIJSurface(1), 1, 1), 4f,
                4f),
      new Value("floor (2,1)", (m, ids) -> depth(m.ReferenceSurfaceIdentifiedBy(ids.id("floor"))
                    .NthIJSurface(0), 2, 1), 162f, 162f),
      // The triangulated surface of the lease boundary and its octree.
      new Value("tsurf counts", (m, ids) -> {
        StrovaTriangulatedSurface t = tsurf(m, ids);
        return List.of(t.VertexCount(), t.FaceCount(), t.ParentSurface().Identifier());
      }, List.of(5, 4, new Key("sectionLease")), List.of(5, 4, new Key("sectionLease"))),
      new Value("tsurf middle vertex", (m, ids) -> {
        StrovaTriangleVertex middle = tsurf(m, ids).NthVertex(4);
        return List.of(middle.X(), middle.Y(), middle.Z(), middle.FaceCount());
      }, List.of(5f, 5f, 104.5f, 4), List.of(5f, 5f, 104.5f, 4)),
      new Value("tsurf last face", (m, ids) -> {
        StrovaTriangulatedSurface t = tsurf(m, ids);
        StrovaTriangleFace face = t.NthFace(3);
        return List.of(face.NthVertex(0).X(), face.NthVertex(1).Y(), face.NthVertex(2).Z());
      }, List.of(0f, 0f, 104.5f), List.of(0f, 0f, 104.5f)),
      new Value("octrees", (m, ids) -> tsurf(m, ids).OctTreeCount(), 1, 0),
      new Value("octree leaves' vertices", (m, ids) -> {
        StrovaSOctTreeNode root = tsurf(m, ids).NthOctTree(0);
        int held = 0;
        for (int leaf = 0; leaf < 4; leaf++)
          held += root.Leaf(leaf).VertexCount();
        return List.of(root.TerminalNode(), root.VertexCount(), held, root.Leaf(4) == null);
      }, List.of(false, 0, 8, true), null, 0, null),
      // The wireframe.
      new Value("wireframe counts", (m, ids) -> {
        StrovaWireframe frame = frame(m, ids);
        return List.of(frame.PolyLineCount(), frame.VertexCount(), frame.TrimLoopCount());
      }, List.of(3, 3, 0), List.of(3, 4, 0)),
      new Value("v3", (m, ids) -> {
        StrovaTrimVertex v3 = frame(m, ids).TrimVertexIdentifiedBy(ids.id("v3"));
        return List.of(v3.X(), v3.Y(), v3.Z());
      }, List.of(10.0, 10.0, 2.0), List.of(10.0, 10.0, 3.0)),
      new Value("added vertex at (20, 0, 0)", (m, ids) -> {
        StrovaTrimVertex added = frame(m, ids).TrimVertexLocatedBy(20f, 0f, 0f);
        return added != null;
      }, false, true),
      new Value("p1 ends and inner nodes", (m, ids) -> {
        StrovaPolyLine p1 = frame(m, ids).PolyLineIdentifiedBy(ids.id("p1"));
        return List.of(p1.LeftVertex().Identifier(), p1.RightVertex().Identifier(),
                       p1.InnerNodeCount(), p1.Traverse(2).X());
      }, List.of(new Key("v1"), new Key("v2"), 2, 6.0),
                List.of(new Key("v1"), new Key("v2"), 2, 6.0)),
      new Value("inner node's UV on the fault", (m, ids) -> {
        StrovaPolyLineNode inner = frame(m, ids).PolyLineIdentifiedBy(ids.id("p1")).NthInnerNode(0);
        StrovaIJSurface face = inner.NthFace(0);
        return List.of(inner.FaceCount(), face.ParentSurface().Identifier(), inner.U(face),
                       inner.V(face));
      }, List.of(1, new Key("sectionFault"), 0.25f, 0.5f),
                List.of(1, new Key("sectionFault"), 0.25f, 0.5f)),
      new Value("inner node's layer", (m, ids) -> {
        StrovaPolyLineNodeBUG layer = frame(m, ids).PolyLineIdentifiedBy(ids.id("p1"))
                                          .NthInnerNode(0).NthLayer(0);
        return List.of(layer.Type(), layer.NdxParam());
      }, List.of(K_SLICE, 1.5f), List.of(K_SLICE, 1.5f)),
      new Value("inner node's UVT", (m, ids) -> {
        StrovaPolyLineNode inner = frame(m, ids).PolyLineIdentifiedBy(ids.id("p1")).NthInnerNode(0);
        StrovaTriangulatedSurface on = inner.NthTSurf(m, 0);
        return on == null ? List.of(inner.TSurfCount())
                          : List.of(inner.TSurfCount(), on.Identifier(), inner.FaceNdx(on),
                                    inner.U(on));
      }, List.of(1, new Key("tsurf"), 1, 0.1f), List.of(1, new Key("tsurf"), 1, 0.1f), 30,
                List.of(0)),
      new Value("outline", (m, ids) -> {
        frame(m, ids);
        StrovaTrimLoop loop = crest(m, ids).Edges().NthBoundaryLoop(0);
        StrovaTrimEdge last = loop.NthLoopEdge(2);
        return List.of(loop.Identifier(), loop.LoopClass(), loop.FaceHint(),
                       loop.CountOfLoopEdge(), loop.IsLoop(m), last.PolyLine(m).Identifier(),
                       last.EndingPoint(m).Identifier());
      }, List.of(new Key("loop"), "outline", 7, 3, true, new Key("p3"), new Key("v1")),
                List.of(new Key("loop"), "outline", 7, 3, true, new Key("p3"), new Key("v1"))),
      new Value("outline's business owner", (m, ids) -> {
        frame(m, ids);
        StrovaObject owner = crest(m, ids).Edges().StrovaBusinessOwner(m);
        return owner == null ? 0 : owner.Identifier();
      }, new Key("crest"), new Key("crest"), 29, 0),
      // The wellbore.
      new Value("wellbore names",
                (m, ids) -> {
                  List<String> names = new ArrayList<>();
                  for (int n = 0; n < m.WellboreCount(); n++)
                    names.add(m.NthStrovaWellbore(n).WellboreName());
                  return names;
                },
                List.of("W1"), List.of("W9", "W2")),
      new Value("trajectory x, z", (m, ids) -> {
        StrovaQuadrupletArray trajectory = well(m, ids).WellboreGeometry();
        assertTrue(trajectory.IsLoaded() || trajectory.Load(), "the trajectory does not load");
        return List.of(trajectory.StrovaGetXValue()[2], trajectory.StrovaGetZValue()[2]);
      }, List.of(2f, 20f), List.of(2f, 20f)),
      new Value("trajectory measured depths", (m, ids) -> {
        StrovaQuadrupletArray trajectory = well(m, ids).WellboreGeometry();
        assertTrue(trajectory.IsLoaded() || trajectory.Load(), "the trajectory does not load");
        return trajectory.MDValue()[2];
      }, 1020f, 1020f, 30, null),
      new Value("samplings", (m, ids) -> well(m, ids).WellboreSamplingCount(), 2, 1),
      new Value("regular sampling", (m, ids) -> {
        StrovaWellboreSampling regular = well(m, ids).NthStrovaWellboreSampling(0);
        return List.of(regular.Identifier(), regular.Count(), regular.MeasuredDepthAt(3),
                       regular.WellborePropertyCount(),
                       loaded(regular.NthStrovaWellboreProperty(0).Data())[3]);
      }, List.of(new Key("samplingRegular"), 4, 1001.5f, 2, 40f),
                List.of(new Key("samplingRegular"), 4, 1001.5f, 2, 40f)),
      new Value("listed sampling", (m, ids) -> {
        StrovaWellboreSampling listed = well(m, ids).NthStrovaWellboreSampling(1);
        return listed == null ? null : listed.MeasuredDepthAt(1);
      }, 1010f, null),
      new Value("wellbore cell", (m, ids) -> {
        // The cells live in the data of the geometry they lie in.
        StrovaGeometry geometry = m.BlockUnitIdentifiedBy(ids.id("blockUnitUpper")).GridGeometry(0);
        assertTrue(geometry.IsLoaded() || geometry.Load(), "the block unit's geometry does not load");
        cBagStrovaWellboreCell cells = well(m, ids).CellIntersections();
        StrovaWellboreCell cell = cells.NthObject(0);
        int[] ijk = {-1, -1, -1};
        cell.CellIndex(cell.Geometry(), ijk, 3);
        return List.of(cells.Count(), cell.Geometry().Identifier(), ijk[0], ijk[1], ijk[2]);
      }, List.of(1, new Key("blockUnitGeometry"), 1, 1, 0),
                List.of(1, new Key("blockUnitGeometry"), 1, 1, 0)),
      new Value("crossing", (m, ids) -> {
        StrovaWellbore well = well(m, ids);
        StrovaWellboreSurface crossing = well.NthStrovaWellboreSurface(0);
        return List.of(well.WellboreSurfaceCount(), crossing.MD(), crossing.U(),
                       crossing.Surface().ParentSurface().Identifier());
      }, List.of(1, 1005f, 0.25f, new Key("sectionFault")),
                List.of(1, 1005f, 0.25f, new Key("sectionFault"))));

  static void walk(StrovaModel m, EveryKindModel ids, int version, boolean changed)
  {
    assertAll(ids.checks(VALUES, m, version, changed));
  }

  // One change per kind: a rename, a moved vertex, an added wellbore and trim vertex, a
  // dropped sampling and octree.
  static void change(StrovaModel m, EveryKindModel ids)
  {
    StrovaWellbore well = well(m, ids);
    well.SetWellboreName("W9");
    assertTrue(well.DropStrovaWellboreSampling(well.NthStrovaWellboreSampling(1)));
    new StrovaWellbore(LUF, m, "W2", -999f, new float[] {5, 6, 0, 0, 100, 110, 2000, 2010}, 0,
                       2);
    StrovaWireframe frame = frame(m, ids);
    frame.TrimVertexIdentifiedBy(ids.id("v3")).SetXYZValue(10.0, 10.0, 3.0);
    new StrovaTrimVertex(crest(m, ids), 20.0, 0.0, 0.0);
    // Moving a node is no change the wireframe notices (adding one is).
    frame.MarkWireframeChanged();
    StrovaTriangulatedSurface t = tsurf(m, ids);
    assertTrue(t.DropOctTree(t.NthOctTree(0)));
    // Edits leave the changed mark to the caller, or a save keeps the data file as it was.
    t.MarkChanged();
  }

  @ParameterizedTest(name = "binary {0}, version {1}, delayed {2}")
  @MethodSource("org.Strova.sjni.EveryKindModel#cases")
  void surfacesSurviveJavaChangesAndSaves(boolean binary, int version, boolean delayed)
  {
    EveryKindModel.roundTrip("surfaces", dir, binary, version, delayed,
                             (m, ids, changed) -> walk(m, ids, version, changed),
                             SurfaceGroupTest::change);
  }

  // The flat form: the face naming position 5 is skipped, the caller's arrays left as they were.
  @Test
  void triangulatedSurfacesSkipFacesNamingNoVertex()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaReferenceSurface surface =
          new StrovaReferenceSurface(fixture.model, LUF, 0, 2, 0, 2, -999f, HORIZON);
      StrovaTriangulatedSurface flat = surface.CreateTriangulatedSurface(4, XYZ, 2, CORNERS);
      assertEquals(SKIPPED, describe(flat));
      assertArrayEquals(new float[] {0, 0, 1, 1, 0, 2, 0, 1, 3, 1, 1, 4}, XYZ);
    }
  }

  @Test
  void triangulatedSurfacesFromRowsSkipFacesNamingNoVertex()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaReferenceSurface surface =
          new StrovaReferenceSurface(fixture.model, LUF, 0, 2, 0, 2, -999f, HORIZON);
      float[][] rows = rows(XYZ, 4);
      int[][] faceRows = rows(CORNERS, 2);
      assertEquals(SKIPPED, describe(surface.CreateTriangulatedSurface(4, rows, 2, faceRows)));
      assertArrayEquals(rows(XYZ, 4), rows);
      assertEquals(List.of(0, 1, 2, 1, 2, 5), List.of(faceRows[0][0], faceRows[1][0], faceRows[2][0],
                                                      faceRows[0][1], faceRows[1][1], faceRows[2][1]));
    }
  }

  // The rows the library would read past: too few rows, or a row shorter than its count. The
  // earlier triangulated surface stays.
  static Stream<Arguments> shortRows()
  {
    return Stream.of(
        Arguments.of("two coordinate rows", 4, new float[][] {{0, 1, 0, 1}, {0, 0, 1, 1}}, 2,
                     rows(CORNERS, 2)),
        Arguments.of("no coordinate rows and no vertices", 0, new float[0][], 0, null),
        Arguments.of("a short z row", 4, new float[][] {{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 2, 3}}, 2,
                     rows(CORNERS, 2)),
        Arguments.of("two face rows", 4, rows(XYZ, 4), 2, new int[][] {{0, 1}, {1, 2}}),
        Arguments.of("a short face row", 4, rows(XYZ, 4), 2, new int[][] {{0, 1}, {1, 2}, {2}}));
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("shortRows")
  void triangulatedSurfacesRefuseShortRows(String name, int vertexCount, float[][] rows,
                                           int faceCount, int[][] faceRows)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaReferenceSurface surface =
          new StrovaReferenceSurface(fixture.model, LUF, 0, 2, 0, 2, -999f, HORIZON);
      StrovaTriangulatedSurface before = surface.CreateTriangulatedSurface(4, XYZ, 2, CORNERS);
      RuntimeException refused = assertThrows(RuntimeException.class,
          () -> surface.CreateTriangulatedSurface(vertexCount, rows, faceCount, faceRows));
      assertEquals("Unexpected error in StrovaSurface_CreateTriangulatedSurface", refused.getMessage());
      assertEquals(before.nativeNdx, surface.TriangulatedSurface().nativeNdx);
      assertEquals(SKIPPED, describe(surface.TriangulatedSurface()));
    }
  }

  // Values given vertex by vertex (or face by face) as rows of x, y and z (or of corners).
  static float[][] rows(float[] flat, int count)
  {
    float[][] rows = new float[3][count];
    for (int n = 0; n < count; n++)
      for (int axis = 0; axis < 3; axis++)
        rows[axis][n] = flat[3 * n + axis];
    return rows;
  }

  static int[][] rows(int[] flat, int count)
  {
    int[][] rows = new int[3][count];
    for (int n = 0; n < count; n++)
      for (int axis = 0; axis < 3; axis++)
        rows[axis][n] = flat[3 * n + axis];
    return rows;
  }

  // Four vertices and two faces, the second naming position 5: one face is kept.
  static final float[] XYZ = {0, 0, 1, 1, 0, 2, 0, 1, 3, 1, 1, 4};
  static final int[] CORNERS = {0, 1, 2, 1, 2, 5};
  static final List<Object> SKIPPED = List.of(4, 1, 1f, 4f, 2f, 3f);

  static List<Object> describe(StrovaTriangulatedSurface t)
  {
    StrovaTriangleFace face = t.NthFace(0);
    return List.of(t.VertexCount(), t.FaceCount(), t.NthVertex(1).X(), t.NthVertex(3).Z(),
                   face.NthVertex(1).Z(), face.NthVertex(2).Z());
  }

  // Division counts: (1, 1, 1) is one terminal box holding every vertex; (2, 1, 1) splits
  // along x into the two bottom front branches only.
  @Test
  void octreesSplitAlongTheirDivisions()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaReferenceSurface surface =
          new StrovaReferenceSurface(fixture.model, LUF, 0, 2, 0, 2, -999f, HORIZON);
      float[] xyz = {0, 0, 1, 10, 0, 1, 0, 10, 1, 10, 10, 1};
      StrovaTriangulatedSurface t =
          surface.CreateTriangulatedSurface(4, xyz, 2, new int[] {0, 1, 2, 1, 2, 3});
      StrovaSOctTreeNode whole = new StrovaSOctTreeNode(t, 0, 10, 0, 10, 0, 2, 1, 1, 1);
      assertTrue(whole.TerminalNode());
      assertEquals(4, whole.VertexCount());
      StrovaSOctTreeNode halves = new StrovaSOctTreeNode(t, 0, 10, 0, 10, 0, 2, 2, 1, 1);
      assertFalse(halves.TerminalNode());
      assertEquals(0, halves.VertexCount());
      List<Integer> present = new ArrayList<>();
      for (int branch = 0; branch < 8; branch++)
        if (halves.Leaf(branch) != null)
          present.add(branch);
      assertEquals(List.of(0, 1), present);
      assertEquals(5f, halves.Leaf(0).MaxX());
      assertTrue(halves.Leaf(1).TerminalNode());
      assertEquals(2, t.OctTreeCount());
      // A node that is not one of the surface's roots is refused.
      assertFalse(t.DropOctTree(halves.Leaf(0)));
      assertEquals(2, t.OctTreeCount());
      assertTrue(t.DropOctTree(whole));
      assertEquals(1, t.OctTreeCount());
    }
  }

  // Faces built and added in memory go with a dropped vertex of theirs; the others stay.
  @Test
  void droppingAVertexDropsTheFacesBuiltOnIt()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaReferenceSurface surface =
          new StrovaReferenceSurface(fixture.model, LUF, 0, 2, 0, 2, -999f, HORIZON);
      StrovaTriangulatedSurface t =
          surface.CreateTriangulatedSurface(0, new float[0], 0, new int[0]);
      StrovaTriangleVertex[] v = new StrovaTriangleVertex[4];
      for (int n = 0; n < 4; n++) {
        v[n] = new StrovaTriangleVertex(fixture.context, n, 2 * n, 3 * n);
        t.AddVertex(v[n]);
      }
      t.AddFace(new StrovaTriangleFace(v[0], v[1], v[2]));
      t.AddFace(new StrovaTriangleFace(v[1], v[2], v[3]));
      assertTrue(t.DropVertex(v[0]));
      assertEquals(3, t.VertexCount());
      assertEquals(1, t.FaceCount());
      StrovaTriangleFace left = t.NthFace(0);
      assertEquals(List.of(1f, 2f, 3f),
                   List.of(left.NthVertex(0).X(), left.NthVertex(1).X(), left.NthVertex(2).X()));
      StrovaTriangleVertex foreign = new StrovaTriangleVertex(fixture.context, 9, 9, 9);
      assertFalse(t.DropVertex(foreign));
      assertEquals(3, t.VertexCount());
      foreign.dispose();
    }
  }

  // A depth outside the patch's nodes, or of a patch without depths, is 0.
  static Stream<Arguments> depthsOutside()
  {
    return Stream.of(Arguments.of(1, 1, 4f), Arguments.of(0, 0, 1f), Arguments.of(2, 0, 0f),
                     Arguments.of(0, 2, 0f), Arguments.of(-1, 0, 0f), Arguments.of(0, -1, 0f),
                     Arguments.of(Integer.MAX_VALUE, Integer.MAX_VALUE, 0f),
                     Arguments.of(Integer.MIN_VALUE, 0, 0f));
  }

  @ParameterizedTest(name = "({0}, {1})")
  @MethodSource("depthsOutside")
  void depthsOutsideAPatchAreZero(int i, int j, float want)
  {
    try (ModelFixture fixture = new ModelFixture(true)) {
      StrovaCoordinateSystem system = fixture.model.CoordinateSystem();
      StrovaReferenceSurface surface =
          new StrovaReferenceSurface(fixture.model, LUF, 0, 2, 0, 2, -999f, HORIZON);
      StrovaIJSurface patch = new StrovaIJSurface(surface, LUF, system.Axis(0), 5f, 2f, 0, 2,
                                                  system.Axis(1), 7f, 3f, 0, 2, -1f,
                                                  new float[] {1, 2, 3, 4});
      assertEquals(want, patch.ZValueAt(i, j));
      StrovaIJSurface empty = new StrovaIJSurface(surface, LUF, 0, 2, 0, 2, -1f);
      assertEquals(0f, empty.ZValueAt(i, j));
      assertEquals(0f, empty.ZValueAt(0, 0));
    }
  }

  // Answers at the edges of surfaces, triangulated surfaces, wireframes and wellbores, each
  // over a fresh model with a coordinate system and a reference surface S whose wireframe
  // holds the trim vertices A (0, 0, 0) and B (10, 0, 1) and a polyline A-B with inner nodes at
  // x 3 and 6.
  record Edge(String name, Function<Surfaces, Object> answer, Object want)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  record Surfaces(ModelFixture f, StrovaReferenceSurface s, StrovaTrimVertex a, StrovaTrimVertex b,
                  StrovaPolyLine line)
  {
    StrovaModel m()
    {
      return f.model;
    }

    StrovaWireframe frame()
    {
      return s.Wireframe();
    }

    StrovaWellbore well(String name)
    {
      return new StrovaWellbore(LUF, f.model, name, -999f,
                                new float[] {0, 0, 0, 0, 100, 110, 1000, 1010}, 0, 2);
    }
  }

  static final List<Edge> EDGES = List.of(
      new Edge("a surface's only IJ surface stays", t -> {
        boolean droppedOnly = t.s().DropIJSurface(t.s().NthIJSurface(0));
        StrovaIJSurface second = new StrovaIJSurface(t.s(), LUF, 0, 2, 0, 2, -1f);
        return List.of(droppedOnly, t.s().DropIJSurface(second), t.s().IJSurfaceCount());
      }, List.of(false, true, 1)),
      new Edge("a surface without a triangulated surface", t -> List.of(
          t.s().TriangulatedSurface() == null, t.s().SurfaceTriangulatedIdentifiedBy(0) == null,
          t.s().SurfaceTriangulatedIdentifiedBy(t.s().Identifier()) == null), List.of(true, true, true)),
      new Edge("empty triangulated surfaces replace each other", t -> {
        StrovaTriangulatedSurface flat = t.s().CreateTriangulatedSurface(0, (float[]) null, 0, (int[]) null);
        List<Object> first = List.of(flat.VertexCount(), flat.FaceCount(), flat.Version(false));
        int flatId = flat.Identifier();
        StrovaTriangulatedSurface rows =
            t.s().CreateTriangulatedSurface(0, (float[][]) null, 0, (int[][]) null);
        return List.of(first, rows.VertexCount(), rows.Identifier() != flatId,
                       t.s().TriangulatedSurface().nativeNdx == rows.nativeNdx,
                       t.s().SurfaceTriangulatedIdentifiedBy(rows.Identifier()) != null);
      }, List.of(List.of(0, 0, 0), 0, true, true, true)),
      new Edge("a new triangle vertex", t -> {
        StrovaTriangleVertex v = new StrovaTriangleVertex(t.f().context, 1f, 2f, 3f);
        List<Object> before = List.of(v.U(), v.V(), v.FaceCount(), v.NthFace(0) == null);
        v.SetUV(0.5f, 0.25f);
        List<Object> after = List.of(v.U(), v.V());
        v.dispose();
        return List.of(before, after);
      }, List.of(List.of(-999f, -999f, 0, true), List.of(0.5f, 0.25f))),
      new Edge("a face's vertices past the end", t -> {
        StrovaTriangleFace face = t.s().CreateTriangulatedSurface(3, new float[] {0, 0, 1, 1, 0, 2, 0, 1, 3}, 1,
                                                                  new int[] {0, 1, 2}).NthFace(0);
        return List.of(face.NthVertex(-1) == null, face.NthVertex(3) == null, face.NthVertex(2).Z());
      }, List.of(true, true, 3f)),
      new Edge("a trim vertex by its very coordinates", t -> {
        StrovaTrimVertex v = new StrovaTrimVertex(t.s(), 1.5f, 2.5f, 3.5f);
        StrovaTrimVertex found = t.frame().TrimVertexLocatedBy(1.5f, 2.5f, 3.5f);
        StrovaTrimVertex off = t.frame().TrimVertexLocatedBy(Math.nextUp(1.5f), 2.5f, 3.5f);
        return List.of(found != null && found.nativeNdx == v.nativeNdx,
                       off == null || off.nativeNdx != v.nativeNdx, v.Equals(v), v.Equals((StrovaTrimVertex) null),
                       v.Equals(t.a()));
      }, List.of(true, true, true, false, false)),
      new Edge("a polyline between its ends in either order", t -> List.of(
          t.frame().PolyLineBetween(t.a(), t.b()).nativeNdx == t.line().nativeNdx,
          t.frame().PolyLineBetween(t.b(), t.a()).nativeNdx == t.line().nativeNdx), List.of(true, true)),
      new Edge("traversing a polyline", t -> {
        StrovaPolyLine p = t.line();
        return List.of(p.Traverse(0).X(), p.Traverse(1).X(), p.Traverse(2).X(), p.Traverse(3).X(),
                       p.Traverse(4) == null, p.Traverse(-1) == null, p.NthInnerNode(2) == null);
      }, List.of(0.0, 3.0, 6.0, 10.0, true, true, true)),
      new Edge("an unparameterised node", t -> {
        StrovaPolyLineNode inner = t.line().NthInnerNode(0);
        StrovaTriangulatedSurface tsurf = t.s().CreateTriangulatedSurface(0, (float[]) null, 0, (int[]) null);
        StrovaIJSurface face = t.s().NthIJSurface(0);
        return List.of(inner.FaceCount(), inner.NthFace(0) == null, inner.TSurfCount(),
                       inner.NthTSurf(t.m(), 0) == null, inner.LayerCount(), inner.NthLayer(0) == null,
                       inner.U(face), inner.V(tsurf), inner.FaceNdx(tsurf), inner.SurfaceOnNode(face));
      }, List.of(0, true, 0, true, 0, true, Float.MAX_VALUE, Float.MAX_VALUE, Integer.MAX_VALUE, false)),
      new Edge("a node's UV set twice", t -> {
        StrovaPolyLineNode inner = t.line().NthInnerNode(0);
        StrovaIJSurface face = t.s().NthIJSurface(0);
        inner.SetUVValue(face, 0.1f, 0.2f);
        inner.SetUVValue(face, 0.3f, 0.4f);
        return List.of(inner.FaceCount(), inner.U(face), inner.V(face), inner.SurfaceOnNode(face));
      }, List.of(1, 0.3f, 0.4f, true)),
      new Edge("a right-to-left edge", t -> {
        StrovaTrimEdge edge = new StrovaTrimEdge(t.line(), StrovaTrimEdge.S_RIGHT_TO_LEFT);
        return List.of(edge.StartingPoint(t.m()).nativeNdx == t.b().nativeNdx,
                       edge.EndingPoint(t.m()).nativeNdx == t.a().nativeNdx, edge.NthNode(0).X());
      }, List.of(true, true, 6.0)),
      new Edge("a loop that joins an edge set", t -> {
        StrovaEdgeSet edges = new StrovaEdgeSet(t.s());
        StrovaTrimLoop loop = new StrovaTrimLoop(t.s(), "outline");
        int loops = t.frame().TrimLoopCount();
        List<Object> fresh = List.of(edges.StrovaBusinessOwner(t.m()) == null, loop.FaceHint(),
                                     loop.LoopClass(), loop.OwnerProperty(t.m()) == null,
                                     loop.IsLoop(t.m()));
        loop.AddLoopEdge(new StrovaTrimEdge(t.line(), StrovaTrimEdge.S_LEFT_TO_RIGHT));
        boolean oneEdge = loop.IsLoop(t.m());
        edges.AddBoundaryLoop(loop);
        return List.of(fresh, oneEdge, loop.Owner() == null, loop.OwnerSet().nativeNdx == edges.nativeNdx,
                       loops - t.frame().TrimLoopCount());
      }, List.of(List.of(true, -1, "outline", true, false), false, true, true, 1)),
      new Edge("a wellbore's samplings and crossings", t -> {
        StrovaWellbore well = t.well("W");
        StrovaWellboreSampling regular = new StrovaWellboreSampling(well, 4, 1000f, 0.5f);
        StrovaWellboreSampling listed = new StrovaWellboreSampling(well, 2, new float[] {1000f, 1010f});
        StrovaWellboreSampling foreign = new StrovaWellboreSampling(t.well("X"), 2, 1000f, 1f);
        return List.of(well.WellboreSamplingCount(), regular.MeasuredDepthAt(3), listed.MeasuredDepthAt(1),
                       regular.NthStrovaWellboreProperty(0) == null, well.NthStrovaWellboreSampling(2) == null,
                       well.NthStrovaWellboreSurface(0) == null, well.DropStrovaWellboreSampling(foreign),
                       foreign.Count());
      }, List.of(2, 1001.5f, 1010f, true, true, true, false, 2)));

  static Stream<Edge> edges()
  {
    return EDGES.stream();
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("edges")
  void surfaceObjectsAnswerAtTheirEdges(Edge edge)
  {
    try (ModelFixture fixture = new ModelFixture(true)) {
      StrovaReferenceSurface s = new StrovaReferenceSurface(fixture.model, LUF, 0, 2, 0, 2, -999f, HORIZON);
      StrovaTrimVertex a = new StrovaTrimVertex(s, 0.0, 0.0, 0.0);
      StrovaTrimVertex b = new StrovaTrimVertex(s, 10.0, 0.0, 1.0);
      StrovaPolyLine line = new StrovaPolyLine(s, a, b);
      assertTrue(line.PolyLineNodes().AddTo(new StrovaPolyLineNode(fixture.context, 3.0, 0.0, 0.25)));
      assertTrue(line.PolyLineNodes().AddTo(new StrovaPolyLineNode(fixture.context, 6.0, 0.0, 0.75)));
      assertEquals(edge.want(), edge.answer().apply(new Surfaces(fixture, s, a, b, line)));
    }
  }

  // A wellbore cell writes as many indices as it is asked for.
  static Stream<Arguments> indexSizes()
  {
    return Stream.of(Arguments.of(3, new int[] {1, 1, 0}), Arguments.of(2, new int[] {1, 1, -7}),
                     Arguments.of(0, new int[] {-7, -7, -7}));
  }

  @ParameterizedTest(name = "size {0}")
  @MethodSource("indexSizes")
  void cellIndicesFillTheSizeGiven(int size, int[] want)
  {
    EveryKindModel written = EveryKindModel.write(dir, true, 36);
    StrovaModel m = written.open(false);
    try {
      StrovaWellboreCell cell = well(m, written).CellIntersections().NthObject(0);
      assertNotNull(cell, "no wellbore cell");
      int[] ijk = {-7, -7, -7};
      cell.CellIndex(cell.Geometry(), ijk, size);
      assertArrayEquals(want, ijk);
    } finally {
      m.dispose();
    }
  }

  // A stub resolves without loading only while its wireframe is loaded; after a reload it
  // finds the new object.
  @ParameterizedTest(name = "delayed {0}")
  @MethodSource("delays")
  void stubsResolveWithoutLoadingOnlyWhenLoaded(boolean delayed)
  {
    EveryKindModel written = EveryKindModel.write(dir, true, 36);
    StrovaModel m = written.open(delayed);
    try {
      assertTrue(m.IsWireframeLoaded() || m.LoadWireframe());
      StrovaReferenceSurface crest = crest(m, written);
      StrovaWireframe frame = crest.Wireframe();
      assertFalse(frame.IsWireframeLoaded());
      StrovaEdgeSetStub stub = crest.EdgesObj();
      assertNotNull(stub);
      assertNull(stub.EdgeSet(m, false));
      assertFalse(frame.IsWireframeLoaded());
      StrovaEdgeSet first = stub.EdgeSet(m, true);
      assertNotNull(first);
      assertTrue(frame.IsWireframeLoaded());
      assertEquals(first.nativeNdx, stub.EdgeSet(m, false).nativeNdx);
      int loads = frame.LoadNo();
      assertTrue(frame.UnloadWireframe());
      assertNull(stub.EdgeSet(m, false));
      assertTrue(frame.LoadWireframe());
      assertNotEquals(loads, frame.LoadNo());
      StrovaEdgeSet again = stub.EdgeSet(m, false);
      assertNotNull(again);
      assertEquals(1, again.CountOfBoundaryLoop());
      assertEquals(written.id("loop"), again.NthBoundaryLoop(0).Identifier());
      // The polyline stub of a trim edge follows the same rule.
      StrovaPolyLineStub line = again.NthBoundaryLoop(0).NthLoopEdge(0).PolyLineObj();
      assertEquals(written.id("p1"), line.PolyLine(m, false).Identifier());
    } finally {
      m.dispose();
    }
  }

  static Stream<Boolean> delays()
  {
    return Stream.of(true, false);
  }

  // Wireframe objects refuse an owner whose model has its wireframe data on disk, and nothing
  // joins a list.
  record Maker(String name, Function<StrovaReferenceSurface, Object> make)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  static Stream<Maker> makers()
  {
    return Stream.of(new Maker("edge set", StrovaEdgeSet::new),
                     new Maker("trim loop", s -> new StrovaTrimLoop(s, "outline")),
                     new Maker("trim vertex (double)", s -> new StrovaTrimVertex(s, 1.0, 2.0, 3.0)),
                     new Maker("trim vertex (float)", s -> new StrovaTrimVertex(s, 1f, 2f, 3f)));
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("makers")
  void wireframeObjectsNeedTheWireframeDataLoaded(Maker maker)
  {
    EveryKindModel written = EveryKindModel.write(dir, false, 36);
    StrovaModel m = written.open(true);
    try {
      assertFalse(m.IsWireframeLoaded());
      StrovaReferenceSurface crest = crest(m, written);
      RuntimeException refused = assertThrows(RuntimeException.class, () -> maker.make().apply(crest));
      assertEquals("the owner has no wireframe: its model's wireframe data are not loaded",
                   refused.getMessage());
      // Crest's edge sets: its outline and the geobody's top.
      StrovaWireframe frame = frame(m, written);
      assertEquals(List.of(3, 3, 0, 2),
                   List.of(frame.PolyLineCount(), frame.VertexCount(), frame.TrimLoopCount(),
                           frame.EdgeSetCount()));
    } finally {
      m.dispose();
    }
  }

  // A polyline too: refused before it looks at its ends, which stay as they were.
  @Test
  void polylinesNeedTheWireframeDataLoaded()
  {
    EveryKindModel written = EveryKindModel.write(dir, true, 36);
    StrovaModel m = written.open(true);
    try (ModelFixture other = new ModelFixture(true)) {
      StrovaReferenceSurface elsewhere =
          new StrovaReferenceSurface(other.model, LUF, 0, 2, 0, 2, -999f, HORIZON);
      StrovaTrimVertex left = new StrovaTrimVertex(elsewhere, 0.0, 0.0, 0.0);
      StrovaTrimVertex right = new StrovaTrimVertex(elsewhere, 1.0, 0.0, 0.0);
      StrovaReferenceSurface crest = crest(m, written);
      RuntimeException refused =
          assertThrows(RuntimeException.class, () -> new StrovaPolyLine(crest, left, right));
      assertEquals("the owner has no wireframe: its model's wireframe data are not loaded",
                   refused.getMessage());
      assertNull(left.NthPolyLine(0));
      assertEquals(3, frame(m, written).PolyLineCount());
    } finally {
      m.dispose();
    }
  }

  // Changed wireframe data of a model to be written at 27 or below live in the model file: an
  // unload keeps them and says so; at a newer version the side file takes them.
  @ParameterizedTest(name = "version {0}")
  @MethodSource("unloadVersions")
  void unloadingChangedWireframeDataNeedsASideFile(int version, boolean unloads)
  {
    // A model saves with a coordinate system only.
    try (ModelFixture fixture = new ModelFixture(true)) {
      StrovaReferenceSurface surface =
          new StrovaReferenceSurface(fixture.model, LUF, 0, 2, 0, 2, -999f, HORIZON);
      new StrovaTrimVertex(surface, 1.0, 2.0, 3.0);
      Path path = dir.resolve("unload.mdl");
      assertTrue(fixture.model.ArchiveModel(path.toString(), true, version));
      StrovaWireframe frame = surface.Wireframe();
      new StrovaTrimVertex(surface, 4.0, 5.0, 6.0);
      assertTrue(frame.WireframeHasChanged());
      assertEquals(unloads, frame.UnloadWireframe());
      assertEquals(!unloads, frame.IsWireframeLoaded());
      if (!unloads) {
        assertEquals(2, frame.VertexCount());
        assertEquals(6.0, frame.NthStrovaTrimVertex(1).Z());
      }
    }
  }

  static Stream<Arguments> unloadVersions()
  {
    return Stream.of(Arguments.of(20, false), Arguments.of(27, false), Arguments.of(28, true),
                     Arguments.of(36, true));
  }
}
