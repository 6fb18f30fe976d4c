/*
 * Stands in for seven C library file functions: each wrapper asks Faulted first and otherwise
 * calls the next definition, which dlsym finds once per wrapper. Arm restarts the count and picks
 * the call to hit, while FailAll takes precedence and fails calls without counting them. Disarm
 * ends both but leaves the count and the fired flag, so Count and Fired can be read afterwards.
 * The state is plain globals without a lock, and a forked child works on its own copy.
 */
#include "fault_layer.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <dlfcn.h>
#include <unistd.h>

namespace {

bool armed = false;
faults::Mode mode = faults::Mode::Fail;
long target = 0;
long counted = 0;
bool fired = false;
int failAll = 0;

template <typename F>
F Next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// True when this operation is to fail; does not return when it is to kill.
bool Faulted()
{
    if (failAll != 0) {
        errno = failAll;
        return true;
    }
    if (!armed)
        return false;
    // Equality makes the fault strike once: with target 3 the third call is hit, and the fourth
    // already runs normally.
    if (++counted != target)
        return false;
    fired = true;
    if (mode == faults::Mode::Kill)
        kill(getpid(), SIGKILL);
    errno = EIO;
    return true;
}

} // namespace

namespace faults {

void Arm(Mode m, long k)
{
    mode = m;
    target = k;
    counted = 0;
    fired = false;
    armed = true;
}

void FailAll(int error)
{
    failAll = error;
}

void Disarm()
{
    armed = false;
    failAll = 0;
}

long Count()
{
    return counted;
}

bool Fired()
{
    return fired;
}

} // namespace faults

extern "C" {

int rename(const char *from, const char *to)
{
    static auto real = Next<int (*)(const char *, const char *)>("rename");
    return Faulted() ? -1 : real(from, to);
}

int link(const char *from, const char *to)
{
    static auto real = Next<int (*)(const char *, const char *)>("link");
    return Faulted() ? -1 : real(from, to);
}

int unlink(const char *path)
{
    static auto real = Next<int (*)(const char *)>("unlink");
    return Faulted() ? -1 : real(path);
}

int remove(const char *path)
{
    static auto real = Next<int (*)(const char *)>("remove");
    return Faulted() ? -1 : real(path);
}

int fsync(int fd)
{
    static auto real = Next<int (*)(int)>("fsync");
    return Faulted() ? -1 : real(fd);
}

// A failed flush or close still releases the stream, as the C library's do
// when the device reports an error.
int fflush(FILE *stream)
{
    static auto real = Next<int (*)(FILE *)>("fflush");
    // A flush of all streams is passed on uncounted.
    if (stream == nullptr)
        return real(stream);
    bool fault = Faulted();
    int result = real(stream);
    return fault ? EOF : result;
}

int fclose(FILE *stream)
{
    static auto real = Next<int (*)(FILE *)>("fclose");
    bool fault = Faulted();
    int result = real(stream);
    if (fault) {
        errno = EIO;
        return EOF;
    }
    return result;
}
}
