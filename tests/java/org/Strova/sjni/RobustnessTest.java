package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.IOException;
import java.lang.reflect.Array;
import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Function;
import java.util.jar.JarFile;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;

// Every native method of the package (the object core, model, coordinate-system, grid-geometry,
// property and typed-array classes first, then all the others) called straight through reflection
// with what a careless or hostile Java caller can hand it: a 0 handle of its own, 0 object
// handles, null strings, null, empty and short arrays, negative and oversized counts. Each call
// must end in a RuntimeException or in the result the binding defines for that input; a fault
// in native code ends the whole run.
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
      String named = OPERATOR_NATIVES.getOrDefault(member, member);
      assertTrue(!named.isEmpty() && m.getName().startsWith(named), m.getName() + ": " + member);
    }
  }

  // The set operators are bound under names of their own.
  static final Map<String, String> OPERATOR_NATIVES = Map.of("operator+=", "AddTo", "operator-=", "RemoveFrom");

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

  static Check refusedWith(String text)
  {
    return outcome -> {
      assertTrue(outcome.refused(), () -> describe(outcome));
      assertEquals(text, outcome.thrown.getMessage());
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
    DEFINED_FOR_NONE.put("StrovaLookup.SetNthItem8", returns(null));
    // Nothing equals a polyline, no edge lies on no surface, and no node joins a node set.
    DEFINED_FOR_NONE.put("StrovaPolyLine.Equals2", returns(false));
    DEFINED_FOR_NONE.put("StrovaPolyLine.Equals3", returns(false));
    DEFINED_FOR_NONE.put("StrovaTrimEdge.SurfaceOnEdge12", returns(false));
    DEFINED_FOR_NONE.put("StrovaGeobody.DeleteBodyPart9", returns(false));
    DEFINED_FOR_NONE.put("cSetStrovaPolyLineNode.AddTo2", returns(false));
    DEFINED_FOR_NONE.put("StrovaReservoir.AddUnit3", returns(null));
    DEFINED_FOR_NONE.put("StrovaReservoir.DeleteUnit4", returns(null));
    DEFINED_FOR_NONE.put("StrovaTrimVertex.Equals5", returns(false));
    DEFINED_FOR_NONE.put("StrovaTrimVertex.Equals6", returns(false));
    DEFINED_WITHOUT_OBJECT.put("cSetStrovaPolyLineNode.Create_cSetStrovaPolyLineNode0", NEW_HANDLE);
    // No stub and no object is the one a stub stands for.
    for (String kind : new String[] {"StrovaEdgeSetStub", "StrovaPolyLineStub", "StrovaTrimVertexStub", "StrovaTrimLoopStub"}) {
      DEFINED_FOR_NONE.put(kind + ".Equals1", returns(false));
      DEFINED_FOR_NONE.put(kind + ".Equals2", returns(false));
    }
    // The validator takes a null text as none: no name, no rule and no flavour of that name.
    DEFINED_FOR_NONE.put("StrovaFlavour.name8", returns(null));
    DEFINED_FOR_NONE.put("StrovaFlavour.unregisterRule2", returns(false));
    DEFINED_FOR_NONE.put("StrovaClassifier.FlavourNamed4", returns(0L));
    // The members that take 0 or a null text as none: what each gives then.
    for (String native_ : new String[] {
        "StrovaBlockUnit.AddGeometry24", "StrovaBlockUnit.AddPropertyGroup18", "StrovaBlockUnit.DropGeometry25",
        "StrovaBlockUnit.DropMacroVolume14", "StrovaBlockUnit.SetSurfaceAboveMe11",
        "StrovaBlockUnit.SetSurfaceBelowMe12", "StrovaBlockUnitHorizonSurface.SetBlockUnitAboveMe8",
        "StrovaBlockUnitHorizonSurface.SetBlockUnitBelowMe9", "StrovaColor.SetColor4", "StrovaColor.SetColor5",
        "StrovaContext.VetFileName13", "StrovaCoordinateSystem.SetVertex5", "StrovaEdgeSet.AddBoundaryLoop2",
        "StrovaEdgeSet.AddInteriorLoop5", "StrovaEdgeSet.DropBoundaryLoop3", "StrovaEdgeSet.DropInteriorLoop6",
        "StrovaEventDescr.AddSection4", "StrovaFaultIntersection.SetMajorSection5",
        "StrovaFaultIntersection.SetMinorSection6", "StrovaGeobodyPart.AddBlockUnit13",
        "StrovaGeobodyPart.AddGeometry20", "StrovaGeobodyPart.AddPropertyGroup10",
        "StrovaGeobodyPart.DropGeobodyVolume8", "StrovaGeobodyPart.DropGeometry21",
        "StrovaGeobodyVolume.AddGeobodySurface0", "StrovaGeobodyVolume.AddKLayerEdge7",
        "StrovaGeobodyVolume.DropGeobodySurface1", "StrovaGeobodyVolume.DropGeobodySurface2",
        "StrovaGeometry.SetWellboreIntersection95", "StrovaGeometryUnit.SetRelatedUnit2", "StrovaIdTree.Add2",
        "StrovaLogicalOrder.InsertAtBase18", "StrovaLogicalOrder.InsertAtTop19",
        "StrovaMacroVolume.AddBlockUnitSide2", "StrovaMacroVolume.AddILayerEdge13",
        "StrovaMacroVolume.AddInteriorSection6", "StrovaMacroVolume.AddJLayerEdge17",
        "StrovaMacroVolume.AddKLayerEdge9", "StrovaMacroVolume.DropBlockUnitSide3",
        "StrovaMacroVolume.DropInteriorSection7", "StrovaMacroVolume.SetBottomEdge22",
        "StrovaMacroVolume.SetTopEdge21", "StrovaModel.DropGeometry111", "StrovaPolyLineNode.SetLayerValue21",
        "StrovaPolyLineNode.SetUVValue8", "StrovaProperty.AddTrimLoop28", "StrovaSurface.AddPropertyGroup25",
        "StrovaTrimLoop.AddLoopEdge9", "StrovaTrimLoop.DropLoopEdge10", "StrovaUnit.AddBlockUnit9",
        "StrovaVertex.SetVertexName3",
        "StrovaArray.SetPropertyName3", "StrovaArray.SetPropertyType5", "StrovaArray.SetUnitOfMeasure7",
        "StrovaBlock.SetBlockName3", "StrovaEventDescr.SetEventDescrName2", "StrovaGeobody.SetBodyName3",
        "StrovaHorizon.SetHorizonName3", "StrovaLookup.SetName3", "StrovaModelPropertyGroup.SetGroupName3",
        "StrovaPropertyGroup.SetGroupName6", "StrovaSection.SetSectionName6", "StrovaTimeStepGroup.SetTimeStepName3",
        "StrovaTrimLoop.SetLoopClass6", "StrovaUnit.SetUnitName3", "StrovaWellbore.SetWellboreName4",
        "StrovaEventDescr.DropSection5", "StrovaPillar.SetBaseTruncation18", "StrovaPillar.SetTopTruncation17",
        "StrovaPolyLineNode.SetUVValue14", "StrovaProperty.RelinkTrimLoops29", "StrovaProperty.SetColorTable32"})
      DEFINED_FOR_NONE.put(native_, returns(null));
    for (String native_ : new String[] {
        "StrovaBlock.DropBlockUnit9", "StrovaBlockUnit.DeletePropertyGroup19",
        "StrovaColorTableList.DeleteTableFor4", "StrovaEventDescr.FullEvents8",
        "StrovaGeobody.DropStrovaPropertyGroup8", "StrovaGeobody.IsNamed12",
        "StrovaGeobodyPart.DeletePropertyGroup11", "StrovaGeobodyPart.DropBlockUnit14",
        "StrovaGeometry.DropGeometry13", "StrovaGeometry.DropInterfaceSurfaceDesc46",
        "StrovaGeometry.DropStrovaProperty102", "StrovaGeometry.DropStrovaSurfaceCell88",
        "StrovaGeometry.DropStrovaWellboreCell96", "StrovaGeometry.DropUnitIntersect93",
        "StrovaGeometry.DropUnitIntersect94", "StrovaHorizon.DropStrovaBlockUnitHorizonSurface11",
        "StrovaIdTree.Delete3", "StrovaLookup.IsNamed5", "StrovaModel.ArchiveModel5",
        "StrovaModel.DropStrovaGeobody51", "StrovaModel.DropStrovaLookup48",
        "StrovaModel.DropStrovaPropertyGroup116", "StrovaModel.DropStrovaReferenceSurface47",
        "StrovaModel.DropStrovaSection46", "StrovaModel.DropStrovaUnit42", "StrovaModel.DropStrovaWellbore45",
        "StrovaModelPropertyGroup.IsNamed4", "StrovaPolyLineNodeUVT.CompareFace5", "StrovaProperty.IsNamed35",
        "StrovaPropertyGroup.DropStrovaTimeStepGroup14", "StrovaSurface.DeletePropertyGroup26",
        "StrovaSurface.DropIJSurface22", "StrovaSurface.DropStrovaProperty17",
        "StrovaTriangulatedSurface.Contains15", "StrovaTriangulatedSurface.DropFace11",
        "StrovaTriangulatedSurface.DropOctTree18", "StrovaTriangulatedSurface.DropVertex10",
        "StrovaUnit.DeleteBlockUnit10", "StrovaUnit.DropStrovaPropertyGroup8",
        "StrovaWellbore.DropStrovaWellboreSampling10", "StrovaWellbore.DropStrovaWellboreSurface13",
        "StrovaWellboreSampling.DropStrovaWellboreProperty8", "cSetString.Contains6",
        "StrovaHorizon.IsNamed14", "StrovaObject.IsNamed2", "StrovaSection.IsNamed9", "StrovaUnit.IsNamed12",
        "StrovaLogicalOrder.Remove22", "StrovaModel.DropStrovaBlock43", "StrovaModel.DropStrovaEventDescr52",
        "StrovaModel.DropStrovaFaultIntersection53", "StrovaModel.DropStrovaHistory50",
        "StrovaModel.DropStrovaHorizon44", "StrovaModel.DropStrovaModelPropertyGroup49",
        "StrovaModel.DropStrovaReservoir54", "StrovaModel.DropStrovaWireframe55",
        "StrovaModelPropertyGroup.RemoveGroup8", "StrovaPropertyGroup.RemoveStrovaProperty17",
        "StrovaTimeStepGroup.RemoveStrovaProperty8", "StrovaTrimLoop.IsLoop13", "StrovaWireframe.DropStrovaEdgeSet23",
        "StrovaWireframe.DropStrovaPolyLine21", "StrovaWireframe.DropStrovaTrimLoop24",
        "StrovaWireframe.DropStrovaTrimVertex22"})
      DEFINED_FOR_NONE.put(native_, returns(false));
    for (String native_ : new String[] {
        "StrovaBlock.BlockUnitForUnit8", "StrovaColorTableList.TableFor2", "StrovaEdgeSet.StrovaBusinessOwner9",
        "StrovaGeometry.UnitIntersect92", "StrovaPolyLineNode.ParamOn24", "StrovaReservoir.NthUnit7",
        "StrovaTrimLoop.OwnerProperty4",
        "StrovaGeometry.PropertyNamed101", "StrovaModel.GeobodyNamed58", "StrovaModel.HorizonNamed56",
        "StrovaModel.LookupNamed90", "StrovaModel.PropertyGroupNamed91", "StrovaModel.SectionNamed57",
        "StrovaSurface.PropertyNamed16",
        "StrovaGeometry.IntersectionFor85", "StrovaGeometry.StairStepsFor81", "StrovaLogicalOrder.EventAbove13",
        "StrovaLogicalOrder.EventBelow14", "StrovaLogicalOrder.HorizonAbove9", "StrovaLogicalOrder.HorizonBelow10",
        "StrovaLogicalOrder.UnconformityEventAbove15", "StrovaLogicalOrder.UnconformityEventBelow16",
        "StrovaLogicalOrder.UnitAbove11", "StrovaLogicalOrder.UnitBelow12",
        "StrovaPolyLineNode.NthTSurf16"})
      DEFINED_FOR_NONE.put(native_, returns(0L));
    DEFINED_FOR_NONE.put("StrovaCoordinateSystem.NdxOf20", returns(-1));
    DEFINED_FOR_NONE.put("StrovaLogicalOrder.NdxOf2", returns(-1));
    // A node has no parameters on no surface.
    for (String native_ : new String[] {"StrovaPolyLineNode.U11", "StrovaPolyLineNode.V12", "StrovaPolyLineNode.U17",
                                        "StrovaPolyLineNode.V18"})
      DEFINED_FOR_NONE.put(native_, returns(Float.MAX_VALUE));
    DEFINED_FOR_NONE.put("StrovaPolyLineNode.FaceNdx19", returns(Integer.MAX_VALUE));
    // No path names no file: no version of either kind, and nothing whole to read.
    DEFINED_FOR_NONE.put("StrovaContext.FileVersion14", returns(-1));
    DEFINED_FOR_NONE.put("StrovaContext.SoftwareVersion15", returns(-1));
    DEFINED_FOR_NONE.put("StrovaContext.FileTruncated17", returns(true));
    DEFINED_WITHOUT_OBJECT.put("StrovaModel.UnarchiveModel4", returns(0L));
    // A stub made from its object, a trim edge's ends and line, and a node made on its surface
    // give them without a model;
    // no sets given make a triangulated surface of empty ones; an event needs no name.
    for (String native_ : new String[] {
        "StrovaEdgeSetStub.EdgeSet3", "StrovaPolyLineNodeUVT.Face6", "StrovaPolyLineStub.PolyLine3",
        "StrovaSurface.CreateTriangulatedSurface28", "StrovaTrimLoopStub.TrimLoop3",
        "StrovaTrimVertexStub.TrimVertex3", "StrovaWireframeStub.Wireframe3",
        "StrovaModel.MakeDiapir27", "StrovaModel.MakeUnconformity26",
        "StrovaTrimEdge.EndingPoint4", "StrovaTrimEdge.PolyLine7", "StrovaTrimEdge.StartingPoint3"})
      DEFINED_FOR_NONE.put(native_, NEW_HANDLE);
    // A point from no point is at the origin; an octree node of no surface holds no vertex.
    DEFINED_WITHOUT_OBJECT.put("StrovaPoint.Create_StrovaPoint1", NEW_HANDLE);
    DEFINED_WITHOUT_OBJECT.put("StrovaSOctTreeNode.Create_StrovaSOctTreeNode0", NEW_HANDLE);
    // Made for no refinement, with growth steps of 0: refused with the library's own text.
    for (String native_ : new String[] {"StrovaInterfaceSurfaceDesc.Create_StrovaInterfaceSurfaceDesc0",
                                        "StrovaParametricLGRMap.Create_StrovaParametricLGRMap0"})
      DEFINED_WITHOUT_OBJECT.put(native_, refusedWith("reallocation factors cannot be less than one"));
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
      for (Map.Entry<String, Function<Fixture, Object[]>> made : MADE_FROM_FIXTURE.entrySet()) {
        Object[] numberAndArguments = made.getValue().apply(this);
        handles.put(made.getKey(), handle(made.getKey(), "Create_" + made.getKey() + numberAndArguments[0],
                                          Arrays.copyOfRange(numberAndArguments, 1, numberAndArguments.length)));
      }
      for (Map.Entry<String, Function<Fixture, Long>> reached : REACHED_FROM_FIXTURE.entrySet()) {
        long h = reached.getValue().apply(this);
        assertNotEquals(0L, h, reached.getKey());
        handles.put(reached.getKey(), h);
      }
      for (String cls : packageClasses())
        if (!handles.containsKey(cls))
          for (Method m : nativesOf(cls))
            if (kindOf(m) == Kind.CONSTRUCTOR && m.getParameterCount() == 0) {
              handles.put(cls, handle(cls, m.getName()));
              break;
            }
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

  // Live objects of the rest of the package that a few numbers, texts and the objects above
  // make: the constructor's number, then its arguments. Classes with a constructor of no
  // arguments get an object of it; the others are swept with a 0 handle only.
  static final Map<String, Function<Fixture, Object[]>> MADE_FROM_FIXTURE = new LinkedHashMap<>();

  static {
    MADE_FROM_FIXTURE.put("SKV2DArray", f -> args(0, 3, 2, new float[6]));
    MADE_FROM_FIXTURE.put("SKV3DArray", f -> args(0, 2, 3, 2, new float[12]));
    MADE_FROM_FIXTURE.put("StrovaPoint", f -> args(0, 1f, 2f, 3f));
    MADE_FROM_FIXTURE.put("StrovaTriangleVertex", f -> args(0, f.context, 1f, 2f, 3f));
    MADE_FROM_FIXTURE.put("StrovaPolyLineNode", f -> args(2, f.context, 1f, 2f, 3f));
    MADE_FROM_FIXTURE.put("StrovaLookupString", f -> args(1, f.context, "x"));
    MADE_FROM_FIXTURE.put("StrovaLogicalOrderEntry", f -> args(0, f.context));
    MADE_FROM_FIXTURE.put("StrovaReservoir", f -> args(1, f.model, "r"));
    MADE_FROM_FIXTURE.put("StrovaColorTableList", f -> args(0, f.context, 2));
    MADE_FROM_FIXTURE.put("StrovaColorTable", f -> args(0, f.model, 2, 0));
    MADE_FROM_FIXTURE.put("StrovaLookup", f -> args(0, "l", 2, f.model));
    MADE_FROM_FIXTURE.put("StrovaLookupTable", f -> args(0, f.context, 2, new float[4]));
    MADE_FROM_FIXTURE.put("StrovaBlock", f -> args(0, "b", f.model));
    MADE_FROM_FIXTURE.put("StrovaUnit", f -> args(0, "u", f.model));
    MADE_FROM_FIXTURE.put("StrovaBlockUnit", f -> args(0, f.of("StrovaBlock"), f.of("StrovaUnit")));
    MADE_FROM_FIXTURE.put("StrovaHorizon", f -> args(0, "h", f.model));
    MADE_FROM_FIXTURE.put("StrovaGeobody", f -> args(0, "g", f.model));
    MADE_FROM_FIXTURE.put("StrovaGeobodyPart", f -> args(0, f.of("StrovaGeobody")));
    MADE_FROM_FIXTURE.put("StrovaModelPropertyGroup", f -> args(0, "m", f.model));
    MADE_FROM_FIXTURE.put("StrovaPropertyGroup", f -> args(3, "pg", f.model));
    MADE_FROM_FIXTURE.put("StrovaTimeStepGroup", f -> args(0, "t", f.of("StrovaPropertyGroup")));
    MADE_FROM_FIXTURE.put("StrovaSurface", f -> args(2, f.model, 0, 0, I, 0, J, 0f, 0));
    MADE_FROM_FIXTURE.put("StrovaIJSurface", f -> args(2, f.of("StrovaSurface"), 0, 0, I, 0, J, 0f));
    MADE_FROM_FIXTURE.put("StrovaSection", f -> args(2, 0, "s", f.model, 0, 0f));
    MADE_FROM_FIXTURE.put("StrovaBlockUnitSide", f -> args(0, f.of("StrovaSection")));
    MADE_FROM_FIXTURE.put("StrovaReferenceSurface", f -> args(3, f.model, 0, 0f, 0));
    MADE_FROM_FIXTURE.put("StrovaTripletArray", f -> args(0, f.context, f.freeGrid, -1f, f.model));
    MADE_FROM_FIXTURE.put("StrovaQuadrupletArray", f -> args(0, f.context, f.freeGrid, -1f, f.model));
    MADE_FROM_FIXTURE.put("StrovaTrimVertex", f -> args(1, f.of("StrovaSurface"), 0f, 0f, 0f));
    MADE_FROM_FIXTURE.put("StrovaPolyLine", f -> args(1, f.of("StrovaSurface"), f.of("StrovaTrimVertex"),
                                                      handle("StrovaTrimVertex", "Create_StrovaTrimVertex1", f.of("StrovaSurface"), 1f, 1f, 1f)));
    MADE_FROM_FIXTURE.put("cSetStrovaPolyLineNode", f -> args(0, f.of("StrovaPolyLine")));
    MADE_FROM_FIXTURE.put("StrovaTrimEdge", f -> args(1, f.of("StrovaPolyLine"), 0));
    MADE_FROM_FIXTURE.put("StrovaTrimLoop", f -> args(0, f.of("StrovaSurface"), "loop"));
    MADE_FROM_FIXTURE.put("StrovaEdgeSet", f -> args(0, f.of("StrovaSurface")));
    MADE_FROM_FIXTURE.put("StrovaTriangleFace", f -> args(0, f.of("StrovaTriangleVertex"),
                                                          handle("StrovaTriangleVertex", "Create_StrovaTriangleVertex0", f.context, 2f, 2f, 3f),
                                                          handle("StrovaTriangleVertex", "Create_StrovaTriangleVertex0", f.context, 1f, 3f, 3f)));
  }

  // More live objects: those made by constructors from the objects above, and those that only
  // a member of another object gives out (boxes, volumes, refinement grids, stubs, the cells
  // and records a geometry makes where a surface or wellbore crosses it).
  static final Map<String, Function<Fixture, Long>> REACHED_FROM_FIXTURE = new LinkedHashMap<>();

  static {
    MADE_FROM_FIXTURE.put("StrovaFaultIntersection", f -> args(1, f.model, f.of("StrovaSection"),
                                                               handle("StrovaSection", "Create_StrovaSection2", 0, "s2", f.model, 0, 0f)));
    MADE_FROM_FIXTURE.put("StrovaBlockUnitHorizonSurface", f -> args(3, 0, f.of("StrovaHorizon"), -1f, 0));
    MADE_FROM_FIXTURE.put("StrovaInterfaceSurfaceDesc", f -> args(0, f.geometry, false, 2, 2, 1, 1));
    MADE_FROM_FIXTURE.put("StrovaParametricLGRMap", f -> args(0, f.geometry, 2, 2, 1, 1));
    MADE_FROM_FIXTURE.put("StrovaPolyLineNodeUV", f -> args(0, f.context, f.of("StrovaIJSurface"), 0.5f, 0.5f));
    MADE_FROM_FIXTURE.put("StrovaWellbore", f -> args(1, 0, f.model, "w", -1f, 0, 3));
    MADE_FROM_FIXTURE.put("StrovaWellboreSampling", f -> args(1, f.of("StrovaWellbore"), 3, 0f, 1f));
    MADE_FROM_FIXTURE.put("StrovaWellboreProperty", f -> args(0, f.of("StrovaWellboreSampling"), "wp", "t", "u", -1f,
                                                              new float[8]));
    MADE_FROM_FIXTURE.put("StrovaWellboreSurface", f -> args(0, f.of("StrovaWellbore"), f.of("StrovaIJSurface"), 0f, 0f, 0f));

    for (String type : new String[] {"Float", "Int", "Short", "Byte", "2dVector", "3dVector"})
      REACHED_FROM_FIXTURE.put("StrovaArrayFragment" + type,
                               f -> handle("StrovaArray", "Create21", f.of("StrovaArray" + type), 0, I, 0, J));
    REACHED_FROM_FIXTURE.put("StrovaArrayFragment", f -> f.of("StrovaArrayFragmentFloat"));
    REACHED_FROM_FIXTURE.put("cNameValuePair", f -> handle("StrovaModel", "NameValuePairs104", f.model));
    REACHED_FROM_FIXTURE.put("StrovaLogicalOrder", f -> handle("StrovaModel", "LogicalOrder92", f.model));
    REACHED_FROM_FIXTURE.put("StrovaEventDescr", f -> handle("StrovaModel", "MakeUnconformity26", f.model, "e"));
    REACHED_FROM_FIXTURE.put("StrovaMacroVolume", f -> handle("StrovaBlockUnit", "AddMacroVolume13", f.of("StrovaBlockUnit")));
    REACHED_FROM_FIXTURE.put("StrovaGeobodyVolume", f -> handle("StrovaGeobodyPart", "AddGeobodyVolume7", f.of("StrovaGeobodyPart")));
    REACHED_FROM_FIXTURE.put("StrovaTriangulatedSurface",
                             f -> handle("StrovaSurface", "CreateTriangulatedSurface30", f.of("StrovaSurface"), 4,
                                         new float[] {0f, 0f, 0f, 1f, 0f, 0f, 0f, 1f, 0f, 1f, 1f, 0f}, 1, new int[] {0, 1, 2}));
    REACHED_FROM_FIXTURE.put("StrovaSOctTreeNode", f -> handle("StrovaSOctTreeNode", "Create_StrovaSOctTreeNode0",
                                                               f.of("StrovaTriangulatedSurface"), 0f, 1f, 0f, 1f, 0f, 1f, 1, 1, 1));
    REACHED_FROM_FIXTURE.put("StrovaPolyLineNodeUVT", f -> handle("StrovaPolyLineNodeUVT", "Create_StrovaPolyLineNodeUVT0",
                                                                  f.context, f.of("StrovaTriangulatedSurface"), 0, 0.2f, 0.2f));
    REACHED_FROM_FIXTURE.put("StrovaWireframe", f -> handle("StrovaTrimVertex", "Owner4", f.of("StrovaTrimVertex")));
    // The grids of an unstructured and of a radial refinement of the fixture geometry.
    REACHED_FROM_FIXTURE.put("StrovaUnstructuredGrid", f -> handle("StrovaGeometry", "UnstructuredGrid47",
                                                                   handle("StrovaGeometry", "Create_StrovaGeometry8", f.geometry, 7, 2,
                                                                          4, 4, 12, 1, 4, 1, 1, 1, 1, 1)));
    REACHED_FROM_FIXTURE.put("StrovaRadialGrid", f -> handle("StrovaGeometry", "RadialGrid48",
                                                             handle("StrovaGeometry", "Create_StrovaGeometry9", f.geometry, 8)));
    // What the fixture geometry makes when told where a surface and a wellbore cross it.
    REACHED_FROM_FIXTURE.put("StrovaStairSteppedFault", f -> {
      StrovaIJKCellPair pair = new StrovaIJKCellPair();
      pair.i2 = 1;
      call("StrovaGeometry", "SetStairSteppedSurface80", f.geometry, f.of("StrovaIJSurface"), new StrovaIJKCellPair[] {pair}, 1);
      return handle("StrovaGeometry", "StairStepsFor81", f.geometry, f.of("StrovaIJSurface"));
    });
    REACHED_FROM_FIXTURE.put("StrovaSurfaceToGrid", f -> {
      call("StrovaGeometry", "SetSurfaceIntersection84", f.geometry, f.of("StrovaIJSurface"), new int[] {0, 1}, new int[] {0, 1}, 2);
      return handle("StrovaGeometry", "IntersectionFor85", f.geometry, f.of("StrovaIJSurface"));
    });
    REACHED_FROM_FIXTURE.put("StrovaSurfaceCell", f -> {
      call("StrovaGeometry", "SetSurfaceIntersection87", f.geometry, f.of("StrovaIJSurface"), 0, 0, 0, 0, 0, new float[8]);
      return handle("StrovaGeometry", "NthSurfaceCell89", f.geometry, 0);
    });
    REACHED_FROM_FIXTURE.put("StrovaWellboreCell", f -> {
      call("StrovaGeometry", "SetWellboreIntersection95", f.geometry, f.of("StrovaWellbore"), 0, 0, 0);
      return handle("StrovaGeometry", "NthWellboreCell97", f.geometry, 0);
    });
    REACHED_FROM_FIXTURE.put("StrovaGeobodySurface", f -> {
      call("StrovaGeobodyVolume", "AddGeobodySurface0", f.of("StrovaGeobodyVolume"), f.of("StrovaSurface"), 0);
      return handle("StrovaGeobodyVolume", "NthGeobodySurface4", f.of("StrovaGeobodyVolume"), 0);
    });
    REACHED_FROM_FIXTURE.put("StrovaLookupItem", f -> f.of("StrovaLookupString"));
    // The stubs a trim edge gives out for its ends and its polyline.
    REACHED_FROM_FIXTURE.put("StrovaTrimVertexStub", f -> handle("StrovaTrimEdge", "StartingPointObj9", f.of("StrovaTrimEdge")));
    REACHED_FROM_FIXTURE.put("StrovaPolyLineStub", f -> handle("StrovaTrimEdge", "PolyLineObj11", f.of("StrovaTrimEdge")));
    REACHED_FROM_FIXTURE.put("StrovaWireframeStub", f -> f.of("StrovaPolyLineStub"));
    REACHED_FROM_FIXTURE.put("StrovaEdgeSetStub", f -> handle("StrovaSurface", "EdgesObj4", f.of("StrovaSurface")));
    REACHED_FROM_FIXTURE.put("StrovaPolyLineNodeBUG", f -> {
      call("StrovaPolyLineNode", "SetLayerValue21", f.of("StrovaPolyLineNode"), f.geometry, 0, 0.5f);
      return handle("StrovaPolyLineNode", "NthLayer23", f.of("StrovaPolyLineNode"), 0);
    });
    REACHED_FROM_FIXTURE.put("StrovaTrimLoopStub", f -> {
      // Only a surface's property keeps trim loops.
      long onSurface = handle("StrovaProperty", "Create_StrovaProperty6", f.of("StrovaSurface"), "sp", "type", "unit", 0,
                              -1f, null, 0, f.of("StrovaIJSurface"));
      call("StrovaProperty", "AddTrimLoop28", onSurface, f.of("StrovaTrimLoop"));
      return handle("StrovaProperty", "NthTrimLoop25", onSurface, 0);
    });
    REACHED_FROM_FIXTURE.put("StrovaWireframeOwner", f -> handle("StrovaWireframe", "Owner5", f.of("StrovaWireframe")));
  }

  // Every class of the package that has native methods, from the jar or directory of its
  // classes.
  static List<String> packageClasses()
  {
    if (packageClassList != null)
      return packageClassList;
    List<String> names = new ArrayList<>();
    try {
      Path where = Paths.get(StrovaObject.class.getProtectionDomain().getCodeSource().getLocation().toURI());
      String folder = "org/Strova/sjni/";
      if (Files.isDirectory(where)) {
        try (Stream<Path> files = Files.list(where.resolve(folder))) {
          files.forEach(file -> names.add(folder + file.getFileName()));
        }
      } else {
        try (JarFile jar = new JarFile(where.toFile())) {
          jar.stream().forEach(entry -> names.add(entry.getName()));
        }
      }
    } catch (IOException | URISyntaxException e) {
      throw new AssertionError("classes of the package", e);
    }
    List<String> classes = new ArrayList<>();
    for (String name : names)
      if (name.startsWith("org/Strova/sjni/") && name.endsWith(".class") && !name.contains("$") &&
          name.indexOf('/', "org/Strova/sjni/".length()) < 0) {
        String cls = name.substring("org/Strova/sjni/".length(), name.length() - ".class".length());
        if (!nativesOf(cls).isEmpty())
          classes.add(cls);
      }
    classes.sort(Comparator.naturalOrder());
    packageClassList = classes;
    return classes;
  }

  static List<String> packageClassList;

  // The classes beyond those of the object core, model, grid, property and typed arrays.
  static Stream<String> otherClasses()
  {
    List<String> core = Arrays.asList(CLASSES);
    return packageClasses().stream().filter(cls -> !core.contains(cls));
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
    sweepWithoutObject(cls, false);
  }

  // A constructor or static member of the rest of the package that takes no object and no
  // text may run without one; everything else is refused as above.
  static void sweepWithoutObject(String cls, boolean plainMayRun)
  {
    for (Method m : nativesOf(cls)) {
      Outcome outcome = invoke(m, arguments(m, 0L, Fill.NOTHING));
      Check defined = DEFINED_WITHOUT_OBJECT.get(cls + "." + m.getName());
      if (defined != null)
        defined.accept(outcome);
      else if (kindOf(m) == Kind.DESTRUCTOR)
        RETURNS_NORMALLY.accept(outcome); // a 0 handle deletes nothing
      else if (plainMayRun && kindOf(m) != Kind.MEMBER && !takesObjectOrText(m))
        assertTrue(outcome.thrown == null || outcome.refused(), m.getName() + ": " + describe(outcome));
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
    sweepWithNothing(cls);
  }

  static void sweepWithNothing(String cls)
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

  // The classes whose members are swept with a 0 handle only: Java makes no double property
  // and no native gives out a bit array, the two callback interfaces are made in native code
  // alone, and the validator's own sweep holds live objects of its classes. Every other class
  // with members has a live object in the fixture.
  static final List<String> WITHOUT_LIVE_OBJECT = Arrays.asList(
      "StrovaArrayDouble", "StrovaBitArray", "StrovaProgressReporter", "StrovaWireframeCallBack");

  @Test
  void everyClassWithMembersHasALiveObjectOrAReason()
  {
    Fixture fixture = new Fixture();
    List<String> left = new ArrayList<>();
    for (String cls : packageClasses())
      if (fixture.of(cls) == 0 && !ValidatorRobustnessTest.CLASSES.contains(cls) &&
          nativesOf(cls).stream().anyMatch(m -> kindOf(m) == Kind.MEMBER))
        left.add(cls);
    assertEquals(WITHOUT_LIVE_OBJECT, left);
  }

  @Test
  void everyNativeOfThePackageIsSwept()
  {
    int total = 0;
    for (String cls : packageClasses())
      total += nativesOf(cls).size();
    assertEquals(2374, total);
    assertTrue(packageClasses().containsAll(Arrays.asList(CLASSES)));
  }

  // The same three sweeps over the rest of the package.
  @ParameterizedTest(name = "{0}")
  @MethodSource("otherClasses")
  void withoutAnObjectEveryOtherNativeRefusesOrGivesItsDefinedResult(String cls)
  {
    sweepWithoutObject(cls, true);
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("otherClasses")
  void withNothingInTheArgumentsEveryOtherMemberRefusesOrGivesItsDefinedResult(String cls)
  {
    sweepWithNothing(cls);
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("otherClasses")
  void badArraysAndCountsNeverReachPastAnArrayOfAnotherClass(String cls)
  {
    sweepBadArrays(cls);
  }

  // A live object of its own and arrays that are empty, too short for the counts given, or
  // windows at negative offsets: whatever the member answers, it answers in Java.
  @ParameterizedTest(name = "{0}")
  @MethodSource("classes")
  void badArraysAndCountsNeverReachPastAnArray(String cls)
  {
    sweepBadArrays(cls);
  }

  static void sweepBadArrays(String cls)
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
        // The fixture's boxes span the whole grid: NODES values each.
        length("float box values", "StrovaArrayFragmentFloat", "SetValue4",
               f -> args(f.of("StrovaArrayFragmentFloat"), new float[NODES - 1]),
               f -> args(f.of("StrovaArrayFragmentFloat"), new float[NODES])),
        length("byte box values", "StrovaArrayFragmentByte", "SetValue3",
               f -> args(f.of("StrovaArrayFragmentByte"), new byte[NODES - 1]),
               f -> args(f.of("StrovaArrayFragmentByte"), new byte[NODES])),
        length("2-D vector box values", "StrovaArrayFragment2dVector", "SetValue3",
               f -> args(f.of("StrovaArrayFragment2dVector"), some(Strova2dVector[].class, NODES - 1)),
               f -> args(f.of("StrovaArrayFragment2dVector"), some(Strova2dVector[].class, NODES))),
        length("3-D vector box values", "StrovaArrayFragment3dVector", "SetValue3",
               f -> args(f.of("StrovaArrayFragment3dVector"), some(Strova3dVector[].class, NODES - 1)),
               f -> args(f.of("StrovaArrayFragment3dVector"), some(Strova3dVector[].class, NODES))),
        length("box window past the buffer", "StrovaArrayFragmentFloat", "AllValues3",
               f -> args(f.of("StrovaArrayFragmentFloat"), new float[14], 10, 5),
               f -> args(f.of("StrovaArrayFragmentFloat"), new float[15], 10, 5)),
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
               f -> args(f.geometry, "p", "t", "u", 0L, (char) 0, new char[NODES], 2)),
        length("surface Z values", "StrovaSurface", "Create_StrovaSurface1",
               f -> args(f.model, 0, 0L, 0f, 1f, 0, I, 0L, 0f, 1f, 0, J, -1f, new float[I * J - 1], 0),
               f -> args(f.model, 0, 0L, 0f, 1f, 0, I, 0L, 0f, 1f, 0, J, -1f, new float[I * J], 0)),
        length("surface coordinate blocks", "StrovaSurface", "Create_StrovaSurface3",
               f -> args(f.model, 0, 0, I, 0, J, -1f, new float[3 * I * J - 1], 0),
               f -> args(f.model, 0, 0, I, 0, J, -1f, new float[3 * I * J], 0)),
        length("IJ surface Z values", "StrovaIJSurface", "Create_StrovaIJSurface1",
               f -> args(f.of("StrovaSurface"), 0, 0L, 0f, 1f, 0, I, 0L, 0f, 1f, 0, J, -1f, new float[I * J - 1]),
               f -> args(f.of("StrovaSurface"), 0, 0L, 0f, 1f, 0, I, 0L, 0f, 1f, 0, J, -1f, new float[I * J])),
        length("IJ surface coordinate blocks", "StrovaIJSurface", "Create_StrovaIJSurface3",
               f -> args(f.of("StrovaSurface"), 0, 0, I, 0, J, -1f, new float[3 * I * J - 1]),
               f -> args(f.of("StrovaSurface"), 0, 0, I, 0, J, -1f, new float[3 * I * J])),
        length("reference surface Z values", "StrovaReferenceSurface", "Create_StrovaReferenceSurface1",
               f -> args(f.model, 0, 0f, 1f, 0, I, 0f, 1f, 0, J, -1f, new float[I * J - 1], 0),
               f -> args(f.model, 0, 0f, 1f, 0, I, 0f, 1f, 0, J, -1f, new float[I * J], 0)),
        length("section coordinate blocks", "StrovaSection", "Create_StrovaSection3",
               f -> args(0, "s", f.model, 0, 0, I, 0, J, -1f, new float[3 * I * J - 1]),
               f -> args(0, "s", f.model, 0, 0, I, 0, J, -1f, new float[3 * I * J])));
  }

  // A surface's axis that follows the third coordinate-system axis computes Z: the surface
  // reads no Z values, so an empty array is enough.
  @Test
  void aSurfaceWhoseAxisComputesZReadsNoZValues()
  {
    Fixture f = new Fixture();
    long zAxis = handle("StrovaCoordinateSystem", "Axis2", f.coordinateSystem, 2);
    long surface = handle("StrovaSurface", "Create_StrovaSurface1", f.model, 0, 0L, 0f, 1f, 0, I, zAxis, 5f, 2f, 0, J,
                          -1f, new float[0], 0);
    assertNotEquals(0L, surface);
    Method plain = nativeNamed("StrovaSurface", "Create_StrovaSurface1");
    assertRefusedAsMember("StrovaSurface", plain,
                          invoke(plain, f.model, 0, 0L, 0f, 1f, 0, I, 0L, 5f, 2f, 0, J, -1f, new float[0], 0));
  }

  // Indices the library would use unchecked: the first one outside the range is refused, the
  // last one inside runs.
  static Stream<LengthCase> indexCases()
  {
    return Stream.of(
        length("float grid column past I", "SKV2DArray", "Set1",
               f -> args(f.of("SKV2DArray"), 3, 0, 1f), f -> args(f.of("SKV2DArray"), 2, 0, 1f)),
        length("float grid row past J", "SKV2DArray", "Value2",
               f -> args(f.of("SKV2DArray"), 0, 2), f -> args(f.of("SKV2DArray"), 0, 1)),
        length("float grid negative column", "SKV2DArray", "Value2",
               f -> args(f.of("SKV2DArray"), -1, 1), f -> args(f.of("SKV2DArray"), 0, 1)),
        length("float box layer past K", "SKV3DArray", "Set1",
               f -> args(f.of("SKV3DArray"), 0, 0, 2, 1f), f -> args(f.of("SKV3DArray"), 1, 2, 1, 1f)),
        length("float box row past J", "SKV3DArray", "Value2",
               f -> args(f.of("SKV3DArray"), 0, 3, 0), f -> args(f.of("SKV3DArray"), 1, 2, 1)),
        length("fourth edge of a face", "StrovaTriangleFace", "CrossFace4",
               f -> args(f.of("StrovaTriangleFace"), 3), f -> args(f.of("StrovaTriangleFace"), 2)),
        length("edge before the first", "StrovaTriangleFace", "CrossFace4",
               f -> args(f.of("StrovaTriangleFace"), -1), f -> args(f.of("StrovaTriangleFace"), 0)),
        length("ninth stack of a split pillar", "StrovaPillar", "ZStack12",
               f -> args(f.of("StrovaPillar"), f.geometry, 8, new float[K]),
               f -> args(f.of("StrovaPillar"), f.geometry, 7, new float[K])),
        length("negative stack of a split pillar", "StrovaPillar", "ZStack12",
               f -> args(f.of("StrovaPillar"), f.geometry, -1, new float[K]),
               f -> args(f.of("StrovaPillar"), f.geometry, 0, new float[K])),
        length("coefficient past the control points", "StrovaPillar", "getYSplineCoefAt30",
               f -> args(pillarWithPoints(f, 2), 2), f -> args(pillarWithPoints(f, 2), 1)),
        length("negative coefficient", "StrovaPillar", "getXSplineCoefAt29",
               f -> args(pillarWithPoints(f, 1), -1), f -> args(pillarWithPoints(f, 1), 0)));
  }

  static long pillarWithPoints(Fixture f, int points)
  {
    long pillar = handle("StrovaPillar", "Create_StrovaPillar0");
    for (int n = 0; n < points; n++)
      call("StrovaPillar", "AddControlPoint19", pillar, 0f, 0f, (float) n);
    call("StrovaPillar", "rebuildSplineCoeffs20", pillar);
    return pillar;
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("indexCases")
  void anIndexOutsideItsRangeIsRefused(LengthCase c)
  {
    anArrayShortOfWhatTheLibraryReadsIsRefused(c);
  }

  @Test
  void floatGridsStoreAndReadAtTheirIndices()
  {
    long grid = handle("SKV2DArray", "Create_SKV2DArray0", 3, 2, new float[] {0, 1, 2, 3, 4, 5});
    assertEquals(5f, call("SKV2DArray", "Value2", grid, 2, 1));
    call("SKV2DArray", "Set1", grid, 0, 1, 9f);
    assertEquals(9f, call("SKV2DArray", "Value2", grid, 0, 1));
    call("SKV2DArray", "Delete_SKV2DArray", grid);
    long box = handle("SKV3DArray", "Create_SKV3DArray0", 2, 3, 2, null);
    call("SKV3DArray", "Set1", box, 1, 2, 1, 7f);
    assertEquals(7f, call("SKV3DArray", "Value2", box, 1, 2, 1));
    assertEquals(12, call("SKV3DArray", "ArrayLength4", box));
    call("SKV3DArray", "Delete_SKV3DArray", box);
  }

  // Natives that refuse every handle they are given without reading behind it: a face made
  // from an address of vertex pointers, which no Java value is, and deleting a bit array,
  // which its geometry owns.
  static Stream<String[]> refusedWhateverTheHandle()
  {
    return Stream.of(new String[] {"StrovaTriangleFace", "Create_StrovaTriangleFace1"},
                     new String[] {"StrovaBitArray", "Delete_StrovaBitArray"});
  }

  @ParameterizedTest(name = "{1}")
  @MethodSource("refusedWhateverTheHandle")
  void aNativeThatNoHandleCanServeRefusesEveryOne(String cls, String name)
  {
    Fixture f = new Fixture();
    Method m = nativeNamed(cls, name);
    for (long handle : new long[] {f.of("StrovaTriangleVertex"), f.geometry, 1L, -1L})
      assertRefusedAsMember(cls, m, invoke(m, handle));
    assertEquals(1f, (Float) call("StrovaTriangleVertex", "X3", f.of("StrovaTriangleVertex")));
  }

  // A 0 handle where none has a defined answer: false, and the object is left as it was.
  @Test
  void zeroHandlesWithADefinedAnswer()
  {
    Fixture f = new Fixture();
    long nodes = f.of("cSetStrovaPolyLineNode");
    assertEquals(false, call("cSetStrovaPolyLineNode", "AddTo2", nodes, 0L));
    assertEquals(0, call("cSetStrovaPolyLineNode", "Count8", nodes));
    assertEquals(true, call("cSetStrovaPolyLineNode", "AddTo2", nodes,
                            handle("StrovaPolyLineNode", "Create_StrovaPolyLineNode2", f.context, 1f, 2f, 3f)));
    assertEquals(1, call("cSetStrovaPolyLineNode", "Count8", nodes));
    long line = f.of("StrovaPolyLine");
    assertEquals(true, call("StrovaPolyLine", "Equals3", line, line));
    assertEquals(false, call("StrovaPolyLine", "Equals3", line, 0L));
    assertEquals(false, call("StrovaTrimEdge", "SurfaceOnEdge12", f.of("StrovaTrimEdge"), 0L));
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

  // A count past what an array or box holds, in a buffer large enough for it: the values
  // there are are copied, and the rest of the buffer is left as it was.
  static Stream<String[]> copiesOut()
  {
    return Stream.of(new String[] {"StrovaArrayFloat", "AllValues4"}, new String[] {"StrovaArrayInt", "AllValues4"},
                     new String[] {"StrovaArrayShort", "AllValues5"}, new String[] {"StrovaArrayByte", "AllValues5"},
                     new String[] {"StrovaArray2dVector", "AllValues4"}, new String[] {"StrovaArray3dVector", "AllValues4"},
                     new String[] {"StrovaArrayFragmentFloat", "AllValues3"});
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("copiesOut")
  void aCountPastTheValuesCopiesOnlyTheValues(String cls, String name) throws ReflectiveOperationException
  {
    Fixture fixture = new Fixture();
    Method m = nativeNamed(cls, name);
    Class<?> bufferType = m.getParameterTypes()[1];
    Class<?> element = bufferType.getComponentType();
    final int extra = 8;
    Object buffer = Array.newInstance(element, NODES + extra);
    for (int n = 0; n < NODES + extra; n++)
      Array.set(buffer, n, marked(element));
    call(cls, name, fixture.of(cls), buffer, 0, NODES + extra);
    for (int n = 0; n < NODES + extra; n++)
      assertEquals(n >= NODES, isMarked(Array.get(buffer, n)), cls + " at " + n);
  }

  // A value no array of the fixture holds: the arrays hold 0s, the box the null value -1.
  static Object marked(Class<?> element) throws ReflectiveOperationException
  {
    if (element == float.class)
      return 7f;
    if (element == int.class)
      return 7;
    if (element == char.class)
      return (char) 7;
    if (element == byte.class)
      return (byte) 7;
    Object record = element.getConstructor().newInstance();
    element.getField("coord1").setFloat(record, 7f);
    return record;
  }

  static boolean isMarked(Object value) throws ReflectiveOperationException
  {
    if (value instanceof Number)
      return ((Number) value).intValue() == 7;
    if (value instanceof Character)
      return (Character) value == 7;
    return value.getClass().getField("coord1").getFloat(value) == 7f;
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

  // The name list compares the name it is given with its own: a null text is refused before the
  // library sees it. A vertex takes a null name as an empty one.
  @Test
  void aNullTextIsRefusedBeforeTheLibrarySeesIt()
  {
    Fixture f = new Fixture();
    long pairs = f.of("cNameValuePair");
    call("cNameValuePair", "SetNameValuePair4", pairs, "a", "1");
    Method lookup = nativeNamed("cNameValuePair", "GetNameValuePair5");
    assertRefusedAsMember("cNameValuePair", lookup, invoke(lookup, pairs, (Object) null));
    assertEquals("1", call("cNameValuePair", "GetNameValuePair5", pairs, "a"));

    long vertex = f.of("StrovaVertex");
    assertEquals("v", call("StrovaVertex", "VertexName2", vertex));
    call("StrovaVertex", "SetVertexName3", vertex, (Object) null);
    assertEquals("", call("StrovaVertex", "VertexName2", vertex));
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
