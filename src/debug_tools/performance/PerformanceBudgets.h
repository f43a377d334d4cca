#pragma once

#include "core/settings/SettingsScriptable.h"
#include "engine/scene/Component.h"

namespace VantorelTools {

/// On the root of a budgeted template: counts the copies that are enabled.
class PerformancePrefab : public Component {
public:
    using Counts = std::vector<std::pair<std::string, int>>;

    std::string prefabName;

    /// In the order in which the templates first appeared.
    static const Counts& shownCounts();
    static int GetCount(std::string_view name);

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(PerformancePrefab, (Component), (prefabName), (), ())
};

struct PerformancePrefabBudget {
    std::string prefabName;
    /// The most copies that may be shown at once.
    int budgetCount = 0;
    /// How many extra copies are placed before the camera.
    int simulatedCount = 0;

    BOOST_DESCRIBE_CLASS(PerformancePrefabBudget, (), (prefabName, budgetCount, simulatedCount), (), ())
};

/// Processor budgets are in CPU items: runs of a fixed workload, which mean the same on every device.
class DebugPerformanceSettings : public SettingsScriptable<DebugPerformanceSettings> {
public:
    /// Checks and simulation run only with this set, and only in develop builds.
    bool performanceBudgetTracking = false;
    std::vector<PerformancePrefabBudget> prefabsBudget;
    /// Spent in addition in every frame.
    std::int64_t CPUPerformanceSimulatedSpending = 0;
    /// How far simulated copies scatter, as a fraction of their distance from the camera.
    float prefabsSimulationDisp = 0.1f;
    float prefabsSimulationDist = 10;
    std::vector<Ref<PerformancePrefab>> performancePrefabsForSimulation;
    std::int64_t CPUPerformanceBudget = 0;

    /// All zero for a template without a row.
    PerformancePrefabBudget GetPrefabSettings(std::string_view name) const;
    int GetBudget(std::string_view name) const { return GetPrefabSettings(name).budgetCount; }

    BOOST_DESCRIBE_CLASS(DebugPerformanceSettings, (SettingsScriptable<DebugPerformanceSettings>),
                         (performanceBudgetTracking, prefabsBudget, CPUPerformanceSimulatedSpending,
                          prefabsSimulationDisp, prefabsSimulationDist, performancePrefabsForSimulation,
                          CPUPerformanceBudget),
                         (), ())
};

class DebugPerformanceLocalSettings : public SettingsScriptable<DebugPerformanceLocalSettings> {
public:
    /// CPU items a second on this device.
    double cpuSpeed = -1;

    bool CPUSpeedKnown() const { return cpuSpeed > 0; }
    double CPUSpeed() const { return cpuSpeed; }

    bool inRepository() const override { return false; }

    BOOST_DESCRIBE_CLASS(DebugPerformanceLocalSettings, (SettingsScriptable<DebugPerformanceLocalSettings>),
                         (cpuSpeed), (), ())
};

} // namespace VantorelTools
