package org.Strova.sjni.test;

// The allocation trap of the fault-hook library, which the fault run preloads so that its
// operator new is the one the native library calls. Outside that run the library is not
// loaded and available() is false.
public final class FaultHooks
{
  private static final boolean loaded = load();

  private FaultHooks()
  {
  }

  private static boolean load()
  {
    String path = System.getProperty("sjni.faulthooks");
    String preload = System.getenv("LD_PRELOAD");
    if (path == null || preload == null || !preload.contains(path))
      return false;
    System.load(path);
    return true;
  }

  public static boolean available()
  {
    return loaded;
  }

  /** The n-th operator new from now on, on the calling thread, throws std::bad_alloc. */
  public static native void armBadAlloc(int n);

  /** True while the armed allocation has not happened. */
  public static native boolean armed();

  /** Allocations on the calling thread since the last call. */
  public static native long takeAllocationCount();
}
