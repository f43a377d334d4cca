#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Simulator {

/// What the simulator is asked to play, and where its picture goes.
struct Options {
    std::vector<double> reactions{0.3, 0.6, 1.2};
    int seeds = 4;
    int levels = 100;
    int jobs = 5;
    /// The file named by --picture, if one was.
    std::optional<std::filesystem::path> picture;
    /// --help asks for the usage and for nothing to be played.
    bool help = false;

    /// Whether these are the runs whose figures and picture docs/balance.md shows: how many processes play
    /// them does not change a figure.
    bool playsThePage() const;
};

/// The options, each with its default.
extern const char* const Usage;

/// Reads the command line; throws std::invalid_argument, with the usage, on what it cannot play.
Options Parse(int argc, char** argv);

/// Where the picture goes: the one that --picture names, else the page's own for the page's runs, else one
/// under build/, so that a partial run never overwrites what the page shows. Defaults are in the checkout.
std::filesystem::path PicturePath(const Options& options, const std::filesystem::path& checkout);

} // namespace Simulator
