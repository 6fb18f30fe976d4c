package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Consumer;
import java.util.stream.Stream;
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

  // Writes, opens and walks the model and has C++ check it; changes it, saves it in place
  // and into another directory in the other form at the same version, then reopens each
  // save, compares, and has C++ check the change.
  static void roundTrip(String group, Path dir, boolean binary, int version, boolean delayed,
                        Consumer<StrovaModel> walk, Consumer<StrovaModel> change,
                        Consumer<StrovaModel> compare)
  {
    Path original = dir.resolve("original");
    Path elsewhere = dir.resolve("elsewhere");
    try {
      Files.createDirectories(original);
      Files.createDirectories(elsewhere);
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
    EveryKindModel written = write(original, binary, version);
    cppCheck(group, false, written.path());
    Path copy = elsewhere.resolve("every.mdl");
    StrovaModel model = written.open(delayed);
    try {
      walk.accept(model);
      change.accept(model);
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
        compare.accept(reopened);
      } finally {
        reopened.dispose();
      }
      cppCheck(group, true, saved);
    }
  }

  // Runs the program; its output lines are "name value".
  private static Map<String, String> run(String... arguments)
  {
    String program = System.getProperty("sjni.everykind");
    if (program == null)
      throw new IllegalStateException("sjni.everykind names no program");
    List<String> command = new ArrayList<>();
    command.add(program);
    command.addAll(List.of(arguments));
    Map<String, String> lines = new HashMap<>();
    StringBuilder all = new StringBuilder();
    int status;
    try {
      Process process = new ProcessBuilder(command).redirectErrorStream(true).start();
      try (BufferedReader out = new BufferedReader(
               new InputStreamReader(process.getInputStream(), StandardCharsets.UTF_8))) {
        for (String line; (line = out.readLine()) != null;) {
          all.append(line).append('\n');
          int space = line.indexOf(' ');
          if (space > 0)
            lines.put(line.substring(0, space), line.substring(space + 1));
        }
      }
      status = process.waitFor();
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
      throw new IllegalStateException(e);
    }
    if (status != 0)
      throw new AssertionError("every_kind " + String.join(" ", arguments) + " exited " + status
                               + ":\n" + all);
    return lines;
  }
}
