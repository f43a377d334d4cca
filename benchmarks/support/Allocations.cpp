#include "support/Allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t count = 0;
// The allocator's own tallies count the freed blocks that it keeps at hand for reuse as in use, so they move
// by tens of KiB without the program holding a byte more.
std::atomic<std::size_t> inUse = 0;
} // namespace

std::size_t Benchmarks::allocationCount() {
    return count;
}

std::size_t Benchmarks::heapInUse() {
    return inUse.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    ++count;
    if (void* memory = std::malloc(size)) {
        inUse.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed);
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    inUse.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
