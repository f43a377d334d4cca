#pragma once

#include <map>
#include <string_view>

/// Everything that the game reads from outside, as functions of untrusted bytes. Each runs on a pretended
/// device of its own, and throws std::logic_error when it finds a fault that is not a crash.
namespace Fuzzing {

using Target = void (*)(std::string_view input);

/// By the name of their folder in fuzz/corpus.
const std::map<std::string_view, Target>& targets();

/// Whether the save target plays the game on that save rather than turn it away: it loads, with the game's
/// types and no scene, and loads again once saved. Every save that the game wrote must.
bool SaveReachesTheGame(std::string_view input);

} // namespace Fuzzing
