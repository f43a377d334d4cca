#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The most of a value from outside that an error or a warning quotes, in bytes.
inline constexpr std::size_t ExcerptLength = 100;

/// A value from outside as an error or a warning quotes it: whole up to ExcerptLength bytes, else cut at the
/// start of a character there and marked, as in "abc… (99900 bytes more)".
std::string Excerpt(std::string_view value);

} // namespace Engine
