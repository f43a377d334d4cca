/*
 * Turns the command line into Options and settles where the picture is written. Parse walks the
 * arguments once, reads numbers strictly, and checks their ranges after the last one. Bad input
 * throws std::invalid_argument with Usage in the message. When no file was named, PicturePath
 * relies on playsThePage to choose between docs and build.
 */
#include "Options.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace Simulator {

const char* const Usage =
    "options: --levels 100 --seeds 4 --reactions 0.3,0.6,1.2 --jobs 5 --picture file.svg";

namespace {

constexpr int PageSeeds = 32;

/// The whole of `text` as a number, or nothing: "4x" is no more a number than "x" is.
template <class Number>
std::optional<Number> NumberIn(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so the end is compared too. Empty
    // text, a leading space or plus, and a number out of range all give nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

int WholeNumber(std::string_view name, const std::string& value) {
    if (const std::optional<int> number = NumberIn<int>(value))
        return *number;
    throw std::invalid_argument(
        fmt::format("{0} takes a whole number, not \"{1}\"; {2}", name, value, Usage));
}

std::vector<double> NumbersIn(std::string_view name, const std::string& list) {
    std::vector<double> numbers;
    std::istringstream in(list);
    // A comma at the end adds no item, but two in a row give an empty one, which throws.
    for (std::string item; std::getline(in, item, ',');) {
        const std::optional<double> number = NumberIn<double>(item);
        if (!number)
            throw std::invalid_argument(
                fmt::format("{0} takes numbers separated by commas, not \"{1}\"; {2}", name, list, Usage));
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<double> Sorted(std::vector<double> values) {
    std::ranges::sort(values);
    return values;
}

} // namespace

bool Options::playsThePage() const {
    // Sorting makes 1.2,0.3,0.6 count as the page's, provided the default list itself stays in
    // increasing order. A repeated time does not match.
    const Options page{.seeds = PageSeeds};
    return levels == page.levels && seeds == page.seeds && Sorted(reactions) == page.reactions;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--help") {
            options.help = true;
            return options;
        }
        // Taken only once the option is known, so that an unknown one is called so, with or without a value.
        const auto value = [&] {
            if (i + 1 >= argc)
                throw std::invalid_argument(fmt::format("{0} needs a value; {1}", name, Usage));
            // Moving i on keeps the loop from reading the value as an option, even one that begins
            // with dashes.
            return std::string(argv[++i]);
        };
        // A repeated option replaces the earlier value. Jobs below 1 are raised to 1, while levels
        // and seeds below 1 are refused after the loop.
        if (name == "--reactions")
            options.reactions = NumbersIn(name, value());
        else if (name == "--seeds")
            options.seeds = WholeNumber(name, value());
        else if (name == "--levels")
            options.levels = WholeNumber(name, value());
        else if (name == "--jobs")
            options.jobs = std::max(1, WholeNumber(name, value()));
        else if (name == "--picture")
            options.picture = value();
        else
            throw std::invalid_argument(fmt::format("unknown option {0}; {1}", name, Usage));
    }
    // !(r >= 0) also refuses nan, which from_chars can read and r < 0 would let through.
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
