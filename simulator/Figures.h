#pragma once

#include "Runs.h"

#include <iosfwd>
#include <span>

namespace Simulator {

/// Levels that are reported together, counted from 1.
struct Band {
    int first = 1;
    int last = 1;

    bool Contains(int level) const { return level >= first && level <= last; }
    std::string name() const;
};

/// What the runs measured, summed up by band and held against the targets of the balance.
class Figures {
public:
    /// The player whom the targets are set for, and the one who should rarely earn three stars.
    static constexpr double PromptReaction = 0.3;
    static constexpr double SlowReaction = 1.2;
    static constexpr double FirstLevelShortest = 8;
    static constexpr double FirstLevelLongest = 11;

    struct RaceCap {
        int level;
        double atMost;
    };
    /// The longest a race may take at the prompt reaction.
    static std::span<const RaceCap> RaceCaps();

    explicit Figures(std::vector<RunResult> results);

    /// Markdown tables, then one line for each target.
    void Print(std::ostream& out) const;
    /// Whether no target that the runs measured was missed. A target that speaks of levels or reaction times
    /// the runs did not play is not measured, and neither meets nor misses.
    bool targetsMet() const;

    /// Of the runs that raced, the reaction times in increasing order.
    std::vector<double> reactions() const;
    /// The mean over seeds of each level's race, from level 1.
    std::vector<double> MeanSeconds(double reaction) const;
    /// The balance earned by the end of each level, from level 1, without or with advertisements; with
    /// them, the middle one of the seeds.
    std::vector<double> Earned(bool ads) const;
    /// What the first n skins bought cost in all, n from 1.
    std::vector<double> SkinCosts() const;
    /// For each skin bought, the level whose win made it affordable; with advertisements the middle seed.
    std::vector<int> SkinLevels(bool ads) const;
    int levels() const { return _levels; }

private:
    enum class Verdict { met, missed, notMeasured };

    struct Target {
        std::string what;
        /// What was measured, or why nothing could be.
        std::string measured;
        Verdict verdict = Verdict::notMeasured;

        static Target Measured(std::string what, std::string measured, bool met) {
            return {std::move(what), std::move(measured), met ? Verdict::met : Verdict::missed};
        }
        static Target NotMeasured(std::string what, std::string why) {
            return {std::move(what), std::move(why), Verdict::notMeasured};
        }
    };

    /// Those that raced at that reaction time, or without one those that watched advertisements.
    std::vector<const RunResult*> Runs(std::optional<double> reaction) const;
    /// Those whose balance shows what winning pays, without or with advertisements.
    std::vector<const RunResult*> MoneyRuns(bool ads) const;
    std::vector<Target> Targets() const;
    /// Why a target about later levels than the runs reached is not measured.
    std::string LevelsPlayed() const;
    void AddRaceTargets(std::vector<Target>& targets) const;
    void AddStarTargets(std::vector<Target>& targets) const;
    void AddMoneyTargets(std::vector<Target>& targets) const;
    void AddSkinTargets(std::vector<Target>& targets) const;
    void PrintRaces(std::ostream& out) const;
    void PrintSkins(std::ostream& out) const;

    std::vector<RunResult> _results;
    std::vector<Band> _bands;
    int _levels = 0;
};

} // namespace Simulator
