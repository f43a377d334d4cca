#include "Options.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Simulator {

namespace {

constexpr int PageSeeds = 32;

constexpr const char* Usage =
    "options: --levels 100 --seeds 4 --reactions 0.3,0.6,1.2 --jobs 5 --picture file.svg";

std::vector<double> NumbersIn(const std::string& list) {
    std::vector<double> numbers;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        numbers.push_back(std::stod(item));
    return numbers;
}

std::vector<double> Sorted(std::vector<double> values) {
    std::ranges::sort(values);
    return values;
}

} // namespace

bool Options::playsThePage() const {
    const Options page{.seeds = PageSeeds};
    return levels == page.levels && seeds == page.seeds && Sorted(reactions) == page.reactions;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc)
            throw std::invalid_argument(fmt::format("{0} needs a value; {1}", name, Usage));
        const std::string value = argv[++i];
        if (name == "--reactions")
            options.reactions = NumbersIn(value);
        else if (name == "--seeds")
            options.seeds = std::stoi(value);
        else if (name == "--levels")
            options.levels = std::stoi(value);
        else if (name == "--jobs")
            options.jobs = std::max(1, std::stoi(value));
        else if (name == "--picture")
            options.picture = value;
        else
            throw std::invalid_argument(fmt::format("unknown option {0}; {1}", name, Usage));
    }
    if (options.levels < 1 || options.seeds < 1 ||
        std::ranges::any_of(options.reactions, [](double r) { return !(r >= 0); }))
        throw std::invalid_argument(
            fmt::format("play at least one level and one seed, never early; {0}", Usage));
    return options;
}

std::filesystem::path PicturePath(const Options& options, const std::filesystem::path& checkout) {
    if (options.picture)
        return *options.picture;
    return checkout / (options.playsThePage() ? "docs" : "build") / "balance.svg";
}

} // namespace Simulator
