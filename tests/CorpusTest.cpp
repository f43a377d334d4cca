#include "../fuzz/Targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace {

const std::filesystem::path corpus = std::filesystem::path(TARQUEN_TESTS_FOLDER) / "../fuzz/corpus";

std::string Contents(const std::filesystem::path& file) {
    std::ostringstream input;
    input << std::ifstream(file, std::ios::binary).rdbuf();
    return input.str();
}

TEST(FuzzCorpus, ReplaysWithoutAFinding) {
    for (const auto& [name, target] : Fuzzing::targets()) {
        for (const auto& file : std::filesystem::directory_iterator(corpus / name))
            EXPECT_NO_THROW(target(Contents(file.path()))) << file.path();
    }
}

// Else the save target would pass over them, and fuzzing would start from nothing that the game plays.
TEST(FuzzCorpus, EverySaveThatTheGameWroteReachesTheGame) {
    for (const auto& file : std::filesystem::directory_iterator(corpus / "save")) {
        // What the fuzzer found keeps the name that it gave it.
        const std::string name = file.path().filename();
        const auto found = [&](std::string_view prefix) { return name.starts_with(prefix); };
        if (std::ranges::none_of(std::array{"crash-", "leak-", "oom-", "slow-unit-", "timeout-"}, found)) {
            EXPECT_TRUE(Fuzzing::SaveReachesTheGame(Contents(file.path()))) << name;
        }
    }
}

} // namespace
