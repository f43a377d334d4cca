#pragma once

#include "engine/ports/Ports.h"

#include <cstdint>
#include <optional>

namespace Engine {

/// In bytes; 0 for whatever the platform cannot tell.
struct MemoryStatistics {
    std::int64_t system = 0;
    std::int64_t graphics = 0;

    // These are counted only while the profiler is enabled.
    std::int64_t graphicsDriverAllocated = 0;
    std::int64_t totalReserved = 0;
    std::int64_t totalAllocated = 0;
    std::int64_t totalUnusedReserved = 0;
    /// Of a managed heap, where the platform has one.
    std::int64_t scriptHeap = 0;
    std::int64_t profiledHeapUsed = 0;
    std::int64_t scriptHeapUsed = 0;
};

/// What the machine can tell about the cost of running the program.
class IStatistics {
public:
    virtual ~IStatistics() = default;

    /// Whether the program was compiled with its debugging checks.
    virtual bool debugBuild() const = 0;

    virtual bool profilerEnabled() const = 0;
    virtual void SetProfilerEnabled(bool enabled) = 0;
    virtual MemoryStatistics memory() const = 0;

    virtual int processorCount() const = 0;
    /// The processor time that all running processes have used; nothing where they cannot be listed.
    virtual std::optional<double> totalProcessorSeconds() const = 0;

    /// A steady clock for timing code, which moves on while that code runs.
    virtual double stopwatchSeconds() = 0;
};

} // namespace Engine
