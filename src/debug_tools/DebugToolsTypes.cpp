#include "debug_tools/DebugToolsTypes.h"

#include "debug_tools/chroma_key/ObjectGroups.h"
#include "debug_tools/items/PlayPauseView.h"
#include "debug_tools/logs/LogsCapturer.h"
#include "debug_tools/panel/DebugPanel.h"
#include "debug_tools/performance/FramePacing.h"
#include "debug_tools/performance/PerformanceBudgetManager.h"
#include "engine/reflection/TypeRegistry.h"

namespace VantorelTools {

void RegisterDebugToolsTypes() {
    // By this namespace the script switch knows the tools outside the panel that must keep running.
    TypeScope tools("VantorelTools.DebugTools");
    tools.Add<DebugPanel, DebugPanelItemView, PlayPauseView, DebugStopTime, LogsCapturer, DebugSleeps,
              DisablableSceneObject>();
    tools.Add<PerformancePrefab, PerformanceBudgetManager, CPUTimeMeasuringFirstBehaviour,
              CPUTimeMeasuringLastBehaviour>();
    tools.Add<DebugPanelSettings, DebugPerformanceSettings, DebugPerformanceLocalSettings>();
}

} // namespace VantorelTools
