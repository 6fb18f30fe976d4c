package org.Strova.bench;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;
import org.Strova.sjni.Strova3dVector;
import org.Strova.sjni.StrovaArray;
import org.Strova.sjni.StrovaArray3dVector;
import org.Strova.sjni.StrovaArrayFloat;
import org.Strova.sjni.StrovaArrayFragment;
import org.Strova.sjni.StrovaArrayFragmentFloat;
import org.Strova.sjni.StrovaContext;
import org.Strova.sjni.StrovaGrid;
import org.Strova.sjni.StrovaModel;

/**
 * Two timings through the Java binding, in one virtual machine with a hot cache. First the
 * load of a box of ten K layers (all I and J) of a float property of 10 million cells and a
 * copy of its values into a reused array, against the same in C++ in a native method; the
 * aim: Java within 1.5x of C++. Then Value() of vector arrays of 100 thousand, 300 thousand
 * and 1 million records, which builds one Java record per value; the aim: the time per
 * record at 1 million within 1.5x of that at 100 thousand.
 */
public final class FragmentBench
{
  static
  {
    System.loadLibrary("sjnibench");
  }

  // The C++ side, on its own copy of the library.
  private static native boolean saveModel(String path, int iCount, int jCount, int kCount);
  private static native long saveVectorModel(String path, int iCount, int jCount, int kCount);
  private static native long cppOpen(String path);
  private static native long cppBoxNanos(long handle, int iLowBound, int iCount, int jLowBound, int jCount,
                                         int kLowBound, int kCount);
  private static native long cppHash(long handle);
  private static native void cppClose(long handle);

  private static final int[] FLOAT_SIZE = {1000, 100, 100};
  // The box: ten layers from the middle of the K axis.
  private static final int BOX_FIRST_LAYER = 45;
  private static final int BOX_LAYERS = 10;
  private static final int[][] VECTOR_SIZES = {{100, 100, 10}, {300, 100, 10}, {1000, 100, 10}};
  private static final int WARM_UP = 2;
  private static final int RUNS = 9;
  private static final int VALUE_RUNS = 7;
  private static final double AIM_RATIO = 1.5;
  private static final double AIM_LINEAR = 1.5;

  private record BoxRow(int cells, int values, double javaMs, double cppMs)
  {
    double ratio()
    {
      return javaMs / cppMs;
    }
  }

  private record VectorRow(int records, double valueMs)
  {
    double nsPerRecord()
    {
      return 1e6 * valueMs / records;
    }
  }

  private FragmentBench()
  {
  }

  public static void main(String[] args) throws IOException
  {
    Path dir = Files.createTempDirectory("bench_java_fragment_");
    BoxRow box;
    List<VectorRow> vectors = new ArrayList<>();
    try
    {
      box = measureBox(dir, FLOAT_SIZE[0], FLOAT_SIZE[1], FLOAT_SIZE[2]);
      for (int[] size : VECTOR_SIZES)
        vectors.add(measureVectors(dir, size[0], size[1], size[2]));
    }
    finally
    {
      removeAll(dir);
    }
    report(box, vectors);
  }

  private static StrovaModel open(String path)
  {
    StrovaContext context = new StrovaContext();
    context.SetAutoBackup(false);
    context.SetFileNameManipulation(false);
    context.SetLoadOnDemand(true);
    context.SetLoadOnDemand2(true);
    StrovaModel model = StrovaModel.UnarchiveModel(context, path);
    if (model == null)
      throw new IllegalStateException("the Java side could not open " + path);
    return model;
  }

  private static StrovaArray dataOf(StrovaModel model)
  {
    return model.GridGeometry(0).NthStrovaProperty(0).Data();
  }

  private static BoxRow measureBox(Path dir, int iCount, int jCount, int kCount)
  {
    int cells = iCount * jCount * kCount;
    String path = dir.resolve("floats" + cells + ".bin").toString();
    if (!saveModel(path, iCount, jCount, kCount))
      throw new IllegalStateException("the model of " + cells + " cells was not saved");

    StrovaModel model = open(path);
    long cpp = cppOpen(path);
    try
    {
      StrovaArray data = dataOf(model);
      if (!(data instanceof StrovaArrayFloat))
        throw new IllegalStateException("the property holds no floats");
      StrovaArrayFloat array = (StrovaArrayFloat) data;
      // The box in the grid's own numbering: cells run from each axis's low bound.
      StrovaGrid grid = array.Grid();
      int[] box = {grid.Axis(0).LowBound(), iCount, grid.Axis(1).LowBound(), jCount,
                   grid.Axis(2).LowBound() + BOX_FIRST_LAYER, BOX_LAYERS};
      int values = iCount * jCount * BOX_LAYERS;
      float[] buffer = new float[values];

      // Warm the cache, the compiler and both buffers; then both sides must hold the same.
      for (int n = 0; n < WARM_UP; n++)
      {
        javaBoxNanos(array, box, buffer);
        cppNanos(cpp, box);
      }
      if (hash(buffer) != cppHash(cpp))
        throw new IllegalStateException("Java and C++ loaded other box values");

      // The two sides alternate which goes first, so drift on the machine hits both alike.
      double[] javaMs = new double[RUNS];
      double[] cppMs = new double[RUNS];
      for (int n = 0; n < RUNS; n++)
      {
        if (n % 2 == 0)
        {
          javaMs[n] = javaBoxNanos(array, box, buffer) / 1e6;
          cppMs[n] = cppNanos(cpp, box) / 1e6;
        }
        else
        {
          cppMs[n] = cppNanos(cpp, box) / 1e6;
          javaMs[n] = javaBoxNanos(array, box, buffer) / 1e6;
        }
      }
      return new BoxRow(cells, values, median(javaMs), median(cppMs));
    }
    finally
    {
      cppClose(cpp);
      model.dispose();
    }
  }

  // One timed run: the box's Load and the copy of its values; the Unload after the clock
  // stops drops the box, as the C++ side does.
  private static long javaBoxNanos(StrovaArrayFloat array, int[] box, float[] buffer)
  {
    long start = System.nanoTime();
    StrovaArrayFragment loaded = array.Load(box[0], box[1], box[2], box[3], box[4], box[5]);
    if (!(loaded instanceof StrovaArrayFragmentFloat))
      throw new IllegalStateException("the Java load made no float box");
    StrovaArrayFragmentFloat floats = (StrovaArrayFragmentFloat) loaded;
    if (floats.ValueLength() != buffer.length)
      throw new IllegalStateException("the box holds " + floats.ValueLength() + " of " + buffer.length + " values");
    floats.AllValues(buffer, 0, buffer.length);
    long nanos = System.nanoTime() - start;
    if (!array.Unload())
      throw new IllegalStateException("the box was not dropped");
    return nanos;
  }

  private static long cppNanos(long cpp, int[] box)
  {
    long nanos = cppBoxNanos(cpp, box[0], box[1], box[2], box[3], box[4], box[5]);
    if (nanos < 0)
      throw new IllegalStateException("the C++ load of the box failed");
    return nanos;
  }

  private static VectorRow measureVectors(Path dir, int iCount, int jCount, int kCount)
  {
    int records = iCount * jCount * kCount;
    String path = dir.resolve("vectors" + records + ".bin").toString();
    long savedHash = saveVectorModel(path, iCount, jCount, kCount);

    StrovaModel model = open(path);
    try
    {
      StrovaArray data = dataOf(model);
      if (!(data instanceof StrovaArray3dVector))
        throw new IllegalStateException("the property holds no vector records");
      StrovaArray3dVector array = (StrovaArray3dVector) data;
      if (!array.Load())
        throw new IllegalStateException("the Java load of the vectors failed");

      double[] valueMs = new double[VALUE_RUNS];
      for (int n = -WARM_UP; n < VALUE_RUNS; n++)
      {
        // Each run starts on an empty young heap, so a collection left by the run before
        // does not land in this one.
        System.gc();
        long start = System.nanoTime();
        Strova3dVector[] values = array.Value();
        double ms = (System.nanoTime() - start) / 1e6;
        if (values == null || values.length != records)
          throw new IllegalStateException("Value() gave no whole array");
        if (n == -WARM_UP && hash(values) != savedHash)
          throw new IllegalStateException("Value() gave other records than were saved");
        if (n >= 0)
          valueMs[n] = ms;
      }
      return new VectorRow(records, median(valueMs));
    }
    finally
    {
      model.dispose();
    }
  }

  // The same FNV-1a over the bit patterns as the C++ side: floats in order, records as
  // their components in order.
  private static long hash(float[] values)
  {
    long hash = FNV_START;
    for (float value : values)
      hash = mix(hash, value);
    return hash;
  }

  private static long hash(Strova3dVector[] records)
  {
    long hash = FNV_START;
    for (Strova3dVector record : records)
      hash = mix(mix(mix(hash, record.coord1), record.coord2), record.coord3);
    return hash;
  }

  private static final long FNV_START = 0xCBF29CE484222325L;

  private static long mix(long hash, float value)
  {
    return (hash ^ (Float.floatToRawIntBits(value) & 0xFFFFFFFFL)) * 0x100000001B3L;
  }

  private static double median(double[] samples)
  {
    double[] sorted = samples.clone();
    Arrays.sort(sorted);
    int n = sorted.length;
    return n % 2 == 1 ? sorted[n / 2] : 0.5 * (sorted[n / 2 - 1] + sorted[n / 2]);
  }

  private static void report(BoxRow box, List<VectorRow> vectors)
  {
    System.out.printf("Box load, medians of %d runs (ms); %d of %d layers, all I and J; Java: Load() of the box + "
                      + "AllValues() through the binding, C++: the same in a native method%n", RUNS, BOX_LAYERS,
                      FLOAT_SIZE[2]);
    System.out.printf("%10s %10s %10s %10s %9s%n", "cells", "box values", "Java ms", "C++ ms", "Java/C++");
    System.out.printf("%10d %10d %10.2f %10.2f %9.3f%n", box.cells(), box.values(), box.javaMs(), box.cppMs(),
                      box.ratio());
    System.out.println("A box load reads the runs of the data file inside the box whole and passes over the rest; "
                       + "bench_java_property times the whole-array load.");
    System.out.printf("Java/C++ for the box: %.3f (aim <= %.1f: %s)%n", box.ratio(), AIM_RATIO,
                      box.ratio() <= AIM_RATIO ? "met" : "missed");

    System.out.printf("%nValue() of a vector array, medians of %d runs: one Java record built per value%n",
                      VALUE_RUNS);
    System.out.printf("%10s %12s %12s%n", "records", "Value() ms", "ns/record");
    for (VectorRow row : vectors)
      System.out.printf("%10d %12.2f %12.1f%n", row.records(), row.valueMs(), row.nsPerRecord());
    VectorRow small = vectors.get(0);
    VectorRow large = vectors.get(vectors.size() - 1);
    double linear = large.nsPerRecord() / small.nsPerRecord();
    System.out.printf("time per record, %d to %d records: %.3f (linear = 1; aim <= %.1f: %s)%n", small.records(),
                      large.records(), linear, AIM_LINEAR, linear <= AIM_LINEAR ? "met" : "missed");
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
