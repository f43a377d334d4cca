/*
 * Gathers its figures anew at each call from sysconf, the allocator and the stat files under
 * /proc. What cannot be read becomes 0, 1 processor or an empty result, depending on the figure,
 * and does not throw an error of its own.
 */
#include "platform/desktop/LinuxStatistics.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

/// The user and system time of one process, in clock ticks; 0 for one that has gone.
double ProcessTicks(const std::filesystem::path& folder) {
    // After the name come the state and ten more numbers, then the user time and the system time.
    constexpr int FieldsBeforeUserTime = 11;
    std::string line;
    // For a process that has gone the line stays empty; rfind then gives npos, npos + 1 wraps to
    // 0, and both times keep their 0.
    std::getline(std::ifstream(folder / "stat"), line);
    // The process's name stands in parentheses and may hold anything.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string skipped;
    for (int i = 0; i < FieldsBeforeUserTime; ++i)
        fields >> skipped;
    std::uint64_t user = 0;
    std::uint64_t system = 0;
    fields >> user >> system;
    return static_cast<double>(user) + static_cast<double>(system);
}

} // namespace

bool LinuxStatistics::debugBuild() const {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

MemoryStatistics LinuxStatistics::memory() const {
    // sysconf gives -1 for an unknown figure, which max turns into 0 pages.
    MemoryStatistics memory{.system = std::max(sysconf(_SC_PHYS_PAGES), 0L) * sysconf(_SC_PAGESIZE)};
    if (_profilerEnabled) {
        const struct mallinfo2 heap = mallinfo2();
        // Blocks mapped on their own (hblkhd) lie outside the arena and are in use, so they count
        // in both sums. With an arena of 10, 7 of it used, and 5 mapped: 15 reserved, 12
        // allocated, 3 unused.
        memory.totalReserved = heap.arena + heap.hblkhd;
        memory.totalAllocated = heap.uordblks + heap.hblkhd;
        memory.totalUnusedReserved = heap.fordblks;
    }
    return memory;
}

int LinuxStatistics::processorCount() const {
    return std::max(sysconf(_SC_NPROCESSORS_ONLN), 1L);
}

// Sums the ticks of the processes alive now, so the total can fall between two calls when one
// ends. 250 ticks at 100 a second make 2.5 seconds.
std::optional<double> LinuxStatistics::totalProcessorSeconds() const {
    std::error_code error;
    double ticks = 0;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        if (std::isdigit(static_cast<unsigned char>(entry->path().filename().string().front())))
            ticks += ProcessTicks(entry->path());
    }
    return error ? std::nullopt : std::optional(ticks / sysconf(_SC_CLK_TCK));
}

double LinuxStatistics::stopwatchSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace Engine
