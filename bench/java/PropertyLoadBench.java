package org.Strova.bench;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;
import org.Strova.sjni.StrovaArray;
import org.Strova.sjni.StrovaArrayFloat;
import org.Strova.sjni.StrovaContext;
import org.Strova.sjni.StrovaGeometry;
import org.Strova.sjni.StrovaModel;

/**
 * Times the load of one float property through the Java binding (the whole-array load and a
 * copy of every value into a reused array) against the same load made by C++ in a native
 * method, in one virtual machine over the same files with a hot cache; models of 1, 3 and 10
 * million cells show whether the time grows linearly. The aims: Java within 1.5x of C++, and
 * the time per value at 10 million within 1.5x of that at 1 million.
 */
public final class PropertyLoadBench
{
  static
  {
    System.loadLibrary("sjnibench");
  }

  // The C++ side, on its own copy of the library.
  private static native boolean saveModel(String path, int iCount, int jCount, int kCount);
  private static native long cppOpen(String path);
  private static native long cppLoadNanos(long handle);
  private static native long cppHash(long handle);
  private static native void cppClose(long handle);

  private static final int[][] SIZES = {{100, 100, 100}, {300, 100, 100}, {1000, 100, 100}};
  private static final int WARM_UP = 2;
  private static final int RUNS = 9;
  // Each call of Value() copies the whole array, so a few calls are enough.
  private static final int VALUE_CALLS = 5;
  private static final int SCALAR_CALLS = 2_000_000;
  private static final double AIM_RATIO = 1.5;
  private static final double AIM_LINEAR = 1.5;

  private record Row(int cells, double javaMs, double cppMs, double valueCallMs, double scalarCallNs)
  {
    double ratio()
    {
      return javaMs / cppMs;
    }
  }

  private PropertyLoadBench()
  {
  }

  public static void main(String[] args) throws IOException
  {
    Path dir = Files.createTempDirectory("bench_java_property_");
    List<Row> rows = new ArrayList<>();
    try
    {
      for (int[] size : SIZES)
        rows.add(measure(dir, size[0], size[1], size[2]));
    }
    finally
    {
      removeAll(dir);
    }
    report(rows);
  }

  private static Row measure(Path dir, int iCount, int jCount, int kCount)
  {
    int cells = iCount * jCount * kCount;
    String path = dir.resolve("model" + cells + ".bin").toString();
    if (!saveModel(path, iCount, jCount, kCount))
      throw new IllegalStateException("the model of " + cells + " cells was not saved");

    StrovaContext context = new StrovaContext();
    context.SetAutoBackup(false);
    context.SetFileNameManipulation(false);
    context.SetLoadOnDemand(true);
    context.SetLoadOnDemand2(true);
    StrovaModel model = StrovaModel.UnarchiveModel(context, path);
    if (model == null)
      throw new IllegalStateException("the Java side could not open " + path);
    long cpp = cppOpen(path);
    try
    {
      StrovaGeometry geometry = model.GridGeometry(0);
      StrovaArray data = geometry.NthStrovaProperty(0).Data();
      if (!(data instanceof StrovaArrayFloat))
        throw new IllegalStateException("the property holds no floats");
      StrovaArrayFloat array = (StrovaArrayFloat) data;
      float[] buffer = new float[cells];

      // Warm the cache, the compiler and both buffers; then both sides must hold the same.
      for (int n = 0; n < WARM_UP; n++)
      {
        javaLoadNanos(array, buffer);
        cppNanos(cpp);
      }
      if (array.ValueLength() != cells)
        throw new IllegalStateException("loaded " + array.ValueLength() + " of " + cells + " values");
      if (hash(buffer) != cppHash(cpp))
        throw new IllegalStateException("Java and C++ loaded other values");

      // The two sides alternate which goes first, so drift on the machine hits both alike.
      double[] javaMs = new double[RUNS];
      double[] cppMs = new double[RUNS];
      for (int n = 0; n < RUNS; n++)
      {
        if (n % 2 == 0)
        {
          javaMs[n] = javaLoadNanos(array, buffer) / 1e6;
          cppMs[n] = cppNanos(cpp) / 1e6;
        }
        else
        {
          cppMs[n] = cppNanos(cpp) / 1e6;
          javaMs[n] = javaLoadNanos(array, buffer) / 1e6;
        }
      }

      double[] valueMs = new double[VALUE_CALLS];
      for (int n = -WARM_UP; n < VALUE_CALLS; n++)
      {
        long start = System.nanoTime();
        float[] values = array.Value();
        double ms = (System.nanoTime() - start) / 1e6;
        if (values == null || values.length != cells)
          throw new IllegalStateException("Value() gave no whole array");
        if (n >= 0)
          valueMs[n] = ms;
      }

      // The floor of any access that crosses into the library once per value.
      float sink = 0;
      long start = System.nanoTime();
      for (int n = 0; n < SCALAR_CALLS; n++)
        sink += array.NullValue();
      double scalarNs = (double) (System.nanoTime() - start) / SCALAR_CALLS;
      if (sink == 0)
        throw new IllegalStateException("no null value");

      return new Row(cells, median(javaMs), median(cppMs), median(valueMs), scalarNs);
    }
    finally
    {
      cppClose(cpp);
      model.dispose();
    }
  }

  private static long javaLoadNanos(StrovaArrayFloat array, float[] buffer)
  {
    long start = System.nanoTime();
    if (!array.Load())
      throw new IllegalStateException("the Java load failed");
    array.AllValues(buffer, 0, buffer.length);
    return System.nanoTime() - start;
  }

  private static long cppNanos(long cpp)
  {
    long nanos = cppLoadNanos(cpp);
    if (nanos < 0)
      throw new IllegalStateException("the C++ load failed");
    return nanos;
  }

  // The same FNV-1a over the bit patterns as the C++ side.
  private static long hash(float[] values)
  {
    long hash = 0xCBF29CE484222325L;
    for (float value : values)
    {
      hash ^= Float.floatToRawIntBits(value) & 0xFFFFFFFFL;
      hash *= 0x100000001B3L;
    }
    return hash;
  }

  private static double median(double[] samples)
  {
    double[] sorted = samples.clone();
    Arrays.sort(sorted);
    int n = sorted.length;
    return n % 2 == 1 ? sorted[n / 2] : 0.5 * (sorted[n / 2 - 1] + sorted[n / 2]);
  }

  private static void report(List<Row> rows)
  {
    System.out.printf("Property load, medians of %d runs (ms); Java: Load() + AllValues() through the "
                      + "binding, C++: the same in a native method%n", RUNS);
    System.out.printf("%10s %10s %10s %9s %13s %11s %14s%n", "cells", "Java ms", "C++ ms", "Java/C++",
                      "Value() ms", "ns/value", "scalar call ns");
    for (Row row : rows)
      System.out.printf("%10d %10.2f %10.2f %9.3f %13.2f %11.3f %14.1f%n", row.cells(), row.javaMs(),
                        row.cppMs(), row.ratio(), row.valueCallMs(), 1e6 * row.valueCallMs() / row.cells(),
                        row.scalarCallNs());
    System.out.println("Value() copies the whole array in one call; a scalar call is the cost of any "
                       + "access that crosses into the library once per value.");

    Row small = rows.get(0);
    Row large = rows.get(rows.size() - 1);
    double ratio = large.ratio();
    double javaLinear = (large.javaMs() / large.cells()) / (small.javaMs() / small.cells());
    double cppLinear = (large.cppMs() / large.cells()) / (small.cppMs() / small.cells());
    System.out.printf("Java/C++ at %d cells: %.3f (aim <= %.1f: %s)%n", large.cells(), ratio, AIM_RATIO,
                      ratio <= AIM_RATIO ? "met" : "missed");
    System.out.printf("time per value, %d to %d cells: Java %.3f, C++ %.3f (linear = 1; aim <= %.1f: %s)%n",
                      small.cells(), large.cells(), javaLinear, cppLinear, AIM_LINEAR,
                      javaLinear <= AIM_LINEAR ? "met" : "missed");
    if (javaLinear > AIM_LINEAR && cppLinear > AIM_LINEAR)
      System.out.println("C++ grows as much: the growth is in the library's load, not in the binding.");
  }

  private static void removeAll(Path dir) throws IOException
  {
    try (Stream<Path> paths = Files.walk(dir))
    {
      for (Path path : paths.sorted(Comparator.reverseOrder()).toList())
        Files.delete(path);
    }
  }
}
