/*
 * Keeps one shared count of enabled copies for each prefab name and finds budget rows by name. A
 * copy uses its current prefabName both when it is enabled and when it is disabled, so the name
 * must stay the same in between.
 */
#include "debug_tools/performance/PerformanceBudgets.h"

#include "utils/Collections.h"

namespace VantorelTools {

namespace {

Static<PerformancePrefab::Counts> counts;

// Adds a missing name at 0. The reference holds only until the next name is added, which may move
// the entries.
int& CountOf(const std::string& name) {
    const auto found = std::ranges::find(*counts, name, &std::pair<std::string, int>::first);
    return (found == counts->end() ? counts->emplace_back(name, 0) : *found).second;
}

} // namespace

const PerformancePrefab::Counts& PerformancePrefab::shownCounts() {
    return *counts;
}

int PerformancePrefab::GetCount(std::string_view name) {
    return Utils::Find(*counts, [&](const auto& count) { return count.first == name; }).second;
}

void PerformancePrefab::OnEnable() {
    ++CountOf(prefabName);
}

void PerformancePrefab::OnDisable() {
    --CountOf(prefabName);
}

PerformancePrefabBudget DebugPerformanceSettings::GetPrefabSettings(std::string_view name) const {
    return Utils::Find(prefabsBudget,
                       [&](const PerformancePrefabBudget& row) { return row.prefabName == name; });
}

} // namespace VantorelTools
