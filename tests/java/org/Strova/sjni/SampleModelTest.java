package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.api.Assumptions.assumeTrue;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Stream;

import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

// Corvel's sample model, as the build writes it, opened through the bindings from a copy:
// the logical order's names, the rotation and the values of "Property A".
class SampleModelTest
{
  // The model file, or the test is skipped when the build writes no sample model.
  static Path sampleModel()
  {
    String path = System.getProperty("sjni.samplemodel", "");
    assumeTrue(!path.isEmpty(), "no sample model in this build (sjni.samplemodel)");
    Path model = Paths.get(path);
    assertTrue(Files.isRegularFile(model), path);
    return model;
  }

  // The model file with its side files, copied into dir.
  static String copied(Path model, Path dir) throws IOException
  {
    String name = model.getFileName().toString();
    try (Stream<Path> files = Files.list(model.getParent())) {
      for (Path file : (Iterable<Path>) files::iterator)
        if (file.getFileName().toString().startsWith(name))
          Files.copy(file, dir.resolve(file.getFileName()));
    }
    return dir.resolve(name).toString();
  }

  static String entryName(StrovaLogicalOrderEntry entry)
  {
    if (entry instanceof StrovaUnit)
      return "Unit: " + ((StrovaUnit) entry).UnitName();
    if (entry instanceof StrovaHorizon)
      return "Horizon: " + ((StrovaHorizon) entry).HorizonName();
    if (entry instanceof StrovaEventDescr)
      return "Event: " + ((StrovaEventDescr) entry).EventDescrName();
    return "other";
  }

  @Test
  void opensWithItsOrderRotationAndPropertyValues(@TempDir Path dir) throws IOException
  {
    String path = copied(sampleModel(), dir);
    StrovaContext context = new StrovaContext();
    StrovaModel model = StrovaModel.UnarchiveModel(context, path);
    assertNotNull(model, path);
    try {
      StrovaLogicalOrder order = model.LogicalOrder();
      List<String> names = new ArrayList<>();
      for (int n = 0; n < order.Count(); n++)
        names.add(entryName(order.NthObject(n)));
      assertEquals(List.of("Horizon: Horizon 3", "Event: Unconformity 3", "Unit: Unit 2",
                           "Horizon: Horizon 2", "Event: Unconformity 2", "Unit: Unit 1",
                           "Horizon: Horizon 1", "Event: Unconformity 1"),
                   names);

      assertEquals(47.5f, model.Rotation());

      // Block 1's block unit of "Unit 1": its first "Property A" holds i + 4j + 16k for the
      // 3 x 3 x 3 cells, i fastest.
      StrovaGeometry geometry = model.NthStrovaUnit(0).NthBlockUnit(0).GridGeometry(0);
      assertNotNull(geometry);
      StrovaProperty property = geometry.PropertyNamed("Property A");
      assertNotNull(property);
      StrovaArray data = property.Data();
      assertEquals("Property A", data.PropertyName());
      assertTrue(data instanceof StrovaArrayFloat, data.getClass().getName());
      if (!data.IsLoaded())
        assertTrue(data.Load());
      float[] wanted = new float[27];
      for (int k = 0; k < 3; k++)
        for (int j = 0; j < 3; j++)
          for (int i = 0; i < 3; i++)
            wanted[i + 3 * j + 9 * k] = i + 4 * j + 16 * k;
      assertArrayEquals(wanted, ((StrovaArrayFloat) data).Value());
    } finally {
      model.dispose();
    }
  }
}
