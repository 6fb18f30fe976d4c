// Counts the heap of a benchmark program: the live bytes as the allocator hands
// them out (usable size of each block), the live blocks, and the most bytes
// live since the peak was last reset. Replaces the global operator new and
// delete, so include it in one source file of a program only. It can also
// note the sizes of the blocks asked for, in order, for an allocation floor.

#ifndef BENCH_HEAP_COUNTER_HPP
#define BENCH_HEAP_COUNTER_HPP

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<long long> liveBytes{0};
std::atomic<long long> liveBlocks{0};
std::atomic<long long> peakBytes{0};

// While sizesTaken is set, the sizes asked for are noted there, up to
// sizesRoom of them (a plain array, so that noting allocates nothing).
std::size_t *sizesTaken = nullptr;
std::size_t sizesRoom = 0;
std::size_t sizesCount = 0;

void *Allocate(std::size_t size)
{
    void *p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    if (sizesTaken != nullptr && sizesCount < sizesRoom)
        sizesTaken[sizesCount++] = size;
    long long now = liveBytes += static_cast<long long>(malloc_usable_size(p));
    liveBlocks++;
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}

void Release(void *p)
{
    if (p == nullptr)
        return;
    liveBytes -= static_cast<long long>(malloc_usable_size(p));
    liveBlocks--;
    std::free(p);
}

} // namespace

void *operator new(std::size_t size)
{
    return Allocate(size);
}
void *operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void *p) noexcept
{
    Release(p);
}
void operator delete[](void *p) noexcept
{
    Release(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    Release(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    Release(p);
}

#endif
