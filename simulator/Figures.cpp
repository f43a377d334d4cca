/*
 * Turns the results of simulated runs into figures on race times, stars, rewards and skins, and
 * holds them against fixed targets. The constructor takes over the results and derives from them
 * the highest level played and the bands of levels. Runs and MoneyRuns choose which runs a figure
 * rests on, further helpers reduce those to means, medians and running totals, and the Add methods
 * judge targets as met, missed or not measured. Targets works all of this out afresh on each call,
 * for targetsMet as well as for Print, which writes Markdown tables and a list.
 */
#include "Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>

namespace Simulator {

namespace {

// Each pair is a level and the most seconds that its race may take at PromptReaction: level 10 in
// at most 16 s.
constexpr Figures::RaceCap Caps[] = {{10, 16}, {20, 20}, {50, 32}, {100, 50}};
// Shares of races from 0 to 1; they are multiplied by 100 only for display.
constexpr double PromptThreeStarsAtLeast = 0.9;
constexpr double SlowThreeStarsAtMost = 1.0 / 3;
constexpr int SecondSkinBy = 6;
constexpr int MostLevelsBetweenSkins = 12;
constexpr int LastSkinFrom = 20;
constexpr int LastSkinBy = 80;

// A band ends just before the next start, and the last one at the highest level played. 30 levels
// give 1, 2-3, 4-10, 11-20 and 21-30; no levels give no bands.
std::vector<Band> BandsUpTo(int levels) {
    std::vector<Band> bands;
    const int starts[] = {1, 2, 4, 11, 21, 51, 101, 201, 501};
    for (std::size_t i = 0; i < std::size(starts) && starts[i] <= levels; ++i) {
        const int next = i + 1 < std::size(starts) ? starts[i + 1] : levels + 1;
        bands.push_back({starts[i], std::min(next - 1, levels)});
    }
    return bands;
}

// An empty list gives NaN, so that a missing figure can still be passed on and printed.
double Mean(const std::vector<double>& values) {
    return values.empty() ? NAN
                          : std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

// Sorts its own copy. Of an even number of values it takes the higher of the two in the middle, so
// that the result is a value that occurred: 3, 5, 8 and 9 give 8. An empty list gives NaN.
double Middle(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? NAN : values[values.size() / 2];
}

// Reactions are floating-point seconds, so they are matched to within a millionth and not bit for
// bit.
bool Near(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

constexpr const char* NoRace = "no race played";

std::string NoRaceAt(double reaction) {
    return fmt::format("no race at {0} s", reaction);
}

} // namespace

std::span<const Figures::RaceCap> Figures::RaceCaps() {
    return Caps;
}

std::string Band::name() const {
    return first == last ? fmt::format("{0}", first) : fmt::format("{0}-{1}", first, last);
}

Figures::Figures(std::vector<RunResult> results) : _results(std::move(results)) {
    // Runs may differ in length and the longest one sets _levels, which is why a level has to be
    // checked against a run's own size before it is looked up there.
    for (const RunResult& result : _results)
        _levels = std::max(_levels, static_cast<int>(result.levels.size()));
    _bands = BandsUpTo(_levels);
}

// Without a reaction this gives the runs that have none, not all runs. The pointers lead into
// _results, so they must not outlive this object.
std::vector<const RunResult*> Figures::Runs(std::optional<double> reaction) const {
    std::vector<const RunResult*> runs;
    for (const RunResult& result : _results) {
        const auto& ran = result.run.reaction;
        if (reaction ? ran && Near(ran->count(), *reaction) : !ran)
            runs.push_back(&result);
    }
    return runs;
}

// Gives each reaction once, in ascending order. Of those that are Near one another, the first
// found stands for the rest.
std::vector<double> Figures::reactions() const {
    std::vector<double> found;
    for (const RunResult& result : _results)
        if (result.run.reaction &&
            std::ranges::none_of(found, [&](double r) { return Near(r, result.run.reaction->count()); }))
            found.push_back(result.run.reaction->count());
    std::ranges::sort(found);
    return found;
}

// Index 0 holds level 1. A level is averaged over the runs that reached it, so high levels may
// rest on fewer runs, and a level that none of these runs reached gives NaN.
std::vector<double> Figures::MeanSeconds(double reaction) const {
    std::vector<double> means;
    for (int level = 1; level <= _levels; ++level) {
        std::vector<double> seconds;
        for (const RunResult* run : Runs(reaction))
            if (level <= static_cast<int>(run->levels.size()))
                seconds.push_back(run->levels[level - 1].seconds);
        means.push_back(Mean(seconds));
    }
    return means;
}

// The runs with advertisements are those without a reaction; the others are joined in ascending
// order of reaction. SkinCosts and AddSkinTargets take the front of that list, which is therefore
// a run with the shortest reaction.
std::vector<const RunResult*> Figures::MoneyRuns(bool ads) const {
    if (ads)
        return Runs(std::nullopt);
    std::vector<const RunResult*> runs;
    for (const double reaction : reactions())
        std::ranges::copy(Runs(reaction), std::back_inserter(runs));
    return runs;
}

// Gives the median over the runs of all the reward earned up to each level: a single run with
// rewards of 10, 12 and 15 gives 10, 22 and 37.
std::vector<double> Figures::Earned(bool ads) const {
    std::vector<double> earned;
    for (int level = 1; level <= _levels; ++level) {
        std::vector<double> totals;
        for (const RunResult* run : MoneyRuns(ads)) {
            // A run that ended earlier keeps its final total for the levels after it, instead of
            // dropping out of the median.
            const int counted = std::min(level, static_cast<int>(run->levels.size()));
            totals.push_back(std::transform_reduce(run->levels.begin(), run->levels.begin() + counted, 0.0,
                                                   std::plus{},
                                                   [](const LevelResult& r) { return r.reward; }));
        }
        earned.push_back(Middle(totals));
    }
    return earned;
}

// Running totals of the prices in the order of purchase, taken from the first run alone: prices of
// 100 and 250 give 100 and 350.
std::vector<double> Figures::SkinCosts() const {
    std::vector<double> costs;
    const auto runs = MoneyRuns(false);
    if (!runs.empty())
        for (const SkinPurchase& purchase : runs.front()->skins)
            costs.push_back((costs.empty() ? 0 : costs.back()) + purchase.price);
    return costs;
}

// Gives the median level at which each further skin was bought, for as long as every run bought
// one. Runs with 5, 4 and 6 purchases give 4 levels, because the fifth is missing from one of
// them.
std::vector<int> Figures::SkinLevels(bool ads) const {
    std::vector<int> levels;
    const auto runs = MoneyRuns(ads);
    for (std::size_t skin = 0;; ++skin) {
        std::vector<double> found;
        for (const RunResult* run : runs)
            if (skin < run->skins.size())
                found.push_back(run->skins[skin].level);
        // Without runs the first comparison is 0 < 0 and would never end the loop, hence the
        // second.
        if (found.size() < runs.size() || runs.empty())
            return levels;
        levels.push_back(static_cast<int>(Middle(found)));
    }
}

std::string Figures::LevelsPlayed() const {
    if (_levels <= 2)
        return _levels == 1 ? "only level 1 played" : "only levels 1 and 2 played";
    return fmt::format("only levels 1 to {0} played", _levels);
}

void Figures::AddRaceTargets(std::vector<Target>& targets) const {
    const auto prompt = Runs(PromptReaction);
    // Takes the time of one level from each prompt run and lets `fits` judge the shortest and the
    // longest, so a single run out of bounds misses the target. When there is no time to judge,
    // the reason given is either that no run has this reaction or that the runs stopped before the
    // level.
    const auto levelTarget = [&](int level, std::string what, auto fits) {
        std::vector<double> seconds;
        for (const RunResult* run : prompt)
            if (level <= static_cast<int>(run->levels.size()))
                seconds.push_back(run->levels[level - 1].seconds);
        if (seconds.empty())
            return Target::NotMeasured(std::move(what),
                                       prompt.empty() ? NoRaceAt(PromptReaction) : LevelsPlayed());
        const double shortest = std::ranges::min(seconds);
        const double longest = std::ranges::max(seconds);
        return Target::Measured(std::move(what), fmt::format("{0:.1f} to {1:.1f} s", shortest, longest),
                                fits(shortest, longest));
    };

    targets.push_back(levelTarget(1,
                                  fmt::format("level 1 in {0} to {1} s at {2} s", FirstLevelShortest,
                                              FirstLevelLongest, PromptReaction),
                                  [](double shortest, double longest) {
                                      return shortest >= FirstLevelShortest && longest <= FirstLevelLongest;
                                  }));
    // A cap concerns the longest time alone, so the shortest is passed but not looked at.
    for (const auto& [level, atMost] : RaceCaps())
        targets.push_back(
            levelTarget(level, fmt::format("level {0} in at most {1} s", level, atMost),
                        [atMost = atMost](double, double longest) { return longest <= atMost; }));

    const std::string growth = "each band longer than the one before";
    // Growth needs two bands to compare.
    if (prompt.empty() || _bands.size() < 2) {
        targets.push_back(
            Target::NotMeasured(growth, prompt.empty() ? NoRaceAt(PromptReaction) : LevelsPlayed()));
        return;
    }
    const auto means = MeanSeconds(PromptReaction);
    std::string bandMeans;
    bool growing = true;
    // Starting from 0 lets the first band pass with any positive mean.
    double previous = 0;
    for (const Band& band : _bands) {
        // Levels count from 1 and indexes from 0, so band 4-10 takes the indexes 3 to 9. This is a
        // mean of level means: each level weighs the same, however many runs reached it.
        const double mean = Mean({means.begin() + band.first - 1, means.begin() + band.last});
        growing = growing && mean > previous;
        previous = mean;
        bandMeans += fmt::format("{0}{1:.1f}", bandMeans.empty() ? "" : ", ", mean);
    }
    targets.push_back(Target::Measured(growth, bandMeans + " s", growing));
}

void Figures::AddStarTargets(std::vector<Target>& targets) const {
    // Pools the races of all runs with this reaction, so a longer run weighs more. 45 races with
    // three stars out of 50 give a share of 0.9, which just meets the target for the prompt
    // reaction.
    const auto starTarget = [&](double reaction, std::string what, auto fits) {
        int three = 0;
        int all = 0;
        for (const RunResult* run : Runs(reaction))
            for (const LevelResult& level : run->levels) {
                three += level.stars == 3;
                ++all;
            }
        // Also keeps the division below from dividing by zero.
        if (!all)
            return Target::NotMeasured(std::move(what), NoRaceAt(reaction));
        const double share = static_cast<double>(three) / all;
        return Target::Measured(std::move(what), fmt::format("{0:.1f} %", share * 100), fits(share));
    };
    targets.push_back(starTarget(PromptReaction,
                                 fmt::format("three stars on at least {0:.0f} % at {1} s",
                                             PromptThreeStarsAtLeast * 100, PromptReaction),
                                 [](double share) { return share >= PromptThreeStarsAtLeast; }));
    // Here the share is a ceiling, where the prompt target is a floor: slow play must not earn
    // three stars too often.
    targets.push_back(starTarget(
        SlowReaction,
        fmt::format("three stars on at most {0:.1f} % at {1} s", SlowThreeStarsAtMost * 100, SlowReaction),
        [](double share) { return share <= SlowThreeStarsAtMost; }));
}

void Figures::AddMoneyTargets(std::vector<Target>& targets) const {
    const std::string what = "the reward grows with the level";
    const auto moneyRuns = MoneyRuns(false);
    // Two levels are the least that can show growth, and the subtraction at the end of this method
    // needs two totals as well.
    if (moneyRuns.empty() || _levels < 2) {
        targets.push_back(Target::NotMeasured(what, moneyRuns.empty() ? NoRace : LevelsPlayed()));
        return;
    }
    // Growth is strict and has to hold within every run: rewards of 10, 12 and 12 miss the target.
    bool rewardGrows = true;
    for (const RunResult* run : moneyRuns)
        for (std::size_t i = 1; i < run->levels.size(); ++i)
            rewardGrows = rewardGrows && run->levels[i].reward > run->levels[i - 1].reward;
    // These are running totals, so the figure for the last level is the difference of the last
    // two: 10, 22 and 37 give 15.
    const auto earned = Earned(false);
    targets.push_back(Target::Measured(what,
                                       fmt::format("{0:.0f} on level 1, {1:.0f} on level {2}", earned.front(),
                                                   earned.back() - earned[earned.size() - 2], _levels),
                                       rewardGrows));
}

void Figures::AddSkinTargets(std::vector<Target>& targets) const {
    const std::string second =
        fmt::format("without advertisements, the second skin by level {0}", SecondSkinBy);
    const std::string between = fmt::format("at most {0} levels between two skins", MostLevelsBetweenSkins);
    const std::string last =
        fmt::format("the last skin between levels {0} and {1}", LastSkinFrom, LastSkinBy);
    const auto moneyRuns = MoneyRuns(false);
    if (moneyRuns.empty()) {
        for (const std::string& what : {second, between, last})
            targets.push_back(Target::NotMeasured(what, NoRace));
        return;
    }

    // Only skins that every run bought count here, while the number to buy is read from the first
    // run.
    const auto skins = SkinLevels(false);
    const std::size_t skinsToBuy = moneyRuns.front()->lockedSkins;
    const bool allBought = skins.size() == skinsToBuy;
    const std::string bought = fmt::format("{0} of {1} bought", skins.size(), skinsToBuy);
    // A skin that a shorter run did not reach may still come in time: only what the run reached is measured.
    const std::string boughtSoFar = fmt::format("{0} by level {1}, the last played", bought, _levels);

    // The first purchase is the second skin, as PrintSkins numbers them too. With no purchase, the
    // target is missed once level 6 has been played or nothing is left to buy; before that it
    // stays open.
    if (!skins.empty())
        targets.push_back(
            Target::Measured(second, fmt::format("level {0}", skins.front()), skins.front() <= SecondSkinBy));
    else if (allBought || _levels >= SecondSkinBy)
        targets.push_back(Target::Measured(second, "never", false));
    else
        targets.push_back(Target::NotMeasured(second, boughtSoFar));

    // adjacent_difference copies the first value as it is, so gaps[0] is a level and the search
    // starts behind it. Purchases on levels 5, 12 and 20 give 5, 7 and 8, of which 8 is the
    // widest. Fewer than two purchases have no gap and give 0.
    std::vector<int> gaps;
    std::adjacent_difference(skins.begin(), skins.end(), std::back_inserter(gaps));
    const int widest = gaps.size() > 1 ? *std::max_element(gaps.begin() + 1, gaps.end()) : 0;
    // The levels played since the last skin bought, without the next one.
    const int waited = skins.empty() ? 0 : _levels - skins.back();
    // A gap that is too wide stays a miss however long the runs go on, and once everything is
    // bought no further gap can come. Otherwise the wait since the last purchase may already
    // decide: with a skin on level 20 and 32 levels played, the next comes on level 33 at the
    // earliest, a gap of 13.
    if (widest > MostLevelsBetweenSkins || allBought)
        targets.push_back(Target::Measured(between, fmt::format("at most {0}", widest),
                                           !skins.empty() && widest <= MostLevelsBetweenSkins));
    else if (!skins.empty() && waited >= MostLevelsBetweenSkins)
        targets.push_back(Target::Measured(
            between, fmt::format("none in the {0} levels after level {1}", waited, skins.back()), false));
    else
        targets.push_back(Target::NotMeasured(between, boughtSoFar));

    // The last skin can be judged when all are bought, or when level 80 has been played without
    // that, since any later purchase comes too late.
    if (allBought)
        targets.push_back(
            Target::Measured(last, skins.empty() ? bought : fmt::format("level {0}", skins.back()),
                             !skins.empty() && skins.back() >= LastSkinFrom && skins.back() <= LastSkinBy));
    else if (_levels >= LastSkinBy)
        targets.push_back(Target::Measured(last, bought, false));
    else
        targets.push_back(Target::NotMeasured(last, boughtSoFar));
}

// The order of these calls is the order in which Print lists the targets.
std::vector<Figures::Target> Figures::Targets() const {
    std::vector<Target> targets;
    AddRaceTargets(targets);
    AddStarTargets(targets);
    AddMoneyTargets(targets);
    AddSkinTargets(targets);
    return targets;
}

// Targets that were not measured do not count as missed, so short runs, or no runs at all, can
// still pass.
bool Figures::targetsMet() const {
    return std::ranges::none_of(Targets(),
                                [](const Target& target) { return target.verdict == Verdict::missed; });
}

// Each reaction adds two columns. The header and the rule below it grow in the same loop, because
// a Markdown table needs the same number of cells in both.
void Figures::PrintRaces(std::ostream& out) const {
    const auto reactionList = reactions();
    std::string header = "| levels |";
    std::string rule = "|---|";
    for (const double reaction : reactionList) {
        header += fmt::format(" race at {0} s | three stars |", reaction);
        rule += "---|---|";
    }
    out << header << " reward |\n" << rule << "---|\n";
    for (const Band& band : _bands) {
        std::string row = fmt::format("| {0} |", band.name());
        for (const double reaction : reactionList) {
            std::vector<double> seconds;
            int three = 0;
            for (const RunResult* run : Runs(reaction))
                for (const LevelResult& level : run->levels)
                    if (band.Contains(level.level)) {
                        seconds.push_back(level.seconds);
                        three += level.stars == 3;
                    }
            // `seconds` has one entry for each race in the band, so its size is also the count for
            // the share of three stars. It is empty when no run with this reaction reached the
            // band; min and max need at least one value, so the cells then show NaN.
            row += fmt::format(" {0:.1f} s ({1:.1f} to {2:.1f}) | {3:.0f} % |", Mean(seconds),
                               seconds.empty() ? NAN : std::ranges::min(seconds),
                               seconds.empty() ? NAN : std::ranges::max(seconds),
                               seconds.empty() ? NAN : 100.0 * three / seconds.size());
        }
        std::vector<double> rewards;
        for (const RunResult* run : MoneyRuns(false))
            for (const LevelResult& level : run->levels)
                if (band.Contains(level.level))
                    rewards.push_back(level.reward);
        out << row
            << (rewards.empty() ? std::string(" |")
                                : fmt::format(" {0:.0f} to {1:.0f} |", std::ranges::min(rewards),
                                              std::ranges::max(rewards)))
            << "\n";
    }
}

void Figures::PrintSkins(std::ostream& out) const {
    const auto costs = SkinCosts();
    const auto without = SkinLevels(false);
    const auto with = SkinLevels(true);
    out << "| skin | price | affordable on level, without advertisements | with them |\n|---|---|---|---|\n";
    // The rows follow the purchases of the first run without advertisements. A dash marks a skin
    // that not every run of its column bought.
    for (std::size_t skin = 0; skin < costs.size(); ++skin) {
        // Undoes the running total: costs of 100 and 350 give a price of 250 for the second row.
        const double price = costs[skin] - (skin ? costs[skin - 1] : 0);
        out << fmt::format("| {0} | {1:.0f} | {2} | {3} |\n", skin + 2, price,
                           skin < without.size() ? std::to_string(without[skin]) : "-",
                           skin < with.size() ? std::to_string(with[skin]) : "-");
    }
}

void Figures::Print(std::ostream& out) const {
    PrintRaces(out);
    // Blank lines keep the two tables and the list apart in Markdown.
    out << "\n";
    PrintSkins(out);
    out << "\n";
    // For a target that was not measured, `measured` holds the reason instead of a figure.
    for (const Target& target : Targets())
        if (target.verdict == Verdict::notMeasured)
            out << fmt::format("- {0}: not measured, {1}\n", target.what, target.measured);
        else
            out << fmt::format("- {0}: {1}, {2}\n", target.what, target.measured,
                               target.verdict == Verdict::met ? "met" : "MISSED");
}

} // namespace Simulator
