#pragma once

#include "debug_tools/performance/PerformanceSwitches.h"
#include "debug_tools/performance/ShowFPS.h"
#include "engine/ui/controls/InputField.h"

namespace VantorelTools {

/// Shows the budgets with what is used of them, and edits the simulated load for the rest of the run.
class PerformanceBudgetDebugView : public Component {
public:
    static constexpr int MaxSimulatedCount = 10'000;

    Ref<ShowFPS> fps;
    Ref<DebugBehavioursPerformance> scripts;
    Ref<Text> stateLabel;
    /// The name of a template, or "CPU".
    Ref<InputField> prefabNameInput;
    Ref<InputField> prefabSimulatedCountInput;
    Ref<InputField> prefabSimulatedDistanceInput;

    /// 0 until the counter has a rate.
    float GetFrameMS() const;
    void UpdateShownState();

    void OnApplySimulatedCountPressed();
    /// Loads the scene exactly to its budgets.
    void OnSimulateAllBudgetPrefabs();
    void OnApplySimulatedPrefabsDist();

private:
    void Awake() override;
    void OnEnable() override { UpdateShownState(); }
    void Update() override;

    /// The part of the label that changes only with the simulation.
    std::string _shownStateString;

    BOOST_DESCRIBE_CLASS(PerformanceBudgetDebugView, (Component),
                         (fps, scripts, stateLabel, prefabNameInput, prefabSimulatedCountInput,
                          prefabSimulatedDistanceInput),
                         (), ())
};

} // namespace VantorelTools
