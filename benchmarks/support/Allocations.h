#pragma once

#include <cstddef>

namespace Benchmarks {

/// How often this thread has called operator new so far.
std::size_t allocationCount();

/// The bytes of the blocks that operator new has handed out, on any thread, and that are not deleted yet.
std::size_t heapInUse();

} // namespace Benchmarks
