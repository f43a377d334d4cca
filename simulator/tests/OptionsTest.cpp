/*
 * Checks how command lines become Options: which runs may replace the page's picture, what a bad
 * number's message says and when help is asked for. The cases go through Parsed, which builds an
 * argv as main would receive it.
 */
#include "Options.h"

#include <gmock/gmock.h>

namespace Simulator {
namespace {

// The pointers in argv lead into the strings of `arguments`, so they are collected only after the
// program's name has been inserted, which moves the strings.
Options Parsed(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "tarquen_simulate");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return Parse(static_cast<int>(argv.size()), argv.data());
}

std::filesystem::path PictureOf(const std::vector<std::string>& arguments) {
    return PicturePath(Parsed(arguments), "checkout");
}

TEST(Options, OnlyThePagesOwnRunsDrawThePagesPicture) {
    const std::filesystem::path page = "checkout/docs/balance.svg";
    const std::filesystem::path elsewhere = "checkout/build/balance.svg";
    EXPECT_EQ(PictureOf({"--seeds", "32"}), page);
    // Neither the order of the reactions nor the number of jobs matters, and the levels given are
    // the default ones.
    EXPECT_EQ(PictureOf({"--reactions", "1.2,0.3,0.6", "--jobs", "2", "--seeds", "32", "--levels", "100"}),
              page);
    // Without options the seeds are not the page's 32.
    EXPECT_EQ(PictureOf({}), elsewhere);
    EXPECT_EQ(PictureOf({"--seeds", "32", "--levels", "3"}), elsewhere);
    EXPECT_EQ(PictureOf({"--seeds", "32", "--reactions", "0.3,0.6"}), elsewhere);
    // A path given by hand wins over both places.
    EXPECT_EQ(PictureOf({"--levels", "3", "--picture", "mine.svg"}), "mine.svg");
}

TEST(Options, ABadNumberNamesItsOptionAndValue) {
    const std::vector<std::vector<std::string>> bad = {
        {"--seeds", "four"},       {"--seeds", "4x"},
        {"--levels", ""},          {"--levels", "1e9"},
        {"--jobs", "-"},           {"--seeds", "99999999999"},
        {"--reactions", "0.3,,1"}, {"--reactions", "0.3;0.6"},
    };
    for (const std::vector<std::string>& arguments : bad) {
        try {
            Parsed(arguments);
            // Reached only when Parse accepted the value, since a refusal jumps to the catch.
            ADD_FAILURE() << arguments[0] << " took \"" << arguments[1] << "\"";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(arguments[0] + " takes "));
            EXPECT_THAT(error.what(), testing::HasSubstr("\"" + arguments[1] + "\""));
        }
    }
}

TEST(Options, HelpAsksForNothingToBePlayed) {
    EXPECT_TRUE(Parsed({"--help"}).help);
    EXPECT_TRUE(Parsed({"--seeds", "0", "--help"}).help);
    EXPECT_FALSE(Parsed({"--seeds", "2", "--jobs", "3"}).help);
}

} // namespace
} // namespace Simulator
