package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.function.BiFunction;
import java.util.stream.Stream;
import org.junit.jupiter.api.function.Executable;
import org.junit.jupiter.params.provider.Arguments;

// The model of every object kind, written by the C++ program of
// tests/java/every_kind (-Dsjni.everykind), and the round trip each group test runs
// over it: Java opens what C++ wrote, changes it, saves it, and C++ reads it back.
final class EveryKindModel
{
  private final Path path;
  private final Map<String, String> values;

  private EveryKindModel(Path path, Map<String, String> values)
  {
    this.path = path;
    this.values = values;
  }

  // Both forms at the newest version and at 28, each opened with delayed loading on and off.
  static Stream<Arguments> cases()
  {
    List<Arguments> all = new ArrayList<>();
    for (boolean binary : new boolean[] {true, false})
      for (int version : new int[] {36, 28})
        for (boolean delayed : new boolean[] {true, false})
          all.add(Arguments.of(binary, version, delayed));
    return all.stream();
  }

  // Saves the model into dir (made when missing) at that form and version.
  static EveryKindModel write(Path dir, boolean binary, int version)
  {
    try {
      Files.createDirectories(dir);
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
    Map<String, String> printed = run("write", dir.toString(), binary ? "1" : "0",
                                      Integer.toString(version));
    String written = printed.get("path");
    assertNotNull(written, "write printed no path");
    return new EveryKindModel(Path.of(written), printed);
  }

  Path path()
  {
    return path;
  }

  // A value that write printed (an object's identifier by its key), as text.
  String value(String name)
  {
    String found = values.get(name);
    assertNotNull(found, "write printed no " + name);
    return found;
  }

  int id(String name)
  {
    return Integer.parseInt(value(name));
  }

  StrovaModel open(boolean delayed)
  {
    return open(path, delayed);
  }

  // The root geometry, loaded (its columns and properties live in its data file); the model
  // and its grid geometries must both find it.
  static StrovaGeometry root(StrovaModel model, int id)
  {
    StrovaGeometry root = model.GeometryIdentifiedBy(id);
    assertNotNull(root, "no root geometry");
    StrovaGeometry grid = model.GridGeometryIdentifiedBy(id);
    assertEquals(root.nativeNdx, grid == null ? 0L : grid.nativeNdx, "the root among the grid geometries");
    assertTrue(root.IsLoaded() || root.Load(), "root does not load");
    return root;
  }

  // The wireframe of the crest surface with its data loaded (the model's wireframe data first).
  static StrovaWireframe crestWireframe(StrovaModel model, int crest)
  {
    assertTrue(model.IsWireframeLoaded() || model.LoadWireframe(), "the wireframe data do not load");
    StrovaReferenceSurface surface = model.ReferenceSurfaceIdentifiedBy(crest);
    assertNotNull(surface, "no crest");
    StrovaWireframe frame = surface.Wireframe();
    assertNotNull(frame, "crest has no wireframe");
    assertTrue(frame.IsWireframeLoaded() || frame.LoadWireframe(), "crest's wireframe does not load");
    return frame;
  }

  // In a context of its own with both delayed-loading flags as given; the caller
  // disposes the model.
  static StrovaModel open(Path path, boolean delayed)
  {
    StrovaContext context = new StrovaContext();
    context.SetAutoBackup(false);
    context.SetLoadOnDemand(delayed);
    context.SetLoadOnDemand2(delayed);
    StrovaModel model = StrovaModel.UnarchiveModel(context, path.toString());
    assertNotNull(model, path + " does not open");
    return model;
  }

  // Runs the group's C++ check over the model at path; fails with its output.
  static void cppCheck(String group, boolean changed, Path path)
  {
    run("check", group, changed ? "1" : "0", path.toString());
  }

  // What a group test reads of the model, as written (changed false) or as its change left
  // it; written gives the identifiers that write printed.
  interface Expect
  {
    void expect(StrovaModel model, EveryKindModel written, boolean changed);
  }

  // The group test's change, without the save.
  interface Change
  {
    void change(StrovaModel model, EveryKindModel written);
  }

  // Writes, opens and walks the model and has C++ check it; changes it, saves it in place
  // and into another directory in the other form at the same version, then reopens each
  // save, walks it as changed, and has C++ check the change.
  static void roundTrip(String group, Path dir, boolean binary, int version, boolean delayed,
                        Expect expect, Change change)
  {
    Path original = dir.resolve("original");
    Path elsewhere = dir.resolve("elsewhere");
    try {
      Files.createDirectories(elsewhere);
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
    EveryKindModel written = write(original, binary, version);
    cppCheck(group, false, written.path());
    Path copy = elsewhere.resolve("every.mdl");
    StrovaModel model = written.open(delayed);
    try {
      expect.expect(model, written, false);
      change.change(model, written);
      assertTrue(model.ArchiveModel(written.path().toString(), binary, version),
                 "saving in place failed");
      assertTrue(model.ArchiveModel(copy.toString(), !binary, version),
                 "saving elsewhere failed");
    } finally {
      model.dispose();
    }
    for (Path saved : new Path[] {written.path(), copy}) {
      StrovaModel reopened = open(saved, delayed);
      try {
        expect.expect(reopened, written, true);
      } finally {
        reopened.dispose();
      }
      cppCheck(group, true, saved);
    }
  }

  // An expected object's identifier, by the key that write printed for it.
  record Key(String name)
  {
  }

  // A value of one kind: what it reads from the opened model, as written and as changed
  // (Keys standing for identifiers, in lists too); from is the first version that stores it.
  // Older saves give absent, or are skipped where absent is null; a changed value of null is
  // not read after the change.
  record Value(String kind, BiFunction<StrovaModel, EveryKindModel, Object> read, Object written,
               Object changed, int from, Object absent)
  {
    Value(String kind, BiFunction<StrovaModel, EveryKindModel, Object> read, Object written,
          Object changed)
    {
      this(kind, read, written, changed, 0, null);
    }
  }

  Object expected(Object value)
  {
    if (value instanceof Key key)
      return id(key.name());
    if (value instanceof List<?> list)
      return list.stream().map(this::expected).toList();
    return value;
  }

  // A check per value of the table, for a model saved at version, as written or as changed.
  List<Executable> checks(List<Value> values, StrovaModel model, int version, boolean changed)
  {
    List<Executable> checks = new ArrayList<>();
    for (Value each : values) {
      Object want = version < each.from() ? each.absent()
                                           : expected(changed ? each.changed() : each.written());
      if (want == null && (version < each.from() || changed))
        continue;
      checks.add(() -> assertEquals(want, each.read().apply(model, this), each.kind()));
    }
    return checks;
  }

  // Runs the program; its output lines are "name value".
  private static Map<String, String> run(String... arguments)
  {
    try {
      return ModelFixture.runProgram("sjni.everykind", "every_kind", arguments);
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
      throw new IllegalStateException(e);
    }
  }
}
