#pragma once

#include "debug_tools/performance/TextOrRichText.h"

namespace VantorelTools {

/// A text of graphics, processor and memory figures.
class PerformanceStatsView : public Component {
public:
    static constexpr int bInMb = 1048576;
    /// Stands for a figure that the platform does not have.
    static constexpr const char* na = "N/A";

    TextOrRichText text;
    /// In real seconds.
    float updateInterval = 1;

    static std::string ShowBInMB(std::int64_t bytes);
    static bool profilerEnabled();

private:
    void Start() override;
    void Update() override;

    double _nextUpdateTime = 0;

    BOOST_DESCRIBE_CLASS(PerformanceStatsView, (Component), (text, updateInterval), (), ())
};

} // namespace VantorelTools
