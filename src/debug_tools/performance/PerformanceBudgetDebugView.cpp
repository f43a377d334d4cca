/*
 * Builds the budget label and applies typed edits to the simulated load. The label has two parts:
 * prefab counts and CPU speed are rebuilt when the view is enabled or an edit is applied, while
 * frame rate and CPU spending are appended anew in each Update. Edits go into the shared settings
 * object, and UpdateShownState then has the manager match its copies to them before the counts are
 * read.
 */
#include "debug_tools/performance/PerformanceBudgetDebugView.h"

#include "debug_tools/panel/ParseNumber.h"
#include "debug_tools/performance/PerformanceBudgetManager.h"
#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "utils/math/Numbers.h"
#include "utils/text/ShownText.h"

namespace VantorelTools {

namespace {

DebugPerformanceSettings& settings() {
    return DebugPerformanceSettings::instance();
}

// Ignores case, so "cpu" and "Cpu" match too: the typed characters are upper-cased before they are
// compared.
bool NamesProcessor(std::string_view name) {
    return std::ranges::equal(name, std::string_view("CPU"), {},
                              [](unsigned char ch) { return std::toupper(ch); });
}

} // namespace

float PerformanceBudgetDebugView::GetFrameMS() const {
    // Without a rate there is nothing to divide by. At 50 fps the result is 20.
    return fps->fpsFloat() > 0 ? 1000 / fps->fpsFloat() : 0;
}

void PerformanceBudgetDebugView::Awake() {
    if (!DebugPerformanceLocalSettings::instance().CPUSpeedKnown())
        PerformanceBudgetManager::instance().CalcCPUSpeed();
}

void PerformanceBudgetDebugView::UpdateShownState() {
    PerformanceBudgetManager::instance().UpdateSimulatedPrefabs();
    _shownStateString = "prefab shown count/budget (simulated count)\n";
    for (const auto& [name, count] : PerformancePrefab::shownCounts()) {
        // A counted name without a row gets an all-zero one, so three copies of it read "3/0 (0)".
        const PerformancePrefabBudget row = settings().GetPrefabSettings(name);
        _shownStateString +=
            fmt::format("{0} {1}/{2} ({3})\n", name, count, row.budgetCount, row.simulatedCount);
    }
    const double speed = DebugPerformanceLocalSettings::instance().CPUSpeed();
    _shownStateString += "CPU speed = " + Utils::ToStringWithSuffixes(speed) + " items/sec\n";
}

void PerformanceBudgetDebugView::Update() {
    const std::string frame =
        fmt::format("fps = {0}, dt = {1}ms\n", fps->fps(), Utils::RoundToInt(GetFrameMS()));
    const std::string processor =
        fmt::format("CPU {0}/{1} ({2})", PerformanceBudgetManager::GetCPUItemsSpent(),
                    settings().CPUPerformanceBudget, settings().CPUPerformanceSimulatedSpending);
    stateLabel->SetText(_shownStateString + frame + processor);
}

void PerformanceBudgetDebugView::OnApplySimulatedCountPressed() {
    // Parsed first, so a text that is no whole number throws before any setting is touched.
    const int count = ParseNumber<int>(prefabSimulatedCountInput->text());
    const std::string& name = prefabNameInput->text();
    const auto row = std::ranges::find(settings().prefabsBudget, name, &PerformancePrefabBudget::prefabName);
    // The processor's name is tested before the missing row, since it needs no row of its own. The
    // error branches return early and leave both settings and label as they were.
    if (NamesProcessor(name))
        settings().CPUPerformanceSimulatedSpending = count;
    else if (row == settings().prefabsBudget.end())
        return Log::Error("prefab {0} does not exist", Excerpt(name));
    else if (count < 0 || count > MaxSimulatedCount)
        return Log::Error("{0} copies cannot be simulated; the most is {1}", count, MaxSimulatedCount);
    else
        row->simulatedCount = count;
    UpdateShownState();
}

void PerformanceBudgetDebugView::OnSimulateAllBudgetPrefabs() {
    for (PerformancePrefabBudget& row : settings().prefabsBudget)
        row.simulatedCount = row.budgetCount;
    settings().CPUPerformanceSimulatedSpending = settings().CPUPerformanceBudget;
    UpdateShownState();
}

void PerformanceBudgetDebugView::OnApplySimulatedPrefabsDist() {
    settings().prefabsSimulationDist = ParseNumber<float>(prefabSimulatedDistanceInput->text());
    // Puts the new distance into effect, because the manager repositions its existing copies on
    // this call.
    UpdateShownState();
}

} // namespace VantorelTools
