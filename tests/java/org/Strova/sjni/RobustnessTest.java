package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.reflect.Array;
import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Function;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;

// Every native method of the object core, model, coordinate-system, grid-geometry, property and
// typed-array classes called straight through reflection with what a careless or hostile Java
// caller can hand it: a 0 handle of its own, 0 object handles, null strings, null, empty and
// short arrays, negative and oversized counts. Each call must end in a RuntimeException or in
// the result the binding defines for that input; a fault in native code ends the whole run.
class RobustnessTest
{
  static final String[] CLASSES = {
      "StrovaObject", "StrovaContext", "StrovaHistoryObject", "StrovaHistory", "StrovaIdTree",
      "StrovaIdTreeNode", "StrovaProgressReporter", "StrovaModel", "StrovaCoordinateSystem",
      "StrovaCoordinateSystemAxis", "StrovaColor", "StrovaVertex", "StrovaGeometry", "StrovaGrid",
      "StrovaGridAxis", "StrovaGeometryUnit", "StrovaProperty", "StrovaArray", "StrovaArrayFloat",
      "StrovaArrayInt", "StrovaArrayByte", "StrovaArrayShort", "StrovaArrayDouble",
      "StrovaArray2dVector", "StrovaArray3dVector"};

  // The grid of the fixture geometry: I 2, J 3, K 4 nodes.
  static final int I = 2, J = 3, K = 4, NODES = I * J * K;

  // ---------------------------------------------------------------------------------------
  // Reflection over the natives

  enum Kind { CONSTRUCTOR, DESTRUCTOR, STATIC, MEMBER }

  static Class<?> classNamed(String name)
  {
    try {
      return Class.forName("org.Strova.sjni." + name);
    } catch (ClassNotFoundException e) {
      throw new AssertionError(name, e);
    }
  }

  static List<Method> nativesOf(String cls)
  {
    List<Method> natives = new ArrayList<>();
    for (Method m : classNamed(cls).getDeclaredMethods())
      if (Modifier.isNative(m.getModifiers())) {
        m.setAccessible(true);
        natives.add(m);
      }
    natives.sort(Comparator.comparing(Method::getName));
    return natives;
  }

  static Kind kindOf(Method m)
  {
    if (m.getName().startsWith("Create_"))
      return Kind.CONSTRUCTOR;
    if (m.getName().startsWith("Delete_"))
      return Kind.DESTRUCTOR;
    return Modifier.isStatic(m.getModifiers()) ? Kind.STATIC : Kind.MEMBER;
  }

  // A Java object of the class to call instance natives on; its own handle is never read.
  static Object receiver(Class<?> cls)
  {
    try {
      Constructor<?> c = cls.getDeclaredConstructor(long.class);
      c.setAccessible(true);
      return c.newInstance(0L);
    } catch (ReflectiveOperationException e) {
      throw new AssertionError(cls.getName(), e);
    }
  }

  static final class Outcome
  {
    final Object result;
    final Throwable thrown;

    Outcome(Object result, Throwable thrown)
    {
      this.result = result;
      this.thrown = thrown;
    }

    boolean refused()
    {
      return thrown != null && thrown.getClass() == RuntimeException.class;
    }
  }

  static Outcome invoke(Method m, Object... args)
  {
    try {
      Object target = Modifier.isStatic(m.getModifiers()) ? null : receiver(m.getDeclaringClass());
      return new Outcome(m.invoke(target, args), null);
    } catch (InvocationTargetException e) {
      return new Outcome(null, e.getCause());
    } catch (IllegalAccessException e) {
      throw new AssertionError(m.getName(), e);
    }
  }

  static Method nativeNamed(String cls, String name)
  {
    for (Method m : nativesOf(cls))
      if (m.getName().equals(name))
        return m;
    throw new AssertionError("no native " + cls + "." + name);
  }

  // Calls a native that must succeed and gives its result.
  static Object call(String cls, String name, Object... args)
  {
    Outcome outcome = invoke(nativeNamed(cls, name), args);
    if (outcome.thrown != null)
      throw new AssertionError(cls + "." + name + " threw", outcome.thrown);
    return outcome.result;
  }

  static long handle(String cls, String name, Object... args)
  {
    long h = (Long) call(cls, name, args);
    assertNotEquals(0L, h, cls + "." + name);
    return h;
  }

  // The member named in a refusal: the class for a constructor, "~" and the class for the
  // destructor, otherwise the member, whose name begins the native's name.
  static void assertRefusedAsMember(String cls, Method m, Outcome outcome)
  {
    assertTrue(outcome.refused(), cls + "." + m.getName() + " gave " + describe(outcome));
    String prefix = "Unexpected error in " + cls + "_";
    String message = outcome.thrown.getMessage();
    assertTrue(message != null && message.startsWith(prefix), cls + "." + m.getName() + ": " + message);
    String member = message.substring(prefix.length());
    switch (kindOf(m)) {
    case CONSTRUCTOR:
      assertEquals(cls, member, m.getName());
      break;
    case DESTRUCTOR:
      assertEquals("~" + cls, member, m.getName());
      break;
    default:
      assertTrue(!member.isEmpty() && m.getName().startsWith(member), m.getName() + ": " + member);
    }
  }

  static String describe(Outcome outcome)
  {
    if (outcome.thrown != null)
      return outcome.thrown.toString();
    return "result " + outcome.result;
  }

  // ---------------------------------------------------------------------------------------
  // Argument values

  // 0, false, null: the value a caller gives when it has nothing.
  static Object nothing(Class<?> type)
  {
    if (type == long.class)
      return 0L;
    if (type == int.class)
      return 0;
    if (type == float.class)
      return 0f;
    if (type == double.class)
      return 0d;
    if (type == boolean.class)
      return false;
    if (type == char.class)
      return (char) 0;
    if (type == byte.class)
      return (byte) 0;
    if (type == short.class)
      return (short) 0;
    return null;
  }

  // A non-null value of a reference type: arrays of the given length (rows of a 2-D array
  // and record elements filled in), records, and the text "x".
  static Object some(Class<?> type, int length)
  {
    if (type == String.class)
      return "x";
    if (type.isArray()) {
      Class<?> element = type.getComponentType();
      Object array = Array.newInstance(element, length);
      if (!element.isPrimitive())
        for (int n = 0; n < length; n++)
          Array.set(array, n, some(element, length));
      return array;
    }
    try {
      return type.getConstructor().newInstance();
    } catch (ReflectiveOperationException e) {
      throw new AssertionError(type.getName(), e);
    }
  }

  static Object number(Class<?> type, int value)
  {
    if (type == long.class)
      return 0L; // handles stay 0: a number in a handle's place would be a pointer
    if (type == int.class)
      return value;
    if (type == float.class)
      return (float) value;
    if (type == double.class)
      return (double) value;
    if (type == boolean.class)
      return value > 0;
    if (type == char.class)
      return (char) Math.max(value, 0);
    if (type == byte.class)
      return (byte) value;
    if (type == short.class)
      return (short) value;
    return null;
  }

  // How the arguments after the object's own handle are filled.
  enum Fill
  {
    NOTHING,         // every argument 0, false or null
    EMPTY_ARRAYS,    // arrays of length 0, numbers 1
    SHORT_ARRAYS,    // arrays of length 1, numbers 7: every count past its array
    NEGATIVE_NUMBERS // arrays of length 4, numbers -1
  }

  static Object[] arguments(Method m, long ownHandle, Fill fill)
  {
    Class<?>[] types = m.getParameterTypes();
    Object[] args = new Object[types.length];
    int first = 0;
    if (kindOf(m) == Kind.MEMBER || kindOf(m) == Kind.DESTRUCTOR) {
      args[0] = ownHandle;
      first = 1;
    }
    for (int n = first; n < types.length; n++) {
      Class<?> t = types[n];
      switch (fill) {
      case NOTHING:
        args[n] = nothing(t);
        break;
      case EMPTY_ARRAYS:
        args[n] = t.isArray() ? some(t, 0) : t.isPrimitive() ? number(t, 1) : null;
        break;
      case SHORT_ARRAYS:
        args[n] = t.isArray() ? some(t, 1) : t.isPrimitive() ? number(t, 7) : null;
        break;
      case NEGATIVE_NUMBERS:
        args[n] = t.isArray() ? some(t, 4) : t.isPrimitive() ? number(t, -1) : null;
        break;
      }
    }
    return args;
  }

  // A handle, a string or a value record among the arguments after the own handle: given as
  // 0 or null, it is refused unless the binding defines what none means there.
  static boolean takesObjectOrText(Method m)
  {
    Class<?>[] types = m.getParameterTypes();
    int first = kindOf(m) == Kind.MEMBER ? 1 : 0;
    for (int n = first; n < types.length; n++)
      if (types[n] == long.class || types[n] == String.class ||
          (!types[n].isPrimitive() && !types[n].isArray()))
        return true;
    return false;
  }

  // ---------------------------------------------------------------------------------------
  // What a call with nothing in its arguments is defined to give

  interface Check
  {
    void accept(Outcome outcome);
  }

  static Check returns(Object expected)
  {
    return outcome -> {
      assertNull(outcome.thrown, () -> "threw " + outcome.thrown);
      assertEquals(expected, outcome.result);
    };
  }

  static final Check RETURNS_NORMALLY = outcome -> assertNull(outcome.thrown, () -> "threw " + outcome.thrown);

  static final Check NEW_HANDLE = outcome -> {
    assertNull(outcome.thrown, () -> "threw " + outcome.thrown);
    assertNotEquals(0L, outcome.result);
  };

  // With a 0 own handle (or none) and nothing in every argument; every native not listed
  // here but a destructor is refused.
  static final Map<String, Check> DEFINED_WITHOUT_OBJECT = new HashMap<>();
  // With a valid own handle and nothing in every argument: the 0s that mean none.
  static final Map<String, Check> DEFINED_FOR_NONE = new HashMap<>();

  static {
    DEFINED_WITHOUT_OBJECT.put("StrovaContext.Create_StrovaContext0", NEW_HANDLE);
    DEFINED_WITHOUT_OBJECT.put("StrovaContext.LibraryVersion16", returns(36));
    DEFINED_WITHOUT_OBJECT.put("StrovaIdTree.Create_StrovaIdTree0", NEW_HANDLE);
    DEFINED_WITHOUT_OBJECT.put("StrovaGeometry.LoadRefSurface127", returns(null));

    DEFINED_FOR_NONE.put("StrovaContext.RegisterProgressReporter1", returns(0L));
    DEFINED_FOR_NONE.put("StrovaModel.RegisterWireframeCallBack0", returns(0L));
    for (String link : new String[] {"AddObjectChanged1", "AddRelatedObject2", "AddRelatedHistory3",
                                     "RemoveObjectChanged4", "RemoveRelatedObject5", "RemoveRelatedHistory6"})
      DEFINED_FOR_NONE.put("StrovaHistory." + link, returns(null));
  }

  // ---------------------------------------------------------------------------------------
  // The fixture: one live object of every class that Java can reach

  static final class Fixture
  {
    final Map<String, Long> handles = new HashMap<>();
    long context, model, coordinateSystem, grid, geometry, freeGrid, property, floatArray;

    Fixture()
    {
      context = handle("StrovaContext", "Create_StrovaContext0");
      model = handle("StrovaModel", "Create_StrovaModel8", context, "model");
      coordinateSystem = handle("StrovaCoordinateSystem", "Create_StrovaCoordinateSystem0", context, "cs", 0,
                                0L, "X", "m", "Y", "m", "Z", "m", 1, 2, 3, 4, 1d, 2d, 3d, 4d, 5d, 6d, 7d, 8d);
      grid = handle("StrovaGrid", "Create_StrovaGrid5", context, 0, 0, I, 0, J, 0, K);
      geometry = handle("StrovaGeometry", "Create_StrovaGeometry0", model, grid, -999f);
      call("StrovaModel", "AddGeometry110", model, geometry);
      freeGrid = handle("StrovaGrid", "Create_StrovaGrid5", context, 0, 0, I, 0, J, 0, K);
      property = property(12, -1f, new float[NODES]);
      floatArray = data(property);

      handles.put("StrovaObject", handle("StrovaObject", "Create_StrovaObject6", context));
      handles.put("StrovaContext", context);
      handles.put("StrovaHistoryObject", handle("StrovaHistoryObject", "Create_StrovaHistoryObject0", context));
      handles.put("StrovaHistory", handle("StrovaHistory", "Create_StrovaHistory0", model, "change", "parse"));
      handles.put("StrovaIdTree", handle("StrovaIdTree", "Create_StrovaIdTree0"));
      handles.put("StrovaModel", model);
      handles.put("StrovaCoordinateSystem", coordinateSystem);
      handles.put("StrovaCoordinateSystemAxis", handle("StrovaCoordinateSystem", "Axis2", coordinateSystem, 0));
      handles.put("StrovaColor", handle("StrovaColor", "Create_StrovaColor1", context, 10, 20, 30, "red"));
      handles.put("StrovaVertex", handle("StrovaVertex", "Create_StrovaVertex0", "v", coordinateSystem, 1d, 2d, 3d));
      handles.put("StrovaGeometry", geometry);
      handles.put("StrovaGrid", freeGrid);
      handles.put("StrovaGridAxis", handle("StrovaGrid", "Axis11", freeGrid, 2));
      handles.put("StrovaGeometryUnit", handle("StrovaGeometryUnit", "Create_StrovaGeometryUnit0", geometry, 0L, 0, 1));
      handles.put("StrovaProperty", property);
      handles.put("StrovaArray", floatArray);
      handles.put("StrovaArrayFloat", floatArray);
      handles.put("StrovaArrayInt", data(property(13, -1, new int[NODES])));
      handles.put("StrovaArrayByte", data(property(14, 0L, (byte) -1, new byte[NODES])));
      handles.put("StrovaArrayShort", data(property(15, 0L, (char) 65535, new char[NODES])));
      handles.put("StrovaArray2dVector", data(property(16, new Strova2dVector(), some(Strova2dVector[].class, NODES))));
      handles.put("StrovaArray3dVector", data(property(17, new Strova3dVector(), some(Strova3dVector[].class, NODES))));
    }

    // A node-centred geometry property of constructor n with the values given.
    long property(int n, Object... values)
    {
      Object[] args = new Object[4 + values.length + 1];
      args[0] = geometry;
      args[1] = "p" + n;
      args[2] = "type";
      args[3] = "unit";
      System.arraycopy(values, 0, args, 4, values.length);
      args[args.length - 1] = 2; // NODE_CENTERED
      return handle("StrovaProperty", "Create_StrovaProperty" + n, args);
    }

    static long data(long property)
    {
      return handle("StrovaProperty", "Data30", property);
    }

    long of(String cls)
    {
      Long h = handles.get(cls);
      return h == null ? 0L : h;
    }
  }

  // ---------------------------------------------------------------------------------------
  // The sweeps

  static Stream<String> classes()
  {
    return Arrays.stream(CLASSES);
  }

  @Test
  void everyClassOfTheSweepHasItsNatives()
  {
    int total = 0;
    for (String cls : CLASSES) {
      assertTrue(!nativesOf(cls).isEmpty(), cls);
      total += nativesOf(cls).size();
    }
    assertEquals(544, total);
  }

  // No object of its own (0, or none for constructors and static members) and nothing in
  // every argument.
  @ParameterizedTest(name = "{0}")
  @MethodSource("classes")
  void withoutAnObjectEveryNativeRefusesOrGivesItsDefinedResult(String cls)
  {
    for (Method m : nativesOf(cls)) {
      Outcome outcome = invoke(m, arguments(m, 0L, Fill.NOTHING));
      Check defined = DEFINED_WITHOUT_OBJECT.get(cls + "." + m.getName());
      if (defined != null)
        defined.accept(outcome);
      else if (kindOf(m) == Kind.DESTRUCTOR)
        RETURNS_NORMALLY.accept(outcome); // a 0 handle deletes nothing
      else
        assertRefusedAsMember(cls, m, outcome);
      disposeIfMade(cls, m, outcome);
    }
  }

  static void disposeIfMade(String cls, Method m, Outcome outcome)
  {
    if (kindOf(m) == Kind.CONSTRUCTOR && cls.equals("StrovaIdTree") && outcome.result instanceof Long)
      call("StrovaIdTree", "Delete_StrovaIdTree", outcome.result);
  }

  // A live object of its own and nothing in every other argument: a 0 handle, a null string
  // or a null record is refused unless it means none; null arrays pass as none.
  @ParameterizedTest(name = "{0}")
  @MethodSource("classes")
  void withNothingInTheArgumentsEveryMemberRefusesOrGivesItsDefinedResult(String cls)
  {
    Fixture fixture = new Fixture();
    long own = fixture.of(cls);
    for (Method m : nativesOf(cls)) {
      if (kindOf(m) != Kind.MEMBER && kindOf(m) != Kind.STATIC)
        continue;
      if (kindOf(m) == Kind.MEMBER && own == 0)
        continue; // no object of this class reaches Java
      Outcome outcome = invoke(m, arguments(m, own, Fill.NOTHING));
      Check defined = DEFINED_FOR_NONE.get(cls + "." + m.getName());
      if (defined == null && kindOf(m) == Kind.STATIC)
        defined = DEFINED_WITHOUT_OBJECT.get(cls + "." + m.getName());
      if (defined != null)
        defined.accept(outcome);
      else if (takesObjectOrText(m))
        assertRefusedAsMember(cls, m, outcome);
      else
        assertTrue(outcome.thrown == null || outcome.refused(), m.getName() + ": " + describe(outcome));
    }
  }

  // A live object of its own and arrays that are empty, too short for the counts given, or
  // windows at negative offsets: whatever the member answers, it answers in Java.
  @ParameterizedTest(name = "{0}")
  @MethodSource("classes")
  void badArraysAndCountsNeverReachPastAnArray(String cls)
  {
    Fixture fixture = new Fixture();
    long own = fixture.of(cls);
    for (Fill fill : new Fill[] {Fill.EMPTY_ARRAYS, Fill.SHORT_ARRAYS, Fill.NEGATIVE_NUMBERS}) {
      for (Method m : nativesOf(cls)) {
        if (kindOf(m) != Kind.MEMBER || own == 0)
          continue;
        Outcome outcome = invoke(m, arguments(m, own, fill));
        assertTrue(outcome.thrown == null || outcome.refused(), m.getName() + " " + fill + ": " + describe(outcome));
      }
    }
  }

  // ---------------------------------------------------------------------------------------
  // Lengths: one argument short of what the library reads is refused, the exact length runs

  static final class LengthCase
  {
    final String name;
    final String cls;
    final String method;
    final Function<Fixture, Object[]> shortBy;
    final Function<Fixture, Object[]> exact;

    LengthCase(String name, String cls, String method, Function<Fixture, Object[]> shortBy,
               Function<Fixture, Object[]> exact)
    {
      this.name = name;
      this.cls = cls;
      this.method = method;
      this.shortBy = shortBy;
      this.exact = exact;
    }

    @Override
    public String toString()
    {
      return name;
    }
  }

  static LengthCase length(String name, String cls, String method, Function<Fixture, Object[]> shortBy,
                           Function<Fixture, Object[]> exact)
  {
    return new LengthCase(name, cls, method, shortBy, exact);
  }

  static Object[] args(Object... values)
  {
    return values;
  }

  static double[][] rows(int... lengths)
  {
    double[][] rows = new double[lengths.length][];
    for (int n = 0; n < lengths.length; n++) {
      rows[n] = new double[lengths[n]];
      Arrays.fill(rows[n], 0.25);
    }
    return rows;
  }

  static Stream<LengthCase> lengthCases()
  {
    return Stream.of(
        length("float values", "StrovaArrayFloat", "SetValue5",
               f -> args(f.floatArray, 0f, new float[NODES - 1]), f -> args(f.floatArray, 0f, new float[NODES])),
        length("int values", "StrovaArrayInt", "SetValue5",
               f -> args(f.of("StrovaArrayInt"), 0, new int[NODES - 1]),
               f -> args(f.of("StrovaArrayInt"), 0, new int[NODES])),
        length("byte values", "StrovaArrayByte", "SetValue6",
               f -> args(f.of("StrovaArrayByte"), (byte) 0, new byte[NODES - 1]),
               f -> args(f.of("StrovaArrayByte"), (byte) 0, new byte[NODES])),
        length("short values", "StrovaArrayShort", "SetValue6",
               f -> args(f.of("StrovaArrayShort"), (char) 0, new char[NODES - 1]),
               f -> args(f.of("StrovaArrayShort"), (char) 0, new char[NODES])),
        length("2-D vector values", "StrovaArray2dVector", "SetValue5",
               f -> args(f.of("StrovaArray2dVector"), new Strova2dVector(), some(Strova2dVector[].class, NODES - 1)),
               f -> args(f.of("StrovaArray2dVector"), new Strova2dVector(), some(Strova2dVector[].class, NODES))),
        length("3-D vector values", "StrovaArray3dVector", "SetValue5",
               f -> args(f.of("StrovaArray3dVector"), new Strova3dVector(), some(Strova3dVector[].class, NODES - 1)),
               f -> args(f.of("StrovaArray3dVector"), new Strova3dVector(), some(Strova3dVector[].class, NODES))),
        length("window past the buffer", "StrovaArrayFloat", "AllValues4",
               f -> args(f.floatArray, new float[14], 10, 5), f -> args(f.floatArray, new float[15], 10, 5)),
        length("window at a negative offset", "StrovaArrayInt", "AllValues4",
               f -> args(f.of("StrovaArrayInt"), new int[15], -1, 5),
               f -> args(f.of("StrovaArrayInt"), new int[15], 0, 5)),
        length("vector window", "StrovaArray3dVector", "AllValues4",
               f -> args(f.of("StrovaArray3dVector"), some(Strova3dVector[].class, 4), 1, 4),
               f -> args(f.of("StrovaArray3dVector"), some(Strova3dVector[].class, 5), 1, 4)),
        length("whole-grid depths", "StrovaGeometry", "SetZValue54",
               f -> args(f.geometry, new float[NODES - 1]), f -> args(f.geometry, new float[NODES])),
        length("Z stack", "StrovaGeometry", "SetZValue55",
               f -> args(f.geometry, 1, 2, new float[K - 1]), f -> args(f.geometry, 1, 2, new float[K])),
        length("coordinate line", "StrovaGeometry", "SetCoordinateLine57",
               f -> args(f.geometry, 1, 1, 0f, 0f, 0f, 1f, 1f, 9f, new float[K - 3]),
               f -> args(f.geometry, 1, 1, 0f, 0f, 0f, 1f, 1f, 9f, new float[K - 2])),
        length("coordinate polyline", "StrovaGeometry", "SetCoordinatePolyLine58",
               f -> args(f.geometry, 0, 1, new float[3 * K - 1]), f -> args(f.geometry, 0, 1, new float[3 * K])),
        length("corner buffer", "StrovaGeometry", "AllCornerValues76",
               f -> args(f.geometry, new float[23], 0, 24), f -> args(f.geometry, new float[25], 1, 24)),
        length("layer corner buffer", "StrovaGeometry", "LayerCornerValues78",
               f -> args(f.geometry, 0, new float[8], 2, 7), f -> args(f.geometry, 0, new float[9], 2, 7)),
        length("weight buffer", "StrovaGeometry", "XWeight32",
               f -> args(f.geometry, new double[2], 1, 2), f -> args(f.geometry, new double[3], 1, 2)),
        length("refined counts per parent cell", "StrovaGeometry", "Create_StrovaGeometry4",
               f -> args(f.geometry, 1, 0, 2, new int[] {2}, 0, 1, new int[] {1}, 0, 1, new int[] {1}),
               f -> args(f.geometry, 1, 0, 2, new int[] {2, 2}, 0, 1, new int[] {1}, 0, 1, new int[] {1})),
        length("weights per axis", "StrovaGeometry", "Create_StrovaGeometry5",
               f -> args(f.geometry, 1, 0, new double[] {0, 1}, 3, 0, new double[] {0, 1}, 2, 0, new double[] {0, 1}, 2),
               f -> args(f.geometry, 1, 0, new double[] {0, 1, 2}, 3, 0, new double[] {0, 1}, 2, 0, new double[] {0, 1}, 2)),
        length("weight rows per parent cell", "StrovaGeometry", "Create_StrovaGeometry6",
               f -> args(f.geometry, 1, 0, 2, new int[] {2, 2}, rows(1), 0, 1, null, null, 0, 1, null, null),
               f -> args(f.geometry, 1, 0, 2, new int[] {2, 2}, rows(1, 1), 0, 1, null, null, 0, 1, null, null)),
        length("weights within a row", "StrovaGeometry", "Create_StrovaGeometry6",
               f -> args(f.geometry, 1, 0, 2, new int[] {3, 1}, rows(1, 0), 0, 1, null, null, 0, 1, null, null),
               f -> args(f.geometry, 1, 0, 2, new int[] {3, 1}, rows(2, 0), 0, 1, null, null, 0, 1, null, null)),
        length("counts of the weight rows", "StrovaGeometry", "Create_StrovaGeometry6",
               f -> args(f.geometry, 1, 0, 2, new int[] {2}, rows(1, 1), 0, 1, null, null, 0, 1, null, null),
               f -> args(f.geometry, 1, 0, 2, new int[] {2, 1}, rows(1, 0), 0, 1, null, null, 0, 1, null, null)),
        length("float property values", "StrovaProperty", "Create_StrovaProperty12",
               f -> args(f.geometry, "p", "t", "u", 0f, new float[NODES - 1], 2),
               f -> args(f.geometry, "p", "t", "u", 0f, new float[NODES], 2)),
        length("short property values", "StrovaProperty", "Create_StrovaProperty15",
               f -> args(f.geometry, "p", "t", "u", 0L, (char) 0, new char[NODES - 1], 2),
               f -> args(f.geometry, "p", "t", "u", 0L, (char) 0, new char[NODES], 2)));
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("lengthCases")
  void anArrayShortOfWhatTheLibraryReadsIsRefused(LengthCase c)
  {
    Fixture fixture = new Fixture();
    Method m = nativeNamed(c.cls, c.method);
    assertRefusedAsMember(c.cls, m, invoke(m, c.shortBy.apply(fixture)));
    Outcome exact = invoke(m, c.exact.apply(fixture));
    assertNull(exact.thrown, () -> c.name + ": " + exact.thrown);
  }

  // ---------------------------------------------------------------------------------------
  // Defined results of none and of copies handed over

  @Test
  void zeroArgumentsThatMeanNone()
  {
    Fixture f = new Fixture();
    // A coordinate system without a vertex.
    long cs = handle("StrovaCoordinateSystem", "Create_StrovaCoordinateSystem0", f.context, "cs2", 1, 0L,
                     "X", "m", "Y", "m", "Z", "m", 0, 0, 0, 0, 0d, 0d, 0d, 0d, 0d, 0d, 0d, 0d);
    assertEquals(0L, call("StrovaCoordinateSystem", "Vertex4", cs));
    // A geometry unit of no unit.
    long unit = handle("StrovaGeometryUnit", "Create_StrovaGeometryUnit0", f.geometry, 0L, 0, 2);
    assertEquals(0L, call("StrovaGeometryUnit", "RelatedUnit1", unit));
    // Properties without a lookup or values; the 16-bit one keeps its null value.
    long shortProperty = f.property(15, 0L, (char) 65535, null);
    long shortArray = Fixture.data(shortProperty);
    assertEquals(0L, call("StrovaArrayShort", "LookupTable2", shortArray));
    assertNull(call("StrovaArrayShort", "Value4", shortArray));
    assertEquals(65535, call("StrovaArrayShort", "NullValue1", shortArray));
    // A coordinate line of evenly spaced middle depths.
    call("StrovaGeometry", "SetCoordinateLine57", f.geometry, 0, 0, 0f, 0f, 0f, 0f, 0f, 3f, null);
    assertEquals(2f, (Float) call("StrovaGeometry", "ZValue75", f.geometry, 0, 0, 2), 1e-6f);
    // A grid whose axes follow no coordinate-system axis.
    long grid = handle("StrovaGrid", "Create_StrovaGrid4", f.context, 0, 0L, 0f, 1f, 0, 2, 0L, 0f, 1f, 0, 2);
    assertEquals(0L, call("StrovaGridAxis", "RelatedCoordinateSystemAxis4", handle("StrovaGrid", "Axis11", grid, 0)));
    call("StrovaGrid", "Delete_StrovaGrid", grid);
  }

  // The library keeps a Z stack's array: it must get a copy of its own, not the Java array.
  @Test
  void aKeptZStackIsACopyOfTheJavaArray()
  {
    Fixture f = new Fixture();
    float[] depths = {10f, 20f, 30f, 40f};
    call("StrovaGeometry", "SetZValue55", f.geometry, 1, 1, depths);
    Arrays.fill(depths, -5f);
    System.gc();
    for (int k = 0; k < K; k++)
      assertEquals(10f * (k + 1), (Float) call("StrovaGeometry", "ZValue75", f.geometry, 1, 1, k));
    // A column that already holds a vertex object copies from the array and frees it.
    call("StrovaGeometry", "SetZValue55", f.geometry, 1, 1, new float[] {1f, 2f, 3f, 4f});
    assertEquals(3f, (Float) call("StrovaGeometry", "ZValue75", f.geometry, 1, 1, 2));
    // A column outside the grid: the library frees the copy at once.
    call("StrovaGeometry", "SetZValue55", f.geometry, I + 5, 0, new float[] {1f, 2f, 3f, 4f});
  }

  @Test
  void newArrayResultsCarryTheirValues()
  {
    Fixture f = new Fixture();
    call("StrovaGeometry", "SetZValue55", f.geometry, 0, 0, new float[] {1f, 2f, 3f, 4f});
    float[] node = (float[]) call("StrovaGeometry", "NodeValues73", f.geometry, 0, 0, 2);
    assertEquals(3, node.length);
    assertEquals(3f, node[2]);
    assertEquals(3, ((float[]) call("StrovaGeometry", "CornerValues71", f.geometry, 0, 0, 0, 0)).length);
    assertArrayEquals(new int[] {1, 0, 0, 0, 0}, (int[]) call("StrovaGeometry", "ObjectCounts129", f.geometry));
  }

  // Every axis belongs to its coordinate system: deleting one from Java is refused and
  // leaves the axis in place.
  @Test
  void anAxisOfACoordinateSystemIsNotDeleted()
  {
    Fixture f = new Fixture();
    long axis = f.of("StrovaCoordinateSystemAxis");
    Method delete = nativeNamed("StrovaCoordinateSystemAxis", "Delete_StrovaCoordinateSystemAxis");
    assertRefusedAsMember("StrovaCoordinateSystemAxis", delete, invoke(delete, axis));
    assertEquals("X", call("StrovaCoordinateSystemAxis", "AxisName2", axis));
    assertEquals(0, call("StrovaCoordinateSystem", "NdxOf20", f.coordinateSystem, axis));
    RETURNS_NORMALLY.accept(invoke(delete, 0L));
  }

  // Handles cross whole: a copy made from a handle and the texts behind returned handles.
  @Test
  void handlesCrossAtFullWidth()
  {
    Fixture f = new Fixture();
    long color = f.of("StrovaColor");
    long copy = handle("StrovaColor", "Create_StrovaColor0", color);
    assertEquals("red", call("StrovaColor", "ColorName8", copy));
    assertNotEquals(call("StrovaObject", "Identifier1", color), call("StrovaObject", "Identifier1", copy));
    assertEquals(f.context, call("StrovaCoordinateSystem", "Context21", f.coordinateSystem));
    assertEquals(f.model, call("StrovaGeometry", "ParentModel52", f.geometry));
    call("StrovaColor", "Delete_StrovaColor", copy);
  }

  // A refusal text from GetLock is handed over as a Java string.
  @Test
  void lockRefusalTextReachesJava()
  {
    Fixture f = new Fixture();
    String path = System.getProperty("java.io.tmpdir") + "/robustness-lock-" + ProcessHandle.current().pid() + ".strova";
    long other = handle("StrovaContext", "Create_StrovaContext0");
    try {
      assertNull(call("StrovaContext", "GetLock10", f.context, path, true, false));
      Object refusal = call("StrovaContext", "GetLock10", other, path, true, false);
      assertTrue(refusal instanceof String && !((String) refusal).isEmpty(), String.valueOf(refusal));
    } finally {
      call("StrovaContext", "ReleaseLock11", f.context, path);
      call("StrovaContext", "ReleaseLock11", other, path);
    }
  }

  @Test
  void aNullTextIsRefusedBeforeTheLibrarySeesIt()
  {
    Fixture f = new Fixture();
    Method rename = nativeNamed("StrovaVertex", "SetVertexName3");
    long vertex = f.of("StrovaVertex");
    assertRefusedAsMember("StrovaVertex", rename, invoke(rename, vertex, (Object) null));
    assertEquals("v", call("StrovaVertex", "VertexName2", vertex));
  }

  // Building the fixture uses the natives under test; make sure it is what the sweeps think.
  @Test
  void fixtureObjectsAreOfTheirClasses()
  {
    Fixture f = new Fixture();
    Map<String, Integer> codes = new HashMap<>();
    codes.put("StrovaArrayFloat", 43);
    codes.put("StrovaArrayInt", 75);
    codes.put("StrovaArrayByte", 40);
    codes.put("StrovaArrayShort", 41);
    codes.put("StrovaArray2dVector", 51);
    codes.put("StrovaArray3dVector", 52);
    codes.put("StrovaCoordinateSystem", 20);
    codes.put("StrovaCoordinateSystemAxis", 18);
    codes.put("StrovaVertex", 19);
    codes.put("StrovaColor", 48);
    for (Map.Entry<String, Integer> e : codes.entrySet())
      assertEquals(true, call("StrovaObject", "IsOfType4", f.of(e.getKey()), e.getValue()), e.getKey());
    assertEquals(NODES, call("StrovaArrayFloat", "ValueLength2", f.floatArray));
  }
}
