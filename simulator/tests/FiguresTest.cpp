#include "Figures.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>

namespace Simulator {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int LockedSkins = 8;

/// The runs of a balance that meets every target: races 0.3 s longer each level, three stars unless the
/// player is a second late, a reward 5 more each level and a skin every six levels from level 4.
std::vector<RunResult> Played(const std::vector<double>& reactions, int levels) {
    std::vector<RunResult> results;
    const auto play = [&](std::optional<double> reaction) {
        RunResult& result =
            results.emplace_back(RunResult{.run = {.levels = levels}, .lockedSkins = LockedSkins});
        if (reaction)
            result.run.reaction = std::chrono::duration<double>(*reaction);
        for (int level = 1; level <= levels; ++level)
            result.levels.push_back({.level = level,
                                     .seconds = reaction ? 10 + 0.3 * level : 0,
                                     .stars = reaction && *reaction < 1 ? 3 : 1,
                                     .reward = 15.0 + 5 * level});
        for (int skin = 0; skin < LockedSkins && 4 + 6 * skin <= levels; ++skin)
            result.skins.push_back({.level = 4 + 6 * skin, .price = 100.0 + 180 * skin});
    };
    for (const double reaction : reactions)
        play(reaction);
    play(std::nullopt);
    return results;
}

std::string Report(const Figures& figures) {
    std::ostringstream out;
    figures.Print(out);
    return out.str();
}

int Count(const std::string& text, const std::string& part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

TEST(Figures, WhatARunDidNotPlayIsNotMeasuredAndFailsNothing) {
    struct Case {
        std::vector<double> reactions;
        int levels;
        int notMeasured;
    };
    for (const auto& [reactions, levels, notMeasured] : {
             Case{{0.3, 0.6, 1.2}, 100, 0},
             // Neither the prompt nor the slow player: no race or star target, but all the money ones.
             Case{{0.2, 0.5}, 150, 8},
             // Too few levels for skins: only the reward is measured.
             Case{{0.6}, 3, 11},
             // Up to level 15: not the later caps, the slow stars or the skins still to come.
             Case{{0.3}, 15, 6},
         }) {
        const Figures figures(Played(reactions, levels));
        const std::string report = Report(figures);
        SCOPED_TRACE(report);
        EXPECT_TRUE(figures.targetsMet());
        EXPECT_EQ(Count(report, ": not measured, "), notMeasured);
        EXPECT_THAT(report, Not(HasSubstr("MISSED")));
        EXPECT_THAT(report, Not(HasSubstr("nan")));
    }
    EXPECT_THAT(Report(Figures(Played({0.6}, 3))),
                HasSubstr("- level 10 in at most 16 s: not measured, no race at 0.3 s\n"));
    EXPECT_THAT(Report(Figures(Played({0.3}, 15))),
                HasSubstr("- level 20 in at most 20 s: not measured, only levels 1 to 15 played\n"));
}

TEST(Figures, AMissedTargetThatWasMeasuredFailsFullAndPartialRunsAlike) {
    struct Case {
        std::vector<double> reactions;
        int levels;
        std::function<void(RunResult&)> change;
        std::string line;
    };
    const auto slowLevel = [](int level, double seconds) {
        return [=](RunResult& result) {
            if (result.run.reaction)
                result.levels[level - 1].seconds = seconds;
        };
    };
    for (const auto& [reactions, levels, change, line] : {
             Case{{0.3, 0.6, 1.2},
                  100,
                  slowLevel(20, 21),
                  "- level 20 in at most 20 s: 21.0 to 21.0 s, MISSED\n"},
             Case{{0.3}, 15, slowLevel(10, 17), "- level 10 in at most 16 s: 17.0 to 17.0 s, MISSED\n"},
             // A run that stops buying after four skins, long enough to show that the fifth came too late.
             Case{{0.6},
                  90,
                  [](RunResult& result) { result.skins.resize(4); },
                  "- at most 12 levels between two skins: none in the 68 levels after level 22, MISSED\n"},
         }) {
        auto results = Played(reactions, levels);
        std::ranges::for_each(results, change);
        const Figures figures(std::move(results));
        EXPECT_THAT(Report(figures), HasSubstr(line));
        EXPECT_FALSE(figures.targetsMet()) << line;
    }
}

} // namespace
} // namespace Simulator
