package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

// The typed arrays behind properties: unsigned values, null values, type tests and the
// caller's buffers.
class ArrayTest
{
  private static final int N = ModelFixture.CELLS;

  @Test
  void unsignedNullValuesComeBackUnsigned()
  {
    try (ModelFixture built = new ModelFixture()) {
      char[] ranks = new char[N];
      StrovaProperty rank = new StrovaProperty(built.geometry, "rank", "code", "", null,
                                               (char) 65535, ranks, ModelFixture.CELL_CENTERED);
      StrovaArrayShort shorts = assertInstanceOf(StrovaArrayShort.class, rank.Data());
      assertEquals(65535, shorts.NullValue());
      assertNull(shorts.LookupTable());

      StrovaProperty zone = new StrovaProperty(built.geometry, "zone", "code", "", null,
                                               (byte) 200, new byte[N], ModelFixture.CELL_CENTERED);
      StrovaArrayByte bytes = assertInstanceOf(StrovaArrayByte.class, zone.Data());
      assertEquals(200, bytes.NullValue());
      bytes.SetNullValue((char) 300);
      assertEquals(44, bytes.NullValue(), "the low 8 bits");
    }
  }

  // A float array answers for itself, its base array class and the root, as the library
  // does, through its own class and through the base classes holding the same handle.
  @ParameterizedTest(name = "{0}: {1}")
  @CsvSource({"43, true", "1, true", "16, true", "75, false", "9, false"})
  void floatArrayAnswersItsTypes(int type, boolean answer)
  {
    try (ModelFixture built = new ModelFixture()) {
      StrovaProperty poro = new StrovaProperty(built.geometry, "poro", "porosity", "frac", -1f,
                                               new float[N], ModelFixture.CELL_CENTERED);
      StrovaArrayFloat floats = assertInstanceOf(StrovaArrayFloat.class, poro.Data());
      assertEquals(answer, floats.IsOfType(type));
      StrovaArray base = new StrovaArray(floats.nativeNdx);
      assertEquals(answer, base.IsOfType(type), "through StrovaArray");
      assertEquals(answer, ((StrovaObject) floats).IsOfType(type), "through StrovaObject");
    }
  }

  @Test
  void allValuesWritesOnlyTheWindowAsked()
  {
    try (ModelFixture built = new ModelFixture()) {
      float[] values = new float[N];
      int[] ints = new int[N];
      char[] chars = new char[N];
      byte[] bytes = new byte[N];
      for (int n = 0; n < N; n++) {
        values[n] = n + 0.5f;
        ints[n] = -n;
        chars[n] = (char) (60000 + n);
        bytes[n] = (byte) (250 - n);
      }
      int c = ModelFixture.CELL_CENTERED;
      StrovaArrayFloat f = (StrovaArrayFloat) new StrovaProperty(built.geometry, "f", "t", "", -1f, values, c).Data();
      StrovaArrayInt i = (StrovaArrayInt) new StrovaProperty(built.geometry, "i", "t", "", -1, ints, c).Data();
      StrovaArrayShort s = (StrovaArrayShort) new StrovaProperty(built.geometry, "s", "t", "", null, (char) 0, chars, c).Data();
      StrovaArrayByte b = (StrovaArrayByte) new StrovaProperty(built.geometry, "b", "t", "", null, (byte) 0, bytes, c).Data();

      float[] fBuffer = new float[20];
      Arrays.fill(fBuffer, 7f);
      f.AllValues(fBuffer, 10, 5);
      int[] iBuffer = new int[20];
      Arrays.fill(iBuffer, 7);
      i.AllValues(iBuffer, 10, 5);
      char[] sBuffer = new char[20];
      Arrays.fill(sBuffer, (char) 7);
      s.AllValues(sBuffer, 10, 5);
      byte[] bBuffer = new byte[20];
      Arrays.fill(bBuffer, (byte) 7);
      b.AllValues(bBuffer, 10, 5);
      for (int n = 0; n < 20; n++) {
        boolean inside = n >= 10 && n < 15;
        assertEquals(inside ? values[n - 10] : 7f, fBuffer[n], "float " + n);
        assertEquals(inside ? ints[n - 10] : 7, iBuffer[n], "int " + n);
        assertEquals(inside ? chars[n - 10] : 7, sBuffer[n], "short " + n);
        assertEquals(inside ? bytes[n - 10] : 7, bBuffer[n], "byte " + n);
      }

      float[] untouched = new float[20];
      f.AllValues(untouched, 3, 0);
      assertArrayEquals(new float[20], untouched, "a count of 0 writes nothing");
    }
  }

  @Test
  void propertyWithoutValuesHasAnEmptyArray()
  {
    try (ModelFixture built = new ModelFixture()) {
      StrovaProperty empty = new StrovaProperty(built.geometry, "e", "t", "", -1f, null,
                                                ModelFixture.CELL_CENTERED);
      StrovaArrayFloat floats = assertInstanceOf(StrovaArrayFloat.class, empty.Data());
      assertFalse(floats.IsLoaded());
      assertNull(floats.Value());
      assertEquals(0, floats.ValueLength());
      float[] buffer = {1f, 2f, 3f};
      floats.AllValues(buffer, 0, 3);
      assertArrayEquals(new float[] {1f, 2f, 3f}, buffer, "nothing to copy");
      assertFalse(floats.Load(), "the model has no file");
      assertNull(floats.Fragments());
    }
  }

  @Test
  void vectorValuesAreDistinctRecords()
  {
    try (ModelFixture built = new ModelFixture()) {
      built.addProperties();
      StrovaArray3dVector dip =
          (StrovaArray3dVector) built.geometry.PropertyNamed("dip").Data();
      Strova3dVector[] first = dip.Value();
      first[0].coord1 = 99f;
      assertEquals(0f, first[1].coord1 - 1f, "records are distinct");
      assertEquals(0f, dip.Value()[0].coord1, "the library keeps its own values");
      Strova3dVector[] buffer = new Strova3dVector[3];
      for (int n = 0; n < 3; n++)
        buffer[n] = new Strova3dVector();
      dip.AllValues(buffer, 1, 2);
      assertEquals(0f, buffer[0].coord1);
      assertEquals(ModelFixture.dip(0).coord2, buffer[1].coord2);
      assertEquals(ModelFixture.dip(1).coord1, buffer[2].coord1);
      assertEquals(ModelFixture.dip(1).coord3, buffer[2].coord3);
    }
  }
}
