/*
 * Gives the engine its real time, wall-clock time, zone offset and sleep.
 */
#pragma once

#include "engine/ports/Clock.h"

namespace Engine {

class SystemClock final : public IClock {
public:
    double realSeconds() const override;
    std::chrono::system_clock::time_point utcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds utcOffset() const override;
    void Sleep(double seconds) override;

private:
    // Steady, so changing the computer's date does not make realSeconds jump.
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace Engine
