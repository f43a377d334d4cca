/*
 * Measures elapsed seconds by subtracting a reading taken at construction from the statistics
 * port's current one.
 */
#pragma once

#include "engine/ports/Statistics.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Runs from its creation.
class Stopwatch {
public:
    double elapsedSeconds() const { return ports().statistics->stopwatchSeconds() - _start; }

private:
    double _start = ports().statistics->stopwatchSeconds();
};

} // namespace VantorelTools
