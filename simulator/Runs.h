#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Simulator {

/// One way of playing the levels from the first on a fresh device.
struct Run {
    std::uint64_t seed = 1;
    /// How long after it was due the player presses each fitting button. Without one the player does not
    /// race but wins at once, and watches the advertisement of every win window instead.
    std::optional<std::chrono::duration<double>> reaction;
    int levels = 100;

    bool watchesAds() const { return !reaction; }
    std::string name() const;
};

struct LevelResult {
    int level = 0;
    /// From the press of Play to the win, in game seconds; 0 for a level that was not raced.
    double seconds = 0;
    int stars = 0;
    /// What the win added to the balance.
    double reward = 0;
};

struct SkinPurchase {
    /// The level whose win made the skin affordable.
    int level = 0;
    double price = 0;
};

struct RunResult {
    Run run;
    std::vector<LevelResult> levels;
    std::vector<SkinPurchase> skins;
    /// The skins locked at the start.
    int lockedSkins = 0;
};

/// Reports what a run does as it goes, one line at a time.
class RunReport {
public:
    virtual ~RunReport() = default;
    virtual void Started(int lockedSkins) = 0;
    virtual void Level(const LevelResult& result) = 0;
    virtual void SkinBought(const SkinPurchase& purchase) = 0;
};

/// Plays the run on the real game; throws on an error that the game logs.
void Play(const Run& run, RunReport& report);

} // namespace Simulator
