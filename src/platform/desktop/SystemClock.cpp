/*
 * Answers clock queries from the standard library and the C time functions, counting elapsed time
 * from the moment the clock object was made.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>
#include <thread>

namespace Engine {

double SystemClock::realSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

std::chrono::seconds SystemClock::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included, so 7200 for UTC+2.
    return std::chrono::seconds(local.tm_gmtoff);
}

void SystemClock::Sleep(double seconds) {
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace Engine
