/*
 * Keeps one shared table of named sections, with running ones stored by start tick and finished
 * ones by summed ticks and count. Start adds a running entry, and Stop turns it into a finished
 * one, so starts and stops of a name must alternate. All times come from a single stopwatch in the
 * table.
 */
#include "debug_tools/performance/StopWatchByName.h"

#include "debug_tools/performance/Stopwatch.h"
#include "engine/base/Static.h"
#include "utils/Collections.h"
#include "utils/text/PrintCollection.h"

#include <map>

namespace VantorelTools::StopWatchByName {

namespace {

constexpr std::int64_t TicksPerMs = 10'000;

struct Total {
    std::int64_t ticks = 0;
    int count = 0;
};

struct Table {
    Stopwatch sw;
    std::map<std::string, Total> finished;
    std::map<std::string, std::int64_t> started;

    // 0.0025 s is 25,000 ticks, which GetMS cuts down to 2 ms. Sums are kept in ticks so that
    // short runs are not lost to that rounding.
    std::int64_t now() const { return std::llround(sw.elapsedSeconds() * 1000 * TicksPerMs); }
};

Static<Table> table;

} // namespace

void InitIfNeeded() {
    *table;
}

void Clear() {
    table->finished.clear();
    table->started.clear();
}

void Start(const std::string& name) {
    if (!table->started.emplace(name, table->now()).second)
        throw InvalidOperationError("the stopwatch {0} is running already", name);
}

void Stop(const std::string& name) {
    // Taking the entry out is what allows the name to be started again.
    const auto start = table->started.extract(name);
    if (!start)
        throw InvalidOperationError("the stopwatch {0} is not running", name);
    Total& total = table->finished[name];
    total = {total.ticks + table->now() - start.mapped(), total.count + 1};
}

void StopStart(const std::string& nameToStop, const std::string& nameToStart) {
    // If this throws, the second section is not started.
    Stop(nameToStop);
    Start(nameToStart);
}

bool IsStarted(const std::string& name) {
    return table->started.contains(name);
}

std::int64_t GetMs(const std::string& name) {
    const auto found = table->finished.find(name);
    return found == table->finished.end() ? -1 : GetMS(found->second.ticks);
}

std::int64_t GetMS(std::int64_t ticks) {
    return ticks / TicksPerMs;
}

std::vector<Row> GetData() {
    std::vector<Row> rows;
    for (const auto& [name, total] : table->finished)
        rows.push_back({name, GetMS(total.ticks), total.count});
    Utils::SortBy(rows, &Row::totalMs, true);
    return rows;
}

void Log() {
    const auto line = [](const Row& row) {
        return fmt::format("{0} {1}s x{2}", row.name, row.totalMs / 1000.0, row.count);
    };
    // Qualified, because the plain name means this function here.
    Engine::Log::Write(LogType::Log,
                       Utils::PrintCollection(GetData(), {.separator = "\n", .toString = line}));
}

} // namespace VantorelTools::StopWatchByName
