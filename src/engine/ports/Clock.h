#pragma once

#include "engine/ports/Ports.h"

#include <chrono>

namespace Engine {

class IClock {
public:
    virtual ~IClock() = default;

    /// Seconds since an arbitrary moment; never goes back.
    virtual double realSeconds() const = 0;

    /// The wall clock, which the user may set to anything.
    virtual std::chrono::system_clock::time_point utcNow() const = 0;

    /// What to add to UTC to get the local time.
    virtual std::chrono::seconds utcOffset() const = 0;

    /// Blocks the main thread.
    virtual void Sleep(double seconds) = 0;
};

} // namespace Engine
