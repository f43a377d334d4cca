#pragma once

#include "engine/ports/Statistics.h"

namespace Engine {

/// Figures from the C library and from /proc. Nothing is known here about graphics memory.
class LinuxStatistics final : public IStatistics {
public:
    bool debugBuild() const override;
    bool profilerEnabled() const override { return _profilerEnabled; }
    void SetProfilerEnabled(bool enabled) override { _profilerEnabled = enabled; }
    MemoryStatistics memory() const override;
    int processorCount() const override;
    std::optional<double> totalProcessorSeconds() const override;
    double stopwatchSeconds() override;

private:
    bool _profilerEnabled = false;
};

} // namespace Engine
