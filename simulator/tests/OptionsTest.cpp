#include "Options.h"

#include <gmock/gmock.h>

namespace Simulator {
namespace {

std::filesystem::path PictureOf(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "tarquen_simulate");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return PicturePath(Parse(static_cast<int>(argv.size()), argv.data()), "checkout");
}

TEST(Options, OnlyThePagesOwnRunsDrawThePagesPicture) {
    const std::filesystem::path page = "checkout/docs/balance.svg";
    const std::filesystem::path elsewhere = "checkout/build/balance.svg";
    EXPECT_EQ(PictureOf({"--seeds", "32"}), page);
    EXPECT_EQ(PictureOf({"--reactions", "1.2,0.3,0.6", "--jobs", "2", "--seeds", "32", "--levels", "100"}),
              page);
    EXPECT_EQ(PictureOf({}), elsewhere);
    EXPECT_EQ(PictureOf({"--seeds", "32", "--levels", "3"}), elsewhere);
    EXPECT_EQ(PictureOf({"--seeds", "32", "--reactions", "0.3,0.6"}), elsewhere);
    EXPECT_EQ(PictureOf({"--levels", "3", "--picture", "mine.svg"}), "mine.svg");
}

} // namespace
} // namespace Simulator
