// Test-only: a replacement for the global operator new and new[] that fails on request.
// Preloaded ahead of everything else, it is the operator new that libsjni, the library
// and the standard library all call; the real allocation is the next definition in
// the lookup order (the standard library's, or the address sanitizer's).
// The trap is armed per thread, so the virtual machine's other threads never meet it.

#include <jni.h>

#include <dlfcn.h>

#include <cstddef>
#include <new>

namespace {

using Allocator = void *(*)(std::size_t);

// Allocations left before the one that fails on this thread; 0 when disarmed.
thread_local int countdown = 0;
// Allocations made on this thread since the count was last read.
thread_local long counted = 0;

Allocator Next(const char *symbol)
{
    void *found = dlsym(RTLD_NEXT, symbol);
    return reinterpret_cast<Allocator>(found);
}

void *Allocate(std::size_t size, Allocator &next, const char *symbol)
{
    counted++;
    if (countdown > 0 && --countdown == 0)
        throw std::bad_alloc();
    if (next == nullptr)
        next = Next(symbol);
    if (next == nullptr)
        throw std::bad_alloc();
    return next(size);
}

Allocator nextNew = nullptr;
Allocator nextNewArray = nullptr;

} // namespace

void *operator new(std::size_t size)
{
    return Allocate(size, nextNew, "_Znwm");
}

void *operator new[](std::size_t size)
{
    return Allocate(size, nextNewArray, "_Znam");
}

// The n-th allocation from now on this thread throws std::bad_alloc; 0 disarms.
extern "C" JNIEXPORT void JNICALL Java_org_Strova_sjni_test_FaultHooks_armBadAlloc(JNIEnv *, jclass, jint n)
{
    countdown = n > 0 ? n : 0;
}

// Whether the trap is still armed (the armed allocation has not happened yet).
extern "C" JNIEXPORT jboolean JNICALL Java_org_Strova_sjni_test_FaultHooks_armed(JNIEnv *, jclass)
{
    return countdown > 0 ? JNI_TRUE : JNI_FALSE;
}

// Allocations on this thread since the last call.
extern "C" JNIEXPORT jlong JNICALL Java_org_Strova_sjni_test_FaultHooks_takeAllocationCount(JNIEnv *, jclass)
{
    long n = counted;
    counted = 0;
    return static_cast<jlong>(n);
}
