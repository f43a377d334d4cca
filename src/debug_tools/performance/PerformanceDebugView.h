#pragma once

#include "debug_tools/panel/DebugPanelItemView.h"
#include "debug_tools/performance/PerformanceBudgetManager.h"

namespace VantorelTools {

/// The Performance tab; its tools are components inside its template.
class PerformanceDebugView : public KVZModuleDebugPanel {
public:
    std::string tab() const override { return "Performance"; }
    std::string module() const override { return "DEBUG_PERFORMANCE"; }
    bool wholeTab() const override { return true; }
    void OnDebugPanelAwake() override { PerformanceBudgetManager::EnsureExists(); }

    BOOST_DESCRIBE_CLASS(PerformanceDebugView, (KVZModuleDebugPanel), (), (), ())
};

/// Holds the frame-rate control in the common tab.
class TargetFrameRateDebugView : public KVZModuleDebugPanel {
public:
    std::string tab() const override { return CommonTab; }
    std::string module() const override { return "EDITOR_TOOLS"; }
    void OnDebugPanelAwake() override { PerformanceBudgetManager::EnsureExists(); }

    BOOST_DESCRIBE_CLASS(TargetFrameRateDebugView, (KVZModuleDebugPanel), (), (), ())
};

} // namespace VantorelTools
