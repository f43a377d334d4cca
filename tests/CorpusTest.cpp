#include "../fuzz/Targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(FuzzCorpus, ReplaysWithoutAFinding) {
    const auto corpus = std::filesystem::path(TARQUEN_TESTS_FOLDER) / "../fuzz/corpus";
    for (const auto& [name, target] : Fuzzing::targets()) {
        for (const auto& file : std::filesystem::directory_iterator(corpus / name)) {
            std::ostringstream input;
            input << std::ifstream(file.path(), std::ios::binary).rdbuf();
            EXPECT_NO_THROW(target(input.view())) << file.path();
        }
    }
}

} // namespace
