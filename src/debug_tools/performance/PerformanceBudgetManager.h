#pragma once

#include "core/scene/BehaviourSingleton.h"
#include "debug_tools/performance/PerformanceBudgets.h"
#include "debug_tools/performance/Stopwatch.h"

#include <map>

namespace VantorelTools {

/// Times the scripts of each frame, reports the first breach of each kind of budget, and simulates load.
class PerformanceBudgetManager : public BehaviourSingleton<PerformanceBudgetManager> {
public:
    /// In seconds of scaled time.
    static constexpr float PrefabsCheckInterval = 3;

    static DebugPerformanceSettings& settings() { return DebugPerformanceSettings::instance(); }

    /// In whole milliseconds, and their mean over the last hundred frames.
    static std::int64_t lastFrameScriptsElapsedMS();
    static float scriptsMSPerFrame();
    /// Not a number until the CPU speed has been measured.
    static float GetCPUItemsSpent();

    /// One CPU item.
    void DoDummyCPUOperation();
    /// Blocks for a second.
    void CalcCPUSpeed();

    /// Brings the copies before the camera in line with the simulated counts, and scatters them anew.
    void UpdateSimulatedPrefabs();

    void OnFirstScriptStartedFrame() { _scriptsTotalSW.emplace(); }
    void OnLastScriptFinishedFrame();

private:
    void Awake() override;
    void OnEnable() override { UpdateSimulatedPrefabs(); }
    void Update() override;

    void UpdatePreabs();
    void UpdateCPUPerformance();
    void UpdateCPUPerformanceSimlation();
    void UpdateErrorIfCPUBudgetExceeded();
    void Simulate(const PerformancePrefabBudget& row);

    float _remainingToCheckPrefabs = 0;
    bool _prefabsBudgetExceededErrorWritten = false;
    bool _cpuBudgetExceededErrorWritten = false;
    std::optional<Stopwatch> _scriptsTotalSW;
    std::vector<std::int64_t> _lastFramesScriptsElapsedMS;
    /// Volatile, so that the workload cannot be optimised away.
    volatile float _dummyCount = 0;
    std::map<std::string, std::deque<Ref<PerformancePrefab>>> _simulatedPrefabs;

    BOOST_DESCRIBE_CLASS(PerformanceBudgetManager, (BehaviourSingleton<PerformanceBudgetManager>), (), (), ())
};

// Between them, these two enclose every other script of a frame.

class CPUTimeMeasuringFirstBehaviour : public Component {
    int executionOrder() const override { return std::numeric_limits<int>::min(); }
    void Update() override { PerformanceBudgetManager::instance().OnFirstScriptStartedFrame(); }

    BOOST_DESCRIBE_CLASS(CPUTimeMeasuringFirstBehaviour, (Component), (), (), ())
};

class CPUTimeMeasuringLastBehaviour : public Component {
    int executionOrder() const override { return std::numeric_limits<int>::max(); }
    void LateUpdate() override { PerformanceBudgetManager::instance().OnLastScriptFinishedFrame(); }

    BOOST_DESCRIBE_CLASS(CPUTimeMeasuringLastBehaviour, (Component), (), (), ())
};

} // namespace VantorelTools
