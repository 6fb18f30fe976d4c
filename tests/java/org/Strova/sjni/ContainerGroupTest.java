package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.IOException;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.net.URI;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.function.BiFunction;
import java.util.function.Function;
import java.util.function.Supplier;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

// Bags, name/value pairs, string sets and owning sets from Java: order, removal, the answers
// past the end, and a null element refused before the container holds it.
class ContainerGroupTest
{
  static final int HORIZON = 4;

  // Only StrovaContext loads the native library, and a bag may be the first thing used here.
  static
  {
    System.loadLibrary("sjni");
  }

  // The bag and set classes share no Java interface: their members are reached by name.
  static Object invoke(Object target, String name, Object... args)
  {
    for (Method m : target.getClass().getMethods()) {
      if (!m.getName().equals(name) || m.getParameterCount() != args.length)
        continue;
      Class<?>[] types = m.getParameterTypes();
      boolean fits = true;
      for (int n = 0; n < args.length && fits; n++)
        fits = args[n] == null ? !types[n].isPrimitive()
                               : types[n].isPrimitive() ? boxed(types[n]).isInstance(args[n])
                                                        : types[n].isInstance(args[n]);
      if (!fits)
        continue;
      try {
        return m.invoke(target, args);
      } catch (InvocationTargetException e) {
        if (e.getCause() instanceof RuntimeException)
          throw (RuntimeException) e.getCause();
        throw new AssertionError(name, e.getCause());
      } catch (IllegalAccessException e) {
        throw new AssertionError(name, e);
      }
    }
    throw new AssertionError("no member " + name + " of " + target.getClass().getSimpleName());
  }

  static Class<?> boxed(Class<?> primitive)
  {
    return primitive == int.class ? Integer.class : primitive == boolean.class ? Boolean.class : Float.class;
  }

  static long handleOf(Object element)
  {
    return element == null ? 0L : ((SjniBaseClass) element).nativeNdx;
  }

  static List<Long> held(Object container)
  {
    List<Long> handles = new ArrayList<>();
    int count = (Integer) invoke(container, "Count");
    for (int n = 0; n < count; n++)
      handles.add(handleOf(invoke(container, "NthObject", n)));
    return handles;
  }

  // ---------------------------------------------------------------------------------------
  // Every container class, new and empty

  // The bag and set classes of the package, by name, from the jar that holds them.
  static Stream<String> containerClasses() throws IOException
  {
    Path jar = Path.of(URI.create(cSetStrovaBlock.class.getProtectionDomain().getCodeSource().getLocation().toString()));
    List<String> names = new ArrayList<>();
    try (JarFile file = new JarFile(jar.toFile())) {
      for (JarEntry entry : Collections.list(file.entries())) {
        String name = entry.getName();
        if (name.matches("org/Strova/sjni/c(Bag|Set)[A-Za-z0-9]*\\.class"))
          names.add(name.substring("org/Strova/sjni/".length(), name.length() - ".class".length()));
      }
    }
    Collections.sort(names);
    return names.stream();
  }

  // A new container holds nothing: no element at any position, none by name or identifier,
  // nothing to remove and no truncated file; what it gives back stays empty after EmptySelf.
  @ParameterizedTest(name = "{0}")
  @MethodSource("containerClasses")
  void aNewContainerHoldsNothing(String name) throws ReflectiveOperationException
  {
    Class<?> cls = Class.forName("org.Strova.sjni." + name);
    Object container = cls == cSetStrovaPolyLineNode.class ? new cSetStrovaPolyLineNode(null)
                                                          : cls.getConstructor().newInstance();
    assertNotEquals(0L, ((SjniBaseClass) container).nativeNdx);
    for (int round = 0; round < 2; round++) {
      assertEquals(0, invoke(container, "Count"));
      for (int position : new int[] {-1, 0, 1}) {
        Object nth = invoke(container, "NthObject", position);
        assertTrue(nth == null || Integer.valueOf(0).equals(nth), "position " + position + ": " + nth);
      }
      for (Method m : cls.getMethods()) {
        List<Class<?>> types = List.of(m.getParameterTypes());
        if (m.getName().equals("RemoveFrom") && types.equals(List.of(int.class)) && name.startsWith("cSet"))
          for (int position : new int[] {-1, 0})
            assertEquals(false, invoke(container, "RemoveFrom", position), "RemoveFrom(" + position + ")");
        else if (m.getName().equals("ObjectNamed") && types.equals(List.of(String.class)))
          assertNull(invoke(container, "ObjectNamed", "x"), "ObjectNamed");
        else if (m.getName().equals("ObjectIdentifiedBy") && types.equals(List.of(int.class)))
          assertNull(invoke(container, "ObjectIdentifiedBy", 1), "ObjectIdentifiedBy");
        else if (m.getName().equals("AnyFileTruncated") && types.isEmpty())
          assertEquals(false, invoke(container, "AnyFileTruncated"), "AnyFileTruncated");
      }
      if (Stream.of(cls.getMethods()).anyMatch(m -> m.getName().equals("EmptySelf")))
        invoke(container, "EmptySelf");
    }
    invoke(container, "dispose");
    assertEquals(0L, ((SjniBaseClass) container).nativeNdx);
  }

  // ---------------------------------------------------------------------------------------
  // Referring bags

  // A bag class and how to make three elements for it that their owners keep.
  record BagCase(String name, Supplier<Object> bag, Function<ModelFixture, Object[]> elements)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  static StrovaReferenceSurface surface(ModelFixture f)
  {
    return new StrovaReferenceSurface(f.model, ModelFixture.LUF, -999f, HORIZON);
  }

  static Stream<BagCase> bags()
  {
    return Stream.of(
        new BagCase("cBagStrovaProperty", cBagStrovaProperty::new, f -> new Object[] {
            new StrovaProperty(f.geometry, "a", "t", "u", -1f, new float[ModelFixture.CELLS], ModelFixture.CELL_CENTERED),
            new StrovaProperty(f.geometry, "b", "t", "u", -1f, new float[ModelFixture.CELLS], ModelFixture.CELL_CENTERED),
            new StrovaProperty(f.geometry, "c", "t", "u", -1f, new float[ModelFixture.CELLS], ModelFixture.CELL_CENTERED)}),
        new BagCase("cBagStrovaSection", cBagStrovaSection::new, f -> new Object[] {
            new StrovaSection(ModelFixture.LUF, "F1", f.model, 0, -999f),
            new StrovaSection(ModelFixture.LUF, "F2", f.model, 0, -999f),
            new StrovaSection(ModelFixture.LUF, "F3", f.model, 0, -999f)}),
        new BagCase("cBagStrovaPropertyGroup", cBagStrovaPropertyGroup::new, f -> new Object[] {
            new StrovaPropertyGroup("g1", f.model), new StrovaPropertyGroup("g2", f.model),
            new StrovaPropertyGroup("g3", f.model)}),
        new BagCase("cBagStrovaHistory", cBagStrovaHistory::new, f -> new Object[] {
            new StrovaHistory(f.model, "one", "1"), new StrovaHistory(f.model, "two", "2"),
            new StrovaHistory(f.model, "three", "3")}),
        new BagCase("cBagStrovaPolyLine", cBagStrovaPolyLine::new, f -> {
          StrovaReferenceSurface owner = surface(f);
          StrovaTrimVertex a = new StrovaTrimVertex(owner, 0f, 0f, 0f);
          StrovaTrimVertex b = new StrovaTrimVertex(owner, 1f, 0f, 0f);
          StrovaTrimVertex c = new StrovaTrimVertex(owner, 1f, 1f, 0f);
          return new Object[] {new StrovaPolyLine(owner, a, b), new StrovaPolyLine(owner, b, c),
                               new StrovaPolyLine(owner, c, a)};
        }),
        new BagCase("cBagStrovaBlockUnit", cBagStrovaBlockUnit::new, f -> {
          StrovaBlock block = new StrovaBlock("B", f.model);
          return new Object[] {new StrovaBlockUnit(block, new StrovaUnit("U1", f.model)),
                               new StrovaBlockUnit(block, new StrovaUnit("U2", f.model)),
                               new StrovaBlockUnit(block, new StrovaUnit("U3", f.model))};
        }),
        new BagCase("cBagStrovaGeobodyPart", cBagStrovaGeobodyPart::new, f -> {
          StrovaGeobody body = new StrovaGeobody("Body", f.model);
          return new Object[] {new StrovaGeobodyPart(body), new StrovaGeobodyPart(body), new StrovaGeobodyPart(body)};
        }),
        new BagCase("cBagStrovaTrimLoop", cBagStrovaTrimLoop::new, f -> {
          StrovaReferenceSurface owner = surface(f);
          return new Object[] {new StrovaTrimLoop(owner, "a"), new StrovaTrimLoop(owner, "b"),
                               new StrovaTrimLoop(owner, "c")};
        }),
        new BagCase("cBagStrovaEdgeSet", cBagStrovaEdgeSet::new, f -> new Object[] {
            new StrovaEdgeSet(surface(f)), new StrovaEdgeSet(surface(f)), new StrovaEdgeSet(surface(f))}));
  }

  // Order kept, removal only unlinks, past the end gives null, a null element is refused
  // and the bag is still whole afterwards; disposing of the bag leaves its objects alive.
  @ParameterizedTest(name = "{0}")
  @MethodSource("bags")
  void bagsReferToTheirObjectsInOrder(BagCase c)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      Object[] made = c.elements().apply(fixture);
      Object bag = c.bag().get();
      assertEquals(0, invoke(bag, "Count"));
      assertNull(invoke(bag, "NthObject", 0));
      for (Object element : made)
        invoke(bag, "AddTo", element);
      assertEquals(List.of(handleOf(made[0]), handleOf(made[1]), handleOf(made[2])), held(bag));
      for (int outside : new int[] {-1, 3})
        assertNull(invoke(bag, "NthObject", outside), "position " + outside);

      assertThrows(RuntimeException.class, () -> invoke(bag, "AddTo", (Object) null));
      assertEquals(3, invoke(bag, "Count"));
      assertThrows(RuntimeException.class, () -> invoke(bag, "RemoveFrom", (Object) null));

      assertEquals(true, invoke(bag, "RemoveFrom", made[1]));
      assertEquals(false, invoke(bag, "RemoveFrom", made[1]));
      assertEquals(List.of(handleOf(made[0]), handleOf(made[2])), held(bag));
      int removedId = ((StrovaObject) made[1]).Identifier();
      assertTrue(removedId > 0, "the removed object is still alive");

      invoke(bag, "dispose");
      for (Object element : made)
        assertTrue(((StrovaObject) element).IsOfType(StrovaObject.S_StrovaObject));
      assertEquals(removedId, ((StrovaObject) made[1]).Identifier());
    }
  }

  // The integer bag: duplicates appended, the first equal value removed.
  static Stream<Arguments> integerRemovals()
  {
    return Stream.of(Arguments.of(5, true, List.of(7, 5)), Arguments.of(7, true, List.of(5, 5)),
                     Arguments.of(9, false, List.of(5, 7, 5)), Arguments.of(0, false, List.of(5, 7, 5)));
  }

  @ParameterizedTest(name = "remove {0}")
  @MethodSource("integerRemovals")
  void integerBagsRemoveTheFirstEqualValue(int value, boolean removed, List<Integer> left)
  {
    cBagInt bag = new cBagInt();
    try {
      for (int v : new int[] {5, 7, 5})
        bag.AddTo(v);
      assertEquals(3, bag.Count());
      assertEquals(removed, bag.RemoveFrom(value));
      List<Integer> values = new ArrayList<>();
      for (int n = 0; n < bag.Count(); n++)
        values.add(bag.NthObject(n));
      assertEquals(left, values);
      assertTrue(bag.Contains(left.get(0)));
      assertEquals(left.contains(7), bag.Contains(7));
      assertFalse(bag.Contains(9));
      assertEquals(0, bag.NthObject(10));
      assertEquals(0, bag.NthObject(-1));
    } finally {
      bag.dispose();
    }
  }

  @Test
  void anEmptyIntegerBagHoldsNothing()
  {
    cBagInt bag = new cBagInt();
    assertEquals(0, bag.Count());
    assertFalse(bag.Contains(0));
    assertFalse(bag.RemoveFrom(0));
    assertEquals(0, bag.NthObject(0));
    bag.dispose();
  }

  // ---------------------------------------------------------------------------------------
  // Name/value pairs and string sets

  @Test
  void pairsStayInNameOrderAndNamesMatchExactly()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      cNameValuePair pairs = fixture.model.NameValuePairs();
      assertNotNull(pairs);
      int before = pairs.Count();
      pairs.SetNameValuePair("b", "2");
      pairs.SetNameValuePair("a", "1");
      assertEquals(before + 2, pairs.Count());
      assertEquals("a", pairs.NthName(0));
      assertEquals("1", pairs.NthValue(0));
      assertEquals("b", pairs.NthName(1));
      pairs.SetNameValuePair("a", "3");
      assertEquals(before + 2, pairs.Count());
      assertEquals("3", pairs.GetNameValuePair("a"));
      assertNull(pairs.GetNameValuePair("A"));
      assertFalse(pairs.Contains("A"));
      assertTrue(pairs.Contains("a"));
      for (int outside : new int[] {-1, pairs.Count()}) {
        assertNull(pairs.NthName(outside), "position " + outside);
        assertNull(pairs.NthValue(outside), "position " + outside);
      }
    }
  }

  // Texts beyond ASCII, a supplementary character included, come back as they went in.
  @Test
  void pairTextsBeyondAsciiComeBackUnchanged()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      cNameValuePair pairs = fixture.model.NameValuePairs();
      String name = "z\u00e9ro \u00c5";
      String value = "na\u00efve \u2713 \uD83D\uDE00";
      pairs.SetNameValuePair(name, value);
      assertEquals(value, pairs.GetNameValuePair(name));
      assertEquals(name, pairs.NthName(pairs.Count() - 1));
      assertEquals(value, pairs.NthValue(pairs.Count() - 1));
    }
  }

  @Test
  void stringSetsKeepDuplicatesAndEmptyThemselves()
  {
    cSetString set = new cSetString();
    try {
      set.AddTo("lock");
      set.AddTo("lock");
      assertEquals(2, set.Count());
      assertTrue(set.Contains("lock"));
      assertFalse(set.Contains("Lock"));
      assertNull(set.NthObject(2));
      assertNull(set.NthObject(-1));
      assertThrows(RuntimeException.class, () -> set.AddTo(null));
      assertEquals(2, set.Count());
      set.EmptySelf();
      assertEquals(0, set.Count());
      assertFalse(set.Contains("lock"));
      set.AddTo("\u00c5sgard");
      assertEquals("\u00c5sgard", set.NthObject(0));
    } finally {
      set.dispose();
    }
  }

  // ---------------------------------------------------------------------------------------
  // Owning sets

  // A polyline's node set takes plain nodes only: a trim vertex is an end, never an inner
  // node, and the nodes on a surface have sets of their own.
  @Test
  void aNodeSetRefusesTrimVerticesAndSurfaceNodes()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaReferenceSurface owner = surface(fixture);
      StrovaTrimVertex left = new StrovaTrimVertex(owner, 0f, 0f, 0f);
      StrovaTrimVertex right = new StrovaTrimVertex(owner, 10f, 0f, 0f);
      StrovaPolyLine line = new StrovaPolyLine(owner, left, right);
      cSetStrovaPolyLineNode nodes = new cSetStrovaPolyLineNode(line);
      StrovaTrimVertex loose = new StrovaTrimVertex(owner, 5f, 5f, 0f);
      for (StrovaTrimVertex vertex : new StrovaTrimVertex[] {loose, left})
        assertFalse(nodes.AddTo(vertex));
      StrovaPolyLineNodeUV uv = new StrovaPolyLineNodeUV(fixture.context, gridSurface(fixture).NthIJSurface(0), 0.5f, 0.5f);
      StrovaPolyLineNodeUVT uvt = new StrovaPolyLineNodeUVT(fixture.context, oneTriangle(fixture), 0, 0.5f, 0.25f);
      for (StrovaPolyLineNode other : new StrovaPolyLineNode[] {new StrovaPolyLineNode(uv.nativeNdx),
                                                                new StrovaPolyLineNode(uvt.nativeNdx)})
        assertFalse(nodes.AddTo(other));
      assertEquals(0, nodes.Count());
      StrovaPolyLineNode inner = new StrovaPolyLineNode(fixture.context, 5f, 0f, 0f);
      assertTrue(nodes.AddTo(inner));
      assertEquals(1, nodes.Count());
      assertEquals(inner.nativeNdx, nodes.NthObject(0).nativeNdx);
      assertEquals(5.0, loose.X(), "the refused vertex is left alone");
      nodes.dispose();
    }
  }

  // Sets a Java program makes and fills with objects nobody else owns.
  // nullAnswer: what AddTo of null gives where the set answers yes or no; null where it raises.
  record SetCase(String name, Supplier<Object> set, Function<ModelFixture, Object> element,
                 Boolean nullAnswer)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  static Stream<SetCase> ownSets()
  {
    return Stream.of(
        new SetCase("cSetStrovaPoint", cSetStrovaPoint::new, f -> new StrovaPoint(1f, 2f, 3f), null),
        new SetCase("cSetStrovaTriangleVertex", cSetStrovaTriangleVertex::new,
                    f -> new StrovaTriangleVertex(f.context, 1f, 2f, 3f), null),
        new SetCase("cSetStrovaPolyLineNode", () -> new cSetStrovaPolyLineNode(null),
                    f -> new StrovaPolyLineNode(f.context, 1f, 2f, 3f), false),
        new SetCase("cSetStrovaPolyLineNodeUV", cSetStrovaPolyLineNodeUV::new,
                    f -> new StrovaPolyLineNodeUV(f.context, gridSurface(f).NthIJSurface(0), 0.25f, 0.75f), null),
        new SetCase("cSetStrovaPolyLineNodeUVT", cSetStrovaPolyLineNodeUVT::new,
                    f -> new StrovaPolyLineNodeUVT(f.context, oneTriangle(f), 0, 0.25f, 0.5f), null));
  }

  // A surface on a 3 x 2 node grid, with its IJ surface.
  static StrovaReferenceSurface gridSurface(ModelFixture f)
  {
    return new StrovaReferenceSurface(f.model, ModelFixture.LUF, 0f, 10f, 0, 3, 0f, 10f, 0, 2, -999f,
                                      new float[] {1, 2, 3, 4, 5, 6}, HORIZON);
  }

  static StrovaTriangulatedSurface oneTriangle(ModelFixture f)
  {
    return surface(f).CreateTriangulatedSurface(3, new float[] {0, 0, 1, 1, 0, 1, 0, 1, 1}, 1, new int[] {0, 1, 2});
  }

  // A null element never enters a set, so the members that visit every element still work;
  // removal by index outside the set changes nothing, inside it closes the gap.
  @ParameterizedTest(name = "{0}")
  @MethodSource("ownSets")
  void setsRefuseNullElementsAndRemoveByPosition(SetCase c)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      Object set = c.set().get();
      Object first = c.element().apply(fixture);
      Object second = c.element().apply(fixture);
      invoke(set, "AddTo", first);
      if (c.nullAnswer() == null)
        assertThrows(RuntimeException.class, () -> invoke(set, "AddTo", (Object) null));
      else
        assertEquals(c.nullAnswer(), invoke(set, "AddTo", (Object) null));
      assertEquals(1, invoke(set, "Count"));
      if (Stream.of(set.getClass().getMethods()).anyMatch(m -> m.getName().equals("ObjectNamed")))
        assertNull(invoke(set, "ObjectNamed", "x"), "a visit of every element");
      invoke(set, "AddTo", second);
      assertEquals(List.of(handleOf(first), handleOf(second)), held(set));
      invoke(set, "EmptySelf");
      assertEquals(0, invoke(set, "Count"));

      Object[] three = {c.element().apply(fixture), c.element().apply(fixture), c.element().apply(fixture)};
      for (Object element : three)
        invoke(set, "AddTo", element);
      for (int outside : new int[] {-1, 3})
        assertEquals(false, invoke(set, "RemoveFrom", outside), "position " + outside);
      assertEquals(true, invoke(set, "RemoveFrom", 0));
      assertEquals(List.of(handleOf(three[1]), handleOf(three[2])), held(set));
      invoke(set, "dispose");
    }
  }

  // A property set finds the first property of a name, and lets its properties go without
  // deleting them; the geometry that owns them keeps them.
  @Test
  void propertySetsFindByNameAndLetGoWithoutDeleting()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaProperty first = new StrovaProperty(fixture.geometry, "a", "t", "u", -1f, new float[ModelFixture.CELLS],
                                                ModelFixture.CELL_CENTERED);
      StrovaProperty other = new StrovaProperty(fixture.geometry, "b", "t", "u", -1f, new float[ModelFixture.CELLS],
                                                ModelFixture.CELL_CENTERED);
      StrovaProperty second = new StrovaProperty(fixture.geometry, "a", "t", "u", -1f, new float[ModelFixture.CELLS],
                                                 ModelFixture.CELL_CENTERED);
      StrovaProperty outside = new StrovaProperty(fixture.geometry, "c", "t", "u", -1f, new float[ModelFixture.CELLS],
                                                  ModelFixture.CELL_CENTERED);
      cSetStrovaProperty set = new cSetStrovaProperty();
      for (StrovaProperty p : new StrovaProperty[] {first, other, second, first})
        set.AddTo(p);
      assertEquals(first.nativeNdx, set.ObjectNamed("a").nativeNdx);
      assertEquals(other.nativeNdx, set.ObjectNamed("b").nativeNdx);
      assertNull(set.ObjectNamed("c"));
      assertEquals(second.nativeNdx, set.ObjectIdentifiedBy(second.Identifier()).nativeNdx);
      assertNull(set.ObjectIdentifiedBy(outside.Identifier()));
      set.Dispose();
      assertEquals(4, set.Count());

      set.Relinquish(outside);
      assertEquals(4, set.Count());
      set.Relinquish(first);
      assertEquals(List.of(other.nativeNdx, second.nativeNdx, first.nativeNdx), held(set));
      set.RelinquishAll();
      assertEquals(0, set.Count());
      set.dispose();
      for (StrovaProperty p : new StrovaProperty[] {first, other, second})
        assertEquals(p.nativeNdx, fixture.geometry.PropertyIdentifiedBy(p.Identifier()).nativeNdx);
    }
  }

  // The position of a point is that of its first entry. The set is not disposed of: it
  // holds one point twice and would delete it twice.
  @Test
  void pointSetsGiveTheFirstPosition()
  {
    cSetStrovaPoint set = new cSetStrovaPoint();
    StrovaPoint twice = new StrovaPoint(1f, 2f, 3f);
    StrovaPoint once = new StrovaPoint(1f, 2f, 3f);
    StrovaPoint outside = new StrovaPoint(1f, 2f, 3f);
    set.AddTo(twice);
    set.AddTo(once);
    set.AddTo(twice);
    assertEquals(List.of(0, 1, -1), List.of(set.IndexOf(twice), set.IndexOf(once), set.IndexOf(outside)));
    outside.dispose();
  }

  // A polyline set finds a line by its two ends in either order, a trim-vertex set a vertex
  // by its exact position. The sets are left undisposed: their elements belong to the
  // wireframe.
  static Stream<Arguments> ends()
  {
    return Stream.of(Arguments.of(0, 1, 0), Arguments.of(1, 0, 0), Arguments.of(1, 2, 1), Arguments.of(2, 1, 1),
                     Arguments.of(0, 2, -1), Arguments.of(0, 0, -1));
  }

  @ParameterizedTest(name = "ends {0} and {1}")
  @MethodSource("ends")
  void wireframeSetsFindByEndsAndPosition(int end1, int end2, int line)
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaReferenceSurface owner = surface(fixture);
      StrovaTrimVertex[] v = {new StrovaTrimVertex(owner, 0f, 0f, 0f), new StrovaTrimVertex(owner, 1f, 0f, 0f),
                              new StrovaTrimVertex(owner, 1f, 1f, 0.5f)};
      StrovaPolyLine[] lines = {new StrovaPolyLine(owner, v[0], v[1]), new StrovaPolyLine(owner, v[1], v[2])};
      cSetStrovaPolyLine lineSet = new cSetStrovaPolyLine();
      for (StrovaPolyLine l : lines)
        lineSet.AddTo(l);
      StrovaPolyLine found = lineSet.PolyLineBetween(v[end1], v[end2]);
      assertEquals(line < 0 ? 0L : lines[line].nativeNdx, handleOf(found));
      assertThrows(RuntimeException.class, () -> lineSet.PolyLineBetween(v[end1], null));

      cSetStrovaTrimVertex vertexSet = new cSetStrovaTrimVertex();
      for (StrovaTrimVertex vertex : v)
        vertexSet.AddTo(vertex);
      StrovaTrimVertex at = v[end2];
      assertEquals(at.nativeNdx, vertexSet.TrimVertexLocatedBy((float) at.X(), (float) at.Y(), (float) at.Z()).nativeNdx);
      assertNull(vertexSet.TrimVertexLocatedBy((float) at.X(), (float) at.Y(), (float) at.Z() + 1e-3f));
    }
  }

  // An empty polyline set joins nothing; of two lines between the same ends the first is
  // found. A vertex at a double position that no float equals is found at no float position.
  // The sets are left undisposed: their elements belong to the wireframe.
  @Test
  void wireframeSetsFindTheFirstAndOnlyExactMatches()
  {
    try (ModelFixture fixture = new ModelFixture()) {
      StrovaReferenceSurface owner = surface(fixture);
      StrovaTrimVertex a = new StrovaTrimVertex(owner, 0f, 0f, 0f);
      StrovaTrimVertex b = new StrovaTrimVertex(owner, 1f, 0f, 0f);
      cSetStrovaPolyLine lineSet = new cSetStrovaPolyLine();
      assertNull(lineSet.PolyLineBetween(a, b));
      StrovaPolyLine first = new StrovaPolyLine(owner, a, b);
      StrovaPolyLine second = new StrovaPolyLine(owner, b, a);
      lineSet.AddTo(first);
      lineSet.AddTo(second);
      assertEquals(first.nativeNdx, lineSet.PolyLineBetween(b, a).nativeNdx);
      assertEquals(first.nativeNdx, lineSet.PolyLineBetween(a, b).nativeNdx);

      double x = 0.1;
      StrovaTrimVertex precise = new StrovaTrimVertex(owner, x, 2.0, 3.0);
      cSetStrovaTrimVertex vertexSet = new cSetStrovaTrimVertex();
      vertexSet.AddTo(precise);
      float below = (float) x;
      for (float near : new float[] {below, Math.nextUp(below), Math.nextDown(below)})
        assertNull(vertexSet.TrimVertexLocatedBy(near, 2f, 3f), "x " + near);
    }
  }

  // ---------------------------------------------------------------------------------------
  // Stubs, what the stub sets and bags hold: a stub equals another stub of its object and
  // the object itself, and never nothing.

  record StubCase(String name, Class<?> objectClass, BiFunction<StrovaModel, Ids, Object> stub,
                  BiFunction<Object, StrovaModel, Object> resolve)
  {
    @Override
    public String toString()
    {
      return name;
    }
  }

  static StrovaPolyLineStub lineStub(StrovaModel model, Ids ids)
  {
    StrovaEdgeSet edges = model.ReferenceSurfaceIdentifiedBy(ids.crest()).EdgesObj().EdgeSet(model, true);
    return edges.NthBoundaryLoop(0).NthLoopEdge(0).PolyLineObj();
  }

  static Stream<StubCase> stubs()
  {
    return Stream.of(
        new StubCase("edge set", StrovaEdgeSet.class,
                     (m, ids) -> m.ReferenceSurfaceIdentifiedBy(ids.crest()).EdgesObj(),
                     (s, m) -> ((StrovaEdgeSetStub) s).EdgeSet(m, true)),
        new StubCase("polyline", StrovaPolyLine.class, ContainerGroupTest::lineStub,
                     (s, m) -> ((StrovaPolyLineStub) s).PolyLine(m, true)),
        new StubCase("trim vertex", StrovaTrimVertex.class,
                     (m, ids) -> wireframe(m, ids).PolyLineIdentifiedBy(ids.p1()).LeftVertexObj(),
                     (s, m) -> ((StrovaTrimVertexStub) s).TrimVertex(m, true)));
  }

  static boolean equalsBy(Object stub, Class<?> argument, Object other)
  {
    try {
      return (Boolean) stub.getClass().getMethod("Equals", argument).invoke(stub, other);
    } catch (ReflectiveOperationException e) {
      throw new AssertionError("Equals(" + argument.getSimpleName() + ")", e);
    }
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("stubs")
  void stubsEqualTheirObjectAndNeverNothing(StubCase c, @TempDir Path dir)
  {
    EveryKindModel written = EveryKindModel.write(dir, true, 36);
    Ids ids = Ids.of(written);
    StrovaModel model = written.open(false);
    try {
      wireframe(model, ids);
      Object stub = c.stub().apply(model, ids);
      Object again = c.stub().apply(model, ids);
      assertNotNull(stub);
      Object resolved = c.resolve().apply(stub, model);
      assertNotNull(resolved);
      assertTrue(equalsBy(stub, stub.getClass(), again), "a stub of the same object");
      assertTrue(equalsBy(stub, c.objectClass(), resolved), "the object itself");
      assertFalse(equalsBy(stub, stub.getClass(), null), "no stub");
      assertFalse(equalsBy(stub, c.objectClass(), null), "no object");
    } finally {
      model.dispose();
    }
  }

  // A stub set finds a stub by the stub's own identifier, not by that of the object it stands
  // for. The sets are left undisposed: the stubs belong to their owners.
  @Test
  void stubSetsFindStubsByTheirOwnIdentifier(@TempDir Path dir)
  {
    EveryKindModel written = EveryKindModel.write(dir, true, 36);
    Ids ids = Ids.of(written);
    StrovaModel model = written.open(false);
    try {
      wireframe(model, ids);
      StrovaEdgeSetStub edges = model.ReferenceSurfaceIdentifiedBy(ids.crest()).EdgesObj();
      StrovaPolyLineStub line = lineStub(model, ids);
      for (StrovaWireframeStub stub : new StrovaWireframeStub[] {edges, line})
        assertNotEquals(stub.Identifier(), stub.ObjectId(), "the fixture needs the two to differ");
      cSetStrovaEdgeSetStub edgeStubs = new cSetStrovaEdgeSetStub();
      edgeStubs.AddTo(edges);
      assertEquals(edges.nativeNdx, edgeStubs.ObjectIdentifiedBy(edges.Identifier()).nativeNdx);
      assertNull(edgeStubs.ObjectIdentifiedBy(edges.ObjectId()));
      cSetStrovaPolyLineStub lineStubs = new cSetStrovaPolyLineStub();
      lineStubs.AddTo(line);
      assertEquals(line.nativeNdx, lineStubs.ObjectIdentifiedBy(line.Identifier()).nativeNdx);
      assertNull(lineStubs.ObjectIdentifiedBy(line.ObjectId()));
      assertNull(lineStubs.ObjectNamed("p1"));
    } finally {
      model.dispose();
    }
  }

  // ---------------------------------------------------------------------------------------
  // The model of every kind: the containers Java reaches in it, as written and after one
  // change in each (pairs set, a polyline's nodes removed and added, a triangle and its
  // new vertex added); C++ checks both.

  record Ids(int crest, int tsurf, int p1, int wellbore, int blockUnit, int blockUnitGeometry)
  {
    static Ids of(EveryKindModel written)
    {
      return new Ids(written.id("crest"), written.id("tsurf"), written.id("p1"), written.id("wellbore"),
                     written.id("blockUnitUpper"), written.id("blockUnitGeometry"));
    }
  }

  static final List<List<Double>> P1_NODES = List.of(List.of(3.0, 0.5, 0.25), List.of(6.0, -0.5, 0.75));
  static final List<List<Double>> P1_NODES_CHANGED = List.of(List.of(6.0, -0.5, 0.75), List.of(8.0, 0.0, 1.0));
  static final List<List<Float>> VERTICES = List.of(
      List.of(0f, 0f, 100f), List.of(10f, 0f, 101f), List.of(10f, 10f, 102f), List.of(0f, 10f, 103f),
      List.of(5f, 5f, 104.5f));
  static final List<List<Integer>> FACES = List.of(List.of(0, 1, 4), List.of(1, 2, 4), List.of(2, 3, 4),
                                                   List.of(3, 0, 4));

  static StrovaWireframe wireframe(StrovaModel model, Ids ids)
  {
    return EveryKindModel.crestWireframe(model, ids.crest());
  }

  static cSetStrovaPolyLineNode p1Nodes(StrovaModel model, Ids ids)
  {
    StrovaPolyLine p1 = wireframe(model, ids).PolyLineIdentifiedBy(ids.p1());
    assertNotNull(p1);
    return p1.PolyLineNodes();
  }

  static StrovaTriangulatedSurface triangles(StrovaModel model, Ids ids)
  {
    StrovaTriangulatedSurface surface = model.SectionTriangulatedSurfaceIdentifiedBy(ids.tsurf());
    assertNotNull(surface);
    if (!surface.IsLoaded())
      assertTrue(surface.Load());
    return surface;
  }

  static void expectContainers(StrovaModel model, Ids ids, boolean changed)
  {
    cNameValuePair pairs = model.NameValuePairs();
    List<String> names = new ArrayList<>();
    List<String> values = new ArrayList<>();
    for (int n = 0; n < pairs.Count(); n++) {
      names.add(pairs.NthName(n));
      values.add(pairs.NthValue(n));
    }
    assertEquals(changed ? List.of("area", "operator", "zeta") : List.of("area", "operator"), names);
    assertEquals(changed ? List.of("south", "every kind", "last") : List.of("north", "every kind"), values);

    cSetStrovaPolyLineNode nodes = p1Nodes(model, ids);
    List<List<Double>> positions = new ArrayList<>();
    for (int n = 0; n < nodes.Count(); n++) {
      StrovaPolyLineNode node = nodes.NthObject(n);
      positions.add(List.of(node.X(), node.Y(), node.Z()));
    }
    assertEquals(changed ? P1_NODES_CHANGED : P1_NODES, positions);
    assertNull(nodes.NthObject(nodes.Count()));

    StrovaTriangulatedSurface surface = triangles(model, ids);
    cSetStrovaTriangleVertex vertices = surface.VertexList();
    List<List<Float>> corners = new ArrayList<>();
    for (int n = 0; n < vertices.Count(); n++) {
      StrovaTriangleVertex v = vertices.NthObject(n);
      corners.add(List.of(v.X(), v.Y(), v.Z()));
      assertEquals(n, vertices.IndexOf(v));
    }
    List<List<Float>> wantCorners = new ArrayList<>(VERTICES);
    List<List<Integer>> wantFaces = new ArrayList<>(FACES);
    if (changed) {
      wantCorners.add(List.of(5f, -5f, 99f));
      wantFaces.add(List.of(0, 1, 5));
    }
    assertEquals(wantCorners, corners);
    cSetStrovaTriangleFace faces = surface.FaceList();
    List<List<Integer>> corner = new ArrayList<>();
    for (int n = 0; n < faces.Count(); n++) {
      StrovaTriangleFace face = faces.NthObject(n);
      assertEquals(n, faces.IndexOf(face));
      corner.add(List.of(vertices.IndexOf(face.NthVertex(0)), vertices.IndexOf(face.NthVertex(1)),
                         vertices.IndexOf(face.NthVertex(2))));
    }
    assertEquals(wantFaces, corner);

    // The cell a wellbore crosses is stored with the geometry it lies in.
    StrovaGeometry crossed = model.BlockUnitIdentifiedBy(ids.blockUnit()).GeometryIdentifiedBy(ids.blockUnitGeometry());
    if (!crossed.IsLoaded())
      assertTrue(crossed.Load());
    cBagStrovaWellboreCell cells = model.WellboreIdentifiedBy(ids.wellbore()).CellIntersections();
    assertEquals(1, cells.Count());
    StrovaWellboreCell cell = cells.NthObject(0);
    assertEquals(ids.blockUnitGeometry(), cell.Geometry().Identifier());
    int[] index = {-1, -1, -1};
    cell.CellIndex(cell.Geometry(), index, 3);
    assertArrayEquals(new int[] {1, 1, 0}, index);
    assertNull(cells.NthObject(1));
  }

  static void changeContainers(StrovaModel model, Ids ids)
  {
    cNameValuePair pairs = model.NameValuePairs();
    pairs.SetNameValuePair("area", "south");
    pairs.SetNameValuePair("zeta", "last");

    cSetStrovaPolyLineNode nodes = p1Nodes(model, ids);
    assertTrue(nodes.RemoveFrom(0));
    assertTrue(nodes.AddTo(new StrovaPolyLineNode(model.Context(), 8f, 0f, 1f)));
    wireframe(model, ids).MarkWireframeChanged();

    StrovaTriangulatedSurface surface = triangles(model, ids);
    StrovaTriangleVertex added = new StrovaTriangleVertex(model.Context(), 5f, -5f, 99f);
    surface.VertexList().AddTo(added);
    surface.FaceList().AddTo(new StrovaTriangleFace(surface.NthVertex(0), surface.NthVertex(1), added));
    surface.MarkChanged();
  }

  @ParameterizedTest(name = "binary {0}, version {1}, delayed {2}")
  @MethodSource("org.Strova.sjni.EveryKindModel#cases")
  void containersSurviveTheRoundTrip(boolean binary, int version, boolean delayed, @TempDir Path dir)
  {
    EveryKindModel.roundTrip("containers", dir, binary, version, delayed,
                             (model, written, changed) -> expectContainers(model, Ids.of(written), changed),
                             (model, written) -> changeContainers(model, Ids.of(written)));
  }
}
