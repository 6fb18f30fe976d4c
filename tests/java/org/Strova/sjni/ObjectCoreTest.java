package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.MethodSource;

// The context, the object root and the model's own members, through the bindings.
class ObjectCoreTest
{
  @Test
  void libraryVersionNeedsNoContext()
  {
    assertEquals(36, StrovaContext.LibraryVersion());
  }

  @Test
  void newContextCountsIdentifiersForTheObjectsMadeWithIt()
  {
    StrovaContext context = new StrovaContext();
    assertTrue(context.DelayedPropertyLoad());
    assertTrue(context.DelayedGeometryLoad());
    assertEquals(0, context.ReadFileVersion());
    assertEquals(0, context.FileVersion());
    assertEquals(1, context.NextId());
    assertEquals(2, context.NextId());
    StrovaObject object = new StrovaObject(context);
    try {
      assertEquals(3, object.Identifier());
      assertTrue(object.IsIdentifiedBy(3));
      assertTrue(object.IsOfType(StrovaObject.S_StrovaObject));
      assertFalse(object.IsNamed(""), "the root answers no name");
    } finally {
      object.dispose();
    }
    assertEquals(4, context.NextId());
  }

  @Test
  void lockIsRefusedToASecondContextUntilForcedAndGoesWithItsRelease(@TempDir Path dir)
      throws Exception
  {
    String model = dir.resolve("locked.mdl").toString();
    StrovaContext first = new StrovaContext();
    StrovaContext second = new StrovaContext();
    assertNull(first.GetLock(model, true, false));
    assertTrue(first.CheckLock(model));

    String refusal = second.GetLock(model, true, false);
    assertNotNull(refusal);
    assertTrue(refusal.contains(Long.toString(ProcessHandle.current().pid())), refusal);
    assertFalse(second.CheckLock(model));

    assertNull(second.GetLock(model, true, true), "forced");
    assertTrue(second.CheckLock(model));
    second.ReleaseLock(model);
    first.ReleaseLock(model);
    assertFalse(second.CheckLock(model));
    File[] left = dir.resolve("lock").toFile().listFiles();
    assertNotNull(left, "the lock directory stays");
    assertEquals(0, left.length, "no lock file after the release");
  }

  @ParameterizedTest(name = "{0}: {1}")
  @CsvSource({"2, true", "50, true", "1, true", "49, false", "29, false"})
  void modelAnswersItsTypesAndItsBases(int type, boolean answer)
  {
    try (ModelFixture built = new ModelFixture()) {
      assertEquals(answer, built.model.IsOfType(type));
      assertEquals(StrovaObject.S_StrovaModel, built.model.IsA());
    }
  }

  static Stream<Arguments> saveVersions()
  {
    // version, accepted
    return Stream.of(Arguments.of(18, false), Arguments.of(10, false), Arguments.of(19, true),
                     Arguments.of(36, true));
  }

  @ParameterizedTest(name = "version {0}")
  @MethodSource("saveVersions")
  void saveAtAVersionWritesOnlyWhenTheVersionIsAccepted(int version, boolean accepted,
                                                         @TempDir Path dir) throws Exception
  {
    Path path = dir.resolve("saved.mdl");
    try (ModelFixture built = new ModelFixture(true)) {
      assertFalse(built.model.ExistingModel());
      assertFalse(built.model.ArchiveModel(), "no file yet");
      int counter = built.model.Version(false);
      assertEquals(accepted, built.model.ArchiveModel(path.toString(), true, version));
      assertEquals(accepted, built.model.ExistingModel());
      assertEquals(accepted, Files.exists(path));
      if (!accepted) {
        try (Stream<Path> written = Files.list(dir)) {
          assertEquals(0, written.count(), "nothing written");
        }
        return;
      }
      assertEquals(counter + 1, built.model.Version(false));
      assertEquals(counter + 1, built.model.Version(true), "as the file says");
      assertEquals(version, built.context.FileVersion(path.toString()));
    }
  }

  @Test
  void openingWhatIsNoModelGivesNull(@TempDir Path dir) throws Exception
  {
    StrovaContext context = new StrovaContext();
    assertNull(StrovaModel.UnarchiveModel(context, dir.resolve("missing.mdl").toString()));
    Path text = dir.resolve("notes.mdl");
    Files.writeString(text, "not a model\n");
    assertNull(StrovaModel.UnarchiveModel(context, text.toString()));
    assertEquals(-1, context.FileVersion(text.toString()));
    assertTrue(context.FileTruncated(dir.resolve("missing.mdl").toString()));
  }

  @Test
  void vertexCoordinatesAreHeldAsFloats()
  {
    StrovaContext context = new StrovaContext();
    StrovaCoordinateSystem system = ModelFixture.newSystem(context);
    StrovaVertex vertex = new StrovaVertex("origin", system, 0.0, 0.0, 0.0);
    try {
      vertex.SetXYZ(1.5f, -2.25f, 1e-3f);
      assertEquals(1.5, vertex.X());
      assertEquals(-2.25, vertex.Y());
      assertEquals(0.0010000000474974513, vertex.Z());
      assertEquals("origin", vertex.VertexName());
    } finally {
      vertex.dispose();
      system.dispose();
    }
  }

  @Test
  void modelMadeWithASystemFindsItByIdentifier()
  {
    try (ModelFixture built = new ModelFixture(true)) {
      StrovaCoordinateSystem system = built.model.CoordinateSystem();
      assertNotNull(system);
      StrovaCoordinateSystem found = built.model.CoordinateSystemIdentifiedBy(system.Identifier());
      assertNotNull(found);
      assertEquals(system.nativeNdx, found.nativeNdx);
      assertEquals(built.context.nativeNdx, built.model.Context().nativeNdx);
      assertEquals(built.geometry.nativeNdx, built.model.GridGeometry(0).nativeNdx);
      assertNull(built.model.GridGeometry(1));
    }
  }
}
