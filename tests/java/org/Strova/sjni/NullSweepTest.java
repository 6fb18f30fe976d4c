package org.Strova.sjni;

import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.reflect.Array;
import java.lang.reflect.Constructor;
import java.lang.reflect.Executable;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.function.Function;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

// Every public method and constructor of the package that takes an object, called with null in
// one object argument at a time while every other argument is a live object of the model of
// every kind or a plain value: it answers with a value, does nothing, or raises a Java
// RuntimeException; a fault in native code ends the run. Each call gets the model freshly
// opened, so no call sees what another left. Runs in a virtual machine of its own (tag
// "nullsweep").
@Tag("nullsweep")
class NullSweepTest
{
  // Members the walk to the model's objects leaves alone: they change or make something.
  static final String[] CHANGING = {
      "Add", "Make", "Create", "Drop", "Delete", "Load", "Unload", "Set", "Register", "Archive", "Copy",
      "Clear", "Relink", "Reset", "Remove", "Insert", "Empty", "Accept", "Mark", "Retire", "Dispose",
      "Unarchive", "Rebuild", "rebuild", "Refine", "Split", "Release", "GetLock", "Check", "Vet", "dispose",
      "Relinquish", "Take", "Write", "Read", "Print", "print", "classify", "apply", "register", "unregister"};

  static boolean changes(String name)
  {
    for (String prefix : CHANGING)
      if (name.startsWith(prefix))
        return true;
    return false;
  }

  static boolean isObject(Class<?> type)
  {
    return SjniBaseClass.class.isAssignableFrom(type);
  }

  // The live objects reached from the model by members that only read: those of no argument
  // and the Nth members at 0, breadth first, a few of each class, in a fixed order.
  static final class Pool
  {
    final List<SjniBaseClass> objects = new ArrayList<>();
    final Set<String> seen = new HashSet<>();

    Pool(StrovaModel model)
    {
      add(model);
      add(model.Context());
      for (int next = 0; next < objects.size() && objects.size() < 600; next++) {
        SjniBaseClass from = objects.get(next);
        for (Method m : sorted(from.getClass().getMethods())) {
          if (Modifier.isStatic(m.getModifiers()) || !isObject(m.getReturnType()) || changes(m.getName()))
            continue;
          Object[] args;
          if (m.getParameterCount() == 0)
            args = new Object[0];
          else if (m.getParameterCount() == 1 && m.getParameterTypes()[0] == int.class && m.getName().startsWith("Nth"))
            args = new Object[] {0};
          else
            continue;
          try {
            Object found = m.invoke(from, args);
            if (found != null)
              add((SjniBaseClass) found);
          } catch (InvocationTargetException e) {
            // A member that refuses here gives nothing to the pool.
          } catch (IllegalAccessException e) {
            throw new AssertionError(m.toString(), e);
          }
        }
      }
    }

    // The objects of the robustness fixture, one of nearly every class, in a model of their own.
    Pool(RobustnessTest.Fixture fixture)
    {
      List<String> names = new ArrayList<>(fixture.handles.keySet());
      names.sort(Comparator.naturalOrder());
      for (String name : names)
        add(wrap(RobustnessTest.classNamed(name), fixture.handles.get(name)));
    }

    static SjniBaseClass wrap(Class<?> cls, long handle)
    {
      try {
        Constructor<?> c = cls.getDeclaredConstructor(long.class);
        c.setAccessible(true);
        return (SjniBaseClass) c.newInstance(handle);
      } catch (ReflectiveOperationException e) {
        throw new AssertionError(cls.getName(), e);
      }
    }

    void add(SjniBaseClass object)
    {
      if (object == null || object.nativeNdx == 0)
        return;
      String key = object.getClass().getName() + "@" + object.nativeNdx;
      long ofClass = objects.stream().filter(o -> o.getClass() == object.getClass()).count();
      if (ofClass < 3 && seen.add(key))
        objects.add(object);
    }

    // The first object of exactly that class, else the first of a subclass.
    SjniBaseClass of(Class<?> type)
    {
      for (SjniBaseClass o : objects)
        if (o.getClass() == type)
          return o;
      for (SjniBaseClass o : objects)
        if (type.isInstance(o))
          return o;
      return null;
    }
  }

  static Method[] sorted(Method[] methods)
  {
    Method[] copy = methods.clone();
    Arrays.sort(copy, Comparator.comparing(Method::toString));
    return copy;
  }

  // A plain value for an argument that is not an object: 0, false, the text "x", an empty
  // array, a new record.
  static Object plain(Class<?> type)
  {
    if (type.isPrimitive())
      return RobustnessTest.nothing(type);
    if (type == String.class)
      return "x";
    if (type.isArray())
      return Array.newInstance(type.getComponentType(), 0);
    try {
      return type.getConstructor().newInstance();
    } catch (ReflectiveOperationException e) {
      return null;
    }
  }

  // One call: which member, and which of its object arguments is null.
  record Call(Class<?> cls, Executable member, int nullAt)
  {
    @Override
    public String toString()
    {
      return member.toString() + " with argument " + nullAt + " null";
    }
  }

  static List<Call> calls()
  {
    List<Call> calls = new ArrayList<>();
    for (String name : RobustnessTest.packageClasses()) {
      Class<?> cls = RobustnessTest.classNamed(name);
      List<Executable> members = new ArrayList<>();
      for (Method m : sorted(cls.getDeclaredMethods()))
        if (Modifier.isPublic(m.getModifiers()) && !m.isSynthetic())
          members.add(m);
      Constructor<?>[] constructors = cls.getDeclaredConstructors();
      Arrays.sort(constructors, Comparator.comparing(Constructor::toString));
      for (Constructor<?> c : constructors)
        if (Modifier.isPublic(c.getModifiers()) && !Modifier.isAbstract(cls.getModifiers()))
          members.add(c);
      for (Executable member : members) {
        Class<?>[] types = member.getParameterTypes();
        for (int n = 0; n < types.length; n++)
          if (isObject(types[n]))
            calls.add(new Call(cls, member, n));
      }
    }
    return calls;
  }

  // What is left without a call, for the message: members whose own object or another
  // argument the model of every kind has no object for.
  final List<String> skipped = new ArrayList<>();

  // The call on a model opened afresh, or where that holds nothing to call it with, on a new
  // robustness fixture; false when neither does.
  boolean run(Call call, Function<Boolean, StrovaModel> open)
  {
    StrovaModel model = open.apply(true);
    try {
      return run(call, new Pool(model)) || run(call, new Pool(new RobustnessTest.Fixture()));
    } finally {
      model.dispose();
    }
  }

  boolean run(Call call, Pool pool)
  {
    Object receiver = null;
    if (call.member() instanceof Method m && !Modifier.isStatic(m.getModifiers())) {
      receiver = pool.of(call.cls());
      if (receiver == null)
        receiver = madeAlone(call.cls());
      if (receiver == null)
        return false;
    }
    Class<?>[] types = call.member().getParameterTypes();
    Object[] args = new Object[types.length];
    for (int n = 0; n < types.length; n++) {
      if (n == call.nullAt())
        args[n] = null;
      else if (isObject(types[n])) {
        // A set given to a member may become the member's: a new one, never one that
        // something of the model owns.
        args[n] = types[n].getSimpleName().startsWith("cSet") ? null : pool.of(types[n]);
        if (args[n] == null)
          args[n] = madeAlone(types[n]);
        if (args[n] == null)
          return false;
      } else
        args[n] = plain(types[n]);
    }
    try {
      if (call.member() instanceof Method m)
        m.invoke(receiver, args);
      else
        ((Constructor<?>) call.member()).newInstance(args);
    } catch (InvocationTargetException e) {
      Throwable thrown = e.getCause();
      assertTrue(thrown.getClass() == RuntimeException.class, call + " threw " + thrown);
    } catch (ReflectiveOperationException e) {
      throw new AssertionError(call.toString(), e);
    }
    return true;
  }

  // An object of a class the model does not hold, made by its constructor of no argument.
  static Object madeAlone(Class<?> cls)
  {
    if (Modifier.isAbstract(cls.getModifiers()))
      return null;
    try {
      Constructor<?> c = cls.getConstructor();
      return c.newInstance();
    } catch (ReflectiveOperationException e) {
      return null;
    }
  }

  @Test
  void nullInAnyObjectArgumentNeverReachesPastTheJavaLayer(@TempDir Path dir)
  {
    EveryKindModel written = EveryKindModel.write(dir, true, 36);
    List<Call> calls = calls();
    int made = 0;
    // A fault ends the machine before any report: with -Dsjni.nullsweep.trace each call is named first.
    boolean trace = System.getProperty("sjni.nullsweep.trace") != null;
    for (Call call : calls) {
      if (trace)
        System.err.println("call " + call);
      if (run(call, delayed -> written.open(false)))
        made++;
      else
        skipped.add(call.toString());
    }
    if (trace)
      System.err.println(made + " of " + calls.size() + " calls made; without objects: " + skipped);
    // The model of every kind holds an object of nearly every class: most calls are made.
    assertTrue(made > calls.size() * 3 / 4, made + " of " + calls.size() + " made; without objects: " + skipped);
  }
}
