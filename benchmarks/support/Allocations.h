#pragma once

#include <cstddef>

namespace Benchmarks {

/// How often this thread has called operator new so far.
std::size_t allocationCount();

} // namespace Benchmarks
