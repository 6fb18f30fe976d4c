package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.reflect.Field;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import org.junit.jupiter.params.provider.ValueSource;

// The hand-written classes that the native methods rely on by name: the handle field of
// every binding object and the value records copied field by field.
class BaseClassesTest
{
  // The natives look the record classes up by these names and each field by name and type.
  static Stream<Arguments> records()
  {
    return Stream.of(
        Arguments.of("org.Strova.sjni.Strova2dVector", float.class,
                     new String[] {"coord1", "coord2"}),
        Arguments.of("org.Strova.sjni.Strova3dVector", float.class,
                     new String[] {"coord1", "coord2", "coord3"}),
        Arguments.of("org.Strova.sjni.StrovaIJKCellPair", int.class,
                     new String[] {"i1", "j1", "k1", "face1", "i2", "j2", "k2", "face2"}));
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("records")
  void recordHasExactlyItsFields(String className, Class<?> type, String[] names) throws Exception
  {
    Class<?> record = Class.forName(className);
    List<String> found = new ArrayList<>();
    for (Field field : record.getDeclaredFields()) {
      int modifiers = field.getModifiers();
      if (Modifier.isStatic(modifiers))
        continue;
      found.add(field.getName());
      assertEquals(type, field.getType(), field.getName());
      assertTrue(Modifier.isPublic(modifiers), field.getName() + " is public");
      assertFalse(Modifier.isFinal(modifiers), field.getName() + " is writable");
    }
    assertEquals(Arrays.asList(names), found);
  }

  // The natives make records with AllocObject, Java callers with new.
  @ParameterizedTest(name = "{0}")
  @MethodSource("records")
  void recordCanBeMade(String className, Class<?> type, String[] names) throws Exception
  {
    Class<?> record = Class.forName(className);
    assertFalse(Modifier.isAbstract(record.getModifiers()));
    assertTrue(Modifier.isPublic(record.getModifiers()));
    Object made = record.getConstructor().newInstance();
    for (String name : names)
      assertEquals(0.0, ((Number) record.getField(name).get(made)).doubleValue(), name);
  }

  @Test
  void baseClassHoldsOneFullHandlePerObject() throws Exception
  {
    Field handle = SjniBaseClass.class.getDeclaredField("nativeNdx");
    assertEquals(long.class, handle.getType());
    assertFalse(Modifier.isStatic(handle.getModifiers()), "one handle per object");
    assertFalse(Modifier.isFinal(handle.getModifiers()), "dispose() clears it");
    assertFalse(Modifier.isPrivate(handle.getModifiers()), "the binding classes set it");

    SjniBaseClass first = new SjniBaseClass() {};
    SjniBaseClass second = new SjniBaseClass() {};
    assertEquals(0L, first.nativeNdx, "a new object designates nothing");
    first.nativeNdx = 0x7fff_8000_1234_5678L;
    second.nativeNdx = 0xffff_8000_0000_0010L;
    assertEquals(0x7fff_8000_1234_5678L, first.nativeNdx);
    assertEquals(0xffff_8000_0000_0010L, second.nativeNdx);
  }

  // The vertex-object base has no generated class; the hand-written one must carry the
  // generated vertex-object classes.
  @ParameterizedTest
  @ValueSource(strings = {"StrovaCoordinateLine", "StrovaCoordinatePolyLine", "StrovaPillar",
                          "StrovaSplitLine", "StrovaZStack"})
  void vertexObjectsDeriveFromTheirBase(String name) throws Exception
  {
    Class<?> vertexObject = Class.forName("org.Strova.sjni." + name);
    assertEquals(StrovaGeometryObject.class, vertexObject.getSuperclass());
    assertEquals(SjniBaseClass.class, StrovaGeometryObject.class.getSuperclass());
    assertTrue(Modifier.isAbstract(StrovaGeometryObject.class.getModifiers()));
  }

  @Test
  void nativeLibraryLoads()
  {
    System.loadLibrary("sjni");
  }
}
