#pragma once

#include "utils/Framework.h"

#include <cstdint>
#include <string>
#include <vector>

/// Sums the time spent in named sections of code.
namespace VantorelTools::StopWatchByName {

struct Row {
    std::string name;
    std::int64_t totalMs = 0;
    int count = 0;
};

void InitIfNeeded();
void Clear();

/// Starting a running section, or stopping one that is not running, is an InvalidOperationError.
void Start(const std::string& name);
void Stop(const std::string& name);
void StopStart(const std::string& nameToStop, const std::string& nameToStart);
bool IsStarted(const std::string& name);

/// -1 for a section that has never been stopped.
std::int64_t GetMs(const std::string& name);
/// A tick is 100 ns.
std::int64_t GetMS(std::int64_t ticks);

/// The longest first.
std::vector<Row> GetData();
void Log();

} // namespace VantorelTools::StopWatchByName
