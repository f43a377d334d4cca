/*
 * Measures how long scripts take in each frame, converts that time to CPU items, and holds it and
 * the prefab counts against their budgets. Two helper components added in Awake start and stop the
 * frame's stopwatch through the manager, and each recorded stop appends to a sliding list from
 * which the mean is taken. The stored CPU speed turns that mean into items. Simulated load is real
 * load: dummy items are run in Update, and prefab copies are instantiated under the main camera.
 */
#include "debug_tools/performance/PerformanceBudgetManager.h"

#include "core/build/BuildMode.h"
#include "engine/app/Time.h"
#include "engine/base/Excerpt.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "utils/Collections.h"
#include "utils/RandomUtils.h"

namespace VantorelTools {

namespace {

constexpr std::size_t FramesInMean = 100;
// Fixes the size of one CPU item. A change makes stored speeds and item budgets incomparable with
// new measurements.
constexpr int StepsPerItem = 100;

} // namespace

std::int64_t PerformanceBudgetManager::lastFrameScriptsElapsedMS() {
    const std::vector<std::int64_t>& frames = instance()._lastFramesScriptsElapsedMS;
    return frames.empty() ? 0 : frames.back();
}

float PerformanceBudgetManager::scriptsMSPerFrame() {
    const std::vector<std::int64_t>& frames = instance()._lastFramesScriptsElapsedMS;
    return frames.empty() ? 0 : Utils::Mean(frames, [](std::int64_t ms) { return static_cast<float>(ms); });
}

float PerformanceBudgetManager::GetCPUItemsSpent() {
    const auto& device = DebugPerformanceLocalSettings::instance();
    // Any comparison with this value is false, so the budget check stays quiet until a speed is
    // stored.
    if (!device.CPUSpeedKnown())
        return std::numeric_limits<float>::quiet_NaN();
    // Milliseconds become seconds, then items: a mean of 5 ms at 20000 items a second gives 100.
    return static_cast<float>(std::nearbyint(scriptsMSPerFrame() * 0.001 * device.CPUSpeed()));
}

void PerformanceBudgetManager::Awake() {
    BehaviourSingleton::Awake();
    _lastFramesScriptsElapsedMS.reserve(FramesInMean);
    object().AddComponent<CPUTimeMeasuringFirstBehaviour>();
    object().AddComponent<CPUTimeMeasuringLastBehaviour>();
}

void PerformanceBudgetManager::OnLastScriptFinishedFrame() {
    // Until a start has been seen there is no time to record.
    if (!_scriptsTotalSW)
        return;
    // The oldest time goes before the new one is added, which keeps the list at a hundred entries
    // with the newest at the back.
    if (_lastFramesScriptsElapsedMS.size() == FramesInMean)
        _lastFramesScriptsElapsedMS.erase(_lastFramesScriptsElapsedMS.begin());
    _lastFramesScriptsElapsedMS.push_back(
        static_cast<std::int64_t>(_scriptsTotalSW->elapsedSeconds() * 1000));
}

void PerformanceBudgetManager::DoDummyCPUOperation() {
    for (int step = 0; step < StepsPerItem; ++step) {
        const float x = std::sin(std::pow(std::sqrt(static_cast<float>(Utils::Random(10, 1000))), 2.4f));
        _dummyCount = x * x + x * 32 / (x / 3);
    }
}

void PerformanceBudgetManager::CalcCPUSpeed() {
    const Stopwatch stopwatch;
    std::int64_t runs = 0;
    // Counts whole items until a second has passed, then divides by the time really taken, since
    // the last item may overrun: 50000 runs in 1.25 seconds give 40000.
    for (; stopwatch.elapsedSeconds() < 1; ++runs)
        DoDummyCPUOperation();
    DebugPerformanceLocalSettings::instance().cpuSpeed = runs / stopwatch.elapsedSeconds();
}

void PerformanceBudgetManager::Update() {
    if (!BuildMode::develop() || !settings().performanceBudgetTracking)
        return;
    UpdatePreabs();
    UpdateCPUPerformance();
}

void PerformanceBudgetManager::UpdatePreabs() {
    if (_prefabsBudgetExceededErrorWritten)
        return;
    // The countdown starts at 0, so the first tracked frame already checks, and later checks wait
    // for the interval.
    _remainingToCheckPrefabs -= Time::deltaTime();
    if (_remainingToCheckPrefabs > 0)
        return;
    _remainingToCheckPrefabs = PrefabsCheckInterval;
    for (const auto& [name, count] : PerformancePrefab::shownCounts()) {
        // A name without a row has a budget of 0, so a single copy of it is a breach. The flag
        // does not end the loop: this pass still reports the other prefabs over budget, and only
        // later passes are skipped.
        if (const int budget = settings().GetBudget(name); count > budget) {
            Log::Error("prefab {0} count is {1} excedes budget {2}. Performance problems inbound", name,
                       count, budget);
            _prefabsBudgetExceededErrorWritten = true;
        }
    }
}

void PerformanceBudgetManager::UpdateCPUPerformance() {
    UpdateCPUPerformanceSimlation();
    UpdateErrorIfCPUBudgetExceeded();
}

void PerformanceBudgetManager::UpdateCPUPerformanceSimlation() {
    // Whatever number was typed, the game has to stay alive enough to be given another.
    constexpr double LongestSimulation = 1;
    const std::int64_t items = settings().CPUPerformanceSimulatedSpending;
    if (items <= 0)
        return;
    const Stopwatch stopwatch;
    for (std::int64_t item = 0; item < items && stopwatch.elapsedSeconds() < LongestSimulation; ++item)
        DoDummyCPUOperation();
}

void PerformanceBudgetManager::UpdateErrorIfCPUBudgetExceeded() {
    if (_cpuBudgetExceededErrorWritten)
        return;
    if (const float spent = GetCPUItemsSpent(); spent > settings().CPUPerformanceBudget) {
        _cpuBudgetExceededErrorWritten = true;
        Log::Error("CPU budget exceeded ({0}/{1})", spent, settings().CPUPerformanceBudget);
    }
}

void PerformanceBudgetManager::UpdateSimulatedPrefabs() {
    for (const PerformancePrefabBudget& row : settings().prefabsBudget)
        Simulate(row);
}

void PerformanceBudgetManager::Simulate(const PerformancePrefabBudget& row) {
    std::deque<Ref<PerformancePrefab>>& copies = _simulatedPrefabs[row.prefabName];
    // Drops references whose objects are gone, so that the sizes below count living copies only.
    std::erase_if(copies, std::logical_not());
    // Removes the oldest copies first. A negative count is treated as 0; otherwise the loop would
    // go on to take the front of an empty queue.
    for (; std::ssize(copies) > std::max(row.simulatedCount, 0); copies.pop_front())
        copies.front()->object().DestroyImmediate();

    const auto named = [&](const Ref<PerformancePrefab>& each) {
        return each && each->prefabName == row.prefabName;
    };
    const Ref<PerformancePrefab> prefab = Utils::Find(settings().performancePrefabsForSimulation, named);
    const Camera* camera = Camera::main();
    while (std::ssize(copies) < row.simulatedCount) {
        // Tested inside the loop, so a row that needs no new copies needs neither template nor
        // camera.
        if (!prefab || !camera)
            return Log::Error("prefab {0} cannot be simulated without {1}", Excerpt(row.prefabName),
                              prefab ? "a main camera" : "a template");
        copies.emplace_back(Instantiate(*prefab, &camera->object()));
    }

    for (const Ref<PerformancePrefab>& copy : copies) {
        // The offset is scaled together with the distance: with a dispersion of 0.1 and a distance
        // of 10, a copy lands within 1 unit of the point 10 units ahead of the camera.
        const Vector3 direction =
            Axis::Forward + Random::insideUnitSphere() * settings().prefabsSimulationDisp;
        copy->object().SetLocalPosition(direction * settings().prefabsSimulationDist);
    }
}

} // namespace VantorelTools
